#pragma once

#include <QString>

class CAdrData;

namespace cli {

// The printer kinds of a book as lines of text, one record a line in ID order, for the before and
// after of a diff. Login passwords of server entries are never shown, only whether one is set.
QString BookListing(const CAdrData& data);

} // namespace cli
