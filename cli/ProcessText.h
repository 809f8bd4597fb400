// The program's arguments and standard output as the command line needs them everywhere: the
// arguments in UTF-8, standard output byte for byte. The one place that knows how Windows
// differs (it passes main() the ANSI code page, and its C runtime turns LF into CR LF).
#pragma once

#include <string>
#include <vector>

namespace cli {

// The arguments after the program's name, in UTF-8. On Windows they are taken from the wide
// command line, since `argv` there cannot hold a file name outside the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Puts standard output in binary mode, so that an image written to it arrives unchanged and
// text keeps its LF line ends. Nothing to do on Linux.
void UseBinaryStdout();

}  // namespace cli
