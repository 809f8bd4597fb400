// A preload library for the process tests (LD_PRELOAD, after umockdev's): every exclusive
// flock() on a character device, which is how a program takes a Zeptu's lock, first waits
// ZEPTU_LOCK_DELAY_MS milliseconds (read at each call; unset: no wait). It widens the gap
// before each lock a program takes: a command that took the lock once per device session,
// instead of once for all of them, lets another program in between every time.
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

extern "C" int flock(int fd, int operation) {
    using Flock = int (*)(int, int);
    static const auto next = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    if (next == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    const char* delay = std::getenv("ZEPTU_LOCK_DELAY_MS");
    struct stat status {};
    if ((operation & LOCK_EX) != 0 && delay != nullptr && ::fstat(fd, &status) == 0 &&
        S_ISCHR(status.st_mode)) {
        const long milliseconds = std::strtol(delay, nullptr, 10);
        timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
        while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
    }
    return next(fd, operation);
}
