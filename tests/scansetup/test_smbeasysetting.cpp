// The quick setting wizard's core over the sandbox share system: the three pages, their checks
// and messages, what Finish hands back, and what the save later makes of it.
#include "common/ScriptedPrompt.h"
#include "model/CAdrShareData.h"
#include "resources/StringTable.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingState.h"
#include "scansetup/CSMBEasySettingCore.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CScanShareHelperClient.h"
#include "scansetup/CShareSystemSandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

using Core = CSMBEasySettingCore;

namespace {

// Counts how often the wizard makes the system list its shares.
class CountingSystem : public IShareSystem
{
public:
    explicit CountingSystem(IShareSystem& inner) : m_inner(inner) {}
    int enumCalls = 0;
    bool EnumShares(QList<ShareInfo>& shares) override { return ++enumCalls, m_inner.EnumShares(shares); }
    int AddShare(const QString& n, const QString& f, const QString& c, const QString& a) override
    {
        return m_inner.AddShare(n, f, c, a);
    }
    int DeleteShare(const QString& n) override { return m_inner.DeleteShare(n); }
    bool AccountExists(const QString& n) override { return m_inner.AccountExists(n); }
    int AddAccount(const QString& n, const QString& p, const QString& c) override
    {
        return m_inner.AddAccount(n, p, c);
    }
    int GrantFolderAccess(const QString& f, const QString& a) override { return m_inner.GrantFolderAccess(f, a); }
    int RevokeFolderAccess(const QString& f, const QString& a) override { return m_inner.RevokeFolderAccess(f, a); }
    QString CurrentUserName() override { return m_inner.CurrentUserName(); }
    QString ComputerName() override { return m_inner.ComputerName(); }
    QString ComputerAddress() override { return m_inner.ComputerAddress(); }
    SambaSettings ReadSambaSettings() override { return m_inner.ReadSambaSettings(); }

private:
    IShareSystem& m_inner;
};

} // namespace

class TestSmbEasySetting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    std::unique_ptr<CShareSystemSandbox> m_sys;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CScanShare> m_share;
    CQuickSettingState m_state;
    CAdrShareData m_record;
    std::unique_ptr<Core> m_core;
    QString m_root;

    QString Folder(const QString& rel)
    {
        const QString p = QDir(m_root).filePath(rel);
        QDir().mkpath(p);
        return p;
    }
    void PresetShare(const QString& name, const QString& folder)
    {
        QJsonArray shares = m_sys->State().value(u"shares"_s).toArray();
        shares.append(QJsonObject{{u"name"_s, name}, {u"path"_s, folder}});
        m_sys->Set(u"shares"_s, shares);
    }
    QString Row(const QString& item) const
    {
        for (const auto& [i, s] : m_core->Page3Rows()) {
            if (i == item)
                return s;
        }
        return u"<none>"_s;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QDir(m_root).removeRecursively();
        m_sys = std::make_unique<CShareSystemSandbox>(m_root + u"/box"_s);
        m_prompt = ScriptedPrompt();
        m_share = std::make_unique<CScanShare>(*m_sys, m_prompt);
        m_state = CQuickSettingState();
        m_record = CAdrShareData();
        m_core = std::make_unique<Core>(*m_share, m_state, m_prompt, m_record);
    }

    // A folder nobody shares, with Auto Share: the folder itself is shared under a generated
    // hidden name and the Scan Service User is made up; the save then creates both.
    void newShareWithAutoShare()
    {
        const QString scans = Folder(u"Scans"_s);
        const QJsonObject before = m_sys->State();
        m_core->SetSaveInFolder(scans + u"\t"_s); // control characters are dropped
        const Core::Page1State& p = m_core->GetPage1();
        QCOMPARE(p.saveInFolder, scans);
        QCOMPARE(p.sharedFolder, scans);
        QVERIFY(p.useSaveInFolder && p.useSaveInFolderEnabled);
        QVERIFY(p.sharedFolderReadOnly && !p.sharedBrowseEnabled);
        QVERIFY(p.autoShareBox && p.autoShareEnabled && !p.shareNameReadOnly);
        QVERIFY2(QRegularExpression(u"^SCAN_[A-Z0-9]{8}\\$$"_s).match(p.shareName).hasMatch(), qPrintable(p.shareName));
        QCOMPARE(m_core->GetComputerName(), u"SANDBOXPC"_s);
        QVERIFY(m_core->CanLeavePage1());

        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        QVERIFY(m_prompt.shown.isEmpty());
        QVERIFY(m_state.m_scanUserName.startsWith(u"KORVA_"_s));
        QCOMPARE(m_state.m_scanUserPassword.size(), 14);
        QVERIFY(!m_share->AccountExists(m_state.m_scanUserName));
        const CAdrMemberAioServer& r = m_core->Result();
        QCOMPARE(r.GetServerName(), u"SANDBOXPC"_s);
        QCOMPARE(r.GetShareName(), p.shareName);
        QCOMPARE(r.GetPath(), QString());
        QCOMPARE(r.GetLoginName(), m_state.m_scanUserName);
        QCOMPARE(r.GetLoginPassword(), m_state.m_scanUserPassword);
        QCOMPARE(m_core->GetFolderToShare(), scans);

        QCOMPARE(Row(Str(61319)), u"********"_s);
        QCOMPARE(Row(Str(61320)), Str(61326));
        QCOMPARE(Row(Str(61322)), u"Create and Use"_s);
        QCOMPARE(Row(Str(61321)), scans);
        for (const auto& [item, setting] : m_core->Page3Rows())
            QVERIFY(!setting.contains(m_state.m_scanUserPassword));
        QCOMPARE(m_core->BackFromPage3(), Core::Page1);
        QCOMPARE(m_sys->State(), before); // the wizard changes nothing on this computer

        m_core->Finish();
        QCOMPARE(m_record.GetComputer(), u"SANDBOXPC"_s);
        QCOMPARE(m_record.GetShareName(), p.shareName);
        QCOMPARE(m_record.GetFolder(), scans);
        QCOMPARE(m_record.GetLoginName(), m_state.m_scanUserName);
        QCOMPARE(m_record.GetAutoShare(), quint8(1));
        QCOMPARE(m_record.GetUseScanUser(), 1);
        QCOMPARE(m_record.GetShared(), quint8(0));
        QCOMPARE(m_record.GetServerID(), quint16(0)); // the entry dialog links it

        // What the save does with the record: account first, then the share for it.
        CDocShareOps ops(*m_share, m_prompt, false, {});
        QCOMPARE(ops.DoAddScanUser(m_state.m_scanUserName, m_state.m_scanUserPassword), 0);
        QCOMPARE(ops.DoShareFolder(m_record.GetFolder(), m_record.GetShareName(), m_record.GetLoginName(),
                                   m_record.GetLoginPassword()),
                 0);
        QVERIFY(m_share->AccountExists(m_state.m_scanUserName));
        QCOMPARE(m_share->FindShareOfFolder(scans), p.shareName);
        QCOMPARE(m_sys->FolderAccess(scans), QStringList{m_state.m_scanUserName});
        QVERIFY(!QString::fromUtf8(QJsonDocument(m_sys->State()).toJson()).contains(m_state.m_scanUserPassword));
    }

    // A Scan Service User the document has already is used again, not made anew.
    void existingScanUserIsReused()
    {
        m_state.m_bScanUserCreated = true;
        m_state.m_scanUserName = u"KORVA_abc12345"_s;
        m_state.m_scanUserPassword = u"Secret1234abcd"_s;
        m_core->SetSaveInFolder(Folder(u"Scans"_s));
        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        QCOMPARE(m_core->Result().GetLoginName(), u"KORVA_abc12345"_s);
        QCOMPARE(m_core->Result().GetLoginPassword(), u"Secret1234abcd"_s);
        QCOMPARE(Row(Str(61322)), Str(61329));
        // Back on page 1 the share of the save-in folder is forced while the scan user is used.
        m_core->SetSaveInFolder(Folder(u"Other"_s));
        QVERIFY(m_core->GetPage1().useSaveInFolder);
        QVERIFY(!m_core->GetPage1().useSaveInFolderEnabled);
    }

    // A save-in folder that is shared already keeps that share, asks for a login on page 2 and
    // leaves the shared-folder record alone.
    void existingShare()
    {
        const QString docs = Folder(u"Docs"_s);
        PresetShare(u"Docs"_s, docs);
        m_core->SetSaveInFolder(docs);
        const Core::Page1State& p = m_core->GetPage1();
        QCOMPARE(p.shareName, u"Docs"_s);
        QVERIFY(p.shareNameReadOnly);
        QVERIFY(!p.autoShareBox && !p.autoShareEnabled);
        QVERIFY(p.useSaveInFolder && !p.useSaveInFolderEnabled);
        QVERIFY(!m_core->GetAutoShare());
        QCOMPARE(m_core->NextFromPage1(), Core::Page2);

        m_core->ActivatePage2();
        QVERIFY(!m_core->CanLeavePage2());
        m_core->SetLoginName(u"scanner"_s);
        m_core->SetPassword(u"pw-one"_s);
        m_core->SetConfirmPassword(u"pw-two"_s);
        QVERIFY(m_core->CanLeavePage2());
        QVERIFY(!m_core->NextFromPage2());
        QCOMPARE(m_prompt.ids(), QList<int>{61332});
        m_core->SetConfirmPassword(u"pw-one"_s);
        QVERIFY(m_core->NextFromPage2());
        QCOMPARE(m_core->Result().GetLoginName(), u"scanner"_s);
        QCOMPARE(Row(Str(61320)), Str(61327));
        QCOMPARE(Row(Str(61322)), Str(61330));
        QCOMPARE(m_core->BackFromPage3(), Core::Page2);

        m_core->Finish();
        const CAdrShareData blank;
        QVERIFY(m_record.IsEqual(&blank, 0));
        QVERIFY(m_state.m_scanUserName.isEmpty());
    }

    // An outer shared folder: the path is what lies below it, joined by backslashes; a folder
    // beside it with the same beginning is not inside it.
    void pathBelowSharedFolder()
    {
        const QString base = Folder(u"Base"_s);
        const QString deep = Folder(u"Base/2024/jan"_s);
        Folder(u"Base2"_s);
        PresetShare(u"BaseShare"_s, base);
        m_core->SetSaveInFolder(deep);
        m_core->ClickUseSaveInFolder(false);
        QVERIFY(!m_core->GetPage1().sharedFolderReadOnly && m_core->GetPage1().sharedBrowseEnabled);
        m_core->SetSharedFolder(base + u"/"_s);
        QCOMPARE(m_core->GetPage1().shareName, u"BaseShare"_s);
        QCOMPARE(m_core->GetResultPath(), u"2024\\jan"_s);
        QVERIFY(m_core->CanLeavePage1());
        QCOMPARE(m_core->NextFromPage1(), Core::Page2);
        QCOMPARE(m_core->Result().GetPath(), u"2024\\jan"_s);
        QCOMPARE(m_core->GetFolderToShare(), base);

        m_core->SetSaveInFolder(QDir(m_root).filePath(u"Base2"_s));
        m_core->ClickUseSaveInFolder(false);
        m_core->SetSharedFolder(base);
        QVERIFY(!m_core->CanLeavePage1());
        QCOMPARE(Core::PathBelow(u"/a/b/c"_s, u"/a"_s), u"b\\c"_s);
        QCOMPARE(Core::PathBelow(u"/a/bc"_s, u"/a/b"_s), QString());
    }

    // A network path names computer and share itself; going back to a local folder restores
    // the page.
    void networkPath()
    {
        m_core->SetSaveInFolder(u"//fileserver/scans/sub"_s);
        const Core::Page1State& p = m_core->GetPage1();
        QCOMPARE(m_core->GetComputerName(), u"fileserver"_s);
        QCOMPARE(p.shareName, u"scans"_s);
        QCOMPARE(p.sharedFolder, QString());
        QVERIFY(!p.useSaveInFolder && !p.useSaveInFolderEnabled && !p.autoShareBox && !p.autoShareEnabled);
        QVERIFY(p.shareNameReadOnly);
        QVERIFY(m_core->CanLeavePage1());
        QCOMPARE(m_core->NextFromPage1(), Core::Page2);
        QCOMPARE(m_core->Result().GetServerName(), u"fileserver"_s);
        QCOMPARE(m_core->Result().GetShareName(), u"scans"_s);
        QCOMPARE(m_core->Result().GetPath(), QString());
        QCOMPARE(m_core->GetFolderToShare(), QString());

        const QString scans = Folder(u"Scans"_s);
        m_core->SetSaveInFolder(scans);
        QCOMPARE(m_core->GetComputerName(), u"SANDBOXPC"_s);
        QVERIFY(p.useSaveInFolder && p.autoShareBox && p.autoShareEnabled && !p.shareNameReadOnly);
        QCOMPARE(p.sharedFolder, scans);
        QVERIFY(p.shareName.startsWith(u"SCAN_"_s));
    }

    // Share names longer than 32 characters cannot be used: message 61333 and an emptied page.
    void longShareNames_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("network path") << true;
        QTest::newRow("local share") << false;
    }
    void longShareNames()
    {
        QFETCH(bool, network);
        const QString longName(33, u'S');
        const QString scans = Folder(u"Scans"_s);
        if (network) {
            m_core->SetSaveInFolder(u"//server/"_s + longName + u"/x"_s);
        } else {
            PresetShare(longName, scans);
            m_core->SetSaveInFolder(scans);
        }
        QCOMPARE(m_prompt.ids(), QList<int>{61333});
        const Core::Page1State& p = m_core->GetPage1();
        QVERIFY(p.saveInFolder.isEmpty() && p.sharedFolder.isEmpty() && p.shareName.isEmpty());
        QVERIFY(p.useSaveInFolder && p.sharedFolderEnabled && p.sharedFolderReadOnly && !p.sharedBrowseEnabled);
        QVERIFY(p.autoShareBox && p.autoShareEnabled && !p.shareNameReadOnly);
        QCOMPARE(p.useSaveInFolderEnabled, !network);
        QVERIFY(!m_core->CanLeavePage1());
    }

    // What keeps Next away on page 1.
    void page1NextCheck_data()
    {
        QTest::addColumn<QString>("saveIn");
        QTest::addColumn<QString>("shareName"); // empty: keep the generated one
        QTest::addColumn<bool>("canLeave");
        QTest::newRow("folder") << u"Scans"_s << QString() << true;
        QTest::newRow("missing folder") << u"Missing"_s << QString() << false;
        QTest::newRow("bare drive") << u"x:"_s << QString() << false;
        QTest::newRow("relative path") << u"rel"_s << QString() << false;
        QTest::newRow("share name with plus") << u"Scans"_s << u"A+B"_s << false;
        QTest::newRow("share name of dots") << u"Scans"_s << u"..."_s << false;
        QTest::newRow("plain share name") << u"Scans"_s << u"MyScans"_s << true;
    }
    void page1NextCheck()
    {
        QFETCH(QString, saveIn);
        QFETCH(QString, shareName);
        QFETCH(bool, canLeave);
        QString path = QDir(m_root).filePath(saveIn);
        if (saveIn != u"Missing"_s)
            QDir().mkpath(path);
        if (saveIn == u"rel"_s)
            path = u"rel"_s;
        m_core->SetSaveInFolder(path);
        if (!shareName.isEmpty())
            m_core->SetShareName(shareName);
        QCOMPARE(m_core->CanLeavePage1(), canLeave);
    }

    // The checks behind Next on page 1 and their messages.
    void page1NextRefusals()
    {
        const QString scans = Folder(u"Scans"_s);
        PresetShare(u"Taken"_s, Folder(u"Elsewhere"_s));
        m_core->SetSaveInFolder(scans);
        m_core->SetShareName(u"taken"_s);
        QCOMPARE(m_core->NextFromPage1(), Core::PageStay);
        QCOMPARE(m_prompt.ids(), QList<int>{114});

        m_prompt.shown.clear();
        m_core->SetShareName(u"Scäns"_s);
        QVERIFY(m_core->CanLeavePage1()); // the share-name rule allows it, the character check not
        QCOMPARE(m_core->NextFromPage1(), Core::PageStay);
        QCOMPARE(m_prompt.shown.size(), 1);
        QCOMPARE(m_prompt.shown.first().text, FormatStr(61282, {Str(61223)}) + u'\n' + Str(61283));
        QVERIFY(m_state.m_scanUserName.isEmpty());

        // Turning Auto Share off empties the share name; on makes a new one.
        m_core->ClickAutoShare(false);
        QVERIFY(m_core->GetPage1().shareName.isEmpty());
        QVERIFY(!m_core->CanLeavePage1());
        m_core->ClickAutoShare(true);
        QVERIFY(m_core->GetPage1().shareName.startsWith(u"SCAN_"_s));
    }

    // The login checks of page 2.
    void page2Checks_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("canLeave");
        QTest::addColumn<int>("fieldNameId"); // 0: Next passes
        QTest::newRow("fine") << u"scanner"_s << u"pw"_s << true << 0;
        QTest::newRow("empty password") << u"scanner"_s << QString() << true << 0;
        QTest::newRow("empty login") << QString() << u"pw"_s << false << 0;
        QTest::newRow("21 characters") << QString(21, u'a') << u"pw"_s << false << 0;
        QTest::newRow("colon") << u"a:b"_s << u"pw"_s << false << 0;
        QTest::newRow("33-character password") << u"scanner"_s << QString(33, u'p') << false << 0;
        QTest::newRow("non-ASCII login") << u"usér"_s << u"pw"_s << true << 61225;
        QTest::newRow("non-ASCII password") << u"scanner"_s << u"pässword"_s << true << 61319;
        // Only the characters count for a login; blanks at the ends and dots are its own business.
        QTest::newRow("leading blank") << u" scanner"_s << u"pw"_s << true << 0;
        QTest::newRow("dots only") << u"..."_s << u"pw"_s << true << 0;
    }
    void page2Checks()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, canLeave);
        QFETCH(int, fieldNameId);
        m_core->ActivatePage2();
        m_core->SetLoginName(login);
        m_core->SetPassword(password);
        m_core->SetConfirmPassword(password);
        QCOMPARE(m_core->CanLeavePage2(), canLeave);
        if (!canLeave)
            return;
        QCOMPARE(m_core->NextFromPage2(), fieldNameId == 0);
        if (fieldNameId != 0) {
            QCOMPARE(m_prompt.shown.size(), 1);
            QCOMPARE(m_prompt.shown.first().text, FormatStr(61282, {Str(fieldNameId)}) + u'\n' + Str(61283));
            QVERIFY(password.isEmpty() || !m_prompt.shown.first().text.contains(password));
        }
    }

    // With Auto Share the name must be one sharing takes: Next is offered only then, the page
    // names the rule otherwise, and an accepted name is shared by the real helper.
    void shareNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("apostrophe") << u"Bob's Scans"_s << false;
        QTest::newRow("hash") << u"Scans#1"_s << false;
        QTest::newRow("dollar inside") << u"A$B"_s << false;
        QTest::newRow("leading dash") << u"-scans"_s << false;
        QTest::newRow("blanks and dots") << u"Office Scans 2.0"_s << true;
        QTest::newRow("hidden") << u"_scans-b$"_s << true;
    }
    void shareNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString scans = Folder(u"Scans"_s);
        m_core->SetSaveInFolder(scans);
        m_core->SetShareName(name);
        QCOMPARE(m_core->CanLeavePage1(), accepted);
        QCOMPARE(m_core->ShareNameHint(), accepted ? 0 : 2100);
        if (!accepted) {
            QCOMPARE(m_core->NextFromPage1(), Core::PageStay);
            QCOMPARE(m_prompt.ids(), QList<int>{2100});
            QVERIFY(Str(2100).contains(u"$"_s));
            return;
        }
        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        m_core->Finish();
        const QString helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        if (!QFileInfo(helper).isExecutable())
            QSKIP("helper not built");
        const QString box = m_root + u"/helperbox"_s;
        CShareSystemSandbox helperSide(box);
        QCOMPARE(helperSide.AddAccount(m_state.m_scanUserName, m_state.m_scanUserPassword, {}), int(SHARE_OK));
        CDocShareOps ops(*m_share, m_prompt, true, [&] {
            auto c = std::make_unique<CScanShareHelperClient>(helper, QStringList{u"--sandbox"_s, box});
            c->SetUsePkexec(false);
            return c;
        });
        QCOMPARE(ops.DoShareFolder(m_record.GetFolder(), m_record.GetShareName(), m_record.GetLoginName(), {}), 0);
        QList<ShareInfo> shares;
        QVERIFY(helperSide.EnumShares(shares));
        QCOMPARE(shares.value(0).name, name);
    }

    // The path below the share fits the server entry's 96 characters or Next refuses it; it is
    // never cut.
    void pathLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("96") << 96;
        QTest::newRow("97") << 97;
    }
    void pathLength()
    {
        QFETCH(int, length);
        const QString base = Folder(u"Base"_s);
        const QString below = QString(40, u'a') + u'/' + QString(length - 41, u'b');
        const QString deep = Folder(u"Base/"_s + below);
        m_core->SetSaveInFolder(deep);
        m_core->ClickUseSaveInFolder(false);
        m_core->SetSharedFolder(base);
        QVERIFY(m_core->CanLeavePage1());
        if (length > 96) {
            QCOMPARE(m_core->NextFromPage1(), Core::PageStay);
            QCOMPARE(m_prompt.ids(), QList<int>{2101});
            return;
        }
        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        QCOMPARE(m_core->Result().GetPath(), QString(below).replace(u'/', u'\\'));
    }

    // A share name this user cannot see the folder of (another user's usershare, listed by the
    // helper without its folder) is taken, not free.
    void nameOfShareWithUnknownFolderTaken()
    {
        PresetShare(u"Theirs"_s, QString());
        m_core->SetSaveInFolder(Folder(u"Scans"_s));
        m_core->SetShareName(u"THEIRS"_s);
        QCOMPARE(m_core->NextFromPage1(), Core::PageStay);
        QCOMPARE(m_prompt.ids(), QList<int>{114});
    }

    // Cancelling after page 1 leaves this computer and the shared-folder record as they were;
    // only the made-up Scan Service User stays with the document for the next run.
    void cancelLeavesNothingBehind()
    {
        const QJsonObject before = m_sys->State();
        m_core->SetSaveInFolder(Folder(u"Scans"_s));
        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        const QString user = m_state.m_scanUserName;
        m_core.reset(); // the wizard closes without Finish
        QCOMPARE(m_sys->State(), before);
        const CAdrShareData blank;
        QVERIFY(m_record.IsEqual(&blank, 0));
        QVERIFY(!user.isEmpty());
        QCOMPARE(m_state.m_scanUserName, user);
        QVERIFY(!m_state.m_bScanUserCreated);
    }

    // Typing a folder letter by letter lists the shares once per wizard run, not per key.
    void sharesAreListedOnce()
    {
        const QString scans = Folder(u"Scans"_s);
        CountingSystem counting(*m_sys);
        CScanShare share(counting, m_prompt);
        Core core(share, m_state, m_prompt, m_record);
        for (qsizetype n = 1; n <= scans.size(); ++n)
            core.SetSaveInFolder(scans.left(n));
        QVERIFY(core.CanLeavePage1());
        QCOMPARE(core.NextFromPage1(), Core::Page3);
        QCOMPARE(counting.enumCalls, 1);
    }

    // Failures of the save that follows are reported by the share operations.
    void saveFailuresAreReported()
    {
        const QString scans = Folder(u"Scans"_s);
        m_core->SetSaveInFolder(scans);
        QCOMPARE(m_core->NextFromPage1(), Core::Page3);
        m_core->Finish();
        m_sys->Set(u"fail"_s, QJsonArray{u"AddAccount"_s});
        CDocShareOps ops(*m_share, m_prompt, false, {});
        QCOMPARE(ops.DoAddScanUser(m_state.m_scanUserName, m_state.m_scanUserPassword), -1);
        // Without its account the share cannot be made either.
        QCOMPARE(ops.DoShareFolder(m_record.GetFolder(), m_record.GetShareName(), m_record.GetLoginName(),
                                   m_record.GetLoginPassword()),
                 -1);
        QCOMPARE(m_prompt.ids(), (QList<int>{11318, 11319}));
        QCOMPARE(m_share->FindShareOfFolder(scans), QString());
    }
};

QTEST_GUILESS_MAIN(TestSmbEasySetting)
#include "test_smbeasysetting.moc"
