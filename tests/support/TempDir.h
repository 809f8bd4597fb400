// A fresh folder for the files one test makes, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
  public:
    // A new folder of a random name in the system's temporary folder (create_directory fails
    // on a name that exists, so no two tests share one); portable, unlike mkdtemp.
    TempDir() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("zeptu-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error) && !error) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
                m_path = candidate;
                return;
            }
        }
        throw std::runtime_error("no temporary folder could be made");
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
