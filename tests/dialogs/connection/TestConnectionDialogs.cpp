// The connection dialogs, offscreen: controls, checks on OK, and the live search list.
#include "discovery/SnmpResponder.h"

#include "common/ScriptedPrompt.h"
#include "dialogs/connection/CDlgConnectCaution.h"
#include "dialogs/connection/CDlgConnectionType.h"
#include "dialogs/connection/CIPAddrDlg.h"
#include "dialogs/connection/CPreferenceDlg.h"
#include "dialogs/connection/ConnectionDialogs.h"
#include "settings/CUserInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// Most slots build a dialog on the stack over the shared m_userInfo and m_prompt, set its child
// widgets by object name and call accept() directly. Refusals are read from the messages m_prompt
// recorded, accepted values from the dialog or from m_userInfo. Both start fresh for each data row
// through init().
class TestConnectionDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void preferenceShowsSettings();
    void preferenceOk_data();
    void preferenceOk();
    void preferenceSpinStaysInRange();
    void ipAddressInitialState();
    void ipAddressOk_data();
    void ipAddressOk();
    void ipAddressLiveSearch();
    void ipAddressOkStopsSearch();
    void connectionTypeNetworkAsksAddress();
    void connectionTypeOfflineAndPreselection();
    void cautionSuppression();
    void runDialogsForTheDocument();

private:
    // Holds the settings files of the current row; init() replaces it, which removes the files of
    // the row before.
    std::unique_ptr<QTemporaryDir> m_dir;
    CUserInfo m_userInfo;
    ScriptedPrompt m_prompt;
};

void TestConnectionDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(u"user"_s));
    // The system scope is redirected as well because user settings fall back to it. The refusal
    // checks expect the values of an empty store: 4 seconds, "public" and no subnet.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir->filePath(u"system"_s));
    // Forgets the messages of the previous row; otherwise the comparisons with a list of exactly
    // one id would fail from the second refusal on.
    m_prompt = ScriptedPrompt();
}

void TestConnectionDialogs::preferenceShowsSettings()
{
    // All three values differ from those of an empty store, so a dialog that ignored the settings
    // would be noticed.
    m_userInfo.SetCommunityName(u"inventory"_s);
    m_userInfo.SetDiscoveryTimeOut(9);
    m_userInfo.SetSubnet(u"127.255.255.255"_s);
    CPreferenceDlg dlg(&m_userInfo, &m_prompt);
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtCommunity"_s)->text(), u"inventory"_s);
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtSearchTime"_s)->text(), u"9"_s);
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtSubnet"_s)->text(), u"127.255.255.255"_s);
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtCommunity"_s)->maxLength(), 255);
    // Two characters still allow 0 and 61 to 99, which is why the range has to be checked again on
    // OK.
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtSearchTime"_s)->maxLength(), 2);
}

void TestConnectionDialogs::preferenceOk_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("message");       // 0: accepted
    QTest::addColumn<QString>("focusEdit"); // the edit that gets the focus back
    QTest::addColumn<QString>("timeAfter"); // the search time edit afterwards

    QTest::addRow("valid ipv4") << u"127.255.255.255"_s << u"7"_s << 0 << QString() << u"7"_s;
    QTest::addRow("padded ipv4") << u"192.168.001.000"_s << u"7"_s << 0 << QString() << u"7"_s;
    // 60 is the highest search time accepted, and 1 in the IPv6 row below is the lowest. An empty
    // subnet is valid.
    QTest::addRow("empty subnet") << QString() << u"60"_s << 0 << QString() << u"60"_s;
    QTest::addRow("valid ipv6") << u"fe80::1%2"_s << u"1"_s << 0 << QString() << u"1"_s;
    QTest::addRow("subnet part 300") << u"192.168.1.300"_s << u"7"_s << 522 << u"edtSubnet"_s << u"7"_s;
    QTest::addRow("subnet host name") << u"printers"_s << u"7"_s << 522 << u"edtSubnet"_s << u"7"_s;
    // A refused time is replaced in the edit by 4, which is also what GetDiscoveryTimeOut()
    // returns while nothing is stored.
    QTest::addRow("time 0") << QString() << u"0"_s << 524 << u"edtSearchTime"_s << u"4"_s;
    QTest::addRow("time 61") << QString() << u"61"_s << 524 << u"edtSearchTime"_s << u"4"_s;
    QTest::addRow("time empty") << QString() << QString() << 524 << u"edtSearchTime"_s << u"4"_s;
    // Both fields are wrong, but only 522 appears and the time keeps its 99: checking stops at the
    // first failure.
    QTest::addRow("subnet checked first") << u"1.2.3"_s << u"99"_s << 522 << u"edtSubnet"_s << u"99"_s;
}

void TestConnectionDialogs::preferenceOk()
{
    QFETCH(QString, subnet);
    QFETCH(QString, seconds);
    QFETCH(int, message);
    QFETCH(QString, focusEdit);
    QFETCH(QString, timeAfter);

    CPreferenceDlg dlg(&m_userInfo, &m_prompt);
    dlg.show();
    // The dialog has to be on screen, since the refusal checks below look at its visibility and at
    // the application's focus.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QLineEdit*>(u"edtSubnet"_s)->setText(subnet);
    dlg.findChild<QLineEdit*>(u"edtSearchTime"_s)->setText(seconds);
    // A valid change made in every row, so that a refusal can be shown to discard the good fields
    // along with the bad one.
    dlg.findChild<QLineEdit*>(u"edtCommunity"_s)->setText(u"c0mmunity"_s);
    dlg.accept();

    if (message == 0) {
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Kept in plain decimal, so that the search covers the subnet typed.
        QCOMPARE(m_userInfo.GetSubnet(), subnet == u"192.168.001.000"_s ? u"192.168.1.0"_s : subnet);
        QCOMPARE(m_userInfo.GetDiscoveryTimeOut(), seconds.toInt());
        QCOMPARE(m_userInfo.GetCommunityName(), u"c0mmunity"_s);
        return;
    }
    // Exactly one message, even when more than one field is wrong.
    QCOMPARE(m_prompt.ids(), QList<int>{message});
    QVERIFY(dlg.isVisible());
    auto* edit = dlg.findChild<QLineEdit*>(focusEdit);
    QCOMPARE(QApplication::focusWidget(), edit);
    // The whole text is selected, so typing replaces it. For a refused time this is already the
    // restored 4.
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtSearchTime"_s)->text(), timeAfter);
    // Nothing was written.
    QCOMPARE(m_userInfo.GetDiscoveryTimeOut(), 4);
    QCOMPARE(m_userInfo.GetCommunityName(), u"public"_s);
    QCOMPARE(m_userInfo.GetSubnet(), QString());
}

void TestConnectionDialogs::preferenceSpinStaysInRange()
{
    CPreferenceDlg dlg(&m_userInfo, &m_prompt);
    auto* time = dlg.findChild<QLineEdit*>(u"edtSearchTime"_s);
    // From 59 the first click gives 60 and the second has no effect. Downwards, 2 becomes 1 and
    // stays there, with no wrap to the other end.
    time->setText(u"59"_s);
    dlg.findChild<QToolButton*>(u"spinUp"_s)->click();
    dlg.findChild<QToolButton*>(u"spinUp"_s)->click();
    QCOMPARE(time->text(), u"60"_s);
    time->setText(u"2"_s);
    dlg.findChild<QToolButton*>(u"spinDown"_s)->click();
    dlg.findChild<QToolButton*>(u"spinDown"_s)->click();
    QCOMPARE(time->text(), u"1"_s);
}

void TestConnectionDialogs::ipAddressInitialState()
{
    // The surrounding spaces and the brackets are removed for editing: " [fe80::1%3] " appears as
    // fe80::1%3.
    CIPAddrDlg dlg(&m_userInfo, &m_prompt, u" [fe80::1%3] "_s);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* edit = dlg.findChild<QLineEdit*>(u"edtAddress"_s);
    QCOMPARE(edit->text(), u"fe80::1%3"_s);
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(edit->maxLength(), 256);
    auto* list = dlg.findChild<QTreeWidget*>(u"lstResult"_s);
    QVERIFY(!list->isEnabled());
    QVERIFY(!dlg.findChild<QPushButton*>(u"btnSearchAgain"_s)->isEnabled());
    QVERIFY(!dlg.findChild<QCheckBox*>(u"chkSearchAll"_s)->isChecked());
    QCOMPARE(list->headerItem()->text(0), u"Name"_s);
    QCOMPARE(list->headerItem()->text(1), u"Location"_s);
    QCOMPARE(list->headerItem()->text(2), u"IP Address"_s);
    // Name : Location : IP Address share the width 3 : 4 : 3.
    QVERIFY(qAbs(list->columnWidth(0) * 4 - list->columnWidth(1) * 3) <= 8);
    QCOMPARE(list->columnWidth(0), list->columnWidth(2));
}

void TestConnectionDialogs::ipAddressOk_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");    // empty: refused with 522
    QTest::addColumn<QString>("editAfter"); // the edit after a refusal

    QTest::addRow("ipv4") << QString() << u"192.168.1.20"_s << u"192.168.1.20"_s << QString();
    // Address() returns IPv6 in brackets with the zone kept inside them, while the edit holds the
    // bare form.
    QTest::addRow("ipv6 with zone") << QString() << u"fe80::1%3"_s << u"[fe80::1%3]"_s << QString();
    QTest::addRow("ipv4 padded, kept decimal") << QString() << u"192.168.001.010"_s << u"192.168.1.10"_s << QString();
    // A refusal brings back the previous address, again without its brackets. The last row has
    // none to bring back, so the typed text stays.
    QTest::addRow("part 300, previous back") << u"[::1]"_s << u"192.168.1.300"_s << QString() << u"::1"_s;
    QTest::addRow("empty, no previous") << QString() << QString() << QString() << QString();
    QTest::addRow("host name, no previous") << QString() << u"printer"_s << QString() << u"printer"_s;
}

void TestConnectionDialogs::ipAddressOk()
{
    QFETCH(QString, previous);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, editAfter);
    CIPAddrDlg dlg(&m_userInfo, &m_prompt, previous);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* edit = dlg.findChild<QLineEdit*>(u"edtAddress"_s);
    edit->setText(typed);
    dlg.accept();
    // An empty expected address marks a row that must be refused, so accepted rows end here.
    if (!stored.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Address(), stored);
        return;
    }
    QCOMPARE(m_prompt.ids(), QList<int>{522});
    QVERIFY(dlg.isVisible());
    QCOMPARE(edit->text(), editAfter);
    QCOMPARE(edit->selectedText(), editAfter);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestConnectionDialogs::ipAddressLiveSearch()
{
    // The same port goes to the responders and to the dialog's search. They can share it because
    // each listens on its own loopback address.
    const int port = TestPort(0);
    SnmpResponder first("127.0.11.2", port, "MFP-A", "Floor 1");
    SnmpResponder second("127.0.11.3", port, "MFP-B", "Floor 2");
    QVERIFY(first.IsListening() && second.IsListening());
    m_userInfo.SetSubnet(u"127.255.255.255"_s);
    // The shortest time the preferences accept, which keeps the two searches of this test brief.
    m_userInfo.SetDiscoveryTimeOut(1);

    CIPAddrDlg dlg(&m_userInfo, &m_prompt, QString());
    // Must come before the box is ticked, because ticking it starts the search.
    dlg.SetSearchOverrides(qEnvironmentVariable("ABE_BIN_DIR"), port);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* check = dlg.findChild<QCheckBox*>(u"chkSearchAll"_s);
    auto* again = dlg.findChild<QPushButton*>(u"btnSearchAgain"_s);
    auto* list = dlg.findChild<QTreeWidget*>(u"lstResult"_s);

    check->setChecked(true);
    QVERIFY(list->isEnabled());
    QTRY_VERIFY(dlg.IsSearching());
    QVERIFY(!check->isEnabled());
    QVERIFY(!again->isEnabled());
    // Waits for the end of the search and for the box to be enabled again, so the checks that
    // follow do not depend on which happens first. The 10 seconds are only an upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsSearching() && check->isEnabled(), 10000);
    QVERIFY(again->isEnabled());
    QCOMPARE(list->topLevelItemCount(), 2);
    // Answers may arrive in either order, so the rows are compared as a set. The count above
    // catches a duplicate row, which a set would swallow.
    QSet<QString> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows.insert(item->text(0) + u'|' + item->text(1) + u'|' + item->text(2));
    }
    QCOMPARE(rows, (QSet<QString>{u"MFP-A|Floor 1|127.0.11.2"_s, u"MFP-B|Floor 2|127.0.11.3"_s}));

    // Search again clears the list and fills it anew.
    again->click();
    // The start has to be seen first; otherwise the wait for the end could succeed before the new
    // search has begun.
    QTRY_VERIFY(dlg.IsSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsSearching(), 10000);
    // Rows left over from the first search would make this 4.
    QCOMPARE(list->topLevelItemCount(), 2);

    // A double-click takes the row's address; OK stores it.
    QTreeWidgetItem* row = list->topLevelItem(1);
    // Emitting the signal directly avoids having to work out where the row is drawn.
    Q_EMIT list->itemDoubleClicked(row, 0);
    QCOMPARE(dlg.findChild<QLineEdit*>(u"edtAddress"_s)->text(), row->text(2));
    dlg.accept();
    QCOMPARE(dlg.Address(), row->text(2));

    // Unticking disables the list and the button.
    check->setChecked(false);
    QVERIFY(!list->isEnabled());
    QVERIFY(!again->isEnabled());
}

void TestConnectionDialogs::ipAddressOkStopsSearch()
{
    const int port = TestPort(1);
    // The reply is held back 300 ms so that it is still outstanding when OK follows the start of
    // the search, yet would fall well within the 1500 ms wait below.
    SnmpResponder agent("127.0.12.2", port, "MFP", "x", {.delayMs = 300});
    m_userInfo.SetSubnet(u"127.255.255.255"_s);
    m_userInfo.SetDiscoveryTimeOut(4);
    // A valid address, so that OK is accepted while the search is running.
    CIPAddrDlg dlg(&m_userInfo, &m_prompt, u"127.0.0.1"_s);
    dlg.SetSearchOverrides(qEnvironmentVariable("ABE_BIN_DIR"), port);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QCheckBox*>(u"chkSearchAll"_s)->setChecked(true);
    QTRY_VERIFY(dlg.IsSearching());
    dlg.accept();
    // Checked without waiting: the search must have ended by the time accept() returns.
    QVERIFY(!dlg.IsSearching());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    auto* list = dlg.findChild<QTreeWidget*>(u"lstResult"_s);
    // The number itself does not matter, only that it stays the same while events are processed.
    const int rows = list->topLevelItemCount();
    QTest::qWait(1500);
    QCOMPARE(list->topLevelItemCount(), rows); // nothing arrives after the dialog has closed
}

void TestConnectionDialogs::connectionTypeNetworkAsksAddress()
{
    CDlgConnectionType dlg(&m_userInfo, &m_prompt);
    dlg.SetAddress(u"127.0.0.5"_s);
    QStringList asked;
    bool answer = false;
    // Takes the place of the address dialog. It sees `answer` by reference, so changing the
    // variable later turns the second OK from a cancel into a new address.
    dlg.SetAddressAsker([&](QString& address) {
        asked.append(address);
        if (answer)
            address = u"[::1]"_s;
        return answer;
    });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QRadioButton*>(u"radNetwork"_s)->setChecked(true);
    dlg.accept();
    QVERIFY(dlg.isVisible()); // the IP dialog was cancelled: this one stays open
    QCOMPARE(dlg.Address(), u"127.0.0.5"_s);
    answer = true;
    dlg.accept();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetSelection(), int(CDlgConnectionType::kNetwork));
    QCOMPARE(dlg.Address(), u"[::1]"_s);
    QCOMPARE(asked, (QStringList{u"127.0.0.5"_s, u"127.0.0.5"_s}));
}

void TestConnectionDialogs::connectionTypeOfflineAndPreselection()
{
    CDlgConnectionType dlg(&m_userInfo, &m_prompt);
    // A selection of -1 falls back to USB.
    dlg.SetSelection(-1);
    QCOMPARE(dlg.GetSelection(), int(CDlgConnectionType::kUsb));
    dlg.SetSelection(2);
    dlg.SetSaveChecked(true);
    bool asked = false;
    // Returns true and notes the call at once; OK with the offline choice must not reach it.
    dlg.SetAddressAsker([&](QString&) { return asked = true; });
    QSignalSpy help(&dlg, &CDlgConnectionType::HelpRequested);
    dlg.findChild<QPushButton*>(u"btnHelp"_s)->click();
    QCOMPARE(help.size(), 1);
    // The signal carries the help topic number as its first argument.
    QCOMPARE(help.at(0).at(0).toInt(), 1030);
    dlg.accept();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!asked);
    QCOMPARE(dlg.GetSelection(), int(CDlgConnectionType::kOffline));
    QVERIFY(dlg.IsSaveChecked());
}

void TestConnectionDialogs::cautionSuppression()
{
    CDlgConnectCaution dlg(u"ZP-DN41 at 127.0.0.7"_s);
    QCOMPARE(dlg.windowTitle(), u"Unable to connect to the device"_s);
    QVERIFY(dlg.findChild<QLabel*>(u"lblText"_s)->text().startsWith(u"Unable to retrieve address data"_s));
    // The device it is about, below the text; none named, no line.
    QCOMPARE(dlg.findChild<QLabel*>(u"lblDevice"_s)->text(), u"ZP-DN41 at 127.0.0.7"_s);
    // With no device given the label does not exist at all, rather than being empty.
    QVERIFY(!CDlgConnectCaution().findChild<QLabel*>(u"lblDevice"_s));
    QVERIFY(!dlg.IsSuppressChecked());
    dlg.findChild<QCheckBox*>(u"chkDoNotShow"_s)->setChecked(true);
    QVERIFY(dlg.IsSuppressChecked());
}

void TestConnectionDialogs::runDialogsForTheDocument()
{
    // The connection dialog comes up preselected from the choice and hands back what was chosen.
    abe::ConnectionChoice choice{-1, u"[::1]"_s, true};
    // A value the dialog is not expected to report, so a handler that did not run cannot pass for
    // a preselection.
    int preselected = -2;
    // Queued before the blocking call below, so it fires inside the dialog's own event loop, where
    // the dialog is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto* dlg = qobject_cast<CDlgConnectionType*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        preselected = dlg->GetSelection();
        QVERIFY(dlg->IsSaveChecked());
        dlg->findChild<QRadioButton*>(u"radOffline"_s)->setChecked(true);
        dlg->findChild<QCheckBox*>(u"chkSave"_s)->setChecked(false);
        dlg->accept();
    });
    QVERIFY(abe::RunConnectionDialog(&m_userInfo, &m_prompt, nullptr, choice));
    // The choice held -1, which came up as the first radio, the same fallback as in
    // SetSelection().
    QCOMPARE(preselected, 0);
    QCOMPARE(choice.connectType, 2);
    QVERIFY(!choice.saveConnection);
    // Going offline asks for no address, so the one passed in comes back unchanged.
    QCOMPARE(choice.deviceAddress, u"[::1]"_s);

    // Cancel changes nothing.
    QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
    // The same variable goes on to the accepted run below, which replaces it with the bracketed
    // form of the typed address.
    QString address = u"127.0.0.9"_s;
    QVERIFY(!abe::RunIpAddressDialog(&m_userInfo, &m_prompt, nullptr, address));
    QCOMPARE(address, u"127.0.0.9"_s);

    QTimer::singleShot(0, this, [] {
        auto* dlg = qobject_cast<CIPAddrDlg*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->findChild<QLineEdit*>(u"edtAddress"_s)->setText(u"fe80::7%1"_s);
        dlg->accept();
    });
    QVERIFY(abe::RunIpAddressDialog(&m_userInfo, &m_prompt, nullptr, address));
    QCOMPARE(address, u"[fe80::7%1]"_s);

    // The caution reports back through this argument alone; ticking the box and accepting must
    // turn it to true.
    bool suppress = false;
    QTimer::singleShot(0, this, [] {
        auto* dlg = qobject_cast<CDlgConnectCaution*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->findChild<QCheckBox*>(u"chkDoNotShow"_s)->setChecked(true);
        dlg->accept();
    });
    abe::RunConnectCaution(nullptr, u"ZP-DN41 on the USB cable"_s, suppress);
    QVERIFY(suppress);
}

QTEST_MAIN(TestConnectionDialogs)
#include "TestConnectionDialogs.moc"
