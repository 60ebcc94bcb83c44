// The gateway against the device simulator over real sockets: read, update, multi-device
// write, the password prompt and the fault switches.
#include "CorruptDevice.h"
#include "ScriptedIoUi.h"
#include "common/SimDevice.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <QFile>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the gateway over real sockets and checks result codes, book content and handle counts. A
// test starts one or more simulators on addresses of their own, points a CAdrInputOutput at one
// and sends it the book built here. Faults and passwords are switched on through the simulator's
// separate control channel, or by its start options. Read-backs often go through a second gateway,
// so that they don't rest on what the first one kept. init() and cleanup() bracket every test
// function and data row with a count of live library handles.
CAdrData PrinterBook()
{
    CAdrData d;
    for (const quint16 id : {3, 7}) {
        CAdrMemberAioFax f;
        f.SetID(id);
        f.SetName(u"Fax %1"_s.arg(id));
        f.SetNumber(u"555-%1"_s.arg(id));
        d.PutAioFax(&f);
    }
    CAdrGroupAioFax fg;
    fg.SetID(2);
    fg.SetName(u"Faxers"_s);
    fg.AddMember(3);
    fg.AddMember(7);
    d.PutAioFaxGroup(&fg);
    CAdrMemberAioEmail e;
    e.SetID(100);
    e.SetName(u"Mail"_s);
    e.SetAddress(u"m@example.org"_s);
    d.PutAioEmail(&e);
    CAdrGroupAioEmail eg;
    eg.SetID(10);
    eg.SetName(u"Mailers"_s);
    eg.AddMember(100);
    d.PutAioEmailGroup(&eg);
    CAdrMemberAioServer s;
    s.SetID(1);
    s.SetName(u"Scans"_s);
    s.SetServerName(u"pc-1"_s);
    s.SetPort(445);
    s.SetLoginName(u"scanuser"_s);
    s.SetPath(u"/scans"_s);
    s.SetShareName(u"SCAN_1$"_s);
    d.PutAioServer(&s);
    CAdrSubComm sc;
    sc.SetSubject(u"Scanned"_s);
    sc.SetBody(u"See attachment"_s);
    d.SetSubComm(&sc);
    return d;
}

// The PC fax book is left out on purpose: a book read from a device equals the one sent even if
// only the sent one holds PC fax entries.
bool SamePrinterBook(const CAdrData& a, const CAdrData& b)
{
    return a.IsEqualAioFaxBook(&b) && a.IsEqualAioEmailBook(&b) && a.IsEqualAioServerBook(&b) && a.IsEqualSubComm(&b);
}

void Rename(CAdrData& d, quint16 faxId, const QString& name)
{
    CAdrMemberAioFax f;
    // A missing entry ends the helper here, so Rename() can't create one by accident. Only the
    // name changes; the number stays as it was.
    QCOMPARE(d.GetAioFax(faxId, &f), 0);
    f.SetName(name);
    d.PutAioFax(&f);
}

} // namespace

class TestAdrIoDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void updateAndReadBack();
    void usbConnection();
    void faults_data();
    void faults();
    void password();
    void passwordCancelled();
    void delayedStart();
    void corruptAnswer();
    void writeDevices();

private:
    // A fresh simulator per test function, each on its own address.
    bool StartSim(SimDevice& sim, const QStringList& extra = {}) { return sim.Start(++m_host, extra); }
    QString SimPasswordFile(const SimDevice& sim, const QByteArray& password)
    {
        // Called while the arguments of StartSim() are evaluated, so the simulator has not been
        // started yet when its file path is asked for.
        const QString path = sim.FilePath(u"pw"_s);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // The QFile closes on return, which puts the password on disk before the simulator is
        // started with the path.
        f.write(password + '\n');
        return path;
    }

    // Raised before each use and not reset by init(), so no address comes back within a run. A
    // full run takes 13 addresses, 2 to 14, and stays clear of 250, which writeDevices() needs
    // unoccupied.
    int m_host = 1;
    int m_live = 0;
    ScriptedIoUi m_ui;
    // Declared after m_ui and so destroyed before it: the gateway holds a pointer to that object.
    std::unique_ptr<CAdrInputOutput> m_io;
};

void TestAdrIoDevice::init()
{
    m_ui = ScriptedIoUi();
    // Counted before the gateway exists, so that any surplus found in cleanup() belongs to the
    // test.
    m_live = CAbifHandle::LiveCount();
    m_io = std::make_unique<CAdrInputOutput>(0x0409, &m_ui);
}

void TestAdrIoDevice::cleanup()
{
    // A living gateway may own one device handle and one PC fax handle. After a successful device
    // read with m_live at 0, the count must be exactly 1; a 2 means an operation left a handle
    // behind. The count after reset() then checks the destructor.
    QCOMPARE(CAbifHandle::LiveCount(), m_live + (m_io->DeviceHandle() ? 1 : 0) + (m_io->PcFaxHandle() ? 1 : 0));
    m_io.reset();
    QCOMPARE(CAbifHandle::LiveCount(), m_live);
}

void TestAdrIoDevice::updateAndReadBack()
{
    SimDevice sim;
    QVERIFY(StartSim(sim));
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);

    // An empty device; the PC fax book of the data is left alone.
    CAdrData data;
    CAdrMemberPcFax pc;
    pc.SetID(9);
    data.PutPcFax(&pc);
    QCOMPARE(m_io->ReadDevice(&data), IO_OK);
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 0);
    QCOMPARE(data.GetRecordCount(ADR_PCFAX), 1);

    CAdrData edited = PrinterBook();
    edited.PutPcFax(&pc);
    // UpdateDevice() may write to its argument, as delayedStart() shows, so the comparison needs a
    // copy made beforehand.
    const CAdrData sent = edited;
    QCOMPARE(m_io->UpdateDevice(&edited), IO_OK);
    QVERIFY(SamePrinterBook(edited, sent));
    QCOMPARE(edited.GetRecordCount(ADR_PCFAX), 1);
    // Asks the simulator itself, past the gateway: PrinterBook() holds two fax entries, 3 and 7.
    QCOMPARE(sim.Control(u"count Fax"_s), u"ok 2"_s);

    // Another program instance sees what was saved; a deletion and a change travel too.
    CAdrInputOutput other;
    QCOMPARE(other.SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    CAdrData read;
    QCOMPARE(other.ReadDevice(&read), IO_OK);
    QVERIFY(SamePrinterBook(read, sent));

    edited.DeleteRecord(ADR_AIOFAX, 7);
    Rename(edited, 3, u"Renamed"_s);
    QCOMPARE(m_io->UpdateDevice(&edited), IO_OK);
    // The same object is read into again and still holds entry 7 from the first read. The entry is
    // gone afterwards only if ReadDevice() replaces the book instead of merging into it.
    QCOMPARE(other.ReadDevice(&read), IO_OK);
    QVERIFY(!read.HasRecord(ADR_AIOFAX, 7));
    CAdrMemberAioFax f;
    QCOMPARE(read.GetAioFax(3, &f), 0);
    QCOMPARE(f.GetName(), u"Renamed"_s);
}

void TestAdrIoDevice::usbConnection()
{
    SimDevice sim;
    QVERIFY(StartSim(sim));
    // Has to be set before the gateway connects: a USB destination is given no address, so the
    // simulator's socket is named here.
    qputenv("ABIFLINK_USB_SOCKET", QFile::encodeName(sim.UsbSocket()));
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_USB, QString()), 0);
    CAdrData data = PrinterBook();
    QCOMPARE(m_io->UpdateDevice(&data), IO_OK);
    CAdrData read;
    QCOMPARE(m_io->ReadDevice(&read), IO_OK);
    QVERIFY(SamePrinterBook(read, PrinterBook()));
    qunsetenv("ABIFLINK_USB_SOCKET");
}

void TestAdrIoDevice::faults_data()
{
    QTest::addColumn<QString>("command"); // "stop": no device at all
    QTest::addColumn<quint16>("readResult");
    QTest::addColumn<quint16>("updateResult");
    // One cause, two codes: the read reports that the device is not ready, the update only that
    // writing failed.
    QTest::addRow("not ready") << u"not-ready on"_s << IO_E_NOT_READY << IO_E_WRITE;
    QTest::addRow("scanner busy") << u"busy on"_s << IO_E_SCANNER_BUSY << IO_E_SCANNER_BUSY;
    // A book in use blocks writing alone; reading it still succeeds.
    QTest::addRow("book in use") << u"in-use on"_s << IO_OK << IO_E_BOOK_IN_USE;
    // The update went out whole: its outcome is open, not a failure.
    QTest::addRow("dropped connection") << u"drop on"_s << IO_E_NOT_READY << IO_E_NO_ANSWER;
    QTest::addRow("no device") << u"stop"_s << IO_E_NOT_READY << IO_E_WRITE;
}

// A failed operation leaves the data and the kept device content as they were.
void TestAdrIoDevice::faults()
{
    QFETCH(QString, command);
    QFETCH(quint16, readResult);
    QFETCH(quint16, updateResult);
    // Two seconds, so that the rows in which the device gives no answer end soon.
    qputenv("ABIFLINK_TIMEOUT_MS", "2000");

    SimDevice sim;
    QVERIFY(StartSim(sim));
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    CAdrData data = PrinterBook();
    // This update succeeds before the fault is switched on, which gives the gateway a handle that
    // the failures below must leave in place.
    QCOMPARE(m_io->UpdateDevice(&data), IO_OK);
    const ABIF_DATA kept = m_io->DeviceHandle();

    if (command == u"stop"_s)
        sim.Stop();
    else
        QCOMPARE(sim.Control(command), u"ok"_s);

    CAdrData edited = data;
    Rename(edited, 3, u"Edited"_s);
    const CAdrData before = edited;
    QCOMPARE(m_io->UpdateDevice(&edited), updateResult);
    QVERIFY(SamePrinterBook(edited, before));
    QCOMPARE(m_io->DeviceHandle(), kept);

    // Starts from the edit, so both outcomes show: a failed read leaves "Edited" in entry 3, a
    // successful one brings back "Fax 3".
    CAdrData read = edited;
    QCOMPARE(m_io->ReadDevice(&read), readResult);
    if (readResult == IO_OK) {
        QVERIFY(SamePrinterBook(read, PrinterBook())); // the device still holds the old book
    } else {
        QVERIFY(SamePrinterBook(read, before));
        QCOMPARE(m_io->DeviceHandle(), kept);
    }
    qunsetenv("ABIFLINK_TIMEOUT_MS");
}

void TestAdrIoDevice::password()
{
    SimDevice sim;
    QVERIFY(StartSim(sim));
    CAdrData data = PrinterBook();
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    QCOMPARE(m_io->UpdateDevice(&data), IO_OK);
    QCOMPARE(sim.Control(u"password s3cret"_s), u"ok"_s);

    // A wrong password is asked again; the right one is remembered for the next update.
    CAdrInputOutput io(0x0409, &m_ui);
    QCOMPARE(io.SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    // One answer per prompt, in this order, hence the count of 2 below.
    m_ui.passwords = {u"wrong"_s, u"s3cret"_s};
    CAdrData read;
    QCOMPARE(io.ReadDevice(&read), IO_OK);
    QCOMPARE(m_ui.passwordAsked, 2);
    QVERIFY(SamePrinterBook(read, data));

    Rename(read, 7, u"With password"_s);
    QCOMPARE(io.UpdateDevice(&read), IO_OK);
    // Still 2: the update used the password that the read had found to be right.
    QCOMPARE(m_ui.passwordAsked, 2);
    CAdrMemberAioFax f;
    QCOMPARE(read.GetAioFax(7, &f), 0);
    QCOMPARE(f.GetName(), u"With password"_s);

    // A gateway that never got the password asks for it on its update as well.
    m_ui.passwords = {u"s3cret"_s};
    QCOMPARE(m_io->UpdateDevice(&read), IO_OK);
    // Both gateways share m_ui, so the counter runs on: 2 from the first and 1 from this one.
    QCOMPARE(m_ui.passwordAsked, 3);
}

void TestAdrIoDevice::passwordCancelled()
{
    SimDevice sim;
    // The password is in force from the start, so nothing can have been stored in the device
    // before the cancelled update.
    QVERIFY(StartSim(sim, {u"--password-file"_s, SimPasswordFile(sim, "pin")}));
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    CAdrData data = PrinterBook();
    const CAdrData before = data;
    // An empty optional stands for the user cancelling the prompt.
    m_ui.passwords = {u"nope"_s, std::nullopt};
    QCOMPARE(m_io->ReadDevice(&data), IO_CANCELLED);
    QCOMPARE(m_ui.passwordAsked, 2);
    QVERIFY(SamePrinterBook(data, before));
    QVERIFY(!m_io->DeviceHandle());

    QCOMPARE(m_io->UpdateDevice(&data), IO_CANCELLED);
    QCOMPARE(sim.Control(u"count Fax"_s), u"ok 0"_s);

    // Without a user interface the library's prompt answers "cancelled" at once.
    CAdrInputOutput silent;
    QCOMPARE(silent.SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    QCOMPARE(silent.ReadDevice(&data), IO_CANCELLED);
}

void TestAdrIoDevice::delayedStart()
{
    SimDevice sim;
    QVERIFY(StartSim(sim));
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    CAdrData data = PrinterBook();
    QCOMPARE(m_io->UpdateDevice(&data), IO_OK);
    QCOMPARE(sim.Control(u"delayed-start 3"_s), u"ok"_s);

    Rename(data, 3, u"Held back"_s);
    Rename(data, 7, u"Saved"_s);
    // Neither a full success nor a failure: entry 7 is stored, entry 3 is held back. Unlike the
    // errors in faults(), this result changes the caller's data to what the device now holds.
    QCOMPARE(m_io->UpdateDevice(&data), IO_DELAYED_START);
    CAdrMemberAioFax f;
    QCOMPARE(data.GetAioFax(3, &f), 0);
    QCOMPARE(f.GetName(), u"Fax 3"_s); // what the device holds, not the edit
    QCOMPARE(data.GetAioFax(7, &f), 0);
    QCOMPARE(f.GetName(), u"Saved"_s);

    CAdrInputOutput other;
    QCOMPARE(other.SetDestinationDevice(ABIF_CONNECT_NETWORK, sim.Target()), 0);
    CAdrData read;
    QCOMPARE(other.ReadDevice(&read), IO_OK);
    QVERIFY(SamePrinterBook(read, data));
}

// The library refuses a device book that breaks the device's rules, and so does the gateway.
void TestAdrIoDevice::corruptAnswer()
{
    CorruptDevice device;
    const QString address = SimDevice::Address(++m_host);
    QVERIFY(device.Start(address.toStdString(), SimDevice::Port()));
    // CorruptDevice is not a SimDevice, so the target is put together here as address, colon and
    // port.
    QCOMPARE(m_io->SetDestinationDevice(ABIF_CONNECT_NETWORK, address + u':' + QString::number(SimDevice::Port())), 0);
    CAdrData data = PrinterBook();
    const CAdrData before = data;
    QCOMPARE(m_io->ReadDevice(&data), IO_E_CORRUPT);
    QVERIFY(SamePrinterBook(data, before));
    // The book passed in is sound; the update fails because of what the device answers.
    QCOMPARE(m_io->UpdateDevice(&data), IO_E_CORRUPT);
    QVERIFY(SamePrinterBook(data, before));
    QVERIFY(!m_io->DeviceHandle());
}

void TestAdrIoDevice::writeDevices()
{
    SimDevice open;
    SimDevice locked;
    QVERIFY(StartSim(open));
    QVERIFY(StartSim(locked, {u"--panel-lock"_s, u"1234"_s}));
    // The items store bare pointers into these byte arrays, which therefore have to outlive
    // WriteDevices().
    const QByteArray openAddress = open.Target().toUtf8();
    const QByteArray lockedAddress = locked.Target().toUtf8();
    const QByteArray nobody = (SimDevice::Address(250) + u':' + QString::number(SimDevice::Port())).toUtf8();

    AbifDeviceItem items[4] = {};
    const auto item = [&](int i, const QByteArray& address, quint16 lock) {
        items[i].index = quint32(i);
        items[i].connection = ABIF_CONNECT_NETWORK;
        items[i].address = address.constData();
        items[i].panelLock = lock;
        // Preset to a failure, so that a 0 found later must have been written by the call.
        items[i].status = ABIF_E_FAILED;
    };
    item(0, openAddress, 0xFFFF);
    // Items 1 and 2 go to the same device, first with the lock number it was started with, then
    // with a different one.
    item(1, lockedAddress, 1234);
    item(2, lockedAddress, 1111);
    item(3, nobody, 0xFFFF);

    qputenv("ABIFLINK_TIMEOUT_MS", "2000");
    const CAdrData data = PrinterBook();
    // The overall result is IO_OK although two of the four devices fail; the outcome for each
    // device is in its item's status.
    QCOMPARE(m_io->WriteDevices(&data, items, 4), IO_OK);
    qunsetenv("ABIFLINK_TIMEOUT_MS");
    QCOMPARE(items[0].status, 0u);
    QCOMPARE(items[1].status, 0u);
    QCOMPARE(items[2].status, ABIF_E_PASSWORD_NEEDED);
    QCOMPARE(items[3].status, ABIF_E_CONNECTION);
    QVERIFY(!m_io->DeviceHandle()); // a multi-device write is not a read

    // The locked device must hold the book from item 1, untouched by the refused item 2. Reading
    // it takes no lock number.
    for (SimDevice* sim : {&open, &locked}) {
        CAdrInputOutput reader;
        QCOMPARE(reader.SetDestinationDevice(ABIF_CONNECT_NETWORK, sim->Target()), 0);
        CAdrData read;
        QCOMPARE(reader.ReadDevice(&read), IO_OK);
        QVERIFY(SamePrinterBook(read, data));
    }
}

QTEST_GUILESS_MAIN(TestAdrIoDevice)
#include "TestAdrIoDevice.moc"
