// Files by UTF-8 name, in binary mode: what is written is what is read, on every system, and
// the name on disk is the one given.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Files.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// A fresh, empty folder of its own for each test, removed afterwards.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("zeptu-files-") + info->name());
        fs::remove_all(m_dir);
        ASSERT_TRUE(fs::create_directory(m_dir));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_dir;
};

// Every byte value, among them LF, CR and 0x1A (a text-mode end of file on Windows).
std::vector<std::uint8_t> AllByteValues() {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    bytes.insert(bytes.end(), {'\r', '\n', '\n', '\r', 0x1A, 0});
    return bytes;
}

TEST_F(FilesTest, WritesAndReadsEveryByteUnderANonAsciiName) {
    // "Zeptu-Äß€😀.bin": Latin-1, beyond Latin-1 and beyond 16 bits.
    const std::string name = "Zeptu-\xc3\x84\xc3\x9f\xe2\x82\xac\xf0\x9f\x98\x80.bin";
    const fs::path path = m_dir / files::PathFromUtf8(name);
    const std::vector<std::uint8_t> bytes = AllByteValues();

    std::FILE* out = files::OpenFile(path, "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    EXPECT_EQ(std::fclose(out), 0);

    // The folder holds exactly that name, not its bytes read in some code page.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir)) {
        names.push_back(files::PathToUtf8(entry.path().filename()));
    }
    EXPECT_EQ(names, std::vector<std::string>{name});
    EXPECT_EQ(fs::file_size(path), bytes.size());

    std::FILE* in = files::OpenFile(path, "rb");
    ASSERT_NE(in, nullptr);
    std::vector<std::uint8_t> back(bytes.size() + 1);
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), in), bytes.size());
    back.resize(bytes.size());
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(std::fclose(in), 0);
}

TEST_F(FilesTest, OpensNothingThatIsMissingOrUnnamed) {
    EXPECT_EQ(files::OpenFile(m_dir / "missing.bin", "rb"), nullptr);
    EXPECT_EQ(files::OpenFile(fs::path(), "rb"), nullptr);
}

TEST(PathFromUtf8, KeepsTheNameThroughTheRoundTrip) {
    const std::string name = "firmware \xc3\xa9t\xc3\xa9 1.03.bin";
    EXPECT_EQ(files::PathToUtf8(files::PathFromUtf8(name)), name);
}

}  // namespace
}  // namespace files
