/*
 * Checks that one process per name becomes the primary instance and that later ones can ask it
 * over a local socket to close or to come to the front. Each test takes a fresh name in a private
 * runtime folder, so locks and sockets do not meet. A request is sent from a second thread while
 * the test thread runs the event loop of the server, which passes it on to a window that only
 * counts the calls. The last test checks the real window wrapper on its own.
 */
#include "app/CSingleInstance.h"
#include "platform/CWidgetAppWindow.h"
#include "platform/IAppWindow.h"

#include <QLocalSocket>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Counts what the server asks for, without a real window, so that a refused close can be told from
// one carried out.
class FakeWindow : public IAppWindow
{
public:
    bool unsaved = false;
    int closes = 0;
    int raises = 0;
    bool HasUnsavedChanges() const override { return unsaved; }
    void CloseWindow() override { ++closes; }
    void RestoreAndRaise() override { ++raises; }
};

// The client blocks, so it runs beside the event loop that serves it.
int ask(const QString& name, CSingleInstance::Request request)
{
    auto answer =
        std::async(std::launch::async, [name, request] { return CSingleInstance::SendRequest(name, request, 5000); });
    // Waits in slices of 5 ms and handles events in between, since the server answers from this
    // same thread.
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    int m_counter = 0;
    QString m_name;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // Must be set before the first server path is worked out, since the path starts with this
        // folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    // The process ID keeps parallel runs apart, the counter the tests and data rows within one
    // run.
    void init() { m_name = u"abe-test-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++m_counter); }

    void serverPathIsPerUser()
    {
        const QString path = CSingleInstance::ServerPath(u"Address Book Editor ZP-DN41"_s);
        QVERIFY(path.startsWith(m_runtime.path() + u'/'));
        QVERIFY(path.endsWith(u"Address Book Editor ZP-DN41-%1"_s.arg(::getuid())));
    }

    void firstIsPrimaryLaterAreSecondary()
    {
        // Held by pointer so that it can be released in the middle of the test. The third instance
        // then becomes primary although the second still exists: a secondary one does not take
        // over or block the name.
        auto first = std::make_unique<CSingleInstance>(m_name);
        QCOMPARE(first->Start(), CSingleInstance::Role::Primary);
        CSingleInstance second(m_name);
        QCOMPARE(second.Start(), CSingleInstance::Role::Secondary);
        first.reset();
        CSingleInstance third(m_name);
        QCOMPARE(third.Start(), CSingleInstance::Role::Primary);
    }

    void requests_data()
    {
        QTest::addColumn<bool>("hasWindow");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("close"); // else restore
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("raises");
        // The answer is 1 when the request is carried out and 0 when it is refused. Close needs a
        // window without unsaved changes; restore needs just a window, so unsaved changes do not
        // hinder it.
        QTest::addRow("close, nothing unsaved") << true << false << true << 1 << 1 << 0;
        QTest::addRow("close refused while unsaved") << true << true << true << 0 << 0 << 0;
        QTest::addRow("close before the window exists") << false << false << true << 0 << 0 << 0;
        QTest::addRow("restore") << true << true << false << 1 << 0 << 1;
        QTest::addRow("restore before the window exists") << false << false << false << 0 << 0 << 0;
    }

    void requests()
    {
        QFETCH(bool, hasWindow);
        QFETCH(bool, unsaved);
        QFETCH(bool, close);
        QFETCH(int, answer);
        QFETCH(int, closes);
        QFETCH(int, raises);

        CSingleInstance server(m_name);
        QCOMPARE(server.Start(), CSingleInstance::Role::Primary);
        FakeWindow window;
        window.unsaved = unsaved;
        if (hasWindow)
            server.SetWindow(&window);
        QCOMPARE(ask(m_name, close ? CSingleInstance::Request::Close : CSingleInstance::Request::Restore), answer);
        QTest::qWait(20); // the close runs after the answer has left
        QCOMPARE(window.closes, closes);
        QCOMPARE(window.raises, raises);
    }

    void noEditorRunning()
    {
        QElapsedTimer timer;
        timer.start();
        // -1 means that nobody runs under this name, as distinct from 0, a refusal by a running
        // editor.
        QCOMPARE(CSingleInstance::SendRequest(m_name, CSingleInstance::Request::Close, 5000), -1);
        // The limit lies below the 5000 ms allowed to the request, so using up the full time-out
        // would fail here.
        QVERIFY(timer.elapsed() < 4000); // no lock holder: no waiting for one
    }

    void unknownRequestIsDropped()
    {
        CSingleInstance server(m_name);
        QCOMPARE(server.Start(), CSingleInstance::Role::Primary);
        FakeWindow window;
        server.SetWindow(&window);
        // A raw socket, because SendRequest can send only the known requests.
        QLocalSocket socket;
        socket.connectToServer(CSingleInstance::ServerPath(m_name));
        QVERIFY(socket.waitForConnected(2000));
        socket.write("QUIT\n");
        socket.flush();
        // The retry loop runs the events with which the server reads the line and hangs up; a
        // plain comparison would look too early.
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(window.closes, 0);
    }

    void restoreRule_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("stateBefore");
        QTest::addColumn<int>("stateAfter");
        const int min = Qt::WindowMinimized;
        const int max = Qt::WindowMaximized;
        QTest::addRow("visible minimised is restored") << true << min << 0;
        // Only the minimised flag is cleared: minimised plus maximised becomes maximised, not
        // normal.
        QTest::addRow("visible maximised then minimised is maximised again") << true << (min | max) << max;
        QTest::addRow("visible normal stays") << true << 0 << 0;
        QTest::addRow("hidden minimised stays") << false << min << min;
    }

    void restoreRule()
    {
        QFETCH(bool, visible);
        QFETCH(int, stateBefore);
        QFETCH(int, stateAfter);
        QMainWindow window;
        window.setWindowState(Qt::WindowStates(stateBefore));
        if (visible)
            window.show();
        CWidgetAppWindow(&window).RestoreAndRaise();
        // The mask leaves out other state bits, such as the active window flag, which depend on
        // the platform and not on the rule tested.
        QCOMPARE(int(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), stateAfter);
        // Restoring must not make a hidden window appear.
        QCOMPARE(window.isVisible(), visible);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
