// Files by name: the one place that knows how each platform spells a file name and opens it
// with the C library (FileAccess.cpp beside it creates and flushes the configuration files).
//
// Names travel through the core as UTF-8 (the open-file dialog's contract). Linux takes those
// bytes as they are; Windows wants UTF-16, and its narrow fopen would read them in the ANSI code
// page. Files are always opened in binary mode, so a file written on one system reads back
// byte for byte on the other (no CR LF translation, no end at a 0x1A byte).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace files {

// The path named by the UTF-8 text `utf8`. On Windows a text that is no valid UTF-8 names
// nothing (an empty path, which no open succeeds on).
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    try {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    } catch (const std::system_error&) {
        return {};
    }
}

// The path's name as UTF-8 text (for logs and messages).
inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// std::fopen for a path: `mode` is one of "rb", "wb", "ab", "r+b"; nullptr when it fails.
inline std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
    if (path.empty()) return nullptr;
#if defined(_WIN32)
    std::wstring wideMode;
    for (const char* c = mode; *c != '\0'; ++c) wideMode += static_cast<wchar_t>(*c);
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

}  // namespace files
