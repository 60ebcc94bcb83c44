/*
 * Drives CAdrHistory through its public calls and checks the undo snapshots, modified flags, share
 * links and slot table that result. Edits belong inside a step: BeginStep opens it, the store,
 * remove, apply and move calls change the working data, and EndStep appends one snapshot or
 * returns false when nothing was changed. The free helpers build records with fixed contents and
 * reduce a snapshot to a short string, so that a whole undo chain can be compared as a list. Step
 * wraps the begin, edit, end order; tests open a step by hand where they look inside it or need
 * the result of EndStep itself. Every test builds its own history, so none depends on another.
 */
#include "common/ScriptedPrompt.h"
#include "model/CAdrHistory.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// SetID throws an int for an ID outside the range of its kind, so these builders must be given a
// valid one, 1 to 200 for a fax entry. A record that should have no ID has to be constructed
// directly.
CAdrMemberAioFax Fax(quint16 id, const QString& name)
{
    CAdrMemberAioFax r;
    r.SetID(id);
    r.SetName(name);
    return r;
}

CAdrMemberAioEmail Email(quint16 id, const QString& name)
{
    CAdrMemberAioEmail r;
    r.SetID(id);
    r.SetName(name);
    return r;
}

CAdrMemberPcFax PcFax(quint16 id, const QString& name)
{
    CAdrMemberPcFax r;
    r.SetID(id);
    r.SetName(name);
    return r;
}

// Share name, path, login name and default password are the same as in Share(), so a server and a
// share built with defaults agree on their connection data. Passing another password breaks that
// agreement on purpose.
CAdrMemberAioServer Server(quint16 id, const QString& password = u"pw"_s)
{
    CAdrMemberAioServer r;
    r.SetID(id);
    r.SetName(u"srv"_s);
    r.SetShareName(u"SCAN_AB12CD34$"_s);
    r.SetPath(u"in"_s);
    r.SetLoginName(u"scanuser"_s);
    r.SetLoginPassword(password);
    return r;
}

// The folder is known only to the share, not to the server record, which lets a test tell from it
// which share was linked.
CAdrShareData Share(quint16 serverId, bool autoShare, const QString& folder = u"/home/u/scans"_s)
{
    CAdrShareData s;
    s.SetServerID(serverId);
    s.SetAutoShare(autoShare ? 1 : 0);
    s.SetShared(1);
    s.SetFolder(folder);
    s.SetShareName(u"SCAN_AB12CD34$"_s);
    s.SetPath(u"in"_s);
    s.SetLoginName(u"scanuser"_s);
    s.SetLoginPassword(u"pw"_s);
    return s;
}

// An absent entry gives "-" instead of a null dereference, so a lost record shows up as a readable
// difference. A kind other than the two tested first is looked up in the PC fax map.
QString NameOf(const CAdrData* d, quint16 kind, quint16 id)
{
    if (kind == ADR_AIOFAX) {
        const auto* r = d->AioFaxMap().Find(id);
        return r ? r->GetName() : u"-"_s;
    }
    if (kind == ADR_AIOEMAIL) {
        const auto* r = d->AioEmailMap().Find(id);
        return r ? r->GetName() : u"-"_s;
    }
    const auto* r = d->PcFaxMap().Find(id);
    return r ? r->GetName() : u"-"_s;
}

// "F1 E0 P1", with "+X" after the fax name while printer fax entry 2 exists.
QString Describe(const CAdrData* d)
{
    QString fax = NameOf(d, ADR_AIOFAX, 1);
    if (d->AioFaxMap().Contains(2))
        fax += u"+X"_s;
    return fax + u' ' + NameOf(d, ADR_AIOEMAIL, 1) + u' ' + NameOf(d, ADR_PCFAX, 1);
}

// Returns the descriptions oldest first and leaves the position where it was. Must be called with
// no step open, because Undo refuses then and the list would start at the current snapshot instead
// of the oldest.
QStringList DescribeAll(CAdrHistory& h)
{
    // Walks the snapshots through undo and redo, as the document would.
    const int pos = h.GetPosition();
    while (h.Undo()) {
    }
    // The position is now at the oldest snapshot. The history must hold at least one, since
    // GetCurrent is null when it is empty and Describe dereferences it.
    QStringList out{Describe(h.GetCurrent())};
    while (h.Redo())
        out << Describe(h.GetCurrent());
    // Redo has run to the newest snapshot, so walk back. With four snapshots and a start at
    // position 1, the walk ends at 3 and two undos return to 1.
    while (h.GetPosition() > pos)
        h.Undo();
    return out;
}

// False means either that a step was already open or that f changed nothing. A QVERIFY that fails
// inside f returns from the lambda only, so EndStep still runs and the step does not stay open for
// the rest of the test.
template <class F> bool Step(CAdrHistory& h, F&& f)
{
    if (!h.BeginStep())
        return false;
    f();
    return h.EndStep();
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name with the suffix _data.
class TestAdrHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLoadMakesSnapshotZero();
    void failedStepAppendsNothing();
    void partlyFailedStepCommits();
    void elevenEditsKeepTen();
    void undoThenEditDropsRedo();
    void stepRules();
    void rewriteAfterSave_data();
    void rewriteAfterSave();
    void removeFaxInTwoGroups();
    void removeGroupMarksMembers();
    void removeAutoSharedServer_data();
    void removeAutoSharedServer();
    void assignNewId_data();
    void assignNewId();
    void moveServer();
    void relinkShares();
    void applyModes();
    void shareList();
};

// An empty history has no current data to hand out, and the first load must become position 0 with
// nothing to undo to, although it goes through an ordinary step.
void TestAdrHistory::firstLoadMakesSnapshotZero()
{
    CAdrHistory h;
    QVERIFY(!h.GetCurrent());
    CAdrData out;
    QVERIFY(!h.CopyCurrent(&out));
    CAdrData loaded;
    const auto f = Fax(1, u"F0"_s);
    loaded.PutAioFax(&f);
    QVERIFY(h.BeginStep());
    QVERIFY(h.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded));
    CAdrData before;
    // Put in beforehand so that the count of 0 further down proves that EndStep emptied the
    // output, rather than left it untouched.
    const auto stale = Fax(9, u"stale"_s);
    before.PutAioFax(&stale);
    QVERIFY(h.EndStep(&before));
    QCOMPARE(before.GetRecordCount(ADR_AIOFAX), 0); // there was nothing before
    QCOMPARE(h.GetPosition(), 0);
    QCOMPARE(h.GetSnapshotCount(), 1);
    QVERIFY(!h.CanUndo());
    QVERIFY(h.GetCurrentTable());
    QCOMPARE(h.GetCurrent()->AioFaxMap().Find(1)->GetModified(), 0); // mode 0 leaves flags alone
}

// Every edit inside the first step is refused, so EndStep must report false, leave the history
// empty and still close the step. The second half repeats this with a snapshot present, where the
// count must stay at 1.
void TestAdrHistory::failedStepAppendsNothing()
{
    CAdrHistory h;
    QVERIFY(h.BeginStep());
    // Its ID was never set, and storing needs a valid one.
    CAdrMemberAioFax unnumbered;
    QVERIFY(!h.StoreAioFax(&unnumbered));
    QVERIFY(!h.StoreAioFax(nullptr));
    QVERIFY(!h.ApplyBooks(BOOK_ALL, 0, nullptr));
    auto badServer = Server(2);
    // The setter accepts this value; it is the store that refuses it.
    badServer.SetServerType(5);
    QVERIFY(!h.StoreAioServer(&badServer));
    QVERIFY(!h.RemoveRecord(ADR_AIOFAX, 3)); // not there
    QVERIFY(!h.EndStep());
    QVERIFY(!h.GetCurrent());
    QVERIFY(!h.IsStepOpen());

    // With a snapshot: still no empty undo step.
    QVERIFY(Step(h, [&] {
        const auto f = Fax(1, u"a"_s);
        QVERIFY(h.StoreAioFax(&f));
    }));
    QVERIFY(!Step(h, [&] { QVERIFY(!h.StoreAioFax(&unnumbered)); }));
    QCOMPARE(h.GetSnapshotCount(), 1);
}

// One successful edit is enough to commit. A refused call in the same step neither rolls back the
// earlier store nor leaves a trace of its own, so one entry remains, flagged as modified.
void TestAdrHistory::partlyFailedStepCommits()
{
    CAdrHistory h;
    QVERIFY(Step(h, [&] {
        const auto f = Fax(1, u"a"_s);
        QVERIFY(h.StoreAioFax(&f));
        CAdrMemberAioFax bad;
        bad.SetName(u"no id"_s);
        QVERIFY(!h.StoreAioFax(&bad));
    }));
    QCOMPARE(h.GetCurrent()->GetRecordCount(ADR_AIOFAX), 1);
    QCOMPARE(h.GetCurrent()->AioFaxMap().Find(1)->GetModified(), 1);
}

void TestAdrHistory::elevenEditsKeepTen()
{
    CAdrHistory h;
    QVERIFY(Step(h, [&] {
        const auto f = Fax(1, u"v0"_s);
        h.StoreAioFax(&f);
    }));
    // With v0 this makes 12 snapshots. The history holds 10, so v0 and v1 drop off the front and
    // v2 to v11 take positions 0 to 9.
    for (int i = 1; i <= 11; ++i)
        QVERIFY(Step(h, [&] {
            const auto f = Fax(1, u"v%1"_s.arg(i));
            h.StoreAioFax(&f);
        }));
    QCOMPARE(h.GetSnapshotCount(), 10);
    QCOMPARE(h.GetPosition(), 9);
    QCOMPARE(NameOf(h.GetCurrent(), ADR_AIOFAX, 1), u"v11"_s);
    int undos = 0;
    while (h.Undo())
        ++undos;
    // Ten snapshots have nine transitions between them.
    QCOMPARE(undos, 9);
    QCOMPARE(NameOf(h.GetCurrent(), ADR_AIOFAX, 1), u"v2"_s); // v0 and v1 are gone
    QVERIFY(h.CanRedo());
}

void TestAdrHistory::undoThenEditDropsRedo()
{
    CAdrHistory h;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        QVERIFY(Step(h, [&] {
            const auto f = Fax(1, name);
            h.StoreAioFax(&f);
        }));
    // Two undos go from "c" at position 2 to "a" at position 0, with "b" and "c" left to redo. The
    // next commit discards both and puts "d" at position 1, which gives two snapshots.
    QVERIFY(h.Undo());
    QVERIFY(h.Undo());
    QCOMPARE(NameOf(h.GetCurrent(), ADR_AIOFAX, 1), u"a"_s);
    QVERIFY(h.CanRedo());
    QVERIFY(Step(h, [&] {
        const auto f = Fax(1, u"d"_s);
        h.StoreAioFax(&f);
    }));
    QVERIFY(!h.CanRedo());
    QCOMPARE(h.GetSnapshotCount(), 2);
    QVERIFY(h.Undo());
    QCOMPARE(NameOf(h.GetCurrent(), ADR_AIOFAX, 1), u"a"_s);
}

// Covers the order the calls must keep: edits and EndStep need an open step, steps do not nest,
// and Undo is refused until the step is closed.
void TestAdrHistory::stepRules()
{
    CAdrHistory h;
    const auto f = Fax(1, u"a"_s);
    QVERIFY(!h.StoreAioFax(&f)); // no step open
    QVERIFY(!h.EndStep());
    QVERIFY(h.BeginStep());
    QVERIFY(!h.BeginStep());
    QVERIFY(h.StoreAioFax(&f));
    QVERIFY(!h.Undo()); // not while a step is open
    QVERIFY(h.EndStep());
    // The stored record is a copy with its flag set; the caller's record is unchanged.
    QCOMPARE(f.GetModified(), 0);
    QCOMPARE(h.GetCurrent()->AioFaxMap().Find(1)->GetModified(), 1);
    // This step touches only the SubComm data, so the fax entry has to be carried over from the
    // snapshot before it.
    QVERIFY(Step(h, [&] {
        CAdrSubComm sc;
        sc.SetSubject(u"Scan"_s);
        QVERIFY(h.StoreSubComm(&sc));
    }));
    // EndStep fills this with the state that was current before the commit. It therefore holds the
    // fax name "a" from the first step and the subject from the second, not the "b" being stored.
    CAdrData before;
    QVERIFY(h.BeginStep());
    const auto g = Fax(1, u"b"_s);
    h.StoreAioFax(&g);
    QVERIFY(h.EndStep(&before));
    QCOMPARE(NameOf(&before, ADR_AIOFAX, 1), u"a"_s);
    QCOMPARE(before.SubComm().GetSubject(), u"Scan"_s);
}

// Each row gives the mask of saved books and the snapshots expected afterwards, oldest first.
// Saved books take their saved contents in every snapshot, and neighbours that become equal are
// merged. With 0x0700 the chain P0, P1, P1, P1 is left once fax and e-mail read F1 E1 throughout,
// so two snapshots remain.
void TestAdrHistory::rewriteAfterSave_data()
{
    QTest::addColumn<quint16>("books");
    QTest::addColumn<QStringList>("snapshots");
    QTest::addRow("0x0701 both books") << quint16(0x0701) << QStringList{u"F1 E1 P1"_s};
    QTest::addRow("0x0700 printer books") << quint16(0x0700) << QStringList{u"F1 E1 P0"_s, u"F1 E1 P1"_s};
    QTest::addRow("0x0601 fax book not saved") << quint16(0x0601) << QStringList{u"F0+X E1 P1"_s, u"F1 E1 P1"_s};
    QTest::addRow("0x0001 pc fax only") << quint16(0x0001)
                                        << QStringList{u"F0+X E0 P1"_s, u"F1 E0 P1"_s, u"F1 E1 P1"_s};
    QTest::addRow("0x0600 printer without fax")
        << quint16(0x0600) << QStringList{u"F0+X E1 P0"_s, u"F0+X E1 P1"_s, u"F1 E1 P1"_s};
}

// Builds four snapshots where each step after the load changes a different book. Depending on the
// mask, other neighbours become equal, so the rows merge different parts of the chain.
void TestAdrHistory::rewriteAfterSave()
{
    QFETCH(quint16, books);
    QFETCH(QStringList, snapshots);
    CAdrHistory h;
    CAdrData loaded;
    const auto f0 = Fax(1, u"F0"_s);
    const auto x = Fax(2, u"X"_s);
    const auto e0 = Email(1, u"E0"_s);
    const auto p0 = PcFax(1, u"P0"_s);
    loaded.PutAioFax(&f0);
    loaded.PutAioFax(&x);
    loaded.PutAioEmail(&e0);
    loaded.PutPcFax(&p0);
    QVERIFY(Step(h, [&] { h.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded); }));
    QVERIFY(Step(h, [&] {
        const auto r = PcFax(1, u"P1"_s);
        h.StorePcFax(&r);
    }));
    // Store and removal share one step, so F1 without X and F0 with X are the only combinations
    // that may appear in a snapshot.
    QVERIFY(Step(h, [&] {
        const auto r = Fax(1, u"F1"_s);
        h.StoreAioFax(&r);
        h.RemoveRecord(ADR_AIOFAX, 2);
    }));
    QVERIFY(Step(h, [&] {
        const auto r = Email(1, u"E1"_s);
        h.StoreAioEmail(&r);
    }));
    QCOMPARE(DescribeAll(h), (QStringList{u"F0+X E0 P0"_s, u"F0+X E0 P1"_s, u"F1 E0 P1"_s, u"F1 E1 P1"_s}));

    // What the device and the file hold after the save: the current state.
    CAdrData saved;
    // Copied before the step opens, so it holds the newest committed state, F1 E1 P1.
    QVERIFY(h.CopyCurrent(&saved));
    QVERIFY(h.BeginStep());
    QVERIFY(h.ApplySavedBooks(books, &saved));
    // The mask can be read back while the step is open; once EndStep has run it is 0 again, so
    // that a later ordinary step is not taken for a save.
    QCOMPARE(h.GetSavedBooks(), books);
    QVERIFY(h.EndStep());
    QCOMPARE(h.GetSavedBooks(), quint16(0));

    // The position must follow the merge. When four snapshots shrink to two, the current one is at
    // 1, not 3.
    QCOMPARE(h.GetPosition(), snapshots.size() - 1);
    QCOMPARE(DescribeAll(h), snapshots);
    // The saved books are clean everywhere; unsaved changes keep their flags in the newest.
    const CAdrData* latest = h.GetCurrent();
    // The mask of books uses other bits than the record kinds, so it has to be translated before
    // it is tested against a kind.
    const quint16 kinds = AdrBooksToKinds(books);
    QCOMPARE(latest->AioFaxMap().Find(1)->GetModified(), (kinds & ADR_AIOFAX) ? 0 : 1);
    QCOMPARE(latest->AioEmailMap().Find(1)->GetModified(), (kinds & ADR_AIOEMAIL) ? 0 : 1);
    QCOMPARE(latest->PcFaxMap().Find(1)->GetModified(), (kinds & ADR_PCFAX) ? 0 : 1);
    // Undo only moves the position, so latest keeps pointing at the newest snapshot and can serve
    // as the reference for the older ones.
    while (h.Undo()) {
        if (kinds & ADR_AIOEMAIL)
            QVERIFY(h.GetCurrent()->IsEqualAioEmailBook(latest));
        if (kinds & ADR_AIOFAX)
            QVERIFY(h.GetCurrent()->IsEqualAioFaxBook(latest));
        if (kinds & ADR_PCFAX)
            QVERIFY(h.GetCurrent()->IsEqualPcFaxBook(latest));
    }
}

// Removing an entry also takes it out of the groups that list it, within the same step.
void TestAdrHistory::removeFaxInTwoGroups()
{
    CAdrHistory h;
    CAdrData loaded;
    const auto f5 = Fax(5, u"Five"_s);
    loaded.PutAioFax(&f5);
    for (quint16 gid : {1, 2, 3}) {
        CAdrGroupAioFax g;
        g.SetID(gid);
        // Groups 1 and 2 hold entries 5 and 7, group 3 holds 6 and 7. Group 3 does not contain the
        // removed entry, so its flag must stay 0. Members 6 and 7 have no fax entry, which a group
        // permits.
        g.AddMember(gid == 3 ? 6 : 5);
        g.AddMember(7);
        loaded.PutAioFaxGroup(&g);
    }
    QVERIFY(Step(h, [&] { h.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded); }));
    QVERIFY(Step(h, [&] { QVERIFY(h.RemoveRecord(ADR_AIOFAX, 5)); }));
    const CAdrData* now = h.GetCurrent();
    QVERIFY(!now->AioFaxMap().Contains(5));
    for (quint16 gid : {1, 2}) {
        QVERIFY(!now->AioFaxGroupMap().Find(gid)->IsMember(5));
        QVERIFY(now->AioFaxGroupMap().Find(gid)->IsMember(7));
        QCOMPARE(now->AioFaxGroupMap().Find(gid)->GetModified(), 1);
    }
    QCOMPARE(now->AioFaxGroupMap().Find(3)->GetModified(), 0);
    // One undo restores the entry and both memberships.
    QVERIFY(h.Undo());
    const CAdrData* back = h.GetCurrent();
    QVERIFY(back->AioFaxMap().Contains(5));
    QVERIFY(back->AioFaxGroupMap().Find(1)->IsMember(5));
    QVERIFY(back->AioFaxGroupMap().Find(2)->IsMember(5));
    // Flags are part of the snapshot, so undo brings back the unmodified state as well as the
    // membership.
    QCOMPARE(back->AioFaxGroupMap().Find(1)->GetModified(), 0);
}

// Removing a group counts as a change to the entries that belonged to it: 1 and 3 become modified,
// while 2, which was not a member, does not. Member 9 has no entry, and marking must skip it
// rather than create one.
void TestAdrHistory::removeGroupMarksMembers()
{
    CAdrHistory h;
    CAdrData loaded;
    for (quint16 id : {1, 2, 3}) {
        const auto p = PcFax(id, u"p"_s);
        loaded.PutPcFax(&p);
    }
    CAdrGroupPcFax g;
    g.SetID(4);
    g.AddMember(1);
    g.AddMember(3);
    g.AddMember(9); // no such entry
    loaded.PutPcFaxGroup(&g);
    QVERIFY(Step(h, [&] { h.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded); }));
    QVERIFY(Step(h, [&] { QVERIFY(h.RemoveRecord(ADR_PCFAXGROUP, 4)); }));
    const CAdrData* now = h.GetCurrent();
    QVERIFY(!now->PcFaxGroupMap().Contains(4));
    QCOMPARE(now->PcFaxMap().Find(1)->GetModified(), 1);
    QCOMPARE(now->PcFaxMap().Find(2)->GetModified(), 0);
    QCOMPARE(now->PcFaxMap().Find(3)->GetModified(), 1);
    QVERIFY(!now->PcFaxMap().Contains(9));
}

// The answer matters only where asked is true. "No" still deletes the server but leaves the folder
// shared, and the share is then kept in the extra list. That list holds list numbers, not server
// IDs, so server 3 with the first share in the list appears as 1.
void TestAdrHistory::removeAutoSharedServer_data()
{
    QTest::addColumn<bool>("autoShare");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QList<quint16>>("extra");
    QTest::addRow("cancel") << true << int(abe::IDCANCEL) << true << false << QList<quint16>{};
    QTest::addRow("no keeps folder shared") << true << int(abe::IDNO) << true << true << QList<quint16>{1};
    QTest::addRow("yes") << true << int(abe::IDYES) << true << true << QList<quint16>{};
    QTest::addRow("not auto-shared") << false << 0 << false << true << QList<quint16>{};
}

void TestAdrHistory::removeAutoSharedServer()
{
    QFETCH(bool, autoShare);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, deleted);
    QFETCH(QList<quint16>, extra);
    ScriptedPrompt prompt;
    // An answer is queued only for rows that expect the question. In the other row the prompt must
    // not be used at all, which is checked at the end.
    if (asked)
        prompt.answerNext(answer);
    CAdrHistory h(&prompt);
    const auto listed = Share(3, autoShare);
    // The share has to be in the list before the step, because RelinkShares takes the list number
    // from there.
    h.AddShare(&listed);
    QVERIFY(Step(h, [&] {
        const auto s = Server(3);
        const auto share = Share(3, autoShare);
        h.StoreAioServer(&s, &share);
        // GetWorking returns a const pointer, but RelinkShares writes the links into the data it
        // is given. The store must come first so that the server is there to be linked.
        CAdrData* work = const_cast<CAdrData*>(h.GetWorking());
        h.RelinkShares(work);
    }));
    // List numbers start at 1, which leaves 0 to mean that a server has no share.
    QCOMPARE(h.GetCurrent()->ShareMap().Find(3)->GetListNumber(), quint16(1));

    QVERIFY(h.BeginStep());
    QCOMPARE(h.RemoveRecord(ADR_AIOSERVER, 3), deleted);
    // On cancel the removal fails and was the only edit, so the step commits nothing and the
    // server, its share and the snapshot count stay as they were.
    QCOMPARE(h.EndStep(), deleted);
    QCOMPARE(h.GetCurrent()->AioServerMap().Contains(3), !deleted);
    QCOMPARE(h.GetCurrent()->ShareMap().Contains(3), !deleted);
    QCOMPARE(h.GetCurrentTable()->GetExtraList(), extra);
    if (asked) {
        QCOMPARE(prompt.ids(), QList<int>{112});
        QCOMPARE(prompt.shown.first().buttons, abe::MsgButtons::YesNoCancel);
        QCOMPARE(prompt.shown.first().text,
                 u"/home/u/scans is shared as SCAN_AB12CD34$. File(s) in this folder may be in use. Deleting the "
                 u"data will cancel folder sharing. Do you still want to disable folder sharing?"_s);
    } else {
        QVERIFY(prompt.shown.isEmpty());
    }
    if (!deleted)
        QCOMPARE(h.GetSnapshotCount(), 1);
}

// The test fills fax and PC fax entries 1 and 5, fax groups 1 to 6 and server 32. The smallest
// free fax ID is then 2, and the largest mode gives 5 + 1 = 6. For the server, 32 + 1 is past the
// range, and the call fails instead of falling back to a lower free ID. The two PC fax kinds take
// the smallest free ID in either mode.
void TestAdrHistory::assignNewId_data()
{
    QTest::addColumn<quint16>("kind");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<int>("expected"); // 0 = fails
    QTest::addRow("fax smallest") << ADR_AIOFAX << false << 2;
    QTest::addRow("fax largest") << ADR_AIOFAX << true << 6;
    QTest::addRow("pc fax ignores largest") << ADR_PCFAX << true << 2;
    QTest::addRow("pc fax group ignores largest") << ADR_PCFAXGROUP << true << 1;
    QTest::addRow("fax group full") << ADR_AIOFAXGROUP << false << 0;
    QTest::addRow("server, top used") << ADR_AIOSERVER << true << 0;
}

void TestAdrHistory::assignNewId()
{
    QFETCH(quint16, kind);
    QFETCH(bool, largest);
    QFETCH(int, expected);
    CAdrHistory h;
    QVERIFY(Step(h, [&] {
        for (quint16 id : {1, 5}) {
            const auto f = Fax(id, u"f"_s);
            h.StoreAioFax(&f);
            const auto p = PcFax(id, u"p"_s);
            h.StorePcFax(&p);
        }
        for (quint16 id = 1; id <= 6; ++id) {
            CAdrGroupAioFax g;
            g.SetID(id);
            h.StoreAioFaxGroup(&g);
        }
        const auto s = Server(32);
        h.StoreAioServer(&s);
    }));
    QVERIFY(h.BeginStep());
    bool ok = false;
    quint16 id = 0;
    // Kinds below 0x0100 are single entries and the others are groups. The two have separate base
    // classes, so the branches need pointers of different types.
    if (kind < 0x0100) {
        std::unique_ptr<CAdrMember> r;
        if (kind == ADR_AIOFAX)
            r = std::make_unique<CAdrMemberAioFax>();
        else if (kind == ADR_PCFAX)
            r = std::make_unique<CAdrMemberPcFax>();
        else
            r = std::make_unique<CAdrMemberAioServer>();
        ok = h.AssignNewID(r.get(), kind, largest);
        id = r->GetID();
    } else {
        std::unique_ptr<CAdrGroup> g;
        if (kind == ADR_AIOFAXGROUP)
            g = std::make_unique<CAdrGroupAioFax>();
        else
            g = std::make_unique<CAdrGroupPcFax>();
        ok = h.AssignNewID(g.get(), kind, largest);
        id = g->GetID();
    }
    QCOMPARE(ok, expected != 0);
    // After a failure the record still has ID 0, as it was constructed.
    QCOMPARE(int(id), expected);
    QVERIFY(!h.EndStep()); // assigning an ID changes nothing by itself
}

// Giving a server a new ID must take its share along: the record, the attached share and the slot
// in the table move from 4 to 9, and nothing stays behind under 4.
void TestAdrHistory::moveServer()
{
    CAdrHistory h;
    const auto share = Share(4, true);
    h.AddShare(&share);
    QVERIFY(Step(h, [&] {
        const auto s = Server(4);
        h.StoreAioServer(&s, &share);
        h.RelinkShares(const_cast<CAdrData*>(h.GetWorking()));
    }));
    quint16 slot = 0;
    QVERIFY(h.GetCurrentTable()->Lookup(4, slot));
    QCOMPARE(slot, quint16(1));

    QVERIFY(Step(h, [&] {
        auto moved = Server(9);
        moved.SetName(u"moved"_s);
        const auto old = Server(4);
        CAdrShareData attached;
        CAdrMemberAioServer ignored;
        // Both outputs are filled, but only the share is needed. It still carries server ID 4, so
        // the check for 9 further down shows that the move rewrites it.
        h.GetCurrent()->GetAioServer(4, &ignored, &attached);
        QVERIFY(h.MoveAioServer(&moved, &old, &attached));
    }));
    const CAdrData* now = h.GetCurrent();
    QVERIFY(!now->AioServerMap().Contains(4));
    QVERIFY(!now->ShareMap().Contains(4));
    QCOMPARE(now->AioServerMap().Find(9)->GetModified(), 1);
    QCOMPARE(now->ShareMap().Find(9)->GetServerID(), quint16(9));
    h.GetCurrentTable()->Lookup(4, slot);
    // Slot 0 means no share. Server 9 gets slot 1, the slot that server 4 had, because the share
    // keeps its place in the list.
    QCOMPARE(slot, quint16(0));
    h.GetCurrentTable()->Lookup(9, slot);
    QCOMPARE(slot, quint16(1));

    // Same ID: an edit in place, the entry stays.
    QVERIFY(Step(h, [&] {
        auto edited = Server(9);
        edited.SetName(u"edited"_s);
        QVERIFY(h.MoveAioServer(&edited, &edited, nullptr));
    }));
    QCOMPARE(h.GetCurrent()->AioServerMap().Find(9)->GetName(), u"edited"_s);
}

// Server 2 is given no share and must pick up its own from the list. That share was added second,
// so its number is 2. Server 3 arrives with a share attached but with a different password than
// the share has, so the link must be removed.
void TestAdrHistory::relinkShares()
{
    CAdrHistory h;
    const auto other = Share(7, false, u"/other"_s);
    const auto mine = Share(2, true, u"/mine"_s);
    h.AddShare(&other);
    h.AddShare(&mine);
    QVERIFY(h.BeginStep());
    CAdrData data;
    const auto s2 = Server(2);
    const auto s3 = Server(3, u"changed after the wizard"_s);
    const auto stale = Share(3, true);
    data.PutAioServer(&s2, nullptr);
    data.PutAioServer(&s3, &stale);
    QVERIFY(h.RelinkShares(&data));
    QCOMPARE(data.ShareMap().Find(2)->GetFolder(), u"/mine"_s);
    QCOMPARE(data.ShareMap().Find(2)->GetListNumber(), quint16(2));
    QVERIFY(!data.ShareMap().Contains(3)); // the password no longer matches
    // Starts at a value that is not expected, so a lookup that wrote nothing would be noticed.
    quint16 slot = 9;
    // The step is still open, so the links are in the working table; no snapshot exists yet.
    h.GetWorkingTable()->Lookup(2, slot);
    QCOMPARE(slot, quint16(2));
    h.GetWorkingTable()->Lookup(3, slot);
    QCOMPARE(slot, quint16(0));
    QVERIFY(!h.EndStep()); // relinking is not an operation of its own
}

void TestAdrHistory::applyModes()
{
    CAdrHistory h;
    CAdrData loaded;
    const auto a = Email(1, u"A"_s);
    const auto b = Email(2, u"B"_s);
    loaded.PutAioEmail(&a);
    loaded.PutAioEmail(&b);
    QVERIFY(Step(h, [&] { h.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded); }));

    CAdrData imported;
    const auto b2 = Email(2, u"B2"_s);
    const auto c = Email(3, u"C"_s);
    imported.PutAioEmail(&a);
    imported.PutAioEmail(&b2);
    imported.PutAioEmail(&c);
    // In this mode the flags come from comparing with the present book: entry 1 is equal and stays
    // at 0, entry 2 has a new name and entry 3 is new, so both become 1.
    QVERIFY(Step(h, [&] { QVERIFY(h.ReplaceBooks(BOOK_AIOEMAIL, ADR_APPLY_UNSAVED, &imported)); }));
    const CAdrData* now = h.GetCurrent();
    QCOMPARE(now->AioEmailMap().Find(1)->GetModified(), 0);
    QCOMPARE(now->AioEmailMap().Find(2)->GetModified(), 1);
    QCOMPARE(now->AioEmailMap().Find(3)->GetModified(), 1);

    // The contents are the same as before and only the flags are cleared, yet the step counts as a
    // change and commits. The source is the current snapshot, which stays readable while the step
    // is open.
    QVERIFY(Step(h, [&] { QVERIFY(h.ApplyBooks(BOOK_AIOEMAIL, ADR_APPLY_SAVED, h.GetCurrent())); }));
    for (const auto& [id, r] : h.GetCurrent()->AioEmailMap())
        QCOMPARE(r->GetModified(), 0);
}

void TestAdrHistory::shareList()
{
    CAdrHistory h;
    CAdrArray<CAdrShareData> list;
    list.Add(std::make_unique<CAdrShareData>(Share(1, true)));
    list.Add(std::make_unique<CAdrShareData>(Share(2, false)));
    h.SetShareList(list);
    list.GetAt(0)->SetFolder(u"/changed"_s); // a deep copy was taken
    CAdrArray<CAdrShareData> out;
    h.GetShareList(out);
    QCOMPARE(out.GetSize(), 2);
    QCOMPARE(out.GetAt(0)->GetFolder(), u"/home/u/scans"_s);
    // The second entry was not edited after the list was handed over, so it must still equal its
    // original, field by field.
    QVERIFY(out.GetAt(1)->IsEqual(list.GetAt(1)));
}

// Runs without a GUI application, which suffices because the one prompt is scripted. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAdrHistory)
#include "TestAdrHistory.moc"
