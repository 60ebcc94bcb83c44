#pragma once

#include <QString>
#include <QStringList>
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

// The start-up choice. A machine-wide value that is present (not null) decides as above.
// When it is absent, the first of the desktop's preferred languages (`uiLanguages`, most
// preferred first, as QLocale::uiLanguages gives them: "de-DE", "zh_TW.UTF-8", ...) that is one
// of the eleven; "eng" when none is.
LanguageChoice ChooseLanguage(const QString& machineValue, const QStringList& uiLanguages);

// The language chosen by this machine's settings and the desktop's locale (LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG).
LanguageChoice ChooseLanguage();

// "AddressEditorRes_<code>.qm" in `dir`.
QString TranslationFileName(const QString& code, const QString& dir);

// Loads the translation for `code` from `dir` into the running application; false (and the
// built-in English stays) when the file is missing or unreadable.
bool InstallTranslation(const QString& code, const QString& dir);

} // namespace abe
