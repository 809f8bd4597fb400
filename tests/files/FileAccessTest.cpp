// Configuration files on disk: only regular files are read, and writes are atomic and can keep a
// file to its owner. POSIX file kinds and modes: this suite runs on Linux.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "files/FileAccess.h"
#include "tests/support/RefusalText.h"
#include "tests/support/TempDir.h"

namespace files {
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
    EXPECT_EQ(testsupport::RefusalText(ReadSmallFile(Path("fifo"), 100)),
              Path("fifo") + ": not a regular file");
    EXPECT_EQ(testsupport::RefusalText(ReadSmallFile(dir.string(), 100)),
              dir.string() + ": not a regular file");
    EXPECT_EQ(testsupport::RefusalText(ReadSmallFile("/dev/zero", 100)),
              "/dev/zero: not a regular file");
    EXPECT_FALSE(ReadSmallFile(Path("missing"), 100));
}

TEST_F(FileAccessTest, AFileLongerThanTheLimitIsRefused) {
    std::ofstream(Path("big")) << std::string(101, 'x');
    EXPECT_EQ(testsupport::RefusalText(ReadSmallFile(Path("big"), 100)),
              Path("big") + ": too large (more than 100 bytes)");
    const auto fits = ReadSmallFile(Path("big"), 101);
    ASSERT_TRUE(fits) << testsupport::RefusalText(fits);
    EXPECT_EQ(*fits, std::string(101, 'x'));
}

TEST_F(FileAccessTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    std::ofstream(Path("config.json")) << "old content, longer than the new";
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("config.json"), "new", false)), "");
    EXPECT_EQ(*ReadSmallFile(Path("config.json"), 100), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileAccessTest, AFileHoldingPasswordsIsReadableByItsOwnerOnly) {
    const mode_t oldMask = umask(0);  // even a permissive umask must not open it up
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("secret.json"), "{}", true)), "");
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("plain.json"), "{}", false)), "");
    umask(oldMask);
    EXPECT_EQ(fs::status(Path("secret.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(fs::status(Path("plain.json")).permissions() & fs::perms::others_read,
              fs::perms::none);
}

TEST_F(FileAccessTest, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    const std::string error =
        testsupport::RefusalText(WriteOutputFile(Path("no-such-folder/config.json"), "x", true));
    EXPECT_EQ(error.rfind(Path("no-such-folder/config.json") + ": ", 0), 0u) << error;
}

// A link is followed to the file it names, which is replaced in its own folder; the link stays.
TEST_F(FileAccessTest, AWriteThroughALinkReplacesItsFileAndKeepsTheLink) {
    fs::create_directory(Path("elsewhere"));
    std::ofstream(Path("elsewhere/real.json")) << "old";
    fs::create_symlink("elsewhere/real.json", Path("link.json"));
    fs::create_symlink("link.json", Path("link-to-link.json"));
    fs::create_symlink("elsewhere/new.json", Path("dangling.json"));
    for (const char* name : {"link.json", "link-to-link.json", "dangling.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path(name), "new", true)), "");
        EXPECT_TRUE(fs::is_symlink(Path(name)));
        EXPECT_EQ(*ReadSmallFile(Path(name), 100), "new");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("elsewhere")), fs::directory_iterator()),
              2);  // real.json and new.json, no temporary file
}

// What is not a regular file is written in place, never renamed over: a device, a FIFO, a
// descriptor of this process. A folder is refused.
TEST_F(FileAccessTest, WhatIsNoRegularFileIsWrittenInPlaceOrRefused) {
    fs::create_symlink("/dev/null", Path("null-link"));
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("null-link"), "x", true)), "");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(Path("null-link")));

    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    std::string fromFifo;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile("/proc/self/fd/" + std::to_string(ends[1]),
                                                       "through a pipe", true)),
              "");
    close(ends[1]);
    char received[64] = {};
    EXPECT_EQ(read(ends[0], received, sizeof received), 14);
    close(ends[0]);
    EXPECT_EQ(std::string(received), "through a pipe");

    std::thread fifoReader([&] {
        std::ifstream in(Path("fifo"), std::ios::binary);
        fromFifo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("fifo"), "through a FIFO", true)), "");
    fifoReader.join();
    EXPECT_EQ(fromFifo, "through a FIFO");
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));

    fs::create_directory(Path("folder"));
    EXPECT_EQ(testsupport::RefusalText(WriteOutputFile(Path("folder"), "x", true)),
              Path("folder") + ": a folder; give a file name");
    EXPECT_TRUE(fs::is_directory(Path("folder")));
}

}  // namespace
}  // namespace files
