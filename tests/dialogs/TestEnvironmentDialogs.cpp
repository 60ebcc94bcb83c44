/*
 * Opens the configuration and About dialogs as real widgets, then checks what they display, what
 * they leave in the settings store and which URLs they ask to open. In the configuration tests,
 * store() fills the settings through m_info, runCommand() registers a handler and then enters the
 * modal dialog, and the handler notes the opening state before it clicks anything. The test slot
 * afterwards reads the result back through the same m_info. init() points QSettings at a new
 * directory before each data row, so no row sees values stored by another. Handlers and URL
 * openers must be installed before the call or click that needs them.
 */
#include "common/ModalDriver.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CDlgConfiguration.h"
#include "platform/ExternalOpen.h"
#include "settings/CUserInfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// Lets a ConfigRecord travel in a QVariant, which addColumn<ConfigRecord>() and QFETCH rely on in
// the write tests. The macro has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(ConfigRecord)

// Environmental Settings and About, driven as the user would.
class TestEnvironmentDialogs : public QObject
{
    Q_OBJECT

    // What the dialog showed when it opened.
    struct Shown
    {
        // Stays false if the handler did not run, so a test can tell a missing dialog from one
        // whose controls were all off.
        bool opened = false;
        bool smallest = false;
        bool largest = false;
        bool realTime = false;
        bool onEnter = false;
        // Holds the state at opening, but a run that presses Reset overwrites it with the state
        // after the click.
        bool resetEnabled = false;
    };

    // The user's actions: which radios to click, whether to press Reset, OK or Cancel.
    struct Actions
    {
        QString clickAssignment; // object name of a radio, or empty
        QString clickSearch;
        bool reset = false;
        bool ok = true;
    };

    // Assigning a new directory in init() destroys the previous one together with the settings
    // files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    CUserInfo m_info;

    // A radio that cannot be found counts as unchecked. The display test therefore compares both
    // radios of a pair: if both were missing, one of the two comparisons would fail.
    static bool checked(QWidget* dlg, const QString& name)
    {
        auto* radio = dlg->findChild<QRadioButton*>(name);
        return radio && radio->isChecked();
    }

    int runCommand(const Actions& actions, Shown& shown)
    {
        // Registered before Run(), because Run() does not return until the dialog has closed.
        // Capturing by reference works for the same reason: both objects outlive the call.
        OnNextModal<CDlgConfiguration>([&actions, &shown](CDlgConfiguration* dlg) {
            shown.opened = true;
            shown.smallest = checked(dlg, u"radio1006"_s);
            shown.largest = checked(dlg, u"radio1007"_s);
            shown.realTime = checked(dlg, u"radio1026"_s);
            shown.onEnter = checked(dlg, u"radio1027"_s);
            auto* reset = dlg->findChild<QPushButton*>(u"button1088"_s);
            shown.resetEnabled = reset && reset->isEnabled();
            // The assignment radio is clicked before the search radio. An empty name is skipped,
            // and so is a name that matches no radio, which then shows up only as an unexpected
            // stored value.
            for (const QString& name : {actions.clickAssignment, actions.clickSearch}) {
                if (auto* radio = name.isEmpty() ? nullptr : dlg->findChild<QRadioButton*>(name))
                    QTest::mouseClick(radio, Qt::LeftButton);
            }
            if (actions.reset && reset) {
                QTest::mouseClick(reset, Qt::LeftButton);
                // Pressed once, the button is spent.
                shown.resetEnabled = reset->isEnabled();
            }
            actions.ok ? dlg->accept() : dlg->reject();
        });
        return CDlgConfiguration::Run(m_info);
    }

    // A QVERIFY that fails in here leaves only this helper. The failure is recorded, but the
    // calling test carries on.
    void store(const ConfigRecord& config, int conTypeSave)
    {
        QVERIFY(m_info.SetConfig(config));
        QVERIFY(m_info.SetConTypeSave(conTypeSave));
    }

    // The arguments follow the order of the assignments below: config(1, 0, 2, 0x81) means
    // deviceAccess 1, searchMode 0, newIdAssignment 2 and messageFlags 0x81.
    static ConfigRecord config(qint32 w1, qint32 search, qint32 assignment, quint32 flags)
    {
        ConfigRecord c;
        c.deviceAccess = w1;
        c.searchMode = search;
        c.newIdAssignment = assignment;
        c.messageFlags = flags;
        return c;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(u"user"_s));
        // A user-scope QSettings falls back to the system scope for keys it lacks, so both must be
        // redirected or settings of the machine could leak into the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir->filePath(u"system"_s));
    }

    void controlsShowTheStoredValues_data()
    {
        QTest::addColumn<int>("assignment");
        QTest::addColumn<int>("searchMode");
        QTest::addColumn<int>("conTypeSave");
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<bool>("resetEnabled");
        QTest::addRow("defaults") << 1 << 1 << 1 << true << true << true;
        QTest::addRow("largest, on Enter, nothing saved") << 2 << 0 << 0 << false << false << false;
        // Unknown values fall to different sides: 7 is not 1 and shows as largest, while -3 is not
        // 0 and shows as real-time.
        QTest::addRow("odd stored words") << 7 << -3 << 1 << false << true << true;
    }

    void controlsShowTheStoredValues()
    {
        QFETCH(int, assignment);
        QFETCH(int, searchMode);
        QFETCH(int, conTypeSave);
        QFETCH(bool, smallest);
        QFETCH(bool, realTime);
        QFETCH(bool, resetEnabled);
        store(config(1, searchMode, assignment, 0), conTypeSave);

        Shown shown;
        // No clicks, no Reset, then Cancel: the run only looks at the opening state.
        QCOMPARE(runCommand({{}, {}, false, false}, shown), int(QDialog::Rejected));
        QVERIFY(shown.opened);
        QCOMPARE(shown.smallest, smallest);
        QCOMPARE(shown.largest, !smallest);
        QCOMPARE(shown.realTime, realTime);
        QCOMPARE(shown.onEnter, !realTime);
        QCOMPARE(shown.resetEnabled, resetEnabled);
    }

    // What OK writes, from what was stored and what the user did.
    void writes_data()
    {
        QTest::addColumn<ConfigRecord>("before");
        QTest::addColumn<int>("conTypeSaveBefore");
        QTest::addColumn<QString>("clickAssignment");
        QTest::addColumn<QString>("clickSearch");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<ConfigRecord>("after");
        QTest::addColumn<int>("conTypeSaveAfter");

        // The caution was suppressed while the connection is saved: OK alone keeps both.
        QTest::addRow("ok keeps word 4 with the flag on")
            << config(1, 1, 1, 1) << 1 << QString() << QString() << false << config(1, 1, 1, 1) << 1;
        // ... and does not suppress the caution just because the connection is saved.
        QTest::addRow("ok keeps word 4 clear")
            << config(1, 1, 1, 0) << 1 << QString() << QString() << false << config(1, 1, 1, 0) << 1;
        // 0x81 sets bit 0 and bit 7; pressing OK without Reset must hand back both.
        QTest::addRow("ok keeps other bits with the flag off")
            << config(1, 0, 2, 0x81) << 0 << QString() << QString() << false << config(1, 0, 2, 0x81) << 0;
        // radio1007 turns the assignment from 1 to 2 and radio1027 turns the search mode from 1 to
        // 0, while the saved connection value stays 1.
        QTest::addRow("largest and on Enter")
            << config(1, 1, 1, 0) << 1 << u"radio1007"_s << u"radio1027"_s << false << config(1, 0, 2, 0) << 1;
        QTest::addRow("back to smallest and real-time")
            << config(1, 0, 2, 0) << 0 << u"radio1006"_s << u"radio1026"_s << false << config(1, 1, 1, 0) << 0;
        QTest::addRow("word 1 carried through")
            << config(0, 1, 1, 0) << 1 << QString() << QString() << false << config(0, 1, 1, 0) << 1;
        // The stored 5 is shown as largest, and OK writes the value of the checked radio, so 5
        // becomes 2 even though nothing was clicked.
        QTest::addRow("odd assignment becomes largest")
            << config(1, 1, 5, 0) << 1 << QString() << QString() << false << config(1, 1, 2, 0) << 1;
        QTest::addRow("reset clears the flag and word 4")
            << config(1, 1, 1, 0x1) << 1 << QString() << QString() << true << config(1, 1, 1, 0) << 0;
        // Reset clears the whole flags word, 0x3 to 0, and not just bit 0. The radio clicked
        // before it still takes effect.
        QTest::addRow("reset with other changes")
            << config(1, 1, 1, 0x3) << 1 << u"radio1007"_s << QString() << true << config(1, 1, 2, 0) << 0;
    }

    void writes()
    {
        QFETCH(ConfigRecord, before);
        QFETCH(int, conTypeSaveBefore);
        QFETCH(QString, clickAssignment);
        QFETCH(QString, clickSearch);
        QFETCH(bool, reset);
        QFETCH(ConfigRecord, after);
        QFETCH(int, conTypeSaveAfter);
        store(before, conTypeSaveBefore);

        Shown shown;
        QCOMPARE(runCommand({clickAssignment, clickSearch, reset, true}, shown), int(QDialog::Accepted));
        QVERIFY(shown.opened);
        if (reset)
            QVERIFY(!shown.resetEnabled);
        ConfigRecord stored;
        QVERIFY(m_info.GetConfig(stored));
        QCOMPARE(stored, after);
        QCOMPARE(m_info.GetConTypeSave(), conTypeSaveAfter);
    }

    void cancelWritesNothing()
    {
        // Nothing stored: Cancel after every change must leave the store without the values.
        Shown shown;
        QCOMPARE(runCommand({u"radio1007"_s, u"radio1027"_s, true, false}, shown), int(QDialog::Rejected));
        QVERIFY(shown.opened);
        // Reads the store directly, so that a default supplied by m_info cannot hide whether a key
        // exists.
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, u"KORVA_P2"_s, u"ZP-DN41/Address Book Editor"_s);
        QVERIFY(user.allKeys().isEmpty());

        // Second round with values present: Reset was pressed here too, yet flags 1 and saved
        // connection 1 survive, so Reset takes effect only with OK.
        store(config(1, 1, 1, 1), 1);
        QCOMPARE(runCommand({u"radio1007"_s, u"radio1027"_s, true, false}, shown), int(QDialog::Rejected));
        ConfigRecord stored;
        QVERIFY(m_info.GetConfig(stored));
        QCOMPARE(stored, config(1, 1, 1, 1));
        QCOMPARE(m_info.GetConTypeSave(), 1);
    }

    void aboutShowsModelTitleVersionAndMaker()
    {
        CAboutDlg dlg(u"1,2,0,3"_s);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* model = dlg.findChild<QLabel*>(u"static1014"_s);
        QVERIFY(model);
        QCOMPARE(model->text(), u"KORVA ZP-DN41"_s);
        QVERIFY(model->font().bold());
        QCOMPARE(model->font().weight(), QFont::Bold);
        QCOMPARE(model->font().pointSize(), 18);
        QCOMPARE(dlg.findChild<QLabel*>(u"static1015"_s)->text(), u"Address Book Editor\n"_s);
        QCOMPARE(dlg.findChild<QLabel*>(u"static1016"_s)->text(), u"Version 1.2.0.3"_s);
        QVERIFY(!dlg.findChild<QLabel*>(u"static1017"_s)->text().isEmpty());
        QVERIFY(!dlg.findChild<QLabel*>(u"icon1013"_s)->pixmap().isNull());
        // The title and maker keep the dialog's font.
        QVERIFY(!dlg.findChild<QLabel*>(u"static1015"_s)->font().bold());
        // The button that opens the web site has the focus when the dialog comes up.
        QCOMPARE(QApplication::focusWidget(), dlg.findChild<QPushButton*>(u"button1097"_s));
    }

    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::addRow("commas") << u"1,2,0,3"_s << u"Version 1.2.0.3"_s;
        QTest::addRow("dots") << u"0.4.1"_s << u"Version 0.4.1"_s;
        // Without a version the line is empty, with no bare "Version" left over.
        QTest::addRow("unreadable") << QString() << QString();
    }

    void versionLine()
    {
        QFETCH(QString, version);
        QTEST(CAboutDlg::VersionLine(version), "line");
    }

    void webSiteButtonOpensTheBuiltInAddress()
    {
        QList<QUrl> opened;
        // The opener refers to the local list, so it is taken out again right after the click,
        // before a failing comparison can leave the function.
        abe::SetUrlOpener([&opened](const QUrl& url) {
            opened.append(url);
            return false; // a failing browser is ignored
        });
        CAboutDlg dlg(u"1"_s);
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton*>(u"button1097"_s), Qt::LeftButton);
        abe::SetUrlOpener({});
        QCOMPARE(opened, QList<QUrl>{QUrl(u"https://www.korva.example/"_s)});
        // The opener returned false, and the dialog must still be open.
        QVERIFY(dlg.isVisible());
    }

    void helpOpensTopic1010()
    {
        QList<QUrl> opened;
        abe::SetUrlOpener([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        CDlgConfiguration dlg;
        dlg.show();
        auto* help = dlg.findChild<QDialogButtonBox*>();
        QVERIFY(help);
        QTest::mouseClick(help->button(QDialogButtonBox::Help), Qt::LeftButton);
        abe::SetUrlOpener({});
        QCOMPARE(opened, QList<QUrl>{abe::HelpTopicUrl(1010)});
        // Checks the path itself, since the comparison above would also pass if HelpTopicUrl()
        // built a different one. first() is valid here because that comparison has already
        // required exactly one entry.
        QVERIFY(opened.first().toLocalFile().endsWith(u"/help/1010.html"_s));
    }
};

QTEST_MAIN(TestEnvironmentDialogs)
#include "TestEnvironmentDialogs.moc"
