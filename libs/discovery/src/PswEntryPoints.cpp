// The ten C entry points of the discovery module.
#include "abediscovery.h"

#include "SnmpCodec.h"
#include "SnmpFinder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultPort = 161;

// An answer is stored with the community it was obtained with, because PSWInitDeviceEx reuses it
// only for an equal one.
struct CachedAnswer
{
    std::string community;
    abed::FoundDevice device;
};

// The state behind a PSW_CONTEXT handle. A find replaces found and position but only adds to or
// updates answers, so devices of earlier finds can still be opened from there. Option queries need
// PSWInitDeviceEx, then PSWRefreshOptions, then PSWGetOptionValueString; the two flags enforce
// that order.
struct Context
{
    std::string communityFind = "public";
    std::string communityGetOption = "public";
    int envPort = kDefaultPort;
    std::vector<abed::FoundDevice> found; // devices of the last find
    std::size_t position = 0;
    // Answers of the finds of this context by address: opening a device found by a find needs
    // no second round trip, which keeps a whole search within its search time.
    std::map<std::string, CachedAnswer> answers;
    bool deviceOpen = false;
    abed::FoundDevice openDevice;
    bool optionsLoaded = false;
    abed::FoundDevice options;
};

// Returns 0 for "no usable port": null or empty text, trailing characters as in "161x", or a value
// outside 1 to 65535. A number too big for long is clamped by strtol and so fails the range test
// as well.
int PortFrom(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (*end == '\0' && value > 0 && value < 65536) ? static_cast<int>(value) : 0;
}

// A port in the options block wins when it lies in 1 to 65535; any other value, 0 included, falls
// back to the context's port.
int PortOf(const Context& context, const PSW_OPTIONS& options)
{
    const int32_t port = options.words[PSW_OPTION_WORD_PORT];
    return (port > 0 && port < 65536) ? port : context.envPort;
}

// Everything but PSW_SUBMODE_V2C becomes version 1, so callers run ValidModes first to turn away
// unknown sub-modes.
long VersionOf(int32_t subMode)
{
    return subMode == PSW_SUBMODE_V2C ? abed::kSnmpV2c : abed::kSnmpV1;
}

bool ValidModes(int32_t mode, int32_t subMode)
{
    return (mode == PSW_MODE_IPV4 || mode == PSW_MODE_IPV6) &&
           (subMode == PSW_SUBMODE_V1 || subMode == PSW_SUBMODE_V2C);
}

// Cuts the text to size - 1 bytes, so a 256-byte buffer takes at most 255 and the terminator
// always fits. The size must not be 0.
void CopyText(char* buffer, std::size_t size, const std::string& text)
{
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// An empty result means the text is no valid target for that mode. Callers have already checked
// the mode, so the second branch stands for IPv6 alone.
std::optional<abed::Target> TargetOf(const char* text, int32_t mode, int port)
{
    return mode == PSW_MODE_IPV4 ? abed::ParseIPv4Target(text, port) : abed::ParseIPv6Target(text, port);
}

} // namespace

extern "C" {

PSW_API int PSWInit(PSW_CONTEXT* context)
{
    if (context == nullptr)
        return PSW_E_ARGUMENT;
    // The nothrow form lets a failed allocation come back as an error code instead of an exception
    // passing through the C interface.
    auto* created = new (std::nothrow) Context;
    if (created == nullptr)
        return PSW_E_NO_MEMORY;
    // The environment is read once per context, so a later change of the variable does not affect
    // an existing one. An unusable value leaves the default of 161.
    if (const int port = PortFrom(std::getenv("ABE_SNMP_PORT")); port != 0)
        created->envPort = port;
    *context = created;
    return PSW_OK;
}

PSW_API int PSWUnInit(PSW_CONTEXT context)
{
    // Deleting null does nothing, so a null context also returns success. The device list and the
    // stored answers go with the context, and the handle must not be used afterwards.
    delete static_cast<Context*>(context);
    return PSW_OK;
}

PSW_API int PSWCommandString(PSW_CONTEXT context, const char* command, const char* argument, int32_t* out)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr || command == nullptr || argument == nullptr || std::strlen(argument) > abed::kMaxText)
        return PSW_E_ARGUMENT;
    // This happens before the command is recognised, so an unknown command sets it too. The
    // pointer may be null.
    if (out != nullptr)
        *out = 0;
    // The new name applies to later finds. Answers already stored keep the community they were
    // obtained with.
    if (std::strcmp(command, "CmdSetCommunityFind") == 0)
        self->communityFind = argument;
    else if (std::strcmp(command, "CmdSetCommunityGetOption") == 0)
        self->communityGetOption = argument;
    else
        return PSW_E_ARGUMENT;
    return PSW_OK;
}

PSW_API int PSWFindDeviceSNMPEx(PSW_CONTEXT context, const char* target, int32_t mode, int32_t subMode,
                                PSW_OPTIONS options, int32_t timeoutMs, int32_t /*reserved*/, int32_t* count)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr || count == nullptr || !ValidModes(mode, subMode) || timeoutMs < 0)
        return PSW_E_ARGUMENT;
    *count = 0;
    // The old list is dropped before the target is parsed, so a find that fails on a bad target or
    // on the network leaves no devices to enumerate. The stored answers stay.
    self->found.clear();
    self->position = 0;

    const int port = PortOf(*self, options);
    abed::FindRequest request;
    request.family = mode == PSW_MODE_IPV4 ? AF_INET : AF_INET6;
    request.version = VersionOf(subMode);
    request.community = self->communityFind;
    request.timeoutMs = timeoutMs;
    // An empty target text is treated like null: the find goes to the local broadcast or all-nodes
    // addresses instead.
    if (target != nullptr && *target != '\0') {
        const auto parsed = TargetOf(target, mode, port);
        if (!parsed)
            return PSW_E_ARGUMENT;
        request.targets.push_back(*parsed);
        // A multicast or broadcast target is answered by many; only a host ends the find early.
        const bool group =
            mode == PSW_MODE_IPV6
                ? IN6_IS_ADDR_MULTICAST(&reinterpret_cast<const sockaddr_in6&>(parsed->address).sin6_addr)
                : false;
        request.endAtTargetAnswer = !group;
    } else {
        request.targets = mode == PSW_MODE_IPV4 ? abed::LocalIPv4Broadcasts(port) : abed::LocalIPv6AllNodes(port);
    }

    abed::FindOutcome outcome = abed::Find(request);
    if (outcome.status != abed::FindStatus::Ok)
        return mode == PSW_MODE_IPV6 ? PSW_E_NO_IPV6 : PSW_E_NETWORK;
    // The answers are copied before the list is moved away below; in the other order there would
    // be nothing left to store. A newer answer from the same address replaces the older one.
    for (const auto& device : outcome.devices)
        self->answers[device.address] = {self->communityFind, device};
    self->found = std::move(outcome.devices);
    *count = static_cast<int32_t>(self->found.size());
    return PSW_OK;
}

PSW_API int PSWFindResetPosition(PSW_CONTEXT context)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr)
        return PSW_E_ARGUMENT;
    self->position = 0;
    return PSW_OK;
}

PSW_API int PSWGetDeviceNext(PSW_CONTEXT context, char* address, char* name, char* unused1, char* unused2)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr || address == nullptr || name == nullptr)
        return PSW_E_ARGUMENT;
    // The position stops at the end of the list. After two devices, the third and later calls
    // return PSW_E_NO_DEVICE until a reset or a new find.
    if (self->position >= self->found.size())
        return PSW_E_NO_DEVICE;
    // The position advances only after the checks above, so a call refused for a null buffer skips
    // no device.
    const abed::FoundDevice& device = self->found[self->position++];
    CopyText(address, PSW_DEVICE_TEXT_SIZE, device.address);
    CopyText(name, PSW_DEVICE_TEXT_SIZE, device.name);
    if (unused1 != nullptr)
        unused1[0] = '\0';
    if (unused2 != nullptr)
        unused2[0] = '\0';
    return PSW_OK;
}

// Leaves found and position alone, so a caller can open each device while still walking the list
// with PSWGetDeviceNext.
PSW_API int PSWInitDeviceEx(PSW_CONTEXT context, const char* address, int32_t mode, int32_t subMode,
                            PSW_OPTIONS options, int32_t timeoutMs, int32_t /*reserved*/)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr || address == nullptr || !ValidModes(mode, subMode) || timeoutMs < 0)
        return PSW_E_ARGUMENT;
    // The previous device is closed before the address is parsed, so after a failed open none is
    // open. Clearing optionsLoaded forces a new PSWRefreshOptions and keeps the old device's
    // values from being returned for the new one.
    self->deviceOpen = false;
    self->optionsLoaded = false;
    const auto target = TargetOf(address, mode, PortOf(*self, options));
    if (!target)
        return PSW_E_ARGUMENT;
    // The key is compared with the address texts of found devices, so it is built from the parsed
    // address and not taken from the caller's spelling.
    const std::string key = abed::AddressText(target->address);
    // On a hit nothing is sent, and the sub-mode and timeout play no further part. A differing
    // community means asking the device again.
    if (const auto cached = self->answers.find(key);
        cached != self->answers.end() && cached->second.community == self->communityGetOption) {
        self->openDevice = cached->second.device;
        self->deviceOpen = true;
        return PSW_OK;
    }
    abed::FindRequest request;
    request.family = target->address.ss_family;
    request.targets.push_back(*target);
    request.version = VersionOf(subMode);
    request.community = self->communityGetOption;
    request.timeoutMs = timeoutMs;
    request.endAtTargetAnswer = true;
    const abed::FindOutcome outcome = abed::Find(request);
    for (const auto& device : outcome.devices) {
        // Only an answer from the requested address opens the device; one from another address is
        // passed over.
        if (device.address == key) {
            self->openDevice = device;
            self->deviceOpen = true;
            return PSW_OK;
        }
    }
    // A find that ran without a matching answer is told apart from one that could not run.
    return outcome.status == abed::FindStatus::Ok ? PSW_E_NO_DEVICE : PSW_E_NETWORK;
}

PSW_API int PSWRefreshOptions(PSW_CONTEXT context)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr)
        return PSW_E_ARGUMENT;
    if (!self->deviceOpen)
        return PSW_E_NO_OPTION;
    // No request is sent: the values are those of the answer that opened the device. To get fresh
    // ones, a new answer must be obtained first.
    self->options = self->openDevice;
    self->optionsLoaded = true;
    return PSW_OK;
}

PSW_API int PSWGetOptionValueString(PSW_CONTEXT context, const char* name, int32_t /*reserved*/, char* value)
{
    auto* self = static_cast<Context*>(context);
    if (self == nullptr || name == nullptr || value == nullptr)
        return PSW_E_ARGUMENT;
    // The buffer is emptied first, so it holds a valid empty text when no options are loaded or
    // the name is unknown.
    value[0] = '\0';
    if (!self->optionsLoaded)
        return PSW_E_NO_OPTION;
    // Names are matched exactly, including case.
    if (std::strcmp(name, "SysName") == 0)
        CopyText(value, PSW_OPTION_TEXT_SIZE, self->options.name);
    else if (std::strcmp(name, "SysLocation") == 0)
        CopyText(value, PSW_OPTION_TEXT_SIZE, self->options.location);
    else
        return PSW_E_NO_OPTION;
    return PSW_OK;
}

PSW_API int PSWFindDeviceSNMP(PSW_CONTEXT context, const char* target, int32_t mode, int32_t* count)
{
    PSW_OPTIONS options{};
    // These three words are -1 as the options block requires. The port word stays 0, so PortOf
    // takes the context's port.
    options.words[16] = options.words[17] = options.words[18] = -1;
    return PSWFindDeviceSNMPEx(context, target, mode, PSW_SUBMODE_V1, options, 1000, 0, count);
}

} // extern "C"
