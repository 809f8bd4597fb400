// Test-only stand-in for cfgmgr32.dll under wine 8.0, which lacks three functions that hidapi's
// Windows backend resolves in hid_init(): CM_Get_Device_Interface_List_SizeW (a stub there),
// CM_Get_Device_Interface_ListW (unimplemented) and CM_Get_Device_Interface_PropertyW (not
// exported). They are built here on SetupDi; every other function is forwarded to setupapi, as
// wine's own cfgmgr32 forwards them (cfgmgr32.def). Copied into a test prefix's system32 and
// loaded with WINEDLLOVERRIDES=cfgmgr32=n; never installed nor packaged.
#include <windows.h>
// windows.h first: setupapi.h needs its types.
#include <devpropdef.h>
#include <setupapi.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using CONFIGRET = DWORD;
constexpr CONFIGRET kSuccess = 0x00;          // CR_SUCCESS
constexpr CONFIGRET kInvalidPointer = 0x18;   // CR_INVALID_POINTER
constexpr CONFIGRET kBufferSmall = 0x1A;      // CR_BUFFER_SMALL
constexpr CONFIGRET kNoSuchValue = 0x25;      // CR_NO_SUCH_VALUE
constexpr CONFIGRET kNoSuchInterface = 0x37;  // CR_NO_SUCH_DEVICE_INTERFACE
constexpr CONFIGRET kFailure = 0x13;          // CR_FAILURE
constexpr ULONG kAllInterfaces = 0x1;         // CM_GET_DEVICE_INTERFACE_LIST_ALL_DEVICES
constexpr DWORD kMaxDeviceIdLength = 200;     // MAX_DEVICE_ID_LEN

// {78C34FC8-104A-4ACA-9EA4-524D52996E57}, 256: the device's instance id.
constexpr DEVPROPKEY kInstanceId = {
    {0x78c34fc8, 0x104a, 0x4aca, {0x9e, 0xa4, 0x52, 0x4d, 0x52, 0x99, 0x6e, 0x57}}, 256};

// The paths of the class's device interfaces as a list of strings ending in an empty one
// (REG_MULTI_SZ), the form both list functions give. Only interfaces of devices present unless
// all were asked for; pDeviceID (one device's interfaces) is not supported and lists them all.
CONFIGRET InterfaceList(const GUID* interfaceClass, ULONG flags, std::wstring& list) {
    if (interfaceClass == nullptr) return kInvalidPointer;
    DWORD which = DIGCF_DEVICEINTERFACE;
    if ((flags & kAllInterfaces) == 0) which |= DIGCF_PRESENT;
    HDEVINFO set = SetupDiGetClassDevsW(interfaceClass, nullptr, nullptr, which);
    if (set == INVALID_HANDLE_VALUE) return kFailure;
    list.clear();
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    for (DWORD index = 0; SetupDiEnumDeviceInterfaces(set, nullptr, interfaceClass, index, &data);
         ++index) {
        DWORD size = 0;
        SetupDiGetDeviceInterfaceDetailW(set, &data, nullptr, 0, &size, nullptr);
        if (size == 0) continue;
        std::vector<BYTE> buffer(size);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (!SetupDiGetDeviceInterfaceDetailW(set, &data, detail, size, nullptr, nullptr)) continue;
        list += detail->DevicePath;
        list += L'\0';
    }
    SetupDiDestroyDeviceInfoList(set);
    list += L'\0';
    return kSuccess;
}

}  // namespace

extern "C" {

CONFIGRET WINAPI CM_Get_Device_Interface_List_SizeW(PULONG length, LPGUID interfaceClass,
                                                    PWSTR /*deviceId*/, ULONG flags) {
    if (length == nullptr) return kInvalidPointer;
    std::wstring list;
    const CONFIGRET result = InterfaceList(interfaceClass, flags, list);
    if (result == kSuccess) *length = static_cast<ULONG>(list.size());
    return result;
}

CONFIGRET WINAPI CM_Get_Device_Interface_ListW(LPGUID interfaceClass, PWSTR /*deviceId*/,
                                               PWSTR buffer, ULONG length, ULONG flags) {
    if (buffer == nullptr || length == 0) return kInvalidPointer;
    std::wstring list;
    const CONFIGRET result = InterfaceList(interfaceClass, flags, list);
    if (result != kSuccess) return result;
    if (list.size() > length) {
        buffer[0] = L'\0';
        return kBufferSmall;
    }
    wmemcpy(buffer, list.data(), list.size());
    return kSuccess;
}

// Of an interface's properties, the one hidapi asks for: its device's instance id (a string).
CONFIGRET WINAPI CM_Get_Device_Interface_PropertyW(LPCWSTR interfacePath, const DEVPROPKEY* key,
                                                   DEVPROPTYPE* type, PBYTE buffer, PULONG size,
                                                   ULONG /*flags*/) {
    if (interfacePath == nullptr || key == nullptr || type == nullptr || size == nullptr) {
        return kInvalidPointer;
    }
    if (!IsEqualGUID(key->fmtid, kInstanceId.fmtid) || key->pid != kInstanceId.pid) {
        return kNoSuchValue;
    }
    HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
    if (set == INVALID_HANDLE_VALUE) return kFailure;
    SP_DEVICE_INTERFACE_DATA interfaceData{};
    interfaceData.cbSize = sizeof interfaceData;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    WCHAR id[kMaxDeviceIdLength + 1];
    CONFIGRET result = kNoSuchInterface;
    DWORD detailSize = 0;
    if (SetupDiOpenDeviceInterfaceW(set, interfacePath, 0, &interfaceData)) {
        SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &detailSize, nullptr);
    }
    std::vector<BYTE> detailBuffer(detailSize);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(detailBuffer.data());
    if (detailSize >= sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    }
    if (detailSize >= sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W) &&
        SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, detailSize, nullptr,
                                         &device) &&
        SetupDiGetDeviceInstanceIdW(set, &device, id, kMaxDeviceIdLength + 1, nullptr)) {
        const ULONG needed = static_cast<ULONG>((wcslen(id) + 1) * sizeof(WCHAR));
        *type = DEVPROP_TYPE_STRING;
        if (buffer == nullptr || *size < needed) {
            result = kBufferSmall;
        } else {
            memcpy(buffer, id, needed);
            result = kSuccess;
        }
        *size = needed;
    }
    SetupDiDestroyDeviceInfoList(set);
    return result;
}

}  // extern "C"
