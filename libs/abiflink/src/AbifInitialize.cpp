#include "AbifHandle.h"

#include <atomic>
#include <mutex>
#include <string>

namespace {
std::atomic<uint32_t> g_languageId{0x409};
std::mutex g_mutex;
std::string g_helpFile;
AbifPasswordPrompt g_passwordPrompt = nullptr;
void* g_passwordContext = nullptr;
AbifFileChooser g_fileChooser = nullptr;
void* g_fileContext = nullptr;
} // namespace

namespace abif {

int AskPassword(char* password, size_t cap)
{
    AbifPasswordPrompt prompt;
    void* context;
    {
        const std::lock_guard lock(g_mutex);
        prompt = g_passwordPrompt;
        context = g_passwordContext;
    }
    if (!prompt || cap == 0)
        return 1;
    password[0] = 0;
    const int rc = prompt(context, password, cap);
    password[cap - 1] = 0;
    return rc;
}

int AskImportFile(char* path, size_t cap)
{
    AbifFileChooser chooser;
    void* context;
    {
        const std::lock_guard lock(g_mutex);
        chooser = g_fileChooser;
        context = g_fileContext;
    }
    if (!chooser || cap == 0)
        return 1;
    path[0] = 0;
    const int rc = chooser(context, path, cap);
    path[cap - 1] = 0;
    return rc;
}

} // namespace abif

extern "C" {

void Abif_SetPasswordPrompt(AbifPasswordPrompt prompt, void* context)
{
    const std::lock_guard lock(g_mutex);
    g_passwordPrompt = prompt;
    g_passwordContext = context;
}

void Abif_SetImportFileChooser(AbifFileChooser chooser, void* context)
{
    const std::lock_guard lock(g_mutex);
    g_fileChooser = chooser;
    g_fileContext = context;
}

void Abif_GetPasswordPrompt(AbifPasswordPrompt* prompt, void** context)
{
    const std::lock_guard lock(g_mutex);
    if (prompt)
        *prompt = g_passwordPrompt;
    if (context)
        *context = g_passwordContext;
}

void Abif_GetImportFileChooser(AbifFileChooser* chooser, void** context)
{
    const std::lock_guard lock(g_mutex);
    if (chooser)
        *chooser = g_fileChooser;
    if (context)
        *context = g_fileContext;
}

int Abif_Initialize(uint32_t languageId)
{
    g_languageId = languageId ? languageId : 0x409;
    return ABIF_OK;
}

int Abif_SetHelpFileName(const char* path)
{
    if (!path)
        return abif::Result(ABIF_E_INVALID_ARGUMENT);
    const std::lock_guard lock(g_mutex);
    g_helpFile = path;
    return ABIF_OK;
}

} // extern "C"
