/*
 * Holds process-wide settings and runs the application's password prompt and import file chooser
 * for the device and file calls. The setters store a callback with its context; AskPassword and
 * AskImportFile copy that pair under g_mutex, release the lock and only then call out. While a
 * password prompt runs, its request stays published so that the prompt can fetch it through
 * Abif_GetPasswordRequest.
 */
#include "AbifHandle.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

namespace {
std::atomic<uint32_t> g_languageId{0x409};
// Guards the variables below; g_languageId is atomic and does without it.
std::mutex g_mutex;
std::string g_helpFile;
AbifPasswordPrompt g_passwordPrompt = nullptr;
void* g_passwordContext = nullptr;
AbifFileChooser g_fileChooser = nullptr;
void* g_fileContext = nullptr;
// The request of the prompt that is running, if any.
bool g_promptRunning = false;
abif::PasswordRequest g_request;
} // namespace

namespace abif {

int AskPassword(char* password, size_t cap, const PasswordRequest& request)
{
    AbifPasswordPrompt prompt;
    void* context;
    {
        // The lock must end before the prompt is called: std::mutex is not recursive, so
        // Abif_GetPasswordRequest called from the prompt would deadlock.
        const std::lock_guard lock(g_mutex);
        prompt = g_passwordPrompt;
        context = g_passwordContext;
        g_request = request;
        g_promptRunning = true;
    }
    int rc = 1;
    if (prompt && cap > 0) {
        // A prompt that returns 0 without writing thus yields an empty password, and the last byte
        // is zeroed afterwards in case it filled the buffer.
        password[0] = 0;
        rc = prompt(context, password, cap);
        password[cap - 1] = 0;
    }
    const std::lock_guard lock(g_mutex);
    g_promptRunning = false;
    g_request = {};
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

int Abif_GetPasswordRequest(int* method, char* address, size_t cap, int* retry)
{
    const std::lock_guard lock(g_mutex);
    if (!g_promptRunning)
        return abif::Result(ABIF_E_FAILED);
    if (method)
        *method = g_request.method;
    if (retry)
        *retry = g_request.retry ? 1 : 0;
    if (address && cap > 0) {
        // The terminator needs a byte too: with cap 16, 15 characters are copied, while 16 give an
        // empty string, still with ABIF_OK, rather than a cut address.
        const size_t n = g_request.address.size() < cap ? g_request.address.size() : 0;
        std::memcpy(address, g_request.address.data(), n);
        address[n] = 0;
    }
    return ABIF_OK;
}

int Abif_Initialize(uint32_t languageId)
{
    // Zero selects the default, the same value as before any call.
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
