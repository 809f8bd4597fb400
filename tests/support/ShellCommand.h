// Runs a command line as a user would: through the shell, with no terminal on any of its three
// streams, and keeps its exit status, standard output and standard error apart.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

struct ShellResult {
    int status;       // the exit status; -1 when the shell did not exit normally
    std::string out;  // standard output, byte for byte
    std::string err;  // standard error
};

inline ShellResult RunShell(const std::string& command) {
    char errorsFile[] = "/tmp/zeptu-stderr-XXXXXX";
    const int errorsFd = ::mkstemp(errorsFile);
    if (errorsFd < 0) return {-1, "", "mkstemp failed"};
    ::close(errorsFd);
    FILE* pipe = ::popen((command + " </dev/null 2>" + errorsFile).c_str(), "r");
    if (pipe == nullptr) {
        std::filesystem::remove(errorsFile);
        return {-1, "", "popen failed"};
    }
    std::string out;
    std::array<char, 4096> chunk;
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    std::ifstream errorsIn(errorsFile, std::ios::binary);
    std::string err{std::istreambuf_iterator<char>(errorsIn), std::istreambuf_iterator<char>()};
    std::filesystem::remove(errorsFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

}  // namespace testsupport
