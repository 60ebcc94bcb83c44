/*
 * Finds printers over SNMP through a module loaded at run time. Load binds the module's functions
 * and Init opens the context that they work on; Search returns without results unless both
 * succeeded. Search then makes up to four passes, SNMP v1 and v2c over IPv4 and IPv6, and each
 * pass hands its devices to the report callback. The passes share the list of reported addresses,
 * so a device that answers several of them is reported once.
 */
#include "discovery/CExodus.h"

#include "discovery/DeviceAddress.h"
#include "settings/AppPaths.h"


#include <dlfcn.h>
#include <ifaddrs.h>
#include <sys/socket.h>

#include <array>

namespace {

constexpr int kModeIPv4 = PSW_MODE_IPV4;
constexpr int kModeIPv6 = PSW_MODE_IPV6;

template <typename Fn> bool Resolve(void* module, const char* name, Fn& target)
{
    target = reinterpret_cast<Fn>(dlsym(module, name));
    return target != nullptr;
}

} // namespace

// Runs before the base destructor closes the module, so the function called here is still mapped.
// The context is null if Init never succeeded.
CExodus::~CExodus()
{
    if (m_context != nullptr && m_pfnUnInit != nullptr)
        m_pfnUnInit(m_context);
}

bool CExodus::ResolveEntryPoints(void* module)
{
    // The chain stops at the first name that is missing, leaving the later pointers as they were.
    const bool all = Resolve(module, "PSWInit", m_pfnInit) && Resolve(module, "PSWUnInit", m_pfnUnInit) &&
                     Resolve(module, "PSWCommandString", m_pfnCommandString) &&
                     Resolve(module, "PSWFindDeviceSNMPEx", m_pfnFindDeviceSNMPEx) &&
                     Resolve(module, "PSWFindResetPosition", m_pfnFindResetPosition) &&
                     Resolve(module, "PSWGetDeviceNext", m_pfnGetDeviceNext) &&
                     Resolve(module, "PSWInitDeviceEx", m_pfnInitDeviceEx) &&
                     Resolve(module, "PSWRefreshOptions", m_pfnRefreshOptions) &&
                     Resolve(module, "PSWGetOptionValueString", m_pfnGetOptionValueString) &&
                     Resolve(module, "PSWFindDeviceSNMP", m_pfnFindDeviceSNMP);
    // A rejected module is closed by LoadFirstMatching, so pointers already resolved from it must
    // not survive; the next candidate starts from null.
    if (!all) {
        m_pfnInit = nullptr;
        m_pfnUnInit = nullptr;
        m_pfnCommandString = nullptr;
        m_pfnFindDeviceSNMPEx = nullptr;
        m_pfnFindResetPosition = nullptr;
        m_pfnGetDeviceNext = nullptr;
        m_pfnInitDeviceEx = nullptr;
        m_pfnRefreshOptions = nullptr;
        m_pfnGetOptionValueString = nullptr;
        m_pfnFindDeviceSNMP = nullptr;
    }
    return all;
}

bool CExodus::Load(const QString& folder)
{
    const QString dir = folder.isEmpty() ? abe::AppDataFolders().modules : folder;
    if (!LoadFirstMatching(dir, QStringLiteral("*.so")))
        return false;
    qCInfo(abe::lcFiles).noquote() << "discovery module" << ModulePath();
    return true;
}

bool CExodus::Init()
{
    if (m_context != nullptr)
        return true;
    if (!IsLoaded() || m_pfnInit == nullptr)
        return false;
    PSW_CONTEXT context = nullptr;
    // A success code with a null context also counts as failure, because a non-null m_context is
    // what marks this object as initialised.
    if (m_pfnInit(&context) != PSW_OK || context == nullptr)
        return false;
    m_context = context;
    return true;
}

bool CExodus::HasIPv6()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    // An interface can be listed without an address, so ifa_addr is tested before its family is
    // read.
    for (const ifaddrs* it = list; it != nullptr && !found; it = it->ifa_next)
        found = it->ifa_addr != nullptr && it->ifa_addr->sa_family == AF_INET6;
    freeifaddrs(list);
    return found;
}

void CExodus::Search(const ReportFn& report, int seconds, const QString& community, const QString& typedSubnet)
{
    // A Stop that came while the module was loading ends the search here: the flag is not
    // cleared at the start.
    m_reported.clear();
    // A subnet kept with padded parts is searched in decimal, as typed, never read as octal.
    const QString subnet = abe::DecimalIPv4Address(typedSubnet);
    const bool hasIPv6 = HasIPv6();
    if (m_context == nullptr)
        return;
    if (m_pfnCommandString == nullptr || m_pfnFindDeviceSNMPEx == nullptr || m_pfnFindResetPosition == nullptr ||
        m_pfnGetDeviceNext == nullptr || m_pfnInitDeviceEx == nullptr || m_pfnRefreshOptions == nullptr ||
        m_pfnGetOptionValueString == nullptr)
        return;

    PSW_OPTIONS options{};
    options.words[16] = -1;
    options.words[17] = -1;
    options.words[18] = -1;
    options.words[PSW_OPTION_WORD_PORT] = m_snmpPort;

    const QByteArray community8 = community.toLocal8Bit();
    int32_t out = 0;
    if (IsCancelled() || m_pfnCommandString(m_context, "CmdSetCommunityFind", community8.constData(), &out) != 0)
        return;
    if (IsCancelled() || m_pfnCommandString(m_context, "CmdSetCommunityGetOption", community8.constData(), &out) != 0)
        return;

    const QByteArray subnet8 = subnet.toLocal8Bit();
    // Null means that no target was typed. Otherwise the pointer refers into subnet8, which has to
    // outlive the passes below.
    const char* target = subnet.isEmpty() ? nullptr : subnet8.constData();
    // The time is split over the four possible passes: 4 seconds gives 4 * 1000 / 4 = 1000 ms. The
    // same value is also the timeout for opening each device found.
    const int timeoutMs = seconds * 1000 / 4;

    // With no target both address families are searched; a typed one selects the family it is
    // valid for, and text valid for neither starts no pass.
    if (target == nullptr || abe::IsValidIPv4Address(subnet)) {
        FindAndCollect(target, kModeIPv4, PSW_SUBMODE_V1, options, timeoutMs, report);
        FindAndCollect(target, kModeIPv4, PSW_SUBMODE_V2C, options, timeoutMs, report);
    }
    if (hasIPv6 && (target == nullptr || abe::IsValidIPv6Address(subnet))) {
        const int first = FindAndCollect(target, kModeIPv6, PSW_SUBMODE_V1, options, timeoutMs, report);
        // Once the module answers that IPv6 is not available, the v2c pass is skipped. Other
        // failures of the v1 pass don't prevent it.
        if (first != PSW_E_NO_IPV6)
            FindAndCollect(target, kModeIPv6, PSW_SUBMODE_V2C, options, timeoutMs, report);
    }
    m_bCancel.store(false);
}

int CExodus::FindAndCollect(const char* target, int mode, int subMode, const PSW_OPTIONS& options, int timeoutMs,
                            const ReportFn& report)
{
    if (IsCancelled())
        return PSW_E_ARGUMENT;
    int32_t count = 0;
    const int result = m_pfnFindDeviceSNMPEx(m_context, target, mode, subMode, options, timeoutMs, 0, &count);
    if (result == PSW_OK)
        Collect(count, mode, subMode, options, timeoutMs, report);
    return result;
}

void CExodus::Collect(int count, int mode, int subMode, const PSW_OPTIONS& options, int timeoutMs,
                      const ReportFn& report)
{
    if (IsCancelled())
        return;
    m_pfnFindResetPosition(m_context);
    for (int i = 0; i < count; ++i) {
        std::array<char, PSW_DEVICE_TEXT_SIZE> address{};
        std::array<char, PSW_DEVICE_TEXT_SIZE> text{};
        std::array<char, PSW_DEVICE_TEXT_SIZE> unused1{};
        std::array<char, PSW_DEVICE_TEXT_SIZE> unused2{};
        // A failure here ends the whole pass, while a device that can't be opened further down is
        // merely skipped.
        if (IsCancelled() ||
            m_pfnGetDeviceNext(m_context, address.data(), text.data(), unused1.data(), unused2.data()) != 0)
            return;
        address.back() = '\0';
        text.back() = '\0';
        _SEARCHRESULT result;
        result.strAddress = QString::fromLocal8Bit(address.data());
        result.strText = QString::fromLocal8Bit(text.data());
        // This is how the v2c pass drops a device already reported under v1. Letter case is
        // ignored, since IPv6 addresses may be written with either.
        if (m_reported.contains(result.strAddress, Qt::CaseInsensitive))
            continue;

        // The cancel flag is read again before each module call, so Stop, which joins this thread,
        // waits for the call in progress and not for the rest of the list.
        if (IsCancelled())
            return;
        // The address is not recorded on failure, so a device that doesn't open with v1 gets
        // another try in the v2c pass.
        if (m_pfnInitDeviceEx(m_context, address.data(), mode, subMode, options, timeoutMs, 0) != 0)
            continue;
        if (IsCancelled())
            return;
        m_pfnRefreshOptions(m_context);
        std::array<char, PSW_OPTION_TEXT_SIZE> value{};
        if (IsCancelled())
            return;
        // An option that can't be read leaves its field empty; the device is still reported.
        if (m_pfnGetOptionValueString(m_context, "SysName", 0, value.data()) == 0) {
            value.back() = '\0';
            result.strName = QString::fromLocal8Bit(value.data());
        }
        // Clears the name so that none of it can remain behind a shorter location.
        value.fill('\0');
        if (IsCancelled())
            return;
        if (m_pfnGetOptionValueString(m_context, "SysLocation", 0, value.data()) == 0) {
            value.back() = '\0';
            result.strLocation = QString::fromLocal8Bit(value.data());
        }
        if (IsCancelled())
            return;
        // The index is the number of devices reported before, so skipped ones leave no gap: if the
        // second of three fails to open, the others get 0 and 1. The address is appended
        // afterwards, as doing it first would shift the index by one.
        report(static_cast<int>(m_reported.size()), result);
        m_reported.append(result.strAddress);
    }
}
