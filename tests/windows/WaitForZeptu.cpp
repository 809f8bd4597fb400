// wait-for-zeptu: waits until hidapi lists a Zeptu (0483:A049), for the tests that start wine
// inside the emulated device's environment: wine's HID bus adds the device a moment after its
// server starts, so a test asks this instead of sleeping. Test-only.
//
//   wait-for-zeptu [SECONDS]   (default 30)
// Exit status 0 as soon as one is listed; 1 with the reason on standard error when none is
// listed in time or hidapi cannot start.
#include <hidapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    using namespace std::chrono;
    const auto limit = seconds(argc > 1 ? std::atoi(argv[1]) : 30);
    const auto start = steady_clock::now();
    while (true) {
        if (hid_init() < 0) {
            std::fprintf(stderr, "wait-for-zeptu: hid_init: %ls\n", hid_error(nullptr));
            return 1;
        }
        hid_device_info* zeptus = hid_enumerate(0x0483, 0xA049);
        if (zeptus != nullptr) {
            hid_free_enumeration(zeptus);
            return 0;
        }
        if (steady_clock::now() - start > limit) {
            std::fprintf(stderr, "wait-for-zeptu: no Zeptu listed within %lld s: %ls\n",
                         static_cast<long long>(limit.count()), hid_error(nullptr));
            return 1;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
}
