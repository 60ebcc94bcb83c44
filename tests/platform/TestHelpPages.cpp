// Every help context the program opens has its page in the build, beside the program, and the
// pages link only to each other.
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Reads the built help folder as plain files, apart from pageInLanguage, which builds its own
// small folder. ABE_BIN_DIR must name the directory that holds "help".
class TestHelpPages : public QObject
{
    Q_OBJECT

    QDir m_help;

    // Where the program looks for a context's page, taken beside the program in the build.
    static QString PageInBuild(int context)
    {
        // HelpTopicUrl points beside the running executable, which here is the test. The path is
        // made relative to the test's directory and then applied to ABE_BIN_DIR, so
        // "help/1000.html" beside the test becomes "help/1000.html" beside the program.
        const QString page = abe::HelpTopicUrl(context).toLocalFile();
        const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(page);
        return QDir(qEnvironmentVariable("ABE_BIN_DIR")).filePath(relative);
    }

    // A file that can't be opened gives a null string, so everyContextHasAPage then fails on the
    // missing title.
    static QString Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs initTestCase first and skips the other tests when it fails, so they can
        // rely on the variable and on m_help.
        QVERIFY(qEnvironmentVariableIsSet("ABE_BIN_DIR"));
        m_help = QDir(qEnvironmentVariable("ABE_BIN_DIR") + u"/help"_s);
        QVERIFY2(m_help.exists(), qPrintable(m_help.path()));
    }

    void everyContextHasAPage()
    {
        QSet<int> seen;
        for (const int context : abe::kHelpContexts) {
            QVERIFY2(!seen.contains(context), qPrintable(u"context %1 listed twice"_s.arg(context)));
            seen.insert(context);
            const QString page = PageInBuild(context);
            // A page is named after its context number, so context 1000 must lead to 1000.html.
            QCOMPARE(QFileInfo(page).fileName(), u"%1.html"_s.arg(context));
            QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
            QVERIFY2(Read(page).contains(u"<title>"_s), qPrintable(page));
        }
        // The contents page of Help > Help.
        QVERIFY(m_help.exists(u"index.html"_s));
    }

    // Links and the style sheet resolve inside the help folder; nothing is fetched from outside
    // and no page runs a script.
    void linksStayInside()
    {
        // Captures the double-quoted value of href and src, with or without blanks around the
        // equals sign.
        const QRegularExpression reference(u"(?:href|src)\\s*=\\s*\"([^\"]*)\""_s);
        const QStringList pages = m_help.entryList({u"*.html"_s}, QDir::Files);
        // The extra one is index.html, which belongs to no context. More pages than that are
        // allowed.
        QVERIFY(pages.size() >= int(abe::kHelpContexts.size()) + 1);
        for (const QString& name : pages) {
            const QString text = Read(m_help.filePath(name));
            QVERIFY2(!text.contains(u"<script"_s, Qt::CaseInsensitive), qPrintable(name));
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                // Cuts the fragment off: "1000.html#top" becomes "1000.html", and "#top" becomes
                // empty.
                const QString target = it.next().captured(1).section(u'#', 0, 0);
                // A colon would mean a scheme such as https:, a leading slash an absolute path,
                // and ".." a step out of the folder.
                QVERIFY2(!target.contains(u':') && !target.startsWith(u'/') && !target.contains(u".."_s),
                         qPrintable(name + u": "_s + target));
                // An empty target is a link within the same page, so there is no file to look for.
                if (!target.isEmpty())
                    QVERIFY2(m_help.exists(target), qPrintable(name + u": "_s + target));
            }
        }
    }

    // Each translated set has every page the English set has, its own style sheet, and links
    // that resolve inside its folder.
    void translatedSets()
    {
        const QStringList english = m_help.entryList({u"*.html"_s}, QDir::Files);
        const QStringList languages = m_help.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Each directory under help is taken for a language, so adding a language or any other
        // folder changes this count.
        QCOMPARE(languages.size(), 10);
        const QRegularExpression reference(u"(?:href|src)\\s*=\\s*\"([^\"]*)\""_s);
        for (const QString& code : languages) {
            const QDir dir(m_help.filePath(code));
            // entryList sorts by name, so the lists compare directly. A page that exists only in
            // the translation fails as well as a missing one.
            QCOMPARE(dir.entryList({u"*.html"_s}, QDir::Files), english);
            QVERIFY2(dir.exists(u"help.css"_s), qPrintable(code));
            for (const QString& name : english) {
                const QString text = Read(dir.filePath(name));
                QVERIFY2(!text.contains(u"<script"_s, Qt::CaseInsensitive), qPrintable(code + u'/' + name));
                for (auto it = reference.globalMatch(text); it.hasNext();) {
                    const QString target = it.next().captured(1).section(u'#', 0, 0);
                    QVERIFY2(!target.contains(u':') && !target.startsWith(u'/') && !target.contains(u".."_s),
                             qPrintable(code + u'/' + name + u": "_s + target));
                    // The target is looked up in the language's own folder. Falling back to an
                    // English page is no option for a link, as ".." is refused above.
                    if (!target.isEmpty())
                        QVERIFY2(dir.exists(target), qPrintable(code + u'/' + name + u": "_s + target));
                }
            }
        }
    }

    // The page in the chosen language when its folder has it, else the English page.
    void pageInLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("translated") << u"ger"_s << u"1000.html"_s << u"ger/1000.html"_s;
        QTest::addRow("missing in the language") << u"ger"_s << u"1001.html"_s << u"1001.html"_s;
        QTest::addRow("no such language folder") << u"fre"_s << u"1000.html"_s << u"1000.html"_s;
        QTest::addRow("English") << u"eng"_s << u"1000.html"_s << u"1000.html"_s;
        QTest::addRow("none chosen") << QString() << u"1000.html"_s << u"1000.html"_s;
        // The test creates x/1000.html, yet the English page is expected. A folder being there is
        // thus not enough: the code itself must be refused.
        QTest::addRow("not a language code") << u"x"_s << u"1000.html"_s << u"1000.html"_s;
    }

    void pageInLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The folders have to come first, because opening a file for writing creates the file but
        // not its directory.
        QVERIFY(QDir(dir.path()).mkpath(u"ger"_s));
        QVERIFY(QDir(dir.path()).mkpath(u"x"_s));
        for (const QString& page : {u"1000.html"_s, u"1001.html"_s, u"ger/1000.html"_s, u"x/1000.html"_s}) {
            QFile f(QDir(dir.path()).filePath(page));
            // Opening for writing is enough to create the page. It stays empty, since only its
            // presence matters, and is closed when f goes out of scope.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(abe::HelpPagePath(dir.path(), code, name), QDir(dir.path()).filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestHelpPages)
#include "TestHelpPages.moc"
