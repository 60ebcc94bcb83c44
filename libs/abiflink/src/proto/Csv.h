#pragma once

// RFC 4180 text: fields separated by commas, records by CRLF (LF alone is accepted), fields
// with a comma, quote, CR or LF quoted, quotes doubled.
#include <string>
#include <string_view>
#include <vector>

namespace abif {

using CsvRow = std::vector<std::string>;

// False for an unterminated quoted field, text after a closing quote, or more than maxRows
// records or maxFields fields in one record.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, size_t maxRows, size_t maxFields);
void AppendCsvRow(std::string& out, const CsvRow& row);

} // namespace abif
