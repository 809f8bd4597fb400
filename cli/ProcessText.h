// The program's arguments and standard streams as the command line needs them everywhere: the
// arguments in UTF-8, standard output byte for byte, terminal escapes on standard error. The
// one place that knows how Windows differs (it passes main() the ANSI code page, its C runtime
// turns LF into CR LF, and its console prints escapes unless told otherwise).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The arguments after the program's name, in UTF-8. On Windows they are taken from the wide
// command line, since `argv` there cannot hold a file name outside the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Puts standard input and output in binary mode, so that an image written to it arrives unchanged
// and text keeps its LF line ends; lets a Windows console on standard error read the progress bar's
// terminal escapes (\r\033[K) rather than print them. Nothing to do on Linux.
void PrepareStandardStreams();

// Everything on standard input, or nothing when it cannot be read or holds more than `maxBytes`.
std::optional<std::string> ReadStandardInput(std::size_t maxBytes);

}  // namespace cli
