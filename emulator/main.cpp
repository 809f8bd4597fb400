// zeptu-emulator: runs a command with an emulated Zeptu present.
//
// The emulated device lives in this process (an umockdev testbed); the command runs as a child
// with the umockdev preload library and UMOCKDEV_DIR, so that its own hidapi finds the device
// and its reads, writes and ioctls on the device node reach this process.
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"

extern char** environ;

namespace {

constexpr const char* kPreloadLibrary = "libumockdev-preload.so.0";

constexpr const char* kUsage = R"(Usage: zeptu-emulator [options] -- COMMAND [ARGS...]

Runs COMMAND with an emulated Zeptu (USB HID 0483:A049) present. Any program that uses hidapi
(hidraw) finds it as /dev/hidraw0 and talks to it as to the real device. zeptu-emulator exits
with COMMAND's exit code (128 + signal number when COMMAND was killed by a signal).

Options:
  --eeprom FILE          keep the 2048-byte EEPROM in FILE: loaded at start when FILE exists,
                         saved after every EEPROM page written
  --version N            firmware version in hundredths (default 103, shown as 1.03)
  --fault CMD:PAGE:KIND  answer command CMD (fe, fd, fc, fb or 0xFE ...) for page PAGE with a
                         fault instead of the normal reply; KIND is one of
                           echo   wrong command code in the reply
                           sum    page sum off by one (0xFC replies)
                           short  a reply one byte short of a whole report
                           none   no reply at all
                         The version request (fb) has page 0. May be given several times.
  --delay MS             wait MS milliseconds before each reply
  --frame-pacing         send each reply at the start of the next 1 ms USB frame
  --refuse-open          the device is listed but refuses to be opened
  --help                 show this text

Needs umockdev (Debian packages umockdev and libumockdev0).

Example:
  zeptu-emulator --eeprom demo-eeprom.bin -- zeptu-configurator
)";

struct Options {
    std::optional<std::string> eepromFile;
    std::uint32_t version = 103;
    struct FaultSpec {
        std::uint8_t command;
        std::uint16_t page;
        emulator::Fault fault;
    };
    std::vector<FaultSpec> faults;
    unsigned delayMs = 0;
    bool framePacing = false;
    bool refuseOpen = false;
    bool help = false;
    std::vector<std::string> command;
};

[[noreturn]] void UsageError(const std::string& message) {
    std::cerr << "zeptu-emulator: " << message << "\nRun 'zeptu-emulator --help' for usage.\n";
    std::exit(2);
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Options::FaultSpec ParseFault(const std::string& text) {
    const auto first = text.find(':');
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) UsageError("--fault wants CMD:PAGE:KIND, got '" + text + "'");
    const auto command = ParseNumber<std::uint8_t>(text.substr(0, first), 16);
    const auto page = ParseNumber<std::uint16_t>(text.substr(first + 1, second - first - 1));
    const std::string kind = text.substr(second + 1);
    if (!command ||
        (*command != emulator::kCmdFirmwarePage && *command != emulator::kCmdEepromWrite &&
         *command != emulator::kCmdEepromRead && *command != emulator::kCmdFirmwareVersion)) {
        UsageError("--fault: unknown command in '" + text + "' (fe, fd, fc or fb)");
    }
    if (!page) UsageError("--fault: bad page number in '" + text + "'");
    emulator::Fault fault;
    if (kind == "echo") {
        fault = emulator::Fault::WrongEcho;
    } else if (kind == "sum") {
        fault = emulator::Fault::BadPageSum;
    } else if (kind == "short") {
        fault = emulator::Fault::ShortReply;
    } else if (kind == "none") {
        fault = emulator::Fault::NoReply;
    } else {
        UsageError("--fault: unknown kind '" + kind + "' (echo, sum, short or none)");
    }
    return {*command, *page, fault};
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    auto value = [&](std::string_view name, std::string_view arg) -> std::string {
        if (arg.size() > name.size() && arg[name.size()] == '=') {
            return std::string(arg.substr(name.size() + 1));
        }
        if (i + 1 >= argc) UsageError(std::string(name) + " needs a value");
        return argv[++i];
    };
    auto is = [](std::string_view arg, std::string_view name) {
        return arg == name || (arg.starts_with(name) && arg[name.size()] == '=');
    };
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (is(arg, "--eeprom")) {
            options.eepromFile = value("--eeprom", arg);
        } else if (is(arg, "--version")) {
            const std::string text = value("--version", arg);
            const auto version = ParseNumber<std::uint32_t>(text);
            if (!version) UsageError("--version wants a number of hundredths, got '" + text + "'");
            options.version = *version;
        } else if (is(arg, "--fault")) {
            options.faults.push_back(ParseFault(value("--fault", arg)));
        } else if (is(arg, "--delay")) {
            const std::string text = value("--delay", arg);
            const auto delay = ParseNumber<unsigned>(text);
            if (!delay) UsageError("--delay wants milliseconds, got '" + text + "'");
            options.delayMs = *delay;
        } else if (arg == "--frame-pacing") {
            options.framePacing = true;
        } else if (arg == "--refuse-open") {
            options.refuseOpen = true;
        } else {
            UsageError("unknown option '" + std::string(arg) + "'");
        }
    }
    for (; i < argc; ++i) options.command.emplace_back(argv[i]);
    return options;
}

// Reads the EEPROM image; nothing when the file does not exist. Exits on a file that exists but
// is not an EEPROM image, rather than overwrite it later.
std::optional<emulator::DeviceModel::Eeprom> LoadEeprom(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (errno == ENOENT) return std::nullopt;
        std::cerr << "zeptu-emulator: cannot read " << path << ": " << std::strerror(errno) << "\n";
        std::exit(1);
    }
    emulator::DeviceModel::Eeprom eeprom{};
    file.read(reinterpret_cast<char*>(eeprom.data()), static_cast<std::streamsize>(eeprom.size()));
    const bool whole = file.gcount() == static_cast<std::streamsize>(eeprom.size());
    file.peek();
    if (!whole || !file.eof()) {
        std::cerr << "zeptu-emulator: " << path << " is not a " << eeprom.size()
                  << "-byte EEPROM image; not touching it\n";
        std::exit(1);
    }
    return eeprom;
}

// Writes the image beside the file and renames it over, so a crash never leaves half an image.
void SaveEeprom(const std::string& path, const emulator::DeviceModel::Eeprom& eeprom) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(eeprom.data()),
                   static_cast<std::streamsize>(eeprom.size()));
        if (!file.flush()) {
            std::cerr << "zeptu-emulator: cannot write " << temporary << "\n";
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "zeptu-emulator: cannot replace " << path << ": " << std::strerror(errno)
                  << "\n";
    }
}

// LD_PRELOAD would silently skip a missing library and the command would find no device.
bool PreloadLibraryPresent(std::string& why) {
    void* library = ::dlopen(kPreloadLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = ::dlerror();
        why = error != nullptr ? error : "not found";
        return false;
    }
    ::dlclose(library);
    return true;
}

void PrependPreload() {
    const char* current = std::getenv("LD_PRELOAD");
    std::string preload = kPreloadLibrary;
    if (current != nullptr && *current != '\0') {
        if (std::string_view(current).find(kPreloadLibrary) != std::string_view::npos) return;
        preload += ':';
        preload += current;
    }
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
}

volatile sig_atomic_t g_child = 0;

void ForwardSignal(int signal) {
    if (g_child > 0) ::kill(static_cast<pid_t>(g_child), signal);
}

int RunCommand(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The testbed must outlive the command: a terminal's Ctrl-C reaches the command (same
    // process group) and this process waits for it; a termination request is passed on.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction forward {};
    forward.sa_handler = ForwardSignal;
    sigaction(SIGINT, &ignore, nullptr);
    sigaction(SIGQUIT, &ignore, nullptr);
    sigaction(SIGTERM, &forward, nullptr);
    sigaction(SIGHUP, &forward, nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error = ::posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        std::cerr << "zeptu-emulator: cannot run " << command.front() << ": "
                  << std::strerror(error) << "\n";
        return 127;
    }
    g_child = child;

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "zeptu-emulator: waiting for " << command.front()
                      << " failed: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    g_child = 0;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.command.empty()) UsageError("no command given (put it after --)");

    std::string why;
    if (!PreloadLibraryPresent(why)) {
        std::cerr << "zeptu-emulator: umockdev is missing: " << why
                  << "\nInstall umockdev (Debian: apt-get install umockdev libumockdev0).\n";
        return 1;
    }

    emulator::DeviceModel model;
    model.SetVersion(options.version);
    for (const auto& fault : options.faults) model.AddFault(fault.command, fault.page, fault.fault);
    model.SetReplyDelay(std::chrono::milliseconds(options.delayMs));
    model.SetFramePacing(options.framePacing);
    if (options.eepromFile) {
        if (const auto eeprom = LoadEeprom(*options.eepromFile)) model.SetEeprom(*eeprom);
        model.SetEepromWrittenHandler(
            [path = *options.eepromFile](const emulator::DeviceModel::Eeprom& eeprom) {
                SaveEeprom(path, eeprom);
            });
    }

    try {
        emulator::EmulatedBus bus;  // exports UMOCKDEV_DIR for the command
        bus.AddDevice(model, {.refuseOpen = options.refuseOpen});
        PrependPreload();
        return RunCommand(options.command);
    } catch (const std::exception& error) {
        std::cerr << "zeptu-emulator: cannot set up the emulated device: " << error.what() << "\n";
        return 1;
    }
}
