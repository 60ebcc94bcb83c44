#pragma once

#include <QtGlobal>

#include <cstdint>

// Result codes of the gateway operations (CAdrInputOutput and the record conversion). The
// callers turn them into messages; IO_CANCELLED is never reported.
inline constexpr quint16 IO_OK = 0;
inline constexpr quint16 IO_E_ARGUMENT = 1;    // no CAdrData, no item list
inline constexpr quint16 IO_E_IMPORT = 2;      // import failed
inline constexpr quint16 IO_E_CONVERT = 3;     // a record did not convert, or the library refused records
inline constexpr quint16 IO_E_WRITE = 5;       // write or update failed
inline constexpr quint16 IO_E_READ = 6;        // read failed
inline constexpr quint16 IO_E_NOT_READY = 7;   // device not ready
inline constexpr quint16 IO_E_PASSWORD = 8;    // password not accepted
inline constexpr quint16 IO_E_EXPORT = 9;      // export failed
inline constexpr quint16 IO_CANCELLED = 10;    // cancelled by the user
inline constexpr quint16 IO_E_NO_FREE_ID = 11; // no free ID left for an imported entry
inline constexpr quint16 IO_E_SCANNER_BUSY = 12;
inline constexpr quint16 IO_E_BOOK_IN_USE = 13;
inline constexpr quint16 IO_E_CORRUPT = 14;
inline constexpr quint16 IO_DELAYED_START = 15; // saved, except fax entries held by delayed-start faxes
inline constexpr quint16 IO_STOPPED = 20;       // the user stopped waiting for a device read
inline constexpr quint16 IO_E_BACKUP = 21;      // the backup before a write failed; nothing was written
// The update went out but its answer was lost (time-out, dropped connection): the device may
// or may not have saved it. The caller reads the device again to find out.
inline constexpr quint16 IO_E_NO_ANSWER = 17;

// The library results that have a code of their own; everything else, 0 included, gives
// `otherwise`.
quint16 MapAbifResult(std::uint32_t result, quint16 otherwise);
