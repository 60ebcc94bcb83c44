#pragma once

#include "model/CAdrData.h"

#include <QByteArray>

namespace abe::contacts {

// vCard 3.0 (UTF-8, CRLF, lines folded at 75 bytes) of the entries of `chosen`, one card per
// entry: fax and PC fax entries as TEL;TYPE=fax, e-mail entries as EMAIL, the company and note
// of a PC fax entry as ORG and NOTE, and the names of the groups of `all` that list an entry as
// its CATEGORIES.
QByteArray WriteVCards(const CAdrData& all, const CAdrData& chosen);

} // namespace abe::contacts
