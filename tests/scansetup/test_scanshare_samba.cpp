// Scan to this computer against a real Samba: a smbd of the test's own on 127.0.0.1:445
// (usershare ACL names are resolved through the standard port), a freshly generated Scan
// Service User, and smbclient putting a file into the share as the device would.
#include "common/LoopbackSmbConf.h"
#include "common/ScriptedPrompt.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CScanShareHelperClient.h"
#include "scansetup/CShareSystemReal.h"
#include "scansetup/ToolRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

namespace {

// A completed TCP connect counts as proof of a listener; nothing is sent, and any failure, a
// refusal included, reads as false. initTestCase uses it both ways: before smbd starts, true means
// the port is taken, afterwards it means smbd is ready.
bool PortOpen(const char* address, quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The port must be in network byte order: 445 is 0x01BD, and without the swap a little-endian
    // machine would ask for 0xBD01, which is 48385.
    a.sin_port = htons(port);
    inet_pton(AF_INET, address, &a.sin_addr);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// initTestCase starts one smbd that all test slots share, and each slot makes its own account and
// folders. CShareSystemReal gets the same smb.conf path that smbd was started with, so a share
// made through it is visible to smbclient at once. A skip or failure in initTestCase keeps the
// slots from running.
class TestScanShareSamba : public QObject
{
    Q_OBJECT

private:
    // Declared before m_smbd and so destroyed after it: the folder holding smbd's configuration
    // and state outlives the process object.
    QTemporaryDir m_tmp;
    QString m_conf;
    QProcess m_smbd;
    // -1 until the lock file is open. The lock lasts as long as this descriptor does.
    int m_lock = -1;
    // Names go in before the account is made, so a check that fails halfway still leaves the
    // account to cleanupTestCase.
    QStringList m_accounts;

    // smbclient as `user`, the secret in an authentication file readable by root only.
    ToolResult Put(const QString& share, const QString& user, const QString& password, const QString& remote)
    {
        const QString auth = m_tmp.filePath(u"auth"_s);
        {
            // The inner block closes the file, and so flushes it, before smbclient reads it.
            QFile f(auth);
            if (!f.open(QIODevice::WriteOnly))
                return {};
            // Narrowed before the secret is written, so the password is never in a file with wider
            // permissions.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write("username = " + user.toUtf8() + "\npassword = " + password.toUtf8() + "\n");
        }
        // scanToShareDirect writes this file; the helper test, which runs after it, sends the same
        // one.
        const QString local = m_tmp.filePath(u"scan.txt"_s);
        const ToolResult r = RunTool(
            u"/usr/bin/smbclient"_s,
            {u"//127.0.0.1/"_s + share, u"-s"_s, m_conf, u"-A"_s, auth, u"-c"_s, u"put "_s + local + u" "_s + remote},
            {}, 30000);
        QFile::remove(auth);
        return r;
    }

    // Results are ignored on purpose: the list may hold an account that was never completed or is
    // already gone, such as the one from accountWithoutSambaPasswordRemoved.
    void Forget(const QString& account)
    {
        RunTool(u"/usr/bin/smbpasswd"_s, {u"-c"_s, m_conf, u"-x"_s, account});
        RunTool(u"/usr/sbin/userdel"_s, {account});
    }

    QString NewFolder(const QString& name)
    {
        const QString p = m_tmp.filePath(name);
        QDir().mkpath(p);
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("needs root: creates accounts and shares");
        if (!QFileInfo(u"/usr/sbin/smbd"_s).isExecutable() || !QFileInfo(u"/usr/bin/smbclient"_s).isExecutable())
            QSKIP("smbd or smbclient is not installed");
        // One smbd on port 445 at a time, across build folders too.
        m_lock = ::open("/tmp/abe-test-smbd-445.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(m_lock >= 0);
        QElapsedTimer wait;
        wait.start();
        // Polling without blocking keeps the wait bounded: a try every 200 ms for 240000 ms, four
        // minutes at most. The kernel drops the lock when its holder ends, so a lock file left
        // lying about blocks nobody.
        while (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
            if (wait.elapsed() > 240000)
                QSKIP("another test holds the loopback Samba port");
            QThread::msleep(200);
        }
        // The lock only binds tests that take it; a system smbd would show up here.
        if (PortOpen("127.0.0.1", 445))
            QSKIP("something else listens on 127.0.0.1:445");

        QVERIFY(m_tmp.isValid());
        // The scan user must be able to walk into the shared folders.
        QCOMPARE(chmod(QFile::encodeName(m_tmp.path()).constData(), 0711), 0);
        const QString t = m_tmp.path();
        for (const char* d : {"lock", "state", "cache", "pid", "private", "ncalrpc", "binddns"})
            QVERIFY(QDir().mkpath(t + u'/' + QLatin1String(d)));
        const QString usershares = NewFolder(u"usershares"_s);
        // Samba refuses a usershare folder that lacks the sticky bit (the leading 1) or that
        // others may write to.
        QCOMPARE(chmod(QFile::encodeName(usershares).constData(), 01770), 0);
        m_conf = t + u"/smb.conf"_s;
        QFile conf(m_conf);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // By default Samba accepts a usershare only for a folder owned by the user who made it;
        // this line turns that check off.
        conf.write(LoopbackSmbConf(t, u"  usershare owner only = no\n"_s));
        conf.close();

        m_smbd.setProcessChannelMode(QProcess::MergedChannels);
        // Going straight to a file, the log needs nobody to drain a pipe while the tests block.
        m_smbd.setStandardOutputFile(t + u"/smbd.log"_s);
        // Its own session: on shutdown smbd signals its whole process group.
        m_smbd.setChildProcessModifier([] { setsid(); });
        // In the foreground smbd stays this object's direct child, so terminate() and kill() reach
        // it.
        m_smbd.start(u"/usr/sbin/smbd"_s,
                     {u"--foreground"_s, u"--no-process-group"_s, u"--debug-stdout"_s, u"--configfile="_s + m_conf});
        QVERIFY(m_smbd.waitForStarted(10000));
        QElapsedTimer up;
        up.start();
        // waitForStarted only tells that the program was launched; the socket opens some time
        // later.
        while (!PortOpen("127.0.0.1", 445)) {
            QVERIFY2(m_smbd.state() == QProcess::Running, "smbd stopped; see smbd.log");
            QVERIFY2(up.elapsed() < 30000, "smbd did not listen on 127.0.0.1:445");
            QThread::msleep(100);
        }
    }

    void cleanupTestCase()
    {
        // Must come while m_tmp still exists, as smbpasswd reads the smb.conf in it.
        for (const QString& a : std::as_const(m_accounts))
            Forget(a);
        if (m_smbd.state() != QProcess::NotRunning) {
            m_smbd.terminate();
            if (!m_smbd.waitForFinished(10000)) {
                m_smbd.kill();
                m_smbd.waitForFinished(5000);
            }
        }
        // Released only after smbd has ended, so that the next holder finds the port free.
        if (m_lock >= 0)
            ::close(m_lock);
    }

    void settingsOfTheConfiguration()
    {
        CShareSystemReal real(m_conf);
        const SambaSettings s = real.ReadSambaSettings();
        QVERIFY(s.installed);
        QVERIFY(s.usersharesEnabled);
        QVERIFY(!s.forcedGuest);
        QVERIFY(!s.domainMember);
        ScriptedPrompt prompt;
        CScanShare share(real, prompt);
        QVERIFY(share.IsAutoShareAvailable());
    }

    // An account whose Samba password cannot be set is not left behind half made.
    void accountWithoutSambaPasswordRemoved()
    {
        // With no configuration file the system account can be made but the Samba password cannot
        // be set, which forces AddAccount to undo its first step.
        CShareSystemReal broken(m_tmp.filePath(u"missing.conf"_s));
        const QString user = u"KORVA_half"_s + QString::number(getpid() % 100000);
        m_accounts << user;
        QVERIFY(broken.AddAccount(user, u"Pw0123456789ab"_s, u"c"_s) != SHARE_OK);
        QVERIFY(!broken.AccountExists(user));
    }

    // The direct operations, as the program running as root does them.
    void scanToShareDirect()
    {
        CShareSystemReal real(m_conf);
        ScriptedPrompt prompt;
        CScanShare share(real, prompt);
        QString user, password;
        share.GenerateScanUser(user, password);
        m_accounts << user;
        QCOMPARE(share.AddScanUser(user, password), 0);
        QVERIFY(share.AccountExists(user));
        const passwd* pw = getpwnam(user.toUtf8().constData());
        QVERIFY(pw);
        QCOMPARE(QString::fromUtf8(pw->pw_shell), u"/usr/sbin/nologin"_s);

        // Below a folder that keeps others out, as a home folder does.
        const QString home = NewFolder(u"home"_s);
        // Only root can pass this folder, so the scan user's put below succeeds only if
        // ShareFolder also opened the way to the folder.
        QCOMPARE(chmod(QFile::encodeName(home).constData(), 0700), 0);
        const QString folder = NewFolder(u"home/Scans"_s);
        const QString name = share.GenerateShareName();
        QVERIFY(!name.isEmpty());
        QCOMPARE(share.ShareFolder(folder, name, user), 0);
        QCOMPARE(prompt.ids(), QList<int>{});
        // Share names ignore case in SMB, and the name may come back in other letters than it was
        // given.
        QCOMPARE(share.FindShareOfFolder(folder).compare(name, Qt::CaseInsensitive), 0);
        QCOMPARE(share.GetLocalPathOfShare(share.GetThisComputerName(), name), folder);
        const ToolResult acl = RunTool(u"/usr/bin/getfacl"_s, {u"--omit-header"_s, u"--absolute-names"_s, folder});
        // The plain entry lets the scan user into the folder itself; the default entry is
        // inherited by what is created in it later.
        QVERIFY2(acl.out.contains(QByteArray("user:" + user.toUtf8() + ":rwx")), acl.out.constData());
        QVERIFY2(acl.out.contains(QByteArray("default:user:" + user.toUtf8() + ":rwx")), acl.out.constData());

        QFile local(m_tmp.filePath(u"scan.txt"_s));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write("scanned page\n");
        local.close();
        ToolResult put = Put(name, user, password, u"page1.txt"_s);
        QVERIFY2(put.ok(), put.out.constData());
        QFileInfo landed(folder + u"/page1.txt"_s);
        QVERIFY(landed.exists());
        // The file belongs to the scan account, so smbd wrote it as the user who logged in and not
        // as root or a guest.
        QCOMPARE(landed.ownerId(), pw->pw_uid);

        // A wrong password gets nothing in.
        QVERIFY(!Put(name, user, password + u"x"_s, u"page2.txt"_s).ok());

        QCOMPARE(share.UnshareFolder(share.GetThisComputerName(), name, user, true), 0);
        QCOMPARE(prompt.ids(), QList<int>{11409});
        QCOMPARE(share.FindShareOfFolder(folder), QString());
        put = Put(name, user, password, u"page3.txt"_s);
        QVERIFY(!put.ok());
        // This status means the login was accepted and the share name is unknown; a refused
        // password would give another one.
        QVERIFY2(put.out.contains("NT_STATUS_BAD_NETWORK_NAME"), put.out.constData());
        QVERIFY(!QFileInfo::exists(folder + u"/page3.txt"_s));
        const ToolResult after = RunTool(u"/usr/bin/getfacl"_s, {u"--omit-header"_s, u"--absolute-names"_s, folder});
        // The closing colon keeps a longer name from matching, and the text would also be found
        // inside a default entry, so neither kind may remain.
        QVERIFY(!after.out.contains(QByteArray("user:" + user.toUtf8() + ':')));
    }

    // The same through the elevated helper, run directly because this test is root.
    void scanToShareThroughHelper()
    {
        const QString helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        QVERIFY(QFileInfo(helper).isExecutable());
        CShareSystemReal real(m_conf);
        ScriptedPrompt prompt;
        CScanShare share(real, prompt);
        // The lambda builds the client that runs the helper, here without pkexec and with the
        // test's smb.conf. It captures by reference, so helper must outlive ops.
        CDocShareOps ops(share, prompt, true, [&] {
            auto c = std::make_unique<CScanShareHelperClient>(helper, QStringList{u"--config"_s, m_conf});
            c->SetUsePkexec(false);
            return c;
        });
        QString user, password;
        share.GenerateScanUser(user, password);
        m_accounts << user;
        QCOMPARE(ops.DoAddScanUser(user, password), 0);
        // Never a second Samba password for an account that exists.
        QCOMPARE(ops.DoAddScanUser(user, u"Another1234567"_s), -1);
        // The first add was silent; the one message comes from the refused second add.
        QCOMPARE(prompt.ids(), QList<int>{11318});

        const QString folder = NewFolder(u"HelperScans"_s);
        const QString name = share.GenerateShareName();
        QCOMPARE(ops.DoShareFolder(folder, name, user, password), 0);
        QVERIFY2(Put(name, user, password, u"page1.txt"_s).ok(), "put into the helper's share failed");
        QVERIFY(QFileInfo::exists(folder + u"/page1.txt"_s));
        QCOMPARE(ops.DoUnshareFolder(share.GetThisComputerName(), name, user), 0);
        QCOMPARE(ops.DoUnshareFolder(share.GetThisComputerName(), name, user), 0); // already gone: 7, done
        // The prompt keeps its messages across calls: 11318 from the refused add, then 11409 from
        // each unshare, the repeated one included.
        QCOMPARE(prompt.ids(), (QList<int>{11318, 11409, 11409}));
        QVERIFY(!Put(name, user, password, u"page2.txt"_s).ok());
    }
};

// Runs the slots in the order they are declared, on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestScanShareSamba)
#include "test_scanshare_samba.moc"
