/*
 * Reads vCards of versions 2.1, 3.0 and 4.0 one at a time. Next() finds a card's BEGIN line and
 * works through its logical lines, which ReadLogicalLine() assembles from physical ones by undoing
 * folding and soft line breaks. ApplyProperty() then splits a line into name, parameters and
 * value, decodes the value and stores it in the contact. The position, the current card's version
 * and one pushed-back line live in the reader between calls. A VERSION line affects only the
 * properties after it, because the version decides how backslashes are read.
 */
#include "contacts/VCardReader.h"

#include "contacts/ContactText.h"

#include <vector>

namespace abe::contacts {

namespace {

// `keyword` must be in upper case, since only the line is folded. Trimming lets indented lines and
// a leftover carriage return match.
bool isKeyword(std::string_view line, std::string_view keyword)
{
    const std::string_view t = Trim(line);
    return t.size() == keyword.size() && AsciiUpper(t) == keyword;
}

// Position of the first `what` that is not inside double quotes (parameter values of 4.0 may
// be quoted and hold ':' or ';').
std::size_t findUnquoted(std::string_view s, char what)
{
    // A quote that never closes hides the rest of the string, which then gives npos.
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == what && !quoted)
            return i;
    }
    return std::string_view::npos;
}

// Yields at least one part, even for an empty string, so callers may use front(). Empty parts are
// kept, and the parts are views into `s`.
std::vector<std::string_view> splitUnquoted(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = findUnquoted(s, sep);
        if (at == std::string_view::npos) {
            parts.push_back(s);
            return parts;
        }
        parts.push_back(s.substr(0, at));
        s.remove_prefix(at + 1);
    }
}

// Splits at `sep` that is not escaped with a backslash; the parts keep their escapes.
std::vector<std::string_view> splitEscaped(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') {
            // Steps over the escaped character: `a\;b;c` splits into `a\;b` and `c`, while in
            // `a\\;b` the backslash is the escaped one and the semicolon splits.
            ++i;
        } else if (s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Must run after splitEscaped(); before it, an escaped separator would turn into a real one and
// split the value.
std::string unescape(std::string_view s, int version)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A backslash at the very end has nothing to escape and is kept as text.
        if (c != '\\' || i + 1 >= s.size()) {
            out.push_back(c);
            continue;
        }
        const char n = s[i + 1];
        // 2.1 escapes only the semicolon; a backslash elsewhere is text ("C:\temp").
        if (version == 21 && n != ';') {
            // Only the backslash is consumed here; the character after it is handled in the next
            // round.
            out.push_back(c);
            continue;
        }
        ++i;
        switch (n) {
        case 'n':
        case 'N':
            out.push_back('\n');
            break;
        case ',':
        case ';':
        case '\\':
        case ':':
            out.push_back(n);
            break;
        default:
            // An unknown escape keeps both characters, so no text is lost.
            out.push_back('\\');
            out.push_back(n);
            break;
        }
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The result is bytes in the property's character set, not yet UTF-8: "=C3=A9" gives the two bytes
// C3 A9, which convertCharset() then interprets.
std::string decodeQuotedPrintable(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Needs two hex digits after the sign; a stray "=" or a cut-off "=4" stays in the text as
        // it is.
        if (s[i] == '=' && i + 2 < s.size()) {
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// Collects six bits per character and emits a byte whenever eight are there. "TWE=" gives 'M'
// after the second character and 'a' after the third; the two bits left over are dropped at the
// "=".
std::string decodeBase64(std::string_view s)
{
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : s) {
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else if (c == '=')
            break;
        // Characters outside the alphabet, such as blanks, are skipped instead of ending the
        // value.
        if (v < 0)
            continue;
        // Bits already emitted stay in the buffer and are shifted out at the top in time; the mask
        // below keeps them out of the output.
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

// Bytes in a named character set to UTF-8; false for a set this reader does not know.
bool convertCharset(const std::string& bytes, const std::string& charset, std::string& out)
{
    // The names are compared in upper case, as parseParams() delivers them. Bytes that are not
    // valid UTF-8 despite the label, or without one, are read as Windows-1252.
    if (charset.empty() || charset == "UTF-8" || charset == "UTF8" || charset == "US-ASCII" || charset == "ASCII") {
        out = IsValidUtf8(bytes) ? bytes : Windows1252ToUtf8(bytes);
        return true;
    }
    if (charset == "WINDOWS-1252" || charset == "CP1252") {
        out = Windows1252ToUtf8(bytes);
        return true;
    }
    if (charset == "ISO-8859-1" || charset == "ISO8859-1" || charset == "LATIN1" || charset == "LATIN-1") {
        out = Latin1ToUtf8(bytes);
        return true;
    }
    return false;
}

// Types, encoding and charset are held in upper case, so Has() must be asked in upper case.
struct Params
{
    std::vector<std::string> types;
    std::string encoding;
    std::string charset;
    bool preferred = false;

    bool Has(std::string_view type) const
    {
        for (const auto& t : types) {
            if (t == type)
                return true;
        }
        return false;
    }
};

Params parseParams(const std::vector<std::string_view>& parts)
{
    Params p;
    // Part 0 is the property name, so the parameters start at 1.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = Trim(parts[i]);
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) {
            // A parameter without "=" is told apart by its value: in "TEL;WORK;QUOTED-PRINTABLE"
            // the first is a type, the second an encoding.
            std::string bare = AsciiUpper(part);
            if (bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "8BIT" || bare == "7BIT")
                p.encoding = bare;
            else if (bare == "PREF")
                p.preferred = true;
            else if (!bare.empty())
                p.types.push_back(std::move(bare));
            continue;
        }
        const std::string key = AsciiUpper(Trim(part.substr(0, eq)));
        std::string_view value = Trim(part.substr(eq + 1));
        // The length test keeps a single quote character from being taken as both the opening and
        // the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (key == "TYPE") {
            // With the outer quotes gone, TYPE="work,voice" splits into WORK and VOICE.
            for (const std::string_view t : splitUnquoted(value, ',')) {
                std::string type = AsciiUpper(Trim(t));
                if (type == "PREF")
                    p.preferred = true;
                else if (!type.empty())
                    p.types.push_back(std::move(type));
            }
        } else if (key == "ENCODING") {
            p.encoding = AsciiUpper(value);
        } else if (key == "CHARSET") {
            p.charset = AsciiUpper(value);
        } else if (key == "PREF") {
            // The number is not looked at: PREF=1 and PREF=100 both mark the entry as preferred.
            p.preferred = true;
        }
    }
    return p;
}

// `prefix` must be in lower case, as only `s` is folded.
bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && AsciiLower(s.substr(0, prefix.size())) == prefix;
}

// The first problem of a card wins; a later one, such as a missing end, does not replace it.
void setProblem(Contact& card, ReadProblem problem, std::string detail)
{
    if (card.problem == ReadProblem::None) {
        card.problem = problem;
        card.problemDetail = std::move(detail);
    }
}

} // namespace

VCardReader::VCardReader(std::string_view text)
    : m_text(text)
{
}

// Searches line by line through the whole text, so other lines may stand before the first card.
bool VCardReader::LooksLikeVCard(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos)
            nl = text.size();
        if (isKeyword(text.substr(pos, nl - pos), "BEGIN:VCARD"))
            return true;
        pos = nl + 1;
    }
    return false;
}

bool VCardReader::ReadPhysicalLine(std::string_view& line)
{
    if (m_pos >= m_text.size())
        return false;
    std::size_t nl = m_text.find('\n', m_pos);
    if (nl == std::string_view::npos)
        nl = m_text.size();
    line = m_text.substr(m_pos, nl - m_pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // May end up one past the end when the last line has no line break, hence the >= test at the
    // top.
    m_pos = nl + 1;
    // Counts physical lines, including those later joined to others, so that reported line numbers
    // match the file.
    ++m_lineNo;
    return true;
}

bool VCardReader::ReadLogicalLine(std::string& line, std::size_t& lineNo)
{
    // A BEGIN line that Next() pushed back comes out first, with the line number it had.
    if (m_hasPending) {
        m_hasPending = false;
        line = m_pending;
        lineNo = m_pendingLine;
        return true;
    }
    std::string_view physical;
    if (!ReadPhysicalLine(physical))
        return false;
    line.assign(physical);
    // Taken before continuation lines are read, so a joined line reports where it starts.
    lineNo = m_lineNo;
    for (;;) {
        // Folding: a line that starts with a blank continues the one before.
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) {
            ReadPhysicalLine(physical);
            // Removes just the one blank that marks the fold; further blanks belong to the text.
            // "NOTE:ab" followed by " cd" becomes "NOTE:abcd".
            line.append(physical.substr(1));
        }
        // Quoted-printable soft line break: "=" at the end of the line.
        if (line.empty() || line.back() != '=')
            break;
        // The encoding must be named before the colon, because base64 padding and ordinary text
        // can also end in "=".
        const std::size_t colon = findUnquoted(line, ':');
        if (colon == std::string::npos ||
            AsciiUpper(std::string_view(line).substr(0, colon)).find("QUOTED-PRINTABLE") == std::string::npos)
            break;
        if (!ReadPhysicalLine(physical))
            break;
        line.pop_back();
        // Goes round again, as the line just added may itself be folded or end in another soft
        // break.
        line.append(physical);
    }
    return true;
}

// False only when no further BEGIN line exists. A broken card still returns true, with its problem
// set, so the caller can report it and go on.
bool VCardReader::Next(Contact& out)
{
    out.Clear();
    std::string line;
    std::size_t lineNo = 0;
    for (;;) {
        if (!ReadLogicalLine(line, lineNo))
            return false;
        if (isKeyword(line, "BEGIN:VCARD"))
            break;
    }
    out.line = lineNo;
    // Each card starts as 3.0, so the version of the previous card does not carry over.
    m_version = 30;
    int nested = 0;
    bool agentOpen = false;
    while (ReadLogicalLine(line, lineNo)) {
        if (isKeyword(line, "BEGIN:VCARD")) {
            // A BEGIN directly after an empty AGENT line opens a card embedded in this one. Inside
            // it, further BEGIN lines only raise the depth.
            if (agentOpen || nested > 0) {
                ++nested;
                agentOpen = false;
                continue;
            }
            // This card never ended: the BEGIN opens the next one.
            m_pending = line;
            // Keeps the line for the next call; without that, the search for BEGIN would skip the
            // card that starts here.
            m_pendingLine = lineNo;
            m_hasPending = true;
            setProblem(out, ReadProblem::MissingEnd, {});
            return true;
        }
        if (isKeyword(line, "END:VCARD")) {
            // Closes the innermost embedded card; only an END at depth 0 completes the contact.
            if (nested > 0) {
                --nested;
                continue;
            }
            return true;
        }
        // Properties of an embedded card describe someone else and must not mix with this
        // contact's.
        if (nested > 0)
            continue;
        const std::size_t colon = findUnquoted(line, ':');
        // Set anew for each property, so only the line right after AGENT can open an embedded
        // card.
        agentOpen = colon != std::string::npos && isKeyword(std::string_view(line).substr(0, colon), "AGENT") &&
                    Trim(std::string_view(line).substr(colon + 1)).empty();
        ApplyProperty(line, out);
    }
    // The text ran out before END:VCARD; what was read so far stays in `out`.
    setProblem(out, ReadProblem::MissingEnd, {});
    return true;
}

void VCardReader::ApplyProperty(const std::string& line, Contact& card)
{
    const std::size_t colon = findUnquoted(line, ':');
    // A line without a colon outside quotes is no property and is passed over.
    if (colon == std::string::npos)
        return;
    const std::string_view head = std::string_view(line).substr(0, colon);
    const std::string_view raw = std::string_view(line).substr(colon + 1);
    const std::vector<std::string_view> parts = splitUnquoted(head, ';');
    std::string_view nameView = Trim(parts.front());
    // "item1.TEL": the group prefix names nothing this reader uses.
    if (const std::size_t dot = nameView.rfind('.'); dot != std::string_view::npos)
        nameView.remove_prefix(dot + 1);
    const std::string name = AsciiUpper(nameView);

    if (name == "VERSION") {
        const std::string_view v = Trim(raw);
        // A version other than 2.1 or 4.0 is handled as 3.0.
        m_version = v == "2.1" ? 21 : v == "4.0" ? 40 : 30;
        return;
    }
    const bool used = name == "FN" || name == "N" || name == "ORG" || name == "TEL" || name == "EMAIL" ||
                      name == "NOTE" || name == "CATEGORIES";
    // Leaves before any decoding, so an unknown encoding on a property that is not needed does not
    // mark the card as unreadable.
    if (!used)
        return;

    const Params params = parseParams(parts);
    std::string value;
    bool escaped = true; // whether the value still holds the format's backslash escapes
    if (params.encoding.empty() || params.encoding == "8BIT" || params.encoding == "7BIT") {
        // Converts an empty string merely to learn whether the charset is known. The result is
        // replaced by the raw value, because the text as a whole is expected to be UTF-8 already.
        if (!params.charset.empty() && !convertCharset(std::string(), params.charset, value)) {
            setProblem(card, ReadProblem::UnknownCharset, params.charset);
            return;
        }
        value.assign(raw);
    } else if (params.encoding == "QUOTED-PRINTABLE" || params.encoding == "B" || params.encoding == "BASE64") {
        const std::string bytes =
            params.encoding == "QUOTED-PRINTABLE" ? decodeQuotedPrintable(raw) : decodeBase64(raw);
        if (!convertCharset(bytes, params.charset, value)) {
            setProblem(card, ReadProblem::UnknownCharset, params.charset);
            return;
        }
        // Base64 content is taken literally, so text() leaves its backslashes alone.
        escaped = params.encoding == "QUOTED-PRINTABLE";
    } else {
        setProblem(card, ReadProblem::UnknownEncoding, params.encoding);
        return;
    }
    const int version = m_version;
    const auto text = [&](std::string_view v) { return escaped ? unescape(v, version) : std::string(v); };

    if (name == "FN") {
        // A repeated FN, N or ORG replaces the earlier one, whereas phones, addresses, notes and
        // categories add up.
        card.formattedName = text(value);
    } else if (name == "N") {
        // Splits first and unescapes afterwards: `Smith\;Jones;Ann` gives the family name
        // "Smith;Jones" and the given name "Ann".
        const std::vector<std::string_view> n = splitEscaped(value, ';');
        // Components missing at the end come out empty. The copy to std::string is needed because
        // Trim() returns a view of a temporary.
        const auto component = [&](std::size_t i) { return i < n.size() ? std::string(Trim(text(n[i]))) : std::string(); };
        card.familyName = component(0);
        card.givenName = component(1);
        card.middleName = component(2);
        card.prefix = component(3);
        card.suffix = component(4);
    } else if (name == "ORG") {
        std::string org;
        for (const std::string_view unit : splitEscaped(value, ';')) {
            const std::string t(Trim(text(unit)));
            // Empty units leave no stray comma: "Example;;Sales" becomes "Example, Sales".
            if (t.empty())
                continue;
            if (!org.empty())
                org += ", ";
            org += t;
        }
        card.organization = org;
    } else if (name == "TEL") {
        std::string number(Trim(text(value)));
        // Parameters are cut off only for a tel: URI; in a plain number a semicolon stays.
        if (startsWithNoCase(number, "tel:")) {
            number.erase(0, 4);
            // "tel:+1-555-0100;ext=7": the parameters of the URI are not part of the number.
            if (const std::size_t semi = number.find(';'); semi != std::string::npos)
                number.resize(semi);
        }
        Phone phone;
        phone.number = std::move(number);
        phone.fax = params.Has("FAX");
        phone.mobile = params.Has("CELL");
        // A number marked both WORK and HOME counts as work.
        phone.place = params.Has("WORK") ? Place::Work : params.Has("HOME") ? Place::Home : Place::Other;
        phone.preferred = params.preferred;
        card.phones.push_back(std::move(phone));
    } else if (name == "EMAIL") {
        std::string address(Trim(text(value)));
        if (startsWithNoCase(address, "mailto:"))
            address.erase(0, 7);
        card.emails.push_back({std::move(address), params.preferred});
    } else if (name == "NOTE") {
        // Several NOTE lines are joined with a line break between them.
        if (!card.note.empty())
            card.note += '\n';
        card.note += text(value);
    } else if (name == "CATEGORIES") {
        // The comma separates here, not the semicolon: in 3.0, `Friends,Work\, old` gives
        // "Friends" and "Work, old".
        for (const std::string_view c : splitEscaped(value, ',')) {
            std::string category(Trim(text(c)));
            if (!category.empty())
                card.categories.push_back(std::move(category));
        }
    }
}

} // namespace abe::contacts
