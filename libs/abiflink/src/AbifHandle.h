#pragma once

#include "abiflink.h"
#include "proto/Book.h"

#include <climits>
#include <string>

// The object behind an ABIF_DATA handle.
struct AbifData
{
    abif::Book book;
    // Caps of what an import returns: PC fax, printer fax, printer e-mail entries.
    int limitMyFax = INT_MAX;
    int limitFax = INT_MAX;
    int limitEMail = INT_MAX;
};

namespace abif {

inline int Result(uint32_t code)
{
    return static_cast<int>(code);
}

// Which device asks for its password, for the prompt to say (Abif_GetPasswordRequest).
struct PasswordRequest
{
    int method = 0;
    std::string address;
    bool retry = false; // the device refused the password offered before
};

// The registered user prompts; both answer "cancelled" (non-zero) when nothing is registered.
int AskPassword(char* password, size_t cap, const PasswordRequest& request);
int AskImportFile(char* path, size_t cap);

} // namespace abif
