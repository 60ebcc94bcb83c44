#pragma once

#include <QString>
#include <QtGlobal>

namespace abe {

// The user-interface language: a three-letter code and the language identifier that is
// handed to the address-book library.
struct LanguageChoice
{
    QString code;
    quint16 langId = 0x0409;
};

// The code for the machine-wide "ABELANG_ZP-DN41" value: one of the eleven known codes
// (compared in lower case), "eng" for anything else.
LanguageChoice ChooseLanguage(const QString& machineValue);

// The language chosen by this machine's settings.
LanguageChoice ChooseLanguage();

// "AddressEditorRes_<code>.qm" in `dir`.
QString TranslationFileName(const QString& code, const QString& dir);

// Loads the translation for `code` from `dir` into the running application; false (and the
// built-in English stays) when the file is missing or unreadable.
bool InstallTranslation(const QString& code, const QString& dir);

} // namespace abe
