#pragma once

#include <QString>
#include <QStringList>

namespace abe {

// The numbered string table. Every user-visible text and every settings value name comes
// from here; a loaded translation (AddressEditorRes_<code>.qm) replaces the English text.
QString Str(int id);

// Str(id) with each "%s" or "%d" replaced by the next argument, in order.
QString FormatStr(int id, const QStringList& args);

bool HasStr(int id);

} // namespace abe
