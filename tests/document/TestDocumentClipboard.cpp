// Copy, Paste and the transfers of drops: new IDs, conversions between the books, unique names,
// group membership, capacity limits, enabling and undo.
#include "DocFixture.h"

#include "document/CommandIds.h"
#include "model/AdrCodes.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

// The number is built from the ID, so a test can tell which record a pasted entry came from: ID 1
// gives "04551" and ID 300 gives "0455300". Company and note are filled so that a conversion that
// should drop them can be told from a plain copy.
CAdrMemberPcFax PcFax(quint16 id, const QString& name)
{
    CAdrMemberPcFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetFaxNumber(QStringLiteral("0455%1").arg(id));
    r.SetCompany(QStringLiteral("Company"));
    r.SetNote(QStringLiteral("note"));
    return r;
}

// Reads the IDs straight from the book's map for `kind`, in the map's own order. The tests compare
// the result with ascending lists, so they rely on that order as well as on the contents.
QList<quint16> Ids(const CAdrData& d, quint16 kind)
{
    QList<quint16> ids;
    // A generic lambda, because the maps hold different record types and share just the key as
    // `first`.
    const auto collect = [&ids](const auto& map) {
        for (const auto& entry : map)
            ids << entry.first;
    };
    switch (kind) {
    case ADR_AIOFAX:
        collect(d.AioFaxMap());
        break;
    case ADR_AIOEMAIL:
        collect(d.AioEmailMap());
        break;
    case ADR_AIOSERVER:
        collect(d.AioServerMap());
        break;
    case ADR_PCFAX:
        collect(d.PcFaxMap());
        break;
    case ADR_AIOFAXGROUP:
        collect(d.AioFaxGroupMap());
        break;
    case ADR_AIOEMAILGROUP:
        collect(d.AioEmailGroupMap());
        break;
    case ADR_PCFAXGROUP:
        collect(d.PcFaxGroupMap());
        break;
    // A kind without a case here yields an empty list, which looks the same as a book without such
    // records. Add a case before testing a further kind.
    default:
        break;
    }
    return ids;
}

} // namespace

// Runs the document's commands against a fixture with a fake device, file, user interface and
// views. A test may first change the configuration or add device records, then calls start() to
// load the books, copy() and paste() to drive the commands, and finally compares the current book,
// the modified flags and the number of history snapshots.
class TestDocumentClipboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocFixture> f;

    // Device: fax 1-5, fax groups 1 = {1,2}, 2 = {3}; e-mail 1-3; server 1 with a shared folder.
    // PC fax file: entries 1 "Office" and 300 "Remote", PC fax group 1 = {1, 300}.
    void start()
    {
        // Filled before f->Start() at the end, which loads the books into the document. Records a
        // test has put here earlier stay, which the capacity tests use to begin with a fuller
        // book.
        CAdrData& dev = f->io->device;
        for (quint16 id = 1; id <= 5; ++id) {
            const auto r = Fax(id);
            dev.PutAioFax(&r);
        }
        const auto g1 = Group<CAdrGroupAioFax>(1, {1, 2});
        const auto g2 = Group<CAdrGroupAioFax>(2, {3});
        dev.PutAioFaxGroup(&g1);
        dev.PutAioFaxGroup(&g2);
        for (quint16 id = 1; id <= 3; ++id) {
            const auto e = Email(id);
            dev.PutAioEmail(&e);
        }
        CAdrMemberAioServer server;
        server.SetID(1);
        server.SetName(u"Scans"_s);
        server.SetServerType(1);
        server.SetServerName(u"pc01"_s);
        dev.PutAioServer(&server);

        // Taken by reference so that the records land in the fixture's own file book, under the
        // path the document uses by default.
        CAdrData& file = f->io->files[f->io->defaultPath];
        const auto p1 = PcFax(1, u"Office"_s);
        // ID 300 lies outside the printer's range of 1-200, so a conversion to printer fax cannot
        // simply carry the ID over. The gap between 1 and 300 makes 2 the first free PC fax ID.
        const auto p300 = PcFax(300, u"Remote"_s);
        file.PutPcFax(&p1);
        file.PutPcFax(&p300);
        const auto pg = Group<CAdrGroupPcFax>(1, {1, 300});
        file.PutPcFaxGroup(&pg);
        QVERIFY(f->Start());
        QVERIFY(f->doc->IsPrinterBookLoaded());
    }

    // Each key joins a kind constant and a record ID, such as kPcFax | 300. The command has to be
    // enabled for the selection first, so a mix of kinds that Copy refuses fails here and not
    // later in the paste.
    void copy(const QList<quint32>& keys)
    {
        f->views.selected = keys;
        QVERIFY(f->doc->IsCommandEnabled(ID_EDIT_COPY));
        f->doc->OnCommand(ID_EDIT_COPY);
    }

    // Sets the target node and runs the command without asking whether it is enabled. The records
    // come from the clipboard, so the list selection left by copy() plays no part.
    void paste(int node)
    {
        f->views.node = node;
        f->doc->OnCommand(ID_EDIT_PASTE);
    }

private Q_SLOTS:
    // Runs before every test and every data row, so the clipboard, history and books never carry
    // over from one to the next.
    void init()
    {
        f = std::make_unique<DocFixture>();
        // The second argument chooses how new printer IDs are assigned: 1 takes the smallest free
        // ones, 2 goes on from the largest in use. Tests that need the other setting call this
        // again before start().
        DocFixture::SetConfig(1, 1);
    }
    void cleanup() { f.reset(); }

    // Printer fax, PC fax and their groups may be mixed freely in these rows, since they can be
    // converted or pasted together. E-mail and server records do not mix with fax records.
    void copyEnabling_data()
    {
        QTest::addColumn<QList<quint32>>("keys");
        QTest::addColumn<bool>("listActive");
        QTest::addColumn<bool>("enabled");
        const quint32 fax = ListKey::kAioFax | 1;
        const quint32 mail = ListKey::kAioEmail | 1;
        const quint32 pc = ListKey::kPcFax | 1;
        const quint32 server = ListKey::kAioServer | 1;
        const quint32 faxGroup = ListKey::kAioFaxGroup | 1;
        const quint32 mailGroup = ListKey::kAioEmailGroup | 1;
        const quint32 pcGroup = ListKey::kPcFaxGroup | 1;
        QTest::newRow("nothing selected") << QList<quint32>{} << true << false;
        QTest::newRow("one server") << QList<quint32>{server} << true << true;
        QTest::newRow("fax and e-mail") << QList<quint32>{fax, mail} << true << false;
        QTest::newRow("fax and PC fax") << QList<quint32>{fax, pc} << true << true;
        QTest::newRow("fax entry and fax group") << QList<quint32>{fax, faxGroup} << true << true;
        QTest::newRow("fax group and PC fax group") << QList<quint32>{faxGroup, pcGroup} << true << true;
        QTest::newRow("e-mail group and fax") << QList<quint32>{mailGroup, fax} << true << false;
        QTest::newRow("server and fax") << QList<quint32>{server, fax} << true << false;
        // A single fax entry can be copied when the list is active, so this row fails on the view
        // alone.
        QTest::newRow("list not active") << QList<quint32>{fax} << false << false;
    }
    void copyEnabling()
    {
        QFETCH(QList<quint32>, keys);
        QFETCH(bool, listActive);
        QFETCH(bool, enabled);
        start();
        f->views.selected = keys;
        f->views.listActive = listActive;
        QCOMPARE(f->doc->IsCommandEnabled(ID_EDIT_COPY), enabled);
    }

    // Copy keeps copies with their IDs and the snapshot they came from; it touches no book.
    void copyFillsClipboard()
    {
        start();
        copy({ListKey::kAioFax | 2, ListKey::kPcFax | 300});
        // The clipboard is a pair of books: [0] holds the copied records, [1] the whole book at
        // the time of the copy. Pasting a group later needs the second one to see which members
        // have changed since.
        const CAdrData& records = f->doc->m_clipBook[0];
        QCOMPARE(Ids(records, ADR_AIOFAX), (QList<quint16>{2}));
        QCOMPARE(Ids(records, ADR_PCFAX), (QList<quint16>{300}));
        // All five entries are here although just entry 2 was copied.
        QCOMPARE(Ids(f->doc->m_clipBook[1], ADR_AIOFAX), (QList<quint16>{1, 2, 3, 4, 5}));
        // The loaded book is the first snapshot and each stored step adds one, so 1 means that
        // nothing was stored. The other tests count in the same way.
        QCOMPARE(f->doc->History().GetSnapshotCount(), 1);
        QVERIFY(!f->doc->IsPrinterModified());
        // A later copy replaces the clipboard.
        copy({ListKey::kAioEmail | 3});
        // Checks that the new copy does not merge with the old one: fax entry 2 has to be gone
        // when e-mail 3 arrives.
        QVERIFY(!f->doc->m_clipBook[0].HasRecord(ADR_AIOFAX, 2));
        QVERIFY(f->doc->m_clipBook[0].HasRecord(ADR_AIOEMAIL, 3));
    }

    void pasteEnabling_data()
    {
        QTest::addColumn<QList<quint32>>("copied");
        QTest::addColumn<int>("node");
        QTest::addColumn<bool>("enabled");
        const QList<quint32> pcGroup{ListKey::kPcFaxGroup | 1};
        const QList<quint32> pc{ListKey::kPcFax | 1};
        const QList<quint32> fax{ListKey::kAioFax | 1};
        const QList<quint32> mail{ListKey::kAioEmail | 1};
        const QList<quint32> server{ListKey::kAioServer | 1};
        QTest::newRow("empty clipboard, root") << QList<quint32>{} << int(NODE_ROOT) << false;
        // Enabled does not promise a change: pasteOnNode shows that this same combination pastes
        // nothing, because groups are not converted.
        QTest::newRow("PC fax group onto Fax") << pcGroup << int(NODE_AIOFAX) << true;
        // PC fax entries are converted on the Fax node, but the node above it does not accept
        // them.
        QTest::newRow("PC fax onto Printer Address Book") << pc << int(NODE_PRINTER) << false;
        QTest::newRow("fax onto PC Fax Address Book") << fax << int(NODE_PCFAX) << true;
        QTest::newRow("e-mail onto PC Fax Address Book") << mail << int(NODE_PCFAX) << false;
        QTest::newRow("e-mail onto Fax") << mail << int(NODE_AIOFAX) << false;
        QTest::newRow("server onto Server") << server << int(NODE_AIOSERVER) << true;
        QTest::newRow("server onto EMail") << server << int(NODE_AIOEMAIL) << false;
        QTest::newRow("anything onto root") << server << int(NODE_ROOT) << true;
        QTest::newRow("no node selected") << fax << int(NODE_NONE) << false;
    }
    void pasteEnabling()
    {
        QFETCH(QList<quint32>, copied);
        QFETCH(int, node);
        QFETCH(bool, enabled);
        start();
        // copy() insists that the command is enabled, which it is not for an empty selection. The
        // row for the empty clipboard therefore skips it and keeps the clipboard of a new
        // document.
        if (!copied.isEmpty())
            copy(copied);
        // With no selection left, the answer can depend only on the clipboard, the node and the
        // active view.
        f->views.selected.clear();
        f->views.node = node;
        QCOMPARE(f->doc->IsCommandEnabled(ID_EDIT_PASTE), enabled);
        // The tree as active view counts too; any other view does not.
        f->views.listActive = false;
        // The list was switched off just before, so the same expected value must now come from the
        // tree being active.
        f->views.treeActive = true;
        QCOMPARE(f->doc->IsCommandEnabled(ID_EDIT_PASTE), enabled);
        // With neither view active even the rows that expect true must be refused, both through
        // the command and through CanPaste called directly.
        f->views.treeActive = false;
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_PASTE));
        QVERIFY(!f->doc->CanPaste(nullptr, true, NODE_ROOT));
    }

    // Printer nodes need the Printer Address Book; the PC fax book never does.
    void pasteNeedsPrinterBook()
    {
        start();
        copy({ListKey::kAioFax | 1});
        // A null source stands for the clipboard. The second argument says whether the printer
        // book is available, so its absence can be tested although start() has loaded one.
        QVERIFY(!f->doc->CanPaste(nullptr, false, NODE_AIOFAX));
        QVERIFY(!f->doc->CanPaste(nullptr, false, NODE_PRINTER));
        QVERIFY(f->doc->CanPaste(nullptr, false, NODE_PCFAX));
        QVERIFY(f->doc->CanPaste(nullptr, false, NODE_ROOT));
    }

    // PC fax records get the first free ID, the time of the paste and a name no other bears;
    // the clipboard stays, so a second paste makes the next copy.
    void pcFaxPasteNames()
    {
        start();
        copy({ListKey::kPcFax | 1});
        // Taken before the paste and in whole seconds, hence the >= below: a paste within the same
        // second gives an equal time.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        paste(NODE_PCFAX);
        CAdrData d = f->Current();
        CAdrMemberPcFax r;
        // IDs 1 and 300 are in use, so the first free one is 2.
        QCOMPARE(d.GetPcFax(2, &r), ADR_GET_OK);
        QCOMPARE(r.GetName(), u"Copy - Office"_s);
        QCOMPARE(r.GetFaxNumber(), u"04551"_s);
        QCOMPARE(r.GetCompany(), u"Company"_s);
        QVERIFY(r.GetUpdatedOn() >= before);
        QCOMPARE(r.GetModified(), 1);
        QVERIFY(f->doc->IsPcFaxModified());
        QVERIFY(!f->doc->IsPrinterModified());
        QCOMPARE(f->views.calls.last(), u"update"_s);

        // The clipboard still holds "Office", not the pasted copy. "Copy - Office" is now taken,
        // so the next candidate is "Copy (1) - Office", and not "Copy - Copy - Office".
        paste(NODE_PCFAX);
        QCOMPARE(f->Current().GetPcFax(3, &r), ADR_GET_OK);
        QCOMPARE(r.GetName(), u"Copy (1) - Office"_s);
        // One snapshot for the loaded book and one for each of the two pastes.
        QCOMPARE(f->doc->History().GetSnapshotCount(), 3);
    }

    // The candidates are tried in order: "Copy - " first, then "Copy (1) - ", "Copy (2) - " and so
    // on, until one is not in `taken`.
    void uniqueName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << u"Office"_s << QStringList{u"Office"_s} << u"Copy - Office"_s;
        QTest::newRow("first two taken") << u"Office"_s << QStringList{u"Copy - Office"_s, u"Copy (1) - Office"_s}
                                         << u"Copy (2) - Office"_s;
        QTest::newRow("case-sensitive") << u"Office"_s << QStringList{u"copy - office"_s} << u"Copy - Office"_s;
        const QString longName = u"Northern Branch Office Reception"_s; // 32 characters
        // "Copy - " takes 7 of the 32 characters and leaves 25 of the name, giving "Copy -
        // Northern Branch Office Re". In the next row "Copy (1) - " takes 11 and leaves 21, giving
        // "Copy (1) - Northern Branch Offic".
        QTest::newRow("cut to 32") << longName << QStringList{} << QString(u"Copy - "_s + longName).left(32);
        // Cut candidates can collide: "Copy (1) - " loses as many characters as it must.
        QTest::newRow("cut collides") << longName << QStringList{QString(u"Copy - "_s + longName).left(32)}
                                      << QString(u"Copy (1) - "_s + longName).left(32);
    }
    void uniqueName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QCOMPARE(CAdrTransfer::UniqueName(name, QSet<QString>(taken.begin(), taken.end())), expected);
    }

    // Every candidate taken: the name stays as it was.
    void uniqueNameExhausted()
    {
        QSet<QString> taken{u"Copy - A"_s};
        // Together with "Copy - A" this takes 10000 names, the plain prefix and the numbers 1 to
        // 9999. The search has to end there and not go on to 10000.
        for (int n = 1; n <= 9999; ++n)
            taken.insert(u"Copy (%1) - A"_s.arg(n));
        QCOMPARE(CAdrTransfer::UniqueName(u"A"_s, taken), u"A"_s);
    }

    // PC fax entries become printer fax entries with new IDs in 1-200 that do not come from
    // the PC fax IDs: only name and number move, in one undoable step.
    void pcFaxToFax_data()
    {
        QTest::addColumn<int>("assignment");
        QTest::addColumn<QList<quint16>>("newIds");
        // Entries 1-5 leave no gap, so both settings arrive at 6 and 7. The capacity test has the
        // data that tells them apart.
        QTest::newRow("smallest") << 1 << QList<quint16>{6, 7};
        QTest::newRow("largest") << 2 << QList<quint16>{6, 7};
    }
    void pcFaxToFax()
    {
        QFETCH(int, assignment);
        QFETCH(QList<quint16>, newIds);
        // Set before start(), so that the document is started with this assignment.
        DocFixture::SetConfig(1, assignment);
        start();
        copy({ListKey::kPcFax | 1, ListKey::kPcFax | 300, ListKey::kPcFaxGroup | 1});
        paste(NODE_AIOFAX);
        const CAdrData d = f->Current();
        QCOMPARE(Ids(d, ADR_AIOFAX), (QList<quint16>{1, 2, 3, 4, 5} + newIds));
        QCOMPARE(Ids(d, ADR_AIOFAXGROUP), (QList<quint16>{1, 2})); // groups are not converted
        // The conversion copies: the PC fax entries stay where they were.
        QCOMPARE(Ids(d, ADR_PCFAX), (QList<quint16>{1, 300}));
        CAdrMemberAioFax r;
        // The entries are taken in ascending order, so PC fax 1 becomes 6 and PC fax 300 becomes
        // 7. The last new ID is therefore "Remote".
        QCOMPARE(d.GetAioFax(newIds.last(), &r), ADR_GET_OK);
        QCOMPARE(r.GetName(), u"Remote"_s);
        QCOMPARE(r.GetNumber(), u"0455300"_s);
        QVERIFY(f->doc->IsPrinterModified());
        QVERIFY(!f->doc->IsPcFaxModified());

        // Two entries were added but the count goes from 1 to 2, so a single undo removes both and
        // a single redo brings both back, 5 + 2 = 7.
        QCOMPARE(f->doc->History().GetSnapshotCount(), 2);
        f->doc->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(Ids(f->Current(), ADR_AIOFAX), (QList<quint16>{1, 2, 3, 4, 5}));
        f->doc->OnCommand(ID_EDIT_REDO);
        QCOMPARE(Ids(f->Current(), ADR_AIOFAX).size(), 7);
    }

    // Printer fax entries become PC fax entries: name made unique, phone number as fax number.
    void faxToPcFax()
    {
        start();
        copy({ListKey::kAioFax | 4, ListKey::kAioFaxGroup | 1});
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        paste(NODE_PCFAX);
        const CAdrData d = f->Current();
        // The new entry takes the free ID 2 and not its printer ID 4. The fax group copied along
        // is left out, as groups are not converted in this direction either.
        QCOMPARE(Ids(d, ADR_PCFAX), (QList<quint16>{1, 2, 300}));
        QCOMPARE(Ids(d, ADR_PCFAXGROUP), (QList<quint16>{1}));
        CAdrMemberPcFax r;
        d.GetPcFax(2, &r);
        QCOMPARE(r.GetName(), u"Copy - Fax 4"_s);
        QCOMPARE(r.GetFaxNumber(), u"01234"_s);
        // A printer fax entry supplies just name and number, so the company stays empty.
        QVERIFY(r.GetCompany().isEmpty());
        QVERIFY(r.GetUpdatedOn() >= before);
        QVERIFY(f->doc->IsPcFaxModified());
        QVERIFY(!f->doc->IsPrinterModified());
        QCOMPARE(f->doc->History().GetSnapshotCount(), 2);
        f->doc->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(Ids(f->Current(), ADR_PCFAX), (QList<quint16>{1, 300}));
    }

    // A pasted group keeps the members that the target still holds unchanged since the copy.
    void pastedGroupMembers()
    {
        start();
        copy({ListKey::kAioFaxGroup | 1}); // members 1 and 2
        // Stands in for the edit dialog: it renames the entry and accepts. Entry 2 then differs
        // from the book kept with the copy, while entry 1 still matches it.
        f->ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Changed"_s);
            return true;
        };
        f->views.selected = {ListKey::kAioFax | 2};
        f->doc->OnCommand(ID_TOOL_EDIT);
        paste(NODE_AIOFAX);
        CAdrGroupAioFax g;
        // Groups 1 and 2 exist, so the pasted one is 3. Its name stays "Group 1": unlike PC fax
        // names, it is not made unique.
        QCOMPARE(f->Current().GetAioFaxGroup(3, &g), ADR_GET_OK);
        QCOMPARE(g.GetName(), u"Group 1"_s);
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{1}));
        // Pasting a group alone adds no entries; it refers to those already in the book.
        QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 5);
    }

    // Fax entries pasted with their group get new IDs; the group lists the old ones.
    void groupPastedWithEntries()
    {
        start();
        copy({ListKey::kAioFax | 1, ListKey::kAioFaxGroup | 1});
        paste(NODE_PRINTER);
        const CAdrData d = f->Current();
        QCOMPARE(Ids(d, ADR_AIOFAX), (QList<quint16>{1, 2, 3, 4, 5, 6}));
        CAdrGroupAioFax g;
        QCOMPARE(d.GetAioFaxGroup(3, &g), ADR_GET_OK);
        // The copy of entry 1 is entry 6, yet the group lists 1 and 2. Members are not moved over
        // to the new IDs.
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{1, 2}));
    }

    void capacity_data()
    {
        QTest::addColumn<int>("assignment");
        QTest::addColumn<bool>("fits");
        // With 199 as the highest ID, going on from the largest leaves just 200 for two entries.
        // The smallest free IDs, 6 and 7, are enough in the other row.
        QTest::newRow("largest: 199 in use leaves one ID") << 2 << false;
        QTest::newRow("smallest: lower IDs are free") << 1 << true;
    }
    void capacity()
    {
        QFETCH(int, assignment);
        QFETCH(bool, fits);
        DocFixture::SetConfig(1, assignment);
        // Added before start(), which puts entries 1-5 beside it. The book then starts with 6
        // entries, and 8 are expected when the two pasted ones fit.
        const auto high = Fax(199);
        f->io->device.PutAioFax(&high);
        start();
        copy({ListKey::kAioFax | 1, ListKey::kAioFax | 2});
        paste(NODE_AIOFAX);
        if (fits) {
            QVERIFY(f->ui.prompt.ids().isEmpty());
            QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 8);
        } else {
            QCOMPARE(f->ui.prompt.ids(), QList<int>{119});
            // Still 6: the entry that would have fitted into ID 200 is not pasted either, and no
            // snapshot is stored.
            QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 6);
            QCOMPARE(f->doc->History().GetSnapshotCount(), 1);
            QVERIFY(!f->doc->IsPrinterModified());
        }
    }

    // A group kind that is full refuses the whole transfer, entries included.
    void capacityOfGroups()
    {
        // Groups 3-6 and the two from start() make six, which leaves no place for the copied
        // group.
        for (quint16 id = 3; id <= 6; ++id) {
            const auto g = Group<CAdrGroupAioFax>(id, {});
            f->io->device.PutAioFaxGroup(&g);
        }
        start();
        copy({ListKey::kAioFax | 1, ListKey::kAioFaxGroup | 1});
        paste(NODE_AIOFAX);
        QCOMPARE(f->ui.prompt.ids(), QList<int>{119});
        // The fax entry alone would have had room, but it is held back together with its group.
        QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 5);
    }

    void pasteOnNode_data()
    {
        QTest::addColumn<QList<quint32>>("copied");
        QTest::addColumn<int>("node");
        QTest::addColumn<QList<int>>("counts"); // fax, e-mail, server, PC fax after the paste
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("pcFax");
        // The counts before a paste are 5 fax, 3 e-mail, 1 server and 2 PC fax. This mix shows
        // which of its two records a node takes, as the matching count grows by one.
        const QList<quint32> mixed{ListKey::kAioFax | 1, ListKey::kPcFax | 1};
        QTest::newRow("root takes only the PC fax records")
            << mixed << int(NODE_ROOT) << QList<int>{5, 3, 1, 3} << false << true;
        QTest::newRow("Printer Address Book takes fax")
            << mixed << int(NODE_PRINTER) << QList<int>{6, 3, 1, 2} << true << false;
        QTest::newRow("Fax prefers printer fax")
            << mixed << int(NODE_AIOFAX) << QList<int>{6, 3, 1, 2} << true << false;
        QTest::newRow("PC fax group onto Fax pastes nothing")
            << QList<quint32>{ListKey::kPcFaxGroup | 1} << int(NODE_AIOFAX) << QList<int>{5, 3, 1, 2} << false << false;
        QTest::newRow("e-mail onto EMail") << QList<quint32>{ListKey::kAioEmail | 2, ListKey::kAioEmail | 3}
                                           << int(NODE_AIOEMAIL) << QList<int>{5, 5, 1, 2} << true << false;
        QTest::newRow("server onto Server") << QList<quint32>{ListKey::kAioServer | 1} << int(NODE_AIOSERVER)
                                            << QList<int>{5, 3, 2, 2} << true << false;
    }
    void pasteOnNode()
    {
        QFETCH(QList<quint32>, copied);
        QFETCH(int, node);
        QFETCH(QList<int>, counts);
        QFETCH(bool, printer);
        QFETCH(bool, pcFax);
        start();
        copy(copied);
        f->views.node = node;
        // A null source means the clipboard, and NODE_NONE means the node selected in the tree,
        // which was set just above. The result is true even in the row that pastes nothing, so it
        // does not tell whether the book changed.
        QVERIFY(f->doc->PasteInto(nullptr, NODE_NONE));
        const CAdrData d = f->Current();
        QCOMPARE((QList<int>{d.GetRecordCount(ADR_AIOFAX), d.GetRecordCount(ADR_AIOEMAIL),
                             d.GetRecordCount(ADR_AIOSERVER), d.GetRecordCount(ADR_PCFAX)}),
                 counts);
        QCOMPARE(f->doc->IsPrinterModified(), printer);
        QCOMPARE(f->doc->IsPcFaxModified(), pcFax);
        // A paste without effect must not leave an empty undo step.
        QCOMPARE(f->doc->History().GetSnapshotCount(), (printer || pcFax) ? 2 : 1);
    }

    // A pasted server entry leaves the shared folder with the original.
    void serverWithoutShare()
    {
        start();
        CAdrShareData share;
        share.SetServerID(1);
        share.SetShareName(u"SCAN_ABCDEFGH$"_s);
        share.SetFolder(u"/srv/scans"_s);
        CAdrMemberAioServer server;
        f->Current().GetAioServer(1, &server);
        // The share is stored through the history, between BeginStep and EndStep, so that it
        // becomes part of the current book that the copy below reads.
        QVERIFY(f->doc->History().BeginStep());
        QVERIFY(f->doc->History().StoreAioServer(&server, &share));
        QVERIFY(f->doc->History().EndStep());
        QVERIFY(f->Current().ShareMap().Contains(1));

        copy({ListKey::kAioServer | 1});
        // The share is already left out when copying, so the clipboard never holds it and the
        // paste has nothing to remove.
        QVERIFY(!f->doc->m_clipBook[0].ShareMap().Contains(1));
        paste(NODE_AIOSERVER);
        const CAdrData d = f->Current();
        QVERIFY(d.HasRecord(ADR_AIOSERVER, 2));
        QVERIFY(!d.ShareMap().Contains(2));
        QVERIFY(d.ShareMap().Contains(1));
    }

    // Adding entries to a group: capacity messages, existing members skipped, entries marked.
    void addEntriesToGroup_data()
    {
        QTest::addColumn<int>("members"); // e-mail group 1 holds entries 1..members
        QTest::addColumn<QList<quint16>>("ids");
        QTest::addColumn<int>("message"); // 0: none
        QTest::addColumn<int>("expectedCount");
        // The message depends on how many entries were to be added: 118 for a single one, 119 for
        // several.
        QTest::newRow("one onto a full group") << 10 << QList<quint16>{11} << 118 << 10;
        QTest::newRow("three onto a full group") << 10 << QList<quint16>{11, 12, 13} << 119 << 10;
        QTest::newRow("two into the last two places") << 8 << QList<quint16>{11, 12} << 0 << 10;
        // Existing members are taken out before the room is checked, so a full group gives no
        // message here. In the next row only 11 counts, and 9 + 1 = 10 still fits.
        QTest::newRow("all members already") << 10 << QList<quint16>{1, 2} << 0 << 10;
        QTest::newRow("members and one new") << 9 << QList<quint16>{1, 11} << 0 << 10;
    }
    void addEntriesToGroup()
    {
        QFETCH(int, members);
        QFETCH(QList<quint16>, ids);
        QFETCH(int, message);
        QFETCH(int, expectedCount);
        CAdrGroupAioEmail group;
        group.SetID(1);
        group.SetName(u"Team"_s);
        // All 13 entries exist in the book, so a refusal comes from the size of the group and not
        // from a missing entry. This test fills the device itself instead of calling start(),
        // which would bring other records.
        for (quint16 id = 1; id <= 13; ++id) {
            const auto e = Email(id);
            f->io->device.PutAioEmail(&e);
            if (id <= members)
                group.AddMember(id);
        }
        f->io->device.PutAioEmailGroup(&group);
        QVERIFY(f->Start());

        const bool stored = f->doc->AddEntriesToGroup(ids, ListKey::kAioEmailGroup | 1);
        QCOMPARE(f->ui.prompt.ids(), message ? QList<int>{message} : QList<int>{});
        CAdrGroupAioEmail g;
        f->Current().GetAioEmailGroup(1, &g);
        QCOMPARE(g.GetMemberCount(), expectedCount);
        // Entries are only ever added here, so a different count is enough to show a change.
        // Return value, modified flag and history have to agree with it.
        const bool changed = expectedCount != members;
        QCOMPARE(stored, changed);
        QCOMPARE(f->doc->IsPrinterModified(), changed);
        QCOMPARE(f->doc->History().GetSnapshotCount(), changed ? 2 : 1);
        if (changed) {
            CAdrMemberAioEmail e;
            // In both rows that change the group, the last ID is a new member (12 and 11), so its
            // entry must be marked along with the group.
            f->Current().GetAioEmail(ids.last(), &e);
            QCOMPARE(e.GetModified(), 1);
            QCOMPARE(g.GetModified(), 1);
        }
    }

    // A drop on a group row adds the dragged entries of the group's kind only.
    void dropOnGroupRow()
    {
        start();
        // Built like the clipboard: [0] receives the dragged records, [1] the book they come from.
        // [1] is filled first because CopyRecords reads from it.
        AdrTransferSource source;
        f->doc->CopyCurrent(&source[1]);
        CAdrTransfer::CopyRecords(source[1], {ListKey::kAioFax | 4, ListKey::kAioFax | 5, ListKey::kPcFax | 1},
                                  source[0]);
        QVERIFY(f->doc->AddToGroup(&source, ListKey::kAioFaxGroup | 2));
        CAdrGroupAioFax g;
        f->Current().GetAioFaxGroup(2, &g);
        // Group 2 held entry 3. Fax 4 and 5 are added, and the PC fax entry is passed over without
        // refusing the rest.
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{3, 4, 5}));
        QVERIFY(f->doc->IsPrinterModified());
        QVERIFY(!f->doc->IsPcFaxModified());

        // Printer fax entries onto a PC fax group: none of the group's kind, nothing stored.
        CAdrData faxRecords;
        CAdrTransfer::CopyRecords(source[1], {ListKey::kAioFax | 3}, faxRecords);
        const AdrTransferSource faxOnly{faxRecords, source[1]};
        // True although nothing fits the group: having nothing to add does not count as a failure.
        // The snapshot count of 2 below is still that of the first drop.
        QVERIFY(f->doc->AddToGroup(&faxOnly, ListKey::kPcFaxGroup | 1));
        QCOMPARE(f->doc->History().GetSnapshotCount(), 2); // no PC fax entry: nothing stored
        QVERIFY(!f->doc->IsPcFaxModified());
    }

    // A drop on a tree node pastes the dragged records, not the clipboard.
    void dropOnTreeNode()
    {
        start();
        // Puts an e-mail on the clipboard as a decoy. If the drop used the clipboard, the e-mail
        // count would be 4 or the fax count would stay at 5.
        copy({ListKey::kAioEmail | 1});
        AdrTransferSource source;
        f->doc->CopyCurrent(&source[1]);
        CAdrTransfer::CopyRecords(source[1], {ListKey::kPcFax | 300}, source[0]);
        QVERIFY(f->doc->PasteInto(&source, NODE_AIOFAX));
        // PC fax entry 300 was converted on the way, so the printer fax entries go from 5 to 6.
        QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 6);
        QCOMPARE(f->Current().GetRecordCount(ADR_AIOEMAIL), 3);
    }
};

// Runs without a window system, which is enough because the views and dialogs are the fixture's
// fakes. The moc file is included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestDocumentClipboard)
#include "TestDocumentClipboard.moc"
