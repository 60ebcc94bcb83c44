#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Turns the bytes of a contact file into UTF-8: UTF-8 with or without byte-order mark,
// UTF-16 LE/BE with byte-order mark, and Windows-1252 when the bytes are not valid UTF-8.
namespace abe::contacts {

enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };

enum class TextError {
    None,
    Empty,    // no bytes, or only a byte-order mark
    NulBytes, // NUL in 8-bit text: not a text file (or UTF-16 without a byte-order mark)
    TooLarge, // more than kMaxFileBytes
};

// Larger files are refused rather than read into memory.
inline constexpr std::size_t kMaxFileBytes = 256u * 1024u * 1024u;

struct DecodedText
{
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
    TextError error = TextError::None;
};

DecodedText DecodeText(std::string_view bytes);

bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string Windows1252ToUtf8(std::string_view bytes);
std::string Latin1ToUtf8(std::string_view bytes);
// Invalid sequences become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// ASCII-only case folding, enough for the keywords of the formats.
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace abe::contacts
