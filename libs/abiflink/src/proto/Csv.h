#pragma once

// RFC 4180 text: fields separated by commas, records by CRLF (LF alone is accepted), fields
// with a comma, quote, CR or LF quoted, quotes doubled.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace abif {

using CsvRow = std::vector<std::string>;

// Reads one record at a time from a byte source, so that a long file never sits in memory
// as a whole: the source fills `buf` with up to `cap` bytes and returns how many, 0 at the
// end, or a negative number for a read error.
class CsvReader
{
public:
    using Source = std::function<long(char* buf, size_t cap)>;
    enum class Status { Row, End, Malformed, ReadError };

    CsvReader(Source source, size_t maxFields);
    explicit CsvReader(std::string_view text, size_t maxFields);

    // Skips `prefix` (a byte order mark) when the text starts with it; call before Next.
    void SkipPrefix(std::string_view prefix);
    // Malformed: an unterminated quoted field, text after a closing quote, more than
    // maxFields fields, or a NUL byte in a field (a reader would cut the text there).
    Status Next(CsvRow& row);
    // The number of the record Next returned or failed in, counted from 1.
    size_t RecordNumber() const { return m_record; }

private:
    int Peek();
    int Get();

    Source m_source;
    std::string m_buf;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_eof = false;
    bool m_error = false;
    size_t m_maxFields;
    size_t m_record = 0;
};

// False for a malformed text (see CsvReader) or more than maxRows records.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, size_t maxRows, size_t maxFields);
void AppendCsvRow(std::string& out, const CsvRow& row);

} // namespace abif
