#pragma once

#include "Book.h"

#include <array>
#include <span>

namespace abif {

// A UTF-16 text field inside a record: byte offset and width in code units (terminator included).
struct TextField
{
    uint16_t offset;
    uint16_t width;
};

// Member list of a group record.
struct MemberList
{
    uint16_t countOffset;
    uint16_t idsOffset;
    uint16_t capacity;
};

inline constexpr uint16_t kServerTypeOffset = 2;
inline constexpr uint16_t kServerPortOffset = 199;
inline constexpr uint16_t kMyFaxModeOffset = 810;
inline constexpr uint16_t kMyFaxTimeOffset = 811;
inline constexpr uint16_t kMyFaxGroupTimeOffset = 68;

std::span<const TextField> TextFields(Kind k);
// The member list of a group kind; capacity 0 for the other kinds.
MemberList Members(Kind k);

// Reads a text field up to its terminator; a field without terminator yields its full width.
std::u16string GetText(const uint8_t* record, TextField f);
// Writes a text cut to width - 1 code units (never splitting a surrogate pair), zero-filled.
void PutText(uint8_t* record, TextField f, std::u16string_view text);

// UTF-8 <-> UTF-16. FromUtf8 fails on malformed input.
bool FromUtf8(std::string_view in, std::u16string& out);
std::string ToUtf8(std::u16string_view in);

} // namespace abif
