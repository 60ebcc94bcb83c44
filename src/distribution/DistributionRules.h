#pragma once

#include <QString>
#include <QtGlobal>

// The small rules of the distribution: panel lock input and display, and the status texts.
namespace abe {

// An item's status before the send; the library replaces it with the device's result.
constexpr quint32 kDistStatusPending = 0x20000001u;
constexpr qint32 kDistNotSent = -1;
constexpr quint16 kPanelLockNone = 0xFFFF;
// A device left out of the write because its book could not be read, or not kept as a backup.
constexpr quint32 kDistStatusNotRead = 0x20000B01u;
constexpr quint32 kDistStatusNoBackup = 0x20000B02u;

enum class PanelLockInput {
    Empty,      // no password: the rows lose theirs
    Incomplete, // not four digits: string 206
    Complete,   // four digits, 0000-9999
};

// What the password edit holds; `value` is set for Complete.
PanelLockInput ClassifyPanelLock(const QString& text, int* value = nullptr);
// The edit's text for a row's password: four digits, empty for none.
QString PanelLockEditText(int password);
// The Password column: "****" when a password is set.
QString PanelLockMarker(int password);
// What the device item carries: the value, or 0xFFFF for none.
quint16 PanelLockWireValue(int password);

// The string of the Status column for a status code, 0 for "not sent" (the text stays as it was).
int DistStatusStringId(qint32 status);
QString DistStatusText(qint32 status);

} // namespace abe
