// Loading a firmware file: an accepted file becomes the image of its bytes, a refused one the
// reason as data, and the file is closed again either way. POSIX file kinds and /proc/self/fd:
// this suite runs on Linux.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "firmware/FirmwareFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using firmware::LoadFailure;
using Kind = firmware::LoadFailure::Kind;

// How many of this process's descriptors are open on `path`.
int DescriptorsOn(const std::string& path) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) == fs::path(path)) ++count;
    }
    return count;
}

// Bytes that differ from one to the next, none of them zero.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251 + 1);
    return bytes;
}

class FirmwareFileTest : public ::testing::Test {
  protected:
    testsupport::TempDir files;
};

TEST_F(FirmwareFileTest, AnAcceptedFileIsTheImageOfItsBytesSentAsWholePages) {
    const struct {
        std::size_t size;
        std::uint32_t pages;
    } rows[] = {{1, 1}, {32, 1}, {33, 2}, {54272, 1696}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const std::string content = Pattern(row.size);
        const std::string path = files.Write("firmware.bin", content);

        const firmware::LoadedFirmware loaded = firmware::LoadFirmware(path);

        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->bytes, std::vector<std::uint8_t>(content.begin(), content.end()));
        EXPECT_EQ(loaded->Size(), row.size);
        EXPECT_EQ(loaded->PageCount(), row.pages);
        EXPECT_EQ(DescriptorsOn(path), 0);
    }
}

// Each refusal says which, with what a front end needs to word it; nothing stays open, and a FIFO
// without a writer is refused without waiting for one.
TEST_F(FirmwareFileTest, ARefusedFileGivesItsReasonAsData) {
    const std::string fifo = files.Path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(files.Path("folder"));
    // A file that cannot be opened for reading: one without read permission, or for root (who
    // reads any file) a kernel setting that only takes writes.
    std::string unopenable = files.Write("locked.bin", "firmware");
    ASSERT_EQ(chmod(unopenable.c_str(), 0), 0);
    if (geteuid() == 0) unopenable = "/proc/sys/vm/drop_caches";
    const std::string huge = files.Write("huge.bin", "");
    std::error_code sparse;
    fs::resize_file(huge, (std::uintmax_t{1} << 32) + 100, sparse);  // takes no space

    struct Row {
        std::string path;
        LoadFailure expected;
        bool skip = false;
    };
    const std::vector<Row> rows = {
        {files.Path("missing.bin"), {Kind::Missing, "No such file or directory"}},
        {files.Path("missing-folder/fw.bin"), {Kind::Missing, "No such file or directory"}},
        {files.Path("folder"), {Kind::NotRegularFile}},
        {fifo, {Kind::NotRegularFile}},
        {"/dev/zero", {Kind::NotRegularFile}},
        {unopenable, {Kind::CannotOpen, "Permission denied"}, !fs::exists(unopenable)},
        {files.Write("empty.bin", ""), {Kind::Empty}},
        {files.Write("long.bin", Pattern(54273)), {Kind::TooLong, "", 54273}},
        {huge, {Kind::TooLong, "", (std::uintmax_t{1} << 32) + 100}, bool(sparse)},
        {files.Write("backup.json", R"({"format": "zeptu-configuration", "version": 1})"),
         {Kind::Configuration, "", 0, config::ConfigurationKind::Json}},
        // An EEPROM never written: all zeros, whose checksum holds.
        {files.Write("backup.bin", std::string(2048, '\0')),
         {Kind::Configuration, "", 0, config::ConfigurationKind::Image}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        if (row.skip) continue;

        const firmware::LoadedFirmware loaded = firmware::LoadFirmware(row.path);

        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.Error(), row.expected);
        EXPECT_EQ(DescriptorsOn(row.path), 0);
    }
}

}  // namespace
