// A discovery module for tests of the search: no network, devices and behaviour from the
// environment, and a log line for every call so the tests can check the order of calls.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// C linkage keeps each name unmangled, so a loader can look it up with dlsym. Default visibility
// exports it even when the rest of the build hides its symbols.
#define PSW_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Passed by value through the C interface, so module and caller must agree on its exact size: 179
// words of 4 bytes, 716 in all.
struct Options
{
    int32_t words[179];
};

// State of one context: a find refills the list and rewinds the cursor, Next moves the cursor, and
// opening a device stores its address for the option calls.
struct Fake
{
    std::vector<std::string> devices; // "address=name/location"
    std::size_t position = 0;
    std::string open;
};

// An unset variable and an empty one look the same to callers. The environment is read anew at
// each call, so a test can change the script between calls.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void Log(const std::string& line)
{
    const std::string path = Env("FAKEPSW_LOG");
    if (path.empty())
        return;
    // The temporary stream closes at the end of the statement, so the line is in the file before
    // the entry point goes on. Tests read the log while a search is still running and depend on
    // that.
    std::ofstream(path, std::ios::app) << line << '\n';
}

// Empty parts are dropped, so an unset list gives no devices, and lists joined with ';' may be
// empty themselves.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

std::string Field(const std::string& device, int index)
{
    const auto eq = device.find('=');
    const std::string address = device.substr(0, eq);
    const std::string rest = eq == std::string::npos ? "" : device.substr(eq + 1);
    const auto slash = rest.find('/');
    if (index == 0)
        return address;
    if (index == 1)
        return rest.substr(0, slash);
    return slash == std::string::npos ? "" : rest.substr(slash + 1);
}

void Copy(char* buffer, std::size_t size, const std::string& text)
{
    std::snprintf(buffer, size, "%s", text.c_str());
}

} // namespace

PSW_EXPORT int PSWInit(void** context)
{
    Log("Init");
    const std::string rc = Env("FAKEPSW_INIT_RESULT");
    // A scripted failure returns before anything is allocated and leaves the caller's context
    // pointer untouched.
    if (!rc.empty() && rc != "0")
        return std::atoi(rc.c_str());
    *context = new Fake;
    return 0;
}

PSW_EXPORT int PSWUnInit(void* context)
{
    Log("UnInit");
    delete static_cast<Fake*>(context);
    return 0;
}

PSW_EXPORT int PSWCommandString(void*, const char* command, const char* argument, int32_t* out)
{
    Log(std::string("Command ") + command + " " + argument);
    *out = 0;
    return 0;
}

PSW_EXPORT int PSWFindDeviceSNMPEx(void* context, const char* target, int32_t mode, int32_t subMode, Options options,
                                   int32_t timeoutMs, int32_t, int32_t* count)
{
    Log("Find " + std::string(target ? target : "-") + " " + std::to_string(mode) + " " + std::to_string(subMode) +
        " " + std::to_string(timeoutMs) + " " + std::to_string(options.words[16]) + "," +
        std::to_string(options.words[17]) + "," + std::to_string(options.words[18]) + "," +
        std::to_string(options.words[0]) + "," + std::to_string(options.words[178]));
    // The sleep fills the whole find window. The call is logged before it, so a test can tell that
    // the find is in progress.
    if (Env("FAKEPSW_FIND_SLEEP") == "1")
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    // Mode 5 with sub-mode 0 reads FAKEPSW_FIND_RESULT_5_0. A value there ends the call with the
    // device list and the count unchanged.
    const std::string key = "FAKEPSW_FIND_RESULT_" + std::to_string(mode) + "_" + std::to_string(subMode);
    if (const std::string rc = Env(key.c_str()); !rc.empty())
        return std::atoi(rc.c_str());
    auto* fake = static_cast<Fake*>(context);
    // A list for this mode replaces the general one; the two are not merged.
    const std::string specific = Env(("FAKEPSW_DEVICES_" + std::to_string(mode)).c_str());
    fake->devices = Split(specific.empty() ? Env("FAKEPSW_DEVICES") : specific, ';');
    fake->position = 0;
    *count = static_cast<int32_t>(fake->devices.size());
    return 0;
}

PSW_EXPORT int PSWFindResetPosition(void* context)
{
    Log("Reset");
    static_cast<Fake*>(context)->position = 0;
    return 0;
}

PSW_EXPORT int PSWGetDeviceNext(void* context, char* address, char* text, char* unused1, char* unused2)
{
    Log("Next");
    auto* fake = static_cast<Fake*>(context);
    // Result 3 marks the end of the list; no output buffer is written then.
    if (fake->position >= fake->devices.size())
        return 3;
    const std::string& device = fake->devices[fake->position++];
    Copy(address, 256, Field(device, 0));
    Copy(text, 256, "text of " + Field(device, 0));
    // The caller must not rely on these.
    std::memset(unused1, 'x', 255);
    std::memset(unused2, 'x', 255);
    return 0;
}

PSW_EXPORT int PSWInitDeviceEx(void* context, const char* address, int32_t mode, int32_t subMode, Options,
                               int32_t timeoutMs, int32_t)
{
    Log("Open " + std::string(address) + " " + std::to_string(mode) + " " + std::to_string(subMode) + " " +
        std::to_string(timeoutMs));
    // A refused open leaves the previously opened address in place.
    if (Env("FAKEPSW_FAIL_OPEN") == address)
        return 3;
    static_cast<Fake*>(context)->open = address;
    return 0;
}

#ifndef FAKEPSW_OMIT_REFRESH
// Building with FAKEPSW_OMIT_REFRESH gives a module that lacks this one entry point.
PSW_EXPORT int PSWRefreshOptions(void*)
{
    Log("Refresh");
    return 0;
}
#endif

PSW_EXPORT int PSWGetOptionValueString(void* context, const char* name, int32_t, char* value)
{
    Log(std::string("Option ") + name);
    auto* fake = static_cast<Fake*>(context);
    // Looks through the scripted lists, not the last find's result, and the first entry with the
    // opened address wins. Any name but "SysName" gets the location; an unknown address gets an
    // empty value and still result 0.
    for (const std::string& device :
         Split(Env("FAKEPSW_DEVICES") + ";" + Env("FAKEPSW_DEVICES_1") + ";" + Env("FAKEPSW_DEVICES_5"), ';')) {
        if (Field(device, 0) == fake->open) {
            Copy(value, 260, Field(device, std::strcmp(name, "SysName") == 0 ? 1 : 2));
            return 0;
        }
    }
    Copy(value, 260, "");
    return 0;
}

// Present as an entry point, but it reports failure, and its log line would break an exact
// comparison of calls.
PSW_EXPORT int PSWFindDeviceSNMP(void*, const char*, int32_t, int32_t*)
{
    Log("Legacy find");
    return 1;
}
