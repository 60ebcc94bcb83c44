/*
 * Describes where texts and member lists lie inside the fixed-layout records and moves text in and
 * out of them. TextFields and Members map a kind to its offsets, and GetText and PutText use such
 * a field to read or write UTF-16 units in a raw record. FromUtf8 and ToUtf8 convert between those
 * units and UTF-8. Record pointers carry no size, so the caller must pass a record long enough for
 * the field.
 */
#include "RecordFields.h"

#include <algorithm>

namespace abif {

namespace {
// Offsets count bytes but widths count 16-bit units, so {2, 33} covers bytes 2 to 67 and the next
// field can start at 68.
constexpr TextField kFaxFields[] = {{2, 33}, {68, 51}};
constexpr TextField kFaxGroupFields[] = {{2, 33}};
constexpr TextField kEMailFields[] = {{2, 33}, {68, 65}};
constexpr TextField kEMailGroupFields[] = {{4, 33}};
// The texts start at odd offsets, so they must be accessed bytewise and not through a char16_t
// pointer. The second one ends at 199, where kServerPortOffset lies, and the third starts at 201.
constexpr TextField kServerFields[] = {{3, 33}, {69, 65}, {201, 98}, {397, 33}, {463, 97}, {657, 33}};
// The last text ends at 300 + 2 * 255 = 810, which is kMyFaxModeOffset.
constexpr TextField kMyFaxFields[] = {{2, 33}, {68, 51}, {170, 65}, {300, 255}};
constexpr TextField kMyFaxGroupFields[] = {{2, 33}};
constexpr TextField kSubjectFields[] = {{0, 51}};
constexpr TextField kBodyFields[] = {{0, 201}};
} // namespace

std::span<const TextField> TextFields(Kind k)
{
    switch (k) {
    case kFax:
        return kFaxFields;
    case kFaxGroup:
        return kFaxGroupFields;
    case kEMail:
        return kEMailFields;
    case kEMailGroup:
        return kEMailGroupFields;
    case kServer:
        return kServerFields;
    case kMyFax:
        return kMyFaxFields;
    case kMyFaxGroup:
        return kMyFaxGroupFields;
    case kSubject:
        return kSubjectFields;
    case kBody:
        return kBodyFields;
    default:
        return {};
    }
}

// The count sits two bytes before the ids in each group kind. For kEMailGroup it comes ahead of
// the name, for the others after it.
MemberList Members(Kind k)
{
    switch (k) {
    case kFaxGroup:
        return {68, 70, 200};
    case kEMailGroup:
        return {2, 70, 10};
    case kMyFaxGroup:
        return {76, 78, 30};
    default:
        return {0, 0, 0};
    }
}

std::u16string GetText(const uint8_t* record, TextField f)
{
    std::u16string s;
    for (uint16_t i = 0; i < f.width; ++i) {
        const char16_t c = static_cast<char16_t>(GetLe16(record + f.offset + 2 * i));
        if (c == 0)
            break;
        s.push_back(c);
    }
    return s;
}

void PutText(uint8_t* record, TextField f, std::u16string_view text)
{
    // One unit stays free for the terminator, so the width must be at least 1. With width 33, a
    // 40-unit text is cut to 32, or to 31 if unit 31 is a high surrogate.
    size_t n = std::min<size_t>(text.size(), f.width - 1u);
    if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF)
        --n; // keep a surrogate pair whole
    // Clearing the whole field supplies the terminator and removes the rest of a longer earlier
    // text.
    std::memset(record + f.offset, 0, 2u * f.width);
    for (size_t i = 0; i < n; ++i)
        PutLe16(record + f.offset + 2 * i, text[i]);
}

// On failure, out keeps the units decoded before the malformed sequence, so use it only when the
// result is true.
bool FromUtf8(std::string_view in, std::u16string& out)
{
    out.clear();
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<uint8_t>(in[i]);
        uint32_t cp = 0;
        size_t extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1Fu;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0Fu;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07u;
            extra = 3;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, which must exist before the loop
        // reads it.
        if (extra > 0 && i + extra >= in.size())
            return false;
        for (size_t j = 1; j <= extra; ++j) {
            const auto cc = static_cast<uint8_t>(in[i + j]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are malformed.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        // Example: F0 9F 98 80 gives 0x1F600. Less 0x10000 that is 0xF600, which splits into D83D
        // and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return true;
}

std::string ToUtf8(std::u16string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        uint32_t cp = in[i];
        // The pair test must precede the lone-surrogate test, which would match its first half
        // too. D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra step skips the
        // second half. A high surrogate at the end of the text counts as lone.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD; // a lone surrogate cannot be written as UTF-8
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // Three bytes carry 4 + 6 + 6 bits: 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace abif
