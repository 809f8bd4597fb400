// Finding and opening the Zeptu (OpenDevice / CloseDevice) through real hidapi against emulated
// devices.
#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "device/AccessHint.h"
#include "device/HardwareId.h"
#include "device/ReportExchange.h"
#include "tests/device/CountingBackend.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ShownResults.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This line is logged when a matching device is listed, before its handles are opened, so it also
// comes first in the tests where the open is refused.
constexpr const char* kFound = "Zeptu found, vid: Vid_0483, pid: A049";
constexpr const char* kNotFound = "Zeptu not found.";

using Why = device::DeviceUnavailable::Why;

// Why an open failed, or nothing when it succeeded.
std::optional<device::DeviceUnavailable> ReasonOf(
    const ports::Expected<ports::Done, device::DeviceUnavailable>& opened) {
    // Error() is read only after a failure. The optional lets one EXPECT_EQ cover both outcomes,
    // with nullopt for success.
    if (opened) return std::nullopt;
    return opened.Error();
}

// --- Hardware id text and its matching -----------------------------------------------------

struct IdCase {
    const char* hardwareId;
    bool matches;
};

class HardwareIdMatch : public ::testing::TestWithParam<IdCase> {};

TEST_P(HardwareIdMatch, ComparesWithoutRegardToCase) {
    EXPECT_EQ(device::MatchesZeptu(GetParam().hardwareId), GetParam().matches)
        << GetParam().hardwareId;
}

// Case and a missing revision make no difference, but the vendor and the product must be complete:
// PID_A0 is not accepted as the beginning of PID_A049.
INSTANTIATE_TEST_SUITE_P(Table, HardwareIdMatch,
                         ::testing::Values(IdCase{R"(HID\VID_0483&PID_A049&REV_0200)", true},
                                           IdCase{R"(hid\vid_0483&pid_a049&rev_0200)", true},
                                           IdCase{R"(HID\VID_0483&PID_A049)", true},
                                           IdCase{R"(HID\VID_0483&PID_A04A&REV_0200)", false},
                                           IdCase{R"(HID\VID_0483&PID_5750&REV_0200)", false},
                                           IdCase{R"(HID\VID_0484&PID_A049&REV_0200)", false},
                                           IdCase{R"(HID\VID_0483&PID_A0)", false},
                                           IdCase{"", false}));

TEST(HardwareIdText, IsTheWindowsFormInUppercaseHex) {
    EXPECT_EQ(device::FormatHardwareId(0x0483, 0xA049, 0x0200),
              R"(HID\VID_0483&PID_A049&REV_0200)");
    // Short numbers are padded to four digits, 0x0001 to 0001, and hex letters come out in upper
    // case, 0xabcd to ABCD.
    EXPECT_EQ(device::FormatHardwareId(0x0001, 0xabcd, 0xffff),
              R"(HID\VID_0001&PID_ABCD&REV_FFFF)");
}

// --- Discovery through hidapi ----------------------------------------------------------------

struct PresentCase {
    std::uint16_t vendorId, productId, release;
    const char* hardwareId;  // as the backend builds it from hidapi's enumeration
    bool found;
};

// WithParamInterface adds only the parameter. TestWithParam derives from ::testing::Test itself
// and would bring in a second Test base beside the one of the fixture.
class DiscoveryTable : public DeviceTestBed, public ::testing::WithParamInterface<PresentCase> {};

TEST_P(DiscoveryTable, FindsOnlyTheZeptusVendorAndProduct) {
    const PresentCase& c = GetParam();
    AddDevice({.vendorId = c.vendorId, .productId = c.productId, .release = c.release});

    // The listing is checked before the open, so a wrongly built hardware id can be told apart
    // from a wrong match.
    const auto present = backend.Enumerate(nullptr);
    ASSERT_TRUE(present.has_value());
    ASSERT_EQ(present->size(), 1u);
    EXPECT_EQ(present->front().hardwareId, c.hardwareId);
    EXPECT_EQ(present->front().path, "/dev/hidraw0");

    const auto opened = link.OpenDevice();
    // A device that does not match gives the same reason as no device at all, with an empty text.
    EXPECT_EQ(ReasonOf(opened),
              c.found ? std::nullopt : std::optional(device::DeviceUnavailable{Why::NotFound, {}}));
    EXPECT_THAT(log.lines, ElementsAre(c.found ? kFound : kNotFound));
    // Both handles are set or neither is; a connection with only one of them would fail here.
    EXPECT_EQ(link.WriteHandle != device::kNoHandle, c.found);
    EXPECT_EQ(link.ReadHandle != device::kNoHandle, c.found);
}

// Two rows differ only in the release number and are both found, so the release plays no part. The
// others change the product or the vendor alone, and either is enough to refuse the device.
INSTANTIATE_TEST_SUITE_P(
    Devices, DiscoveryTable,
    ::testing::Values(
        PresentCase{0x0483, 0xA049, 0x0200, R"(HID\VID_0483&PID_A049&REV_0200)", true},
        PresentCase{0x0483, 0xA049, 0x0000, R"(HID\VID_0483&PID_A049&REV_0000)", true},
        PresentCase{0x0483, 0xA04A, 0x0200, R"(HID\VID_0483&PID_A04A&REV_0200)", false},
        PresentCase{0x0483, 0x5750, 0x0200, R"(HID\VID_0483&PID_5750&REV_0200)", false},
        PresentCase{0x1234, 0xA049, 0x0200, R"(HID\VID_1234&PID_A049&REV_0200)", false}));

// --- The hint after a refused open -----------------------------------------------------------

// It points at what a user can look up on the installed system: the rule's installed path (where
// udev reads it, whatever the prefix) and the manual page; no README is installed.
TEST(AccessHint, NamesTheInstalledUdevRuleAndTheManualPage) {
    const std::string hint = text::English(device::AccessHint());
    // The path comes from the build, so the test follows the configured location and fixes only
    // its form: absolute, and ending in the rule's folder and file name.
    const std::string rule = ZEPTU_UDEV_RULE_FILE;
    EXPECT_TRUE(rule.starts_with('/')) << rule;
    EXPECT_TRUE(rule.ends_with("/rules.d/70-zeptu.rules")) << rule;
    EXPECT_THAT(hint, ::testing::StartsWith(" - "));
    // The space before and the comma after make sure that the path stands in the hint whole, not
    // as a part of a longer one.
    EXPECT_THAT(hint, ::testing::HasSubstr(" " + rule + ","));
    EXPECT_THAT(hint, ::testing::EndsWith("see man zeptu-configurator"));
    EXPECT_THAT(hint, ::testing::Not(::testing::HasSubstr("README")));
}

TEST_F(DeviceTestBed, NoDevicePresentIsNotFound) {
    EXPECT_EQ(ReasonOf(link.OpenDevice()), (device::DeviceUnavailable{Why::NotFound, {}}));
    EXPECT_THAT(log.lines, ElementsAre(kNotFound));
    EXPECT_EQ(link.WriteHandle, device::kNoHandle);
    EXPECT_EQ(link.ReadHandle, device::kNoHandle);
}

// A Zeptu is present, but the HID layer cannot list it: that is its error, never "not found".
TEST_F(DeviceTestBed, FailedEnumerationLogsTheHidLayersText) {
    // The device is there on purpose: without it, an answer of "not found" would be true and the
    // test could not tell the two cases apart.
    AddDevice();
    CountingBackend counting(backend);
    counting.failEnumeration = true;
    device::Connection failing(counting, log);
    EXPECT_EQ(ReasonOf(failing.OpenDevice()),
              (device::DeviceUnavailable{Why::HidLayer, CountingBackend::kEnumerationError}));
    EXPECT_THAT(log.lines,
                ElementsAre(std::string("HID layer error: ") + CountingBackend::kEnumerationError));
    // After a failed listing there is no path to open, so no open may be attempted.
    EXPECT_EQ(counting.opens, 0);
}

TEST_F(DeviceTestBed, OpensTheFirstOfTwoZeptusInEnumerationOrder) {
    AddDevice({.productId = 0x5750});  // another product of the same vendor comes first
    emulator::DeviceModel& first = AddDevice();
    emulator::DeviceModel& second = AddDevice();

    const auto present = backend.Enumerate(nullptr);
    ASSERT_TRUE(present.has_value());
    ASSERT_EQ(present->size(), 3u);
    EXPECT_EQ((*present)[1].path, "/dev/hidraw1");
    EXPECT_EQ((*present)[2].path, "/dev/hidraw2");

    ASSERT_TRUE(link.OpenDevice());
    EXPECT_THAT(log.lines, ElementsAre(kFound));
    // The log line is the same for both Zeptus, so only a request shows which one was opened.
    ASSERT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
    // The one query must have reached the device that was listed first; the second Zeptu and the
    // other product must have seen nothing.
    EXPECT_EQ(first.Requests().size(), 1u);
    EXPECT_THAT(second.Requests(), IsEmpty());
    EXPECT_THAT(models.front()->Requests(), IsEmpty());
}

TEST_F(DeviceTestBed, CloseDeviceIsHarmlessWhenRepeatedOrWhenNothingIsOpen) {
    // The handles still have their initial value here, so closing must cope with there being
    // nothing to release.
    link.CloseDevice();  // nothing open yet
    AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    link.CloseDevice();
    EXPECT_EQ(link.WriteHandle, device::kNoHandle);
    EXPECT_EQ(link.ReadHandle, device::kNoHandle);
    // The first close has reset both handles to kNoHandle, and the second must leave them so.
    link.CloseDevice();
    EXPECT_EQ(link.WriteHandle, device::kNoHandle);
    EXPECT_EQ(link.ReadHandle, device::kNoHandle);

    // The device is still usable afterwards.
    ASSERT_TRUE(link.OpenDevice());
    // A successful open alone would not show that the new handles work, so a query is sent through
    // them.
    EXPECT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
}

TEST_F(DeviceTestBed, RefusedOpenIsReportedWithTheReasonAndLeavesNothingOpen) {
    emulator::DeviceModel& refusing = AddDevice({.refuseOpen = true});
    // The wrapper passes calls on to the real backend and keeps track of the handles still open,
    // which the connection's own fields cannot prove.
    CountingBackend counting(backend);
    device::Connection refused(counting, log);

    const auto opened = refused.OpenDevice();
    // ASSERT, because both lines are indexed below.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], kFound);
    // Root is refused by the immutable node (EPERM), everyone else by its mode (EACCES).
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().why, Why::AccessRefused);
    EXPECT_THAT(opened.Error().text,
                ::testing::AnyOf(std::string(std::strerror(EPERM)), std::strerror(EACCES)));
    // The line is the reason's.
    EXPECT_EQ(log.lines[1], text::English(device::UnavailableLine(opened.Error())));
    const std::string hint = text::English(device::AccessHint());
    EXPECT_THAT(log.lines[1],
                ::testing::AnyOf(
                    std::string("Zeptu could not be opened: ") + std::strerror(EPERM) + hint,
                    std::string("Zeptu could not be opened: ") + std::strerror(EACCES) + hint));
    EXPECT_EQ(refused.WriteHandle, device::kNoHandle);
    EXPECT_EQ(refused.ReadHandle, device::kNoHandle);
    // The fields above could be reset without the handle being closed; this looks at what the
    // backend still holds.
    EXPECT_THAT(counting.openHandles, IsEmpty());
    EXPECT_THAT(refusing.Requests(), IsEmpty());
}

TEST_F(DeviceTestBed, ReadHandleRefusedAfterWriteHandleOpenedClosesTheWriteHandle) {
    AddDevice();
    CountingBackend counting(backend);
    // OpenDevice opens the write handle first and the read handle second, so refusing the second
    // open leaves it with one handle to give back.
    counting.refuseOpenNumber = 2;
    device::Connection halfOpen(counting, log);

    // The error text is compared literally here, because the refusal comes from the counting
    // backend and not from the operating system.
    EXPECT_EQ(ReasonOf(halfOpen.OpenDevice()),
              (device::DeviceUnavailable{Why::AccessRefused, "Permission denied"}));
    EXPECT_THAT(log.lines, ElementsAre(kFound, "Zeptu could not be opened: Permission denied" +
                                                   text::English(device::AccessHint())));
    // The refused attempt is counted too. Two opens show that the write handle really was opened
    // before the failure, so the empty set below means that it was closed again.
    EXPECT_EQ(counting.opens, 2);
    EXPECT_THAT(counting.openHandles, IsEmpty());
    EXPECT_EQ(halfOpen.WriteHandle, device::kNoHandle);
    EXPECT_EQ(halfOpen.ReadHandle, device::kNoHandle);
}

}  // namespace
}  // namespace devicetest
