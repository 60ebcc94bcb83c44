#pragma once

#include <QString>

namespace abe {

// The order of names in the dialogs' lists: the user's locale, ignoring character width and
// ranking letter case below the letters themselves. <0, 0 or >0 like a compare.
int CompareNames(const QString& a, const QString& b);

} // namespace abe
