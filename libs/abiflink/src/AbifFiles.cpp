// PC fax book files, import and export, backup and restore.
#include "AbifHandle.h"
#include "proto/FileFormats.h"
#include "proto/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>

using namespace abif;

namespace {

constexpr size_t kMaxBookFile = 8u << 20;
constexpr size_t kMaxImportFile = 16u << 20;
constexpr size_t kPathCap = 4096;

bool ValidPath(const char* path)
{
    return path && *path && std::strlen(path) < kPathCap;
}

// A missing or unreadable file is a file error; an oversized one, or a FIFO or device in
// place of a file, is not ours.
uint32_t FromReadStatus(ReadStatus st)
{
    switch (st) {
    case ReadStatus::Ok:
        return ABIF_OK;
    case ReadStatus::TooLarge:
    case ReadStatus::NotRegular:
        return ABIF_E_CORRUPT;
    default:
        return ABIF_E_FILE_IO;
    }
}

uint32_t Load(const char* path, size_t cap, Bytes& out)
{
    return FromReadStatus(ReadWholeFile(path, cap, out));
}

// The record of the last failed import of this thread (Abif_GetImportErrorRow).
thread_local size_t t_importErrorRow = 0;

// The kinds in mask of a handle replaced by those of a book.
void Take(AbifData& data, Book&& from, uint32_t mask)
{
    for (int ki = 0; ki < kKindCount; ++ki)
        if (mask & KindBit(static_cast<Kind>(ki)))
            data.book.Raw(static_cast<Kind>(ki)) = std::move(from.Raw(static_cast<Kind>(ki)));
}

template <typename F> int Guard(F&& f)
{
    try {
        return Result(f());
    } catch (const std::exception&) {
        return Result(ABIF_E_FAILED);
    }
}

} // namespace

extern "C" {

int AbifGADFile_Read(const char* path, ABIF_DATA data, int /*flags*/)
{
    if (!ValidPath(path) || !data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        Book book;
        if (const uint32_t rc = ReadPcFaxFile(path, kMaxBookFile, book); rc != ABIF_OK)
            return rc;
        Take(*data, std::move(book), kPcFaxKinds);
        return ABIF_OK;
    });
}

int AbifGADFile_Write(const char* path, ABIF_DATA data, int /*flags*/)
{
    if (!ValidPath(path) || !data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        const Book& book = data->book;
        if (!(book.IsCanonical() ? ValidateBook(book, kPcFaxKinds) : ValidateBook(book.Canonical(), kPcFaxKinds)))
            return ABIF_E_LIMIT;
        return WritePcFaxFile(path, book) ? ABIF_OK : ABIF_E_FILE_IO;
    });
}

int AbifGADFile_Update(const char* path, ABIF_DATA /*lastRead*/, ABIF_DATA next, ABIF_DATA result, int /*flags*/)
{
    if (!ValidPath(path) || !next || !result)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        // The file ends up holding exactly the book that was saved, whatever it held before:
        // that is the book the editor shows and the base of its next save. Merging in what
        // another program wrote would save content nobody has seen. A file that is there but
        // is not a PC fax book is not overwritten; a vanished one is written anew, whole.
        Book updated = next->book.Only(kPcFaxKinds).Canonical();
        Bytes file;
        switch (ReadWholeFile(path, kMaxBookFile, file)) {
        case ReadStatus::TooLarge:
        case ReadStatus::NotRegular:
            // Neither is a PC fax book; a FIFO or device is never replaced.
            return ABIF_E_CORRUPT;
        case ReadStatus::Failed:
            return ABIF_E_FILE_IO;
        case ReadStatus::Ok: {
            Book current;
            if (const uint32_t rc = ParsePcFaxFile(file, current); rc != ABIF_OK)
                return rc;
            break;
        }
        case ReadStatus::NotFound:
            break;
        }
        if (!ValidateBook(updated))
            return ABIF_E_LIMIT;
        if (!WritePcFaxFile(path, updated))
            return ABIF_E_FILE_IO;
        Take(*result, std::move(updated), kPcFaxKinds);
        return ABIF_OK;
    });
}

int Abif_Import(void* /*owner*/, const char* path, int kinds, ABIF_DATA data, int /*flags*/)
{
    t_importErrorRow = 0;
    if (!data || !(kinds & (kImportPcFax | kImportFax | kImportEMail)))
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        std::string chosen = path ? path : "";
        if (chosen.empty()) {
            std::string buf(kPathCap, '\0');
            if (AskImportFile(buf.data(), buf.size()) != 0)
                return ABIF_E_CANCELLED;
            chosen = buf.c_str();
            if (chosen.empty())
                return ABIF_E_CANCELLED;
        }
        Fd file;
        size_t size = 0;
        if (const ReadStatus st = OpenForReading(chosen, kMaxImportFile, file, size); st != ReadStatus::Ok)
            return FromReadStatus(st);
        // Streamed: only the rows up to the limits are ever read.
        CsvReader reader(
            [fd = file.Get()](char* buf, size_t cap) -> long {
                for (;;) {
                    const ssize_t n = read(fd, buf, cap);
                    if (n >= 0 || errno != EINTR)
                        return static_cast<long>(n);
                }
            },
            kMaxCsvFields);
        const ImportLimits limits{data->limitMyFax, data->limitFax, data->limitEMail};
        Book book;
        if (const uint32_t rc = ParseCsvImport(reader, kinds, limits, static_cast<int64_t>(std::time(nullptr)), book,
                                               &t_importErrorRow);
            rc != ABIF_OK)
            return rc;
        Take(*data, std::move(book), KindBit(kMyFax) | KindBit(kFax) | KindBit(kEMail));
        return ABIF_OK;
    });
}

int Abif_GetImportErrorRow(void)
{
    return static_cast<int>(std::min<size_t>(t_importErrorRow, INT_MAX));
}

int Abif_Export(const char* path, int kind, ABIF_DATA data, int /*flags*/)
{
    if (!ValidPath(path) || !data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        std::string text;
        if (const uint32_t rc = MakeCsv(data->book.Canonical(), kind, text); rc != ABIF_OK)
            return rc;
        return WriteFileAtomic(path, ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                   ? ABIF_OK
                   : ABIF_E_FILE_IO;
    });
}

int Abif_PabBackup(const char* path, ABIF_DATA data, int flags)
{
    if (!ValidPath(path) || !data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        // A book read from a device is sorted already and is written from where it is; the
        // file holds its printer kinds only.
        std::optional<Book> sorted;
        if (!data->book.IsCanonical())
            sorted = data->book.Only(kPrinterKinds).Canonical();
        const Book& book = sorted ? *sorted : data->book;
        if (!ValidateBook(book, kPrinterKinds))
            return ABIF_E_LIMIT;
        // A batch of new names: no sweep, and the folder is the caller's to sync.
        const bool whole = (flags & ABIF_BACKUP_NO_FOLDER_SYNC) == 0;
        return WriteBookFileAtomic(path, kMagicBackup, book, kPrinterKinds, {kPrivateMode, true, whole, whole})
                   ? ABIF_OK
                   : ABIF_E_FILE_IO;
    });
}

int Abif_PabRestore(const char* path, ABIF_DATA data, int /*flags*/)
{
    if (!ValidPath(path) || !data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    return Guard([&]() -> uint32_t {
        Bytes file;
        Book book;
        if (const uint32_t rc = Load(path, kMaxBookFile, file); rc != ABIF_OK)
            return rc;
        if (const uint32_t rc = ParseBackupFile(file, book); rc != ABIF_OK)
            return rc;
        Take(*data, std::move(book), kPrinterKinds);
        return ABIF_OK;
    });
}

} // extern "C"
