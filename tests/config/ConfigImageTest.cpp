// The image layout table and the checksum rule.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "config/ConfigFields.h"
#include "config/ConfigImage.h"

namespace config {
namespace {

using enum FieldId;

// One row of the expected table. Each row of kDeviceLayout starts where the row before it ends,
// for example 24 + 25 = 49 for WuStationId and WuPassword, and the last one ends at 217 + 1831 =
// 2048. Changing a width therefore moves every later offset.
struct Layout {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::optional<FieldId> id;  // the form field (an address's first octet); none: not shown
    // Not implied by an id: Year to Minute have form fields, yet unpacking leaves those boxes
    // alone.
    bool shown;
};

// The device firmware's layout, field by field.
const Layout kDeviceLayout[] = {
    {"Checksum", 0, 2, std::nullopt, false},
    {"ConfigStamp", 2, 2, std::nullopt, false},
    {"StationType", 4, 1, StationType, true},
    {"WeatherService", 5, 1, WeatherService, true},
    {"DeviceIp", 6, 4, DeviceIp1, true},
    {"DeviceNetmask", 10, 4, DeviceNetmask1, true},
    {"DeviceGateway", 14, 4, DeviceGateway1, true},
    {"Year", 18, 2, Year, false},
    {"Month", 20, 1, Month, false},
    {"Day", 21, 1, Day, false},
    {"Hour", 22, 1, Hour, false},
    {"Minute", 23, 1, Minute, false},
    {"WuStationId", 24, 25, WuStationId, true},
    {"WuPassword", 49, 25, WuPassword, true},
    {"WuServerIp", 74, 4, WuServerIp1, true},
    {"WuSendRate", 78, 1, WuSendRate, true},
    {"Reserved79", 79, 1, std::nullopt, false},
    {"AprsUsername", 80, 17, AprsUsername, true},
    {"AprsPassword", 97, 17, AprsPassword, true},
    {"AprsServer1Ip", 114, 4, AprsServer1Ip1, true},
    {"AprsServer1Port", 118, 2, AprsServer1Port, true},
    {"AprsServer2Ip", 120, 4, AprsServer2Ip1, true},
    {"AprsServer2Port", 124, 2, AprsServer2Port, true},
    {"AprsServer3Ip", 126, 4, AprsServer3Ip1, true},
    {"AprsServer3Port", 130, 2, AprsServer3Port, true},
    {"AprsLatitude", 132, 9, AprsLatitude, true},
    {"AprsLongitude", 141, 10, AprsLongitude, true},
    {"AprsComment", 151, 65, AprsComment, true},
    {"AprsSendRate", 216, 1, AprsSendRate, true},
    {"Reserved217", 217, 1831, std::nullopt, false},
};

TEST(ConfigFields, MatchTheDeviceLayout) {
    // Rows are paired by index, so a different count has to stop the test before the loop reads
    // past the shorter table.
    ASSERT_EQ(std::size(kConfigFields), std::size(kDeviceLayout));
    for (std::size_t i = 0; i < std::size(kDeviceLayout); ++i) {
        const Layout& want = kDeviceLayout[i];
        const ConfigField& got = kConfigFields[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.offset, want.offset);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.shown, want.shown);
    }
}

// An image with a distinct non-zero value in every byte and a correct checksum.
ConfigImage SealedPatternImage() {
    ConfigImage image{};
    for (std::size_t i = 0; i < kImageSize; ++i) {
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // Storing the sum last is safe for the sum itself, because bytes 0 and 1 are not part of it.
    StoreLittleEndian(image, 0, 2, ComputeChecksum(image));
    return image;
}

TEST(Checksum, AllZeroImageIsValid) {
    // The stored value 0 equals the sum 0, so a blank image passes the checksum gate.
    const ConfigImage image{};
    EXPECT_EQ(ComputeChecksum(image), 0);
    EXPECT_TRUE(ChecksumValid(image));
}

TEST(Checksum, AllOnesImageIsInvalid) {
    ConfigImage image{};
    image.fill(255);
    EXPECT_EQ(ComputeChecksum(image), 54315);  // 213 * 255
    // The two stored bytes read 65535, which differs from the sum 54315.
    EXPECT_FALSE(ChecksumValid(image));
}

// Non-zero bytes sit just outside both ends of the range, so a sum that starts or stops one byte
// off shows up: taking in byte 1 would give 12, taking in byte 215 would give 43.
TEST(Checksum, SumsBytes2To214) {
    ConfigImage image{};
    image[0] = image[1] = 9;  // the stored checksum itself is not summed
    image[2] = 1;
    image[214] = 2;
    image[215] = 40;
    image[216] = 80;
    EXPECT_EQ(ComputeChecksum(image), 3);
}

struct Edge {
    std::size_t offset;
    bool stillValid;
};

class ChecksumRange : public ::testing::TestWithParam<Edge> {};

TEST_P(ChecksumRange, ChangingOneByte) {
    ConfigImage image = SealedPatternImage();
    ASSERT_TRUE(ChecksumValid(image));
    // Flipping the lowest bit changes the byte by exactly 1, so a summed byte always moves the sum
    // and a stored byte always moves the stored value.
    image[GetParam().offset] ^= 0x01;
    EXPECT_EQ(ChecksumValid(image), GetParam().stillValid);
}

// Bytes 0 and 1 hold the checksum, 2 and 214 are the first and last summed. Byte 79 is reserved
// but still counts. Byte 215 is the last of AprsComment and no longer counts, nor does anything
// after it up to the image's last byte, 2047.
INSTANTIATE_TEST_SUITE_P(Edges, ChecksumRange,
                         ::testing::Values(Edge{0, false}, Edge{1, false}, Edge{2, false},
                                           Edge{79, false}, Edge{214, false}, Edge{215, true},
                                           Edge{216, true}, Edge{217, true}, Edge{2047, true}),
                         [](const auto& info) {
                             // GoogleTest wants unique alphanumeric names here, so no offset may
                             // be listed twice.
                             return "Byte" + std::to_string(info.param.offset);
                         });

TEST(LittleEndian, StoresLowByteFirst) {
    ConfigImage image{};
    // 2012 is 7 * 256 + 220, so 220 goes to byte 18 and 7 to byte 19.
    StoreLittleEndian(image, 18, 2, 2012);
    StoreLittleEndian(image, 118, 2, 300);
    // The cast gives 0xFFFFFFFF; width 1 keeps only the low 255 and must leave byte 5 at 0.
    StoreLittleEndian(image, 4, 1, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(image[18], 220);
    EXPECT_EQ(image[19], 7);
    EXPECT_EQ(image[118], 44);
    EXPECT_EQ(image[119], 1);
    EXPECT_EQ(image[4], 255);
    EXPECT_EQ(image[5], 0);
    EXPECT_EQ(ReadLittleEndian(image, 18, 2), 2012u);
    EXPECT_EQ(ReadLittleEndian(image, 118, 2), 300u);
}

}  // namespace
}  // namespace config
