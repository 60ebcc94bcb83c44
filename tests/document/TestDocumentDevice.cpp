// The document against the real gateway and library: the simulator on its own loopback address
// for every device path, real PC fax files, and a real kill during a PC fax save.
#include "DocFakes.h"
#include "common/SimDevice.h"

#include "document/CAdrIoGateway.h"
#include "document/CommandIds.h"
#include "gateway/CAdrInputOutput.h"
#include "model/AdrCodes.h"
#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

using DeviceUi = FakeUi;

} // namespace

class TestDocumentDevice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_case;
    std::unique_ptr<SimDevice> m_sim;
    DeviceUi m_ui;
    FakeViews m_views;

    std::unique_ptr<CAddressEditorDoc> Start(const QStringList& args)
    {
        CAddressEditorDoc::Services s;
        s.ui = &m_ui;
        auto io = std::make_unique<CAdrInputOutput>(0x0409, &m_ui);
        s.io = std::make_unique<CAdrIoGateway>(std::move(io));
        s.commandLine.ParseCommandLine(args);
        auto doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        if (!doc->InitialLoad())
            return nullptr;
        doc->SetViews(&m_views);
        return doc;
    }
    QStringList Net() const { return {u"/NET"_s, SimDevice::Address(1)}; }
    static void AddFax(CAddressEditorDoc& doc, DeviceUi& ui, const QString& name)
    {
        ui.aioFax = [name](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(name);
            r.SetNumber(u"0123456"_s);
            return true;
        };
        doc.OnNewRecord(ADR_AIOFAX);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(SimDevice::Program()));
        // The default PC fax file lives in Documents below this home.
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + u"/config"_s).toUtf8());
        SimDevice::UseTestPort(1500);
    }
    void init()
    {
        m_case = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_case->filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_case->filePath(u"system"_s));
        ConfigRecord c;
        CUserInfo().SetConfig(c);
        m_ui = DeviceUi();
        m_views = FakeViews();
        m_sim = std::make_unique<SimDevice>();
    }
    void cleanup()
    {
        m_sim.reset();
        m_case.reset();
    }

    // Start-up with a device: a first run saves an entry, the next run reads it back.
    void startupWithDevice()
    {
        QVERIFY(m_sim->Start(1));
        auto doc = Start(Net());
        QVERIFY(doc);
        QVERIFY(doc->IsPrinterOnline());
        QVERIFY(m_ui.dialogs.isEmpty());
        AddFax(*doc, m_ui, u"Alpha"_s);
        doc->OnCommand(ID_FILE_SAVE_ALL);
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(!doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);
        doc.reset();

        auto again = Start(Net());
        QVERIFY(again);
        CAdrData d;
        again->CopyCurrent(&d);
        CAdrMemberAioFax r;
        QCOMPARE(d.GetAioFax(1, &r), 0);
        QCOMPARE(r.GetName(), u"Alpha"_s);
        QCOMPARE(again->GetPcFaxPath(), CAdrInputOutput::GetDefaultPcFaxFilePath());
    }

    // Offline, with a PC fax file on the command line that is not a PC fax book: the default
    // file is opened instead.
    void startupOffline()
    {
        m_ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            return true;
        };
        const QString bad = m_case->filePath(u"bad.sad"_s);
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an address book");
        f.close();
        auto doc = Start({bad});
        QVERIFY(doc);
        QCOMPARE(doc->GetPcFaxPath(), CAdrInputOutput::GetDefaultPcFaxFilePath());
        QCOMPARE(m_ui.dialogs, QStringList{u"connection"_s});
        QVERIFY(!doc->IsPrinterBookLoaded());
        QVERIFY(!doc->IsCommandEnabled(ID_FILE_SAVE_PRINTER));
    }

    // Nobody listens: the retry question; Cancel at start-up ends the program.
    void startupDeviceSilent()
    {
        m_ui.prompt.answerNext(IDCANCEL);
        QVERIFY(!Start(Net()));
        QCOMPARE(m_ui.prompt.shown.size(), 1);
        QVERIFY(m_ui.prompt.shown[0].text.startsWith(Str(147)));
    }

    // The USB cable: the library's local socket to the device.
    void startupUsb()
    {
        QVERIFY(m_sim->Start(1));
        qputenv("ABIFLINK_USB_SOCKET", m_sim->UsbSocket().toUtf8());
        auto doc = Start({u"-USB"_s});
        qunsetenv("ABIFLINK_USB_SOCKET");
        QVERIFY(doc);
        QCOMPARE(doc->GetConnectType(), 0);
        QVERIFY(doc->IsPrinterOnline());
        QVERIFY(m_ui.dialogs.isEmpty());
    }

    // A device password: asked once and offered again; when the device changes it, a cancelled
    // prompt ends the save silently and a refused one is reported.
    void devicePassword()
    {
        const QString pwFile = m_case->filePath(u"pw"_s);
        QFile f(pwFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("first-pass\n");
        f.close();
        QVERIFY(m_sim->Start(1, {u"--password-file"_s, pwFile}));
        m_ui.devicePasswords = {u"first-pass"_s};
        auto doc = Start(Net());
        QVERIFY(doc);
        QVERIFY(doc->IsPrinterOnline());
        QCOMPARE(m_ui.passwordAsks, 1);
        AddFax(*doc, m_ui, u"One"_s);
        doc->SaveAll();
        QCOMPARE(m_ui.passwordAsks, 1);
        QVERIFY(!doc->IsPrinterModified());

        QCOMPARE(m_sim->Control(u"password second-pass"_s), u"ok"_s);
        AddFax(*doc, m_ui, u"Two"_s);
        m_ui.prompt.shown.clear();
        doc->SavePrinterBook(); // the prompt is cancelled
        QCOMPARE(m_ui.passwordAsks, 2);
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);

        m_ui.devicePasswords = {u"second-pass"_s};
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(!doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 2);
    }

    void saveAllDeviceAnswers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("printerSaved");
        QTest::addColumn<int>("faxOnDevice");
        QTest::newRow("ok") << QString() << QList<int>{} << true << 2;
        QTest::newRow("scanner busy") << u"busy on"_s << QList<int>{135} << false << 1;
        QTest::newRow("book in use") << u"in-use on"_s << QList<int>{136} << false << 1;
        // Save All keeps the printer book marked after 15: its fax changes are still unsaved.
        QTest::newRow("delayed start") << u"delayed-start 2"_s << QList<int>{192} << false << 1;
        // The request went out: whether the device saved it is not known, and it cannot be read.
        QTest::newRow("connection dropped") << u"drop on"_s << QList<int>{2201} << false << 1;
    }
    void saveAllDeviceAnswers()
    {
        QFETCH(QString, fault);
        QFETCH(QList<int>, messages);
        QFETCH(bool, printerSaved);
        QFETCH(int, faxOnDevice);
        QVERIFY(m_sim->Start(1));
        auto doc = Start(Net());
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"One"_s);
        doc->SaveAll();
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);
        AddFax(*doc, m_ui, u"Two"_s);
        m_ui.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"PC"_s);
            return true;
        };
        doc->OnNewRecord(ADR_PCFAX);
        if (!fault.isEmpty())
            QCOMPARE(m_sim->Control(fault), u"ok"_s);
        m_ui.prompt.shown.clear();
        doc->SaveAll();
        QCOMPARE(m_ui.prompt.ids(), messages);
        QCOMPARE(doc->IsPrinterModified(), !printerSaved);
        QVERIFY(!doc->IsPcFaxModified()); // the other half is saved whatever the device said
        if (!fault.startsWith(u"drop"_s))
            QCOMPARE(m_sim->Count(u"Fax"_s), faxOnDevice);
        CAdrData d;
        doc->CopyCurrent(&d);
        QVERIFY(d.HasRecord(ADR_AIOFAX, 2)); // the PC keeps the edit in every case
        if (!fault.isEmpty()) {
            // After the fault the same data saves normally: the last-read data was kept.
            const QString off = fault.section(u' ', 0, 0) + (fault.startsWith(u"delayed"_s) ? u" none"_s : u" off"_s);
            QCOMPARE(m_sim->Control(off), u"ok"_s);
            AddFax(*doc, m_ui, u"Three"_s);
            m_ui.prompt.shown.clear();
            doc->SaveAll();
            QCOMPARE(m_ui.prompt.ids(), QList<int>{});
            QCOMPARE(m_sim->Count(u"Fax"_s), 3);
        }
    }

    // The device saves but its answer comes too late or not at all: the program reads the device
    // again, finds the book saved, and records it as saved; the next save starts from there.
    void saveWithLostAnswer_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("late answer") << u"late 2500"_s;
        QTest::newRow("no answer") << u"drop-after on"_s;
    }
    void saveWithLostAnswer()
    {
        QFETCH(QString, fault);
        QVERIFY(m_sim->Start(1));
        auto doc = Start(Net());
        QVERIFY(doc);
        AddFax(*doc, m_ui, u"One"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_sim->Count(u"Fax"_s), 1);
        AddFax(*doc, m_ui, u"Two"_s);
        QCOMPARE(m_sim->Control(fault), u"ok"_s);
        m_ui.prompt.shown.clear();
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QVERIFY(!doc->IsPrinterModified());
        QCOMPARE(m_sim->Count(u"Fax"_s), 2);

        QCOMPARE(m_sim->Control(fault.startsWith(u"late"_s) ? u"late 0"_s : u"drop-after off"_s), u"ok"_s);
        AddFax(*doc, m_ui, u"Three"_s);
        doc->SavePrinterBook();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{});
        QCOMPARE(m_sim->Count(u"Fax"_s), 3);
    }

    void pcFaxFileNotWritable()
    {
        m_ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            return true;
        };
        auto doc = Start({});
        QVERIFY(doc);
        m_ui.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"PC"_s);
            return true;
        };
        doc->OnNewRecord(ADR_PCFAX);
        const QString blocker = m_case->filePath(u"plainfile"_s);
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        m_ui.savePath = blocker + u"/book.sad"_s; // its folder is a file
        const QString before = doc->GetPcFaxPath();
        doc->SavePcFaxBookAs();
        QCOMPARE(m_ui.prompt.ids(), QList<int>{61315});
        QVERIFY(doc->IsPcFaxModified());
        QCOMPARE(doc->GetPcFaxPath(), before);
    }

    // A FIFO named as the PC fax book on the command line is refused at once at start-up, and
    // the default book opens instead.
    void fifoAsPcFaxBookAtStartup()
    {
        m_ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            return true;
        };
        const QString fifo = m_case->filePath(u"book.sad"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        alarm(30); // a blocking open would hang here
        auto doc = Start({fifo});
        alarm(0);
        QVERIFY(doc);
        QCOMPARE(doc->GetPcFaxPath(), CAdrInputOutput::GetDefaultPcFaxFilePath());
    }

    // A real kill while a child saves the PC fax book over and over: the file stays loadable
    // and holds one whole version.
    void killDuringPcFaxSave()
    {
        const QString path = m_case->filePath(u"book.sad"_s);
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({u"--child-save"_s, path});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted(5000));
        QByteArray out;
        while (!out.contains("saved") && child.waitForReadyRead(20000))
            out += child.readAllStandardOutput();
        QVERIFY(out.contains("saved"));
        QThread::msleep(150 + QCoreApplication::applicationPid() % 100);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));

        CAdrInputOutput io;
        CAdrData d;
        QCOMPARE(int(io.ReadPcFaxFile(&d, path)), 0);
        QCOMPARE(d.GetRecordCount(ADR_PCFAX), 300);
        QSet<QString> names;
        for (const auto& [id, rec] : d.PcFaxMap())
            names.insert(rec->GetName());
        QCOMPARE(names.size(), 1);
    }
};

// The child of killDuringPcFaxSave: an offline document whose 300 PC fax entries are renamed and
// saved again and again until it is killed.
static int ChildSave(const QString& path)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.filePath(u"user"_s));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settings.filePath(u"system"_s));
    DeviceUi ui;
    ui.connection = [](ConnectionChoice& c) {
        c.connectType = 2;
        return true;
    };
    CAddressEditorDoc::Services s;
    s.ui = &ui;
    s.io = std::make_unique<CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &ui));
    CAddressEditorDoc doc(std::move(s));
    if (!doc.InitialLoad())
        return 2;
    ui.savePath = path;
    for (int round = 0;; ++round) {
        CAdrHistory& h = doc.History();
        if (!h.BeginStep())
            return 3;
        for (quint16 id = 1; id <= 300; ++id) {
            CAdrMemberPcFax r;
            r.SetID(id);
            r.SetName(u"Version %1"_s.arg(round));
            r.SetFaxNumber(u"0123456789"_s);
            r.SetNote(QString(100, QChar(u'a' + round % 26)));
            h.StorePcFax(&r);
        }
        h.EndStep();
        if (round == 0)
            doc.SavePcFaxBookAs();
        else
            doc.SavePcFaxBook();
        if (doc.IsPcFaxModified())
            return 4;
        if (round == 0) {
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child-save") == 0)
        return ChildSave(QString::fromLocal8Bit(argv[2]));
    TestDocumentDevice t;
    return QTest::qExec(&t, argc, argv);
}

#include "TestDocumentDevice.moc"
