/*
 * Picks the user-interface language and loads its translation. A machine-wide value decides when
 * present; otherwise the desktop's language names are tried in order, with English as the last
 * resort. These paths all end in one entry of a fixed table, which toChoice turns into a
 * LanguageChoice. InstallTranslation takes a code and adds the program's texts and, where
 * available, Qt's own.
 */
#include "settings/Language.h"

#include "settings/AppPaths.h"
#include "settings/CUserInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace abe {
namespace {

struct Known
{
    const char16_t* code;
    quint16 langId;
    QLocale::Language language;
};

// English must stay first, because the front entry serves as the fallback. The count is part of
// the type, so adding a language means raising it too.
constexpr std::array<Known, 11> kLanguages{{
    {u"eng", 0x0409, QLocale::English},
    {u"tch", 0x0404, QLocale::Chinese},
    {u"kor", 0x0412, QLocale::Korean},
    {u"ger", 0x0407, QLocale::German},
    {u"spa", 0x0C0A, QLocale::Spanish},
    {u"fre", 0x040C, QLocale::French},
    {u"ita", 0x0410, QLocale::Italian},
    {u"dut", 0x0413, QLocale::Dutch},
    {u"rus", 0x0419, QLocale::Russian},
    {u"por", 0x0816, QLocale::Portuguese},
    {u"tur", 0x041F, QLocale::Turkish},
}};

const Known* find(const QString& code)
{
    for (const Known& k : kLanguages) {
        if (code == QStringView(k.code))
            return &k;
    }
    return nullptr;
}

// The language of a locale name ("de-DE", "de_DE.UTF-8", "zh-Hant-TW", "nl_BE@euro", "C"); null
// when it is none of the eleven.
const Known* fromLocaleName(const QString& name)
{
    // Cuts off the encoding and the modifier: nl_BE@euro becomes nl-BE, which then matches Dutch
    // by language alone.
    QString tag = name.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    tag.replace(u'_', u'-');
    if (tag.isEmpty())
        return nullptr;
    if (tag == "C"_L1 || tag == "POSIX"_L1)
        return &kLanguages.front();
    // A name that QLocale does not know becomes the C locale, whose language is not in the table,
    // so the result is null.
    const QLocale locale(tag);
    if (locale.language() == QLocale::Chinese) {
        // Only Traditional Chinese ships: the script of Taiwan, Hong Kong and Macao.
        return locale.script() == QLocale::TraditionalHanScript ? find(u"tch"_s) : nullptr;
    }
    for (const Known& k : kLanguages) {
        if (k.language == locale.language())
            return &k;
    }
    return nullptr;
}

LanguageChoice toChoice(const Known& k)
{
    return {QString::fromUtf16(k.code), k.langId};
}

} // namespace

LanguageChoice ChooseLanguage(const QString& machineValue)
{
    const Known* k = find(machineValue.toLower());
    if (!k)
        k = &kLanguages.front();
    return toChoice(*k);
}

LanguageChoice ChooseLanguage(const QString& machineValue, const QStringList& uiLanguages)
{
    // Null means absent. A value that is present but unknown gives English, and the desktop's
    // languages are not tried.
    if (!machineValue.isNull())
        return ChooseLanguage(machineValue);
    for (const QString& name : uiLanguages) {
        if (const Known* k = fromLocaleName(name))
            return toChoice(*k);
    }
    return toChoice(kLanguages.front());
}

LanguageChoice ChooseLanguage()
{
    return ChooseLanguage(CUserInfo().GetMachineLanguage(), QLocale::system().uiLanguages());
}

QString TranslationFileName(const QString& code, const QString& dir)
{
    return QDir(dir).filePath(u"AddressEditorRes_"_s + code + u".qm"_s);
}

bool InstallTranslation(const QString& code, const QString& dir)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The unique_ptr deletes the translator if loading fails; after release() the application, its
    // parent, owns it.
    auto translator = std::make_unique<QTranslator>(app);
    const QString file = TranslationFileName(code, dir);
    if (!translator->load(file))
        return false;
    QCoreApplication::installTranslator(translator.release());
    qCInfo(lcFiles).noquote() << "translation" << file;

    // Qt's own texts (standard buttons) follow when the system has them; nothing if not.
    if (const Known* k = find(code); k && k->language != QLocale::English) {
        auto qt = std::make_unique<QTranslator>(app);
        QLocale locale(k->language);
        // Chinese without a script would resolve to the Simplified form, so script and territory
        // are spelled out.
        if (k->langId == 0x0404)
            locale = QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
        if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
    }
    return true;
}

} // namespace abe
