// The distribution list and its rules without widgets: search merge, devices added by hand,
// the tick limit, panel lock input, the send's items and results, sorting, the threaded send and
// the document's command.
#include "document/DocFixture.h"

#include "distribution/CDistDeviceList.h"
#include "distribution/CDistListModel.h"
#include "distribution/CDistributionSender.h"
#include "distribution/DistributionRules.h"
#include "document/CommandIds.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <map>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets only what the tests compare; the other fields keep the defaults of _SEARCHRESULT.
_SEARCHRESULT Found(const QString& name, const QString& address)
{
    _SEARCHRESULT r;
    r.strName = name;
    r.strAddress = address;
    return r;
}

// Addresses in row order, so one comparison checks both which devices are listed and where.
QStringList Addresses(const CDistDeviceList& list)
{
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out.append(list.At(i).item.strAddress);
    return out;
}

} // namespace

class TestDistributionCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusTexts_data();
    void statusTexts();
    void panelLockInput_data();
    void panelLockInput();
    void searchKeepsRowsFoundAgain();
    void manualDevicesSurviveSearches();
    void tickLimit();
    void applySettings();
    void sendItemsAndResults();
    void sortColumns_data();
    void sortColumns();
    void modelReportsRefusedTick();
    void senderWritesOffTheCallingThread();
    void senderFailureLeavesItemsFailed();
    void senderGuardStopsDevicesBeforeTheWrite();
    void documentCommand();
};

// The codes are unsigned in the table and cast to qint32 for the calls, since a row stores its
// status signed.
void TestDistributionCore::statusTexts_data()
{
    QTest::addColumn<quint32>("status");
    QTest::addColumn<int>("stringId");
    QTest::addRow("success") << 0u << 158;
    QTest::addRow("panel lock") << 0x20000003u << 159;
    QTest::addRow("delayed start") << 0x20000012u << 160;
    QTest::addRow("cancelled") << 0x20000004u << 161;
    QTest::addRow("connection") << 0x22010002u << 162;
    // As a signed number this is -1, the status of a row that has not been sent to. String id 0
    // stands for an empty text.
    QTest::addRow("not sent") << 0xFFFFFFFFu << 0;
    // The status MakeDeviceItems() gives each item before the write. It reads as failed, so an
    // item the write never touches cannot pass for a success.
    QTest::addRow("still pending") << 0x20000001u << 163;
    QTest::addRow("invalid item") << 0x20000002u << 163;
    QTest::addRow("book in use") << 0x2000000Fu << 163;
}

void TestDistributionCore::statusTexts()
{
    QFETCH(quint32, status);
    QFETCH(int, stringId);
    QCOMPARE(abe::DistStatusStringId(qint32(status)), stringId);
    QCOMPARE(abe::DistStatusText(qint32(status)), stringId ? abe::Str(stringId) : QString());
}

// A value of -1 means that no number comes out of the text; 0 is a real lock, as the "zero" row
// shows.
void TestDistributionCore::panelLockInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("value");
    QTest::addRow("empty") << QString() << int(abe::PanelLockInput::Empty) << -1;
    QTest::addRow("one digit") << u"7"_s << int(abe::PanelLockInput::Incomplete) << -1;
    QTest::addRow("three digits") << u"123"_s << int(abe::PanelLockInput::Incomplete) << -1;
    QTest::addRow("leading zeros") << u"0042"_s << int(abe::PanelLockInput::Complete) << 42;
    QTest::addRow("zero") << u"0000"_s << int(abe::PanelLockInput::Complete) << 0;
    QTest::addRow("largest") << u"9999"_s << int(abe::PanelLockInput::Complete) << 9999;
    // Four characters long, yet incomplete: the length alone does not decide.
    QTest::addRow("not digits") << u"12a4"_s << int(abe::PanelLockInput::Incomplete) << -1;
}

void TestDistributionCore::panelLockInput()
{
    QFETCH(QString, text);
    QFETCH(int, input);
    QFETCH(int, value);
    // Starts at -1, the value the table expects for empty and incomplete input.
    int parsed = -1;
    QCOMPARE(int(abe::ClassifyPanelLock(text, &parsed)), input);
    QCOMPARE(parsed, value);
    // Shown again with four digits; the device gets the number, or 0xFFFF for none.
    if (value >= 0)
        QCOMPARE(abe::PanelLockEditText(value), text);
    // 0xFFFF lies outside 0 to 9999, so "no lock" cannot be mistaken for a lock, not even for
    // 0000.
    QCOMPARE(abe::PanelLockWireValue(value), value >= 0 ? quint16(value) : quint16(0xFFFF));
    // The marker shows only that a lock is set. It appears for 0 as well, so the test has to be
    // for a negative value, not for zero.
    QCOMPARE(abe::PanelLockMarker(value), value >= 0 ? u"****"_s : QString());
}

void TestDistributionCore::searchKeepsRowsFoundAgain()
{
    CDistDeviceList list;
    list.BeginSearch();
    list.AddFound(0, Found(u"A"_s, u"10.0.0.1"_s));
    list.AddFound(1, Found(u"B"_s, u"10.0.0.2"_s));
    list.AddFound(2, Found(u"C"_s, u"10.0.0.3"_s));
    // EndSearch() returns how many devices added by hand were not found and had to be put back;
    // here there are none.
    QCOMPARE(list.EndSearch(), 0);
    QVERIFY(list.SetChecked(1, true));
    QCOMPARE(list.ApplySettings({1}, u"0042"_s, true), CDistDeviceList::ApplyResult::Applied);
    // False because the send had a failure. The row keeps its tick, which the next search must
    // then carry over.
    QVERIFY(!list.ApplyResults({{1, 0x20000003u}}));

    // The next search empties the list and inserts each device where the search reports it;
    // B keeps its password, status and tick, C is gone, D is new.
    list.BeginSearch();
    QCOMPARE(list.Count(), 0);
    list.AddFound(0, Found(u"D"_s, u"10.0.0.4"_s));
    // Inserted at row 0 as well, which pushes D down to row 1. B is found under a new name to show
    // which name wins.
    list.AddFound(0, Found(u"B2"_s, u"10.0.0.2"_s));
    QCOMPARE(list.EndSearch(), 0);
    QCOMPARE(Addresses(list), (QStringList{u"10.0.0.2"_s, u"10.0.0.4"_s}));
    const auto& b = list.At(0);
    QCOMPARE(b.item.strName, u"B"_s); // every field of the earlier row carries over
    QCOMPARE(b.item.nPassword, 42);
    QCOMPARE(b.item.nStatus, qint32(0x20000003));
    QVERIFY(b.checked);
    QVERIFY(!list.At(1).checked);
    QCOMPARE(list.At(1).item.nPassword, -1);
    QCOMPARE(list.At(1).item.nStatus, -1);
}

void TestDistributionCore::manualDevicesSurviveSearches()
{
    CDistDeviceList list;
    // AddManual() returns the new row, or -1 when it refuses the address as a duplicate or as
    // empty.
    QCOMPARE(list.AddManual(u"10.0.0.9"_s), 0);
    QCOMPARE(list.AddManual(u"10.0.0.8"_s), 1);
    QCOMPARE(list.AddManual(u"10.0.0.8"_s), -1); // listed already
    QCOMPARE(list.AddManual(QString()), -1);
    QVERIFY(!list.At(0).checked);
    QCOMPARE(list.At(0).item.bManual, 1);
    QVERIFY(list.At(0).item.strName.isEmpty());
    QCOMPARE(list.ApplySettings({0, 1}, u"1234"_s, true), CDistDeviceList::ApplyResult::Applied);

    // 10.0.0.8 is found by the search: listed once, with its password and tick and its name
    // from before; 10.0.0.9 is not found and comes back at the end.
    list.BeginSearch();
    list.AddFound(0, Found(u"Found"_s, u"10.0.0.1"_s));
    list.AddFound(1, Found(u"Named"_s, u"10.0.0.8"_s));
    QCOMPARE(list.EndSearch(), 1);
    QCOMPARE(Addresses(list), (QStringList{u"10.0.0.1"_s, u"10.0.0.8"_s, u"10.0.0.9"_s}));
    QCOMPARE(list.At(1).item.nPassword, 1234);
    QVERIFY(list.At(1).checked);
    // Being found does not turn the row into a search result. It still counts as added by hand,
    // which is why the empty search below keeps it.
    QCOMPARE(list.At(1).item.bManual, 1);
    QCOMPARE(list.At(2).item.nPassword, 1234);
    QVERIFY(list.At(2).checked);

    // An empty search keeps only the devices added by hand.
    list.BeginSearch();
    QCOMPARE(list.EndSearch(), 2);
    QCOMPARE(Addresses(list), (QStringList{u"10.0.0.8"_s, u"10.0.0.9"_s}));
}

void TestDistributionCore::tickLimit()
{
    CDistDeviceList list;
    // 120 rows are more than the 100 that can be ticked and fewer than the 260 at which manual
    // adds stop, so both limits can be tested apart.
    for (int i = 0; i < 120; ++i)
        list.AddManual(u"10.0.%1.%2"_s.arg(i / 200).arg(i % 200 + 1));
    QVERIFY(list.CanAddManual());
    for (int i = 0; i < CDistDeviceList::kMaxTicked; ++i)
        QVERIFY(list.SetChecked(i, true));
    // Rows 0 to 99 hold all the ticks, so row 100 would be the 101st.
    QVERIFY(!list.SetChecked(100, true));
    QCOMPARE(list.TickedCount(), 100);
    QVERIFY(list.SetChecked(5, true)); // already ticked: no change, no refusal
    QVERIFY(list.SetChecked(5, false));
    QVERIFY(list.SetChecked(100, true));

    // Apply ticks up to the limit and reports the rest.
    QVERIFY(list.SetChecked(100, false));
    // 99 rows are ticked at this point. Row 100 takes the last free tick, and rows 101 and 102 are
    // left without one.
    QCOMPARE(list.ApplySettings({100, 101, 102}, QString(), true), CDistDeviceList::ApplyResult::LimitReached);
    QCOMPARE(list.TickedCount(), 100);
    QVERIFY(list.At(100).checked);
    QVERIFY(!list.At(101).checked);

    // Manual adds stop at 260 rows.
    while (list.Count() < CDistDeviceList::kMaxRowsForManualAdd)
        list.AddManual(u"10.1.%1.%2"_s.arg(list.Count() / 200).arg(list.Count() % 200 + 1));
    // The loop above ends because each address is built from the current row count and is
    // therefore new; a refused duplicate would leave the count as it is. The 10.1 prefix keeps
    // clear of the first 120 rows.
    QVERIFY(!list.CanAddManual());
}

void TestDistributionCore::applySettings()
{
    CDistDeviceList list;
    for (int i = 1; i <= 3; ++i)
        list.AddManual(u"10.0.0.%1"_s.arg(i));
    QCOMPARE(list.ApplySettings({0, 1}, u"0007"_s, true), CDistDeviceList::ApplyResult::Applied);
    QCOMPARE(list.At(0).item.nPassword, 7);
    // The stored number is 7; the summary pads it to the four digits that the edit takes.
    QCOMPARE(list.Summarize({0}).password, u"0007"_s);
    QVERIFY(list.Summarize({0}).tick);
    // Several rows: no password shown, the tick only when all are ticked.
    QCOMPARE(list.Summarize({0, 1}).password, QString());
    QVERIFY(list.Summarize({0, 1}).tick);
    QVERIFY(!list.Summarize({0, 2}).tick);

    // An incomplete password changes nothing, not even the ticks.
    QCOMPARE(list.ApplySettings({0, 1}, u"12"_s, false), CDistDeviceList::ApplyResult::Incomplete);
    QCOMPARE(list.At(1).item.nPassword, 7);
    QVERIFY(list.At(1).checked);

    // An empty edit removes the passwords of the selected rows only.
    list.ApplySettings({2}, u"0001"_s, false);
    // Empty input counts as complete and clears the lock, unlike the two digits above, which are
    // refused.
    QCOMPARE(list.ApplySettings({0, 1}, QString(), false), CDistDeviceList::ApplyResult::Applied);
    QCOMPARE(list.At(0).item.nPassword, -1);
    QCOMPARE(list.At(1).item.nPassword, -1);
    // The tick argument is applied along with the password, so false unticks the selected rows.
    QVERIFY(!list.At(0).checked);
    QCOMPARE(list.At(2).item.nPassword, 1);
}

// Row 2 stays unticked throughout, so positions in the item list and rows of the device list
// differ: items 0, 1 and 2 stand for rows 0, 1 and 3.
void TestDistributionCore::sendItemsAndResults()
{
    CDistDeviceList list;
    list.AddManual(u"10.0.0.1"_s);
    list.AddManual(u"fe80::1%2"_s);
    list.AddManual(u"10.0.0.3"_s);
    list.AddManual(u"2001:db8::7"_s);
    list.ApplySettings({1}, u"0042"_s, true);
    list.ApplySettings({0, 3}, QString(), true);

    auto items = list.SendItems();
    QCOMPARE(items.size(), size_t(3));
    QCOMPARE(items[0].row, 0);
    QCOMPARE(items[0].address, QByteArray("10.0.0.1"));
    QCOMPARE(items[0].panelLock, quint16(0xFFFF));
    QCOMPARE(items[1].row, 1);
    // An IPv6 address goes out in brackets with its zone inside them; the IPv4 address above stays
    // bare.
    QCOMPARE(items[1].address, QByteArray("[fe80::1%2]"));
    QCOMPARE(items[1].panelLock, quint16(42));
    QCOMPARE(items[2].address, QByteArray("[2001:db8::7]"));

    const auto libraryItems = CDistributionSender::MakeDeviceItems(items);
    QCOMPARE(libraryItems[1].index, 1u);
    QCOMPARE(libraryItems[1].connection, quint16(ABIF_CONNECT_NETWORK));
    QCOMPARE(QByteArray(libraryItems[1].address), QByteArray("[fe80::1%2]"));
    QCOMPARE(libraryItems[1].panelLock, quint16(42));
    // Each item starts as pending, and the write has to replace this with the real outcome.
    QCOMPARE(libraryItems[1].status, 0x20000001u);

    // A success loses its tick; the failures keep theirs, so a second send reaches only them.
    QVERIFY(!list.ApplyResults({{0, 0}, {1, 0x20000003u}, {3, 0x22010002u}}));
    QVERIFY(!list.At(0).checked);
    QCOMPARE(list.At(0).item.nStatus, 0);
    QVERIFY(list.At(1).checked);
    // Row 2 was not part of the send, so its status is still the initial -1.
    QCOMPARE(list.At(2).item.nStatus, -1);
    items = list.SendItems();
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].row, 1);
    QCOMPARE(items[1].row, 3);
    // True now that both remaining devices succeeded; their ticks go too, which leaves nothing to
    // send.
    QVERIFY(list.ApplyResults({{1, 0}, {3, 0}}));
    QCOMPARE(list.TickedCount(), 0);
}

void TestDistributionCore::sortColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("order");
    // Names sort without regard to case: alpha, beta, Gamma. By character code the capital G would
    // come first.
    QTest::addRow("name") << 0 << true << QStringList{u"10.0.0.3"_s, u"10.0.0.1"_s, u"10.0.0.2"_s};
    QTest::addRow("name descending") << 0 << false << QStringList{u"10.0.0.2"_s, u"10.0.0.1"_s, u"10.0.0.3"_s};
    QTest::addRow("address") << 1 << true << QStringList{u"10.0.0.1"_s, u"10.0.0.2"_s, u"10.0.0.3"_s};
    // Password set first when descending; rows that compare equal keep their order.
    QTest::addRow("password") << 2 << false << QStringList{u"10.0.0.2"_s, u"10.0.0.1"_s, u"10.0.0.3"_s};
    // Status codes as decimal text: "-1" < "0" < "536870915".
    QTest::addRow("status") << 3 << true << QStringList{u"10.0.0.3"_s, u"10.0.0.1"_s, u"10.0.0.2"_s};
}

void TestDistributionCore::sortColumns()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, order);
    CDistDeviceList list;
    list.BeginSearch();
    list.AddFound(0, Found(u"beta"_s, u"10.0.0.1"_s));
    list.AddFound(1, Found(u"Gamma"_s, u"10.0.0.2"_s));
    list.AddFound(2, Found(u"alpha"_s, u"10.0.0.3"_s));
    list.EndSearch();
    list.ApplySettings({1}, u"0005"_s, true);
    list.ApplyResults({{0, 0}, {1, 0x20000003u}});
    const quint64 key = list.At(1).key;
    list.Sort(column, ascending);
    QCOMPARE(Addresses(list), order);
    QCOMPARE(list.At(list.IndexOfKey(key)).item.strAddress, u"10.0.0.2"_s);
}

void TestDistributionCore::modelReportsRefusedTick()
{
    CDistListModel model;
    // The <= is deliberate: it adds 101 rows, one more than can be ticked.
    for (int i = 0; i <= CDistDeviceList::kMaxTicked; ++i)
        model.AddManual(u"10.0.%1.%2"_s.arg(i / 200).arg(i % 200 + 1));
    QCOMPARE(model.rowCount(), 101);
    for (int i = 0; i < CDistDeviceList::kMaxTicked; ++i)
        QVERIFY(model.setData(model.index(i, 0), Qt::Checked, Qt::CheckStateRole));
    // Created after the accepted ticks, so the count of 1 below belongs to the refused one.
    QSignalSpy refused(&model, &CDistListModel::TickRefused);
    QVERIFY(!model.setData(model.index(100, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(refused.count(), 1);
    // The refused box must still read as unchecked, or the view would show a tick that the list
    // does not have.
    QCOMPARE(model.data(model.index(100, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);

    // What the columns show.
    model.ApplySettings({0}, u"0001"_s, true);
    model.ApplyResults({{0, 0x22010002u}});
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), abe::Str(154));
    QCOMPARE(model.data(model.index(0, CDistListModel::kPassword)).toString(), u"****"_s);
    QCOMPARE(model.data(model.index(1, CDistListModel::kPassword)).toString(), QString());
    QCOMPARE(model.data(model.index(0, CDistListModel::kStatus)).toString(), abe::Str(162));
    // Row 1 was never sent to; its status of -1 gives an empty cell rather than a failure.
    QCOMPARE(model.data(model.index(1, CDistListModel::kStatus)).toString(), QString());
}

void TestDistributionCore::senderWritesOffTheCallingThread()
{
    CAdrData data;
    CAdrMemberAioFax fax = Fax(3);
    data.PutAioFax(&fax);
    // Written by the sender's thread and read by this one. The plain variables next to it are also
    // filled there, and are read only after Finished has arrived.
    std::atomic<bool> otherThread{false};
    int faxCount = -1;
    QList<QByteArray> addresses;
    const auto mainThread = QThread::currentThread();
    // Takes the place of the library write: it gets the book and the item array, and reports each
    // device by changing that item's status in place.
    CDistributionSender sender([&](const CAdrData& book, AbifDeviceItem* items, quint16 count) {
        otherThread = QThread::currentThread() != mainThread;
        faxCount = book.GetRecordCount(ADR_AIOFAX);
        for (quint16 i = 0; i < count; ++i) {
            addresses.append(QByteArray(items[i].address));
            // Only items that arrive as pending are changed, so the results below also prove the
            // initial status.
            if (items[i].status == 0x20000001u)
                items[i].status = i == 0 ? 0 : 0x20000003u;
        }
        return quint16(0);
    });
    int finished = 0;
    std::vector<CDistDeviceList::SendResult> results;
    connect(&sender, &CDistributionSender::Finished, this, [&](const std::vector<CDistDeviceList::SendResult>& r) {
        ++finished;
        results = r;
    });
    // Without devices there is nothing to send, so Start() refuses and no thread is started.
    QVERIFY(!sender.Start(data, {}));
    // Rows 2 and 5 differ from the positions 0 and 1, which shows that the results are mapped back
    // to list rows.
    QVERIFY(sender.Start(data, {{2, "10.0.0.2", 0xFFFF}, {5, "[::1]", 12}}));
    QVERIFY(sender.IsRunning());
    QVERIFY(!sender.Start(data, {{1, "10.0.0.1", 0xFFFF}})); // one write at a time
    // QTRY_COMPARE processes events while it waits, so a signal queued from the other thread can
    // be delivered. A plain comparison would come too early.
    QTRY_COMPARE(finished, 1);
    QVERIFY(!sender.IsRunning());
    QVERIFY(otherThread);
    QCOMPARE(faxCount, 1);
    QCOMPARE(addresses, (QList<QByteArray>{"10.0.0.2", "[::1]"}));
    QCOMPARE(results.size(), size_t(2));
    QCOMPARE(results[0].row, 2);
    QCOMPARE(results[0].status, 0u);
    QCOMPARE(results[1].row, 5);
    QCOMPARE(results[1].status, 0x20000003u);
}

void TestDistributionCore::senderFailureLeavesItemsFailed()
{
    // A write that fails as a whole (e.g. a record the library refuses) touches no item: each
    // device then shows "Failed", never "Successful".
    CDistributionSender sender([](const CAdrData&, AbifDeviceItem*, quint16) { return quint16(3); });
    std::vector<CDistDeviceList::SendResult> results;
    connect(&sender, &CDistributionSender::Finished, this,
            [&results](const std::vector<CDistDeviceList::SendResult>& r) { results = r; });
    QVERIFY(sender.Start(CAdrData(), {{0, "10.0.0.1", 0xFFFF}}));
    // The results are read straight after this wait, so Finished must have been delivered by the
    // time IsRunning() turns false.
    QTRY_VERIFY(!sender.IsRunning());
    QCOMPARE(results.size(), size_t(1));
    // The item still has the pending status it started with, and that maps to the text for a
    // failure.
    QCOMPARE(abe::DistStatusStringId(qint32(results[0].status)), 163);
}

void TestDistributionCore::documentCommand()
{
    using abe::ID_FILE_DISTRIBUTE;
    DocFixture f;
    DocFixture::SetConfig(1, 1);
    const CAdrMemberAioFax first = Fax(1);
    // The device holds one record before the document starts, so the counts below tell saved from
    // unsaved: 1 means nothing was written, 2 means the new record arrived.
    f.io->device.PutAioFax(&first);
    QVERIFY(f.Start({u"-NET"_s, u"10.9.8.7"_s}));
    QCOMPARE(f.doc->GetConnectType(), 1);
    QVERIFY(f.doc->IsCommandEnabled(ID_FILE_DISTRIBUTE));

    // Nothing installed: the command does nothing.
    QVERIFY(f.doc->OnCommand(ID_FILE_DISTRIBUTE));

    int runs = 0;
    int faxes = -1;
    f.doc->SetDistributor([&](const CAdrData& data, CUserInfo&) {
        ++runs;
        faxes = data.GetRecordCount(ADR_AIOFAX);
        // Moves the gateway away from the document's device, so the check further down can see it
        // being set back.
        f.doc->Gateway().SetDestinationDevice(1, u"10.0.0.99"_s); // as the send would
    });

    // Unsaved printer changes and No: the dialog gets the unsaved data, the device keeps its own.
    f.ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
        r.SetName(u"New"_s);
        r.SetNumber(u"555"_s);
        return true;
    };
    f.doc->OnNewRecord(ADR_AIOFAX);
    QVERIFY(f.doc->IsPrinterModified());
    // The answer is queued first because the prompt comes up inside OnCommand().
    f.ui.prompt.answerNext(abe::IDNO);
    const int destinationsBefore = f.io->setDestination;
    QVERIFY(f.doc->OnCommand(ID_FILE_DISTRIBUTE));
    QCOMPARE(f.ui.prompt.ids().last(), 117);
    QCOMPARE(runs, 1);
    // The record read from the device plus the unsaved one.
    QCOMPARE(faxes, 2);
    QCOMPARE(f.io->device.GetRecordCount(ADR_AIOFAX), 1);
    QVERIFY(f.doc->IsPrinterModified());
    // Afterwards the gateway points at the document's own device again.
    QCOMPARE(f.io->setDestination, destinationsBefore + 2);
    QCOMPARE(f.io->lastAddress, f.doc->GetDeviceAddress());

    // Yes saves first.
    f.ui.prompt.answerNext(abe::IDYES);
    QVERIFY(f.doc->OnCommand(ID_FILE_DISTRIBUTE));
    QCOMPARE(runs, 2);
    // The new record is now on the device, and the document no longer counts as modified.
    QCOMPARE(f.io->device.GetRecordCount(ADR_AIOFAX), 2);
    QVERIFY(!f.doc->IsPrinterModified());
}

// The backups of a send: every device is checked (read, backed up) before the batch is made
// durable, a device whose backup did not get there is left out like one the check stopped, and
// old backups go only after the write.
void TestDistributionCore::senderGuardStopsDevicesBeforeTheWrite()
{
    // Guards the event list, since the callbacks run outside this thread's control and may
    // overlap.
    std::mutex mutex;
    QStringList events;
    const auto log = [&](const QString& e) {
        const std::lock_guard lock(mutex);
        events.append(e);
    };
    QList<QByteArray> written;
    CDistributionSender sender([&](const CAdrData&, AbifDeviceItem* items, quint16 count) {
        log(u"write"_s);
        for (quint16 i = 0; i < count; ++i) {
            written.append(QByteArray(items[i].address));
            items[i].status = 0;
        }
        return quint16(0);
    });
    CDistributionSender::Guard guard;
    guard.check = [&](const CDistDeviceList::SendItem& item) -> quint32 {
        // Logged without the row, so the expected list holds in whatever order the devices are
        // checked.
        log(u"check"_s);
        // A status other than 0 stops the device and becomes its result; here that is row 1.
        return item.row == 1 ? abe::kDistStatusNotRead : 0;
    };
    guard.beforeWrite = [&] {
        log(u"commit"_s);
        // Row 2 passed its check but is dropped at this later step, so both ways of leaving a
        // device out are covered.
        return std::vector<CDistDeviceList::SendResult>{{2, abe::kDistStatusNoBackup}};
    };
    guard.afterWrite = [&] { log(u"prune"_s); };
    sender.SetGuard(guard);
    std::vector<CDistDeviceList::SendResult> results;
    connect(&sender, &CDistributionSender::Finished, this,
            [&results](const std::vector<CDistDeviceList::SendResult>& r) { results = r; });
    // Each device has its own fate: row 1 is stopped by the check, row 2 by the commit, and only
    // row 3 gets written.
    QVERIFY(sender.Start(CAdrData(), {{1, "10.0.0.1", 0xFFFF}, {2, "10.0.0.2", 0xFFFF}, {3, "10.0.0.3", 0xFFFF}}));
    QTRY_VERIFY(!sender.IsRunning());

    // All three checks come before the commit, so a device that is stopped does not keep the
    // others from being checked.
    QCOMPARE(events, (QStringList{u"check"_s, u"check"_s, u"check"_s, u"commit"_s, u"write"_s, u"prune"_s}));
    // The write gets a shorter array; the stopped devices are absent from it rather than marked.
    QCOMPARE(written, QList<QByteArray>{"10.0.0.3"});
    // Keyed by row, so the comparison does not depend on the order in which results are reported.
    std::map<int, quint32> byRow;
    for (const auto& r : results)
        byRow[r.row] = r.status;
    // Devices that were left out still get a result, with the reason as their status.
    QCOMPARE(byRow, (std::map<int, quint32>{{1, abe::kDistStatusNotRead}, {2, abe::kDistStatusNoBackup}, {3, 0u}}));
}

QTEST_GUILESS_MAIN(TestDistributionCore)
#include "TestDistributionCore.moc"
