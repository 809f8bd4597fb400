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

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/Clock.h"
#include "config/ConfigBuilder.h"
#include "config/WindowDefaults.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "files/FileAccess.h"
#include "text/Message.h"
#include "zeptu/Version.h"

// Turns the command line into Options, builds one device model per emulated Zeptu, attaches the
// models to a umockdev bus and runs the command as a child until it ends. Options go through CLI11
// as text and are checked here, so a bad value ends the program with a usage message before any
// device exists. Order matters in main: the bus must exist and LD_PRELOAD be set before the child
// is spawned, because the child gets both settings through the environment. The models have to
// outlive the bus, and the bus the child. The signal handler and RunCommand share the child's pid
// through g_child.
extern char** environ;

namespace {

// A bare library name without a directory, so the dynamic linker searches its usual paths for it.
// The probe with dlopen and the LD_PRELOAD entry use the same string, so what the probe finds is
// what the child is told to load.
constexpr const char* kPreloadLibrary = "libumockdev-preload.so.0";

// Printed as it stands for --help. It repeats facts held in code, such as the default version 103,
// the fault kinds and the range 1 to 9, so a change to those must be made here too.
constexpr const char* kUsage = R"(Usage: zeptu-emulator [options] -- COMMAND [ARGS...]

Runs COMMAND with an emulated Zeptu (USB HID 0483:A049) present. Any program that uses hidapi
(hidraw) finds it as /dev/hidraw0 and talks to it as to the real device. zeptu-emulator exits
with COMMAND's exit code (128 + signal number when COMMAND was killed by a signal).

Options:
  --eeprom FILE          keep the 2048-byte EEPROM in FILE: loaded at start when FILE exists,
                         saved after every EEPROM page written. Until FILE exists (and without
                         --eeprom) the EEPROM holds the window's default configuration
  --firmware-version N   firmware version in hundredths (default 103, shown as 1.03)
  --fault CMD:PAGE:KIND  answer command CMD (fe, fd, fc, fb or 0xFE ...) for page PAGE with a
                         fault instead of the normal reply; KIND is one of
                           echo   wrong command code in the reply
                           sum    page sum off by one (0xFC replies)
                           short  a reply one byte short of a whole report
                           none   no reply at all
                           amiss  acknowledge an EEPROM page but keep it changed (fd only)
                         The version request (fb) has page 0. May be given several times.
  --delay MS             wait MS milliseconds before each reply
  --frame-pacing         send each reply at the start of the next 1 ms USB frame
  --refuse-open          the device is listed but refuses to be opened
  --zeptus N             attach N emulated Zeptus (1 to 9, default 1): /dev/hidraw0 with
                         serial EMU0001, /dev/hidraw1 with EMU0002, ...; every option above
                         applies to each; with --eeprom FILE the n-th from the second on
                         keeps its EEPROM in FILE.n
  --version              print the program's version
  --help                 show this text

Needs umockdev (Debian packages umockdev and libumockdev0).

Example:
  zeptu-emulator --eeprom demo-eeprom.bin -- zeptu-configurator
)";

// The initial values are what applies when an option is not given; ParseOptions overwrites them
// only for options it finds.
struct Options {
    // Unset means the EEPROM lives in memory only and no file is read or written.
    std::optional<std::string> eepromFile;
    std::uint32_t firmwareVersion = 103;
    struct FaultSpec {
        std::uint8_t command;
        std::uint16_t page;
        emulator::Fault fault;
    };
    std::vector<FaultSpec> faults;
    unsigned delayMs = 0;
    bool framePacing = false;
    bool refuseOpen = false;
    unsigned zeptus = 1;
    bool version = false;  // print the program's version
    bool help = false;
    std::vector<std::string> command;
};

// Exits with status 2, apart from the 1 used for setup failures. Being noreturn, it lets callers
// dereference an optional right after testing it, without an else branch.
[[noreturn]] void UsageError(const std::string& message) {
    std::cerr << "zeptu-emulator: " << message << "\nRun 'zeptu-emulator --help' for usage.\n";
    std::exit(2);
}

// Accepts a number only when it fills the whole text and fits T. from_chars skips no leading
// blanks and takes no plus sign, and an unsigned T takes no minus either. So "12ms" gives nothing
// because parsing stops at the m, and "1fe" in base 16 gives nothing for an 8-bit T because it is
// out of range.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    // from_chars does not know the 0x prefix and would stop at the x, so it is cut off first:
    // "0xFE" becomes "FE", which is 254. A lone "0x" leaves an empty text and is refused.
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Options::FaultSpec ParseFault(const std::string& text) {
    // Splits at the first two colons. For "fc:3:sum" they are at 2 and 4, giving "fc", "3" and
    // "sum". Any further colon stays in the kind, which then matches no known one.
    const auto first = text.find(':');
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) UsageError("--fault wants CMD:PAGE:KIND, got '" + text + "'");
    const auto command = ParseNumber<std::uint8_t>(text.substr(0, first), 16);
    // The page is decimal while the command is hexadecimal, so "10" means page ten here.
    const auto page = ParseNumber<std::uint16_t>(text.substr(first + 1, second - first - 1));
    const std::string kind = text.substr(second + 1);
    if (!command ||
        (*command != emulator::kCmdFirmwarePage && *command != emulator::kCmdEepromWrite &&
         *command != emulator::kCmdEepromRead && *command != emulator::kCmdFirmwareVersion)) {
        UsageError("--fault: unknown command in '" + text + "' (fe, fd, fc or fb)");
    }
    if (!page) UsageError("--fault: bad page number in '" + text + "'");
    constexpr std::pair<std::string_view, emulator::Fault> kKinds[] = {
        {"echo", emulator::Fault::WrongEcho},    {"sum", emulator::Fault::BadPageSum},
        {"short", emulator::Fault::ShortReply},  {"none", emulator::Fault::NoReply},
        {"amiss", emulator::Fault::StoresAmiss},
    };
    const auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const auto& entry) { return entry.first == kind; });
    if (known == std::end(kKinds)) {
        UsageError("--fault: unknown kind '" + kind + "' (echo, sum, short, none or amiss)");
    }
    const emulator::Fault fault = known->second;
    // Only a page read's reply carries a page sum; on any other command the fault would quietly
    // do nothing.
    if (fault == emulator::Fault::BadPageSum && *command != emulator::kCmdEepromRead) {
        UsageError("--fault: the sum fault is for page reads (fc) only, got '" + text + "'");
    }
    // The amiss fault alters a page as it is stored, so it is refused for commands that store no
    // EEPROM page.
    if (fault == emulator::Fault::StoresAmiss && *command != emulator::kCmdEepromWrite) {
        UsageError("--fault: the amiss fault is for EEPROM page writes (fd) only, got '" + text +
                   "'");
    }
    return {*command, *page, fault};
}

// Everything before the first "--" is ours; everything after it is the command and its arguments.
Options ParseOptions(int argc, char** argv) {
    // Finds the first "--" before CLI11 sees anything, so the command's own options, such as its
    // --help, are not taken for ours. For "zeptu-emulator --delay 5 -- prog -v" dash is 3: CLI11
    // gets the three arguments before it and the command starts at 4. Without a "--", dash equals
    // argc and the command stays empty.
    int dash = 1;
    while (dash < argc && std::string_view(argv[dash]) != "--") ++dash;

    Options options;
    std::string eepromFile;
    std::string version;
    std::vector<std::string> faults;
    std::string delay;
    std::string zeptus;
    CLI::App app("Runs COMMAND with an emulated Zeptu present.", "zeptu-emulator");
    app.set_help_flag();  // the usage text above is printed instead of CLI11's own
    app.add_flag("-h,--help", options.help);
    app.add_flag("--version", options.version);
    // Numbers are taken as text and checked below, with messages that say what is wanted.
    for (auto [name, value] :
         {std::pair{"--eeprom", &eepromFile}, std::pair{"--firmware-version", &version},
          std::pair{"--delay", &delay}, std::pair{"--zeptus", &zeptus}}) {
        // When one of these options is repeated the last value wins, where CLI11 would by default
        // report an error. Only --fault collects its values.
        app.add_option(name, *value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app.add_option("--fault", faults);
    app.add_flag("--frame-pacing", options.framePacing);
    app.add_flag("--refuse-open", options.refuseOpen);
    try {
        app.parse(dash, argv);
    } catch (const CLI::ParseError& error) {
        UsageError(error.what());
    }

    // The count tells an option that was given from one that was left out, so that the defaults in
    // Options survive and an empty text is not parsed as a number.
    if (app.count("--eeprom") != 0) options.eepromFile = eepromFile;
    if (app.count("--firmware-version") != 0) {
        const auto hundredths = ParseNumber<std::uint32_t>(version);
        if (!hundredths) {
            UsageError("--firmware-version wants a number of hundredths, got '" + version + "'");
        }
        options.firmwareVersion = *hundredths;
    }
    for (const std::string& fault : faults) options.faults.push_back(ParseFault(fault));
    if (app.count("--delay") != 0) {
        const auto milliseconds = ParseNumber<unsigned>(delay);
        if (!milliseconds) UsageError("--delay wants milliseconds, got '" + delay + "'");
        options.delayMs = *milliseconds;
    }
    if (app.count("--zeptus") != 0) {
        const auto count = ParseNumber<unsigned>(zeptus);
        // With at most nine devices, n runs from 0 to 8 and the bus number 1 + n / 9 stays 1, so
        // all of them sit on the ports of a single usb bus.
        if (!count || *count < 1 || *count > 9) {
            UsageError("--zeptus wants a number from 1 to 9, got '" + zeptus + "'");
        }
        options.zeptus = *count;
    }
    for (int i = dash + 1; i < argc; ++i) options.command.emplace_back(argv[i]);
    return options;
}

// Reads the EEPROM image; nothing when the file does not exist. Exits on a file that exists but
// is not an EEPROM image, rather than overwrite it later.
std::optional<emulator::DeviceModel::Eeprom> LoadEeprom(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Only a file that does not exist counts as a fresh start. Any other failure, such as
        // missing permission, ends the program, since the file may hold an image.
        if (errno == ENOENT) return std::nullopt;
        std::cerr << "zeptu-emulator: cannot read " << path << ": " << std::strerror(errno) << "\n";
        std::exit(1);
    }
    emulator::DeviceModel::Eeprom eeprom{};
    file.read(reinterpret_cast<char*>(eeprom.data()), static_cast<std::streamsize>(eeprom.size()));
    const bool whole = file.gcount() == static_cast<std::streamsize>(eeprom.size());
    // Reading exactly the image's size does not reach the end-of-file state by itself. The peek
    // tries one byte more: on a file of the right size it sets eof, on a longer one it finds a
    // byte and the file is refused. A shorter file has already failed the gcount test.
    file.peek();
    if (!whole || !file.eof()) {
        std::cerr << "zeptu-emulator: " << path << " is not a " << eeprom.size()
                  << "-byte EEPROM image; not touching it\n";
        std::exit(1);
    }
    return eeprom;
}

// Replaces the file at `path` by the image as one step (files::WriteOutputFile): a crash or a
// second emulator never leaves half an image.
void SaveEeprom(const std::string& path, const emulator::DeviceModel::Eeprom& eeprom) {
    // It holds the passwords written to it: readable by its owner only.
    const auto saved = files::WriteOutputFile(
        path, std::string(reinterpret_cast<const char*>(eeprom.data()), eeprom.size()), true);
    // A failed save is reported and nothing is thrown, because this runs inside the model's
    // written handler while the command is still using the device.
    if (!saved) {
        std::cerr << "zeptu-emulator: cannot save the EEPROM: " << text::English(saved.Error())
                  << "\n";
    }
}

// The window's default configuration, packed as "Write to device" would pack it now: what an
// emulated Zeptu holds before anything was written to it.
emulator::DeviceModel::Eeprom DefaultEeprom() {
    // The defaults are valid; a box would mean they are not.
    const config::SystemClock clock;
    // BuildConfigImage fills this through its reference parameter, and it is returned only after
    // the result has been checked. The form fields take the current time from the same clock that
    // is passed to the build.
    config::ConfigImage image{};
    const config::BuildResult built =
        config::BuildConfigImage(config::DefaultFormFields(clock.Now()), image, clock);
    if (!built) {
        // Thrown rather than handled here; main catches it, prints the message and exits with 1.
        throw std::logic_error("the default configuration does not pack: " +
                               text::English(built.Error().message));
    }
    return image;
}

// LD_PRELOAD would silently skip a missing library and the command would find no device.
bool PreloadLibraryPresent(std::string& why) {
    // Loads the library only to learn whether the linker can find it. `why` is written only on
    // failure.
    void* library = ::dlopen(kPreloadLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = ::dlerror();
        why = error != nullptr ? error : "not found";
        return false;
    }
    ::dlclose(library);
    return true;
}

// Changes the environment for the child only: the linker reads LD_PRELOAD when a program starts,
// so this process is not affected. Entries already there are kept behind ours, "libfoo.so"
// becoming "libumockdev-preload.so.0:libfoo.so". An empty value counts as unset, which avoids a
// trailing colon, and a value that already names the library is left alone.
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

// The child's pid while it runs, otherwise 0. Volatile sig_atomic_t is a type that a signal
// handler may read while normal code writes it.
volatile sig_atomic_t g_child = 0;

// Calls nothing but kill, which is allowed in a signal handler. The test for a positive pid
// matters because kill with pid 0 would signal this whole process group.
void ForwardSignal(int signal) {
    if (g_child > 0) ::kill(static_cast<pid_t>(g_child), signal);
}

// Needs a non-empty command, which main has checked. The argv pointers refer to the strings in
// `command`, so that vector must stay unchanged until the spawn; the closing null pointer ends the
// list.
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
    // Ignored signals stay ignored across exec, so without this reset the command would start out
    // deaf to Ctrl-C as well.
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    // Searches PATH for the command and hands over environ, which by now holds the LD_PRELOAD and
    // UMOCKDEV_DIR settings. The error is the return value, not errno.
    const int error = ::posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        std::cerr << "zeptu-emulator: cannot run " << command.front() << ": "
                  << std::strerror(error) << "\n";
        // 127 is what shells return for a command that cannot be found.
        return 127;
    }
    g_child = child;

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // The handlers for SIGTERM and SIGHUP are installed without SA_RESTART, so a forwarded
        // signal interrupts waitpid. The loop then goes on waiting until the child has really
        // ended.
        if (errno != EINTR) {
            std::cerr << "zeptu-emulator: waiting for " << command.front()
                      << " failed: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    // The child has been reaped and its pid may be used again by the system, so later signals must
    // not be forwarded to it.
    g_child = 0;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell convention: a command killed by SIGTERM, signal 15, gives 143.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    // Help and version come before the test for a command and the library probe, so they work
    // without either.
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "zeptu-emulator " << zeptu::kVersion << "\n";
        return 0;
    }
    if (options.command.empty()) UsageError("no command given (put it after --)");

    std::string why;
    if (!PreloadLibraryPresent(why)) {
        std::cerr << "zeptu-emulator: umockdev is missing: " << why
                  << "\nInstall umockdev (Debian: apt-get install umockdev libumockdev0).\n";
        return 1;
    }

    // One model per Zeptu, each with its own EEPROM (and file).
    std::vector<std::unique_ptr<emulator::DeviceModel>> models;
    std::string eeproms;
    try {
        for (unsigned n = 1; n <= options.zeptus; ++n) {
            // Each model is held by pointer, so its address stays the same when the vector grows;
            // the bus refers to these objects later.
            auto& model = *models.emplace_back(std::make_unique<emulator::DeviceModel>());
            model.SetVersion(options.firmwareVersion);
            for (const auto& fault : options.faults) {
                model.AddFault(fault.command, fault.page, fault.fault);
            }
            model.SetReplyDelay(std::chrono::milliseconds(options.delayMs));
            model.SetFramePacing(options.framePacing);
            std::optional<emulator::DeviceModel::Eeprom> stored;
            // The first Zeptu uses FILE itself and the following ones a numbered name, such as
            // FILE.2 for the second. The handler copies the path, because the local string is gone
            // when a page is written.
            if (options.eepromFile) {
                const std::string path =
                    *options.eepromFile + (n == 1 ? "" : "." + std::to_string(n));
                stored = LoadEeprom(path);
                model.SetEepromWrittenHandler([path](const emulator::DeviceModel::Eeprom& eeprom) {
                    SaveEeprom(path, eeprom);
                });
                eeproms += (eeproms.empty() ? "" : ", ") + path;
            }
            model.SetEeprom(stored ? *stored : DefaultEeprom());
        }
        // Declared inside the try block, after the models, so it is destroyed before them on
        // normal return and on an exception alike. Files that cannot be used have already ended
        // the program by this point, before any testbed was set up.
        emulator::EmulatedBus bus;  // exports UMOCKDEV_DIR for the command
        // The order of adding decides the node numbers, so the first model becomes /dev/hidraw0.
        for (auto& model : models) bus.AddDevice(*model, {.refuseOpen = options.refuseOpen});
        PrependPreload();
        std::cerr << "zeptu-emulator: "
                  << (options.zeptus == 1 ? std::string("an emulated Zeptu is")
                                          : std::to_string(options.zeptus) + " emulated Zeptus are")
                  << " attached ("
                  << (options.eepromFile ? "EEPROM: " + eeproms
                                         : std::string("EEPROM in memory only"))
                  << ")\n";
        // Blocks until the command has ended; only then does the bus go out of scope and take the
        // devices away.
        return RunCommand(options.command);
    } catch (const std::exception& error) {
        std::cerr << "zeptu-emulator: cannot set up the emulated device: " << error.what() << "\n";
        return 1;
    }
}
