// What happens when the user interrupts the program. The handlers only touch lock-free atomics
// and make async-signal-safe calls.
#include "commands/Interruption.h"

#include <csignal>
#include <cstring>

#include "files/FileAccess.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace commands {

namespace {

std::atomic<const char*> g_notice{nullptr};  // set while a step is shielded
std::atomic<int> g_received{0};              // interruptions while shielded
std::atomic<int> g_signal{0};                // the last of them
std::atomic<bool> g_stop{false};

void WriteNotice(const char* text) {
#if defined(_WIN32)
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
              nullptr);
#else
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
#endif
}

// True when the interruption was held back; false when the program is to end.
bool HoldBack(int signal) {
    const char* notice = g_notice.load();
    if (notice == nullptr) {
        files::RemovePendingTemporaryFile();
        return false;
    }
    g_signal.store(signal);
    if (g_received.fetch_add(1) == 0) {
        WriteNotice(notice);
    } else {
        g_stop.store(true);
    }
    return true;
}

#if defined(_WIN32)
BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return HoldBack(SIGINT) ? TRUE : FALSE;
    // The console is closing or the user logging off: the program ends either way.
    files::RemovePendingTemporaryFile();
    return FALSE;
}
#else
void OnSignal(int signal) {
    if (HoldBack(signal)) return;
    // Ends the process as the signal would have (the parent sees it killed by the signal).
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}
#endif

}  // namespace

void InstallInterruptionHandling() {
    static_assert(std::atomic<const char*>::is_always_lock_free);
    static_assert(std::atomic<int>::is_always_lock_free);
#if defined(_WIN32)
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes of the device go on where they were: a page is never cut.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        // A signal ignored by whoever started the program (nohup, a shell's background job)
        // stays ignored.
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
#endif
}

InterruptionShield::InterruptionShield(std::string notice) : m_notice(std::move(notice)) {
    g_received.store(0);
    g_signal.store(0);
    g_stop.store(false);
    g_notice.store(m_notice.c_str());
}

InterruptionShield::~InterruptionShield() {
    g_notice.store(nullptr);
}

const std::atomic<bool>* InterruptionShield::StopFlag() const {
    return &g_stop;
}

int InterruptionShield::ReceivedSignal() const {
    return g_signal.load();
}

}  // namespace commands
