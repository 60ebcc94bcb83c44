#pragma once

// The library's files as byte images, so readers can be tested and fuzzed without a disk.
#include "Book.h"
#include "Csv.h"

#include <ctime>
#include <string>

namespace abif {

// Import kinds of Abif_Import and export kinds of Abif_Export.
inline constexpr int kImportPcFax = 0x2, kImportFax = 0x4, kImportEMail = 0x8;
inline constexpr int kExportPcFax = 1, kExportFax = 2, kExportEMail = 4;

struct ImportLimits
{
    int myFax = 500;
    int fax = 200;
    int email = 100;
};

// PC Fax Address Book (*.sad) and backup (*.sbk) images. The parsers return 0 or an ABIF_E_* code.
Bytes MakePcFaxFile(const Book& book);
// MakePcFaxFile's bytes as the whole content of path, or false and the file as it was.
bool WritePcFaxFile(const std::string& path, const Book& book);
uint32_t ParsePcFaxFile(ByteView file, Book& out);
// ParsePcFaxFile of the file at path (at most cap bytes), read straight into the book. Also
// ABIF_E_FILE_IO for a file that cannot be read, ABIF_E_CORRUPT for a FIFO or a device.
uint32_t ReadPcFaxFile(const std::string& path, size_t cap, Book& out);
Bytes MakeBackupFile(const Book& book);
uint32_t ParseBackupFile(ByteView file, Book& out);

// CSV with a header row, UTF-8 with a BOM. kind: kExport*.
uint32_t MakeCsv(const Book& book, int kind, std::string& out);
// Reads a CSV of PC fax, printer fax or e-mail entries into the kind that kinds (kImport*)
// allow, numbered from 1, at most the limit of that kind; reading stops there. now is the PC
// fax updated-on time. A record that cannot be read (see CsvReader, or text that is not UTF-8)
// gives ABIF_E_CORRUPT and its number, the header being 1, in errorRow.
inline constexpr size_t kMaxCsvFields = 256;
uint32_t ParseCsvImport(CsvReader& reader, int kinds, const ImportLimits& limits, int64_t now, Book& out,
                        size_t* errorRow = nullptr);
uint32_t ParseCsvImport(ByteView file, int kinds, const ImportLimits& limits, int64_t now, Book& out,
                        size_t* errorRow = nullptr);

} // namespace abif
