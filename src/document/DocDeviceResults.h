#pragma once

#include <QtGlobal>

// The device result codes the document's command groups share (the gateway's numbers, seen
// through the document's gateway seam) and the saved-book sets of a save.
namespace abe::docresult {

// Device result codes of the gateway.
inline constexpr quint16 kResultOk = 0;
inline constexpr quint16 kResultNoData = 1;
inline constexpr quint16 kResultNotReady = 7;
inline constexpr quint16 kResultNotConfigured = 9;
inline constexpr quint16 kResultCancelled = 10;
inline constexpr quint16 kResultScannerBusy = 12;
inline constexpr quint16 kResultBookInUse = 13;
inline constexpr quint16 kResultCorrupt = 14;
inline constexpr quint16 kResultSavedExceptFax = 15;
inline constexpr quint16 kResultLoopFailure = 16;
inline constexpr quint16 kResultStopped = 20;  // the user stopped waiting for the read
inline constexpr quint16 kResultNoBackup = 21; // the backup before the write failed: nothing written
inline constexpr quint16 kResultNoAnswer = 17;
// A failure whose message has been shown already.
inline constexpr quint16 kResultReported = 18;

// Saved-book sets of a save.
inline constexpr quint16 kPrinterBooks = 0x0700;
inline constexpr quint16 kPrinterBooksExceptFax = 0x0600;

} // namespace abe::docresult
