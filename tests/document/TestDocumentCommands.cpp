// Entry and group commands of the document: New with both ID policies, the edit flows with
// their membership bookkeeping, Delete, Undo and Redo, and their enabling.
#include "DocFixture.h"

#include "document/CommandIds.h"
#include "model/AdrCodes.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace abe;

class TestDocumentCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocFixture> f;

    // A device with fax entries 1-5 (groups 1 = {1,2}, 2 = {2,3}, 3 = {}) and e-mail entry 1.
    void startWithBook()
    {
        for (quint16 id = 1; id <= 5; ++id) {
            // The Put functions take a pointer, so each record needs a named local; the address of
            // a temporary would not compile.
            const CAdrMemberAioFax r = Fax(id);
            f->io->device.PutAioFax(&r);
        }
        const auto g1 = Group<CAdrGroupAioFax>(1, {1, 2});
        // Entry 2 sits in both filled groups, so editing, moving or deleting it touches more than
        // one group. Entries 4 and 5 belong to none, and group 3 starts empty to take a first
        // member.
        const auto g2 = Group<CAdrGroupAioFax>(2, {2, 3});
        const auto g3 = Group<CAdrGroupAioFax>(3, {});
        f->io->device.PutAioFaxGroup(&g1);
        f->io->device.PutAioFaxGroup(&g2);
        f->io->device.PutAioFaxGroup(&g3);
        const CAdrMemberAioEmail e = Email(1);
        f->io->device.PutAioEmail(&e);
        QVERIFY(f->Start());
        QVERIFY(f->doc->IsPrinterOnline());
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test function and every data row, so history, flags, recorded calls
        // and prompts never carry over from one row to the next.
        f = std::make_unique<DocFixture>();
        // The second value is the ID assignment policy, 1 for smallest free. Setting it each time
        // undoes what a newRecordId row chose.
        DocFixture::SetConfig(1, 1);
    }
    // Dialog callbacks may hold references to locals of the test that just returned, so the
    // fixture goes before another test can run them.
    void cleanup() { f.reset(); }

    void newRecordId_data()
    {
        QTest::addColumn<int>("assignment");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("inUse");
        QTest::addColumn<int>("expected"); // 0: string 119
        // The largest policy takes the highest used ID plus one. With 200 in use there is no next
        // ID, and the command refuses instead of falling back to the gap at 2.
        QTest::newRow("largest, 1 and 200 used") << 2 << int(ADR_AIOFAX) << QList<int>{1, 200} << 0;
        QTest::newRow("smallest, 1 and 200 used") << 1 << int(ADR_AIOFAX) << QList<int>{1, 200} << 2;
        // 7 + 1 gives 8, although 2 to 6 are free.
        QTest::newRow("largest, 1 and 7 used") << 2 << int(ADR_AIOFAX) << QList<int>{1, 7} << 8;
        QTest::newRow("e-mail, none, largest") << 2 << int(ADR_AIOEMAIL) << QList<int>{} << 1;
        QTest::newRow("e-mail, none, smallest") << 1 << int(ADR_AIOEMAIL) << QList<int>{} << 1;
        // The largest policy would give 3 + 1 = 4; the expected 2 is the first gap, so PC fax uses
        // smallest whatever the setting.
        QTest::newRow("PC fax ignores largest") << 2 << int(ADR_PCFAX) << QList<int>{1, 3} << 2;
        // Six groups fill the range, so even the smallest policy finds no free ID.
        QTest::newRow("fax group full range") << 1 << int(ADR_AIOFAXGROUP) << QList<int>{1, 2, 3, 4, 5, 6} << 0;
    }
    void newRecordId()
    {
        QFETCH(int, assignment);
        QFETCH(int, kind);
        QFETCH(QList<int>, inUse);
        QFETCH(int, expected);
        DocFixture::SetConfig(1, assignment);
        // E-mail has no branch because its rows list no used IDs. A new row with used e-mail IDs
        // needs one, or it would run against an empty e-mail book.
        for (int id : inUse) {
            if (kind == ADR_AIOFAX) {
                const auto r = Fax(quint16(id));
                f->io->device.PutAioFax(&r);
            } else if (kind == ADR_AIOFAXGROUP) {
                const auto g = Group<CAdrGroupAioFax>(quint16(id), {});
                f->io->device.PutAioFaxGroup(&g);
            } else if (kind == ADR_PCFAX) {
                CAdrMemberPcFax p;
                p.SetID(quint16(id));
                CAdrData file;
                file.PutPcFax(&p);
                // PC fax entries are read from the file at the default path, not from the device,
                // so they are placed there before Start.
                f->io->files[f->io->defaultPath].PutPcFax(&p);
            }
        }
        QVERIFY(f->Start());
        // -1 is neither an ID nor the refusal value 0, so a callback that never ran fails the
        // comparison.
        int seenId = -1;
        f->ui.aioFax = [&](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            seenId = r.GetID();
            // The name has to change: a new record confirmed as it was offered is not stored, and
            // the HasRecord check below would fail.
            r.SetName(u"New"_s);
            return true;
        };
        f->ui.aioEmail = [&](const CAdrData&, CAdrMemberAioEmail& r, QList<quint16>&) {
            seenId = r.GetID();
            r.SetName(u"New"_s);
            return true;
        };
        f->ui.pcFax = [&](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            seenId = r.GetID();
            r.SetName(u"New"_s);
            return true;
        };
        f->ui.aioFaxGroup = [&](const CAdrData&, CAdrGroupAioFax& g) {
            seenId = g.GetID();
            return true;
        };
        f->doc->OnNewRecord(quint16(kind));
        // A refusal shows one prompt, opens no dialog and leaves only the snapshot made at Start.
        if (expected == 0) {
            QCOMPARE(f->ui.prompt.ids(), QList<int>{119});
            QVERIFY(f->ui.dialogs.isEmpty());
            QCOMPARE(f->doc->History().GetSnapshotCount(), 1);
        } else {
            QCOMPARE(seenId, expected);
            QVERIFY(f->Current().HasRecord(quint16(kind), quint16(expected)));
            QCOMPARE(f->doc->IsPcFaxModified(), kind == ADR_PCFAX);
            QCOMPARE(f->doc->IsPrinterModified(), kind != ADR_PCFAX);
        }
    }

    // A new record left as it was, or an entry opened and closed with OK, stores nothing.
    void unchangedStoresNothing()
    {
        startWithBook();
        f->ui.aioFax = [](const CAdrData&, CAdrMemberAioFax&, QList<quint16>&) { return true; };
        f->views.selected = {ListKey::kAioFax | 2};
        f->doc->OnCommand(ID_TOOL_EDIT);
        f->doc->OnNewRecord(ADR_AIOFAX);
        // Both dialogs did open, so the missing snapshot comes from comparing the result, not from
        // a command that never ran.
        QCOMPARE(f->ui.dialogs, (QStringList{u"aioFax"_s, u"aioFax"_s}));
        QCOMPARE(f->doc->History().GetSnapshotCount(), 1);
        QVERIFY(!f->doc->IsPrinterModified());
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        QCOMPARE(f->views.calls, QStringList{u"detail"_s});
    }

    // The dialog gets the entry's groups; unticking one and ticking another stores entry and
    // both groups in one step, the old membership list is in ascending group order.
    void membershipSwap()
    {
        startWithBook();
        // Copied out of the callback because the list is overwritten there before the checks run.
        QList<quint16> offered;
        f->ui.aioFax = [&](const CAdrData& a, CAdrMemberAioFax& r, QList<quint16>& g) {
            offered = g;
            // Returning false acts as Cancel, so a book handed over without the entry makes the
            // later checks fail.
            if (!a.HasRecord(ADR_AIOFAX, r.GetID()))
                return false;
            // The entry came with groups 1 and 2: group 1 stays ticked, 2 is dropped and 3 is
            // added.
            g = {1, 3};
            return true;
        };
        // Showing another node makes the edit switch to the fax node, which is the select call
        // expected at the end.
        f->views.node = NODE_PCFAX;
        f->views.selected = {ListKey::kAioFax | 2};
        f->doc->OnEdit();
        QCOMPARE(offered, (QList<quint16>{1, 2}));
        const CAdrData d = f->Current();
        CAdrGroupAioFax g;
        d.GetAioFaxGroup(1, &g);
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{1, 2}));
        // Group 1 was ticked before and after, so it must not be written again; a modified mark
        // here would mean needless work for the device.
        QCOMPARE(g.GetModified(), 0);
        d.GetAioFaxGroup(2, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{3});
        QCOMPARE(g.GetModified(), 1);
        d.GetAioFaxGroup(3, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{2});
        CAdrMemberAioFax e;
        d.GetAioFax(2, &e);
        QCOMPARE(e.GetModified(), 1);
        QCOMPARE(f->doc->History().GetSnapshotCount(), 2);
        QVERIFY(f->doc->IsPrinterModified());
        // Rows of both changed groups, the fax node selected (PC fax was shown), then the update.
        QCOMPARE(f->views.calls,
                 (QStringList{u"put 1000002"_s, u"put 1000003"_s, u"select 3"_s, u"update"_s, u"detail"_s}));
    }

    // A changed speed dial moves the entry: the old ID leaves the list and every group, the new
    // ID is a member of the ticked groups.
    void speedDialMove()
    {
        startWithBook();
        // Entry 1 becomes 9. Group 1 goes from {1, 2} to {2}, group 2 from {2, 3} to {2, 3, 9},
        // and group 3 from empty to {9}.
        f->ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>& g) {
            r.SetID(9);
            g = {2, 3};
            return true;
        };
        f->views.selected = {ListKey::kAioFax | 1};
        f->doc->OnEdit();
        const CAdrData d = f->Current();
        QVERIFY(!d.HasRecord(ADR_AIOFAX, 1));
        QVERIFY(d.HasRecord(ADR_AIOFAX, 9));
        CAdrGroupAioFax g;
        d.GetAioFaxGroup(1, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{2});
        d.GetAioFaxGroup(2, &g);
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{2, 3, 9}));
        d.GetAioFaxGroup(3, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{9});
        QVERIFY(f->views.calls.contains(u"delete 10001"_s));
        QCOMPARE(f->doc->History().GetSnapshotCount(), 2);
        // One undo brings back the entry under its old ID with its groups.
        f->doc->OnCommand(ID_EDIT_UNDO);
        // Fetched again, since d is a copy of the book as it was before the undo.
        const CAdrData u = f->Current();
        QVERIFY(u.HasRecord(ADR_AIOFAX, 1));
        QVERIFY(!u.HasRecord(ADR_AIOFAX, 9));
        u.GetAioFaxGroup(1, &g);
        QCOMPARE(g.GetMemberIDs(), (QList<quint16>{1, 2}));
    }

    // Ticking an e-mail group that already has 10 members saves the entry, not the membership.
    void fullEmailGroup()
    {
        // Ten entries fill the group and the eleventh stays outside as the one to edit.
        for (quint16 id = 1; id <= 11; ++id) {
            const auto e = Email(id);
            f->io->device.PutAioEmail(&e);
        }
        const auto full = Group<CAdrGroupAioEmail>(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        f->io->device.PutAioEmailGroup(&full);
        QVERIFY(f->Start());
        f->ui.aioEmail = [](const CAdrData&, CAdrMemberAioEmail& r, QList<quint16>& g) {
            // The new name gives the entry a change of its own, so its saving can be told apart
            // from the refused membership.
            r.SetName(u"Renamed"_s);
            g = {1};
            return true;
        };
        f->views.selected = {ListKey::kAioEmail | 11};
        f->doc->OnEdit();
        const CAdrData d = f->Current();
        CAdrMemberAioEmail e;
        d.GetAioEmail(11, &e);
        QCOMPARE(e.GetName(), u"Renamed"_s);
        CAdrGroupAioEmail g;
        d.GetAioEmailGroup(1, &g);
        QCOMPARE(g.GetMemberCount(), 10);
        QVERIFY(!g.IsMember(11));
        // The membership is dropped without any message to the user.
        QVERIFY(f->ui.prompt.shown.isEmpty());
    }

    // Group dialog: every entry whose membership changed is stored again (PC fax entries with a
    // new updated-on time) and its row put.
    void pcFaxGroupEdit()
    {
        CAdrData& file = f->io->files[f->io->defaultPath];
        for (quint16 id = 1; id <= 3; ++id) {
            CAdrMemberPcFax p;
            p.SetID(id);
            p.SetName(u"P"_s);
            // An old time, so a rewritten entry is easily told from an untouched one.
            p.SetUpdatedOn(1000);
            file.PutPcFax(&p);
        }
        const auto g = Group<CAdrGroupPcFax>(4, {1, 2});
        file.PutPcFaxGroup(&g);
        QVERIFY(f->Start({u"-USB"_s}));
        f->ui.pcFaxGroup = [](const CAdrData&, CAdrGroupPcFax& grp) {
            // The group goes from {1, 2} to {2, 3}: entry 1 left and entry 3 joined, while entry 2
            // stayed and must keep its time of 1000.
            grp.RemoveMember(1);
            grp.AddMember(3);
            return true;
        };
        f->views.selected = {ListKey::kPcFaxGroup | 4};
        // Taken before the edit and compared with >=, because edit and check can fall within the
        // same second.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        f->doc->OnEdit();
        const CAdrData d = f->Current();
        CAdrMemberPcFax p;
        d.GetPcFax(1, &p);
        QVERIFY(p.GetUpdatedOn() >= before);
        d.GetPcFax(3, &p);
        QVERIFY(p.GetUpdatedOn() >= before);
        d.GetPcFax(2, &p);
        QCOMPARE(p.GetUpdatedOn(), qint64(1000));
        QVERIFY(f->doc->IsPcFaxModified());
        QVERIFY(!f->doc->IsPrinterModified());
        // Only the first two calls are fixed here: the rows of the changed entries, 1 before 3,
        // with none for entry 2.
        QCOMPARE(f->views.calls.mid(0, 2), (QStringList{u"put 80001"_s, u"put 80003"_s}));
    }

    // Server entry: the shared-folder record goes with it only with a server ID and share name;
    // a changed ID moves entry and record.
    void serverEntry()
    {
        CAdrMemberAioServer s;
        s.SetID(3);
        s.SetName(u"Scans"_s);
        s.SetServerType(CAdrMemberAioServer::kTypeSmb);
        s.SetShareName(u"SCAN_AAAA1111$"_s);
        // Stored without a shared-folder record, which is why the dialog is offered one with
        // server ID 0.
        f->io->device.PutAioServer(&s);
        QVERIFY(f->Start());
        CAdrShareData offered;
        f->ui.aioServer = [&](const CAdrData&, CAdrMemberAioServer& r, CAdrShareData& share) {
            offered = share;
            r.SetID(5);
            // The folder record carries its own server ID, so it is set to 5 together with the
            // entry's.
            share.SetServerID(5);
            share.SetShareName(u"SCAN_AAAA1111$"_s);
            share.SetFolder(u"/tmp/x"_s);
            share.SetAutoShare(1);
            return true;
        };
        f->views.selected = {ListKey::kAioServer | 3};
        // The server node is already shown, so the edit has no reason to select it again.
        f->views.node = NODE_AIOSERVER;
        f->doc->OnEdit();
        QCOMPARE(offered.GetServerID(), quint16(0));
        const CAdrData d = f->Current();
        QVERIFY(!d.HasRecord(ADR_AIOSERVER, 3));
        CAdrMemberAioServer moved;
        CAdrShareData share;
        QCOMPARE(d.GetAioServer(5, &moved, &share), 0);
        QCOMPARE(share.GetFolder(), u"/tmp/x"_s);
        QVERIFY(!f->views.calls.contains(u"select 5"_s));
    }

    // Delete asks string 101, removes an entry from both its groups in one step and sets only
    // the flag of the book it touched.
    void deleteRecords()
    {
        startWithBook();
        f->ui.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"PC"_s);
            return true;
        };
        // Sets the PC fax flag first, so the end of the test can show that deleting device entries
        // leaves it set.
        f->doc->OnNewRecord(ADR_PCFAX);
        QVERIFY(f->doc->IsPcFaxModified());
        // Later counts are relative to this one, since the new PC fax entry has already added a
        // snapshot.
        const int count = f->doc->History().GetSnapshotCount();

        // Answers only the next prompt; the second Delete below gets the fixture's default answer
        // and goes through.
        f->ui.prompt.answerNext(IDCANCEL);
        f->views.selected = {ListKey::kAioFax | 2};
        f->doc->OnCommand(ID_EDIT_DELETE);
        QCOMPARE(f->doc->History().GetSnapshotCount(), count);

        // Drops the calls made so far, so the exact list at the end covers the confirmed Delete
        // alone.
        f->views.calls.clear();
        f->views.selected = {ListKey::kAioFax | 2, ListKey::kAioEmail | 1};
        f->doc->OnCommand(ID_EDIT_DELETE);
        // One prompt for each command, not for each row: the second Delete had two rows selected
        // and asked once.
        QCOMPARE(f->ui.prompt.ids(), (QList<int>{101, 101}));
        QCOMPARE(f->doc->History().GetSnapshotCount(), count + 1);
        const CAdrData d = f->Current();
        QVERIFY(!d.HasRecord(ADR_AIOFAX, 2));
        QVERIFY(!d.HasRecord(ADR_AIOEMAIL, 1));
        CAdrGroupAioFax g;
        d.GetAioFaxGroup(1, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{1});
        d.GetAioFaxGroup(2, &g);
        QCOMPARE(g.GetMemberIDs(), QList<quint16>{3});
        QVERIFY(f->doc->IsPcFaxModified());
        QVERIFY(f->doc->IsPrinterModified());
        QCOMPARE(f->views.calls, (QStringList{u"delete 10002"_s, u"delete 20001"_s, u"update"_s, u"status"_s}));
    }

    // Undo and Redo move in the history, refresh the list and keep the unsaved flags.
    void undoRedoKeepFlags()
    {
        startWithBook();
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_REDO));
        f->ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Changed"_s);
            return true;
        };
        // Entry 4 is in no group, so the step holds nothing but the renamed entry.
        f->views.selected = {ListKey::kAioFax | 4};
        f->doc->OnEdit();
        QVERIFY(f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        f->views.calls.clear();
        f->doc->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(f->views.calls, QStringList{u"refresh"_s});
        CAdrMemberAioFax r;
        f->Current().GetAioFax(4, &r);
        QCOMPARE(r.GetName(), u"Fax 4"_s);
        // The flag stays set even though the book again equals the one read at Start.
        QVERIFY(f->doc->IsPrinterModified());
        // The history is back at its first snapshot, so only Redo is left.
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        QVERIFY(f->doc->IsCommandEnabled(ID_EDIT_REDO));
        f->doc->OnCommand(ID_EDIT_REDO);
        f->Current().GetAioFax(4, &r);
        QCOMPARE(r.GetName(), u"Changed"_s);
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_REDO));
    }

    void editDeleteEnabling_data()
    {
        // Edit needs exactly one selected row and Delete at least one, and both need the list, not
        // the tree, to be active.
        QTest::addColumn<QList<quint32>>("rows");
        QTest::addColumn<bool>("listActive");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("del");
        QTest::newRow("none") << QList<quint32>{} << true << false << false;
        QTest::newRow("one") << QList<quint32>{0x10001} << true << true << true;
        QTest::newRow("two") << QList<quint32>{0x10001, 0x10002} << true << false << true;
        QTest::newRow("tree active") << QList<quint32>{0x10001} << false << false << false;
    }
    void editDeleteEnabling()
    {
        QFETCH(QList<quint32>, rows);
        QFETCH(bool, listActive);
        QFETCH(bool, edit);
        QFETCH(bool, del);
        // No entries are put on the device here; the result depends on the selected keys and the
        // active pane, not on the records behind them.
        QVERIFY(f->Start());
        f->views.selected = rows;
        f->views.listActive = listActive;
        QCOMPARE(f->doc->IsCommandEnabled(ID_TOOL_EDIT), edit);
        QCOMPARE(f->doc->IsCommandEnabled(ID_EDIT_DELETE), del);
    }
};

// Runs with a core application only, so no widgets can be created and the tests rely on the
// fixture's callbacks and recorded view calls.
QTEST_GUILESS_MAIN(TestDocumentCommands)
#include "TestDocumentCommands.moc"
