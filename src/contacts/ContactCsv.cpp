/*
 * Reads contacts from CSV text. DetectSeparator finds the separator that CsvCursor needs, and the
 * cursor then delivers one record per call, with quoted line breaks kept inside fields. The names
 * of a header record go to RecognizeFormat, which tells the exporting program, and to
 * GuessMapping, which assigns each column a contact field. RowToContact applies that mapping to a
 * record and either fills a contact or marks it with a read problem. Header names are compared in
 * the form that normalized gives them.
 */
#include "contacts/ContactCsv.h"

#include "contacts/ContactText.h"

#include <cstdlib>
#include <cstring>

namespace abe::contacts {

namespace {

// One known column name and its field. The name has to be written as normalized() returns it, or
// it will never match.
struct HeaderName
{
    const char* name; // lower case (ASCII folded), UTF-8
    ContactField field;
};

// Header names of the exports, in English and in the translations whose names are known.
constexpr HeaderName kHeaderNames[] = {
    // Display names
    {"display name", ContactField::DisplayName},
    {"name", ContactField::DisplayName},
    {"anzeigename", ContactField::DisplayName},
    {"nom à afficher", ContactField::DisplayName},
    {"nombre para mostrar", ContactField::DisplayName},
    // Given names
    {"first name", ContactField::FirstName},
    {"given name", ContactField::FirstName},
    {"vorname", ContactField::FirstName},
    {"prénom", ContactField::FirstName},
    {"nombre", ContactField::FirstName},
    // Middle names
    {"middle name", ContactField::MiddleName},
    {"additional name", ContactField::MiddleName},
    {"weitere vornamen", ContactField::MiddleName},
    {"deuxième prénom", ContactField::MiddleName},
    // Family names
    {"last name", ContactField::LastName},
    {"family name", ContactField::LastName},
    {"nachname", ContactField::LastName},
    {"nom", ContactField::LastName},
    {"nom de famille", ContactField::LastName},
    {"apellidos", ContactField::LastName},
    // Titles and suffixes
    {"title", ContactField::Prefix},
    {"name prefix", ContactField::Prefix},
    {"anrede", ContactField::Prefix},
    {"titre", ContactField::Prefix},
    {"suffix", ContactField::Suffix},
    {"name suffix", ContactField::Suffix},
    {"suffixe", ContactField::Suffix},
    // Organisations
    {"company", ContactField::Organization},
    {"organization", ContactField::Organization},
    {"organization name", ContactField::Organization},
    {"organization 1 - name", ContactField::Organization},
    {"firma", ContactField::Organization},
    {"organisation", ContactField::Organization},
    {"société", ContactField::Organization},
    {"organización", ContactField::Organization},
    // Fax numbers
    {"business fax", ContactField::WorkFax},
    {"fax number", ContactField::WorkFax},
    {"fax", ContactField::WorkFax},
    {"fax geschäftlich", ContactField::WorkFax},
    {"fax-nummer", ContactField::WorkFax},
    {"télécopie bureau", ContactField::WorkFax},
    {"fax del trabajo", ContactField::WorkFax},
    {"home fax", ContactField::HomeFax},
    {"fax privat", ContactField::HomeFax},
    {"télécopie domicile", ContactField::HomeFax},
    {"other fax", ContactField::OtherFax},
    {"weiteres fax", ContactField::OtherFax},
    {"autre télécopie", ContactField::OtherFax},
    // Phone numbers
    {"business phone", ContactField::WorkPhone},
    {"work phone", ContactField::WorkPhone},
    {"telefon geschäftlich", ContactField::WorkPhone},
    {"tel. dienstlich", ContactField::WorkPhone},
    {"téléphone bureau", ContactField::WorkPhone},
    {"home phone", ContactField::HomePhone},
    {"telefon privat", ContactField::HomePhone},
    {"tel. privat", ContactField::HomePhone},
    {"téléphone domicile", ContactField::HomePhone},
    {"mobile phone", ContactField::MobilePhone},
    {"mobile number", ContactField::MobilePhone},
    {"mobiltelefon", ContactField::MobilePhone},
    {"mobil-tel.-nr.", ContactField::MobilePhone},
    {"tél. mobile", ContactField::MobilePhone},
    {"other phone", ContactField::OtherPhone},
    {"primary phone", ContactField::OtherPhone},
    {"weiteres telefon", ContactField::OtherPhone},
    {"autre téléphone", ContactField::OtherPhone},
    // E-mail addresses
    {"e-mail address", ContactField::Email},
    {"e-mail 2 address", ContactField::Email},
    {"e-mail 3 address", ContactField::Email},
    {"primary email", ContactField::Email},
    {"secondary email", ContactField::Email},
    {"email", ContactField::Email},
    {"e-mail", ContactField::Email},
    {"email address", ContactField::Email},
    {"e-mail-adresse", ContactField::Email},
    {"e-mail 2: adresse", ContactField::Email},
    {"e-mail 3: adresse", ContactField::Email},
    {"primäre e-mail-adresse", ContactField::Email},
    {"sekundäre e-mail-adresse", ContactField::Email},
    {"adresse de messagerie", ContactField::Email},
    {"adresse électronique principale", ContactField::Email},
    {"adresse électronique secondaire", ContactField::Email},
    // Notes and categories
    {"notes", ContactField::Note},
    {"notizen", ContactField::Note},
    {"remarques", ContactField::Note},
    {"categories", ContactField::Categories},
    {"kategorien", ContactField::Categories},
    {"catégories", ContactField::Categories},
    {"group membership", ContactField::Categories},
    {"labels", ContactField::Categories},
};

// Blanks are trimmed outside and inside the quotes. Only ASCII letters are lowered, so a capital
// accented letter in a header stays as it is and does not match its small form in the table.
std::string normalized(std::string_view header)
{
    std::string_view t = Trim(header);
    // A header that kept its quotes.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = Trim(t.substr(1, t.size() - 2));
    return AsciiLower(t);
}

bool has(const std::vector<std::string>& names, std::string_view name)
{
    for (const auto& n : names) {
        if (n == name)
            return true;
    }
    return false;
}

// "phone 3 - value" gives 3 and "value"; false for other names.
bool numberedPair(std::string_view name, std::string_view kind, int& number, std::string& what)
{
    // The name must go on after the kind and one blank; the length test comes first so that the
    // index behind it stays in range.
    if (name.size() <= kind.size() + 1 || name.substr(0, kind.size()) != kind || name[kind.size()] != ' ')
        return false;
    std::string_view rest = name.substr(kind.size() + 1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // At most three digits are accepted, which keeps the number far inside the range of int.
    // "e-mail 2 address" fails here because " - " does not follow the digit.
    if (digits == 0 || digits > 3 || rest.substr(digits, 3) != " - ")
        return false;
    number = std::atoi(std::string(rest.substr(0, digits)).c_str());
    what = std::string(rest.substr(digits + 3));
    return true;
}

// The values of one Google field: several are joined with " ::: ".
std::vector<std::string_view> splitValues(std::string_view value)
{
    // The parts are views into the caller's text and are valid only as long as it is. An empty
    // value gives one empty part, so callers test for that.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = value.find(" ::: ");
        if (at == std::string_view::npos) {
            parts.push_back(Trim(value));
            return parts;
        }
        parts.push_back(Trim(value.substr(0, at)));
        // Five is the length of " ::: ".
        value.remove_prefix(at + 5);
    }
}

// Lets several columns feed one field: a second value is added behind the separator, and an empty
// one leaves no stray separator.
void appendText(std::string& target, std::string_view value, std::string_view separator)
{
    value = Trim(value);
    if (value.empty())
        return;
    if (!target.empty())
        target += separator;
    target += value;
}

// One cell may hold several numbers. Each becomes a phone of its own with the same place and
// flags.
void addPhone(Contact& out, std::string_view value, Place place, bool fax, bool mobile)
{
    for (const std::string_view v : splitValues(value)) {
        if (v.empty())
            continue;
        Phone p;
        p.number = std::string(v);
        p.place = place;
        p.fax = fax;
        p.mobile = mobile;
        out.phones.push_back(std::move(p));
    }
}

} // namespace

CsvCursor::CsvCursor(std::string_view text, char separator)
    : m_text(text)
    , m_separator(separator)
{
}

// Reads characters until a line break outside quotes ends the record, and passes over blank
// records. Returns false only at the end of the text, so a final line break does not produce an
// extra record.
bool CsvCursor::Next(CsvRecord& out)
{
    for (;;) {
        if (m_pos >= m_text.size())
            return false;
        out.fields.clear();
        out.unclosedQuote = false;
        // The line on which the record starts, taken before quoted line breaks move the counter
        // on.
        out.line = m_lineNo;
        std::string field;
        bool quoted = false;
        bool wasQuoted = false;
        bool done = false;
        while (!done) {
            if (m_pos >= m_text.size()) {
                // The text ended within quotes. What was read so far is still returned as a
                // record, with the flag set.
                out.unclosedQuote = quoted;
                break;
            }
            const char c = m_text[m_pos++];
            if (quoted) {
                if (c == '"') {
                    // Two quotes in a row inside a quoted field stand for one; a single quote
                    // closes it. So "a ""b""" in quotes reads as a "b".
                    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                        field.push_back('"');
                        ++m_pos;
                    } else {
                        quoted = false;
                    }
                } else {
                    // A quoted line break belongs to the field but still counts as a line, so that
                    // later records report their right line.
                    if (c == '\n')
                        ++m_lineNo;
                    field.push_back(c);
                }
            } else if (c == '"' && !wasQuoted && Trim(field).empty()) {
                // A quote opens a field only at its start, where blanks may precede it and are
                // dropped. Elsewhere it is plain text: 5" stays 5". Characters after a closing
                // quote are added to the field.
                quoted = true;
                wasQuoted = true;
                field.clear();
            } else if (c == m_separator) {
                out.fields.push_back(std::move(field));
                // The string was moved from, so it is cleared before the next field is collected.
                field.clear();
                wasQuoted = false;
            } else if (c == '\n') {
                ++m_lineNo;
                done = true;
            } else if (c != '\r') {
                // CR is dropped outside quotes, so CRLF files read like LF files; inside quotes it
                // is kept.
                field.push_back(c);
            }
        }
        // The last field has no separator behind it and is added here, so each record has at least
        // one field.
        out.fields.push_back(std::move(field));
        // A record whose fields are all blank, such as ",,", is skipped. One with an unclosed
        // quote is never taken as blank, so the caller gets to see the error.
        bool blank = !out.unclosedQuote;
        for (const auto& f : out.fields) {
            if (!Trim(f).empty()) {
                blank = false;
                break;
            }
        }
        if (!blank)
            return true;
    }
}

// Judges by the first line alone, leaving out separators within quotes. For "a;b;c,d" it counts
// two semicolons and one comma and returns the semicolon.
char DetectSeparator(std::string_view text)
{
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged. A line break inside
        // quotes does not end the count.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    // Tabs must outnumber both others. A tie between semicolon and comma, or a line with no
    // separator at all, falls through to the comma.
    if (tabs > commas && tabs > semicolons)
        return '\t';
    if (semicolons > commas)
        return ';';
    return ',';
}

// One telling column name is enough. The tests run from top to bottom and the first hit decides,
// so a header with both "given name" and "e-mail address" counts as Google.
CsvFormat RecognizeFormat(const std::vector<std::string>& header)
{
    std::vector<std::string> names;
    names.reserve(header.size());
    for (const auto& h : header)
        names.push_back(normalized(h));
    if (has(names, "primary email") || has(names, "primäre e-mail-adresse") ||
        has(names, "adresse électronique principale"))
        return CsvFormat::Thunderbird;
    if (has(names, "phone 1 - value") || has(names, "e-mail 1 - value") || has(names, "given name"))
        return CsvFormat::Google;
    if (has(names, "business fax") || has(names, "e-mail address") || has(names, "fax geschäftlich") ||
        has(names, "e-mail-adresse") || has(names, "télécopie bureau") || has(names, "adresse de messagerie"))
        return CsvFormat::Outlook;
    return CsvFormat::Unknown;
}

// The result has one element per header column, in the same order, as RowToContact relies on. Each
// name is looked up in the table first; numbered columns, whose names vary, are worked out
// afterwards.
CsvMapping GuessMapping(const std::vector<std::string>& header)
{
    CsvMapping mapping(header.size());
    std::vector<std::string> names;
    names.reserve(header.size());
    for (const auto& h : header)
        names.push_back(normalized(h));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        // The first table entry that matches is taken.
        for (const HeaderName& known : kHeaderNames) {
            if (n == known.name) {
                mapping[i].field = known.field;
                break;
            }
        }
        int number = 0;
        std::string what;
        if (numberedPair(n, "e-mail", number, what) && what == "value") {
            mapping[i].field = ContactField::Email;
        } else if (numberedPair(n, "phone", number, what) && what == "value") {
            // The kind of such a number is in another column of the row, so it cannot be settled
            // here; RowToContact reads it for each record.
            mapping[i].field = ContactField::TypedPhone;
            // The partner is found by its number and may stand before or after the value. With
            // "phone 1 - label" in column 4 and "phone 1 - value" in column 5, column 5 gets
            // typeColumn 4.
            for (std::size_t j = 0; j < names.size(); ++j) {
                int other = 0;
                std::string kind;
                if (numberedPair(names[j], "phone", other, kind) && other == number &&
                    (kind == "type" || kind == "label"))
                    mapping[i].typeColumn = int(j);
            }
        }
    }
    return mapping;
}

// Fills `out` from one record. On a read problem it returns with only the line and the problem
// set, so the contact has no name or numbers then.
void RowToContact(const CsvRecord& row, const CsvMapping& mapping, std::size_t headerSize, Contact& out)
{
    // The caller may reuse one contact for many rows; the lists are appended to below, so old
    // values have to go first.
    out.Clear();
    out.line = row.line;
    if (row.unclosedQuote) {
        out.problem = ReadProblem::UnclosedQuote;
        return;
    }
    // Surplus fields are accepted while they are blank. Text in one means that the columns no
    // longer line up with the header, for instance after an unquoted separator, so the row is
    // refused. The detail names the number of fields found.
    for (std::size_t i = headerSize; i < row.fields.size(); ++i) {
        if (!Trim(row.fields[i]).empty()) {
            out.problem = ReadProblem::TooManyFields;
            out.problemDetail = std::to_string(row.fields.size());
            return;
        }
    }
    // Rows shorter than the header are common (empty fields left off at the end).
    const std::size_t n = std::min(row.fields.size(), mapping.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& value = row.fields[i];
        // Blank cells are left out for every field, so that they create no empty numbers or
        // addresses.
        if (Trim(value).empty())
            continue;
        switch (mapping[i].field) {
        case ContactField::Ignore:
            break;
        case ContactField::DisplayName:
            appendText(out.formattedName, value, " ");
            break;
        case ContactField::FirstName:
            appendText(out.givenName, value, " ");
            break;
        case ContactField::MiddleName:
            appendText(out.middleName, value, " ");
            break;
        case ContactField::LastName:
            appendText(out.familyName, value, " ");
            break;
        case ContactField::Prefix:
            appendText(out.prefix, value, " ");
            break;
        case ContactField::Suffix:
            appendText(out.suffix, value, " ");
            break;
        case ContactField::Organization:
            // A comma keeps several organisations apart, where name parts are joined with a blank.
            appendText(out.organization, value, ", ");
            break;
        case ContactField::WorkFax:
            addPhone(out, value, Place::Work, true, false);
            break;
        case ContactField::HomeFax:
            addPhone(out, value, Place::Home, true, false);
            break;
        case ContactField::OtherFax:
            addPhone(out, value, Place::Other, true, false);
            break;
        case ContactField::WorkPhone:
            addPhone(out, value, Place::Work, false, false);
            break;
        case ContactField::HomePhone:
            addPhone(out, value, Place::Home, false, false);
            break;
        case ContactField::MobilePhone:
            // Mobile numbers have no place of their own and are filed under Other, with the flag
            // that ranks them lower.
            addPhone(out, value, Place::Other, false, true);
            break;
        case ContactField::OtherPhone:
            addPhone(out, value, Place::Other, false, false);
            break;
        case ContactField::Email:
            // Addresses from CSV are never marked as preferred, so their order in the row decides
            // which one is picked.
            for (const std::string_view v : splitValues(value)) {
                if (!v.empty())
                    out.emails.push_back({std::string(v), false});
            }
            break;
        case ContactField::Note:
            // Several note columns are put on separate lines.
            appendText(out.note, value, "\n");
            break;
        case ContactField::Categories:
            for (std::string_view v : splitValues(value)) {
                // Google marks its own groups "* myContacts"; they are not the user's.
                if (v.size() > 2 && v[0] == '*' && v[1] == ' ')
                    continue;
                if (!v.empty())
                    out.categories.emplace_back(v);
            }
            break;
        case ContactField::TypedPhone: {
            // A negative column means that there is none, and a short row may end before it. In
            // both cases the kind is empty and the number counts as a plain one at Other.
            const int t = mapping[i].typeColumn;
            std::string kind = t >= 0 && std::size_t(t) < row.fields.size() ? AsciiLower(row.fields[std::size_t(t)]) : "";
            // The kind is searched for words rather than compared, since it can combine them: "*
            // Work Fax" gives a preferred fax number at Work.
            const bool fax = kind.find("fax") != std::string::npos;
            const bool mobile = kind.find("mobile") != std::string::npos;
            const Place place = kind.find("work") != std::string::npos   ? Place::Work
                                : kind.find("home") != std::string::npos ? Place::Home
                                                                         : Place::Other;
            // Remembers where the new numbers begin, because one cell may add several and only
            // those get the mark below.
            const std::size_t before = out.phones.size();
            addPhone(out, value, place, fax, mobile);
            // "* Work": Google's mark of the primary number.
            if (!kind.empty() && kind[0] == '*') {
                for (std::size_t k = before; k < out.phones.size(); ++k)
                    out.phones[k].preferred = true;
            }
            break;
        }
        }
    }
}

} // namespace abe::contacts
