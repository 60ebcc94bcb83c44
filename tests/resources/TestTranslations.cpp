// The translation sources (src/resources/translations/AddressEditorRes_<code>.ts) against the
// string table: every text translated, with the English text's placeholders, accelerators,
// shortcuts and line breaks; menus without new accelerator clashes; the compiled .qm files give
// the same texts through abe::Str. Failures name the language and the string's number.
#include "resources/StringTable.h"
#include "views/MenuResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    int id;
    const char* text;
};

constexpr Entry kTable[] = {
#include "resources/StringTableData.inc"
};

// Texts the program uses as names rather than showing them: settings value names and keys, file
// names and extensions. A translation must leave them as they are, or settings and files would
// change with the language.
constexpr int kNames[] = {103,  110,  142,  144,   156,   198,   199,   202,   2690,  2691,  2692,
                          2693, 61210, 61211, 61212, 61245, 61248, 61249, 61268, 61276, 61313};

// The languages that ship besides English.
const QStringList kCodes{u"tch"_s, u"kor"_s, u"ger"_s, u"spa"_s, u"fre"_s,
                         u"ita"_s, u"dut"_s, u"rus"_s, u"por"_s, u"tur"_s};

struct Message
{
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

struct TsFile
{
    QString error;
    QMap<int, Message> messages; // by string number
};

TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = u"cannot open "_s + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == "name"_L1) {
            context = xml.readElementText();
        } else if (name == "message"_L1) {
            current = {};
            comment.clear();
        } else if (name == "source"_L1) {
            current.source = xml.readElementText();
        } else if (name == "comment"_L1) {
            comment = xml.readElementText();
        } else if (name == "translation"_L1) {
            current.type = xml.attributes().value("type"_L1).toString();
            current.translation = xml.readElementText();
            bool ok = false;
            const int id = comment.toInt(&ok);
            if (context != "StringTable"_L1 || !ok) {
                ts.error = u"%1: message outside the string table (context %2, comment %3)"_s.arg(path, context, comment);
                return ts;
            }
            if (ts.messages.contains(id)) {
                ts.error = u"%1: string %2 twice"_s.arg(path).arg(id);
                return ts;
            }
            ts.messages.insert(id, current);
        }
    }
    if (xml.hasError())
        ts.error = u"%1: %2 (line %3)"_s.arg(path, xml.errorString()).arg(xml.lineNumber());
    return ts;
}

QString TranslationsDir()
{
    return QStringLiteral(ABE_TRANSLATIONS_DIR);
}

// The placeholders FormatStr fills, in order, and literal percent signs.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression re(u"%(%|[-0]*[0-9]*[sd])"_s);
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    return found;
}

// The accelerator letters ("&F"; "&&" is a literal ampersand) of the text before the tab.
QList<QChar> Accelerators(const QString& text)
{
    const QString label = text.section(u'\t', 0, 0);
    QList<QChar> keys;
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label.at(i) != u'&')
            continue;
        if (label.at(i + 1) != u'&')
            keys.append(label.at(i + 1).toLower());
        ++i;
    }
    return keys;
}

QString Shortcut(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab + 1);
}

// The text ids of each menu (menu bar, popup, context menu): items and titled popups of the
// same level are shown together and must not share an accelerator.
void CollectMenus(int menu, const std::vector<abe::menus::MenuItem>& items, std::vector<std::vector<int>>& out)
{
    std::vector<int> level;
    for (const auto& item : items) {
        if (item.id > 0)
            level.push_back(abe::MenuTextId(menu, item.id));
        else if (item.id < 0 && item.id != abe::menus::kUntitledPopup)
            level.push_back(abe::MenuTextId(menu, -item.id));
        if (item.id < 0)
            CollectMenus(menu, item.items, out);
    }
    if (level.size() > 1)
        out.push_back(std::move(level));
}

std::vector<std::vector<int>> AllMenus()
{
    std::vector<std::vector<int>> menus;
    for (int menu = 100; menu < 300; ++menu) {
        if (const auto* items = abe::menus::MenuResource(menu))
            CollectMenus(menu, *items, menus);
    }
    return menus;
}

// Pairs of items in one menu (or one dialog) that share an accelerator, as "id/id" with the
// smaller id first.
std::set<std::pair<int, int>> Clashes(const std::vector<int>& ids, const std::function<QString(int)>& text)
{
    std::set<std::pair<int, int>> clashes;
    QHash<QChar, QList<int>> byKey;
    for (const int id : ids) {
        for (const QChar key : Accelerators(text(id)))
            byKey[key].append(id);
    }
    for (const auto& users : std::as_const(byKey)) {
        for (qsizetype i = 0; i < users.size(); ++i) {
            for (qsizetype j = i + 1; j < users.size(); ++j)
                clashes.insert(std::minmax(users.at(i), users.at(j)));
        }
    }
    return clashes;
}

// The dialog texts of each dialog template: they share one window and its accelerators.
std::vector<std::vector<int>> AllDialogs()
{
    std::map<int, std::vector<int>> byDialog;
    for (const Entry& e : kTable) {
        if (e.id >= 1000000000)
            byDialog[(e.id - 1000000000) / 100000].push_back(e.id);
    }
    std::vector<std::vector<int>> dialogs;
    for (auto& [dialog, ids] : byDialog)
        dialogs.push_back(std::move(ids));
    return dialogs;
}

QString English(int id)
{
    return abe::StrBuiltIn(id);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    QHash<QString, TsFile> m_files;

    const TsFile& Load(const QString& code)
    {
        auto it = m_files.find(code);
        if (it == m_files.end())
            it = m_files.insert(code, ReadTs(QDir(TranslationsDir()).filePath(u"AddressEditorRes_"_s + code + u".ts"_s)));
        return *it;
    }

    static void LanguageRows()
    {
        QTest::addColumn<QString>("code");
        const QStringList files = QDir(TranslationsDir()).entryList({u"AddressEditorRes_*.ts"_s}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString code = file.section(u'_', 1).section(u'.', 0, 0);
            QTest::newRow(qPrintable(code)) << code;
        }
    }

private Q_SLOTS:
    void everyLanguageShips()
    {
        const QDir dir(TranslationsDir());
        for (const QString& code : kCodes)
            QVERIFY2(dir.exists(u"AddressEditorRes_"_s + code + u".ts"_s), qPrintable(code));
        QCOMPARE(dir.entryList({u"AddressEditorRes_*.ts"_s}, QDir::Files).size(), kCodes.size());
    }

    // Every text of the table is there, finished and not empty, for the English text it
    // translates; nothing stays of texts the table no longer has.
    void complete_data() { LanguageRows(); }
    void complete()
    {
        QFETCH(QString, code);
        const TsFile& ts = Load(code);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList problems;
        for (const Entry& e : kTable) {
            const QString english = QString::fromUtf8(e.text);
            const auto it = ts.messages.constFind(e.id);
            if (it == ts.messages.cend()) {
                problems << u"%1 %2: missing"_s.arg(code).arg(e.id);
                continue;
            }
            if (it->source != english)
                problems << u"%1 %2: translates an older English text \"%3\""_s.arg(code).arg(e.id).arg(it->source);
            if (!it->type.isEmpty())
                problems << u"%1 %2: %3"_s.arg(code).arg(e.id).arg(it->type);
            if (it->translation.trimmed().isEmpty() && !english.trimmed().isEmpty())
                problems << u"%1 %2: empty"_s.arg(code).arg(e.id);
        }
        for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
            if (!abe::HasStr(it.key()) && it->type != "vanished"_L1 && it->type != "obsolete"_L1)
                problems << u"%1 %2: not in the string table"_s.arg(code).arg(it.key());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // What the program relies on in a text stays as in English: the placeholders in number, kind
    // and order, the accelerator count, the shortcut after a tab, the line breaks (a command's
    // "status prompt\ntooltip" and the breaks the layout needs), and names kept verbatim.
    void structureKept_data() { LanguageRows(); }
    void structureKept()
    {
        QFETCH(QString, code);
        const TsFile& ts = Load(code);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList problems;
        for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
            const int id = it.key();
            if (!abe::HasStr(id) || it->translation.isEmpty())
                continue;
            const QString english = English(id);
            const QString& text = it->translation;
            const auto problem = [&](const QString& what) { problems << u"%1 %2: %3"_s.arg(code).arg(id).arg(what); };
            if (Placeholders(text) != Placeholders(english))
                problem(u"placeholders %1, English %2"_s.arg(Placeholders(text).join(u' '), Placeholders(english).join(u' ')));
            if (Accelerators(text).size() != Accelerators(english).size())
                problem(u"%1 accelerator(s), English %2"_s.arg(Accelerators(text).size()).arg(Accelerators(english).size()));
            if (Shortcut(text) != Shortcut(english))
                problem(u"shortcut \"%1\", English \"%2\""_s.arg(Shortcut(text), Shortcut(english)));
            if (text.count(u'\n') != english.count(u'\n'))
                problem(u"%1 line break(s), English %2"_s.arg(text.count(u'\n')).arg(english.count(u'\n')));
        }
        for (const int id : kNames) {
            const auto it = ts.messages.constFind(id);
            if (it != ts.messages.cend() && it->translation != English(id))
                problems << u"%1 %2: a name, must stay \"%3\""_s.arg(code).arg(id).arg(English(id));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Items shown together (one menu level, one dialog) get distinct accelerators. Where English
    // itself repeats a letter the translation may too; a clash English does not have fails.
    void acceleratorsUnique_data() { LanguageRows(); }
    void acceleratorsUnique()
    {
        QFETCH(QString, code);
        const TsFile& ts = Load(code);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        const auto translated = [&](int id) {
            const auto it = ts.messages.constFind(id);
            return it == ts.messages.cend() ? QString() : it->translation;
        };
        QStringList problems;
        const auto check = [&](const std::vector<std::vector<int>>& groups, const QString& kind) {
            for (const auto& ids : groups) {
                const auto english = Clashes(ids, English);
                for (const auto& [a, b] : Clashes(ids, translated)) {
                    if (!english.contains({a, b}))
                        problems << u"%1 %2 and %3: same accelerator in one %4 (\"%5\", \"%6\")"_s.arg(code)
                                        .arg(a)
                                        .arg(b)
                                        .arg(kind, translated(a), translated(b));
                }
            }
        };
        const auto menus = AllMenus();
        QVERIFY(menus.size() > 10);
        check(menus, u"menu"_s);
        check(AllDialogs(), u"dialog"_s);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The compiled file beside the program gives every translated text through abe::Str.
    void compiledFileMatches_data() { LanguageRows(); }
    void compiledFileMatches()
    {
        QFETCH(QString, code);
        const TsFile& ts = Load(code);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        const QString qm = QDir(qEnvironmentVariable("ABE_BIN_DIR")).filePath(u"AddressEditorRes_"_s + code + u".qm"_s);
        QTranslator translator;
        QVERIFY2(translator.load(qm), qPrintable(qm));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QStringList problems;
        for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
            if (abe::HasStr(it.key()) && !it->translation.isEmpty() && abe::Str(it.key()) != it->translation)
                problems << u"%1 %2: \"%3\" from the .qm"_s.arg(code).arg(it.key()).arg(abe::Str(it.key()));
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
