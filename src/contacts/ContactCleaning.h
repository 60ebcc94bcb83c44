#pragma once

#include "contacts/ContactRecord.h"

#include <QString>

// The field rules of the address books applied to what other programs wrote: texts are cleaned
// where the rule allows (blanks, separators of phone numbers, accents) and refused otherwise,
// with the reason.
namespace abe::contacts {

enum class SkipReason {
    None,
    MissingEnd,
    UnknownEncoding,
    UnknownCharset,
    UnclosedQuote,
    TooManyFields,
    NoName,
    NameChars,
    NoFaxNumber,
    NumberChars,
    NumberTooLong,
    NoEmail,
    EmailInvalid,
    EmailTooLong,
    NoFaxOrEmail,
    BookFull,
};

// Limits of the entry dialogs.
inline constexpr int kMaxName = 32;
inline constexpr int kMaxNumber = 50;
inline constexpr int kMaxEmail = 64;
inline constexpr int kMaxCompany = 64;
inline constexpr int kMaxNote = 254;

struct Cleaned
{
    QString text;
    SkipReason reason = SkipReason::None;
    bool ok() const { return reason == SkipReason::None; }
};

// Blanks collapsed, accents and typographic marks reduced to printable ASCII, cut to 32
// characters; refused when empty or when other characters remain.
Cleaned CleanName(const QString& name);
// Blanks, brackets, dots and slashes removed, a leading "+" written as the international prefix
// "00"; refused when other characters than 0-9 * # : = - remain or when longer than 50.
Cleaned CleanFaxNumber(const QString& number);
// Blanks around removed; refused when not a valid address or longer than 64.
Cleaned CleanEmail(const QString& address);
// Company and note of a PC fax entry: kept as written, cut to `max` characters.
QString CleanFreeText(const QString& text, int max);

SkipReason ReasonOf(ReadProblem problem);
// The reason as the user reads it (with the detail of the read problem where it has one).
QString ReasonText(SkipReason reason, const QString& detail = {});

// The name a contact is filed under: its formatted name, else its name parts, else its
// organisation, else its first e-mail address.
QString ContactDisplayName(const Contact& contact);

// The fax number to take: preferred first, then work, home, other. With `anyPhone` a contact
// without a fax number gives its other numbers in the same order (mobile numbers last).
const Phone* PickFaxNumber(const Contact& contact, bool anyPhone);
const Email* PickEmail(const Contact& contact);

} // namespace abe::contacts
