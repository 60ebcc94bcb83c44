/*
 * Converts books to and from container files and CSV text. Container input passes through
 * structure checks and then ValidateBook, and the caller gets a canonical book or an error code
 * with its own book untouched. CSV import works from the header row: FindColumns locates the known
 * headings, their combination with the requested kinds picks one target kind, and each row then
 * becomes a record of that kind. Both CSV directions rely on TextFields giving the fields in the
 * order name, number or address, company, note.
 */
#include "FileFormats.h"

#include "Csv.h"
#include "FileStore.h"
#include "RecordFields.h"
#include "abiflink.h"

#include <algorithm>
#include <cctype>

namespace abif {

namespace {

constexpr size_t kMaxCsvRows = 100000;

uint32_t ParseContainerBook(ByteView file, const char (&magic)[9], uint32_t kinds, Book& out)
{
    ByteView payload;
    Book book;
    // The order matters: the payload is parsed only if the container unwraps, and records are
    // checked only once their sizes are known to fit. A section of a kind outside kinds fails the
    // file instead of being dropped.
    if (!UnwrapContainer(file, magic, payload) || !ParseBook(payload, book, kinds) || !ValidateBook(book))
        return ABIF_E_CORRUPT;
    out = book.IsCanonical() ? std::move(book) : book.Canonical();
    return ABIF_OK;
}

std::string Lower(std::string_view s)
{
    std::string out;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 would give where char is signed.
    for (const char c : s)
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Trim the blanks spreadsheets leave around header cells.
    const size_t b = out.find_first_not_of(" \t");
    const size_t e = out.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : out.substr(b, e - b + 1);
}

// Column positions found in the header row; -1 when absent.
struct Columns
{
    int name = -1, first = -1, last = -1, fax = -1, email = -1, company = -1, note = -1, mode = -1;
};

Columns FindColumns(const CsvRow& header)
{
    Columns c;
    // The first matching column wins. With "Last Name,Business Fax,Home Fax" the fax column is 1
    // and Home Fax is ignored.
    auto take = [](int& slot, int i) {
        if (slot < 0)
            slot = i;
    };
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string h = Lower(header[i]);
        const int idx = static_cast<int>(i);
        if (h == "name")
            take(c.name, idx);
        else if (h == "first name")
            take(c.first, idx);
        else if (h == "last name")
            take(c.last, idx);
        else if (h == "fax number" || h == "fax" || h == "business fax" || h == "home fax" || h == "other fax")
            take(c.fax, idx);
        else if (h == "e-mail address" || h == "email address" || h == "e-mail" || h == "email" ||
                 h == "e-mail 1 - value")
            take(c.email, idx);
        else if (h == "company" || h == "organization name")
            take(c.company, idx);
        else if (h == "note" || h == "notes")
            take(c.note, idx);
        else if (h == "communication mode")
            take(c.mode, idx);
    }
    return c;
}

const std::string& Cell(const CsvRow& row, int col)
{
    static const std::string empty;
    // An absent column and a row shorter than the header both read as empty. The result refers
    // into row, so it is valid only until the row changes.
    return col >= 0 && static_cast<size_t>(col) < row.size() ? row[static_cast<size_t>(col)] : empty;
}

std::string Text(const uint8_t* rec, TextField f)
{
    return ToUtf8(GetText(rec, f));
}

} // namespace

Bytes MakePcFaxFile(const Book& book)
{
    // Canonical returns a copy even of a sorted book, so the test spares the usual case that copy.
    return book.IsCanonical() ? WrapBook(kMagicPcFax, book, kPcFaxKinds)
                              : WrapBook(kMagicPcFax, book.Canonical(), kPcFaxKinds);
}

bool WritePcFaxFile(const std::string& path, const Book& book)
{
    return book.IsCanonical() ? WriteBookFileAtomic(path, kMagicPcFax, book, kPcFaxKinds)
                              : WriteBookFileAtomic(path, kMagicPcFax, book.Canonical(), kPcFaxKinds);
}

uint32_t ParsePcFaxFile(ByteView file, Book& out)
{
    return ParseContainerBook(file, kMagicPcFax, kPcFaxKinds, out);
}

uint32_t ReadPcFaxFile(const std::string& path, size_t cap, Book& out)
{
    Book book;
    bool wellFormed = false;
    // A file that is too large or not a regular one counts as bad content; other failed reads are
    // I/O errors. A file that was read but does not parse is reported through wellFormed, not
    // through the status.
    switch (ReadBookFile(path, cap, kMagicPcFax, kPcFaxKinds, book, wellFormed)) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::TooLarge:
    case ReadStatus::NotRegular:
        return ABIF_E_CORRUPT;
    default:
        return ABIF_E_FILE_IO;
    }
    if (!wellFormed || !ValidateBook(book))
        return ABIF_E_CORRUPT;
    out = book.IsCanonical() ? std::move(book) : book.Canonical();
    return ABIF_OK;
}

Bytes MakeBackupFile(const Book& book)
{
    // The kPrinterKinds mask leaves MyFax and MyFaxGroup records out of a backup, and
    // ParseBackupFile refuses a file that has them.
    return book.IsCanonical() ? WrapBook(kMagicBackup, book, kPrinterKinds)
                              : WrapBook(kMagicBackup, book.Canonical(), kPrinterKinds);
}

uint32_t ParseBackupFile(ByteView file, Book& out)
{
    return ParseContainerBook(file, kMagicBackup, kPrinterKinds, out);
}

uint32_t MakeCsv(const Book& book, int kind, std::string& out)
{
    // The UTF-8 byte order mark lets spreadsheets recognise the encoding; ParseCsvImport skips it.
    // With an unknown kind, out is left holding just this mark.
    out = "\xEF\xBB\xBF";
    if (kind == kExportPcFax) {
        AppendCsvRow(out, {"Name", "Fax Number", "Company", "Note", "Communication Mode"});
        for (size_t i = 0; i < book.Count(kMyFax); ++i) {
            const uint8_t* r = book.At(kMyFax, i);
            const auto f = TextFields(kMyFax);
            // Neither the ID nor the time field is exported; an import numbers the records afresh
            // and stamps its own time.
            AppendCsvRow(
                out, {Text(r, f[0]), Text(r, f[1]), Text(r, f[2]), Text(r, f[3]), std::to_string(r[kMyFaxModeOffset])});
        }
    } else if (kind == kExportFax || kind == kExportEMail) {
        const Kind k = kind == kExportFax ? kFax : kEMail;
        AppendCsvRow(out, {"Name", k == kFax ? "Fax Number" : "E-mail Address"});
        for (size_t i = 0; i < book.Count(k); ++i) {
            const uint8_t* r = book.At(k, i);
            AppendCsvRow(out, {Text(r, TextFields(k)[0]), Text(r, TextFields(k)[1])});
        }
    } else {
        return ABIF_E_INVALID_ARGUMENT;
    }
    return ABIF_OK;
}

uint32_t ParseCsvImport(CsvReader& reader, int kinds, const ImportLimits& limits, int64_t now, Book& out,
                        size_t* errorRow)
{
    const auto failedAt = [&](size_t row, uint32_t code) {
        if (errorRow)
            *errorRow = row;
        return code;
    };
    const auto failed = [&](CsvReader::Status st) {
        // A read error leaves errorRow alone, as no row is to blame. Malformed text reports the
        // record number, in which the header is 1 and the first data row 2.
        return st == CsvReader::Status::ReadError ? ABIF_E_FILE_IO : failedAt(reader.RecordNumber(), ABIF_E_CORRUPT);
    };
    reader.SkipPrefix("\xEF\xBB\xBF");
    CsvRow header;
    if (const CsvReader::Status st = reader.Next(header); st != CsvReader::Status::Row)
        return st == CsvReader::Status::End ? ABIF_E_CORRUPT : failed(st);
    const Columns c = FindColumns(header);
    const bool hasName = c.name >= 0 || c.first >= 0 || c.last >= 0;
    Kind target;
    // E-mail is tested first, so a list with both an address and a fax column is an e-mail list,
    // and it is refused when kinds lacks kImportEMail.
    if (c.email >= 0 && hasName) {
        if (!(kinds & kImportEMail))
            return ABIF_E_CORRUPT;
        target = kEMail;
    } else if (c.fax >= 0 && hasName) {
        const bool pcFaxFile = c.company >= 0 || c.note >= 0 || c.mode >= 0;
        // With both fax kinds allowed, "Name,Fax Number" goes to kFax, and an added Company, Note
        // or Communication Mode column moves it to kMyFax. With one kind allowed, that kind is
        // taken whatever the extra columns say.
        if ((pcFaxFile || !(kinds & kImportFax)) && (kinds & kImportPcFax))
            target = kMyFax;
        else if (kinds & kImportFax)
            target = kFax;
        else
            return ABIF_E_CORRUPT;
    } else {
        return ABIF_E_CORRUPT; // not an address list this library knows
    }
    // The caller's limit can lower the kind's own maximum but not raise it. At 0 or below, the
    // loop does not run and the import succeeds with an empty book.
    const int limit = std::min<int>(target == kMyFax ? limits.myFax
                                    : target == kFax ? limits.fax
                                                     : limits.email,
                                    kKinds[target].maxCount);
    Book book;
    Bytes rec(kKinds[target].size);
    const auto fields = TextFields(target);
    std::u16string u;
    CsvRow row;
    // Rows are read one at a time and only until the limit is reached; the rest of the file
    // is not read.
    while (static_cast<int>(book.Count(target)) < limit) {
        const CsvReader::Status st = reader.Next(row);
        if (st == CsvReader::Status::End)
            break;
        if (st != CsvReader::Status::Row)
            return failed(st);
        // Blank rows do not raise the book's count, so this bound is what ends a long file of
        // them. The header counts as a record, which leaves 99999 for data.
        if (reader.RecordNumber() > kMaxCsvRows)
            return ABIF_E_CORRUPT;
        std::string name = Cell(row, c.name);
        if (name.empty()) {
            name = Cell(row, c.first);
            // Joins the parts with a blank only when both exist: "Ann" and "Lee" give "Ann Lee",
            // and "Lee" alone stays "Lee".
            if (!Cell(row, c.last).empty())
                name += (name.empty() ? "" : " ") + Cell(row, c.last);
        }
        const std::string& second = Cell(row, target == kEMail ? c.email : c.fax);
        // Just these two cells decide, so a row with only a company or note is skipped as well.
        if (name.empty() && second.empty())
            continue; // blank line
        // One buffer serves all rows, so it is cleared lest bytes of the previous record remain
        // where this one writes nothing.
        std::fill(rec.begin(), rec.end(), 0);
        // IDs come from the records kept, not from the row number, so skipped rows leave no gaps
        // and the book is built in canonical order.
        PutLe16(rec.data(), static_cast<uint16_t>(book.Count(target) + 1));
        const std::string* values[] = {&name, &second, &Cell(row, c.company), &Cell(row, c.note)};
        // The second bound guards the values array, which has four entries; a kind with fewer text
        // fields uses just the first ones.
        for (size_t f = 0; f < fields.size() && f < 4; ++f) {
            if (!FromUtf8(*values[f], u))
                return failedAt(reader.RecordNumber(), ABIF_E_CORRUPT);
            PutText(rec.data(), fields[f], u);
        }
        if (target == kMyFax) {
            const std::string& mode = Cell(row, c.mode);
            int m = 0;
            // Three digits at most keep stoi from overflowing, and the digits test keeps it from
            // throwing. "200" is stored as 200, while "300" and "fax" both become 0.
            if (!mode.empty() && mode.size() <= 3 && mode.find_first_not_of("0123456789") == std::string::npos)
                m = std::stoi(mode);
            rec[kMyFaxModeOffset] = static_cast<uint8_t>(m <= 255 ? m : 0);
            // Stores now as eight bytes, lowest first; all records of one import share the same
            // value.
            for (int b = 0; b < 8; ++b)
                rec[kMyFaxTimeOffset + static_cast<size_t>(b)] =
                    static_cast<uint8_t>(static_cast<uint64_t>(now) >> (8 * b));
        }
        book.Append(target, rec.data(), 1);
    }
    out = std::move(book);
    return ABIF_OK;
}

uint32_t ParseCsvImport(ByteView file, int kinds, const ImportLimits& limits, int64_t now, Book& out, size_t* errorRow)
{
    // The reader views the caller's bytes without copying them, so file has to stay valid until
    // the import returns.
    CsvReader reader(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), kMaxCsvFields);
    return ParseCsvImport(reader, kinds, limits, now, out, errorRow);
}

} // namespace abif
