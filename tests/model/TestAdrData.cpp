/*
 * Checks an address store and the slot table and share record that go with it, each test building
 * its own objects so that no state passes between them. Small builders make valid records and Fill
 * loads them by kind; the tests then put, read back, copy, delete and compare through the public
 * calls. Failure comes back in two ways, and both are checked: invalid input throws an int, while
 * a lookup returns a result code. A server's share is held in a separate map under the server's
 * ID, so many tests look at both.
 */
#include "model/CAdrData.h"
#include "model/CTblMap.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Runs f and turns a thrown int into a return value, so that a QCOMPARE can name the expected
// error code. The result is -1 when f returns normally; an exception of another type is not caught
// here and fails the test by leaving it.
template <class F> int Thrown(F&& f)
{
    try {
        f();
    } catch (int e) {
        return e;
    }
    return -1;
}

// Two calls with the same arguments give records with equal contents, which the comparison tests
// rely on when they rebuild an entry instead of reading it back.
CAdrMemberAioFax Fax(quint16 id, const QString& name = u"fax"_s)
{
    CAdrMemberAioFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetNumber(u"0123"_s);
    return r;
}

// Path and login stay at their defaults, so a test that needs them sets them itself. The share
// name is the same text that Share uses, which keeps the two builders consistent as a pair.
CAdrMemberAioServer Server(quint16 id)
{
    CAdrMemberAioServer r;
    r.SetID(id);
    r.SetName(u"srv"_s);
    r.SetShareName(u"SCAN_AB12CD34$"_s);
    return r;
}

// The server ID given here is only a starting value: storing the share together with a server can
// replace it.
CAdrShareData Share(quint16 serverId, const QString& folder = u"/home/u/scans"_s)
{
    CAdrShareData s;
    s.SetServerID(serverId);
    s.SetFolder(folder);
    s.SetShareName(u"SCAN_AB12CD34$"_s);
    return s;
}

// Puts one record of `kind` under each id.
void Fill(CAdrData& data, quint16 kind, const QList<int>& ids)
{
    // The records are locals that end with each pass, so this works only because the store copies
    // what it is given. IDs are narrowed to 16 bits, and the callers stay well inside that range.
    for (int id : ids) {
        const auto wid = quint16(id);
        switch (kind) {
        case ADR_AIOFAX: {
            const auto r = Fax(wid);
            data.PutAioFax(&r);
            break;
        }
        case ADR_AIOEMAIL: {
            CAdrMemberAioEmail r;
            r.SetID(wid);
            data.PutAioEmail(&r);
            break;
        }
        case ADR_AIOSERVER: {
            const auto r = Server(wid);
            // The null share stores a server with nothing attached; tests that need an attachment
            // call PutAioServer themselves.
            data.PutAioServer(&r, nullptr);
            break;
        }
        case ADR_PCFAX: {
            CAdrMemberPcFax r;
            r.SetID(wid);
            data.PutPcFax(&r);
            break;
        }
        case ADR_AIOFAXGROUP: {
            CAdrGroupAioFax r;
            r.SetID(wid);
            data.PutAioFaxGroup(&r);
            break;
        }
        case ADR_AIOEMAILGROUP: {
            CAdrGroupAioEmail r;
            r.SetID(wid);
            data.PutAioEmailGroup(&r);
            break;
        }
        case ADR_PCFAXGROUP: {
            CAdrGroupPcFax r;
            r.SetID(wid);
            data.PutPcFaxGroup(&r);
            break;
        }
        // Kinds without numbered records, such as ADR_SUBCOMM, and codes that are no kind at all
        // store nothing. The nextFreeId rows for those codes depend on this, though their ID lists
        // are empty anyway.
        default:
            break;
        }
    }
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data is not a test: it supplies the rows for the slot of the same name,
// which then runs once per row.
class TestAdrData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void putGetCopies();
    void putRejectsInvalid();
    void getResults();
    void serverShareAttachment();
    void removeKindAndDelete();
    void nextFreeId_data();
    void nextFreeId();
    void copyKindsMerges();
    void copyKindsServerLosesShare();
    void markChanges();
    void bookComparisons();
    void booksToKinds_data();
    void booksToKinds();
    void tblMapConstruction();
    void tblMapEquality_data();
    void tblMapEquality();
    void deepCopy();
    void shareDataEquality_data();
    void shareDataEquality();
    void shareDataMatching();
};

void TestAdrData::putGetCopies()
{
    CAdrData data;
    auto fax = Fax(12, u"Ann"_s);
    data.PutAioFax(&fax);
    fax.SetName(u"Changed"_s); // the stored copy is independent
    CAdrMemberAioFax out;
    QCOMPARE(data.GetAioFax(12, &out), ADR_GET_OK);
    QCOMPARE(out.GetName(), u"Ann"_s);
    // Putting again under the same ID replaces.
    data.PutAioFax(&fax);
    // The count of 1 below shows that the second put took the place of the first and did not add a
    // duplicate beside it.
    QCOMPARE(data.GetAioFax(12, &out), ADR_GET_OK);
    QCOMPARE(out.GetName(), u"Changed"_s);
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 1);

    CAdrSubComm sc;
    sc.SetSubject(u"Scan"_s);
    sc.SetBody(u"line1\nline2"_s);
    data.SetSubComm(&sc);
    CAdrSubComm scOut;
    data.GetSubComm(&scOut);
    QVERIFY(scOut.IsEqual(&sc));
    QCOMPARE(Thrown([&] { data.SetSubComm(nullptr); }), ADR_E_INVALID);
}

void TestAdrData::putRejectsInvalid()
{
    CAdrData data;
    QCOMPARE(Thrown([&] { data.PutAioFax(nullptr); }), ADR_E_INVALID);
    QCOMPARE(Thrown([&] { data.PutPcFaxGroup(nullptr); }), ADR_E_INVALID);
    // A new record has no usable ID until SetID is called, and the store refuses it in that state.
    CAdrMemberAioFax unnumbered;
    QCOMPARE(Thrown([&] { data.PutAioFax(&unnumbered); }), ADR_E_INVALID);
    // The ID is valid, so the server type alone causes the refusal.
    auto bad = Server(3);
    bad.SetServerType(7);
    QCOMPARE(Thrown([&] { data.PutAioServer(&bad, nullptr); }), ADR_E_INVALID);
    // Nothing half-stored.
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 0);
    QCOMPARE(data.GetRecordCount(ADR_AIOSERVER), 0);
}

void TestAdrData::getResults()
{
    CAdrData data;
    Fill(data, ADR_AIOEMAILGROUP, {4});
    CAdrGroupAioEmail g;
    // ID 4 exists, so this result can come only from the null output pointer. The next line uses a
    // real output with an absent ID, which keeps the two failures apart.
    QCOMPARE(data.GetAioEmailGroup(4, nullptr), ADR_GET_NO_OUTPUT);
    QCOMPARE(data.GetAioEmailGroup(5, &g), ADR_GET_NOT_FOUND);
    QCOMPARE(data.GetAioEmailGroup(4, &g), ADR_GET_OK);
    QCOMPARE(g.GetID(), quint16(4));
}

void TestAdrData::serverShareAttachment()
{
    CAdrData data;
    const auto srv = Server(5);
    auto share = Share(9); // a different ID: the stored copy takes the server's
    data.PutAioServer(&srv, &share);
    CAdrMemberAioServer out;
    CAdrShareData shareOut;
    QCOMPARE(data.GetAioServer(5, &out, &shareOut), ADR_GET_OK);
    QCOMPARE(shareOut.GetServerID(), quint16(5));
    QCOMPARE(shareOut.GetFolder(), u"/home/u/scans"_s);

    // A share with server ID 0 detaches.
    share.SetServerID(0);
    data.PutAioServer(&srv, &share);
    // The output starts with a recognisable folder because GetAioServer still returns ADR_GET_OK
    // for a server without a share and leaves the share output alone. A caller that reuses a share
    // object must therefore not take its old contents for the server's.
    CAdrShareData untouched = Share(1, u"/keep"_s);
    QCOMPARE(data.GetAioServer(5, &out, &untouched), ADR_GET_OK);
    QCOMPARE(untouched.GetFolder(), u"/keep"_s);
    QCOMPARE(data.ShareMap().GetCount(), 0);

    // DeleteRecord of a server deletes its share too.
    share.SetServerID(5);
    data.PutAioServer(&srv, &share);
    QCOMPARE(data.ShareMap().GetCount(), 1);
    data.DeleteRecord(ADR_AIOSERVER, 5);
    QCOMPARE(data.GetRecordCount(ADR_AIOSERVER), 0);
    QCOMPARE(data.ShareMap().GetCount(), 0);
}

void TestAdrData::removeKindAndDelete()
{
    CAdrData data;
    Fill(data, ADR_AIOFAX, {1, 2});
    Fill(data, ADR_AIOEMAIL, {1});
    const auto srv = Server(3);
    const auto share = Share(3);
    data.PutAioServer(&srv, &share);
    // This call and the three after it must neither throw nor remove anything: the kind has no
    // numbered records, the ID is absent, or the code is not a record kind. The two counts that
    // follow confirm it.
    data.DeleteRecord(ADR_SUBCOMM, 1);
    data.DeleteRecord(ADR_AIOFAX, 77); // absent: no error
    data.RemoveKind(ADR_SUBCOMM);
    data.RemoveKind(0x0400); // a book code, not a kind
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 2);
    QCOMPARE(data.GetRecordCount(ADR_AIOSERVER), 1);
    // Removing one kind leaves the others: email 1 survives although fax 1 had the same ID.
    // Removing the servers also empties the share map, so no share is left without its server.
    data.RemoveKind(ADR_AIOFAX);
    data.RemoveKind(ADR_AIOSERVER);
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 0);
    QCOMPARE(data.GetRecordCount(ADR_AIOEMAIL), 1);
    QCOMPARE(data.ShareMap().GetCount(), 0);
}

// "smallest" is the lowest unused ID, gaps included, and "largest" is the highest used ID plus
// one; either is -1 when there is none in range. The counts follow the same split. For fax, with
// IDs 1 to 200 and 2 and 5 used, the lowest is 1 with 200 - 2 = 198 free, and the next after the
// highest is 6 with 200 - 5 = 195 free.
void TestAdrData::nextFreeId_data()
{
    QTest::addColumn<quint16>("kind");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("countSmallest");
    QTest::addColumn<int>("countLargest");
    // With 200 in use nothing can follow the highest ID, so that mode gives -1 and 0 although 197
    // gaps remain.
    QTest::addRow("fax 1,2,200") << ADR_AIOFAX << QList<int>{1, 2, 200} << 3 << -1 << 197 << 0;
    QTest::addRow("fax empty") << ADR_AIOFAX << QList<int>{} << 1 << 1 << 200 << 200;
    QTest::addRow("fax 2,5") << ADR_AIOFAX << QList<int>{2, 5} << 1 << 6 << 198 << 195;
    QTest::addRow("email groups 3,5") << ADR_AIOEMAILGROUP << QList<int>{3, 5} << 1 << 6 << 8 << 5;
    QTest::addRow("fax groups full") << ADR_AIOFAXGROUP << QList<int>{1, 2, 3, 4, 5, 6} << -1 << -1 << 0 << 0;
    QTest::addRow("server 32 only") << ADR_AIOSERVER << QList<int>{32} << 1 << -1 << 31 << 0;
    QTest::addRow("pcfax 1") << ADR_PCFAX << QList<int>{1} << 2 << 2 << 499 << 499;
    // The upper edge: 499 + 1 = 500 is still a valid ID, and it is the only one left above the
    // highest.
    QTest::addRow("pcfax groups 499") << ADR_PCFAXGROUP << QList<int>{499} << 1 << 500 << 499 << 1;
    QTest::addRow("email 100") << ADR_AIOEMAIL << QList<int>{100} << 1 << -1 << 99 << 0;
    QTest::addRow("subcomm") << ADR_SUBCOMM << QList<int>{} << -1 << -1 << 0 << 0;
    QTest::addRow("book code 0x0400") << quint16(0x0400) << QList<int>{} << -1 << -1 << 0 << 0;
}

void TestAdrData::nextFreeId()
{
    QFETCH(quint16, kind);
    QFETCH(QList<int>, used);
    CAdrData data;
    Fill(data, kind, used);
    // QTEST compares with the named column of the current row, which is why the expected values
    // are not fetched above.
    QTEST(data.GetNextFreeID(kind, false), "smallest");
    QTEST(data.GetNextFreeID(kind, true), "largest");
    QTEST(data.GetFreeIDCount(kind, false), "countSmallest");
    QTEST(data.GetFreeIDCount(kind, true), "countLargest");
}

void TestAdrData::copyKindsMerges()
{
    CAdrData source;
    Fill(source, ADR_AIOFAX, {1, 2});
    Fill(source, ADR_PCFAX, {7});
    CAdrSubComm sc;
    sc.SetSubject(u"S"_s);
    source.SetSubComm(&sc);
    CAdrData target;
    auto mine = Fax(2, u"mine"_s);
    target.PutAioFax(&mine);
    Fill(target, ADR_AIOFAX, {3});
    // Kinds combine as bits in one mask. ADR_PCFAX is left out of it, so the source's entry 7 must
    // not arrive. For fax, source IDs 1 and 2 joined with target IDs 2 and 3 give 1, 2 and 3.
    target.CopyKindsFrom(&source, ADR_AIOFAX | ADR_SUBCOMM);
    QCOMPARE(target.GetRecordCount(ADR_AIOFAX), 3); // 3 stays: a merge
    CAdrMemberAioFax out;
    target.GetAioFax(2, &out);
    QCOMPARE(out.GetName(), u"fax"_s); // replaced by the source's
    QCOMPARE(target.GetRecordCount(ADR_PCFAX), 0);
    QVERIFY(target.IsEqualSubComm(&source));
    QCOMPARE(Thrown([&] { target.CopyKindsFrom(nullptr, ADR_ALL); }), ADR_E_INVALID);
    // Copying a store onto itself must leave its records in place, so the copy may not clear the
    // target before reading the source.
    target.CopyKindsFrom(&target, ADR_ALL);
    QCOMPARE(target.GetRecordCount(ADR_AIOFAX), 3);
}

void TestAdrData::copyKindsServerLosesShare()
{
    CAdrData source;
    const auto withShare = Server(1);
    const auto share = Share(1);
    source.PutAioServer(&withShare, &share);
    Fill(source, ADR_AIOSERVER, {2});
    CAdrData target;
    const auto s2 = Server(2);
    const auto share2 = Share(2, u"/other"_s);
    target.PutAioServer(&s2, &share2);
    // A copied server brings its share state with it, including having none. Entry 2 had a share
    // in the target, and keeping it would pair the source's server with a share the source never
    // had.
    target.CopyKindsFrom(&source, ADR_AIOSERVER);
    QVERIFY(target.ShareMap().Contains(1));
    QVERIFY(!target.ShareMap().Contains(2)); // the source's entry 2 has none
}

void TestAdrData::markChanges()
{
    CAdrData reference;
    Fill(reference, ADR_AIOEMAIL, {1, 2});
    CAdrGroupAioEmail group;
    group.SetID(1);
    group.SetName(u"Old"_s);
    group.AddMember(1);
    group.AddMember(2);
    reference.PutAioEmailGroup(&group);
    const auto srv = Server(4);
    reference.PutAioServer(&srv, nullptr);

    // The copy has the same contents as the reference, so this first pass must leave the flags at
    // 0. It gives the baseline for the changes made below.
    CAdrData data(reference);
    data.MarkChanges(&reference);
    for (const auto& [id, r] : data.AioEmailMap())
        QCOMPARE(r->GetModified(), 0);
    QCOMPARE(data.AioEmailGroupMap().Find(1)->GetModified(), 0);

    group.SetName(u"New"_s);
    data.PutAioEmailGroup(&group);
    Fill(data, ADR_PCFAX, {5}); // present only here: new, so marked
    auto changedSrv = Server(4);
    changedSrv.SetPath(u"sub"_s);
    const auto share = Share(4);
    data.PutAioServer(&changedSrv, &share);
    // Each record is compared with the one of the same kind and ID in the reference. The renamed
    // group, the new PC fax entry and the server with another path get 1, while emails 1 and 2
    // stay at 0 even though a group that lists them changed.
    data.MarkChanges(&reference);
    QCOMPARE(data.AioEmailGroupMap().Find(1)->GetModified(), 1);
    QCOMPARE(data.AioEmailMap().Find(1)->GetModified(), 0);
    QCOMPARE(data.AioEmailMap().Find(2)->GetModified(), 0);
    QCOMPARE(data.PcFaxMap().Find(5)->GetModified(), 1);
    QCOMPARE(data.AioServerMap().Find(4)->GetModified(), 1);
    QVERIFY(data.ShareMap().Contains(4)); // marking keeps the attachment
    QCOMPARE(Thrown([&] { data.MarkChanges(nullptr); }), ADR_E_INVALID);
}

void TestAdrData::bookComparisons()
{
    CAdrData a;
    Fill(a, ADR_AIOFAX, {1});
    Fill(a, ADR_AIOFAXGROUP, {1});
    Fill(a, ADR_PCFAX, {3});
    const auto srv = Server(2);
    const auto share = Share(2);
    a.PutAioServer(&srv, &share);
    CAdrData b(a);
    // Deleting first drops the share, so the server put back on the next line differs from the one
    // in a only by the missing attachment.
    b.DeleteRecord(ADR_AIOSERVER, 2);
    b.PutAioServer(&srv, nullptr); // shares are not compared
    QVERIFY(a.IsEqualAioFaxBook(&b));
    QVERIFY(a.IsEqualAioServerBook(&b));
    QVERIFY(a.IsEqualPcFaxBook(&b));
    QVERIFY(a.IsEqualAioEmailBook(&b));
    QVERIFY(a.IsEqualSubComm(&b));
    auto fax = Fax(1);
    fax.SetModified(1); // flags are not compared
    b.PutAioFax(&fax);
    QVERIFY(a.IsEqualAioFaxBook(&b));
    // A book takes in its groups as well as its members, so an extra group alone makes the fax
    // books differ. Both directions are checked because a comparison that walked only its own
    // entries would miss one found only in the other store.
    Fill(b, ADR_AIOFAXGROUP, {2});
    QVERIFY(!a.IsEqualAioFaxBook(&b));
    QVERIFY(!b.IsEqualAioFaxBook(&a));
    b.DeleteRecord(ADR_PCFAX, 3);
    QVERIFY(!a.IsEqualPcFaxBook(&b));
    CAdrSubComm sc;
    sc.SetBody(u"x"_s);
    b.SetSubComm(&sc);
    QVERIFY(!a.IsEqualSubComm(&b));
}

// A book mask expands to the union of the kinds its bits stand for. The 0x0700 row shows this:
// 0x0317 holds all the bits of the fax row's 0x0111 and the server row's 0x0014, plus 0x0202.
void TestAdrData::booksToKinds_data()
{
    QTest::addColumn<quint16>("books");
    QTest::addColumn<quint16>("kinds");
    QTest::addRow("all") << BOOK_ALL << quint16(0xFFFF);
    QTest::addRow("pcfax") << BOOK_PCFAX << quint16(0x0808);
    QTest::addRow("fax") << BOOK_AIOFAX << quint16(0x0111);
    QTest::addRow("server") << BOOK_AIOSERVER << quint16(0x0014);
    QTest::addRow("printer") << quint16(0x0700) << quint16(0x0317);
    QTest::addRow("0x0601") << quint16(0x0601) << quint16(0x081E | 0x0200);
}

void TestAdrData::booksToKinds()
{
    QFETCH(quint16, books);
    QFETCH(quint16, kinds);
    QCOMPARE(AdrBooksToKinds(books), kinds);
}

void TestAdrData::tblMapConstruction()
{
    CTblMap t;
    QCOMPARE(t.GetCount(), 32);
    QCOMPARE(t.GetSlotCount(), quint16(32));
    QCOMPARE(t.GetFirstExtraKey(), quint16(33));
    QCOMPARE(t.GetExtraCount(), quint16(0));
    // Starts at a value other than 0, so the comparison below proves that Lookup wrote the stored
    // 0 for key 32. Slot keys run from 1 to 32, and 33 is absent until an extra is appended.
    quint16 v = 9;
    QVERIFY(t.Lookup(32, v));
    QCOMPARE(v, quint16(0));
    QVERIFY(!t.Lookup(33, v));
    t.AppendExtra(4);
    t.AppendExtra(6);
    QCOMPARE(t.GetExtraList(), (QList<quint16>{4, 6}));
    CTblMap copy;
    // Gives the target a value of its own before the copy; reading 0 there afterwards shows that
    // CopyFrom replaces the old contents and does not merge into them.
    copy[5] = 2;
    copy.CopyFrom(&t);
    QVERIFY(copy.IsEqual(&t));
    QCOMPARE(copy[5], quint16(0));
}

void TestAdrData::tblMapEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::addRow("same") << 0 << true;
    QTest::addRow("slot value") << 1 << false;
    QTest::addRow("extra value") << 2 << false;
    QTest::addRow("extra count") << 3 << false;
    QTest::addRow("first extra key") << 4 << false;
    QTest::addRow("stale key beyond the list") << 5 << false; // entry count differs
}

void TestAdrData::tblMapEquality()
{
    QFETCH(int, change);
    QFETCH(bool, equal);
    CTblMap a;
    a[3] = 1;
    a.AppendExtra(2);
    CTblMap b;
    b.CopyFrom(&a);
    // Each case alters one property of an otherwise equal copy. The extra appended to a sits at
    // key 33, the first extra key, so case 2 changes its value through the index operator and case
    // 3 adds a second extra after it.
    switch (change) {
    case 1:
        b[3] = 2;
        break;
    case 2:
        b[33] = 5;
        break;
    case 3:
        b.AppendExtra(2);
        break;
    case 4:
        b.SetFirstExtraKey(40);
        break;
    case 5:
        // Indexing an absent key inserts it. Key 60 is neither a slot nor a listed extra, so only
        // the number of entries tells the tables apart.
        b[60] = 1;
        break;
    default:
        break;
    }
    // Compared both ways, since equality has to hold or fail regardless of which table is asked.
    QCOMPARE(a.IsEqual(&b), equal);
    QCOMPARE(b.IsEqual(&a), equal);
    QVERIFY(a.IsEqual(&a));
    QVERIFY(!a.IsEqual(nullptr));
}

void TestAdrData::deepCopy()
{
    CAdrData a;
    Fill(a, ADR_AIOFAX, {1});
    CAdrGroupPcFax g;
    g.SetID(1);
    g.AddMember(3);
    a.PutPcFaxGroup(&g);
    CAdrData b(a);
    // Different pointers for the same ID show that the copy constructor duplicated the records
    // themselves, not just the map that points to them.
    QVERIFY(b.AioFaxMap().Find(1) != a.AioFaxMap().Find(1));
    // Changing the copy leaves the original as it was.
    g.AddMember(4);
    b.PutPcFaxGroup(&g);
    QCOMPARE(a.PcFaxGroupMap().Find(1)->GetMemberIDs(), QList<quint16>{3});
    // Assignment has to discard what b held: its group listed 3 and 4, and it must match a's group
    // with only 3 again.
    b = a;
    QVERIFY(b.IsEqualPcFaxBook(&a));
    QCOMPARE(b.GetRecordCount(ADR_AIOFAX), 1);
}

// Mode 0, the default, compares the list number and server ID too, while mode 2 ignores both, so
// the same share settings match under different entries. The remaining rows must differ in both
// modes, and the password comparison is case-sensitive.
void TestAdrData::shareDataEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equalMode0");
    QTest::addColumn<bool>("equalMode2");
    QTest::addRow("same") << 0 << true << true;
    QTest::addRow("list number") << 1 << false << true;
    QTest::addRow("server id") << 2 << false << true;
    QTest::addRow("auto share flag") << 3 << false << false;
    QTest::addRow("use scan user") << 4 << false << false;
    QTest::addRow("folder") << 5 << false << false;
    QTest::addRow("password case") << 6 << false << false;
}

void TestAdrData::shareDataEquality()
{
    QFETCH(int, change);
    auto a = Share(3);
    a.SetListNumber(1);
    a.SetLoginPassword(u"secret"_s);
    CAdrShareData b(&a);
    switch (change) {
    case 1:
        b.SetListNumber(2);
        break;
    case 2:
        b.SetServerID(4);
        break;
    case 3:
        b.SetAutoShare(1);
        break;
    case 4:
        b.SetUseScanUser(1);
        break;
    case 5:
        b.SetFolder(u"/elsewhere"_s);
        break;
    case 6:
        b.SetLoginPassword(u"Secret"_s);
        break;
    default:
        break;
    }
    QTEST(a.IsEqual(&b), "equalMode0");
    QTEST(a.IsEqual(&b, 2), "equalMode2");
    QVERIFY(!a.IsEqual(nullptr, 2));
    // Constructing from a null pointer is allowed and gives the same contents as the default
    // constructor.
    const CAdrShareData fromNull(nullptr);
    const CAdrShareData defaults;
    QVERIFY(fromNull.IsEqual(&defaults));
}

// Matches asks whether a share still belongs to a server entry. Starting from a pair that agrees,
// the test breaks one condition at a time, first the password and then the server ID.
void TestAdrData::shareDataMatching()
{
    auto entry = Server(6);
    entry.SetPath(u"scans"_s);
    entry.SetLoginName(u"scanuser"_s);
    entry.SetLoginPassword(u"pw"_s);
    auto share = Share(6);
    share.SetPath(u"scans"_s);
    share.SetLoginName(u"scanuser"_s);
    share.SetLoginPassword(u"pw"_s);
    share.SetComputer(u"other-name"_s); // computer, folder and flags are not compared
    QVERIFY(share.Matches(&entry));
    entry.SetLoginPassword(u"changed"_s);
    QVERIFY(!share.Matches(&entry));
    // Puts the password back so that the different server ID is the only reason left for the next
    // mismatch.
    entry.SetLoginPassword(u"pw"_s);
    share.SetServerID(7);
    QVERIFY(!share.Matches(&entry));
    QVERIFY(!share.Matches(nullptr));
}

// Provides a main with a QCoreApplication, so the tests run without a display. The moc output has
// to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAdrData)
#include "TestAdrData.moc"
