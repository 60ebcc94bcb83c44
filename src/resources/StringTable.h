#pragma once

#include <QString>
#include <QStringList>

namespace abe {

// The numbered string table. Every user-visible text and every settings value name comes
// from here; a loaded translation (AddressEditorRes_<code>.qm) replaces the English text.
//
// Numbers 1-65535 are the strings by their own number. A command ID's string holds
// "status prompt\ntooltip" (StrField 0 and 1). Menu texts live at MenuTextId(menu, item),
// dialog texts at DialogTextId(dialog, control).
QString Str(int id);

// Str(id) with each "%s" or "%d" (printf flags and width allowed, such as "%03d") replaced by
// the next argument, in order. "%%" gives "%".
QString FormatStr(int id, const QStringList& args);

// Field `field` (0-based) of a string whose fields are separated by "\n"; empty when missing.
QString StrField(int id, int field);

bool HasStr(int id);

// The program's own text of `id`, never replaced by a loaded translation (for values such as
// the maker's web address that a language file must not redirect).
QString StrBuiltIn(int id);

// Key of a menu text: the menu resource number and the item's command ID, or 1..99 for the
// menu's popups in the order in which they appear.
constexpr int MenuTextId(int menu, int item)
{
    return menu * 100000 + item;
}

inline QString MenuStr(int menu, int item)
{
    return Str(MenuTextId(menu, item));
}

// Key of a dialog text: the dialog template number and the control ID, 0 for the dialog's
// caption and 65535, 65534, ... for texts that have no control ID of their own (docs/ARCHITECTURE.md
// lists them). Kept apart from the plain strings (1-65535) and the menu texts.
constexpr int DialogTextId(int dialog, int control)
{
    return 1000000000 + dialog * 100000 + control;
}

inline QString DlgStr(int dialog, int control)
{
    return Str(DialogTextId(dialog, control));
}

} // namespace abe
