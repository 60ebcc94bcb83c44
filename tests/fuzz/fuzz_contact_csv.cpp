// The contact CSV reader: any bytes through the decoding, the header recognition, the mapping
// and the rows.
#include "contacts/ContactCsv.h"
#include "contacts/ContactText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace abe::contacts;

// Decodes the bytes, reads the first record as the header, guesses a mapping from it and turns
// each later row into a contact. Undecodable text or a missing header ends the run quietly; a
// broken rule aborts, which the fuzzer reports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DecodedText text = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text.error != TextError::None)
        return 0;
    CsvCursor cursor(text.utf8, DetectSeparator(text.utf8));
    CsvRecord header;
    if (!cursor.Next(header))
        return 0;
    RecognizeFormat(header.fields);
    const CsvMapping mapping = GuessMapping(header.fields);
    if (mapping.size() != header.fields.size())
        std::abort();
    for (const ColumnMapping& c : mapping) {
        if (c.typeColumn >= int(header.fields.size()))
            std::abort();
    }
    CsvRecord row;
    Contact contact;
    std::size_t line = header.line;
    while (cursor.Next(row)) {
        // Line numbers must grow strictly, starting from the header's, so a cursor that stops
        // advancing aborts here.
        if (row.line <= line)
            std::abort();
        line = row.line;
        RowToContact(row, mapping, header.fields.size(), contact);
    }
    return 0;
}
