#pragma once

#include "resources/StringTable.h"

namespace abe {

// Key of a dialog text in the string table: the dialog resource number and the control ID, 0 for
// the dialog's title and 65535 for an unnamed static text. Kept apart from the plain strings
// (1-65535) and the menu texts.
constexpr int DialogTextId(int dialog, int control)
{
    return 1000000000 + dialog * 100000 + control;
}

inline QString DlgStr(int dialog, int control)
{
    return Str(DialogTextId(dialog, control));
}

} // namespace abe
