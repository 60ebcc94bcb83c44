#pragma once

#include <QString>
#include <QtGlobal>

namespace abe {
class IUserPrompt;
}

// Checks of the texts that dialogs put into records, and the messages they show on failure.

// Character classes of IsValidChars.
enum AdrCharClass : int {
    ADR_CHARS_PRINTABLE = 0,         // U+0020..U+007E
    ADR_CHARS_PRINTABLE_NEWLINE = 1, // class 0 and line feed
    ADR_CHARS_LETTERS = 2,           // A-Z a-z
    ADR_CHARS_DIGITS = 3,            // 0-9
    ADR_CHARS_ALNUM = 4,             // A-Z a-z 0-9
};

// Every character is in the class or occurs in `extra`. An empty text is valid; a class
// outside 0..4 accepts everything.
bool IsValidChars(const QString& text, int charClass, const QString& extra = {});
bool IsValidEmailAddress(const QString& text);

// The C library's decimal conversion: leading blanks, a sign, the leading digits; 0 if none.
int AdrTextToInt(const QString& text);

// Port of a server entry: FTP (type 0) 21 or 5000-65535; SMB (type 1) 139, 445 or 5000-65535;
// any other type is not checked.
bool IsValidPort(quint16 serverType, int port);

// "Invalid characters in <field>." and the hint on the next line, OK only.
void ShowInvalidCharsMessage(abe::IUserPrompt& prompt, int fieldNameId, int hintId);
// "The value of ID is illegal." and the range 1..maximum on the next line, OK only.
void ShowIDRangeMessage(abe::IUserPrompt& prompt, int maximum);

// The ID rule: the text as a number within 1..maximum; otherwise the range message. The number
// goes to `id` when it is valid.
bool CheckIDText(abe::IUserPrompt& prompt, const QString& text, int maximum, quint16* id = nullptr);
// The port rule with its message (string 61345 for FTP, 61344 for SMB).
bool CheckPortText(abe::IUserPrompt& prompt, quint16 serverType, const QString& text);

// The text fields that dialogs check, each with its rule.
enum class AdrField {
    AioFaxName,
    AioFaxNumber,
    AioEmailName,
    AioEmailAddress,
    AioServerName,
    AioServerHost, // server name / IP address
    AioServerShareName,
    AioServerPath,
    AioServerLoginName,
    AioServerLoginPassword,
    PcFaxName,
    PcFaxNumber,
    GroupName,
    EmailSubject,
    EmailBody,
    WizardShareName,
    WizardLoginName,
    WizardLoginPassword,
};

struct AdrFieldRule
{
    bool email; // IsValidEmailAddress instead of a character class
    int charClass;
    const char16_t* extra;
    int fieldNameId; // string number of the field's name
    int hintId;      // string number of the hint
};

const AdrFieldRule& GetFieldRule(AdrField field);
bool IsValidField(AdrField field, const QString& text);
// IsValidField, and on failure the invalid-characters message of the field.
bool CheckField(abe::IUserPrompt& prompt, AdrField field, const QString& text);
