// The progress indicator (the window's ProgressBar1).
//
// A transfer sets Position 0, then Min 0, then Max to its page count; after each acknowledged
// page (just after the page's log line) it writes Position() + 1; after the last page Position 0.
// A failed page leaves it where it stands.
#pragma once

namespace ports {

class ProgressIndicator {
  public:
    virtual ~ProgressIndicator() = default;
    virtual int Position() const = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetMin(int min) = 0;
    virtual void SetMax(int max) = 0;
};

}  // namespace ports
