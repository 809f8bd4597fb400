// A firmware upgrade as the window runs it, on a Zeptu already open, against the emulated Zeptu
// through real hidapi: the file loaded once and checked (LoadFirmware, the window's boxes for a
// refused file), then sent page by page (SendFirmware): paging, padding.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/FirmwareRefusal.h"
#include "emulator/DeviceModel.h"
#include "firmware/FirmwareFile.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TempDir.h"
#include "tests/support/TransferJournal.h"
#include "tests/transfer/OpenedZeptuTest.h"
#include "transfer/FirmwareTransfer.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ExpectedEvents;
using testsupport::TransferJournal;
using transfertest::OpenedZeptuTest;
using Bytes = std::vector<std::uint8_t>;
using testsupport::ShownBox;

// Bytes that differ from page to page, none of them zero, so padding and misplacement show.
Bytes PatternBytes(std::size_t size, std::uint8_t seed = 1) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251 + seed) % 255 + 1);
    }
    return bytes;
}

// The pages a file of `content` must arrive as: 32 bytes each, the last padded with zeros.
std::map<std::uint16_t, emulator::DeviceModel::Page> ExpectedPages(const Bytes& content) {
    std::map<std::uint16_t, emulator::DeviceModel::Page> pages;
    for (std::size_t offset = 0; offset < content.size(); offset += 32) {
        emulator::DeviceModel::Page page{};
        std::copy_n(content.begin() + static_cast<std::ptrdiff_t>(offset),
                    std::min<std::size_t>(32, content.size() - offset), page.begin());
        pages[static_cast<std::uint16_t>(offset / 32)] = page;
    }
    return pages;
}

class FirmwareUpgradeTest : public OpenedZeptuTest {
  protected:
    std::string WriteFile(const std::string& name, const Bytes& content) {
        const fs::path path = m_files.Dir() / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        EXPECT_TRUE(out.good());
        return path.string();
    }

    std::string Path(const std::string& name) const { return m_files.Path(name); }

    // Chooses `path` in the dialog and runs the upgrade into a fresh journal.
    void Upgrade(const std::string& path) {
        dialogs.chosenFile = path;
        journal = TransferJournal{};
        UpgradeShowingBoxes();
    }

    // The file chosen in `dialogs`, loaded as the dialog closes: a refused one is shown in the
    // window's box and nothing is sent; an accepted one is sent into `journal`.
    void UpgradeShowingBoxes() {
        std::optional<firmware::LoadedFirmware> chosen = testsupport::ChooserOf(dialogs)();
        if (!chosen) return;
        if (!*chosen) {
            testsupport::ShowRefusal(commands::FirmwareRefusal(chosen->Error()), dialogs);
            return;
        }
        transfer::SendFirmware(link, chosen->Value().bytes, journal, journal);
    }

    // Nothing happened beyond the dialog and one information box with `text` and `caption`.
    void ExpectRefused(const std::string& text, const std::string& caption) {
        EXPECT_EQ(dialogs.boxes,
                  (std::vector<ShownBox>{{ShownBox::Kind::Information, text, caption}}));
        EXPECT_TRUE(Requests().empty());
        EXPECT_TRUE(journal.events.empty());
    }

    testsupport::TempDir m_files;
    testsupport::RecordingDialogs dialogs;
    TransferJournal journal;
};

TEST_F(FirmwareUpgradeTest, LargestFileArrivesWholeAs1696Pages) {
    const Bytes content = PatternBytes(54272);

    Upgrade(WriteFile("largest.bin", content));

    EXPECT_EQ(model.FirmwarePages(), ExpectedPages(content));
    EXPECT_EQ(Requests(), PageRequests(emulator::kCmdFirmwarePage, 1696));
    ASSERT_EQ(journal.lines.size(), 1697u);
    EXPECT_EQ(journal.lines.front(), "Page written: 1/1696");
    EXPECT_EQ(journal.lines[1695], "Page written: 1696/1696");
    EXPECT_EQ(journal.lines.back(), "Firmware upgrade success");
    EXPECT_EQ(journal.events,
              ExpectedEvents(1696, "Page written: ", "", 1696, false, "Firmware upgrade success"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FirmwareUpgradeTest, ThirtyThreeBytesAreTwoPagesTheSecondPaddedWithZeros) {
    const Bytes content = PatternBytes(33);

    Upgrade(WriteFile("short.bin", content));

    const auto pages = model.FirmwarePages();
    ASSERT_EQ(pages.size(), 2u);
    emulator::DeviceModel::Page second{};
    second[0] = content[32];
    EXPECT_EQ(pages.at(1), second);
    EXPECT_EQ(pages, ExpectedPages(content));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Page written: 1/2", "Page written: 2/2",
                                                       "Firmware upgrade success"}));
    EXPECT_EQ(journal.position, 0);
}

TEST_F(FirmwareUpgradeTest, EmptyFileIsRefusedAndNothingSent) {
    Upgrade(WriteFile("empty.bin", {}));

    ExpectRefused("Firmware file error.", "File is empty.");
}

// The last page of a shorter file must not carry the tail of the longer file sent before it.
TEST_F(FirmwareUpgradeTest, SmallerFileAfterLargerOnePadsWithZeros) {
    Upgrade(WriteFile("larger.bin", PatternBytes(96, 7)));
    ASSERT_EQ(model.FirmwarePages().size(), 3u);
    const Bytes smaller = PatternBytes(40, 90);

    Upgrade(WriteFile("smaller.bin", smaller));

    const auto pages = model.FirmwarePages();
    emulator::DeviceModel::Page expected{};
    std::copy(smaller.begin() + 32, smaller.end(), expected.begin());
    EXPECT_EQ(pages.at(1), expected);
    EXPECT_EQ(pages.at(0), ExpectedPages(smaller).at(0));
    EXPECT_EQ(journal.lines.back(), "Firmware upgrade success");
}

TEST_F(FirmwareUpgradeTest, CancelledDialogChangesNothing) {
    const Bytes earlier = PatternBytes(100);
    Upgrade(WriteFile("earlier.bin", earlier));
    const auto requestsBefore = Requests();
    journal = TransferJournal{};
    journal.position = 17;
    journal.max = 42;

    dialogs.chosenFile.reset();
    UpgradeShowingBoxes();

    EXPECT_EQ(dialogs.fileDialogsShown, 2);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(journal.position, 17);
    EXPECT_EQ(journal.max, 42);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Requests(), requestsBefore);
}

TEST_F(FirmwareUpgradeTest, FileThatCannotBeOpenedShowsFileOpenError) {
    Upgrade(Path("removed-after-choosing.bin"));

    ExpectRefused("File open error.", "File open error");
}

TEST_F(FirmwareUpgradeTest, OneByteOverTheLimitIsRefusedAndNothingSent) {
    Upgrade(WriteFile("too-long.bin", PatternBytes(54273)));

    ExpectRefused("Firmware file error.", "File to long.");
}

// A size beyond 32 bits must not wrap into an acceptable one (4 GiB + 100 bytes would read as
// 100). The file is sparse, so it takes no space.
TEST_F(FirmwareUpgradeTest, SizeBeyond32BitsIsRefusedAsTooLong) {
    const std::string path = WriteFile("huge.bin", {});
    std::error_code error;
    fs::resize_file(path, (std::uintmax_t{1} << 32) + 100, error);
    if (error) {
        GTEST_SKIP() << "cannot make a sparse 4 GiB file here: " << error.message();
    }

    Upgrade(path);

    ExpectRefused("Firmware file error.", "File to long.");
}

// Only a regular file is firmware. Anything else is refused before it is opened, so a FIFO that
// no one writes to does not hang the upgrade (the test runner's time limit would catch it).
TEST_F(FirmwareUpgradeTest, AnythingButARegularFileIsRefusedWithFileOpenError) {
    const std::string fifo = Path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string fedFifo = Path("fed-fifo");
    ASSERT_EQ(mkfifo(fedFifo.c_str(), 0600), 0);
    const int writer = open(fedFifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "firmware", 8), 8);
    // Reached through links outside /dev, which the emulated bus does not redirect.
    const std::string device = Path("null-device");
    ASSERT_EQ(symlink("/dev/null", device.c_str()), 0);
    const std::string linkToFifo = Path("link-to-fifo");
    ASSERT_EQ(symlink(fifo.c_str(), linkToFifo.c_str()), 0);
    const std::string directory = Path("folder");
    fs::create_directory(directory);
    const std::string socketPath = Path("socket");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::string& path : {fifo, fedFifo, device, linkToFifo, directory, socketPath}) {
        SCOPED_TRACE(path);
        dialogs.boxes.clear();

        Upgrade(path);

        ExpectRefused("File open error.", "File open error");
    }
    close(writer);
    close(listener);
}

// A sysfs attribute claims a size of a whole page (4096 bytes) but reads as a few bytes: a read
// shorter than the size must refuse the file rather than send zeros in place of firmware. The
// attribute is reached through a link outside /sys, which the emulated bus does not redirect.
TEST_F(FirmwareUpgradeTest, ReadShorterThanSizeIsRefusedAndNothingSent) {
    const std::string path = Path("short-read");
    ASSERT_EQ(symlink("/sys/devices/system/cpu/online", path.c_str()), 0);
    {
        std::FILE* probe = std::fopen(path.c_str(), "rb");
        if (probe == nullptr) {
            GTEST_SKIP() << "no sysfs attribute to read here";
        }
        char content[64];
        std::fseek(probe, 0, SEEK_END);
        const long size = std::ftell(probe);
        std::fseek(probe, 0, SEEK_SET);
        const std::size_t delivered = std::fread(content, 1, sizeof content, probe);
        std::fclose(probe);
        if (size <= static_cast<long>(delivered) || size > 54272) {
            GTEST_SKIP() << "sysfs reports size " << size << " for " << delivered << " bytes";
        }
    }

    Upgrade(path);

    ExpectRefused("File read error.", "File read error");
}

class FirmwarePageFailureTest : public FirmwareUpgradeTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(FirmwarePageFailureTest, StopsAtFirstFailedPageOfThree) {
    const int failingPage = GetParam();
    model.AddFault(emulator::kCmdFirmwarePage, static_cast<std::uint16_t>(failingPage),
                   emulator::Fault::WrongEcho);

    Upgrade(WriteFile("three-pages.bin", PatternBytes(65)));

    EXPECT_EQ(Requests(), PageRequests(emulator::kCmdFirmwarePage, failingPage + 1));
    EXPECT_EQ(journal.lines.back(), "Page write error: " + std::to_string(failingPage + 1) + "/3");
    EXPECT_EQ(journal.events,
              ExpectedEvents(3, "Page written: ", "Page write error: ", failingPage, true, ""));
    EXPECT_EQ(journal.position, failingPage);
}

INSTANTIATE_TEST_SUITE_P(Pages, FirmwarePageFailureTest, ::testing::Values(0, 1, 2));

}  // namespace
