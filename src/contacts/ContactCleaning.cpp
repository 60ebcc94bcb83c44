/*
 * Turns the raw fields of a contact into texts the address books accept, or into a reason for
 * refusing them. The Clean functions normalise first and check afterwards, so limits and character
 * rules apply to the text that would be stored. The Pick functions choose one number or address
 * among several, and ContactDisplayName falls back from field to field to find a name. ReasonOf
 * and ReasonText carry read problems and refusals on to the user's text.
 */
#include "contacts/ContactCleaning.h"

#include "model/AdrValidation.h"
#include "resources/StringTable.h"

#include <array>

namespace abe::contacts {

namespace {

constexpr int kReasonFirst = 2820; // strings of the reasons, in the order of SkipReason

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Letters that have no decomposition into an ASCII letter and a mark.
QString spelledOut(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF:
        return QStringLiteral("ss");
    case 0x00C6:
        return QStringLiteral("AE");
    case 0x00E6:
        return QStringLiteral("ae");
    case 0x0152:
        return QStringLiteral("OE");
    case 0x0153:
        return QStringLiteral("oe");
    case 0x00D8:
        return QStringLiteral("O");
    case 0x00F8:
        return QStringLiteral("o");
    case 0x0141:
        return QStringLiteral("L");
    case 0x0142:
        return QStringLiteral("l");
    case 0x0110:
    case 0x00D0:
        return QStringLiteral("D");
    case 0x0111:
    case 0x00F0:
        return QStringLiteral("d");
    case 0x00DE:
        return QStringLiteral("Th");
    case 0x00FE:
        return QStringLiteral("th");
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
        return QStringLiteral("'");
    case 0x201C:
    case 0x201D:
    case 0x201E:
        return QStringLiteral("\"");
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
        return QStringLiteral("-");
    default:
        return QString(c);
    }
}

// A lower rank is better; PickFaxNumber adds it to its score.
int rank(Place place)
{
    return place == Place::Work ? 0 : place == Place::Home ? 1 : 2;
}

} // namespace

Cleaned CleanName(const QString& name)
{
    QString text = name;
    // Line breaks and tabs become blanks up front, and simplified() later merges runs of them.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Compatibility decomposition splits accented letters into letter and mark and turns
    // no-break spaces and ligatures into their plain forms.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString ascii;
    ascii.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // The marks split off above are dropped, so "Müller" becomes "Muller"; spelledOut then
        // handles letters such as the one in "Straße", giving "Strasse".
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        ascii += spelledOut(c);
    }
    ascii = ascii.simplified();
    if (ascii.isEmpty())
        return {{}, SkipReason::NoName};
    if (!IsValidChars(ascii, ADR_CHARS_PRINTABLE))
        return {{}, SkipReason::NameChars};
    // The cut comes last because spelling out can lengthen the name. It may fall right behind a
    // blank, hence the second trim.
    return {ascii.left(kMaxName).trimmed(), SkipReason::None};
}

// "+49 (30) 123.45" becomes "00493012345". Hyphens are kept, and a plus sign anywhere but in front
// is refused by the character check.
Cleaned CleanFaxNumber(const QString& number)
{
    QString text;
    text.reserve(number.size());
    for (const QChar c : number.trimmed()) {
        if (c.isSpace() || c == u'(' || c == u')' || c == u'.' || c == u'/')
            continue;
        text += c;
    }
    if (text.startsWith(u'+'))
        text.replace(0, 1, QStringLiteral("00"));
    if (text.isEmpty())
        return {{}, SkipReason::NoFaxNumber};
    if (!IsValidChars(text, ADR_CHARS_DIGITS, QStringLiteral("*#:=-")))
        return {{}, SkipReason::NumberChars};
    // Measured after the prefix was written out, so a leading "+" counts as two characters.
    if (text.size() > kMaxNumber)
        return {{}, SkipReason::NumberTooLong};
    return {text, SkipReason::None};
}

Cleaned CleanEmail(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {{}, SkipReason::NoEmail};
    if (text.size() > kMaxEmail)
        return {{}, SkipReason::EmailTooLong};
    if (!IsValidEmailAddress(text))
        return {{}, SkipReason::EmailInvalid};
    return {text, SkipReason::None};
}

QString CleanFreeText(const QString& text, int max)
{
    return text.trimmed().left(max);
}

// Matches the two enums by name, so their orders need not agree.
SkipReason ReasonOf(ReadProblem problem)
{
    switch (problem) {
    case ReadProblem::None:
        return SkipReason::None;
    case ReadProblem::MissingEnd:
        return SkipReason::MissingEnd;
    case ReadProblem::UnknownEncoding:
        return SkipReason::UnknownEncoding;
    case ReadProblem::UnknownCharset:
        return SkipReason::UnknownCharset;
    case ReadProblem::UnclosedQuote:
        return SkipReason::UnclosedQuote;
    case ReadProblem::TooManyFields:
        return SkipReason::TooManyFields;
    }
    return SkipReason::None;
}

QString ReasonText(SkipReason reason, const QString& detail)
{
    if (reason == SkipReason::None)
        return {};
    // None has no string, hence the minus one: MissingEnd (1) gives 2820 and BookFull (15) gives
    // 2834. A new reason in the middle of the enum shifts the strings of those behind it.
    return FormatStr(kReasonFirst + int(reason) - 1, {detail});
}

QString ContactDisplayName(const Contact& contact)
{
    QString name = fromUtf8(contact.formattedName).simplified();
    if (!name.isEmpty())
        return name;
    // The parts are joined in spoken order, and empty ones are left out so that no double blanks
    // arise.
    QStringList parts;
    for (const std::string* part : {&contact.prefix, &contact.givenName, &contact.middleName, &contact.familyName,
                                    &contact.suffix}) {
        const QString p = fromUtf8(*part).simplified();
        if (!p.isEmpty())
            parts.append(p);
    }
    name = parts.join(u' ');
    if (!name.isEmpty())
        return name;
    name = fromUtf8(contact.organization).simplified();
    if (!name.isEmpty())
        return name;
    if (const Email* email = PickEmail(contact))
        return fromUtf8(email->address).trimmed();
    return {};
}

const Phone* PickFaxNumber(const Contact& contact, bool anyPhone)
{
    const Phone* best = nullptr;
    // The lowest score wins. Preferred outweighs the rest: a preferred mobile number elsewhere
    // scores 7, an ordinary work number 10. Mobile costs 5, more than the places differ, so a work
    // mobile (15) comes after another plain number (12).
    const auto score = [](const Phone& p) { return (p.preferred ? 0 : 10) + rank(p.place) + (p.mobile ? 5 : 0); };
    for (const Phone& p : contact.phones) {
        if (!p.fax || p.number.empty())
            continue;
        // The strict comparison keeps the earlier of two equal numbers.
        if (!best || score(p) < score(*best))
            best = &p;
    }
    if (best || !anyPhone)
        return best;
    // Reached only when no usable fax number was found, so the fax flag need not be tested again.
    for (const Phone& p : contact.phones) {
        if (p.number.empty())
            continue;
        if (!best || score(p) < score(*best))
            best = &p;
    }
    return best;
}

// The first preferred address wins at once, otherwise the first one that is not empty; null when
// there is none.
const Email* PickEmail(const Contact& contact)
{
    const Email* first = nullptr;
    for (const Email& e : contact.emails) {
        if (e.address.empty())
            continue;
        if (e.preferred)
            return &e;
        if (!first)
            first = &e;
    }
    return first;
}

} // namespace abe::contacts
