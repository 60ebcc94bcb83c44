#pragma once

// The container every binary file of the library shares, and safe file I/O.
#include "Bytes.h"
#include "Net.h"

#include <SafeFile.h>

#include <string>

namespace abif {

// CRC-32 (reflected, 0xEDB88320), continued from crc; carry-less multiply where the CPU has it.
uint32_t Crc32(ByteView data, uint32_t crc = 0);
// The same with tables only, on any CPU: the reference the fast one is checked against.
uint32_t Crc32Table(ByteView data, uint32_t crc = 0);

// magic (8 bytes) | u16 version | u16 reserved 0 | u32 payload length | u32 CRC-32 of the
// 16 bytes before it and the payload | payload
inline constexpr size_t kContainerHeaderSize = 20;
inline constexpr uint16_t kContainerVersion = 1;
inline constexpr char kMagicPcFax[9] = "ZPDN-SAD";
inline constexpr char kMagicBackup[9] = "ZPDN-SBK";
inline constexpr char kMagicDevice[9] = "ZPDN-DEV";

Bytes WrapContainer(const char (&magic)[9], ByteView payload);
// The container of a serialized book (kinds in mask), built in one buffer.
class Book;
Bytes WrapBook(const char (&magic)[9], const Book& book, uint32_t mask);
// WrapBook's bytes written whole or not at all (WriteFileAtomic), straight from the book's
// records: no image of the file is built.
bool WriteBookFileAtomic(const std::string& path, const char (&magic)[9], const Book& book, uint32_t mask,
                         const safefile::WriteOptions& options = {0644, false});
// False for a short, foreign, newer, truncated, padded or damaged file.
bool UnwrapContainer(ByteView file, const char (&magic)[9], ByteView& payload);

// NotRegular: a FIFO, socket or device, refused without waiting on it.
enum class ReadStatus { Ok, NotFound, TooLarge, NotRegular, Failed };
// Opens a regular file of at most cap bytes for reading; `size` is its size when opened.
ReadStatus OpenForReading(const std::string& path, size_t cap, Fd& out, size_t& size);
// Reads a whole regular file of at most cap bytes.
ReadStatus ReadWholeFile(const std::string& path, size_t cap, Bytes& out);
// Reads a container of a serialized book (the kinds in mask) straight into `out`, with every
// check of UnwrapContainer and ParseBook. Ok with `wellFormed` false: the file is not such a
// container. `out` is set only when both are true.
ReadStatus ReadBookFile(const std::string& path, size_t cap, const char (&magic)[9], uint32_t mask, Book& out,
                        bool& wellFormed);
// The whole file or nothing (safefile::WriteAtomic): an unnamed temporary file beside the
// target, every write checked, fsync, rename over the target, fsync of the folder. On failure,
// a full disk included, the target is as it was and no temporary file is left. A replaced
// file keeps its permissions; a new one gets newMode minus the umask.
bool WriteFileAtomic(const std::string& path, ByteView data, unsigned newMode = 0644);
// For files that carry secrets (server login passwords): owner only, also when replacing.
inline constexpr unsigned kPrivateMode = 0600;
bool WriteFileAtomicPrivate(const std::string& path, ByteView data);

} // namespace abif
