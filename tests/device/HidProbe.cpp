// zeptu_hid_probe: a small stand-alone hidapi program, used to show that any hidapi program run
// under zeptu-emulator finds and talks to the emulated Zeptu. It uses hidapi's C API only.
//
//   zeptu_hid_probe list           one line per HID device: "PATH VVVV:PPPP REV"
//   zeptu_hid_probe version        0xFB exchange with the first 0483:A049: "version N"
//   zeptu_hid_probe write P B      0xFD exchange: EEPROM page P filled with byte B: "written"
//   zeptu_hid_probe read P         0xFC exchange: "page P: " and the 32 bytes in hex
//   zeptu_hid_probe strings        the open device's manufacturer, product and serial number
// Exit code 0 on success, 3 when no device, 4 when it cannot be opened, 5 on a failed exchange.
#include <hidapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Fail(int code, const char* what) {
    std::fprintf(stderr, "zeptu_hid_probe: %s\n", what);
    return code;
}

// One request/reply exchange; returns the reply length (64 for a whole report) or <= 0.
int Exchange(hid_device* device, const unsigned char (&request)[65], unsigned char (&reply)[65]) {
    if (hid_write(device, request, sizeof request) != 65) return -1;
    return hid_read_timeout(device, reply, sizeof reply, 2000);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail(2, "usage: zeptu_hid_probe list|version|write P B|read P");
    const std::string mode = argv[1];
    if (hid_init() != 0) return Fail(2, "hid_init failed");

    hid_device_info* devices = hid_enumerate(0, 0);
    std::string path;
    for (hid_device_info* d = devices; d != nullptr; d = d->next) {
        if (mode == "list") {
            std::printf("%s %04X:%04X %04X\n", d->path, d->vendor_id, d->product_id,
                        d->release_number);
        }
        if (path.empty() && d->vendor_id == 0x0483 && d->product_id == 0xA049) path = d->path;
    }
    hid_free_enumeration(devices);
    if (mode == "list") return 0;
    if (path.empty()) return Fail(3, "no 0483:A049 device");

    hid_device* device = hid_open_path(path.c_str());
    if (device == nullptr) return Fail(4, "cannot open the device");

    unsigned char request[65] = {};
    unsigned char reply[65] = {};
    int result = 0;
    if (mode == "strings") {
        wchar_t text[128];
        for (auto query :
             {hid_get_manufacturer_string, hid_get_product_string, hid_get_serial_number_string}) {
            if (query(device, text, 128) == 0) {
                std::printf("%ls\n", text);
            } else {
                result = Fail(5, "no string");
            }
        }
    } else if (mode == "version") {
        request[1] = 0xFB;
        if (Exchange(device, request, reply) == 64 && reply[0] == 0xFB) {
            const unsigned long version = reply[1] | reply[2] << 8 | reply[3] << 16 |
                                          static_cast<unsigned long>(reply[4]) << 24;
            std::printf("version %lu\n", version);
        } else {
            result = Fail(5, "no version reply");
        }
    } else if (mode == "write" && argc == 4) {
        const int page = std::atoi(argv[2]);
        const int byte = std::atoi(argv[3]);
        request[1] = 0xFD;
        request[2] = static_cast<unsigned char>(page & 0xFF);
        request[3] = static_cast<unsigned char>(page >> 8);
        std::memset(request + 4, byte, 32);
        const unsigned sum = 32u * static_cast<unsigned>(byte & 0xFF);
        request[36] = static_cast<unsigned char>(sum & 0xFF);
        request[37] = static_cast<unsigned char>(sum >> 8);
        if (Exchange(device, request, reply) == 64 && reply[0] == 0xFD) {
            std::printf("written\n");
        } else {
            result = Fail(5, "no write reply");
        }
    } else if (mode == "read" && argc == 3) {
        const int page = std::atoi(argv[2]);
        request[1] = 0xFC;
        request[2] = static_cast<unsigned char>(page & 0xFF);
        request[3] = static_cast<unsigned char>(page >> 8);
        if (Exchange(device, request, reply) == 64 && reply[0] == 0xFC) {
            std::printf("page %d:", page);
            for (int i = 3; i < 35; ++i) std::printf(" %02X", reply[i]);
            std::printf("\n");
        } else {
            result = Fail(5, "no read reply");
        }
    } else {
        result = Fail(2, "unknown mode");
    }
    hid_close(device);
    hid_exit();
    return result;
}
