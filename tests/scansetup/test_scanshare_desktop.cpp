// Scan to this PC for an ordinary desktop user, end to end: a throwaway account outside the
// usershare folder's group runs the program's side (wizard core, the save's share operations,
// the state file), the helper is started as pkexec starts it (as root, PKEXEC_UID naming the
// caller, no options), a smbd of the test's own serves 127.0.0.1:445, and smbclient puts a file
// in as the Scan Service User. Also the attacks on the helper: a Samba user's name in another
// case, and a folder swapped for a symbolic link after sharing and while sharing.
//
// The helper and the driver see the test's smb.conf in place of the system's through a bind
// mount in a mount namespace of their own; nothing of the system's Samba state is touched.
#include "common/LoopbackSmbConf.h"
#include "common/ScriptedPrompt.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

namespace {

bool PortOpen(const char* address, quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, address, &a.sin_addr);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

using Answer = QMap<QString, QString>;

} // namespace

class TestScanShareDesktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_conf;
    QString m_usershares;
    QProcess m_smbd;
    int m_lock = -1;
    QStringList m_accounts; // removed at the end, with their Samba entries
    QString m_user;         // the desktop user
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QString m_home;
    QString m_launcher;
    QString m_helper;
    QString m_driver;
    QString m_victim; // another owner's folder that anyone may read
    QString m_scan;   // a Scan Service User made by the test, with its password
    QString m_scanPassword;

    // The driver as the desktop user, in a mount namespace where the test's smb.conf is the system's.
    Answer Drive(const QStringList& args)
    {
        const QString script =
            u"mount --bind \"$0\" /etc/samba/smb.conf && home=\"$1\" && shift && exec /usr/bin/setpriv "
            u"--reuid=%1 --regid=%2 --init-groups -- /usr/bin/env HOME=\"$home\" USER=%3 \"$@\""_s.arg(m_uid)
                .arg(m_gid)
                .arg(m_user);
        const ToolResult r = RunTool(u"/usr/bin/unshare"_s,
                                     QStringList{u"--mount"_s, u"--propagation"_s, u"private"_s, u"--"_s, u"/bin/sh"_s,
                                                 u"-c"_s, script, m_conf, m_home, m_driver, m_launcher, m_helper} +
                                         args,
                                     {}, 120000);
        Answer out;
        for (const QByteArray& line : r.out.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                out.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        if (!r.ok())
            qWarning("driver %s: %s", qPrintable(args.value(0)), r.err.constData());
        return out;
    }

    ToolResult AsUser(const QString& program, const QStringList& args)
    {
        return RunTool(program, args, {}, 30000, static_cast<int>(m_uid));
    }

    // smbclient as `user`, the secret in an authentication file readable by root only.
    ToolResult Smb(const QString& share, const QString& user, const QString& password, const QString& command)
    {
        const QString auth = m_tmp.filePath(u"auth"_s);
        {
            QFile f(auth);
            if (!f.open(QIODevice::WriteOnly))
                return {};
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write("username = " + user.toUtf8() + "\npassword = " + password.toUtf8() + "\n");
        }
        QStringList args{u"-s"_s, m_conf, u"-A"_s, auth};
        if (share.isEmpty())
            args << u"-L"_s << u"//127.0.0.1"_s;
        else
            args << u"//127.0.0.1/"_s + share << u"-c"_s << command;
        const ToolResult r = RunTool(u"/usr/bin/smbclient"_s, args, {}, 30000);
        QFile::remove(auth);
        return r;
    }

    bool AddAccount(const QString& name, const QString& password)
    {
        m_accounts << name;
        if (!RunTool(u"/usr/sbin/useradd"_s, {u"-M"_s, u"-s"_s, u"/usr/sbin/nologin"_s, u"--"_s, name}).ok())
            return false;
        const QByteArray pw = password.toUtf8();
        return RunTool(u"/usr/bin/smbpasswd"_s, {u"-c"_s, m_conf, u"-L"_s, u"-s"_s, u"-a"_s, name},
                       pw + '\n' + pw + '\n')
            .ok();
    }

    QString UsershareFile(const QString& share) const { return m_usershares + u'/' + share.toLower(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("needs root: creates accounts and starts smbd");
        for (const char* tool : {"/usr/sbin/smbd", "/usr/bin/smbclient", "/usr/sbin/useradd", "/usr/bin/unshare",
                                 "/usr/bin/setpriv", "/etc/samba/smb.conf"}) {
            if (!QFileInfo::exists(QString::fromLatin1(tool)))
                QSKIP(qPrintable(u"missing "_s + QString::fromLatin1(tool)));
        }
        const group* sambashare = getgrnam("sambashare");
        if (!sambashare)
            QSKIP("no group sambashare (the samba package makes it)");
        if (!RunTool(u"/usr/bin/unshare"_s, {u"--mount"_s, u"/bin/true"_s}).ok())
            QSKIP("mount namespaces are not available");
        // The desktop user runs the driver from the build folder and finds the helper there (the
        // stand-in for pkexec starts that helper only): a clone in a private folder is out of reach.
        for (QString dir = QCoreApplication::applicationDirPath(); dir != u"/"_s; dir = QFileInfo(dir).path()) {
            struct stat st
            {
            };
            if (stat(QFile::encodeName(dir).constData(), &st) != 0 || (st.st_mode & S_IXOTH) == 0)
                QSKIP(qPrintable(u"other users cannot enter "_s + dir + u", where the driver and the helper are"_s));
        }

        // One smbd on port 445 at a time, across build folders too.
        m_lock = ::open("/tmp/abe-test-smbd-445.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(m_lock >= 0);
        QElapsedTimer wait;
        wait.start();
        while (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
            if (wait.elapsed() > 240000)
                QSKIP("another test holds the loopback Samba port");
            QThread::msleep(200);
        }
        if (PortOpen("127.0.0.1", 445))
            QSKIP("something else listens on 127.0.0.1:445");

        QVERIFY(m_tmp.isValid());
        const QString t = m_tmp.path();
        QCOMPARE(chmod(QFile::encodeName(t).constData(), 0711), 0);
        for (const char* d : {"lock", "state", "cache", "pid", "private", "ncalrpc", "binddns", "usershares", "bin"})
            QVERIFY(QDir().mkpath(t + u'/' + QLatin1String(d)));
        // As Debian makes it: only the group may list it; the sticky bit keeps files apart.
        m_usershares = t + u"/usershares"_s;
        QCOMPARE(chown(QFile::encodeName(m_usershares).constData(), 0, sambashare->gr_gid), 0);
        QCOMPARE(chmod(QFile::encodeName(m_usershares).constData(), 01770), 0);
        QCOMPARE(chmod(QFile::encodeName(t + u"/bin"_s).constData(), 0711), 0);
        m_conf = t + u"/smb.conf"_s;
        QFile conf(m_conf);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // "usershare owner only" stays at its default (yes): Samba checks the folder's owner.
        conf.write(LoopbackSmbConf(t));
        conf.close();

        m_smbd.setProcessChannelMode(QProcess::MergedChannels);
        m_smbd.setStandardOutputFile(t + u"/smbd.log"_s);
        m_smbd.setChildProcessModifier([] { setsid(); });
        m_smbd.start(u"/usr/sbin/smbd"_s,
                     {u"--foreground"_s, u"--no-process-group"_s, u"--debug-stdout"_s, u"--configfile="_s + m_conf});
        QVERIFY(m_smbd.waitForStarted(10000));
        QElapsedTimer up;
        up.start();
        while (!PortOpen("127.0.0.1", 445)) {
            QVERIFY2(m_smbd.state() == QProcess::Running, "smbd stopped; see smbd.log");
            QVERIFY2(up.elapsed() < 30000, "smbd did not listen on 127.0.0.1:445");
            QThread::msleep(100);
        }

        // The desktop user: a normal account with a private home, in no Samba group.
        const QString tag = QString::number(getpid() % 100000);
        m_user = u"abedesk"_s + tag;
        m_home = t + u"/home-"_s + m_user;
        m_accounts << m_user;
        const ToolResult made =
            RunTool(u"/usr/sbin/useradd"_s, {u"-M"_s, u"-d"_s, m_home, u"-s"_s, u"/bin/sh"_s, u"--"_s, m_user});
        if (!made.ok())
            QSKIP(qPrintable(u"accounts cannot be created here: "_s + QString::fromUtf8(made.err)));
        const passwd* pw = getpwnam(m_user.toUtf8().constData());
        QVERIFY(pw);
        m_uid = pw->pw_uid;
        m_gid = pw->pw_gid;
        QVERIFY(QDir().mkpath(m_home));
        QCOMPARE(chown(QFile::encodeName(m_home).constData(), m_uid, m_gid), 0);
        QCOMPARE(chmod(QFile::encodeName(m_home).constData(), 0700), 0);

        // pkexec's stand-in, setuid root and runnable by the desktop user only.
        const QString binDir = QCoreApplication::applicationDirPath();
        m_driver = binDir + u"/scanshare_desktop_driver"_s;
        m_helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        QVERIFY(QFileInfo(m_driver).isExecutable());
        QVERIFY(QFileInfo(m_helper).isExecutable());
        m_launcher = t + u"/bin/pkexec"_s;
        QVERIFY(QFile::copy(binDir + u"/scanshare_fake_pkexec"_s, m_launcher));
        QCOMPARE(chown(QFile::encodeName(m_launcher).constData(), 0, m_gid), 0);
        QCOMPARE(chmod(QFile::encodeName(m_launcher).constData(), 04750), 0);

        // Another owner's folder with a file that anyone may read.
        m_victim = t + u"/victim"_s;
        QVERIFY(QDir().mkpath(m_victim));
        QCOMPARE(chmod(QFile::encodeName(m_victim).constData(), 0755), 0);
        QFile secret(m_victim + u"/secret.txt"_s);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not for the scanner\n");
        secret.close();

        // A Scan Service User whose password the test knows, for the attack cases.
        m_scan = u"abescan"_s + tag;
        m_scanPassword = u"Sc4nPw"_s + tag;
        QVERIFY(AddAccount(m_scan, m_scanPassword));
    }

    void cleanupTestCase()
    {
        for (const QString& a : std::as_const(m_accounts)) {
            if (!m_conf.isEmpty())
                RunTool(u"/usr/bin/smbpasswd"_s, {u"-c"_s, m_conf, u"-x"_s, a});
            RunTool(u"/usr/sbin/userdel"_s, {u"--"_s, a});
        }
        if (m_smbd.state() != QProcess::NotRunning) {
            m_smbd.terminate();
            if (!m_smbd.waitForFinished(10000)) {
                m_smbd.kill();
                m_smbd.waitForFinished(5000);
            }
        }
        if (m_lock >= 0)
            ::close(m_lock);
    }

    // The whole way: the wizard lists the shares through the helper, the save creates the
    // account and the share, the device's login puts a file in, and after the folder was
    // deleted the share is removed through the helper.
    void desktopUserScansAndUnshares()
    {
        const QString folder = m_home + u"/Scans"_s;
        QVERIFY(AsUser(u"/bin/mkdir"_s, {folder}).ok());

        const Answer shared = Drive({u"wizard"_s, folder});
        QCOMPARE(shared.value(u"available"_s), u"1"_s);
        const QString name = shared.value(u"shareName"_s);
        QVERIFY2(name.startsWith(u"SCAN_"_s), qPrintable(name));
        QCOMPARE(shared.value(u"canLeave"_s), u"1"_s);
        QCOMPARE(shared.value(u"next"_s), u"3"_s);
        QCOMPARE(shared.value(u"created"_s), u"0"_s);
        QCOMPARE(shared.value(u"shared"_s), u"0"_s);
        QCOMPARE(shared.value(u"written"_s), u"1"_s);
        // Found through the helper although this user may not read the usershare folder; so
        // the check after loading asks nothing.
        QCOMPARE(shared.value(u"found"_s).compare(name, Qt::CaseInsensitive), 0);
        QCOMPARE(shared.value(u"messages"_s), QString());

        // The usershare is the user's own, so Samba checks the folder's owner at every connect.
        struct stat st
        {
        };
        QCOMPARE(lstat(QFile::encodeName(UsershareFile(name)).constData(), &st), 0);
        QCOMPARE(st.st_uid, m_uid);

        // The device's side: the Scan Service User from the user's state file.
        ScriptedPrompt prompt;
        CQuickSettingFile file(prompt, m_home + u"/.local/share/KORVA_P2/ZP-DN41/Address Book Editor/"_s);
        CQuickSettingState state;
        file.ReadQuickSettingState(state);
        QVERIFY(state.m_bScanUserCreated);
        QVERIFY(state.m_scanUserName.startsWith(u"KORVA_"_s));
        m_accounts << state.m_scanUserName;
        QFile page(m_tmp.filePath(u"page.txt"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("scanned page\n");
        page.close();
        const ToolResult put =
            Smb(name, state.m_scanUserName, state.m_scanUserPassword, u"put "_s + page.fileName() + u" page1.txt"_s);
        QVERIFY2(put.ok(), put.out.constData());
        QVERIFY(QFileInfo::exists(folder + u"/page1.txt"_s));

        // The folder goes first; the share still goes by its name.
        QVERIFY(AsUser(u"/bin/rm"_s, {u"-rf"_s, u"--"_s, folder}).ok());
        const Answer removed = Drive({u"unshare"_s, name, state.m_scanUserName});
        QCOMPARE(removed.value(u"result"_s), u"0"_s);
        QCOMPARE(removed.value(u"messages"_s), u"11409"_s);
        QVERIFY(!QFileInfo::exists(UsershareFile(name)));
        const ToolResult after =
            Smb(name, state.m_scanUserName, state.m_scanUserPassword, u"put "_s + page.fileName() + u" page2.txt"_s);
        QVERIFY(!after.ok());
        const Answer listed = Drive({u"find"_s, folder});
        QCOMPARE(listed.value(u"listed"_s), u"1"_s);
        QCOMPARE(listed.value(u"found"_s), QString());
    }

    // A Samba user's name in other letters is not a new account: its password stays.
    void sambaUserInOtherCaseKeepsPassword()
    {
        const QString victim = u"relv"_s + QString::number(getpid() % 100000);
        const QString password = u"Victim0Pw"_s + QString::number(getpid() % 1000);
        QVERIFY(AddAccount(victim, password));
        const Answer r = Drive({u"create"_s, victim.toUpper()});
        QCOMPARE(r.value(u"result"_s), u"-1"_s);
        QCOMPARE(r.value(u"messages"_s), u"11318"_s);
        QVERIFY(!getpwnam(victim.toUpper().toUtf8().constData()));
        const ToolResult login = Smb(QString(), victim, password, QString());
        QVERIFY2(login.ok(), login.out.constData());
    }

    // A shared folder replaced by a link to another user's folder afterwards: Samba refuses
    // the share, as the usershare belongs to the caller and the folder now does not.
    void folderSwappedAfterSharing()
    {
        const QString folder = m_home + u"/Swap"_s;
        QVERIFY(AsUser(u"/bin/mkdir"_s, {folder}).ok());
        const QString name = u"SWAP_"_s + QString::number(getpid() % 100000);
        QCOMPARE(Drive({u"share"_s, folder, name, m_scan}).value(u"result"_s), u"0"_s);
        QVERIFY2(Smb(name, m_scan, m_scanPassword, u"ls"_s).ok(), "the share itself works");

        QVERIFY(AsUser(u"/bin/mv"_s, {u"-T"_s, folder, folder + u".real"_s}).ok());
        QVERIFY(AsUser(u"/bin/ln"_s, {u"-s"_s, m_victim, folder}).ok());
        const ToolResult ls = Smb(name, m_scan, m_scanPassword, u"ls"_s);
        QVERIFY2(!ls.out.contains("secret.txt"), ls.out.constData());

        QCOMPARE(Drive({u"unshare"_s, name, m_scan}).value(u"result"_s), u"0"_s);
    }

    // The folder flips between a real folder and a link to another user's folder while the
    // helper shares it. The helper says done only when the name still leads to the folder it
    // checked, leaves no share when it refuses, and once the link stays the share shows nothing
    // of the other folder.
    void folderSwappedWhileSharing()
    {
        QVERIFY(AsUser(u"/bin/mkdir"_s, {m_home + u"/RaceDir"_s}).ok());
        QVERIFY(AsUser(u"/bin/ln"_s, {u"-s"_s, m_victim, m_home + u"/RaceLink"_s}).ok());
        const uid_t uid = m_uid;
        const gid_t gid = m_gid;
        int shared = 0;
        for (int i = 0; i < 6; ++i) {
            QProcess flipper;
            // Its own process group, so that no mv of it runs on after it is stopped.
            flipper.setChildProcessModifier([uid, gid] {
                if (setpgid(0, 0) != 0 || setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    _exit(126);
            });
            flipper.setWorkingDirectory(m_home);
            flipper.start(u"/bin/sh"_s,
                          {u"-c"_s, u"while :; do mv -T RaceDir Race; sleep 0.%1; mv -T Race RaceDir; "
                                    u"mv -T RaceLink Race; sleep 0.2; mv -T Race RaceLink; done"_s.arg(i + 2)});
            QVERIFY(flipper.waitForStarted());
            const QString name = u"RACE%1_"_s.arg(i) + QString::number(getpid() % 100000);
            const QString result = Drive({u"share"_s, m_home + u"/Race"_s, name, m_scan}).value(u"result"_s);
            ::kill(-static_cast<pid_t>(flipper.processId()), SIGKILL);
            flipper.waitForFinished(5000);
            // The link stays from now on.
            QVERIFY(AsUser(u"/bin/sh"_s, {u"-c"_s,
                                          u"cd \"$0\" && { [ -L Race ] || { [ ! -d Race ] || "
                                          u"mv -T Race RaceDir; mv -T RaceLink Race; }; }"_s,
                                          m_home})
                        .ok());
            if (result != u"0"_s) {
                QVERIFY(!QFileInfo::exists(UsershareFile(name)));
                QVERIFY(AsUser(u"/bin/mv"_s, {u"-T"_s, m_home + u"/Race"_s, m_home + u"/RaceLink"_s}).ok());
                continue;
            }
            ++shared;
            const ToolResult ls = Smb(name, m_scan, m_scanPassword, u"ls"_s);
            QVERIFY2(!ls.out.contains("secret.txt"), ls.out.constData());
            QCOMPARE(Drive({u"unshare"_s, name, m_scan}).value(u"result"_s), u"0"_s);
            QVERIFY(AsUser(u"/bin/mv"_s, {u"-T"_s, m_home + u"/Race"_s, m_home + u"/RaceLink"_s}).ok());
        }
        qInfo("%d of 6 attempts shared", shared);
    }
};

QTEST_GUILESS_MAIN(TestScanShareDesktop)
#include "test_scanshare_desktop.moc"
