// The status log (the window's Memo1): one appended line per message.
#pragma once

#include <string_view>

namespace ports {

class StatusLog {
  public:
    virtual ~StatusLog() = default;
    // Appends `line` as one new last line, as it stands: no timestamp, no prefix.
    virtual void Append(std::string_view line) = 0;
    // Appends a line that reports one page done ("Page written: 5/64"): a line like any other,
    // which a front end with a progress bar of its own may leave out.
    virtual void AppendPageLine(std::string_view line) { Append(line); }
};

}  // namespace ports
