// The status log (the window's Memo1): one appended line per message.
#pragma once

#include <string_view>

namespace ports {

class StatusLog {
  public:
    virtual ~StatusLog() = default;
    // Appends `line` as one new last line, as it stands: no timestamp, no prefix.
    virtual void Append(std::string_view line) = 0;
};

}  // namespace ports
