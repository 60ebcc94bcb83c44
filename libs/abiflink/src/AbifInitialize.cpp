#include "abiflink.h"

#include <atomic>
#include <mutex>
#include <string>

namespace {
std::atomic<uint32_t> g_languageId{0x409};
std::mutex g_helpMutex;
std::string g_helpFile;
} // namespace

extern "C" int Abif_Initialize(uint32_t languageId)
{
    g_languageId = languageId ? languageId : 0x409;
    return ABIF_OK;
}

extern "C" int Abif_SetHelpFileName(const char* path)
{
    if (!path)
        return static_cast<int>(ABIF_E_INVALID_ARGUMENT);
    const std::lock_guard lock(g_helpMutex);
    g_helpFile = path;
    return ABIF_OK;
}
