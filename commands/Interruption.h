// What happens when the user interrupts the program (SIGINT, SIGTERM or SIGHUP; Ctrl+C,
// Ctrl+Break or closing the console on Windows).
//
// By default the program ends as the signal would end it, after removing the temporary file of
// an output file being written (files::RemovePendingTemporaryFile). While a step that must not
// be cut short runs (a configuration write, a firmware upgrade), an InterruptionShield holds the
// first signal back: it only prints a notice; a second one asks the transfer to stop at the next
// page boundary.
#pragma once

#include <atomic>
#include <string>

namespace commands {

// Installs the handlers; called once at start by every front end.
void InstallInterruptionHandling();

// Shields one step from the first interruption while it lives. One at a time.
class InterruptionShield {
  public:
    // `notice` is printed on standard error at the first interruption (as it stands: give it
    // its own line ends).
    explicit InterruptionShield(std::string notice);
    ~InterruptionShield();
    InterruptionShield(const InterruptionShield&) = delete;
    InterruptionShield& operator=(const InterruptionShield&) = delete;

    // Set at the second interruption: the transfer stops before its next page.
    const std::atomic<bool>* StopFlag() const;

    // The signal number of the last interruption received while shielded (SIGINT for Ctrl+C
    // and Ctrl+Break), or 0 when none came.
    int ReceivedSignal() const;

  private:
    std::string m_notice;
};

}  // namespace commands
