// The configuration files on disk, on Linux and on Windows alike: a file written reads back byte
// for byte under a name in any script, a second write replaces the first, and nothing is left
// beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/FileAccess.h"
#include "files/Files.h"
#include "tests/support/RefusalText.h"

namespace config {
namespace {

namespace fs = std::filesystem;

class FileRoundTripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("zeptu-file-access-") + info->name());
        fs::remove_all(m_dir);
        ASSERT_TRUE(fs::create_directory(m_dir));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // The UTF-8 path of `name` in the test's folder.
    std::string PathOf(const std::string& name) const {
        return files::PathToUtf8(m_dir / files::PathFromUtf8(name));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir)) {
            names.push_back(files::PathToUtf8(entry.path().filename()));
        }
        return names;
    }

    fs::path m_dir;
};

// Line ends of both kinds, a lone CR, 0x1A (a text-mode end of file on Windows), a zero byte
// and UTF-8 beyond Latin-1.
constexpr char kContentBytes[] = "{\r\n  \"comment\": \"Zeptu \xe2\x82\xac\"\n}\r\x1a\0tail\n";
const std::string kContent(kContentBytes, sizeof kContentBytes - 1);

TEST_F(FileRoundTripTest, WritesAndReadsBackEveryByteUnderANonAsciiName) {
    const std::string name = "Wetter-\xc3\xbc\xe2\x82\xac\xf0\x9f\x8c\xa7.json";
    const std::string path = PathOf(name);
    ASSERT_EQ(testsupport::RefusalText(files::WriteOutputFile(path, kContent, false)), "");

    EXPECT_EQ(Names(), std::vector<std::string>{name});
    EXPECT_EQ(fs::file_size(files::PathFromUtf8(path)), kContent.size());
    const auto read = files::ReadSmallFile(path, 1024);
    ASSERT_TRUE(read) << testsupport::RefusalText(read);
    EXPECT_EQ(*read, kContent);
}

TEST_F(FileRoundTripTest, ASecondWriteReplacesTheFirstAndLeavesNothingBeside) {
    const std::string path = PathOf("zeptu.json");
    ASSERT_EQ(testsupport::RefusalText(files::WriteOutputFile(path, std::string(5000, 'a'), true)),
              "");
    ASSERT_EQ(testsupport::RefusalText(files::WriteOutputFile(path, kContent, true)), "");

    EXPECT_EQ(Names(), std::vector<std::string>{"zeptu.json"});
    const auto read = files::ReadSmallFile(path, 1024);
    ASSERT_TRUE(read) << testsupport::RefusalText(read);
    EXPECT_EQ(*read, kContent);
}

TEST_F(FileRoundTripTest, RefusesAFolderAndAFileBeyondTheLimit) {
    EXPECT_FALSE(files::ReadSmallFile(files::PathToUtf8(m_dir), 1024));
    const std::string path = PathOf("big.json");
    ASSERT_EQ(testsupport::RefusalText(files::WriteOutputFile(path, std::string(1025, 'x'), false)),
              "");
    const auto read = files::ReadSmallFile(path, 1024);
    EXPECT_FALSE(read);
    const std::string error = testsupport::RefusalText(read);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
}  // namespace config
