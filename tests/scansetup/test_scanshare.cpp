// Share and account operations over the sandbox, and the document-level operations with and
// without the elevated helper.
#include "common/ScriptedPrompt.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CScanShareHelperClient.h"
#include "scansetup/CShareSystemSandbox.h"
#include "scansetup/ToolRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

namespace {

// A helper that answers from a script and counts its calls.
class FakeHelper : public IElevatedHelper
{
public:
    // Returned by every call. The tests use 0 for success and other values to see how CDocShareOps
    // translates them.
    int result = 0;
    // One line of text for each call, in call order. Passwords are left out of the text.
    QStringList calls;
    int CreateAccount(const QString& name, const QString&, const QString& comment) override
    {
        calls << u"create "_s + name + u" "_s + comment;
        return result;
    }
    int ShareFolder(const QString& folder, const QString& share, const QString& login, const QString&) override
    {
        calls << u"share "_s + folder + u" "_s + share + u" "_s + login;
        return result;
    }
    int UnshareFolder(const QString& computer, const QString& share, const QString& login) override
    {
        calls << u"unshare "_s + computer + u" "_s + share + u" "_s + login;
        return result;
    }
    // Leaves the caller's list untouched; the result code is the whole answer.
    int ListShares(QList<ShareInfo>&) override
    {
        calls << u"list"_s;
        return result;
    }
};

} // namespace

class TestScanShare : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run, so folders and sandboxes in it need names that differ
    // between tests, or clearing before use.
    QTemporaryDir m_tmp;
    std::unique_ptr<CShareSystemSandbox> m_sys;
    ScriptedPrompt m_prompt;
    // Built on *m_sys and m_prompt and declared after both, so it is destroyed before them.
    std::unique_ptr<CScanShare> m_share;
    QString m_folder;

    // Calling it again with the same name gives the same path and leaves an existing folder as it
    // is.
    QString NewFolder(const QString& name)
    {
        const QString p = m_tmp.filePath(name);
        QDir().mkpath(p);
        return p;
    }
    // The result of EnumShares is not looked at, so a test that denies enumeration has to allow it
    // again before it counts.
    int ShareCount()
    {
        QList<ShareInfo> s;
        m_sys->EnumShares(s);
        return static_cast<int>(s.size());
    }
    // Makes the sandbox fail the named operation. The list is read, extended and written back
    // whole, so operations added earlier keep failing as well.
    void AddFail(const QString& op)
    {
        QJsonArray fail = m_sys->State().value(u"fail"_s).toArray();
        fail.append(op);
        m_sys->Set(u"fail"_s, fail);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_tmp.isValid());
        // All data rows of a function share this box name, hence the removal before the sandbox is
        // created: shares and accounts from one row must not show up in the next.
        const QString box = m_tmp.filePath(u"box-"_s + QString::fromLatin1(QTest::currentTestFunction()));
        QDir(box).removeRecursively();
        m_sys = std::make_unique<CShareSystemSandbox>(box);
        m_prompt = ScriptedPrompt();
        m_share = std::make_unique<CScanShare>(*m_sys, m_prompt);
        m_folder = NewFolder(u"Scans"_s);
        // Sharing fails for an account the system does not know, so the one most tests share for
        // is made here.
        QCOMPARE(m_sys->AddAccount(u"KORVA_scan0001"_s, u"pw"_s, {}), int(SHARE_OK));
    }

    // Tools get their input on stdin, never outlive their time-out, and can run as another user.
    void toolRunner()
    {
        // cat ends when its input ends, so this also shows that the runner closes stdin after
        // writing.
        const ToolResult cat = RunTool(u"/bin/cat"_s, {}, "secret on stdin\n");
        QVERIFY(cat.ok());
        QCOMPARE(cat.out, QByteArray("secret on stdin\n"));
        QElapsedTimer t;
        t.start();
        // The time-out is 300 ms against a sleep of 30 s. The bound of 10 s below leaves room for
        // a slow machine and still proves that the sleep was cut short.
        const ToolResult slow = RunTool(u"/bin/sleep"_s, {u"30"_s}, {}, 300);
        QVERIFY(slow.timedOut);
        QVERIFY(!slow.ok());
        QVERIFY(t.elapsed() < 10000);
        // A tool that cannot be started is reported through a flag of its own, apart from a
        // time-out.
        QVERIFY(!RunTool(u"/nonexistent/tool"_s, {}).started);
        // No shell: metacharacters are plain text.
        QCOMPARE(RunTool(u"/bin/echo"_s, {u"$(id) ; true"_s}).out, QByteArray("$(id) ; true\n"));
        // Changing the user needs root, so the check is left out otherwise. id prints the number
        // it was started with.
        if (geteuid() == 0)
            QCOMPARE(RunTool(u"/usr/bin/id"_s, {u"-u"_s}, {}, 5000, 65534).out.trimmed(), QByteArray("65534"));
    }

    void uncPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("unc");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("rest");
        QTest::addRow("backslashes") << u"\\\\pc\\SCAN$\\a\\b"_s << true << u"pc"_s << u"SCAN$"_s << u"a\\b"_s;
        QTest::addRow("slashes") << u"//pc/share/sub"_s << true << u"pc"_s << u"share"_s << u"sub"_s;
        QTest::addRow("no path below share") << u"\\\\pc\\share"_s << true << u"pc"_s << u"share"_s << QString();
        QTest::addRow("two backslashes only") << u"\\\\"_s << false << QString() << QString() << QString();
        // Not a UNC path, since the share is missing, yet splitting still delivers the server. The
        // test treats this row specially for that reason.
        QTest::addRow("server only") << u"\\\\pc"_s << false << u"pc"_s << QString() << QString();
        QTest::addRow("drive letter") << u"C:\\scans\\x"_s << false << QString() << QString() << QString();
        QTest::addRow("local absolute") << u"/home/u/scans"_s << false << QString() << QString() << QString();
        // Both leading characters must be of the same kind; a backslash followed by a slash does
        // not count.
        QTest::addRow("mixed lead") << u"\\/pc\\share"_s << false << QString() << QString() << QString();
    }
    void uncPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, unc);
        QCOMPARE(CScanShare::IsUncPath(path), unc);
        // For other paths that are not UNC the split is not examined, so their empty columns are
        // fillers and not a promise about SplitUncPath.
        if (!unc && qstrcmp(QTest::currentDataTag(), "server only") != 0)
            return;
        QString server, share, rest;
        CScanShare::SplitUncPath(path, server, share, rest);
        QTEST(server, "server");
        QTEST(share, "share");
        QTEST(rest, "rest");
    }

    void validShareNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addRow("plain") << u"Scans"_s << true;
        QTest::addRow("hidden") << u"SCAN_AB12CD34$"_s << true;
        // Blanks are refused at the ends only, as the two rows with a leading and a trailing space
        // show.
        QTest::addRow("inner space") << u"My Scans"_s << true;
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("leading space") << u" Scans"_s << false;
        QTest::addRow("trailing space") << u"Scans "_s << false;
        QTest::addRow("three dots") << u"..."_s << false;
        QTest::addRow("plus") << u"a+b"_s << false;
        QTest::addRow("quote") << u"a\"b"_s << false;
        QTest::addRow("bracket") << u"a[b"_s << false;
        QTest::addRow("backslash") << u"a\\b"_s << false;
        QTest::addRow("semicolon") << u"a;b"_s << false;
    }
    void validShareNames()
    {
        QFETCH(QString, name);
        QTEST(CScanShare::IsValidShareName(name), "valid");
    }

    // The names sharing takes: the rule above and the usershare rule. The characters apart,
    // a leading "-" would read as an option of net, and "$" only marks a hidden share at the end.
    void shareableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shareable");
        // The form GenerateShareName produces must pass, or an automatically named share could not
        // be made.
        QTest::addRow("generated") << u"SCAN_AB12CD34$"_s << true;
        QTest::addRow("blanks, dots, dashes") << u"My Scans_1.a-b"_s << true;
        QTest::addRow("other script") << u"Übersicht"_s << true;
        QTest::addRow("apostrophe") << u"Bob's Scans"_s << false;
        QTest::addRow("hash") << u"Scans#1"_s << false;
        QTest::addRow("dollar inside") << u"A$B"_s << false;
        QTest::addRow("leading dash") << u"-scans"_s << false;
        QTest::addRow("leading dot") << u".scans"_s << false;
        // This row and the "plus" row are refused by IsValidShareName as well, which shows that
        // its rule still applies here.
        QTest::addRow("trailing blank") << u"Scans "_s << false;
        QTest::addRow("plus") << u"a+b"_s << false;
    }
    void shareableNames()
    {
        QFETCH(QString, name);
        QTEST(CScanShare::IsShareableName(name), "shareable");
    }

    void generatedNamesAreValidAndFree()
    {
        // The \A and \z anchors tie the pattern to the whole string. Unlike a plain $, \z does not
        // let a trailing line break through.
        const QRegularExpression shareRe(u"\\ASCAN_[A-Z0-9]{8}\\$\\z"_s);
        const QRegularExpression userRe(u"\\AKORVA_[A-Za-z0-9]{8}\\z"_s);
        const QRegularExpression pwRe(u"\\A[A-Za-z0-9]{14}\\z"_s);
        QSet<QString> passwords;
        // Repeating the draw makes a rare bad character or wrong length likely to show up.
        for (int i = 0; i < 200; ++i) {
            const QString name = m_share->GenerateShareName();
            QVERIFY2(shareRe.match(name).hasMatch(), qPrintable(name));
            QVERIFY(CScanShare::IsValidShareName(name));
            QString user, pw;
            m_share->GenerateScanUser(user, pw);
            QVERIFY2(userRe.match(user).hasMatch(), qPrintable(user));
            QVERIFY(pwRe.match(pw).hasMatch());
            QVERIFY(!m_share->AccountExists(user));
            passwords.insert(pw);
        }
        // Up to nine repeats among 200 are tolerated, while a generator that keeps giving the same
        // password leaves one entry in the set and fails.
        QVERIFY(passwords.size() > 190);
        // Without the share list no name can be known to be free, so the generator returns an
        // empty string and callers must be ready for it.
        m_sys->Set(u"enumDenied"_s, true);
        QCOMPARE(m_share->GenerateShareName(), QString());
    }

    void shareFolder()
    {
        QCOMPARE(m_share->ShareFolder(m_folder, u"SCAN_AAAA1111$"_s, u"KORVA_scan0001"_s), 0);
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(m_share->FindShareOfFolder(m_folder), u"SCAN_AAAA1111$"_s);
        // A trailing slash does not make it another folder.
        QCOMPARE(m_share->FindShareOfFolder(m_folder + u'/'), u"SCAN_AAAA1111$"_s);
        QCOMPARE(m_sys->FolderAccess(m_folder), QStringList{u"KORVA_scan0001"_s});
        // The share name is matched without regard to case. A share on another computer has no
        // local path here, so the next check expects an empty string.
        QCOMPARE(m_share->GetLocalPathOfShare(u"sandboxpc"_s, u"scan_aaaa1111$"_s), m_folder);
        QCOMPARE(m_share->GetLocalPathOfShare(u"otherpc"_s, u"SCAN_AAAA1111$"_s), QString());

        // The same name again, in any case, is taken as done and changes nothing.
        const QString other = NewFolder(u"Other"_s);
        QCOMPARE(m_share->ShareFolder(other, u"scan_aaaa1111$"_s, u"KORVA_scan0001"_s), 0);
        QCOMPARE(ShareCount(), 1);
        // The result was 0 although this folder was not shared. A caller that needs to know has to
        // ask FindShareOfFolder.
        QVERIFY(m_sys->FolderAccess(other).isEmpty());
        QCOMPARE(m_share->FindShareOfFolder(other), QString());
    }

    void shareFolderFailures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("shares");
        QTest::addRow("enumeration denied") << u"enum"_s << 0;
        QTest::addRow("unknown account") << u"account"_s << 0;
        QTest::addRow("folder missing") << u"missing"_s << 0;
        QTest::addRow("folder is a file") << u"file"_s << 0;
        // The share is added before the folder right is granted and is not taken back when that
        // fails, so one share remains although the call reports -1.
        QTest::addRow("right not set, share stays") << u"acl"_s << 1;
    }
    void shareFolderFailures()
    {
        QFETCH(QString, what);
        QString folder = m_folder;
        QString account = u"KORVA_scan0001"_s;
        // Each branch spoils one condition and leaves the others in order, so the failure can be
        // traced to it.
        if (what == u"enum"_s)
            m_sys->Set(u"enumDenied"_s, true);
        else if (what == u"account"_s)
            account = u"nobody_here"_s;
        else if (what == u"missing"_s)
            folder = m_tmp.filePath(u"nope"_s);
        else if (what == u"file"_s) {
            folder = m_tmp.filePath(u"afile"_s);
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (what == u"acl"_s)
            AddFail(u"GrantFolderAccess"_s);
        // Whatever the cause, the caller sees the same result and the same single message.
        QCOMPARE(m_share->ShareFolder(folder, u"SCAN_BBBB2222$"_s, account), -1);
        QCOMPARE(m_prompt.ids(), QList<int>{11319});
        // The share list must be readable again before the count, also in the row that denied it.
        m_sys->Set(u"enumDenied"_s, false);
        QTEST(ShareCount(), "shares");
    }

    void unshareFolder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("keepsRight");
        // Unsharing takes the folder right away from a scan user, but the logged-on user and the
        // administrator keep theirs, as does everybody when no account is named.
        QTest::addRow("scan user") << u"KORVA_scan0001"_s << false;
        QTest::addRow("logged-on user") << u"USER"_s << true;
        QTest::addRow("administrator") << u"administrator"_s << true;
        QTest::addRow("no account") << QString() << true;
    }
    void unshareFolder()
    {
        QFETCH(QString, account);
        QFETCH(bool, keepsRight);
        // The row without an account still needs one to share for. The empty name is passed to
        // UnshareFolder alone, and the scan user's right is the one then checked.
        const QString acct = account.isEmpty() ? u"KORVA_scan0001"_s : account;
        // Tells the sandbox that this account exists; ShareFolder would refuse an unknown one.
        if (acct != u"KORVA_scan0001"_s)
            m_sys->Set(u"systemAccounts"_s, QJsonArray{acct});
        QCOMPARE(m_share->ShareFolder(m_folder, u"SCAN_CCCC3333$"_s, acct), 0);
        QCOMPARE(m_share->UnshareFolder(u"SANDBOXPC"_s, u"SCAN_CCCC3333$"_s, account, true), 0);
        QCOMPARE(ShareCount(), 0);
        // Success is reported with a message as well, unlike in ShareFolder, which stays silent.
        QCOMPARE(m_prompt.ids(), QList<int>{11409});
        QCOMPARE(m_sys->FolderAccess(m_folder).contains(acct), keepsRight);
    }

    void unshareFailures()
    {
        QCOMPARE(m_share->ShareFolder(m_folder, u"SCAN_DDDD4444$"_s, u"KORVA_scan0001"_s), 0);
        // Another computer's share is not this computer's business: nothing deleted, no error.
        QCOMPARE(m_share->UnshareFolder(u"otherpc"_s, u"SCAN_DDDD4444$"_s, u"KORVA_scan0001"_s, false), 0);
        QCOMPARE(ShareCount(), 1);
        AddFail(u"DeleteShare"_s);
        // The loopback address names this computer too, so the deletion is really tried here and
        // fails.
        QCOMPARE(m_share->UnshareFolder(u"127.0.0.1"_s, u"SCAN_DDDD4444$"_s, u"KORVA_scan0001"_s, true), -1);
        QCOMPARE(m_prompt.ids(), QList<int>{11332});
        // The right is still there after the failed deletion. A share that remains must not lose
        // the access it was set up with.
        QCOMPARE(m_sys->FolderAccess(m_folder), QStringList{u"KORVA_scan0001"_s});
    }

    void findShareOfFolder()
    {
        // A folder shared under this name alone counts as not shared: the search passes the name
        // over.
        QCOMPARE(m_share->ShareFolder(m_folder, u"IPC$"_s, u"KORVA_scan0001"_s), 0);
        QCOMPARE(m_share->FindShareOfFolder(m_folder), QString());
        // Folder names are case-sensitive on this system.
        QCOMPARE(m_share->ShareFolder(NewFolder(u"Up"_s), u"Up"_s, u"KORVA_scan0001"_s), 0);
        QCOMPARE(m_share->FindShareOfFolder(m_tmp.filePath(u"up"_s)), QString());
        // An empty folder name matches no share.
        QCOMPARE(m_share->FindShareOfFolder(QString()), QString());
    }

    void addScanUser()
    {
        QCOMPARE(m_share->AddScanUser(u"KORVA_scan0002"_s, u"Secret12345678"_s), 0);
        QVERIFY(m_share->AccountExists(u"KORVA_scan0002"_s));
        const QJsonObject acct = m_sys->State()[u"accounts"_s][u"KORVA_scan0002"_s].toObject();
        // The sandbox keeps a digest of the password, so the test compares against the digest of
        // what it passed in.
        QCOMPARE(acct[u"password"_s].toString().toLatin1(), CShareSystemSandbox::PasswordDigest(u"Secret12345678"_s));
        QCOMPARE(acct[u"comment"_s].toString(), u"Account for the scanner to save the scanned images to PC"_s);
        QVERIFY(m_prompt.shown.isEmpty());
        // A name already taken is an error, unlike in ShareFolder, where a repeated name counts as
        // done.
        QCOMPARE(m_share->AddScanUser(u"KORVA_scan0002"_s, u"x"_s), -1);
        QCOMPARE(m_prompt.ids(), QList<int>{11318});
        QVERIFY(!m_share->AccountExists(QString()));
    }

    void thisComputer()
    {
        QVERIFY(m_share->IsThisComputer(u"sandboxpc"_s));
        QVERIFY(m_share->IsThisComputer(u"127.0.0.1"_s));
        // The address is compared as such: another one from the loopback range does not count as
        // this computer.
        QVERIFY(!m_share->IsThisComputer(u"127.0.0.2"_s));
        QVERIFY(!m_share->IsThisComputer(QString()));
    }

    void autoShareAvailable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("domain");
        QTest::addColumn<bool>("available");
        QTest::addRow("plain") << u"forcedGuest"_s << false << false << true;
        QTest::addRow("forced guest") << u"forcedGuest"_s << true << false << false;
        // Forced guest blocks Auto Share on a computer outside a domain; domain membership lifts
        // that.
        QTest::addRow("forced guest in a domain") << u"forcedGuest"_s << true << true << true;
        QTest::addRow("usershares off") << u"usershares"_s << false << false << false;
        QTest::addRow("samba missing") << u"installed"_s << false << false << false;
        QTest::addRow("shares unreadable") << u"enumDenied"_s << true << false << false;
    }
    void autoShareAvailable()
    {
        QFETCH(QString, key);
        QFETCH(bool, value);
        QFETCH(bool, domain);
        // One switch is changed for each row and the rest stay at the sandbox's defaults, for
        // which the "plain" row expects Auto Share to be available.
        m_sys->Set(key, value);
        m_sys->Set(u"domainMember"_s, domain);
        QTEST(m_share->IsAutoShareAvailable(), "available");
        QCOMPARE(m_share->IsDomainMember(), domain);
    }

    void docOpsDirect()
    {
        int created = 0;
        // With the third argument false the operations go straight to m_share. The factory counts
        // its calls to prove that no helper is made.
        CDocShareOps ops(*m_share, m_prompt, false, [&] {
            ++created;
            return std::make_unique<FakeHelper>();
        });
        // The order matters: the share needs the account, and unsharing needs the share.
        QCOMPARE(ops.DoAddScanUser(u"KORVA_scan0003"_s, u"pw"_s), 0);
        QCOMPARE(ops.DoShareFolder(m_folder, u"SCAN_EEEE5555$"_s, u"KORVA_scan0003"_s, u"pw"_s), 0);
        QCOMPARE(ops.DoUnshareFolder(u"SANDBOXPC"_s, u"SCAN_EEEE5555$"_s, u"KORVA_scan0003"_s), 0);
        QCOMPARE(m_prompt.ids(), QList<int>{11409});
        QCOMPARE(created, 0);
    }

    void docOpsElevated_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("helperMissing");
        // The lists hold the results in the order create, share, unshare, and the messages in the
        // order they appear.
        QTest::addColumn<QList<int>>("returns");
        QTest::addColumn<QList<int>>("messages");
        QTest::addRow("success") << 0 << false << QList<int>{0, 0, 0} << QList<int>{11409};
        // Code 7 means failure for creating and sharing, but success for unsharing: a share that
        // is already gone is what the caller wanted.
        QTest::addRow("no such share") << 7 << false << QList<int>{-1, -1, 0} << QList<int>{11318, 11319, 11409};
        QTest::addRow("failure") << 3 << false << QList<int>{-1, -1, -1} << QList<int>{11318, 11319, 11332};
        QTest::addRow("not authorised") << -1 << false << QList<int>{-1, -1, -1} << QList<int>{11318, 11319, 11332};
        // A factory that returns null must end like a failed call, with the same results and
        // messages.
        QTest::addRow("helper missing") << 0 << true << QList<int>{-1, -1, -1} << QList<int>{11318, 11319, 11332};
    }
    void docOpsElevated()
    {
        QFETCH(int, result);
        QFETCH(bool, helperMissing);
        // Points into the helper that ops owns, so it may be used as long as ops lives.
        FakeHelper* fake = nullptr;
        int created = 0;
        // The return type is spelled out because the two return statements, nullptr and a pointer
        // to FakeHelper, have different types.
        CDocShareOps ops(*m_share, m_prompt, true, [&]() -> std::unique_ptr<IElevatedHelper> {
            ++created;
            if (helperMissing)
                return nullptr;
            auto h = std::make_unique<FakeHelper>();
            h->result = result;
            fake = h.get();
            return h;
        });
        QList<int> returns;
        returns << ops.DoAddScanUser(u"KORVA_x"_s, u"pw"_s);
        returns << ops.DoShareFolder(m_folder, u"SCAN_F$"_s, u"KORVA_x"_s, u"pw"_s);
        returns << ops.DoUnshareFolder(u"pc"_s, u"SCAN_F$"_s, u"KORVA_x"_s);
        QTEST(returns, "returns");
        QTEST(m_prompt.ids(), "messages");
        // Nothing happened on this side: the helper does the work.
        QCOMPARE(ShareCount(), 0);
        if (!helperMissing) {
            // Three operations and one helper: it is created at the first need and then kept.
            QCOMPARE(created, 1);
            QCOMPARE(fake->calls.size(), 3);
            // The helper gets the same account comment that the direct way stores in addScanUser.
            QCOMPARE(fake->calls.at(0), u"create KORVA_x Account for the scanner to save the scanned images to PC"_s);
        }
    }

    // The client and the real helper binary in its sandbox mode: the whole protocol.
    void docOpsThroughHelperBinary()
    {
        const QString helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        // A build without the helper skips the test instead of failing it.
        if (!QFileInfo(helper).isExecutable())
            QSKIP("helper not built");
        const QString box = m_tmp.filePath(u"helperbox"_s);
        // Opens the same directory that the helper process gets through --sandbox, so the test can
        // look at what the other process did. m_sys is a separate box and stays out of it.
        CShareSystemSandbox helperSide(box);
        CDocShareOps ops(*m_share, m_prompt, true, [&] {
            auto c = std::make_unique<CScanShareHelperClient>(helper, QStringList{u"--sandbox"_s, box});
            // Starts the helper directly; pkexec would ask for authorisation, which an unattended
            // run cannot answer.
            c->SetUsePkexec(false);
            return c;
        });
        // The blanks in the password must arrive unchanged, which the digest below confirms.
        QCOMPARE(ops.DoAddScanUser(u"KORVA_hlp00001"_s, u"Pw with spaces 1"_s), 0);
        QCOMPARE(helperSide.State()[u"accounts"_s][u"KORVA_hlp00001"_s][u"password"_s].toString().toLatin1(),
                 CShareSystemSandbox::PasswordDigest(u"Pw with spaces 1"_s));
        QCOMPARE(ops.DoShareFolder(m_folder, u"SCAN_HLP00001$"_s, u"KORVA_hlp00001"_s, u"x"_s), 0);
        QList<ShareInfo> shares;
        QVERIFY(helperSide.EnumShares(shares));
        QCOMPARE(shares.size(), 1);
        QCOMPARE(shares.at(0).path, m_folder);
        QCOMPARE(helperSide.FolderAccess(m_folder), QStringList{u"KORVA_hlp00001"_s});
        // A password with a line break would shift the fields: refused before it is sent.
        QCOMPARE(ops.DoAddScanUser(u"KORVA_hlp00002"_s, u"a\nSHARE-FOLDER"_s), -1);
        QCOMPARE(ops.DoUnshareFolder(u"SANDBOXPC"_s, u"SCAN_HLP00001$"_s, u"KORVA_hlp00001"_s), 0);
        // The second call finds no share left and still returns 0, the same outcome as code 7 in
        // docOpsElevated_data.
        QCOMPARE(ops.DoUnshareFolder(u"SANDBOXPC"_s, u"SCAN_HLP00001$"_s, u"KORVA_hlp00001"_s), 0);
        // One message for the refused password and one for each unshare call. The outer
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(m_prompt.ids(), (QList<int>{11318, 11409, 11409}));
        QVERIFY(helperSide.EnumShares(shares));
        QVERIFY(shares.isEmpty());
        // Names in other scripts are shared as well.
        QCOMPARE(ops.DoShareFolder(m_folder, u"Ordner Übersicht"_s, u"KORVA_hlp00001"_s, u"x"_s), 0);
    }
};

// Supplies a main() with a QCoreApplication and no GUI, which is enough for starting tools and the
// helper process.
QTEST_GUILESS_MAIN(TestScanShare)
#include "test_scanshare.moc"
