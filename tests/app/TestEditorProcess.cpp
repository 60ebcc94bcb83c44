#include "app/CSingleInstance.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

using namespace Qt::StringLiterals;

// The editor as a real process: a second start, the close request, a crashed editor's leftovers
// and two starts at the same moment. Each test has its own instance name, so runs in parallel
// do not meet.
class TestEditorProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    int m_counter = 0;
    QString m_name;
    std::vector<std::unique_ptr<QProcess>> m_editors;

    static QString program() { return QDir(qEnvironmentVariable("ABE_BIN_DIR")).filePath(u"address-book-editor"_s); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ABE_INSTANCE_NAME"_s, m_name);
        env.insert(u"XDG_RUNTIME_DIR"_s, m_home.filePath(u"run"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"HOME"_s, m_home.path());
        return env;
    }

    QProcess* start(const QStringList& args = {})
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        p->start(program(), args);
        QProcess* raw = p.get();
        m_editors.push_back(std::move(p));
        return raw;
    }

    // Runs the editor with `args` to its end; returns the exit status.
    int run(const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess* p = start(args);
        if (!p->waitForFinished(20000))
            return -100;
        if (out)
            *out = p->readAllStandardOutput();
        return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -200;
    }

    // The running editor answers a restore request once it listens and has its window.
    bool waitForEditor() const
    {
        for (int i = 0; i < 200; ++i) {
            if (CSingleInstance::SendRequest(m_name, CSingleInstance::Request::Restore, 100) == 1)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath(u"run"_s)));
        QFile::setPermissions(m_home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // This process asks the editors directly, so it looks in the same place.
        qputenv("XDG_RUNTIME_DIR", m_home.filePath(u"run"_s).toLocal8Bit());
        QVERIFY2(QFile::exists(program()), qPrintable(program()));
        // The editors start offline without asking: the saved connection choice decides.
        const QString settings = m_home.filePath(u"config/KORVA_P2/ZP-DN41"_s);
        QVERIFY(QDir().mkpath(settings));
        QFile conf(settings + u"/Address Book Editor.conf"_s);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nDestType=2\nConTypeSave=1\n");
    }

    void init() { m_name = u"abe-proc-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++m_counter); }

    void cleanup()
    {
        for (auto& p : m_editors) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        m_editors.clear();
    }

    void version()
    {
        QByteArray out;
        QCOMPARE(run({u"--version"_s}, &out), 0);
        QVERIFY2(QRegularExpression(u"^Address Book Editor Version \\d+\\.\\d+\\.\\d+\\n$"_s)
                     .match(QString::fromUtf8(out))
                     .hasMatch(),
                 out.constData());
    }

    void secondStartRaisesTheFirstAndEndsQuietly()
    {
        QProcess* first = start();
        QVERIFY(waitForEditor());

        QProcess* second = start({u"-USB"_s, u"other.sad"_s});
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(second->readAllStandardOutput(), QByteArray());
        QCOMPARE(first->state(), QProcess::Running);

        // The close request ends the first editor: answer 1, exit status 0.
        QByteArray out;
        QCOMPARE(run({u"--request-close"_s}, &out), 0);
        QCOMPARE(out, "1\n"_ba);
        QVERIFY(first->waitForFinished(20000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
    }

    void closeRequestWithoutEditor()
    {
        QByteArray out;
        QCOMPARE(run({u"--request-close"_s}, &out), 2);
        QCOMPARE(out, QByteArray());
    }

    void crashedEditorLeavesNothingInTheWay()
    {
        QProcess* crashed = start();
        QVERIFY(waitForEditor());
        ::kill(pid_t(crashed->processId()), SIGKILL);
        QVERIFY(crashed->waitForFinished(10000));
        QVERIFY(QFile::exists(CSingleInstance::ServerPath(m_name))); // the socket stays behind

        QProcess* next = start();
        QVERIFY(waitForEditor());
        QCOMPARE(next->state(), QProcess::Running);
        QCOMPARE(run({u"--request-close"_s}), 0);
        QVERIFY(next->waitForFinished(20000));
    }

    void simultaneousStartsLeaveOneEditor()
    {
        QProcess* a = start();
        QProcess* b = start();
        QVERIFY(waitForEditor());
        // One of the two ends by itself; the other keeps running until asked to close.
        QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 20000);
        QProcess* ended = a->state() == QProcess::NotRunning ? a : b;
        QProcess* running = ended == a ? b : a;
        QCOMPARE(ended->exitCode(), 0);
        QTest::qWait(200);
        QCOMPARE(running->state(), QProcess::Running);
        QCOMPARE(run({u"--request-close"_s}), 0);
        QVERIFY(running->waitForFinished(20000));
        QCOMPARE(running->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEditorProcess)
#include "TestEditorProcess.moc"
