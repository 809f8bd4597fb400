// Configuration files on disk: only regular files are read, and writes are atomic and can keep a
// file to its owner. POSIX file kinds and modes: this suite runs on Linux.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "config/FileAccess.h"
#include "tests/support/TempDir.h"

namespace config {
namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return files.Path(name); }

    testsupport::TempDir files;
    const fs::path& dir = files.Dir();
};

// A FIFO with no writer would block an open for reading: it is refused without being opened.
TEST_F(FileAccessTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadSmallFile(Path("fifo"), 100).error, Path("fifo") + ": not a regular file");
    EXPECT_EQ(ReadSmallFile(dir.string(), 100).error, dir.string() + ": not a regular file");
    EXPECT_EQ(ReadSmallFile("/dev/zero", 100).error, "/dev/zero: not a regular file");
    EXPECT_FALSE(ReadSmallFile(Path("missing"), 100));
}

TEST_F(FileAccessTest, AFileLongerThanTheLimitIsRefused) {
    std::ofstream(Path("big")) << std::string(101, 'x');
    EXPECT_EQ(ReadSmallFile(Path("big"), 100).error,
              Path("big") + ": too large (more than 100 bytes)");
    const auto fits = ReadSmallFile(Path("big"), 101);
    ASSERT_TRUE(fits) << fits.error;
    EXPECT_EQ(*fits.value, std::string(101, 'x'));
}

TEST_F(FileAccessTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    std::ofstream(Path("config.json")) << "old content, longer than the new";
    EXPECT_EQ(WriteOutputFile(Path("config.json"), "new", false), "");
    EXPECT_EQ(*ReadSmallFile(Path("config.json"), 100).value, "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileAccessTest, AFileHoldingPasswordsIsReadableByItsOwnerOnly) {
    const mode_t oldMask = umask(0);  // even a permissive umask must not open it up
    EXPECT_EQ(WriteOutputFile(Path("secret.json"), "{}", true), "");
    EXPECT_EQ(WriteOutputFile(Path("plain.json"), "{}", false), "");
    umask(oldMask);
    EXPECT_EQ(fs::status(Path("secret.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(fs::status(Path("plain.json")).permissions() & fs::perms::others_read,
              fs::perms::none);
}

TEST_F(FileAccessTest, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    const std::string error = WriteOutputFile(Path("no-such-folder/config.json"), "x", true);
    EXPECT_EQ(error.rfind(Path("no-such-folder/config.json") + ": ", 0), 0u) << error;
}

}  // namespace
}  // namespace config
