/*
 * Decides whether a text typed by the user may go into a record, and tells the user when it may
 * not. The field checks look up a rule in a constant table by field and then apply either the
 * e-mail test or a character class with extra characters. The ID and port checks first turn the
 * text into a number and then test its range. The plain tests only return a result, while the
 * Check functions run them and, on failure, show one warning through the prompt they are given and
 * return false.
 */
#include "model/AdrValidation.h"

#include "model/UserPrompt.h"
#include "resources/StringTable.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Compares against ASCII ranges only, so accented letters and digits of other scripts belong to
// none of the classes 0 to 4.
bool InClass(char16_t c, int charClass)
{
    const bool upper = c >= u'A' && c <= u'Z';
    const bool lower = c >= u'a' && c <= u'z';
    const bool digit = c >= u'0' && c <= u'9';
    switch (charClass) {
    case ADR_CHARS_PRINTABLE:
        return c >= 0x20 && c <= 0x7E;
    case ADR_CHARS_PRINTABLE_NEWLINE:
        return (c >= 0x20 && c <= 0x7E) || c == 0x0A;
    case ADR_CHARS_LETTERS:
        return upper || lower;
    case ADR_CHARS_DIGITS:
        return digit;
    case ADR_CHARS_ALNUM:
        return upper || lower || digit;
    default:
        return true;
    }
}

// The part rules of an e-mail address: no "..", no dot at either end, allowed characters.
bool IsValidAddressPart(const QString& part, const QString& extra)
{
    // An empty part passes all three dot tests and the character test, so callers must reject
    // emptiness themselves where it matters.
    if (part.contains(u".."_s) || part.startsWith(u'.') || part.endsWith(u'.'))
        return false;
    return IsValidChars(part, ADR_CHARS_ALNUM, extra);
}

constexpr int kHintPrintable = 61283;
constexpr int kHintEmail = 61284;
constexpr int kHintHost = 61285;
constexpr int kHintPhone = 61341;
constexpr int kName = 61216;

// Indexed by the numeric value of AdrField, so the rows must stand in the order of the
// enumerators. The assertion below compares only the number of rows; two swapped rows would still
// compile and give a field the rule and messages of another.
const AdrFieldRule kRules[] = {
    /* AioFaxName */ {false, ADR_CHARS_PRINTABLE, u"", kName, kHintPrintable},
    /* AioFaxNumber */ {false, ADR_CHARS_DIGITS, u"*#:=-", 61219, kHintPhone},
    /* AioEmailName */ {false, ADR_CHARS_PRINTABLE, u"", kName, kHintPrintable},
    /* AioEmailAddress */ {true, ADR_CHARS_PRINTABLE, u"", 61220, kHintEmail},
    /* AioServerName */ {false, ADR_CHARS_PRINTABLE, u"", kName, kHintPrintable},
    /* AioServerHost */ {false, ADR_CHARS_ALNUM, u".-:", 61222, kHintHost},
    /* AioServerShareName */ {false, ADR_CHARS_PRINTABLE, u"", 61223, kHintPrintable},
    /* AioServerPath */ {false, ADR_CHARS_PRINTABLE, u"", 61224, kHintPrintable},
    /* AioServerLoginName */ {false, ADR_CHARS_PRINTABLE, u"", 61225, kHintPrintable},
    /* AioServerLoginPassword */ {false, ADR_CHARS_PRINTABLE, u"", 61319, kHintPrintable},
    /* PcFaxName */ {false, ADR_CHARS_PRINTABLE, u"", kName, kHintPrintable},
    /* PcFaxNumber */ {false, ADR_CHARS_DIGITS, u"*#:=-", 61219, kHintPhone},
    /* GroupName */ {false, ADR_CHARS_PRINTABLE, u"", 61247, kHintPrintable},
    /* EmailSubject */ {false, ADR_CHARS_PRINTABLE, u"", 131, kHintPrintable},
    /* EmailBody */ {false, ADR_CHARS_PRINTABLE_NEWLINE, u"", 132, kHintPrintable},
    /* WizardShareName */ {false, ADR_CHARS_PRINTABLE, u"", 61223, kHintPrintable},
    /* WizardLoginName */ {false, ADR_CHARS_PRINTABLE, u"", 61225, kHintPrintable},
    /* WizardLoginPassword */ {false, ADR_CHARS_PRINTABLE, u"", 61319, kHintPrintable},
};
static_assert(std::size(kRules) == std::size_t(AdrField::WizardLoginPassword) + 1);

} // namespace

bool IsValidChars(const QString& text, int charClass, const QString& extra)
{
    // Works on UTF-16 units: a character above U+FFFF arrives as two surrogates, and neither is in
    // any of the classes 0 to 4.
    for (const QChar c : text) {
        if (!InClass(c.unicode(), charClass) && !extra.contains(c))
            return false;
    }
    return true;
}

bool IsValidEmailAddress(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The @ is optional: "user" is checked as a local part alone. With an @, both sides must be
    // non-empty and no second @ may follow, so "@b", "a@" and "a@b@c" fail.
    const qsizetype at = text.indexOf(u'@');
    if (at >= 0) {
        if (text.startsWith(u'@') || text.endsWith(u'@') || text.indexOf(u'@', at + 1) >= 0)
            return false;
    }
    const QString local = at >= 0 ? text.left(at) : text;
    const QString domain = at >= 0 ? text.mid(at + 1) : QString();
    if (!IsValidAddressPart(local, u"!#$%&'*+-/=?^_`{|}~."_s))
        return false;
    // The domain can be empty here only when the text had no @, because a trailing @ was refused
    // above.
    if (!domain.isEmpty() && !IsValidAddressPart(domain, u"-."_s))
        return false;
    return true;
}

int AdrTextToInt(const QString& text)
{
    qsizetype i = 0;
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Held in 64 bits and capped at 2147483648, one above the int maximum, so that the next step
    // of times ten plus a digit cannot overflow.
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Saturate instead of overflowing; any such number is out of every range here.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            value = qint64(std::numeric_limits<int>::max()) + 1;
    }
    // The sign is applied before the upper limit: "-2147483648" keeps its exact value, while
    // "2147483648" is cut to 2147483647.
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        value = std::numeric_limits<int>::max();
    return int(value);
}

bool IsValidPort(quint16 serverType, int port)
{
    const bool high = port >= 5000 && port <= 65535;
    switch (serverType) {
    case 0:
        return port == 21 || high;
    case 1:
        return port == 139 || port == 445 || high;
    default:
        return true;
    }
}

void ShowInvalidCharsMessage(abe::IUserPrompt& prompt, int fieldNameId, int hintId)
{
    const QString text = abe::FormatStr(61282, {abe::Str(fieldNameId)}) + u'\n' + abe::Str(hintId);
    prompt.MessageText(text, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
}

void ShowIDRangeMessage(abe::IUserPrompt& prompt, int maximum)
{
    const QString text = abe::FormatStr(61343, {abe::Str(61215)}) + u'\n' +
                         abe::FormatStr(61342, {QString::number(1), QString::number(maximum)});
    prompt.MessageText(text, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
}

// Text without leading digits converts to 0 and is refused like any number below 1, while "12ab"
// counts as 12. On failure `id` keeps its old value.
bool CheckIDText(abe::IUserPrompt& prompt, const QString& text, int maximum, quint16* id)
{
    const int value = AdrTextToInt(text);
    if (value < 1 || value > maximum) {
        ShowIDRangeMessage(prompt, maximum);
        return false;
    }
    if (id)
        *id = quint16(value);
    return true;
}

bool CheckPortText(abe::IUserPrompt& prompt, quint16 serverType, const QString& text)
{
    if (IsValidPort(serverType, AdrTextToInt(text)))
        return true;
    // Only types 0 and 1 get this far, since every other type passes the test above.
    prompt.Message(serverType == 0 ? 61345 : 61344, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
    return false;
}

const AdrFieldRule& GetFieldRule(AdrField field)
{
    return kRules[std::size_t(field)];
}

bool IsValidField(AdrField field, const QString& text)
{
    const AdrFieldRule& rule = GetFieldRule(field);
    if (rule.email)
        return IsValidEmailAddress(text);
    // The extra characters are read up to their terminating null, so an empty literal adds none.
    // An empty text passes here, unlike in the e-mail branch.
    return IsValidChars(text, rule.charClass, QString::fromUtf16(rule.extra));
}

bool CheckField(abe::IUserPrompt& prompt, AdrField field, const QString& text)
{
    if (IsValidField(field, text))
        return true;
    const AdrFieldRule& rule = GetFieldRule(field);
    ShowInvalidCharsMessage(prompt, rule.fieldNameId, rule.hintId);
    return false;
}
