#pragma once

#include "contacts/ContactRecord.h"

#include <string>
#include <string_view>
#include <vector>

// The CSV files that contact programs export: records of quoted or plain fields (quotes doubled
// inside, line breaks allowed in quotes), the exporting program recognised by its header row
// (also in the languages whose header names are known), and the header's columns mapped to the
// fields of a contact.
namespace abe::contacts {

struct CsvRecord
{
    std::size_t line = 0; // first line of the record, from 1
    std::vector<std::string> fields;
    bool unclosedQuote = false;
};

class CsvCursor
{
public:
    // `text` is UTF-8 and must outlive the cursor.
    CsvCursor(std::string_view text, char separator);

    // The next record that is not blank; false at the end.
    bool Next(CsvRecord& out);
    std::size_t Offset() const { return m_pos; }
    std::size_t Size() const { return m_text.size(); }

private:
    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    std::size_t m_lineNo = 1;
};

// ',' unless the first line holds more ';' or tabs outside quotes.
char DetectSeparator(std::string_view text);

enum class CsvFormat { Unknown, Outlook, Google, Thunderbird };

enum class ContactField {
    Ignore,
    DisplayName,
    FirstName,
    MiddleName,
    LastName,
    Prefix,
    Suffix,
    Organization,
    WorkFax,
    HomeFax,
    OtherFax,
    WorkPhone,
    HomePhone,
    MobilePhone,
    OtherPhone,
    Email,
    Note,
    Categories,
    TypedPhone, // a phone number whose kind ("Work Fax", "Mobile") is in another column
};
inline constexpr int kContactFieldCount = int(ContactField::TypedPhone) + 1;

struct ColumnMapping
{
    ContactField field = ContactField::Ignore;
    int typeColumn = -1; // TypedPhone: the column that names the kind of the number
};

using CsvMapping = std::vector<ColumnMapping>;

CsvFormat RecognizeFormat(const std::vector<std::string>& header);
// The field of every column, by its header name.
CsvMapping GuessMapping(const std::vector<std::string>& header);

// A data row through the mapping. A row longer than the header (with text in the extra
// fields) or with an unclosed quote gets its problem set.
void RowToContact(const CsvRecord& row, const CsvMapping& mapping, std::size_t headerSize, Contact& out);

} // namespace abe::contacts
