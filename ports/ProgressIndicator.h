// The progress of a page-wise transfer, told forward only: the front end keeps its own bar (the
// window's ProgressBar1, the command line's bar) and nothing here is ever read back.
#pragma once

namespace ports {

class ProgressIndicator {
  public:
    virtual ~ProgressIndicator() = default;
    // A transfer of `total` pages begins (total >= 0). ProgressBar1 then shows Position 0, then
    // Min 0, then Max `total`.
    virtual void Start(int total) = 0;
    // One more page was acknowledged (called just after the page's log line): Position + 1.
    virtual void Advance() = 0;
    // The transfer's last page went through: Position back to 0. A transfer that stops at a
    // failed page calls nothing more, and the bar stays where it stands until the next Start.
    virtual void Finish() = 0;
};

}  // namespace ports
