#include "Csv.h"

namespace abif {

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, size_t maxRows, size_t maxFields)
{
    std::vector<CsvRow> out;
    CsvRow row;
    std::string field;
    size_t i = 0;
    const size_t n = text.size();
    bool rowOpen = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        return row.size() <= maxFields;
    };
    auto endRow = [&] {
        out.push_back(std::move(row));
        row.clear();
        rowOpen = false;
        return out.size() <= maxRows;
    };
    while (i < n) {
        rowOpen = true;
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= n)
                    return false; // unterminated
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.push_back(text[i++]);
            }
            if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                return false; // text after the closing quote
        } else {
            while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                field.push_back(text[i++]);
        }
        if (!endField())
            return false;
        if (i >= n)
            break;
        if (text[i] == ',') {
            ++i;
            if (i == n && !endField())
                return false; // a trailing comma ends with an empty field
            continue;
        }
        // CRLF, LF or a lone CR ends the record.
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        ++i;
        if (!endRow())
            return false;
    }
    if (rowOpen && !endRow())
        return false;
    rows = std::move(out);
    return true;
}

void AppendCsvRow(std::string& out, const CsvRow& row)
{
    for (size_t f = 0; f < row.size(); ++f) {
        if (f)
            out.push_back(',');
        const std::string& v = row[f];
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
