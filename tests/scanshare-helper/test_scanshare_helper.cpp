// The elevated helper binary refuses every request it cannot trust. It runs in its sandbox
// mode, so nothing outside the test folder changes.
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

class TestScanShareHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_helper;
    QString m_box;
    QString m_folder;
    QString m_foreign; // a folder the caller does not own

    struct Outcome
    {
        int result = -100;
        QByteArray out;
        QByteArray err;
    };

    Outcome Run(const QByteArray& request, const QStringList& extraArgs = {}, const QString& pkexecUid = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!pkexecUid.isEmpty())
            env.insert(u"PKEXEC_UID"_s, pkexecUid);
        p.setProcessEnvironment(env);
        p.start(m_helper, extraArgs.isEmpty() ? QStringList{u"--sandbox"_s, m_box} : extraArgs);
        Outcome o;
        if (!p.waitForStarted(10000))
            return o;
        p.write(request);
        p.closeWriteChannel();
        if (!p.waitForFinished(30000))
            return o;
        o.out = p.readAllStandardOutput();
        o.err = p.readAllStandardError();
        if (o.out.startsWith("RESULT "))
            o.result = o.out.mid(7).trimmed().toInt();
        return o;
    }

    static QByteArray Req(const QStringList& lines)
    {
        QByteArray r;
        for (const QString& l : lines)
            r += l.toUtf8() + '\n';
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_helper = qEnvironmentVariable("ABE_BIN_DIR") + u"/abe-scanshare-helper"_s;
        QVERIFY2(QFileInfo(m_helper).isExecutable(), qPrintable(m_helper));
        m_box = m_tmp.filePath(u"box"_s);
        m_folder = m_tmp.filePath(u"Scans"_s);
        QVERIFY(QDir().mkpath(m_folder));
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
        box.Set(u"systemAccounts"_s, QJsonArray{u"root"_s, u"KORVA_exists01"_s});
    }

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
        QTest::addRow("share name with forbidden character")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"SCAN+1$"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with shell characters")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"x`id`"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with a control character")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"a\tb"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name with dollar inside")
            << Req({u"SHARE-FOLDER"_s, m_folder, u"a$b"_s, acct, u"r"_s}) << 1;
        QTest::addRow("share name like an option") << Req({u"SHARE-FOLDER"_s, m_folder, u"-l"_s, acct, u"r"_s}) << 1;
        QTest::addRow("login with comma") << Req({u"SHARE-FOLDER"_s, m_folder, share, u"a,u:root:rwx"_s, u"r"_s}) << 1;
        QTest::addRow("relative folder") << Req({u"SHARE-FOLDER"_s, u"Scans"_s, share, acct, u"r"_s}) << 1;
        QTest::addRow("folder with dot-dot")
            << Req({u"SHARE-FOLDER"_s, m_folder + u"/../Scans"_s, share, acct, u"r"_s}) << 1;
        QTest::addRow("missing folder") << Req({u"SHARE-FOLDER"_s, m_tmp.filePath(u"nope"_s), share, acct, u"r"_s})
                                        << 1;
        QTest::addRow("folder is a file")
            << Req({u"SHARE-FOLDER"_s, m_tmp.filePath(u"afile"_s), share, acct, u"r"_s}) << 1;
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
        QVERIFY(!sandbox.contains("VerySecret0042"));
        // Creating the same account again is refused: its password is never replaced.
        QCOMPARE(Run(Req({u"CREATE-ACCOUNT"_s, u"KORVA_pw000001"_s, u"Other000000001"_s, u"c"_s})).result, 5);
        CShareSystemSandbox box(m_box);
        QJsonObject s = box.State();
        s.remove(u"accounts"_s);
        box.SetState(s);
    }

    // Through pkexec the caller cannot choose another configuration or sandbox.
    void optionsRefusedWhenElevated()
    {
        const Outcome o = Run(Req({u"UNSHARE-FOLDER"_s, u"pc"_s, u"SCAN_AB12CD34$"_s, QString()}),
                              {u"--sandbox"_s, m_box}, u"1000"_s);
        QCOMPARE(o.result, 1);
        QCOMPARE(
            Run(Req({u"UNSHARE-FOLDER"_s, u"pc"_s, u"S$"_s, QString()}), {u"--sandbox"_s, m_box}, u"12ab"_s).result, 1);
    }

    // Only the owner of a shared folder may stop sharing it.
    void unshareOfForeignFolderDenied()
    {
        CShareSystemSandbox box(m_box);
        QCOMPARE(box.AddShare(u"SCAN_FOREIGN1$"_s, m_foreign, u"c"_s, u"root"_s), int(SHARE_OK));
        QCOMPARE(Run(Req({u"UNSHARE-FOLDER"_s, u"SANDBOXPC"_s, u"SCAN_FOREIGN1$"_s, u"root"_s})).result, 2);
        QCOMPARE(Run(Req({u"UNSHARE-FOLDER"_s, u"SANDBOXPC"_s, u"SCAN_NOSUCH01$"_s, u"root"_s})).result, 7);
        QCOMPARE(box.DeleteShare(u"SCAN_FOREIGN1$"_s), int(SHARE_OK));
    }
};

QTEST_GUILESS_MAIN(TestScanShareHelper)
#include "test_scanshare_helper.moc"
