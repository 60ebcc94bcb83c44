// The distribution against several zpdn41-sim processes side by side on loopback addresses of
// this process: a search of the loopback broadcast fills the list, devices are added by hand
// (one IPv6, one that nobody serves), and one send writes the book through the real library
// to all of them, with a status per device.
#include "common/ModalDriver.h"
#include "common/ScriptedPrompt.h"
#include "common/SimDevice.h"
#include "document/DocFakes.h"

#include "app/CDocumentUi.h"
#include "dialogs/CDlgChangePreview.h"
#include "dialogs/distribution/CDlgDistribution.h"
#include "dialogs/distribution/DistributionCommand.h"
#include "distribution/CDistListModel.h"
#include "distribution/DistributionRules.h"
#include "document/CAdrIoGateway.h"
#include "document/CDeviceBackupStore.h"
#include "document/CommandIds.h"
#include "document/IDocGateway.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"
#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A network and port apart from the other device tests' simulators, so that a search of the
// loopback broadcast finds exactly the devices of this test.
QString DistAddress(int host)
{
    return QStringLiteral("127.91.%1.%2").arg(getpid() % 250).arg(host);
}
quint16 DistPort()
{
    return quint16(50000 + getpid() % 15000);
}

// `address`: DistAddress(host) or "::1". With `snmp` the device answers the search.
bool StartSim(SimDevice& sim, const QString& address, const QString& name, bool snmp = true)
{
    return sim.StartAt(address, DistPort(), snmp ? DistPort() : 0, {u"--name"_s, name});
}

CAdrData Book()
{
    CAdrData data;
    for (quint16 id = 1; id <= 3; ++id) {
        CAdrMemberAioFax fax;
        fax.SetID(id);
        fax.SetName(u"Fax %1"_s.arg(id));
        fax.SetNumber(u"0123%1"_s.arg(id));
        data.PutAioFax(&fax);
    }
    CAdrMemberAioEmail mail;
    mail.SetID(1);
    mail.SetName(u"Mail"_s);
    mail.SetAddress(u"mail@example.org"_s);
    data.PutAioEmail(&mail);
    return data;
}

} // namespace

class TestDistributionDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void searchSendAndResend();
    void commandSendsUnsavedData();
    void sendKeepsEachDevicesBook();
    void failedBackupStopsThatDevice();

private:
    int RowOf(const QString& address) const;
    QString StatusOf(const QString& address) const;
    void Send(int expectedCount);
    // A dialog of its own over `io` that backs up each device before the send, ticking `addresses`.
    std::unique_ptr<CDlgDistribution> GuardedDialog(CAdrInputOutput& io, const CAdrData& data,
                                                    const QStringList& addresses);
    void SendWith(CDlgDistribution& dlg, int expectedCount);
    QString GuardedStatus(const CDlgDistribution& dlg, const QString& address) const;

    QTemporaryDir m_dir;
    SimDevice m_simA, m_simB, m_simC, m_sim6;
    bool m_ipv6 = false;
    CUserInfo m_userInfo;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CAdrInputOutput> m_io;
    std::unique_ptr<CDlgDistribution> m_dlg;
    CDistListModel* m_model = nullptr;
};

void TestDistributionDevices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"user"_s));
    // The editor's default PC fax file lives in Documents below this home.
    qputenv("HOME", QFile::encodeName(m_dir.filePath(u"home"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"home/.config"_s)));
    // The backups kept before the writes.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"home/.local/share"_s)));
    qunsetenv("XDG_DOCUMENTS_DIR");
    // The library reaches the devices on this process's port, quickly giving up on silence.
    qputenv("ABIFLINK_PORT", QByteArray::number(DistPort()));
    qputenv("ABIFLINK_TIMEOUT_MS", "3000");

    QVERIFY(StartSim(m_simA, DistAddress(2), u"ZP-A"_s));
    QVERIFY(StartSim(m_simB, DistAddress(3), u"ZP-B"_s));
    QVERIFY(StartSim(m_simC, DistAddress(4), u"ZP-C"_s));
    // Panel lock passwords go through the control socket, never on a command line.
    QCOMPARE(m_simB.Control(u"panel-lock 4321"_s), u"ok"_s);
    QCOMPARE(m_simC.Control(u"panel-lock 1111"_s), u"ok"_s);
    m_ipv6 = StartSim(m_sim6, u"::1"_s, u"ZP-6"_s, false);

    // The search asks the loopback broadcast only, on this process's SNMP port.
    m_userInfo.SetSubnet(u"127.255.255.255"_s);
    m_userInfo.SetDiscoveryTimeOut(2);
    m_userInfo.SetCommunityName(u"public"_s);

    m_io = std::make_unique<CAdrInputOutput>();
    m_dlg =
        std::make_unique<CDlgDistribution>(Book(), CDistributionSender::GatewayWriter(*m_io), &m_userInfo, &m_prompt);
    m_dlg->SetSearchOverrides(qEnvironmentVariable("ABE_BIN_DIR"), DistPort());
    m_model = qobject_cast<CDistListModel*>(m_dlg->findChild<QTreeView*>(u"lstDevices"_s)->model());
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void TestDistributionDevices::cleanupTestCase()
{
    m_dlg.reset();
    m_io.reset();
}

int TestDistributionDevices::RowOf(const QString& address) const
{
    for (int i = 0; i < m_model->rowCount(); ++i) {
        if (m_model->List().At(i).item.strAddress == address)
            return i;
    }
    return -1;
}

QString TestDistributionDevices::StatusOf(const QString& address) const
{
    const int row = RowOf(address);
    return row < 0 ? u"(not listed)"_s : m_model->data(m_model->index(row, CDistListModel::kStatus)).toString();
}

void TestDistributionDevices::Send(int expectedCount)
{
    m_prompt.answerNext(abe::IDYES);
    m_dlg->findChild<QPushButton*>(u"btnSend"_s)->click();
    QCOMPARE(m_prompt.shown.last().text, abe::FormatStr(155, {QString::number(expectedCount)}));
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->IsSending(), 30000);
}

std::unique_ptr<CDlgDistribution> TestDistributionDevices::GuardedDialog(CAdrInputOutput& io, const CAdrData& data,
                                                                         const QStringList& addresses)
{
    auto dlg = std::make_unique<CDlgDistribution>(data, CDistributionSender::GatewayWriter(io), &m_userInfo, &m_prompt);
    dlg->SetSendGuard(CDistributionSender::BackupGuard(CDeviceBackupStore::kDefaultKeep));
    auto* model = qobject_cast<CDistListModel*>(dlg->findChild<QTreeView*>(u"lstDevices"_s)->model());
    for (const QString& address : addresses)
        model->SetChecked(model->AddManual(address), true);
    return dlg;
}

void TestDistributionDevices::SendWith(CDlgDistribution& dlg, int expectedCount)
{
    m_prompt.answerNext(abe::IDYES);
    dlg.findChild<QPushButton*>(u"btnSend"_s)->click();
    QCOMPARE(m_prompt.shown.last().text, abe::FormatStr(155, {QString::number(expectedCount)}));
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsSending(), 30000);
}

QString TestDistributionDevices::GuardedStatus(const CDlgDistribution& dlg, const QString& address) const
{
    const CDistListModel& model = dlg.Model();
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.List().At(i).item.strAddress == address)
            return model.data(model.index(i, CDistListModel::kStatus)).toString();
    }
    return u"(not listed)"_s;
}

void TestDistributionDevices::searchSendAndResend()
{
    const QString a = m_simA.address(), b = m_simB.address(), c = m_simC.address();
    const QString unreachable = DistAddress(9);

    // Devices added by hand before the search survive it.
    QVERIFY(m_model->AddManual(unreachable) >= 0);
    if (m_ipv6)
        QVERIFY(m_model->AddManual(u"::1"_s) >= 0);

    m_dlg->findChild<QPushButton*>(u"btnSearch"_s)->click();
    QTRY_VERIFY(m_dlg->IsSearching());
    QVERIFY(!m_dlg->findChild<QPushButton*>(u"btnSend"_s)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->IsSearching(), 20000);
    for (const auto& [address, name] : {std::pair{a, u"ZP-A"_s}, {b, u"ZP-B"_s}, {c, u"ZP-C"_s}}) {
        const int row = RowOf(address);
        QVERIFY2(row >= 0, qPrintable(address));
        QCOMPARE(m_model->List().At(row).item.strName, name);
        QCOMPARE(m_model->List().At(row).item.bManual, 0);
    }
    QVERIFY(RowOf(unreachable) >= 0);
    QCOMPARE(m_model->List().At(RowOf(unreachable)).item.bManual, 1);

    // B gets its right panel lock password, C a wrong one; all of ours are ticked.
    QList<int> ours;
    for (const QString& address : {a, b, c, unreachable})
        ours.append(RowOf(address));
    if (m_ipv6)
        ours.append(RowOf(u"::1"_s));
    QCOMPARE(m_model->ApplySettings(ours, QString(), true), CDistDeviceList::ApplyResult::Applied);
    m_model->ApplySettings({RowOf(b)}, u"4321"_s, true);
    m_model->ApplySettings({RowOf(c)}, u"9999"_s, true);

    Send(int(ours.size()));
    QCOMPARE(StatusOf(a), abe::Str(158));
    QCOMPARE(StatusOf(b), abe::Str(158));
    QCOMPARE(StatusOf(c), abe::Str(159));
    QCOMPARE(StatusOf(unreachable), abe::Str(162));
    if (m_ipv6) {
        QCOMPARE(StatusOf(u"::1"_s), abe::Str(158));
        QCOMPARE(m_sim6.Count(u"Fax"_s), 3);
    }
    QCOMPARE(m_prompt.ids().last(), 165);
    // The message names the devices that did not take the book, with the reason.
    const QString failed = m_prompt.shown.last().detail;
    QVERIFY2(failed.contains(abe::DeviceLabel(1, c) + u": "_s + abe::Str(159)), qPrintable(failed));
    QVERIFY2(failed.contains(abe::DeviceLabel(1, unreachable) + u": "_s + abe::Str(162)), qPrintable(failed));
    QVERIFY2(!failed.contains(a + u':') && !failed.contains(b + u':'), qPrintable(failed));
    QCOMPARE(m_simA.Count(u"Fax"_s), 3);
    QCOMPARE(m_simA.Count(u"EMail"_s), 1);
    QCOMPARE(m_simB.Count(u"Fax"_s), 3);
    QCOMPARE(m_simC.Count(u"Fax"_s), 0); // refused: nothing written
    QVERIFY(!m_model->List().At(RowOf(a)).checked);
    QVERIFY(m_model->List().At(RowOf(c)).checked);

    // A new search keeps every row's password, status and tick.
    m_dlg->findChild<QPushButton*>(u"btnSearch"_s)->click();
    QTRY_VERIFY(m_dlg->IsSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->IsSearching(), 20000);
    QCOMPARE(StatusOf(b), abe::Str(158));
    QCOMPARE(m_model->List().At(RowOf(b)).item.nPassword, 4321);
    QCOMPARE(StatusOf(c), abe::Str(159));
    QVERIFY(m_model->List().At(RowOf(c)).checked);
    QCOMPARE(StatusOf(unreachable), abe::Str(162));

    // With C's right password the second send reaches C and fails again only for the silent one.
    // It is started from the keyboard, and the keyboard is back in the list when it ends: the
    // send button it pressed was off while the devices were written.
    m_model->ApplySettings({RowOf(c)}, u"1111"_s, true);
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    auto* list = m_dlg->findChild<QTreeView*>(u"lstDevices"_s);
    list->setFocus();
    m_prompt.answerNext(abe::IDYES);
    const qsizetype shownBefore = m_prompt.shown.size();
    QTest::keyClick(list, Qt::Key_S, Qt::AltModifier);
    // The button is clicked a moment after its key, as a button shows it is pressed.
    QTRY_VERIFY(m_prompt.shown.size() > shownBefore);
    QCOMPARE(m_prompt.shown.at(shownBefore).text, abe::FormatStr(155, {u"2"_s}));
    QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->IsSending(), 30000);
    QCOMPARE(m_dlg->focusWidget(), list);
    QCOMPARE(StatusOf(c), abe::Str(158));
    QCOMPARE(m_simC.Count(u"Fax"_s), 3);
    QCOMPARE(StatusOf(unreachable), abe::Str(162));
    QCOMPARE(m_prompt.ids().last(), 165);

    // Only the silent device is still ticked; without it there is nothing to send.
    m_model->SetChecked(RowOf(unreachable), false);
    QVERIFY(!m_dlg->findChild<QPushButton*>(u"btnSend"_s)->isEnabled());

    // Closing during a search stops it; the devices added by hand are back and nothing arrives later.
    m_dlg->findChild<QPushButton*>(u"btnSearch"_s)->click();
    QTRY_VERIFY(m_dlg->IsSearching());
    m_dlg->reject();
    QVERIFY(!m_dlg->IsSearching());
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(RowOf(unreachable) >= 0);
    const int rows = m_model->rowCount();
    QTest::qWait(2500);
    QCOMPARE(m_model->rowCount(), rows);
}

void TestDistributionDevices::commandSendsUnsavedData()
{
    // The editor is connected to A; B is another device without a panel lock.
    QCOMPARE(m_simB.Control(u"panel-lock none"_s), u"ok"_s);
    ConfigRecord config;
    config.deviceAccess = 1;
    config.newIdAssignment = 1;
    QVERIFY(m_userInfo.SetConfig(config));
    FakeUi ui;
    FakeViews views;
    CAddressEditorDoc::Services services;
    services.ui = &ui;
    // The program's own change preview, shown before the distribution (on by default).
    CDocumentUi previewUi(m_userInfo);
    auto gateway = std::make_unique<abe::CAdrIoGateway>(std::make_unique<CAdrInputOutput>());
    abe::CAdrIoGateway::DeviceServices deviceServices;
    deviceServices.preview = &previewUi;
    gateway->SetDeviceServices(deviceServices);
    services.io = std::move(gateway);
    services.commandLine.ParseCommandLine({u"-NET"_s, m_simA.address()});
    CAddressEditorDoc doc(std::move(services));
    QVERIFY(doc.InitialLoad());
    doc.SetViews(&views);
    QVERIFY(doc.IsPrinterOnline());
    const int onA = m_simA.Count(u"Fax"_s);
    abe::InstallDistribution(doc, ui, {});

    // One more fax entry, not saved; the command's question is answered No.
    ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
        r.SetName(u"Unsaved"_s);
        r.SetNumber(u"555"_s);
        return true;
    };
    doc.OnNewRecord(ADR_AIOFAX);
    QVERIFY(doc.IsPrinterModified());
    ui.prompt.answerNext(abe::IDNO);

    // The preview speaks of distributing, not of saving to A, which keeps its book.
    QString previewTitle, previewIntro, previewButton;
    OnNextModal<CDlgChangePreview>([&](CDlgChangePreview* dlg) {
        previewTitle = dlg->windowTitle();
        previewIntro = dlg->findChild<QLabel*>()->text();
        auto* next = dlg->findChild<QPushButton*>(u"SaveButton"_s);
        previewButton = next->text();
        QTest::mouseClick(next, Qt::LeftButton);
    });
    bool ran = false;
    OnNextModal<CDlgDistribution>([&](CDlgDistribution* dlg) {
        ran = true;
        auto* model = qobject_cast<CDistListModel*>(dlg->findChild<QTreeView*>(u"lstDevices"_s)->model());
        model->SetChecked(model->AddManual(m_simB.address()), true);
        ui.prompt.answerNext(abe::IDYES);
        dlg->findChild<QPushButton*>(u"btnSend"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->IsSending(), 30000);
        dlg->reject();
    });
    QVERIFY(doc.OnCommand(abe::ID_FILE_DISTRIBUTE));
    QCOMPARE(previewTitle, abe::Str(3201));
    QCOMPARE(previewIntro, abe::FormatStr(3202, {abe::DeviceLabel(1, m_simA.address())}));
    QCOMPARE(previewButton, abe::Str(1013101016));
    QVERIFY(ran);
    QCOMPARE(ui.prompt.ids().mid(ui.prompt.ids().size() - 3), (QList<int>{117, 155, 164}));
    // The question names the editor's device; the outcome names the one written.
    const auto& shown = ui.prompt.shown;
    QCOMPARE(shown.at(shown.size() - 3).detail, abe::DeviceLabel(1, m_simA.address()));
    QCOMPARE(shown.last().detail, abe::DeviceLabel(1, m_simB.address()) + u": "_s + abe::Str(158));
    // B got the data on the PC; A keeps its own until it is saved.
    QCOMPARE(m_simB.Count(u"Fax"_s), onA + 1);
    QCOMPARE(m_simA.Count(u"Fax"_s), onA);
    QVERIFY(doc.IsPrinterModified());

    // The settings' backups are on: B's earlier book was kept before it was written.
    QCOMPARE(CDeviceBackupStore().List(1, m_simB.address()).size(), 1);

    // The gateway points at A again: saving reaches A.
    doc.SaveAll();
    QVERIFY(!doc.IsPrinterModified());
    QCOMPARE(m_simA.Count(u"Fax"_s), onA + 1);
}

// Each device written gets one backup of the book it held: the same file a backup of that
// book gives, restoring it byte for byte. A device that answers but cannot be read is not written.
void TestDistributionDevices::sendKeepsEachDevicesBook()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCOMPARE(m_simB.Control(u"panel-lock none"_s), u"ok"_s);
    QCOMPARE(m_simC.Control(u"panel-lock none"_s), u"ok"_s);
    // C asks for a device password nobody here can give.
    QCOMPARE(m_simC.Control(u"password sesame"_s), u"ok"_s);
    const int onC = m_simC.Count(u"Fax"_s);

    // What A and B hold now, and the backup file of it.
    struct Before
    {
        QString address;
        CAdrData book;
        QByteArray file;
    };
    std::vector<Before> before;
    for (const SimDevice* sim : {&m_simA, &m_simB}) {
        CAdrInputOutput io;
        QCOMPARE(io.SetDestinationDevice(1, sim->address()), 0);
        Before b{sim->address(), {}, {}};
        QCOMPARE(io.ReadDevice(&b.book), IO_OK);
        const QString path = data.filePath(u"expected.sbk"_s);
        QCOMPARE(CAdrInputOutput::WriteBackupFile(path, io.DeviceHandle()), IO_OK);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        b.file = f.readAll();
        QFile::remove(path);
        before.push_back(std::move(b));
    }

    CAdrData next = Book();
    CAdrMemberAioFax extra;
    extra.SetID(9);
    extra.SetName(u"Distributed"_s);
    extra.SetNumber(u"999"_s);
    next.PutAioFax(&extra);
    CAdrInputOutput io;
    auto dlg = GuardedDialog(io, next, {m_simA.address(), m_simB.address(), m_simC.address()});
    SendWith(*dlg, 3);
    QCOMPARE(GuardedStatus(*dlg, m_simC.address()), abe::Str(2694));
    QCOMPARE(m_simC.Count(u"Fax"_s), onC);
    QCOMPARE(m_prompt.ids().last(), 165);
    QVERIFY(CDeviceBackupStore().List(1, m_simC.address()).isEmpty());
    QCOMPARE(m_simC.Control(u"password none"_s), u"ok"_s);

    for (const Before& b : before) {
        QCOMPARE(GuardedStatus(*dlg, b.address), abe::Str(158));
        const auto kept = CDeviceBackupStore().List(1, b.address);
        QCOMPARE(kept.size(), 1);
        QFile f(kept.first().path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), b.file);
        CAdrData restored;
        QCOMPARE(CAdrInputOutput().RestoreFrom(&restored, kept.first().path), IO_OK);
        QVERIFY(restored.IsEqualAioFaxBook(&b.book));
        QVERIFY(restored.IsEqualAioEmailBook(&b.book));
    }
    QCOMPARE(m_simA.Count(u"Fax"_s), 4);
    QCOMPARE(m_simB.Count(u"Fax"_s), 4);
}

// No backup, no write: a backup folder that cannot be made stops every device that was read,
// while a silent device keeps its usual "Connection Error".
void TestDistributionDevices::failedBackupStopsThatDevice()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QFile blocker(data.filePath(u"file"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
    const int onA = m_simA.Count(u"Fax"_s);
    const QString unreachable = DistAddress(9);

    const CAdrData next = Book(); // A holds one fax more
    CAdrInputOutput io;
    auto dlg = GuardedDialog(io, next, {m_simA.address(), unreachable});
    SendWith(*dlg, 2);
    QCOMPARE(GuardedStatus(*dlg, m_simA.address()), abe::Str(2695));
    QCOMPARE(GuardedStatus(*dlg, unreachable), abe::Str(162));
    QCOMPARE(m_simA.Count(u"Fax"_s), onA);
    QCOMPARE(m_prompt.ids().last(), 165);
}

QTEST_MAIN(TestDistributionDevices)
#include "TestDistributionDevices.moc"
