#pragma once

#include <QString>

// Display formats shared by the records, the views and the dialogs.

// A record ID, three digits zero-padded ("007").
QString AdrFormatID(int id);

// A time in seconds since 1970-01-01 UTC as the system locale's short date and its time
// without seconds ("%s %s"); empty for 0.
QString AdrFormatUpdatedOn(qint64 secondsSinceEpoch);
