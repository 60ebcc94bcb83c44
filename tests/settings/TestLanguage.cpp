/*
 * Checks how the interface language is picked and how its translated strings are put in place. The
 * choose tests feed machine values and desktop language lists to ChooseLanguage and compare the
 * three-letter code and the language ID. The translation tests go from a code to a file name, to
 * an installed translator, to the text that Str returns for a number. Installed translators belong
 * to the whole application, so they are removed after each test row.
 */
#include "settings/Language.h"

#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

    static QString qmDir() { return qEnvironmentVariable("ABE_TEST_QM_DIR"); }

    // Finds only translators whose direct parent is the application object, so it relies on
    // InstallTranslation giving them that parent.
    static void removeTranslators()
    {
        // A deleted translator leaves the application.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and data row. Otherwise the German translator
    // from loadedTranslationReplacesStrings() would still answer in missingFileKeepsEnglish(),
    // which expects English for 57344.
    void cleanup() { removeTranslators(); }

    // The match ignores case and returns the code in lower case (GER gives ger, 0x0407), but it
    // takes the whole value as it stands: a leading blank or a longer word such as german falls
    // back to eng, 0x0409.
    void choose_data()
    {
        QTest::addColumn<QString>("machineValue");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("langId");
        QTest::addRow("absent") << QString() << u"eng"_s << 0x0409;
        QTest::addRow("GER in capitals") << u"GER"_s << u"ger"_s << 0x0407;
        QTest::addRow("xyz") << u"xyz"_s << u"eng"_s << 0x0409;
        QTest::addRow("tch") << u"tch"_s << u"tch"_s << 0x0404;
        QTest::addRow("Kor") << u"Kor"_s << u"kor"_s << 0x0412;
        QTest::addRow("spa") << u"spa"_s << u"spa"_s << 0x0C0A;
        QTest::addRow("fre") << u"fre"_s << u"fre"_s << 0x040C;
        QTest::addRow("ita") << u"ita"_s << u"ita"_s << 0x0410;
        QTest::addRow("dut") << u"dut"_s << u"dut"_s << 0x0413;
        QTest::addRow("rus") << u"rus"_s << u"rus"_s << 0x0419;
        QTest::addRow("por") << u"por"_s << u"por"_s << 0x0816;
        QTest::addRow("TUR") << u"TUR"_s << u"tur"_s << 0x041F;
        QTest::addRow("eng") << u"eng"_s << u"eng"_s << 0x0409;
        QTest::addRow("blank before code") << u" ger"_s << u"eng"_s << 0x0409;
        QTest::addRow("longer word") << u"german"_s << u"eng"_s << 0x0409;
    }

    void choose()
    {
        QFETCH(QString, machineValue);
        QFETCH(QString, code);
        QFETCH(int, langId);
        const abe::LanguageChoice c = abe::ChooseLanguage(machineValue);
        QCOMPARE(c.code, code);
        QCOMPARE(int(c.langId), langId);
    }

    // Start-up selection: the machine-wide value when present, else the desktop's preferred
    // languages in order, else English; the library's language ID follows the code.
    void chooseFromLocale_data()
    {
        QTest::addColumn<QString>("machineValue");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("langId");
        // A null string stands for no machine-wide value and lets the desktop list count. A value
        // that is present settles the choice even if it is unknown: xyz on a German desktop gives
        // English, not German.
        const QString absent;
        QTest::addRow("German desktop") << absent << QStringList{u"de-DE"_s} << u"ger"_s << 0x0407;
        QTest::addRow("LANGUAGE=de") << absent << QStringList{u"de"_s, u"de-Latn-DE"_s, u"de-DE"_s} << u"ger"_s << 0x0407;
        QTest::addRow("zh_TW") << absent << QStringList{u"zh-TW"_s} << u"tch"_s << 0x0404;
        QTest::addRow("zh_HK") << absent << QStringList{u"zh_HK.UTF-8"_s} << u"tch"_s << 0x0404;
        QTest::addRow("zh_MO") << absent << QStringList{u"zh-MO"_s} << u"tch"_s << 0x0404;
        QTest::addRow("zh-Hant") << absent << QStringList{u"zh-Hant"_s} << u"tch"_s << 0x0404;
        QTest::addRow("zh_CN is not shipped") << absent << QStringList{u"zh-CN"_s} << u"eng"_s << 0x0409;
        // The script outweighs the region: zh_HK alone gives tch, but Hans in front of HK gives
        // English.
        QTest::addRow("zh-Hans-HK") << absent << QStringList{u"zh-Hans-HK"_s} << u"eng"_s << 0x0409;
        QTest::addRow("plain zh is simplified") << absent << QStringList{u"zh"_s} << u"eng"_s << 0x0409;
        QTest::addRow("ko_KR") << absent << QStringList{u"ko_KR.UTF-8"_s} << u"kor"_s << 0x0412;
        QTest::addRow("es_MX") << absent << QStringList{u"es-MX"_s} << u"spa"_s << 0x0C0A;
        QTest::addRow("fr_CA") << absent << QStringList{u"fr_CA"_s} << u"fre"_s << 0x040C;
        QTest::addRow("it_CH") << absent << QStringList{u"it-CH"_s} << u"ita"_s << 0x0410;
        // Encoding and @ suffixes are ignored, and the region does not change the ID: this gives
        // 0x0413, the same as dut in choose_data().
        QTest::addRow("nl_BE") << absent << QStringList{u"nl_BE@euro"_s} << u"dut"_s << 0x0413;
        QTest::addRow("ru_RU") << absent << QStringList{u"ru-RU"_s} << u"rus"_s << 0x0419;
        QTest::addRow("pt_BR") << absent << QStringList{u"pt-BR"_s} << u"por"_s << 0x0816;
        QTest::addRow("pt_PT") << absent << QStringList{u"pt_PT.UTF-8"_s} << u"por"_s << 0x0816;
        QTest::addRow("tr_TR") << absent << QStringList{u"tr-TR"_s} << u"tur"_s << 0x041F;
        // English counts as a match and ends the search, so de behind it is not reached. An
        // unknown entry such as ja-JP, two rows down, is passed over instead.
        QTest::addRow("en_GB") << absent << QStringList{u"en-GB"_s, u"de"_s} << u"eng"_s << 0x0409;
        QTest::addRow("C locale") << absent << QStringList{u"C"_s} << u"eng"_s << 0x0409;
        QTest::addRow("unknown, then French") << absent << QStringList{u"ja-JP"_s, u"fr-FR"_s} << u"fre"_s << 0x040C;
        QTest::addRow("none known") << absent << QStringList{u"ja"_s, u"pl"_s} << u"eng"_s << 0x0409;
        QTest::addRow("no languages") << absent << QStringList() << u"eng"_s << 0x0409;
        QTest::addRow("garbage") << absent << QStringList{u""_s, u"@"_s, u"._-"_s} << u"eng"_s << 0x0409;
        QTest::addRow("machine value over desktop") << u"kor"_s << QStringList{u"de-DE"_s} << u"kor"_s << 0x0412;
        QTest::addRow("machine value GER") << u"GER"_s << QStringList{u"fr-FR"_s} << u"ger"_s << 0x0407;
        QTest::addRow("unknown machine value means English") << u"xyz"_s << QStringList{u"de-DE"_s} << u"eng"_s
                                                             << 0x0409;
        QTest::addRow("empty machine value means English") << u""_s << QStringList{u"de-DE"_s} << u"eng"_s << 0x0409;
    }

    void chooseFromLocale()
    {
        QFETCH(QString, machineValue);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QFETCH(int, langId);
        const abe::LanguageChoice c = abe::ChooseLanguage(machineValue, uiLanguages);
        QCOMPARE(c.code, code);
        QCOMPARE(int(c.langId), langId);
    }

    void chooseFromMachineSettings()
    {
        QTemporaryDir dir;
        // setPath affects only QSettings objects created afterwards, so both scopes are redirected
        // before the first ChooseLanguage() call. This keeps the real settings of the machine out
        // of the result.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"user"_s));
        QCOMPARE(abe::ChooseLanguage().code, u"eng"_s);
        {
            // The block ends the object's life before the next check; its destructor writes the
            // pending value to disk.
            QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, u"KORVA_P2"_s, u"Address Book Editor"_s);
            machine.setValue(u"ABELANG_ZP-DN41"_s, u"GER"_s);
        }
        QCOMPARE(abe::ChooseLanguage().code, u"ger"_s);
    }

    void translationFile()
    {
        QCOMPARE(abe::TranslationFileName(u"ger"_s, u"/opt/abe"_s), u"/opt/abe/AddressEditorRes_ger.qm"_s);
    }

    void loadedTranslationReplacesStrings()
    {
        // An unset ABE_TEST_QM_DIR gives an empty string, so the test stops here instead of
        // failing later on a lookup.
        QVERIFY(!qmDir().isEmpty());
        QVERIFY(abe::InstallTranslation(u"ger"_s, qmDir()));
        QCOMPARE(abe::Str(57344), u"Adressbuch-Editor"_s);
        // Equal English texts are told apart by their number.
        QCOMPARE(abe::Str(61216), u"Name (Eintrag)"_s);
        QCOMPARE(abe::Str(500), u"Ger\u00e4tename"_s);
        // Untranslated strings stay English.
        QCOMPARE(abe::Str(61314), u"Cannot read the file."_s);
    }

    void missingFileKeepsEnglish_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dir");
        // Expects the test folder to hold no French file; the second row pairs a known code with a
        // folder that does not exist.
        QTest::addRow("no file for the code") << u"fre"_s << qmDir();
        QTest::addRow("no such folder") << u"ger"_s << u"/nonexistent/abe"_s;
    }

    void missingFileKeepsEnglish()
    {
        QFETCH(QString, code);
        QFETCH(QString, dir);
        QVERIFY(!abe::InstallTranslation(code, dir));
        QCOMPARE(abe::Str(57344), u"Address Book Editor"_s);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "TestLanguage.moc"
