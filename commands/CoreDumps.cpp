// Core dumps off.
#include "commands/CoreDumps.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace commands {

bool DisableCoreDumps() {
#if defined(_WIN32)
    // Windows writes a dump only where Windows Error Reporting was set up to keep local dumps.
    return true;
#else
    const rlimit none{0, 0};
    return setrlimit(RLIMIT_CORE, &none) == 0;
#endif
}

}  // namespace commands
