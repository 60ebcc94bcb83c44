/*
 * Finds out how a file's bytes are encoded and converts them to UTF-8, with a few ASCII helpers
 * for the parsers. DecodeText() tries the size, the byte-order marks, NUL bytes and UTF-8 validity
 * in that order, and falls back to Windows-1252 last. The converters build their non-ASCII output
 * through AppendUtf8(), which replaces code points that UTF-8 cannot hold.
 */
#include "contacts/ContactText.h"

#include <array>

namespace abe::contacts {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// 0x80-0x9F of Windows-1252; 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

} // namespace

// Picks one to four bytes by the size of the code point and spreads its bits, six to a
// continuation byte: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them keeps the output
    // valid.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        // C0 and C1 could only begin overlong forms, so two-byte sequences need no overlong test
        // further down.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // E0 80 80 gets past this range and the continuation test, but yields 0 and fails the
            // overlong test below.
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid, and the bytes read next must
        // exist.
        if (i + std::size_t(len) > n)
            return false;
        for (int k = 1; k < len; ++k) {
            if ((p[i + std::size_t(k)] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + std::size_t(k)] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += std::size_t(len);
    }
    return true;
}

// Bytes from 0xA0 up equal their code points, so only 0x80-0x9F need the table: 0x80 becomes
// U+20AC, the undefined 0x81 becomes U+FFFD.
std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out.push_back(ch);
        else if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : kReplacement);
        else
            AppendUtf8(out, c);
    }
    return out;
}

// Unlike Windows-1252, 0x80-0x9F stay control characters here, since every byte is its own code
// point.
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes)
        AppendUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
    };
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char16_t c = unit(u * 2);
        if (c >= 0xD800 && c <= 0xDBFF && u + 1 < units) {
            const char16_t d = unit((u + 1) * 2);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(d) - 0xDC00));
                // Skips the low half just used. When the second unit is no low surrogate, it is
                // left for the next round.
                ++u;
                continue;
            }
        }
        AppendUtf8(out, c); // a lone surrogate becomes U+FFFD
    }
    // An odd last byte is half a unit and leaves one U+FFFD as its trace.
    if (bytes.size() % 2)
        AppendUtf8(out, kReplacement);
    return out;
}

DecodedText DecodeText(std::string_view bytes)
{
    DecodedText result;
    if (bytes.size() > kMaxFileBytes) {
        result.error = TextError::TooLarge;
        return result;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        result.encoding = TextEncoding::Utf8Bom;
        // Only the mark is removed; the rest takes the 8-bit path below, where invalid UTF-8 still
        // changes the encoding to Windows1252.
        bytes.remove_prefix(3);
    } else if (startsWith(bytes, "\xFF\xFE")) {
        result.encoding = TextEncoding::Utf16Le;
        result.utf8 = Utf16ToUtf8(bytes.substr(2), false);
    } else if (startsWith(bytes, "\xFE\xFF")) {
        result.encoding = TextEncoding::Utf16Be;
        result.utf8 = Utf16ToUtf8(bytes.substr(2), true);
    }
    // UTF-16 is searched for NUL after conversion, because its raw bytes hold a zero for every
    // ASCII character.
    if (result.encoding == TextEncoding::Utf16Le || result.encoding == TextEncoding::Utf16Be) {
        if (result.utf8.find('\0') != std::string::npos)
            result.error = TextError::NulBytes;
        else if (Trim(result.utf8).empty())
            result.error = TextError::Empty;
        return result;
    }
    // Has to be tested separately, as NUL is valid UTF-8 and IsValidUtf8() lets it through.
    if (bytes.find('\0') != std::string_view::npos) {
        result.error = TextError::NulBytes;
        return result;
    }
    if (IsValidUtf8(bytes)) {
        result.utf8.assign(bytes);
    } else {
        result.encoding = TextEncoding::Windows1252;
        result.utf8 = Windows1252ToUtf8(bytes);
    }
    // Text of nothing but blanks and line breaks counts as empty too.
    if (Trim(result.utf8).empty())
        result.error = TextError::Empty;
    return result;
}

// Bytes of multi-byte UTF-8 characters stay untouched, and the locale has no influence.
std::string AsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return out;
}

std::string AsciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

// Returns a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace abe::contacts
