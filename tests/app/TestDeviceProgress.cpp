// The window while a device call runs on the worker: a quick call shows no dialog, a long one a
// modal progress dialog naming the step, with Cancel only where offered; the main window takes
// no input meanwhile and its status bar text names the step.
#include "app/CDeviceProgress.h"
#include "document/CDeviceCallRunner.h"
#include "gateway/AdrIoCodes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace abe;

// Runs CDeviceCallRunner with a CDeviceProgress attached, using plain sleeps as device calls, and
// checks what the user sees during and after each call. The tests share one window, its line edit
// and the last status text. Each test builds its own runner first and then the progress object
// that refers to it, so the progress object is destroyed first. Run gives its result only at the
// end, so anything to be seen during a call is checked from a timer armed beforehand.
class TestDeviceProgress : public QObject
{
    Q_OBJECT

    QMainWindow m_window;
    QLineEdit* m_edit = nullptr;
    QString m_status;

    // The sleep takes no stop flag, so a cancelled Run can return early only by not waiting for
    // it.
    static quint16 Sleep(int ms)
    {
        QThread::msleep(ulong(ms));
        return IO_OK;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_edit = new QLineEdit(&m_window);
        // The window takes ownership of the edit, so nothing here deletes it.
        m_window.setCentralWidget(m_edit);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void quickCallShowsNoDialog()
    {
        CDeviceCallRunner runner;
        CDeviceProgress progress(
            runner, [this] { return &m_window; }, [this](const QString& t) { m_status = t; });
        QCOMPARE(runner.Run(u"Saving quickly"_s, false, [](const std::atomic<bool>&) { return Sleep(50); }), IO_OK);
        QVERIFY(m_window.findChildren<QProgressDialog*>().isEmpty());
        QCOMPARE(m_status, u"Saving quickly"_s);
        QVERIFY(!QApplication::overrideCursor());
    }

    void longCallShowsDialogAndHoldsInput_data()
    {
        QTest::addColumn<bool>("cancellable");
        QTest::newRow("write") << false;
        QTest::newRow("read") << true;
    }

    void longCallShowsDialogAndHoldsInput()
    {
        QFETCH(bool, cancellable);
        CDeviceCallRunner runner;
        CDeviceProgress progress(
            runner, [this] { return &m_window; }, [this](const QString& t) { m_status = t; });
        m_edit->clear();
        m_edit->setFocus();
        bool dialogShown = false;
        bool cancelOffered = false;
        // Fires 200 ms after the dialog is due and must do so before the 1500 ms call ends, so
        // kDialogDelayMs has to stay below 1300.
        QTimer::singleShot(CDeviceProgress::kDialogDelayMs + 200, this, [&] {
            QTest::keyClicks(m_edit, u"typed"_s);
            // The dialog and its button are found by object name, so renaming either makes this
            // test fail.
            auto* dialog = m_window.findChild<QProgressDialog*>(u"DeviceProgress"_s);
            dialogShown = dialog && dialog->isVisible() && dialog->labelText() == u"Reading slowly"_s;
            auto* cancel = dialog ? dialog->findChild<QPushButton*>(u"DeviceProgressCancel"_s) : nullptr;
            cancelOffered = cancel != nullptr;
            if (cancel)
                cancel->click();
        });
        QElapsedTimer clock;
        clock.start();
        const quint16 r =
            runner.Run(u"Reading slowly"_s, cancellable, [](const std::atomic<bool>&) { return Sleep(1500); });
        QVERIFY(dialogShown);
        QCOMPARE(cancelOffered, cancellable);
        QCOMPARE(r, cancellable ? IO_STOPPED : IO_OK);
        // The 1400 ms limit lies below the 1500 ms sleep, which proves that cancelling did not
        // wait it out; without Cancel the full sleep must pass.
        QVERIFY(cancellable ? clock.elapsed() < 1400 : clock.elapsed() >= 1500);
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(!QApplication::overrideCursor());
        // Retries while events are processed, so a dialog deleted shortly after Run returns still
        // passes.
        QTRY_VERIFY(m_window.findChildren<QProgressDialog*>().isEmpty());
    }
};

QTEST_MAIN(TestDeviceProgress)
#include "TestDeviceProgress.moc"
