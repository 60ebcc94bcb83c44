/*
 * Reads and writes comma-separated text. Peek refills one buffer from the source, Get consumes
 * from it, and Next builds a record from these two, looking at most one byte ahead. A read error
 * looks like the end of input to Peek's callers, so Next consults m_error before reporting an end.
 * ParseCsv gathers whole records through the same reader, and AppendCsvRow writes text that Next
 * reads back.
 */
#include "Csv.h"

#include <algorithm>
#include <cstring>

namespace abif {

namespace {
constexpr size_t kChunk = 64 * 1024;
constexpr int kEof = -1;
} // namespace

CsvReader::CsvReader(Source source, size_t maxFields) : m_source(std::move(source)), m_maxFields(maxFields) {}

CsvReader::CsvReader(std::string_view text, size_t maxFields)
    : m_source([text](char* buf, size_t cap) mutable {
          // The lambda owns a view, not the text, so the caller's characters must outlive the
          // reader. Once the view is empty it returns 0, the end signal.
          const size_t n = std::min(cap, text.size());
          std::memcpy(buf, text.data(), n);
          text.remove_prefix(n);
          return static_cast<long>(n);
      }),
      m_maxFields(maxFields)
{
}

int CsvReader::Peek()
{
    if (m_pos == m_end) {
        if (m_eof)
            return kEof;
        m_buf.resize(kChunk);
        const long n = m_source(m_buf.data(), m_buf.size());
        m_pos = 0;
        m_end = n > 0 ? static_cast<size_t>(n) : 0;
        if (n <= 0) {
            // The end is remembered, so the source is not called again after it has returned 0 or
            // an error.
            m_eof = true;
            m_error = n < 0;
            return kEof;
        }
    }
    // The cast keeps byte 0xFF at 255, distinct from kEof.
    return static_cast<unsigned char>(m_buf[m_pos]);
}

int CsvReader::Get()
{
    const int c = Peek();
    if (c != kEof)
        ++m_pos;
    return c;
}

void CsvReader::SkipPrefix(std::string_view prefix)
{
    // The prefix is short: it lies within the first chunk of any source that has more.
    if (Peek() == kEof || m_end - m_pos < prefix.size())
        return;
    // The length test above matters because m_buf keeps its full chunk size, and bytes beyond
    // m_end are not input.
    if (std::string_view(m_buf).substr(m_pos, prefix.size()) == prefix)
        m_pos += prefix.size();
}

CsvReader::Status CsvReader::Next(CsvRow& row)
{
    row.clear();
    const auto atEnd = [this] { return m_error ? Status::ReadError : Status::End; };
    const auto rowEnds = [this] { return m_error ? Status::ReadError : Status::Row; };
    if (Peek() == kEof)
        return atEnd();
    // A final line break therefore adds no extra record, while an empty line in the middle comes
    // back as a row with one empty field.
    ++m_record;
    for (;;) {
        std::string field;
        int c = Peek();
        if (c == '"') {
            Get();
            for (;;) {
                c = Get();
                if (c == kEof)
                    return m_error ? Status::ReadError : Status::Malformed; // unterminated
                if (c == '"') {
                    // A doubled quote stands for one: the second is consumed and the first is
                    // stored below, so "a""b" yields a"b.
                    if (Peek() != '"')
                        break;
                    Get();
                } else if (c == 0) {
                    return Status::Malformed;
                }
                field.push_back(static_cast<char>(c));
            }
            c = Peek();
            if (c != kEof && c != ',' && c != '\r' && c != '\n')
                return Status::Malformed; // text after the closing quote
        } else {
            while ((c = Peek()) != kEof && c != ',' && c != '\r' && c != '\n') {
                if (c == 0)
                    return Status::Malformed;
                field.push_back(static_cast<char>(Get()));
            }
        }
        row.push_back(std::move(field));
        if (row.size() > m_maxFields)
            return Status::Malformed;
        c = Get();
        if (c == kEof)
            return rowEnds();
        if (c == ',') {
            // More text follows, so the loop reads the next field, which may be empty; the text
            // "a," ending here must yield two fields.
            if (Peek() != kEof)
                continue;
            row.emplace_back(); // a trailing comma ends with an empty field
            return row.size() > m_maxFields ? Status::Malformed : rowEnds();
        }
        // CRLF, LF or a lone CR ends the record.
        if (c == '\r' && Peek() == '\n')
            Get();
        return Status::Row;
    }
}

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, size_t maxRows, size_t maxFields)
{
    CsvReader reader(text, maxFields);
    std::vector<CsvRow> out;
    CsvRow row;
    for (;;) {
        switch (reader.Next(row)) {
        case CsvReader::Status::Row:
            // Next clears the row before filling it, so it can be reused after the move. The
            // caller's rows are replaced only when the whole text parses.
            out.push_back(std::move(row));
            if (out.size() > maxRows)
                return false;
            continue;
        case CsvReader::Status::End:
            rows = std::move(out);
            return true;
        default:
            return false;
        }
    }
}

void AppendCsvRow(std::string& out, const CsvRow& row)
{
    for (size_t f = 0; f < row.size(); ++f) {
        if (f)
            out.push_back(',');
        const std::string& v = row[f];
        // Blanks at either end also force quotes, to mark them as part of the value. The value a
        // "b" is written as "a ""b""".
        const bool quote =
            v.find_first_of(",\"\r\n") != std::string::npos || (!v.empty() && (v.front() == ' ' || v.back() == ' '));
        if (!quote) {
            out += v;
            continue;
        }
        out.push_back('"');
        for (const char c : v) {
            if (c == '"')
                out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    out += "\r\n";
}

} // namespace abif
