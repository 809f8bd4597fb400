// A fresh folder for the files one test makes, removed with everything in it when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
  public:
    TempDir() {
#if defined(_WIN32)
        // No mkdtemp there: a random name, made only when it did not exist yet.
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("zeptu-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) m_path = candidate;
        }
        if (m_path.empty()) throw std::runtime_error("no temporary folder could be made");
#else
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zeptu-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
#endif
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Dir() const {
        return m_path;
    }
    std::string Path(const std::string& name) const {
        return (m_path / name).string();
    }

    // Writes `content` as the file `name`, byte for byte; returns its path.
    std::string Write(const std::string& name, std::string_view content) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

  private:
    std::filesystem::path m_path;
};

}  // namespace testsupport
