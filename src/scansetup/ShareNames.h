#pragma once

#include <QString>

namespace abe {

// Strict name rules applied before a name reaches a system tool or an ACL entry.

// A local account: a letter or underscore, then letters, digits, "_", "." or "-"; at most 32.
bool IsSafeAccountName(const QString& name);

// A share name Samba accepts as a usershare: letters and digits of any script, "_", ".", "-"
// and spaces, not
// beginning with a space, "-" or ".", an optional "$" at the end (hidden); at most 80.
bool IsSafeShareName(const QString& name);

// An absolute, normalised folder path without control characters ("." and ".." not allowed).
bool IsSafeFolderPath(const QString& path);

} // namespace abe
