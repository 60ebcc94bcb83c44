// Device work off the window's thread, against the simulator: where each device call runs,
// a slow device while the caller's events keep running, stopping a read, a device that drops
// during the write, the password asked from the worker, the backup kept before each write and
// the change preview compared with what the update sends.
#include "DocFakes.h"
#include "common/SimDevice.h"

#include "document/CAdrBookDiff.h"
#include "document/CAdrIoGateway.h"
#include "document/CDeviceBackupStore.h"
#include "document/CDeviceCallRunner.h"
#include "document/CommandIds.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "model/AdrCodes.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

// The window's side of a call: what it was told, and a cancel after a delay when asked to.
class RecordingProgress : public IDeviceProgress
{
public:
    explicit RecordingProgress(CDeviceCallRunner& runner) : m_runner(runner) { runner.SetProgress(this); }
    ~RecordingProgress() override { m_runner.SetProgress(nullptr); }

    QStringList texts;
    QList<bool> cancellable;
    int cancelAfterMs = -1;
    int open = 0;

    void Begin(const QString& text, bool canCancel) override
    {
        ++open;
        if (text.isEmpty())
            return;
        texts << text;
        cancellable << canCancel;
        if (cancelAfterMs >= 0 && canCancel)
            QTimer::singleShot(cancelAfterMs, &m_runner, [this] { m_runner.Cancel(); });
    }
    void End() override { --open; }

private:
    CDeviceCallRunner& m_runner;
};

class PreviewUi : public FakeUi, public IChangePreview
{
public:
    bool confirm = true;
    QList<CAdrBookDiff> shown;
    QThread* passwordThread = nullptr;

    bool ConfirmDeviceChanges(const QString&, const CAdrBookDiff& diff, ChangeUse) override
    {
        shown << diff;
        return confirm;
    }
    bool AskDevicePassword(QString& password) override
    {
        passwordThread = QThread::currentThread();
        return FakeUi::AskDevicePassword(password);
    }
};

// Bytes of the update request's difference for the kinds and records of `diff`, as the
// library lays them out: per kind sent, its number, the records, the deletions and their IDs.
qint64 DiffBytes(const CAdrBookDiff& diff)
{
    struct KindSize
    {
        quint16 kind;
        int size;
    };
    const KindSize kinds[] = {{ADR_AIOFAX, ABIF_SIZE_FAX},
                              {ADR_AIOFAXGROUP, ABIF_SIZE_FAXGROUP},
                              {ADR_AIOEMAIL, ABIF_SIZE_EMAIL},
                              {ADR_AIOEMAILGROUP, ABIF_SIZE_EMAILGROUP},
                              {ADR_AIOSERVER, ABIF_SIZE_SERVER}};
    qint64 bytes = 0;
    for (const auto& k : kinds) {
        const int up =
            diff.Count(k.kind, CAdrBookDiff::Change::Added) + diff.Count(k.kind, CAdrBookDiff::Change::Changed);
        const int del = diff.Count(k.kind, CAdrBookDiff::Change::Removed);
        if (up + del > 0)
            bytes += 1 + 4 + qint64(up) * k.size + 4 + 2 * del;
    }
    for (const auto& item : diff.Items()) {
        if (item.kind != ADR_SUBCOMM)
            continue;
        if (item.change == CAdrBookDiff::Change::Added || (item.fields & CAdrBookDiff::FieldSubject))
            bytes += 1 + 4 + ABIF_SIZE_EMAILSUBJECT + 4;
        if (item.change == CAdrBookDiff::Change::Added || (item.fields & CAdrBookDiff::FieldBody))
            bytes += 1 + 4 + ABIF_SIZE_EMAILBODY + 4;
    }
    return bytes;
}

qint64 ReceivedBytes(const SimDevice& sim)
{
    const QStringList parts = sim.Control(u"stats"_s).split(u' ');
    return parts.size() >= 3 ? parts.at(2).toLongLong() : -1;
}

} // namespace

class TestDeviceWork : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_case;
    std::unique_ptr<SimDevice> m_sim;
    PreviewUi m_ui;
    FakeViews m_views;
    std::unique_ptr<CDeviceCallRunner> m_runner;
    std::unique_ptr<RecordingProgress> m_progress;
    std::unique_ptr<CDeviceBackupStore> m_backups;
    DeviceWriteSettings m_settings;
    CAdrIoGateway* m_gateway = nullptr;
    // Every device exchange and its thread.
    QMutex m_callsLock;
    QList<QPair<QString, QThread*>> m_calls;

    std::unique_ptr<CAddressEditorDoc> Start()
    {
        CAddressEditorDoc::Services s;
        s.ui = &m_ui;
        auto io = std::make_unique<CAdrInputOutput>(0x0409, &m_ui);
        io->SetDeviceCallObserver([this](const char* call) {
            const QMutexLocker lock(&m_callsLock);
            m_calls.append({QString::fromLatin1(call), QThread::currentThread()});
        });
        auto gateway = std::make_unique<CAdrIoGateway>(std::move(io));
        m_gateway = gateway.get();
        CAdrIoGateway::DeviceServices device;
        device.runner = m_runner.get();
        device.backups = m_backups.get();
        device.settings = [this] { return m_settings; };
        device.preview = &m_ui;
        gateway->SetDeviceServices(std::move(device));
        s.io = std::move(gateway);
        s.commandLine.ParseCommandLine({u"/NET"_s, SimDevice::Address(1)});
        auto doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        if (!doc->InitialLoad())
            return nullptr;
        doc->SetViews(&m_views);
        return doc;
    }

    static void AddFax(CAddressEditorDoc& doc, FakeUi& ui, const QString& name)
    {
        ui.aioFax = [name](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(name);
            r.SetNumber(u"0123456"_s);
            return true;
        };
        doc.OnNewRecord(ADR_AIOFAX);
    }

    void VerifyAllCallsOnWorker()
    {
        const QMutexLocker lock(&m_callsLock);
        QVERIFY(!m_calls.isEmpty());
        for (const auto& [call, thread] : m_calls) {
            QVERIFY2(thread == m_runner->WorkerThread(), qPrintable(call));
            QVERIFY2(thread != QThread::currentThread(), qPrintable(call));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(SimDevice::Program()));
        SimDevice::UseTestPort(4500);
    }
    void init()
    {
        m_case = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_case->path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_case->filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_case->filePath(u"system"_s));
        CUserInfo().SetConfig(ConfigRecord());
        m_ui = PreviewUi();
        m_views = FakeViews();
        m_calls.clear();
        m_settings = DeviceWriteSettings();
        m_runner = std::make_unique<CDeviceCallRunner>();
        m_progress = std::make_unique<RecordingProgress>(*m_runner);
        m_backups = std::make_unique<CDeviceBackupStore>(m_case->filePath(u"backups"_s));
        m_sim = std::make_unique<SimDevice>();
        QVERIFY(m_sim->Start(1));
    }
    void cleanup()
    {
        m_sim.reset();
        m_progress.reset();
        m_runner.reset();
        m_backups.reset();
        m_case.reset();
    }

    // A device answering after 3 s: the caller's timer keeps firing during the save, every
    // device call runs on the worker, the progress names the device and the step.
    void slowDeviceKeepsEventsRunning()
    {
        auto doc = Start();
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"Slow"_s);
        QCOMPARE(m_sim->Control(u"slow 3000"_s), u"ok"_s);

        int ticks = 0;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        doc->OnCommand(ID_FILE_SAVE_ALL);
        timer.stop();

        QVERIFY2(ticks >= 50, qPrintable(QString::number(ticks)));
        QVERIFY(!doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QCOMPARE(m_progress->open, 0);
        QVERIFY(m_progress->texts.contains(FormatStr(2601, {FormatStr(2606, {SimDevice::Address(1)})})));
        VerifyAllCallsOnWorker();
    }

    // Cancel during a read: Check for Updated Information ends at once, quietly, with the
    // book as it was; the read ends later on the worker and keeps nothing.
    void stopWaitingForRead()
    {
        auto doc = Start();
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"Kept"_s);
        doc->OnCommand(ID_FILE_SAVE_ALL);
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);

        QCOMPARE(m_sim->Control(u"slow 2000"_s), u"ok"_s);
        m_progress->cancelAfterMs = 100;
        QElapsedTimer clock;
        clock.start();
        doc->OnCheckForUpdate();
        QVERIFY(clock.elapsed() < 1500);
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(m_progress->cancellable.contains(true));
        CAdrData d;
        doc->CopyCurrent(&d);
        QCOMPARE(d.GetRecordCount(ADR_AIOFAX), 1);

        // The next call waits for the stopped read and then works as usual.
        m_progress->cancelAfterMs = -1;
        QCOMPARE(m_sim->Control(u"slow 0"_s), u"ok"_s);
        AddFax(*doc, m_ui, u"Second"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QCOMPARE(m_sim->Count(u"Fax"_s), 2);
        // Writes are never offered a cancel.
        for (int i = 0; i < m_progress->texts.size(); ++i)
            if (m_progress->texts.at(i).startsWith(FormatStr(2601, {QString()}).left(10)))
                QVERIFY(!m_progress->cancellable.at(i));
    }

    // Whether the gateway holds the device's book is answered after a read the user stopped
    // waiting for has ended on the worker, not while that read may still keep its book.
    void deviceDataWaitsForStoppedRead()
    {
        QSemaphore hold; // the worker waits in the read until the test lets it go on
        std::atomic<bool> letGo{false};
        auto io = std::make_unique<CAdrInputOutput>(0x0409, &m_ui);
        io->SetDeviceCallObserver([&hold](const char* call) {
            if (qstrcmp(call, "read") == 0)
                hold.acquire();
        });
        CAdrIoGateway gateway(std::move(io));
        CAdrIoGateway::DeviceServices device;
        device.runner = m_runner.get();
        gateway.SetDeviceServices(std::move(device));
        const auto finish = qScopeGuard([&] {
            // Whatever failed: the worker may not outlive the gateway it uses.
            if (!letGo)
                hold.release();
            m_runner->Run(QString(), false, [](const std::atomic<bool>&) { return quint16(IO_OK); });
        });
        QCOMPARE(gateway.SetDestinationDevice(1, SimDevice::Address(1)), 0);

        m_progress->cancelAfterMs = 50;
        CAdrData data;
        QCOMPARE(gateway.ReadDevice(&data), IO_STOPPED);
        QTimer::singleShot(300, this, [&] {
            letGo = true;
            hold.release();
        });
        QVERIFY(!gateway.HasDeviceData()); // the stopped read kept nothing
        QVERIFY(letGo);

        m_progress->cancelAfterMs = -1;
        hold.release(); // the next read goes straight through
        QCOMPARE(gateway.ReadDevice(&data), IO_OK);
        QVERIFY(gateway.HasDeviceData());
    }

    // The device drops the connection during the write and cannot be read again: the outcome is
    // reported as unknown, and the edits stay unsaved.
    void deviceDropsDuringWrite()
    {
        auto doc = Start();
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"Lost"_s);
        QCOMPARE(m_sim->Control(u"drop on"_s), u"ok"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{2201});
        QVERIFY(doc->IsPrinterModified());
        VerifyAllCallsOnWorker();
    }

    // The library's password prompt is answered on the caller's thread although the read runs
    // on the worker.
    void passwordFromWorker()
    {
        QCOMPARE(m_sim->Control(u"password opensesame"_s), u"ok"_s);
        m_ui.devicePasswords = {u"opensesame"_s};
        auto doc = Start();
        QVERIFY(doc);
        QVERIFY(doc->IsPrinterOnline());
        QCOMPARE(m_ui.passwordAsks, 1);
        QCOMPARE(m_ui.passwordThread, QThread::currentThread());
        VerifyAllCallsOnWorker();
    }

    // The backup kept before a save is the device's previous book: the same file a backup of
    // that book gives, and restoring it brings the old book back.
    void backupBeforeSave()
    {
        auto doc = Start();
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"Before"_s);
        doc->SavePrinterBook();
        const QString expected = m_case->filePath(u"expected.sbk"_s);
        QCOMPARE(CAdrInputOutput::WriteBackupFile(expected, m_gateway->Io().DeviceHandle()), IO_OK);
        CAdrData before;
        doc->CopyCurrent(&before);

        AddFax(*doc, m_ui, u"After"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_sim->Count(u"Fax"_s), 2);
        const auto kept = m_backups->List(1, SimDevice::Address(1));
        QCOMPARE(kept.size(), 2); // one before each save
        QFile a(expected), b(kept.first().path);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());

        CAdrData restored;
        QCOMPARE(m_gateway->Io().RestoreFrom(&restored, kept.first().path), IO_OK);
        QVERIFY(restored.IsEqualAioFaxBook(&before));
    }

    // No backup, no write: the message, nothing sent, the book stays unsaved; with backups
    // turned off the same save goes through.
    void failedBackupStopsWrite()
    {
        auto doc = Start();
        QVERIFY(doc);
        QFile blocker(m_case->filePath(u"blocked"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_backups = std::make_unique<CDeviceBackupStore>(m_case->filePath(u"blocked/backups"_s));
        CAdrIoGateway::DeviceServices device;
        device.runner = m_runner.get();
        device.backups = m_backups.get();
        device.settings = [this] { return m_settings; };
        m_gateway->SetDeviceServices(std::move(device));

        AddFax(*doc, m_ui, u"Risky"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{2613});
        QVERIFY(doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 0);

        m_settings.backup = false;
        doc->SavePrinterBook();
        QVERIFY(!doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);
    }

    // The preview lists what the update sends: the bytes the device receives beyond an empty
    // update are exactly the records and deletions the preview names. Cancel writes nothing.
    void previewMatchesUpdate()
    {
        auto doc = Start();
        QVERIFY(doc);
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
            AddFax(*doc, m_ui, name);
        doc->SavePrinterBook();
        QCOMPARE(m_sim->Count(u"Fax"_s), 3);

        // An update that changes nothing, for the request's fixed part.
        m_sim->Control(u"reset-stats"_s);
        CAdrData same;
        doc->CopyCurrent(&same);
        QCOMPARE(m_gateway->UpdateDevice(&same), IO_OK);
        const qint64 emptyUpdate = ReceivedBytes(*m_sim);
        QVERIFY(emptyUpdate > 0);

        m_settings.preview = true;
        CAdrData next;
        doc->CopyCurrent(&next);
        next.DeleteRecord(ADR_AIOFAX, 2);
        CAdrMemberAioFax f;
        next.GetAioFax(3, &f);
        f.SetNumber(u"999"_s);
        next.PutAioFax(&f);
        CAdrSubComm sc;
        sc.SetSubject(u"New subject"_s);
        next.SetSubComm(&sc);

        m_ui.confirm = false;
        m_sim->Control(u"reset-stats"_s);
        QCOMPARE(m_gateway->UpdateDevice(&next), IO_CANCELLED);
        QCOMPARE(ReceivedBytes(*m_sim), 0);
        QCOMPARE(m_ui.shown.size(), 1);

        m_ui.confirm = true;
        m_sim->Control(u"reset-stats"_s);
        QCOMPARE(m_gateway->UpdateDevice(&next), IO_OK);
        QCOMPARE(m_ui.shown.size(), 2);
        const CAdrBookDiff& diff = m_ui.shown.last();
        QCOMPARE(diff.Count(ADR_AIOFAX, CAdrBookDiff::Change::Removed), 1);
        QCOMPARE(diff.Count(ADR_AIOFAX, CAdrBookDiff::Change::Changed), 1);
        QCOMPARE(ReceivedBytes(*m_sim) - emptyUpdate, DiffBytes(diff));
        QCOMPARE(m_sim->Count(u"Fax"_s), 2);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestDeviceWork t;
    return QTest::qExec(&t, argc, argv);
}

#include "TestDeviceWork.moc"
