// The status log (the window's Memo1): one appended line per message, worded by the front end.
#pragma once

#include "text/Message.h"

namespace ports {

class StatusLog {
  public:
    virtual ~StatusLog() = default;
    // Appends `line` as one new last line, worded as the front end words it: no timestamp, no
    // prefix.
    virtual void Append(const text::Message& line) = 0;
    // Appends a line that reports one page done ("Page written: 5/64"): a line like any other,
    // which a front end with a progress bar of its own may leave out.
    virtual void AppendPageLine(const text::Message& line) { Append(line); }
};

}  // namespace ports
