#pragma once

#include <QtGlobal>

// Kind codes: one bit per record kind, ORed for sets of kinds.
inline constexpr quint16 ADR_AIOFAX = 0x0001;
inline constexpr quint16 ADR_AIOEMAIL = 0x0002;
inline constexpr quint16 ADR_AIOSERVER = 0x0004;
inline constexpr quint16 ADR_PCFAX = 0x0008;
inline constexpr quint16 ADR_SUBCOMM = 0x0010;
inline constexpr quint16 ADR_AIOFAXGROUP = 0x0100;
inline constexpr quint16 ADR_AIOEMAILGROUP = 0x0200;
inline constexpr quint16 ADR_PCFAXGROUP = 0x0800;
inline constexpr quint16 ADR_ALL = 0xFFFF;

// Book codes: whole address books.
inline constexpr quint16 BOOK_PCFAX = 0x0001;
inline constexpr quint16 BOOK_AIOFAX = 0x0100;
inline constexpr quint16 BOOK_AIOEMAIL = 0x0200;
inline constexpr quint16 BOOK_AIOSERVER = 0x0400;
inline constexpr quint16 BOOK_ALL = 0x0701;

// The value of the int exception thrown for invalid input (null source, ID out of range,
// server type other than 0/1). Callers catch int and treat the operation as failed.
inline constexpr int ADR_E_INVALID = 2;

// Result codes of the CAdrData Get operations.
inline constexpr int ADR_GET_OK = 0;
inline constexpr int ADR_GET_NO_OUTPUT = 2;
inline constexpr int ADR_GET_NOT_FOUND = 4;

// Highest ID of a record kind; 0 for anything that is not a single record kind.
constexpr quint16 AdrMaxID(quint16 kind)
{
    switch (kind) {
    case ADR_AIOFAX:
        return 200;
    case ADR_AIOEMAIL:
        return 100;
    case ADR_AIOSERVER:
        return 32;
    case ADR_PCFAX:
        return 500;
    case ADR_AIOFAXGROUP:
        return 6;
    case ADR_AIOEMAILGROUP:
        return 10;
    case ADR_PCFAXGROUP:
        return 500;
    default:
        return 0;
    }
}

// The kinds a set of book codes stands for. Any printer book brings the e-mail defaults.
constexpr quint16 AdrBooksToKinds(quint16 books)
{
    if (books == BOOK_ALL)
        return ADR_ALL;
    quint16 kinds = (books & BOOK_PCFAX) ? quint16(ADR_PCFAX | ADR_PCFAXGROUP) : quint16(0);
    if (books & BOOK_AIOFAX)
        kinds |= ADR_AIOFAX | ADR_AIOFAXGROUP;
    if (books & BOOK_AIOEMAIL)
        kinds |= ADR_AIOEMAIL | ADR_AIOEMAILGROUP;
    if (books & BOOK_AIOSERVER)
        kinds |= ADR_AIOSERVER;
    if (books >= 0x0100)
        kinds |= ADR_SUBCOMM;
    return kinds;
}
