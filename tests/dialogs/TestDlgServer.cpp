// The printer server entry dialog: opening, SMB and FTP fields, the OK sequence, and the
// hand-over to the quick setting wizard with the link to its shared-folder record.
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgAioServerMember.h"
#include "dialogs/CDlgSMBEasySettingStep3.h"
#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "model/CAdrData.h"
#include "model/CAdrShareData.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingState.h"
#include "scansetup/CScanSetupContext.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSandbox.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a record from the fields the tests vary. Login name and password stay unset, so a test
// that needs them sets them afterwards. Port 0 is used for a new entry, and the dialog then shows
// the default port of the type.
CAdrMemberAioServer Server(quint16 id, const QString& name, const QString& host, quint16 type, int port,
                           const QString& share = {})
{
    CAdrMemberAioServer r;
    r.SetID(id);
    r.SetName(name);
    r.SetServerName(host);
    r.SetServerType(type);
    r.SetPort(port);
    r.SetShareName(share);
    return r;
}

// Occupies IDs 1 and 2; the edited records use 3 to 5 and so collide only when a test types a
// taken ID. "Office" on pc1 is the entry that the duplicate question looks for, and ID 2 the one
// that raises the overwrite question.
CAdrData ServerBook()
{
    CAdrData d;
    const auto office = Server(1, u"Office"_s, u"pc1"_s, CAdrMemberAioServer::kTypeSmb, 139, u"scans"_s);
    const auto ftp = Server(2, u"Upload"_s, u"ftp.example"_s, CAdrMemberAioServer::kTypeFtp, 21);
    d.PutAioServer(&office);
    d.PutAioServer(&ftp);
    return d;
}

// Expected text when required fields are empty: a heading, a blank line, then one label per line
// with no line break at the end. The labels must be given in the order in which the dialog lists
// them.
QString Fill(const QStringList& labels)
{
    return u"Fill in\n\n"_s + labels.join(u'\n');
}

// Expected text for a field with characters that are not allowed: string 61282 with the field's
// label put in, then the hint on a line of its own. The label and the hint are string IDs, so the
// test follows the string table instead of repeating its wording.
QString Invalid(int fieldId, int hintId)
{
    return abe::FormatStr(61282, {abe::Str(fieldId)}) + u'\n' + abe::Str(hintId);
}

// Looks a widget up by object name at any depth and gives null when neither name nor type fits.
// The object names are thus part of what the tests expect: renaming a widget in the dialog means
// changing them here too.
template <class W> W* Child(QWidget& w, const char* name)
{
    return w.findChild<W*>(QLatin1String(name));
}

QLineEdit* Edit(QWidget& w, const char* name)
{
    return Child<QLineEdit>(w, name);
}

// Asks the dialog for its own focus widget, which works even when the test window is not the
// active one. Gives an empty string when no child has had the focus.
QString FocusName(QDialog& dlg)
{
    return dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString();
}

} // namespace

// The members form a small scan setup around a sandboxed share system, and init() rebuilds it for
// every test row. Each test adds a record to edit and a CAdrShareData, which links the entry to a
// shared folder through its server ID, 0 meaning no link. The dialog works on both in place, so
// the tests check the two objects after the OK click.
class TestDlgServer : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, removed with the test object. Each test function works in a
    // subfolder of its own.
    QTemporaryDir m_tmp;
    // Declared ahead of the scan share and the share operations that are built from it, so it is
    // destroyed after them.
    std::unique_ptr<abe::CShareSystemSandbox> m_sys;
    // Shared by the dialog, the scan share and the share operations, so a check that nothing was
    // shown covers messages from any of them.
    ScriptedPrompt m_prompt;
    std::unique_ptr<abe::CScanShare> m_scanShare;
    std::unique_ptr<abe::CDocShareOps> m_ops;
    // Receives the user name and password that the wizard sets up for Auto Share; wizardHandOver
    // compares the dialog's fields with them.
    abe::CQuickSettingState m_state;
    // Holds plain pointers to the members above and owns nothing. A test may point it at its own
    // objects, since init() sets it up anew for the next row.
    abe::CScanSetupContext m_setup;
    QString m_root;

    // Creates the folder together with any missing parents under the current test's root and
    // returns its path, ready to be typed into the wizard.
    QString Folder(const QString& rel)
    {
        const QString p = QDir(m_root).filePath(rel);
        QDir().mkpath(p);
        return p;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so no row sees
    // the shares, messages or pointers of another.
    void init()
    {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        // The rows of one function share the same path, so what the previous row left there has to
        // go first.
        QDir(m_root).removeRecursively();
        m_sys = std::make_unique<abe::CShareSystemSandbox>(m_root + u"/box"_s);
        // Assigned in place instead of created anew: shown messages and queued answers are cleared
        // while the object keeps its address.
        m_prompt = ScriptedPrompt();
        m_scanShare = std::make_unique<abe::CScanShare>(*m_sys, m_prompt);
        // Uses false and an empty helper factory, the plain case without elevation. Tests that
        // need the elevated case build their own operations with true and a factory that yields no
        // helper.
        m_ops = std::make_unique<abe::CDocShareOps>(*m_scanShare, m_prompt, false, abe::CDocShareOps::HelperFactory());
        m_state = abe::CQuickSettingState();
        m_setup = abe::CScanSetupContext();
        // The context was just reset, and the objects its earlier pointers led to have been
        // replaced, so all three have to be set again.
        m_setup.scanShare = m_scanShare.get();
        m_setup.shareOps = m_ops.get();
        m_setup.state = &m_state;
    }

    // What the dialog shows when it opens, by kind of entry.
    void opening_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("defaultPort");
        QTest::addColumn<QString>("portText");
        // A stored port of 0 opens as the type's default with the box ticked. 445, in the next
        // row, is a stored value other than 139 and therefore opens with the box off and the field
        // editable.
        QTest::newRow("new SMB") << CAdrMemberAioServer::kTypeSmb << QString() << 0 << true << u"139"_s;
        QTest::newRow("SMB on 445") << CAdrMemberAioServer::kTypeSmb << u"Lab"_s << 445 << false << u"445"_s;
        QTest::newRow("FTP on 21") << CAdrMemberAioServer::kTypeFtp << u"Lab"_s << 21 << true << u"21"_s;
        QTest::newRow("FTP on 6000") << CAdrMemberAioServer::kTypeFtp << u"Lab"_s << 6000 << false << u"6000"_s;
    }
    void opening()
    {
        QFETCH(quint16, type);
        QFETCH(QString, name);
        QFETCH(int, port);
        QFETCH(bool, defaultPort);
        QFETCH(QString, portText);
        const bool smb = type == CAdrMemberAioServer::kTypeSmb;
        // The share name is set for FTP records too, so the test proves that the dialog shows it
        // empty there instead of merely having nothing to show.
        CAdrMemberAioServer record = Server(3, name, u"host"_s, type, port, u"share"_s);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), u"Server Address - 003 : "_s + name);
        QCOMPARE(Edit(dlg, "idEdit")->text(), u"03"_s);
        QCOMPARE(Child<QRadioButton>(dlg, "smbRadio")->isChecked(), smb);
        QCOMPARE(Child<QRadioButton>(dlg, "ftpRadio")->isChecked(), !smb);
        QCOMPARE(Child<QCheckBox>(dlg, "defaultPortCheck")->isChecked(), defaultPort);
        QCOMPARE(Edit(dlg, "portEdit")->text(), portText);
        QCOMPARE(Edit(dlg, "portEdit")->isEnabled(), !defaultPort);
        QCOMPARE(Edit(dlg, "shareNameEdit")->isEnabled(), smb);
        QCOMPARE(Edit(dlg, "shareNameEdit")->text(), smb ? u"share"_s : QString());
        QCOMPARE(Child<QPushButton>(dlg, "wizardButton")->isEnabled(), smb);
        QCOMPARE(Edit(dlg, "passwordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(Edit(dlg, "confirmEdit")->echoMode(), QLineEdit::Password);
        // The member list and its button exist in this dialog but stay hidden. The check depends
        // on the show() call above, since children of a dialog that was never shown are not
        // visible either.
        QVERIFY(!Child<QWidget>(dlg, "memberList")->isVisible());
        QVERIFY(!Child<QWidget>(dlg, "membershipButton")->isVisible());
        // The title follows the name field while it is edited, without waiting for OK.
        Edit(dlg, "nameEdit")->setText(u"Renamed"_s);
        QCOMPARE(dlg.windowTitle(), u"Server Address - 003 : Renamed"_s);
    }

    // FTP empties and disables the share name and takes port 21; SMB takes 139 back but not
    // the share name. With the box off the port stays as typed.
    void typeSwitch()
    {
        // Port 0 opens with the default box ticked, and only in that state does the type switch
        // change the port.
        CAdrMemberAioServer record = Server(4, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0, u"docs"_s);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        Child<QRadioButton>(dlg, "ftpRadio")->click();
        QCOMPARE(Edit(dlg, "shareNameEdit")->text(), QString());
        QVERIFY(!Edit(dlg, "shareNameEdit")->isEnabled());
        QCOMPARE(Edit(dlg, "portEdit")->text(), u"21"_s);
        QVERIFY(!Child<QPushButton>(dlg, "wizardButton")->isEnabled());
        Child<QRadioButton>(dlg, "smbRadio")->click();
        // The share name "docs" was dropped on the way to FTP and is not remembered: returning to
        // SMB enables an empty field.
        QCOMPARE(Edit(dlg, "shareNameEdit")->text(), QString());
        QVERIFY(Edit(dlg, "shareNameEdit")->isEnabled());
        QCOMPARE(Edit(dlg, "portEdit")->text(), u"139"_s);
        QVERIFY(Child<QPushButton>(dlg, "wizardButton")->isEnabled());

        Child<QCheckBox>(dlg, "defaultPortCheck")->click();
        QVERIFY(Edit(dlg, "portEdit")->isEnabled());
        Edit(dlg, "portEdit")->setText(u"5000"_s);
        Child<QRadioButton>(dlg, "ftpRadio")->click();
        QCOMPARE(Edit(dlg, "portEdit")->text(), u"5000"_s);
        // Ticking the box again discards the typed 5000 and takes the default of the type now
        // selected, FTP, hence 21 and not 139.
        Child<QCheckBox>(dlg, "defaultPortCheck")->click();
        QCOMPARE(Edit(dlg, "portEdit")->text(), u"21"_s);
        QVERIFY(!Edit(dlg, "portEdit")->isEnabled());
    }

    // The OK sequence: message, whether the dialog closes and where the focus goes.
    void okSequence_data()
    {
        // Every row fills all the fields of a new entry with ID 3 and clicks OK once. An empty
        // message means that the dialog must accept and close; otherwise exactly that text must
        // appear.
        QTest::addColumn<bool>("smb");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("shareName");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("port"); // empty: the default
        QTest::addColumn<QString>("message");
        // Left empty where the focus is not checked: in accepted rows and when required fields are
        // missing.
        QTest::addColumn<QString>("focus");

        const QString ok;
        QTest::newRow("SMB fine") << true << u"03"_s << u"Lab"_s << u"192.168.0.5"_s << u"scans"_s << u"me"_s << u"pw"_s
                                  << u"pw"_s << QString() << ok << QString();
        // Hyphen and colon are allowed in a server name. The rows with an underscore and a blank
        // show the other side of the rule, with hint 61285.
        QTest::newRow("host with - and :") << true << u"03"_s << u"Lab"_s << u"host-a:1"_s << u"s"_s << QString()
                                           << QString() << QString() << QString() << ok << QString();
        QTest::newRow("FTP without share") << false << u"03"_s << u"Lab"_s << u"ftp"_s << QString() << QString()
                                           << QString() << QString() << QString() << ok << QString();
        // All missing fields are collected in one message. Login, password and confirmation are
        // empty as well but are not listed, so they are optional.
        QTest::newRow("all empty") << true << QString() << QString() << QString() << QString() << QString() << QString()
                                   << QString() << QString()
                                   << Fill({u"Address ID"_s, u"Name"_s, u"Server Name / IP Address"_s, u"Share Name"_s})
                                   << QString();
        QTest::newRow("SMB without share")
            << true << u"03"_s << u"Lab"_s << u"h"_s << QString() << QString() << QString() << QString() << QString()
            << Fill({u"Share Name"_s}) << QString();
        // 33 is the first ID above the range of 32. The other required fields are filled, as the
        // message for missing fields would otherwise come up instead.
        QTest::newRow("ID 33") << true << u"33"_s << u"Lab"_s << u"h"_s << u"s"_s << QString() << QString() << QString()
                               << QString()
                               << u"The value of ID is illegal.\nPlease specify the number within the range "
                                  u"from 1 to 32."_s
                               << u"idEdit"_s;
        QTest::newRow("name not ASCII") << true << u"03"_s << u"Läb"_s << u"h"_s << u"s"_s << QString() << QString()
                                        << QString() << QString() << Invalid(61216, 61283) << u"nameEdit"_s;
        QTest::newRow("host with _") << true << u"03"_s << u"Lab"_s << u"my_host"_s << u"s"_s << QString() << QString()
                                     << QString() << QString() << Invalid(61222, 61285) << u"serverNameEdit"_s;
        QTest::newRow("host with blank") << true << u"03"_s << u"Lab"_s << u"my host"_s << u"s"_s << QString()
                                         << QString() << QString() << QString() << Invalid(61222, 61285)
                                         << u"serverNameEdit"_s;
        QTest::newRow("share not ASCII") << true << u"03"_s << u"Lab"_s << u"h"_s << u"sä"_s << QString() << QString()
                                         << QString() << QString() << Invalid(61223, 61283) << u"shareNameEdit"_s;
        QTest::newRow("login not ASCII") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << u"mé"_s << QString()
                                         << QString() << QString() << Invalid(61225, 61283) << u"loginNameEdit"_s;
        // The confirmation has the same text, so only the character check can refuse this row.
        QTest::newRow("password not ASCII") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << u"me"_s << u"pä"_s
                                            << u"pä"_s << QString() << Invalid(61319, 61283) << u"passwordEdit"_s;
        // Port rules by type: 445 is taken for SMB but refused for FTP, 4999 is refused for both,
        // and 65535 is accepted for both. The message also depends on the type, 61344 for SMB and
        // 61345 for FTP.
        QTest::newRow("SMB 445") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << QString() << QString()
                                 << QString() << u"445"_s << ok << QString();
        QTest::newRow("FTP 445") << false << u"03"_s << u"Lab"_s << u"h"_s << QString() << QString() << QString()
                                 << QString() << u"445"_s << abe::Str(61345) << u"portEdit"_s;
        QTest::newRow("SMB 4999") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << QString() << QString()
                                  << QString() << u"4999"_s << abe::Str(61344) << u"portEdit"_s;
        QTest::newRow("FTP 4999") << false << u"03"_s << u"Lab"_s << u"h"_s << QString() << QString() << QString()
                                  << QString() << u"4999"_s << abe::Str(61345) << u"portEdit"_s;
        QTest::newRow("SMB 65535") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << QString() << QString()
                                   << QString() << u"65535"_s << ok << QString();
        QTest::newRow("FTP 65535") << false << u"03"_s << u"Lab"_s << u"h"_s << QString() << QString() << QString()
                                   << QString() << u"65535"_s << ok << QString();
        // The confirmation is compared only after the character checks.
        QTest::newRow("confirmation differs") << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << u"me"_s << u"pw1"_s
                                              << u"pw2"_s << u"4999"_s << abe::Str(61344) << u"portEdit"_s;
        // The same two passwords as in the row before, now with the default port. There the
        // message about port 4999 came first, so the port is checked ahead of the confirmation;
        // only here does 61299 appear.
        QTest::newRow("confirmation differs, port fine")
            << true << u"03"_s << u"Lab"_s << u"h"_s << u"s"_s << u"me"_s << u"pw1"_s << u"pw2"_s << QString()
            << abe::Str(61299) << u"passwordEdit"_s;
    }
    void okSequence()
    {
        QFETCH(bool, smb);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, host);
        QFETCH(QString, shareName);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, port);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        // A copy taken before the dialog opens, to prove that a refused OK writes nothing into the
        // record.
        const CAdrMemberAioServer unedited = record;
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        // The type comes first, because switching to FTP empties the share name and changes the
        // port.
        if (!smb)
            Child<QRadioButton>(dlg, "ftpRadio")->click();
        if (id != u"03"_s) {
            Child<QCheckBox>(dlg, "specifyCheck")->click();
            Edit(dlg, "idEdit")->setText(id);
        }
        Edit(dlg, "nameEdit")->setText(name);
        Edit(dlg, "serverNameEdit")->setText(host);
        if (smb)
            Edit(dlg, "shareNameEdit")->setText(shareName);
        Edit(dlg, "loginNameEdit")->setText(login);
        Edit(dlg, "passwordEdit")->setText(password);
        Edit(dlg, "confirmEdit")->setText(confirm);
        // The default box has to be unticked before typing, or the port field stays disabled and
        // showing the default.
        if (!port.isEmpty()) {
            Child<QCheckBox>(dlg, "defaultPortCheck")->click();
            Edit(dlg, "portEdit")->setText(port);
        }
        Child<QPushButton>(dlg, "okButton")->click();

        if (message.isEmpty()) {
            // On failure the unexpected message itself is printed. value(0) gives a default entry
            // when the list is empty, so building that text cannot run past the end.
            QVERIFY2(m_prompt.shown.isEmpty(), qPrintable(m_prompt.shown.value(0).text));
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(record.GetName(), name);
            QCOMPARE(record.GetServerType(), smb ? CAdrMemberAioServer::kTypeSmb : CAdrMemberAioServer::kTypeFtp);
            // With no port typed the record must hold the actual default, 139 or 21, and not the 0
            // it was created with.
            QCOMPARE(record.GetPort(), port.isEmpty() ? (smb ? 139 : 21) : port.toInt());
            QCOMPARE(record.GetShareName(), smb ? shareName : QString());
            QCOMPARE(record.GetLoginPassword(), password);
            QCOMPARE(share.GetServerID(), quint16(0)); // no wizard, no link
            return;
        }
        QCOMPARE(m_prompt.shown.size(), 1);
        QCOMPARE(m_prompt.shown.first().text, message);
        QVERIFY(dlg.isVisible());
        // The record is written only once every check has passed, unlike the fax group dialog,
        // which writes its group before the confirmation.
        QVERIFY(record.IsEqual(&unedited));
        if (!focus.isEmpty())
            QCOMPARE(FocusName(dlg), focus);
        // No message may repeat the password. Rows without one are skipped, since contains() is
        // true for an empty string and the check would fail there.
        if (!password.isEmpty())
            QVERIFY(!m_prompt.shown.first().text.contains(password));
    }

    // The same name and server elsewhere asks 122; a taken ID asks 61300.
    void questions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("accepted");
        // "Office" on pc1 repeats entry 1 of the book. Refusing the question keeps the dialog
        // open, while accepting it in the next row allows the duplicate under ID 3.
        QTest::newRow("same entry, no") << u"03"_s << u"pc1"_s << int(abe::IDNO) << 122 << false;
        QTest::newRow("same entry, yes") << u"03"_s << u"pc1"_s << int(abe::IDYES) << 122 << true;
        // An answer of 0 queues nothing and a question of 0 expects no prompt. The same name on
        // another host is not a duplicate.
        QTest::newRow("other host") << u"03"_s << u"pc9"_s << 0 << 0 << true;
        QTest::newRow("overwrite, cancel") << u"02"_s << u"pc9"_s << int(abe::IDCANCEL) << 61300 << false;
        QTest::newRow("overwrite, ok") << u"02"_s << u"pc9"_s << int(abe::IDOK) << 61300 << true;
    }
    void questions()
    {
        QFETCH(QString, id);
        QFETCH(QString, host);
        QFETCH(int, answer);
        QFETCH(int, question);
        QFETCH(bool, accepted);
        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        if (answer)
            m_prompt.answerNext(answer);
        if (id != u"03"_s) {
            Child<QCheckBox>(dlg, "specifyCheck")->click();
            Edit(dlg, "idEdit")->setText(id);
        }
        // The name is the same in every row, so the host alone decides whether the duplicate
        // question appears.
        Edit(dlg, "nameEdit")->setText(u"Office"_s);
        Edit(dlg, "serverNameEdit")->setText(host);
        Edit(dlg, "shareNameEdit")->setText(u"s"_s);
        Child<QPushButton>(dlg, "okButton")->click();
        QCOMPARE(m_prompt.ids(), question ? QList<int>{question} : QList<int>{});
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        // toUShort() reads decimal by default, so "02" gives 2 and the leading zero has no effect.
        if (accepted)
            QCOMPARE(record.GetID(), quint16(id.toUShort()));
    }

    // The wizard button: only for SMB, and only where the folder setup can work.
    void wizardButton_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("available") << u"none"_s << true;
        QTest::newRow("no setup") << u"nosetup"_s << false;
        QTest::newRow("forced guest") << u"forcedGuest"_s << false;
        // Forced guest access alone rules the wizard out, but not on a computer that belongs to a
        // domain. This row therefore sets both flags.
        QTest::newRow("guest in a domain") << u"domain"_s << true;
        QTest::newRow("usershares off") << u"usershares"_s << false;
    }
    void wizardButton()
    {
        QFETCH(QString, condition);
        QFETCH(bool, enabled);
        if (condition == u"forcedGuest"_s || condition == u"domain"_s)
            m_sys->Set(u"forcedGuest"_s, true);
        if (condition == u"domain"_s)
            m_sys->Set(u"domainMember"_s, true);
        if (condition == u"usershares"_s)
            m_sys->Set(u"usershares"_s, false);
        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        CAdrShareData share;
        // Without a setup context the dialog still works as a plain editor; it just cannot offer
        // the wizard.
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, condition == u"nosetup"_s ? nullptr : &m_setup);
        QCOMPARE(Child<QPushButton>(dlg, "wizardButton")->isEnabled(), enabled);
    }

    // A disabled wizard button says what this computer lacks.
    void wizardButtonSaysWhatIsMissing_data()
    {
        // Each key names the sandbox setting to spoil, and the reason is the string ID expected as
        // the tool tip. An empty key selects the case in which the elevated helper cannot be
        // created.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("reason");
        QTest::newRow("samba missing") << u"installed"_s << 2102;
        QTest::newRow("usershares off") << u"usershares"_s << 2103;
        QTest::newRow("forced guest") << u"forcedGuest"_s << 2106;
        QTest::newRow("shares unreadable") << u"enumDenied"_s << 2105;
        QTest::newRow("no helper") << QString() << 2104;
    }
    void wizardButtonSaysWhatIsMissing()
    {
        QFETCH(QString, key);
        QFETCH(int, reason);
        // Declared before the dialog so that it outlives it. It is built in every row but wired
        // into the setup only for the empty key; its factory returns null, which means that no
        // helper can be had.
        abe::CDocShareOps ops(*m_scanShare, m_prompt, true, [] { return std::unique_ptr<abe::IElevatedHelper>(); });
        if (key.isEmpty()) {
            m_setup.shareOps = &ops;
            m_setup.vistaOrLater = true;
        } else {
            // The keys point in opposite directions: enumDenied and forcedGuest are obstacles and
            // become true, while installed and usershares are abilities and become false.
            m_sys->Set(key, key == u"enumDenied"_s || key == u"forcedGuest"_s);
        }
        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        auto* button = Child<QPushButton>(dlg, "wizardButton");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), abe::Str(reason));
    }

    // A linked entry is shared under its share name after the save; a name sharing does not
    // take keeps the dialog open with the rule.
    void linkedEntryNeedsShareableName()
    {
        // The record and the share data agree on ID 5 and on the share name, which makes the entry
        // a linked one as the dialog opens. The apostrophe is what sharing refuses.
        CAdrMemberAioServer record =
            Server(5, u"Mine"_s, u"SANDBOXPC"_s, CAdrMemberAioServer::kTypeSmb, 139, u"Bob's Scans"_s);
        record.SetLoginName(u"KORVA_x"_s);
        record.SetLoginPassword(u"pw"_s);
        CAdrShareData share;
        share.SetServerID(5);
        share.SetAutoShare(1);
        share.SetShareName(u"Bob's Scans"_s);
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        Child<QPushButton>(dlg, "okButton")->click();
        QVERIFY(dlg.isVisible());
        // Message 2100 appears although nothing in the dialog was edited, so the share name of a
        // linked entry is checked on every OK. The focus goes to the field that has to be changed.
        QCOMPARE(m_prompt.ids(), QList<int>{2100});
        QCOMPARE(FocusName(dlg), u"shareNameEdit"_s);
        // Another name unlinks the entry: nothing is shared for it.
        Edit(dlg, "shareNameEdit")->setText(u"Bobs Scans"_s);
        // The new name differs from the one in the share data, so the link is dropped, the server
        // ID returns to 0 and the entry is saved as an ordinary one.
        Child<QPushButton>(dlg, "okButton")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(share.GetServerID(), quint16(0));
    }

    // The wizard run through its pages: Auto Share on a new folder. Its server address lands
    // in the fields; the shared-folder record stays linked only while the five values stand.
    void wizardHandOver_data()
    {
        // Names the field to edit after the wizard has finished. The entry's own name is not among
        // the values that tie it to the shared folder, so changing it keeps the link; path and
        // login name are.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("linked");
        QTest::newRow("unchanged") << QString() << true;
        QTest::newRow("path changed") << u"pathEdit"_s << false;
        QTest::newRow("login changed") << u"loginNameEdit"_s << false;
        QTest::newRow("name changed") << u"nameEdit"_s << true;
    }
    void wizardHandOver()
    {
        QFETCH(QString, change);
        QFETCH(bool, linked);
        const QString scans = Folder(u"Scans"_s);
        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        int runs = 0;
        // Plays the user inside the wizard. Any unexpected page or list makes it return Rejected,
        // so the fields stay unfilled and the checks after the click fail. The cast to a reference
        // throws if another dialog is passed in.
        dlg.SetDialogRunner([&](QDialog& d) {
            ++runs;
            auto& wizard = dynamic_cast<CDlgSMBEasySettingWizard&>(d);
            wizard.show();
            QLineEdit* saveIn = Edit(wizard, "saveInEdit");
            // Real key events are sent, so the field reports edits by the user; setText() would
            // not emit textEdited.
            QTest::keyClicks(saveIn, scans);
            if (!wizard.button(QWizard::NextButton)->isEnabled())
                return int(QDialog::Rejected);
            // With Auto Share one step leads from the folder page directly to page 3. The login
            // page is left out because the wizard supplies the account itself.
            wizard.next();
            if (wizard.currentId() != CDlgSMBEasySettingWizard::Page3)
                return int(QDialog::Rejected);
            if (wizard.Step3()->List()->topLevelItemCount() != 8)
                return int(QDialog::Rejected);
            wizard.button(QWizard::FinishButton)->click();
            return wizard.result();
        });
        Child<QPushButton>(dlg, "wizardButton")->click();
        QCOMPARE(runs, 1);
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(Edit(dlg, "serverNameEdit")->text(), u"SANDBOXPC"_s);
        QVERIFY(Edit(dlg, "shareNameEdit")->text().startsWith(u"SCAN_"_s));
        QCOMPARE(Edit(dlg, "pathEdit")->text(), QString());
        // The account comes from the shared state that the wizard filled. The confirmation field
        // gets the password too, so the user can press OK without typing it again.
        QCOMPARE(Edit(dlg, "loginNameEdit")->text(), m_state.m_scanUserName);
        QCOMPARE(Edit(dlg, "passwordEdit")->text(), m_state.m_scanUserPassword);
        QCOMPARE(Edit(dlg, "confirmEdit")->text(), m_state.m_scanUserPassword);
        QCOMPARE(share.GetFolder(), scans);
        QCOMPARE(share.GetAutoShare(), quint8(1));

        // The wizard delivers the address but no entry name. The record started without one, so OK
        // would stop at the missing name.
        Edit(dlg, "nameEdit")->setText(u"My PC"_s);
        // Runs after the name has been set, so the "name changed" row replaces "My PC" with
        // "other".
        if (!change.isEmpty())
            Edit(dlg, qPrintable(change))->setText(u"other"_s);
        Child<QPushButton>(dlg, "okButton")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // On OK the link takes the entry's own ID, 3, or is reset to 0 when one of the tied values
        // was edited. The record is saved either way, with the share name that the wizard chose.
        QCOMPARE(share.GetServerID(), linked ? quint16(3) : quint16(0));
        QCOMPARE(record.GetShareName(), share.GetShareName());
    }

    // Without Auto Share the wizard asks for a login on page 2; a mismatched confirmation
    // keeps it there. A cancelled wizard changes nothing.
    void wizardLoginPageAndCancel()
    {
        const QString docs = Folder(u"Docs"_s);
        // The folder is already shared as "Docs" in the sandbox. The wizard then works with that
        // share, which is why its name ends up in the dialog and a login has to be entered.
        m_sys->Set(u"shares"_s, QJsonArray{QJsonObject{{u"name"_s, u"Docs"_s}, {u"path"_s, docs}}});
        CAdrMemberAioServer record = Server(3, u"Lab"_s, u"old"_s, CAdrMemberAioServer::kTypeSmb, 139, u"s"_s);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        // Captured by reference, so a single runner serves both clicks: the first run is
        // cancelled, the second goes through to the end.
        bool cancel = true;
        dlg.SetDialogRunner([&](QDialog& d) {
            auto& wizard = dynamic_cast<CDlgSMBEasySettingWizard&>(d);
            wizard.show();
            QTest::keyClicks(Edit(wizard, "saveInEdit"), docs);
            wizard.next();
            if (cancel || wizard.currentId() != CDlgSMBEasySettingWizard::Page2)
                return int(QDialog::Rejected);
            QTest::keyClicks(Edit(wizard, "loginNameEdit"), u"scanner"_s);
            QTest::keyClicks(Edit(wizard, "passwordEdit"), u"one"_s);
            QTest::keyClicks(Edit(wizard, "confirmEdit"), u"two"_s);
            // "one" and "two" differ, so Next shows message 61332 and stays on page 2. It is the
            // only message expected over both runs.
            wizard.next();
            if (wizard.currentId() != CDlgSMBEasySettingWizard::Page2)
                return int(QDialog::Rejected);
            // keyClicks() adds to what the field holds, so "two" has to be removed before the
            // right text is typed.
            Edit(wizard, "confirmEdit")->clear();
            QTest::keyClicks(Edit(wizard, "confirmEdit"), u"one"_s);
            wizard.next();
            if (wizard.currentId() != CDlgSMBEasySettingWizard::Page3)
                return int(QDialog::Rejected);
            wizard.button(QWizard::FinishButton)->click();
            return wizard.result();
        });
        Child<QPushButton>(dlg, "wizardButton")->click();
        // After the cancelled run the fields still show the values the dialog was opened with.
        QCOMPARE(Edit(dlg, "serverNameEdit")->text(), u"old"_s);
        QCOMPARE(Edit(dlg, "shareNameEdit")->text(), u"s"_s);

        cancel = false;
        Child<QPushButton>(dlg, "wizardButton")->click();
        QCOMPARE(m_prompt.ids(), QList<int>{61332});
        QCOMPARE(Edit(dlg, "shareNameEdit")->text(), u"Docs"_s);
        QCOMPARE(Edit(dlg, "loginNameEdit")->text(), u"scanner"_s);
        QCOMPARE(Edit(dlg, "passwordEdit")->text(), u"one"_s);
        const CAdrShareData blank;
        // Only Auto Share fills the shared-folder record. For an existing share with a login typed
        // by the user, the record stays equal to a blank one and no user name is stored in the
        // state.
        QVERIFY(share.IsEqual(&blank, 0)); // no Auto Share: the record is not filled
        QVERIFY(m_state.m_scanUserName.isEmpty());
    }

    // An entry opened linked to its shared folder stays linked only while unchanged.
    void linkedEntry_data()
    {
        QTest::addColumn<bool>("changePassword");
        QTest::newRow("unchanged") << false;
        QTest::newRow("password changed") << true;
    }
    void linkedEntry()
    {
        QFETCH(bool, changePassword);
        CAdrMemberAioServer record =
            Server(5, u"Mine"_s, u"SANDBOXPC"_s, CAdrMemberAioServer::kTypeSmb, 139, u"SCAN_ABCD1234$"_s);
        record.SetLoginName(u"KORVA_x"_s);
        record.SetLoginPassword(u"pw"_s);
        CAdrShareData share;
        // The server ID equals the record's ID and the share names match, which is how an already
        // linked entry is handed to the dialog.
        share.SetServerID(5);
        share.SetShareName(u"SCAN_ABCD1234$"_s);
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        dlg.show();
        // Both password fields change together; otherwise the confirmation check would stop the OK
        // and the link would never be decided.
        if (changePassword) {
            Edit(dlg, "passwordEdit")->setText(u"pw2"_s);
            Edit(dlg, "confirmEdit")->setText(u"pw2"_s);
        }
        Child<QPushButton>(dlg, "okButton")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(share.GetServerID(), changePassword ? quint16(0) : quint16(5));
    }

    // When the elevated helper cannot be had, the wizard does not run.
    void helperUnavailable()
    {
        // Like the "no helper" row above, the factory yields null, so the elevated steps cannot be
        // carried out.
        abe::CDocShareOps ops(*m_scanShare, m_prompt, true, [] { return std::unique_ptr<abe::IElevatedHelper>(); });
        m_setup.shareOps = &ops;
        m_setup.vistaOrLater = true;
        CAdrMemberAioServer record = Server(3, QString(), QString(), CAdrMemberAioServer::kTypeSmb, 0);
        CAdrShareData share;
        CDlgAioServerMember dlg(ServerBook(), record, share, m_prompt, &m_setup);
        int runs = 0;
        // Counts the call and then reports Accepted, so a wizard that ran by mistake would show up
        // in the count.
        dlg.SetDialogRunner([&](QDialog&) { return ++runs, int(QDialog::Accepted); });
        // The button is disabled in this setup, and click() does nothing on a disabled button. So
        // the runner is not called and no message appears; the reason is given only in the tool
        // tip.
        Child<QPushButton>(dlg, "wizardButton")->click();
        QCOMPARE(runs, 0);
        QVERIFY(m_prompt.shown.isEmpty());
    }
};

QTEST_MAIN(TestDlgServer)
#include "TestDlgServer.moc"
