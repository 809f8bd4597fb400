// What `zeptu` does with an exception that no command expected: a fault of this program, not of
// the Zeptu, a file or the command line, so it is named as one and ends the run with a status
// of its own.
#pragma once

#include <exception>
#include <ostream>

namespace cli {

// Writes "zeptu: internal error: <text>" and a line end to `out`, where <text> is the
// exception's what() ("an exception that is not a std::exception" for any other), with its
// control characters escaped (text::PrintableText). An exception of the JSON library is named
// by its id only ("the JSON library's error 101"): its text quotes what it read. Returns
// kExitInternal (cli/ExitStatus.h).
int ReportInternalError(std::ostream& out, const std::exception_ptr& error);

}  // namespace cli
