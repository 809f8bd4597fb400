// The umockdev binding of the emulated Zeptu.
//
// Each device is a sysfs description (usb device, usb interface, hid device, hidraw node) in a
// umockdev testbed; its /dev node is a pty. An ioctl handler per device, run by umockdev on its
// own worker thread, answers the hidraw ioctls hidapi asks and receives every write() a client
// does on the node, from this process or from a child that inherits LD_PRELOAD and
// UMOCKDEV_DIR. Reads are left to the real pty: replies are written to its master by a writer
// thread of the bus, one at a time, so that each read() of the client sees one whole report.
//
// umockdev.h is included here only; it cannot share a translation unit with Qt headers.
#include "emulator/EmulatedBus.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace emulator {

namespace {

using Clock = std::chrono::steady_clock;

// One input and one output report of 64 bytes, vendor-defined usage page 0xFF00, no report ids.
constexpr std::uint8_t kReportDescriptor[] = {
    0x06, 0x00, 0xFF,  // Usage Page (Vendor 0xFF00)
    0x09, 0x01,        // Usage (1)
    0xA1, 0x01,        // Collection (Application)
    0x15, 0x00,        //   Logical Minimum (0)
    0x26, 0x00, 0xFF,  //   Logical Maximum (255)
    0x75, 0x08,        //   Report Size (8)
    0x95, 0x40,        //   Report Count (64)
    0x09, 0x01,        //   Usage (1)
    0x81, 0x02,        //   Input (Data, Var, Abs)
    0x95, 0x40,        //   Report Count (64)
    0x09, 0x01,        //   Usage (1)
    0x91, 0x02,        //   Output (Data, Var, Abs)
    0xC0,              // End Collection
};

// The USB product string and HID name: says what it is wherever a program shows the device.
constexpr std::string_view kProductName = "Zeptu weather interface (emulated)";

constexpr auto kFrame = std::chrono::microseconds(1000);  // USB full-speed frame
// How long a reply written to the pty may take to show in the slave's unread count, and how
// often the writer looks again while a reply waits behind an unread one.
constexpr auto kArrivalGrace = std::chrono::milliseconds(20);
constexpr auto kRecheck = std::chrono::microseconds(200);
// Ports per emulated bus: beyond 9 a port name like "1-10" would sort before "1-2", and
// libudev lists devices sorted by sys path.
constexpr int kPortsPerBus = 9;

std::string Format(const char* format, auto... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string HexString(const std::uint8_t* data, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size; ++i) out += Format("%02X", unsigned{data[i]});
    return out;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// ioctl on our own end of a device's pty. In a process running with the umockdev preload, the
// library's ioctl() routes requests on file descriptors opened under /dev to the testbed's
// handlers, which answer ENOTTY for the tty requests; the system call itself goes to the pty.
long TtyIoctl(int fd, unsigned long request, auto argument) {
    return ::syscall(SYS_ioctl, fd, request, argument);
}

// Sets or clears the immutable attribute; false where the file system or privileges lack it.
bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace

// One emulated device. Shared with the ioctl handler's signal closures, which may outlive the
// bus for a moment on umockdev's worker thread; `detached` tells them the bus is gone.
struct EmulatedDevice {
    std::mutex mutex;
    bool detached = false;
    DeviceModel* model = nullptr;
    DeviceOptions options;
    std::string devnode;                // "/dev/hidraw0"
    std::string usbSyspath;             // the top of this device's sysfs description
    std::vector<std::string> syspaths;  // every sysfs entry added, top first
    std::string refusedNode;            // the testbed file standing in for a refused node
    std::string charLink;               // /sys/dev/char/<major:minor> in the testbed
    int masterFd = -1;                  // owned by the testbed
    int slaveFd = -1;                   // ours: raw mode, and tells how much is still unread
    UMockdevIoctlBase* handler = nullptr;
    // The clients that have the node open now (one per open()), each with a number of its own:
    // a client's address may be reused by a later one.
    std::map<UMockdevIoctlClient*, std::uint64_t> openers;
    std::uint64_t openedCount = 0;

    // Replies not yet written to the pty: when each is due, and the client whose request it
    // answers.
    struct Reply {
        Clock::time_point due;
        std::uint64_t requester;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<Reply> pending;
    std::uint64_t inPty = 0;  // the requester of the reply written last, perhaps still unread
};

// The bus's state, reachable from the handler closures.
struct BusCore {
    UMockdevTestbed* testbed = nullptr;
    std::string root;
    Clock::time_point frameOrigin = Clock::now();
    std::vector<std::shared_ptr<EmulatedDevice>> devices;
    int added = 0;  // devices added over the bus's life, for distinct names

    std::mutex writerMutex;
    std::condition_variable writerWake;
    bool stopping = false;
    std::uint64_t scheduled = 0;  // counts Schedule() calls, so that none is missed
    std::thread writer;

    void WriterLoop();
    void Schedule(const std::shared_ptr<EmulatedDevice>& device, std::uint64_t requester,
                  std::vector<std::uint8_t> reply);
    void Detach(EmulatedDevice& device);
};

namespace {

struct HandlerContext {
    std::shared_ptr<EmulatedDevice> device;
    BusCore* bus;  // valid while device->detached is false
};

void DeleteContext(gpointer data, GClosure*) {
    delete static_cast<HandlerContext*>(data);
}

// Resolves the ioctl argument as `size` bytes of the client's memory; written back on completion.
UMockdevIoctlData* ResolveArg(UMockdevIoctlClient* client, std::size_t size) {
    GError* error = nullptr;
    UMockdevIoctlData* data =
        umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, &error);
    if (error != nullptr) g_error_free(error);
    return data;
}

// Copies `value` into the client's ioctl argument and completes the call (EFAULT when the
// argument cannot be reached).
template <typename T>
void AnswerIoctl(UMockdevIoctlClient* client, const T& value) {
    UMockdevIoctlData* data = ResolveArg(client, sizeof value);
    if (data == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    std::memcpy(data->data, &value, sizeof value);
    umockdev_ioctl_client_complete(client, 0, 0);
    g_object_unref(data);
}

gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* context = static_cast<HandlerContext*>(user);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    DeviceOptions options;
    {
        std::lock_guard lock(context->device->mutex);
        options = context->device->options;
    }

    if (request == HIDIOCGRDESCSIZE) {
        const int size = sizeof kReportDescriptor;
        AnswerIoctl(client, size);
    } else if (request == HIDIOCGRDESC) {
        hidraw_report_descriptor descriptor{};
        descriptor.size = sizeof kReportDescriptor;
        std::memcpy(descriptor.value, kReportDescriptor, sizeof kReportDescriptor);
        AnswerIoctl(client, descriptor);
    } else if (request == HIDIOCGRAWINFO) {
        hidraw_devinfo info{};
        info.bustype = BUS_USB;
        info.vendor = static_cast<__s16>(options.vendorId);
        info.product = static_cast<__s16>(options.productId);
        AnswerIoctl(client, info);
    } else {
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
    }
    return TRUE;
}

gboolean OnWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* context = static_cast<HandlerContext*>(user);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    const auto size = static_cast<std::size_t>(arg->data_len);
    std::vector<std::uint8_t> request(arg->data, arg->data + size);

    std::optional<std::vector<std::uint8_t>> reply;
    std::uint64_t requester = 0;
    {
        std::lock_guard lock(context->device->mutex);
        if (!context->device->detached) reply = context->device->model->HandleRequest(request);
        const auto opener = context->device->openers.find(client);
        if (opener != context->device->openers.end()) requester = opener->second;
    }
    // The write completes at once, as on a real device; the reply follows on the read side.
    umockdev_ioctl_client_complete(client, static_cast<glong>(size), 0);
    if (reply) {
        std::lock_guard lock(context->device->mutex);
        if (!context->device->detached)
            context->bus->Schedule(context->device, requester, std::move(*reply));
    }
    return TRUE;
}

// Drops every reply not yet read: those still to be written and what waits in the pty.
// Called with device.mutex held.
void DropReplies(EmulatedDevice& device) {
    device.pending.clear();
    if (device.slaveFd >= 0) TtyIoctl(device.slaveFd, TCFLSH, TCIFLUSH);
}

// Forgets the opener `gone`: the replies to its requests go with it, as a closed hidraw
// descriptor's reports do. Called with device.mutex held.
void ForgetOpener(EmulatedDevice& device,
                  std::map<UMockdevIoctlClient*, std::uint64_t>::iterator gone) {
    const std::uint64_t requester = gone->second;
    g_object_unref(gone->first);
    device.openers.erase(gone);
    std::erase_if(device.pending, [&](const auto& reply) { return reply.requester == requester; });
    int unread = 0;
    if (device.inPty == requester && device.slaveFd >= 0 &&
        TtyIoctl(device.slaveFd, FIONREAD, &unread) == 0 && unread > 0) {
        TtyIoctl(device.slaveFd, TCFLSH, TCIFLUSH);
    }
}

// Forgets every opener whose connection has closed. umockdev 0.17 signals no close; it only
// marks the client disconnected, and possibly a moment after a later open of the same process.
void ForgetClosedOpeners(EmulatedDevice& device) {
    for (auto it = device.openers.begin(); it != device.openers.end();) {
        const auto next = std::next(it);
        if (!umockdev_ioctl_client_get_connected(it->first)) ForgetOpener(device, it);
        it = next;
    }
}

// True while the client that asked for a reply still has the node open (0: not known).
bool RequesterOpen(const EmulatedDevice& device, std::uint64_t requester) {
    if (requester == 0) return true;
    for (const auto& [client, number] : device.openers) {
        if (number == requester) return umockdev_ioctl_client_get_connected(client) != FALSE;
    }
    return false;
}

// A new open() of the node. Like a fresh hidraw file descriptor, it sees only reports sent
// after it was opened: the replies of openers that have closed are dropped, and when no one else
// has the node open, anything left in it. While another opener is there, its replies stay: a
// second program that merely opens the node must not take a reply from the first.
void OnClientConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* context = static_cast<HandlerContext*>(user);
    EmulatedDevice& device = *context->device;
    std::lock_guard lock(device.mutex);
    if (device.detached) return;
    ForgetClosedOpeners(device);
    if (device.openers.empty()) DropReplies(device);
    g_object_ref(client);
    device.openers[client] = ++device.openedCount;
}

// A close() of the node, where umockdev tells of it.
void OnClientVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* context = static_cast<HandlerContext*>(user);
    EmulatedDevice& device = *context->device;
    std::lock_guard lock(device.mutex);
    if (device.detached) return;
    const auto gone = device.openers.find(client);
    if (gone != device.openers.end()) ForgetOpener(device, gone);
}

}  // namespace

struct EmulatedBus::Impl : BusCore {};

void BusCore::Schedule(const std::shared_ptr<EmulatedDevice>& device, std::uint64_t requester,
                       std::vector<std::uint8_t> reply) {
    // Called with device->mutex held.
    auto due = Clock::now() + device->model->ReplyDelay();
    if (device->model->FramePacing()) {
        const auto sinceOrigin = due - frameOrigin;
        const auto frames = (sinceOrigin + kFrame - Clock::duration(1)) / kFrame;
        due = frameOrigin + frames * kFrame;
    }
    device->pending.push_back({due, requester, std::move(reply)});
    std::lock_guard lock(writerMutex);
    ++scheduled;
    writerWake.notify_all();
}

void BusCore::WriterLoop() {
    std::unique_lock lock(writerMutex);
    while (!stopping) {
        auto next = Clock::time_point::max();
        std::vector<std::shared_ptr<EmulatedDevice>> snapshot = devices;
        const std::uint64_t seen = scheduled;
        lock.unlock();
        for (const auto& device : snapshot) {
            std::lock_guard deviceLock(device->mutex);
            if (device->detached || device->pending.empty()) continue;
            auto& [due, requester, reply] = device->pending.front();
            // The reply to a client that has closed the node meanwhile goes nowhere.
            if (!RequesterOpen(*device, requester)) {
                device->pending.pop_front();
                if (!device->pending.empty()) next = Clock::now();
                continue;
            }
            if (due > Clock::now()) {
                next = std::min(next, due);
                continue;
            }
            // A pty is a byte stream: a second report behind an unread one would merge with it
            // in the client's read(), so it waits until the first has been read.
            int unread = 0;
            TtyIoctl(device->slaveFd, FIONREAD, &unread);
            if (unread > 0) {
                next = std::min(next, Clock::now() + kRecheck);
                continue;
            }
            WriteAll(device->masterFd, reply.data(), reply.size());
            device->inPty = requester;
            // Bytes written to the master reach the slave's unread count a moment later; wait
            // for that, so the check above cannot mistake a reply on its way for one read.
            // (If the client reads it first, this only waits out kArrivalGrace.)
            pollfd arrival{device->slaveFd, POLLIN, 0};
            ::poll(&arrival, 1, static_cast<int>(kArrivalGrace.count()));
            device->pending.pop_front();
            if (!device->pending.empty()) next = Clock::now();
        }
        lock.lock();
        if (stopping) break;
        const auto woken = [&] { return stopping || scheduled != seen; };
        if (next == Clock::time_point::max()) {
            writerWake.wait(lock, woken);
        } else {
            writerWake.wait_until(lock, next, woken);
        }
    }
}

void BusCore::Detach(EmulatedDevice& device) {
    {
        std::lock_guard lock(device.mutex);
        device.detached = true;
        device.pending.clear();
        for (const auto& [client, number] : device.openers) g_object_unref(client);
        device.openers.clear();
    }
    if (device.handler != nullptr) {
        umockdev_testbed_detach_ioctl(testbed, device.devnode.c_str(), nullptr);
    }
    if (!device.refusedNode.empty()) SetImmutable(device.refusedNode, false);
    if (device.slaveFd >= 0) {
        // An unplug: hang the pty up, so that a client's pending or next read reports the
        // disconnect instead of waiting. Needs CAP_SYS_ADMIN; without it reads time out.
        TtyIoctl(device.slaveFd, TIOCVHANGUP, 0);
        ::close(device.slaveFd);
    }
    device.slaveFd = -1;
    if (!device.charLink.empty()) ::unlink(device.charLink.c_str());
    ::unlink((root + "/dev/.node/" + device.devnode.substr(5)).c_str());
    for (auto it = device.syspaths.rbegin(); it != device.syspaths.rend(); ++it) {
        umockdev_testbed_remove_device(testbed, it->c_str());
    }
    if (device.handler != nullptr) {
        g_object_unref(device.handler);
        device.handler = nullptr;
    }
}

// hidapi's string queries on an open handle find the device by the device number of the open
// file, which is the pty's: give the hidraw node that number, as the kernel would its own.
void LinkNodeNumber(BusCore& bus, EmulatedDevice& device, const std::string& hidrawPath,
                    const char* slavePath) {
    struct stat status {};
    if (::stat(slavePath, &status) != 0) return;
    const std::string number = Format("%u:%u", ::major(status.st_rdev), ::minor(status.st_rdev));
    const std::string sysPath = "/sys" + hidrawPath;
    umockdev_testbed_set_attribute(bus.testbed, sysPath.c_str(), "dev", number.c_str());
    // libudev takes the device number from these and checks it against the one asked for.
    umockdev_testbed_set_property_int(bus.testbed, sysPath.c_str(), "MAJOR",
                                      static_cast<gint>(::major(status.st_rdev)));
    umockdev_testbed_set_property_int(bus.testbed, sysPath.c_str(), "MINOR",
                                      static_cast<gint>(::minor(status.st_rdev)));
    const std::string charDir = bus.root + "/sys/dev/char";
    g_mkdir_with_parents(charDir.c_str(), 0755);
    const std::string charLink = charDir + "/" + number;
    // Without these links hidapi's string queries on an open handle fail: say so at once.
    const auto link = [&device](const std::string& target, const std::string& path) {
        ::unlink(path.c_str());
        if (::symlink(target.c_str(), path.c_str()) != 0) {
            throw std::runtime_error("cannot link the device number of " + device.devnode + ": " +
                                     std::strerror(errno));
        }
    };
    link("../../devices" + hidrawPath.substr(std::string("/devices").size()), charLink);
    device.charLink = charLink;
    const std::string nodeDir = bus.root + "/dev/.node";
    g_mkdir_with_parents(nodeDir.c_str(), 0755);
    link(number, nodeDir + "/" + device.devnode.substr(5));
}

EmulatedBus::EmulatedBus() : m_impl(std::make_unique<Impl>()) {
    m_impl->testbed = umockdev_testbed_new();
    gchar* root = umockdev_testbed_get_root_dir(m_impl->testbed);
    m_impl->root = root;
    g_free(root);
    m_impl->writer = std::thread([impl = m_impl.get()] { impl->WriterLoop(); });
}

EmulatedBus::~EmulatedBus() {
    {
        std::lock_guard lock(m_impl->writerMutex);
        m_impl->stopping = true;
        m_impl->writerWake.notify_all();
    }
    m_impl->writer.join();
    RemoveAll();
    g_object_unref(m_impl->testbed);
}

bool EmulatedBus::Available() {
    return umockdev_in_mock_environment();
}

std::string EmulatedBus::AddDevice(DeviceModel& model, const DeviceOptions& options) {
    auto device = std::make_shared<EmulatedDevice>();
    device->model = &model;
    device->options = options;

    const int index = m_impl->added++;
    const int bus = 1 + index / kPortsPerBus;
    const int port = 1 + index % kPortsPerBus;
    const unsigned vid = options.vendorId;
    const unsigned pid = options.productId;
    const unsigned rel = options.release;
    const std::string usb = Format("/devices/pci0000:00/0000:00:14.0/usb%d/%d-%d", bus, bus, port);
    const std::string interface = usb + Format("/%d-%d:1.0", bus, port);
    const std::string hidName = Format("0003:%04X:%04X.%04X", vid, pid, unsigned(index + 1));
    const std::string hid = interface + "/" + hidName;
    const std::string nodeName = Format("hidraw%d", index);
    const std::string hidraw = hid + "/hidraw/" + nodeName;
    const std::string serial = Format("EMU%04d", index + 1);
    device->devnode = "/dev/" + nodeName;

    std::string description;
    description += "P: " + usb + "\n";
    description += "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n";
    description += Format("E: PRODUCT=%x/%x/%x\n", vid, pid, rel);
    description +=
        Format("A: idVendor=%04x\nA: idProduct=%04x\nA: bcdDevice=%04x\n", vid, pid, rel);
    description += "A: manufacturer=Zeptu\nA: product=" + std::string(kProductName) + "\n";
    description += "A: serial=" + serial + "\n\n";
    description += "P: " + interface + "\n";
    description += "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n";
    description += "A: bInterfaceNumber=00\nA: bInterfaceClass=03\n\n";
    description += "P: " + hid + "\n";
    description += "E: SUBSYSTEM=hid\nE: DRIVER=hid-generic\n";
    description += Format("E: HID_ID=0003:%08X:%08X\n", vid, pid);
    description += "E: HID_NAME=" + std::string(kProductName) + "\n";
    description += Format("E: HID_PHYS=usb-0000:00:14.0-%d/input0\n", port);
    description += "E: HID_UNIQ=" + serial + "\n";
    description +=
        "H: report_descriptor=" + HexString(kReportDescriptor, sizeof kReportDescriptor) + "\n\n";
    description += "P: " + hidraw + "\n";
    description += "N: " + nodeName + "\n";
    description += "E: SUBSYSTEM=hidraw\nE: DEVNAME=" + device->devnode + "\n";
    description += "L: device=../../../" + hidName + "\n";

    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(m_impl->testbed, description.c_str(), &error)) {
        std::string message = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) g_error_free(error);
        throw std::runtime_error("umockdev rejected the device description: " + message);
    }
    device->usbSyspath = "/sys" + usb;
    device->syspaths = {"/sys" + usb, "/sys" + interface, "/sys" + hid, "/sys" + hidraw};

    device->masterFd = umockdev_testbed_get_dev_fd(m_impl->testbed, device->devnode.c_str());
    if (device->masterFd < 0) throw std::runtime_error("umockdev gave no pty for " + nodeName);
    const char* slavePath = ::ptsname(device->masterFd);
    device->slaveFd = slavePath != nullptr ? ::open(slavePath, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (device->slaveFd < 0) throw std::runtime_error("cannot open the pty of " + nodeName);
    LinkNodeNumber(*m_impl, *device, hidraw, slavePath);

    // Reports are binary and must reach read() as written: no line editing, no echo.
    termios raw{};
    if (TtyIoctl(device->slaveFd, TCGETS, &raw) == 0) {
        ::cfmakeraw(&raw);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        TtyIoctl(device->slaveFd, TCSETS, &raw);
    }

    device->handler = umockdev_ioctl_base_new();
    auto connect = [&](const char* signal, GCallback callback) {
        g_signal_connect_data(device->handler, signal, callback,
                              new HandlerContext{device, m_impl.get()}, DeleteContext,
                              GConnectFlags{});
    };
    connect("handle-ioctl", G_CALLBACK(OnIoctl));
    connect("handle-write", G_CALLBACK(OnWrite));
    connect("client-connected", G_CALLBACK(OnClientConnected));
    connect("client-vanished", G_CALLBACK(OnClientVanished));
    if (!umockdev_testbed_attach_ioctl(m_impl->testbed, device->devnode.c_str(), device->handler,
                                       &error)) {
        std::string message = error != nullptr ? error->message : "unknown error";
        if (error != nullptr) g_error_free(error);
        throw std::runtime_error("cannot attach the ioctl handler: " + message);
    }

    if (options.refuseOpen) {
        // The node becomes a file no one may open for writing: mode 0 refuses ordinary users
        // (EACCES), and the immutable attribute refuses root too (EPERM), which file modes
        // alone cannot. The testbed's pty stays, so the device still enumerates.
        const std::string node = m_impl->root + device->devnode;
        ::unlink(node.c_str());
        const int fd = ::open(node.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
        if (fd >= 0) ::close(fd);
        ::chmod(node.c_str(), 0);
        if (SetImmutable(node, true)) device->refusedNode = node;
    }

    {
        std::lock_guard lock(m_impl->writerMutex);
        m_impl->devices.push_back(device);
    }
    return device->devnode;
}

void EmulatedBus::RemoveAll() {
    std::vector<std::shared_ptr<EmulatedDevice>> devices;
    {
        std::lock_guard lock(m_impl->writerMutex);
        devices.swap(m_impl->devices);
    }
    for (const auto& device : devices) m_impl->Detach(*device);
}

}  // namespace emulator
