#pragma once

#include "contacts/ContactRecord.h"

#include <string>
#include <string_view>

// Reads the cards of a vCard 2.1, 3.0 or 4.0 file, one at a time: line unfolding,
// quoted-printable with soft line breaks and CHARSET (2.1), base64 text values, escaped commas,
// semicolons and line breaks, N, FN, ORG, TEL, EMAIL, NOTE and CATEGORIES. Photos, nested
// AGENT cards and unknown properties are passed over.
namespace abe::contacts {

class VCardReader
{
public:
    // `text` is UTF-8 (see DecodeText) and must outlive the reader.
    explicit VCardReader(std::string_view text);

    // The next card; false when there is none. A card that cannot be used whole carries its
    // reason in `problem`.
    bool Next(Contact& out);

    // Bytes consumed so far, for progress.
    std::size_t Offset() const { return m_pos; }
    std::size_t Size() const { return m_text.size(); }

    // Whether the text holds a BEGIN:VCARD line at all (a quick check of the file kind).
    static bool LooksLikeVCard(std::string_view text);

private:
    bool ReadPhysicalLine(std::string_view& line);
    bool ReadLogicalLine(std::string& line, std::size_t& lineNo);
    void ApplyProperty(const std::string& line, Contact& card);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_lineNo = 0;
    std::string m_pending; // a BEGIN line read while looking for the END of the card before
    std::size_t m_pendingLine = 0;
    bool m_hasPending = false;
    int m_version = 30; // 21, 30 or 40 of the card being read
};

} // namespace abe::contacts
