// The elevated helper binary refuses every request it cannot trust. It runs in its sandbox
// mode, so nothing outside the test folder changes.
#include "scansetup/CScanShareHelperClient.h"
#include "scansetup/CShareSystemSandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

// Drives the helper as a separate process: Req builds the request text, Run sends it on standard
// input and parses the RESULT line, and the tests compare the number and then look into the
// sandbox state. The codes met here are 0 for done, 1 for a refused request, 2 for a folder that
// is not the caller's, 5 for an account that exists and 7 for an unknown share. The helper and the
// tests' own CShareSystemSandbox objects meet in the directory m_box, which lives as long as the
// test object. Tests that add accounts or shares there take them out again, because refusals
// expects none.
class TestScanShareHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_helper;
    QString m_box;
    QString m_folder;
    QString m_foreign; // a folder the caller does not own

    // The result stays -100 when the helper does not start, does not end in time or prints no
    // RESULT line, so such a run cannot pass for one of the helper's own codes.
    struct Outcome
    {
        int result = -100;
        QByteArray out;
        QByteArray err;
    };

    // Without `extraArgs` the helper runs in the test's sandbox; `bare` runs it with no options at all.
    Outcome Run(const QByteArray& request, const QStringList& extraArgs = {}, const QString& pkexecUid = {},
                bool bare = false)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Null and empty differ here: a null string leaves the variable as inherited, while an
        // empty but non-null one sets PKEXEC_UID to nothing, which pkexecUid needs for its empty
        // row.
        if (!pkexecUid.isNull())
            env.insert(u"PKEXEC_UID"_s, pkexecUid);
        p.setProcessEnvironment(env);
        // `bare` wins over `extraArgs`. A caller that passes its own options must name the sandbox
        // itself, since the default pair is then not added.
        p.start(m_helper, bare ? QStringList{} : extraArgs.isEmpty() ? QStringList{u"--sandbox"_s, m_box} : extraArgs);
        Outcome o;
        if (!p.waitForStarted(10000))
            return o;
        p.write(request);
        // Closing the channel gives the helper the end of its input; a helper that reads to the
        // end would otherwise wait until the timeout.
        p.closeWriteChannel();
        if (!p.waitForFinished(30000))
            return o;
        o.out = p.readAllStandardOutput();
        o.err = p.readAllStandardError();
        // The prefix is 7 characters long, so "RESULT 5\n" leaves "5\n", which is trimmed and read
        // as 5.
        if (o.out.startsWith("RESULT "))
            o.result = o.out.mid(7).trimmed().toInt();
        return o;
    }

    // The last line gets its line break too, and an empty string still makes a line of its own, so
    // an empty field counts as a field. A request without the final break has to be written out by
    // hand, as in refusals_data.
    static QByteArray Req(const QStringList& lines)
    {
        QByteArray r;
        for (const QString& l : lines)
            r += l.toUtf8() + '\n';
        return r;
    }

private Q_SLOTS:
    // A failed check here stops the whole run, so a missing helper shows up as a failure and not
    // as skipped tests.
    void initTestCase()
    {
        m_helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        QVERIFY2(QFileInfo(m_helper).isExecutable(), qPrintable(m_helper));
        m_box = m_tmp.filePath(u"box"_s);
        m_folder = m_tmp.filePath(u"Scans"_s);
        QVERIFY(QDir().mkpath(m_folder));
        // Root owns /usr, so a run as root needs a folder handed to another uid, and root is the
        // one who may do that. The expected result 2 then also shows that uid 0 gets no exception
        // from the ownership rule.
        if (geteuid() == 0) {
            m_foreign = m_tmp.filePath(u"Foreign"_s);
            QVERIFY(QDir().mkpath(m_foreign));
            QCOMPARE(chown(QFile::encodeName(m_foreign).constData(), 65534, 65534), 0);
        } else {
            m_foreign = u"/usr"_s; // owned by root
        }
        QFile file(m_tmp.filePath(u"afile"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(m_folder, m_tmp.filePath(u"link"_s)));
        CShareSystemSandbox box(m_box);
        // These accounts count as existing from the start. They sit under a key other than
        // "accounts", so refusals can still expect "accounts" to be empty.
        box.Set(u"systemAccounts"_s, QJsonArray{u"root"_s, u"KORVA_exists01"_s});
    }

    // Apart from the first rows, a request is well formed except for the one thing its row names,
    // so the result can be put down to that. That is why the share rows use an account that exists
    // and, where the folder is not the point, the caller's own folder.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("result");
        const QString acct = u"KORVA_exists01"_s;
        const QString share = u"SCAN_AB12CD34$"_s;
        QTest::addRow("unknown operation") << Req({u"DELETE-EVERYTHING"_s}) << 1;
        QTest::addRow("empty request") << QByteArray() << 1;
        QTest::addRow("no final line break") << QByteArray("CREATE-ACCOUNT\nKORVA_a\npw\ncomment") << 1;
        QTest::addRow("too few fields") << Req({u"CREATE-ACCOUNT"_s, u"KORVA_a"_s, u"pw"_s}) << 1;
        QTest::addRow("too many fields") << Req({u"UNSHARE-FOLDER"_s, u"pc"_s, share, acct, u"x"_s}) << 1;
        QTest::addRow("oversized request") << QByteArray(20000, 'A') + '\n' << 1;
        QTest::addRow("account with shell characters")
            << Req({u"CREATE-ACCOUNT"_s, u"a;rm -rf /"_s, u"pw"_s, u"c"_s}) << 1;
        QTest::addRow("account like an option") << Req({u"CREATE-ACCOUNT"_s, u"-oroot"_s, u"pw"_s, u"c"_s}) << 1;
        QTest::addRow("account with dollar") << Req({u"CREATE-ACCOUNT"_s, u"$(id)"_s, u"pw"_s, u"c"_s}) << 1;
        QTest::addRow("account too long") << Req({u"CREATE-ACCOUNT"_s, QString(40, u'a'), u"pw"_s, u"c"_s}) << 1;
        QTest::addRow("empty password") << Req({u"CREATE-ACCOUNT"_s, u"KORVA_a"_s, QString(), u"c"_s}) << 1;
        QTest::addRow("password with control character")
            << Req({u"CREATE-ACCOUNT"_s, u"KORVA_a"_s, u"p\tw"_s, u"c"_s}) << 1;
        QTest::addRow("comment with colon") << Req({u"CREATE-ACCOUNT"_s, u"KORVA_a"_s, u"pw"_s, u"a:b"_s}) << 1;
        QTest::addRow("existing account") << Req({u"CREATE-ACCOUNT"_s, u"root"_s, u"pw"_s, u"c"_s}) << 5;
        // The name differs from KORVA_exists01 in case alone, so 5 shows that account names are
        // compared without regard to case.
        QTest::addRow("existing account in other case")
            << Req({u"CREATE-ACCOUNT"_s, u"korva_EXISTS01"_s, u"pw"_s, u"c"_s}) << 5;
        QTest::addRow("share name with apostrophe")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"Bob's Scans"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with forbidden character")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"SCAN+1$"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with shell characters")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"x`id`"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with a control character")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"a\tb"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with dollar inside")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"a$b"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name like an option") << Req({u"SHARE-FOLDER"_s, m_folder, u"-l"_s, acct, u"r"_s}) << 1;
        // The part after the comma has the form of an ACL entry, so in a comma-separated ACL list
        // this login would read as two entries.
        QTest::addRow("login with comma") << Req({u"SHARE-FOLDER"_s, m_folder, share, u"a,u:root:rwx"_s, u"r"_s}) << 1;
        QTest::addRow("relative folder") << Req({u"SHARE-FOLDER"_s, u"Scans"_s, share, acct, u"r"_s}) << 1;
        // The path leads back to m_folder, which is a valid folder; it is refused for its
        // spelling, not for its target.
        QTest::addRow("folder with dot-dot")
            << Req({u"SHARE-FOLDER"_s, m_folder + u"/../Scans"_s, share, acct, u"r"_s}) << 1;
        QTest::addRow("missing folder") << Req({u"SHARE-FOLDER"_s, m_tmp.filePath(u"nope"_s), share, acct, u"r"_s})
                                        << 1;
        QTest::addRow("folder is a file")
            << Req({u"SHARE-FOLDER"_s, m_tmp.filePath(u"afile"_s), share, acct, u"r"_s}) << 1;
        // The link points to the caller's own folder, so the link itself is the reason for the
        // refusal.
        QTest::addRow("folder through a link")
            << Req({u"SHARE-FOLDER"_s, m_tmp.filePath(u"link"_s), share, acct, u"r"_s}) << 1;
        QTest::addRow("folder not owned by the caller")
            << Req({u"SHARE-FOLDER"_s, m_foreign, share, acct, u"r"_s}) << 2;
        QTest::addRow("unshare bad name") << Req({u"UNSHARE-FOLDER"_s, u"pc"_s, u"a/b"_s, acct}) << 1;
    }
    void refusals()
    {
        QFETCH(QByteArray, request);
        const Outcome o = Run(request);
        QTEST(o.result, "result");
        // A refusal must also give its reason on standard error, not just the number.
        QVERIFY(!o.err.isEmpty());
        // Nothing was created.
        CShareSystemSandbox box(m_box);
        QList<ShareInfo> shares;
        QVERIFY(box.EnumShares(shares));
        QVERIFY(shares.isEmpty());
        QVERIFY(box.State().value(u"accounts"_s).toObject().isEmpty());
    }

    void passwordNeverPrinted()
    {
        const Outcome o = Run(Req({u"CREATE-ACCOUNT"_s, u"KORVA_pw000001"_s, u"VerySecret0042"_s, u"c"_s}));
        QCOMPARE(o.result, 0);
        QVERIFY(!o.out.contains("VerySecret0042"));
        QVERIFY(!o.err.contains("VerySecret0042"));
        const QByteArray sandbox = [&] {
            QFile f(m_box + u"/sandbox.json"_s);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The stored state is searched as raw text, so the password would be found under whatever
        // key it was kept.
        QVERIFY(!sandbox.contains("VerySecret0042"));
        // Creating the same account again is refused: its password is never replaced.
        QCOMPARE(Run(Req({u"CREATE-ACCOUNT"_s, u"KORVA_pw000001"_s, u"Other000000001"_s, u"c"_s})).result, 5);
        CShareSystemSandbox box(m_box);
        QJsonObject s = box.State();
        // The account goes out of the shared box again, so a later look at "accounts" finds it
        // empty.
        s.remove(u"accounts"_s);
        box.SetState(s);
    }

    // Through pkexec the caller cannot choose another configuration or sandbox.
    void optionsRefusedWhenElevated()
    {
        // PKEXEC_UID being set is what marks the run as elevated. The first run has a well-formed
        // uid and the second a malformed one, and both end in 1.
        const Outcome o = Run(Req({u"UNSHARE-FOLDER"_s, u"pc"_s, u"SCAN_AB12CD34$"_s, QString()}),
                              {u"--sandbox"_s, m_box}, u"1000"_s);
        QCOMPARE(o.result, 1);
        QCOMPARE(
            Run(Req({u"UNSHARE-FOLDER"_s, u"pc"_s, u"S$"_s, QString()}), {u"--sandbox"_s, m_box}, u"12ab"_s).result, 1);
    }

    // PKEXEC_UID is a plain decimal number of an existing user; anything else is refused
    // before the request is read.
    void pkexecUid_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("root") << u"0"_s << true;
        QTest::addRow("this user") << QString::number(getuid()) << true;
        // A lenient parser such as strtoul reads this and the next rows up to the hex one as 0,
        // which is root, so the text itself has to be checked.
        QTest::addRow("leading blank") << u" 0"_s << false;
        QTest::addRow("trailing blank") << u"0 "_s << false;
        QTest::addRow("plus") << u"+0"_s << false;
        QTest::addRow("minus") << u"-0"_s << false;
        QTest::addRow("leading zero") << u"00"_s << false;
        QTest::addRow("hex") << u"0x0"_s << false;
        QTest::addRow("empty") << QString() << false;
        // This is 2 to the power of 32; cut down to 32 bits it becomes 0, the uid of root.
        QTest::addRow("wraps to 0") << u"4294967296"_s << false;
        // The number fits a 32-bit uid, so it has to fail in the user lookup and not in the
        // parsing.
        QTest::addRow("no such user") << u"2147483000"_s << false;
    }
    void pkexecUid()
    {
        QFETCH(QString, uid);
        QFETCH(bool, accepted);
        // An unknown operation: nothing is done whoever the caller is.
        const Outcome o = Run(Req({u"NO-SUCH-OPERATION"_s}), {}, uid.isNull() ? u""_s : uid, true);
        QCOMPARE(o.result, 1);
        // The result is 1 either way, for the uid or for the unknown operation, so the message on
        // standard error is what tells the two apart.
        QCOMPARE(o.err.contains("bad PKEXEC_UID"), !accepted);
    }

    // The share list: every name, but the folders of other users' shares are not told.
    void listShares()
    {
        // A box of its own keeps these shares out of m_box, where other tests expect an empty
        // list.
        CShareSystemSandbox box(m_tmp.filePath(u"listbox"_s));
        const QJsonArray shares{
            QJsonObject{{u"name"_s, u"Mine"_s}, {u"path"_s, m_folder}, {u"owner"_s, int(getuid())}},
            QJsonObject{{u"name"_s, u"Theirs"_s}, {u"path"_s, u"/home/other/Secret plans"_s}, {u"owner"_s, 4242}},
            QJsonObject{{u"name"_s, u"Conf share"_s}, {u"path"_s, u"/srv/a b%c"_s}},
        };
        box.Set(u"shares"_s, shares);
        const Outcome o = Run({}, {u"--list-shares"_s, u"--sandbox"_s, m_tmp.filePath(u"listbox"_s)});
        QCOMPARE(o.result, 0);
        const QList<ShareInfo> listed = CScanShareHelperClient::ParseShareLines(o.out);
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed.at(0).path, m_folder);
        QCOMPARE(listed.at(1).name, u"Theirs"_s);
        QCOMPARE(listed.at(1).path, QString());
        // The raw output is searched as well, since an empty path after parsing would not prove
        // that the folder was never printed.
        QVERIFY(!o.out.contains("Secret"));
        QCOMPARE(listed.at(2).name, u"Conf share"_s);
        // The blank and the percent sign must come through the line format and ParseShareLines
        // unchanged. This share has no owner entry, and its folder is told.
        QCOMPARE(listed.at(2).path, u"/srv/a b%c"_s);
        // Through pkexec the option comes alone.
        QCOMPARE(Run({}, {u"--list-shares"_s, u"--sandbox"_s, m_box}, u"0"_s).result, 1);
    }

    // A share goes by its name: the folder may be gone. A name another user's share holds is
    // not taken over.
    void unshareOfDeletedFolder()
    {
        const QString gone = m_tmp.filePath(u"Gone"_s);
        QVERIFY(QDir().mkpath(gone));
        CShareSystemSandbox box(m_box);
        QCOMPARE(box.AddAccount(u"KORVA_gone0001"_s, u"pw"_s, {}), int(SHARE_OK));
        QCOMPARE(Run(Req({u"SHARE-FOLDER"_s, gone, u"SCAN_GONE0001$"_s, u"KORVA_gone0001"_s, u"r"_s})).result, 0);
        // The same caller asks for the same name in lower case with another folder; 1 shows that a
        // name in use is matched without regard to case and is not moved to a new folder.
        QCOMPARE(Run(Req({u"SHARE-FOLDER"_s, m_folder, u"scan_gone0001$"_s, u"KORVA_gone0001"_s, u"r"_s})).result, 1);
        QVERIFY(QDir(gone).removeRecursively());
        QCOMPARE(Run(Req({u"UNSHARE-FOLDER"_s, u"SANDBOXPC"_s, u"SCAN_GONE0001$"_s, u"KORVA_gone0001"_s})).result, 0);
        QList<ShareInfo> shares;
        QVERIFY(box.EnumShares(shares));
        QVERIFY(shares.isEmpty());
        QJsonObject s = box.State();
        s.remove(u"accounts"_s);
        box.SetState(s);
    }

    // Only the owner of a shared folder may stop sharing it.
    void unshareOfForeignFolderDenied()
    {
        CShareSystemSandbox box(m_box);
        // The share is put into the box directly, because the helper would answer 2 to a request
        // to share this folder.
        QCOMPARE(box.AddShare(u"SCAN_FOREIGN1$"_s, m_foreign, u"c"_s, u"root"_s), int(SHARE_OK));
        QCOMPARE(Run(Req({u"UNSHARE-FOLDER"_s, u"SANDBOXPC"_s, u"SCAN_FOREIGN1$"_s, u"root"_s})).result, 2);
        QCOMPARE(Run(Req({u"UNSHARE-FOLDER"_s, u"SANDBOXPC"_s, u"SCAN_NOSUCH01$"_s, u"root"_s})).result, 7);
        QCOMPARE(box.DeleteShare(u"SCAN_FOREIGN1$"_s), int(SHARE_OK));
    }
};

QTEST_GUILESS_MAIN(TestScanShareHelper)
#include "test_scanshare_helper.moc"
