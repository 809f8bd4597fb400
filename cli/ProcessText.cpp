// The program's arguments in UTF-8, standard output in binary mode, terminal escapes on a
// Windows console.
#include "cli/ProcessText.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include "device/WideText.h"
#endif

#include <cstdio>

namespace cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#if defined(_WIN32)
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name. If the split failed, `wide` is null, the loop
    // does not run and the list comes back empty.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(device::WideToUtf8(wide[i]));
    }
    // The array is one block that the caller must free with LocalFree; its strings have been
    // copied into `arguments` by now.
    LocalFree(wide);
    return arguments;
#else
    // The name is skipped only when there is one: with argc 0 the range is empty rather than
    // starting past its end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
}

void PrepareStandardStreams() {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
        SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
#endif
}

std::optional<std::string> ReadStandardInput(std::size_t maxBytes) {
    std::string content;
    char chunk[4096];
    while (true) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        content.append(chunk, got);
        // Checked after each chunk, so at most `maxBytes` plus one chunk is ever held; exactly
        // `maxBytes` is still accepted.
        if (content.size() > maxBytes || std::ferror(stdin) != 0) return std::nullopt;
        if (got < sizeof chunk) return content;
    }
}

}  // namespace cli
