// The file commands over scripted user, views and gateway: questions, messages, history steps,
// unsaved flags and view updates, and what stays untouched when a command fails or is cancelled.
#include "FileCmdFakes.h"

#include "document/CommandIds.h"
#include "model/AdrCodes.h"

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

// The fake user, also answering the PC fax open dialog.
class OpenUi : public FakeUi
{
public:
    // Stays empty unless a test sets it, and an empty path is how the dialog reports that the user
    // cancelled.
    QString openPath;
    QString ChoosePcFaxOpenPath(const QString&) override
    {
        // Recorded before returning, so a cancelled dialog is logged as well as a completed one.
        dialogs << u"open"_s;
        return openPath;
    }
};

// One document with its fakes in a known state. StartWith must run before doc or files is used.
// The Edit helpers then make one book unsaved through the real edit command, so the flag and the
// history step come from the document itself.
struct Fixture : DocFixture
{
    // The document gets a plain pointer to this member through the services, so the fixture keeps
    // ownership.
    OpenUi user;
    // Borrowed: StartWith hands the object to the document, which owns it from then on. Null until
    // StartWith has run, and valid only while the document keeps that gateway.
    ScriptedFiles* files = nullptr;
    CAdrSubComm editedSubComm;
    // The scripted answer of the message settings editor: true is OK, false is Cancel.
    bool subCommOk = false;
    int subCommRuns = 0;

    // USB with printer fax 1 on the device and PC fax 1 in the default file; `online` false
    // when the device cannot be read.
    bool StartWith(bool online = true)
    {
        // Both books are filled before Start, so that the document loads these records when it
        // opens. Later tests count on exactly these two: printer fax 1 and PC fax 1.
        const auto fax = Fax(1);
        io->device.PutAioFax(&fax);
        const auto pc = PcFax(1);
        io->files[io->defaultPath].PutPcFax(&pc);
        // The start succeeds in the offline case too; the device goes away only afterwards. The
        // result is returned at the end so that tests can check it with QVERIFY.
        const bool ok = Start({u"-USB"_s}, [this](CAddressEditorDoc::Services& s) { s.ui = &user; });
        if (!online) {
            // The device stops answering: a reload fails and takes the book offline.
            io->readResult = 6;
            doc->OnCheckForUpdate();
        }
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The gateway is replaced after Start, since there is no document to give it to earlier.
        auto scripted = std::make_unique<ScriptedFiles>();
        files = scripted.get();
        doc->SetFileGateway(std::move(scripted));
        // Counts each run, also a cancelled one, and writes to s only on OK, so on Cancel the
        // caller's value comes back unchanged.
        doc->SetSubCommEditor([this](CAdrSubComm& s) {
            ++subCommRuns;
            if (subCommOk)
                s = editedSubComm;
            return subCommOk;
        });
        // Start and the failed reload leave traces. Reads succeed again from here, and the
        // recorded messages and view calls are emptied, so a test sees just what its own command
        // causes. A test that wants a failing read must set readResult after StartWith.
        io->readResult = 0;
        user.prompt.shown.clear();
        views.calls.clear();
        return ok;
    }

    void EditPrinter()
    {
        // Stands in for the user's edit dialog: changes the name and confirms. The new name lives
        // in the document but not on the device, which lets a test tell an edited record from a
        // reloaded one.
        user.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Edited"_s);
            return true;
        };
        // OnEdit works on the selection, so the key combines the kind of record with ID 1, the
        // entry StartWith created.
        views.selected = {ListKey::kAioFax | 1};
        doc->OnEdit();
        // QVERIFY in a helper ends just the helper, not the calling test. The failure is still
        // recorded, but the test goes on, with the view calls below not cleared.
        QVERIFY(doc->IsPrinterModified());
        // The edit updates the views itself; without this, tests that expect an exact list of view
        // calls would see those too.
        views.calls.clear();
    }
    void EditPcFax()
    {
        // Same pattern as EditPrinter, but for the PC fax book, so the other unsaved flag is set
        // and the printer book stays saved.
        user.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"Edited"_s);
            return true;
        };
        views.selected = {ListKey::kPcFax | 1};
        doc->OnEdit();
        QVERIFY(doc->IsPcFaxModified());
        views.calls.clear();
    }
};

// What a failed or refused command must leave alone.
struct State
{
    int position;
    int snapshots;
    bool pcFaxModified;
    bool printerModified;
    QString path;
    static State Of(const CAddressEditorDoc& doc)
    {
        return {doc.History().GetPosition(), doc.History().GetSnapshotCount(), doc.IsPcFaxModified(),
                doc.IsPrinterModified(), doc.GetPcFaxPath()};
    }
    // Compares member by member, so a single extra history step, a flipped flag or a changed path
    // makes two states differ.
    bool operator==(const State&) const = default;
};

} // namespace

// Qt Test calls the private slots. A slot with a matching _data function runs once per row of its
// table, and the QFETCH names must match the column names there.
class TestFileCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;

private Q_SLOTS:
    // Runs before each data row as well, so no row sees the edits, scripted results or messages of
    // an earlier one.
    void init() { f = std::make_unique<Fixture>(); }

    void enabling_data()
    {
        // The "offline" column holds the expected enabled state when the device cannot be read;
        // with a readable device each command in the table must be enabled.
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("offline");
        for (int id : {int(ID_FILE_NEW_PCFAX), int(ID_FILE_OPEN_PCFAX), int(ID_FILE_IMPORT), 32845, 32846, 32847,
                       int(ID_FILE_EXPORT), int(ID_VIEW_CUSTOMIZE), int(ID_EDIT_FIND), int(ID_FILE_UPDATE)})
            QTest::addRow("%d always", id) << id << true;
        for (int id : {int(ID_FILE_BACKUP), int(ID_FILE_RESTORE), int(ID_TOOL_MESSAGE_SETTINGS)})
            QTest::addRow("%d needs the device", id) << id << false;
    }

    void enabling()
    {
        QFETCH(int, command);
        QFETCH(bool, offline);
        QVERIFY(f->StartWith(true));
        bool handled = false;
        QVERIFY(f->doc->IsCommandEnabled(command, &handled));
        QVERIFY(handled);

        Fixture g; // a device that cannot be read, USB still chosen
        QVERIFY(g.StartWith(false));
        QVERIFY(!g.doc->IsPrinterOnline());
        // Read as: enabled offline exactly when the row says so. Backup, restore and message
        // settings expect false here, the others true.
        QCOMPARE(g.doc->IsCommandEnabled(command, &handled), offline);
    }

    void disabledCommandsDoNothing()
    {
        QVERIFY(f->StartWith(false));
        // True from OnCommand means the document took the command, not that it did something. A
        // disabled command is still consumed, and the checks below show that neither the gateway
        // nor the editor was reached.
        for (int id : {int(ID_FILE_BACKUP), int(ID_FILE_RESTORE), int(ID_TOOL_MESSAGE_SETTINGS)})
            QVERIFY(f->doc->OnCommand(id));
        QVERIFY(f->files->calls.isEmpty());
        QCOMPARE(f->subCommRuns, 0);
        // The list view's commands are not the document's.
        QVERIFY(!f->doc->OnCommand(ID_VIEW_CUSTOMIZE));
        QVERIFY(!f->doc->OnCommand(ID_EDIT_FIND));
        QVERIFY(!f->doc->OnCommand(ID_SORT_FIRST));
    }

    void newPcFaxBook_data()
    {
        QTest::addColumn<bool>("modified");
        // 0 means that no answer is queued, because no question is expected.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::addRow("saved book, no question") << false << 0 << true;
        QTest::addRow("unsaved, Yes") << true << int(IDYES) << true;
        QTest::addRow("unsaved, No") << true << int(IDNO) << false;
    }

    void newPcFaxBook()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, emptied);
        QVERIFY(f->StartWith());
        if (modified)
            f->EditPcFax();
        // Queued before the command runs, since the fake prompt answers while OnCommand is still
        // executing.
        if (answer)
            f->user.prompt.answerNext(answer);
        const State before = State::Of(*f->doc);

        QVERIFY(f->doc->OnCommand(ID_FILE_NEW_PCFAX));
        // The whole list is compared, so an unneeded question on a saved book fails just like a
        // missing one.
        QCOMPARE(f->user.prompt.ids(), modified ? QList<int>{129} : QList<int>{});
        if (!emptied) {
            QVERIFY(State::Of(*f->doc) == before);
            QCOMPARE(f->Current().GetRecordCount(ADR_PCFAX), 1);
            return;
        }
        // Only the PC fax book is emptied. The printer fax must survive, and its unsaved flag must
        // stay as it was.
        QCOMPARE(f->Current().GetRecordCount(ADR_PCFAX), 0);
        QCOMPARE(f->Current().GetRecordCount(ADR_AIOFAX), 1);
        // The new book has no file yet, so the path is empty instead of still naming the old file.
        QCOMPARE(f->doc->GetPcFaxPath(), QString());
        QVERIFY(!f->doc->IsPcFaxModified());
        QCOMPARE(f->doc->IsPrinterModified(), before.printerModified);
        QVERIFY(f->views.calls.contains(u"refresh"_s));
        // No file was written: the old file still holds its entry.
        QCOMPARE(f->io->files[f->io->defaultPath].GetRecordCount(ADR_PCFAX), 1);
    }

    void openPcFaxBook_data()
    {
        QTest::addColumn<int>("answer"); // to string 130; 0: the book is saved, no question
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("opened");
        QTest::addRow("saved book, opened") << 0 << u"/docs/other.sad"_s << QList<int>{} << true;
        QTest::addRow("unsaved, Yes, opened") << int(IDYES) << u"/docs/other.sad"_s << QList<int>{130} << true;
        QTest::addRow("unsaved, No") << int(IDNO) << u"/docs/other.sad"_s << QList<int>{130} << false;
        QTest::addRow("dialog cancelled") << 0 << QString() << QList<int>{} << false;
        // The question comes before the file is read: 130 is answered with Yes, and only then does
        // the read fail with 61314. The path is never added to the scripted files, which is what
        // makes it unreadable.
        QTest::addRow("unreadable file") << int(IDYES) << u"/docs/broken.sad"_s << QList<int>{130, 61314} << false;
    }

    void openPcFaxBook()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(QList<int>, messages);
        QFETCH(bool, opened);
        QVERIFY(f->StartWith());
        CAdrData other;
        // ID 7 does not occur in the start book, so the checks can tell replacing from merging:
        // after opening, 7 must be there and 1 must be gone.
        const auto p7 = PcFax(7, u"Seven"_s);
        other.PutPcFax(&p7);
        f->io->files.insert(u"/docs/other.sad"_s, other);
        if (answer) {
            f->EditPcFax();
            f->user.prompt.answerNext(answer);
        }
        f->user.openPath = chosen;
        const State before = State::Of(*f->doc);

        QVERIFY(f->doc->OnCommand(ID_FILE_OPEN_PCFAX));
        QCOMPARE(f->user.prompt.ids(), messages);
        // Another book in the list: nothing of the old selection stays.
        QCOMPARE(f->views.forgotten, opened ? 1 : 0);
        if (!opened) {
            // On No, on cancel and on a failed read, the old book keeps its path, its unsaved flag
            // and its history.
            QVERIFY(State::Of(*f->doc) == before);
            QVERIFY(f->Current().HasRecord(ADR_PCFAX, 1));
            return;
        }
        QCOMPARE(f->doc->GetPcFaxPath(), u"/docs/other.sad"_s);
        QVERIFY(!f->doc->IsPcFaxModified());
        QVERIFY(!f->Current().HasRecord(ADR_PCFAX, 1));
        QVERIFY(f->Current().HasRecord(ADR_PCFAX, 7));
        QVERIFY(f->Current().HasRecord(ADR_AIOFAX, 1));
        QVERIFY(f->views.calls.contains(u"refresh"_s));
    }

    // Import: the limits under the ID policy, the step, the flag of the last book, where the
    // list goes, and the message.
    void import_data()
    {
        QTest::addColumn<bool>("online");
        // The book the import reports as last received: 0 is PC fax, 1 printer fax, 2 e-mail. The
        // unsaved flag and the node to show both follow from it.
        QTest::addColumn<int>("lastBook");
        QTest::addColumn<int>("selectedNode");
        // "update" is expected when the selected node already covers the imported records, such as
        // the root for e-mail. Otherwise the list moves to the node of the last book: from the fax
        // node, a PC fax import gives "select 6".
        QTest::addColumn<QStringList>("viewCalls");
        QTest::addRow("PC fax, PC fax node shown") << true << 0 << int(NODE_PCFAX) << QStringList{u"update"_s};
        QTest::addRow("PC fax, from the fax node") << true << 0 << int(NODE_AIOFAX) << QStringList{u"select 6"_s};
        QTest::addRow("printer fax, printer node") << true << 1 << int(NODE_PRINTER) << QStringList{u"update"_s};
        QTest::addRow("printer fax, from PC fax") << true << 1 << int(NODE_PCFAX) << QStringList{u"select 3"_s};
        QTest::addRow("e-mail, root") << true << 2 << int(NODE_ROOT) << QStringList{u"update"_s};
        QTest::addRow("e-mail, from fax") << true << 2 << int(NODE_AIOFAX) << QStringList{u"select 4"_s};
        QTest::addRow("offline, PC fax") << false << 0 << int(NODE_ROOT) << QStringList{u"update"_s};
    }

    void import()
    {
        QFETCH(bool, online);
        QFETCH(int, lastBook);
        QFETCH(int, selectedNode);
        QFETCH(QStringList, viewCalls);
        QVERIFY(f->StartWith(online));
        f->views.node = selectedNode;
        f->files->lastBookOut = lastBook;
        // Adds one record of the kind that lastBook names, under an ID the start data does not
        // use, so nothing is overwritten.
        f->files->fill = [lastBook](CAdrData& d) {
            if (lastBook == 0) {
                const auto r = PcFax(2, u"Imported"_s);
                d.PutPcFax(&r);
            } else if (lastBook == 1) {
                const auto r = Fax(5, u"Imported"_s);
                d.PutAioFax(&r);
            } else {
                const auto r = Email(3);
                d.PutAioEmail(&r);
            }
        };
        // Read after StartWith, as starting may already have made snapshots; the test looks at the
        // difference only.
        const int snapshots = f->doc->History().GetSnapshotCount();

        QVERIFY(f->doc->OnCommand(32846)); // a number that shares the handler
        QCOMPARE(f->files->calls, QStringList{u"import"_s});
        QCOMPARE(f->files->printerFlag, online);
        // The limits are free IDs: 500 for PC fax less ID 1 gives 499, and 200 for printer fax
        // less ID 1 gives 199. No e-mail entry is in use, so 100 stay free. Offline both printer
        // limits are 0, so nothing can be imported into a book that cannot be read.
        QCOMPARE(f->files->limits[0], 499); // PC fax 1 is used
        QCOMPARE(f->files->limits[1], online ? 199 : 0);
        QCOMPARE(f->files->limits[2], online ? 100 : 0);
        QCOMPARE(f->user.prompt.ids(), QList<int>{61309});
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots + 1);
        // Exactly one flag is set, depending on the last book; an e-mail import counts as a
        // printer change.
        QCOMPARE(f->doc->IsPcFaxModified(), lastBook == 0);
        QCOMPARE(f->doc->IsPrinterModified(), lastBook != 0);
        QCOMPARE(f->views.calls, viewCalls);
        // The imported record is marked as changed, the old ones are not.
        const CAdrData now = f->Current();
        if (lastBook == 0) {
            CAdrMemberPcFax r, old;
            QCOMPARE(now.GetPcFax(2, &r), ADR_GET_OK);
            QVERIFY(r.GetModified() != 0);
            QCOMPARE(now.GetPcFax(1, &old), ADR_GET_OK);
            QCOMPARE(old.GetModified(), 0);
        }
    }

    void importPolicyLargest()
    {
        // The second argument is the ID policy, 2 being largest. It is set before StartWith so
        // that the document starts under it.
        DocFixture::SetConfig(1, 2);
        QVERIFY(f->StartWith());
        // 10 is a cancelled import. The book stays as it was, so the free IDs counted afterwards
        // are the same ones the import was given.
        f->files->result = 10;
        f->doc->OnImport();
        // Largest: only the IDs above the highest in use count for the printer books; PC fax
        // entries always take the smallest free IDs, so all free ones count.
        CAdrData d = f->Current();
        QCOMPARE(f->files->limits, (QList<int>{d.GetFreeIDCount(ADR_PCFAX, false), d.GetFreeIDCount(ADR_AIOFAX, true),
                                               d.GetFreeIDCount(ADR_AIOEMAIL, true)}));
    }

    void importCap_data()
    {
        QTest::addColumn<int>("policy");       // 2: largest
        QTest::addColumn<int>("pcFaxEntries"); // besides ID 500
        QTest::addColumn<int>("limit");        // the PC fax cap handed to the import
        QTest::addColumn<int>("message");
        // IDs 1 and 500 are in use, so 500 - 2 = 498 remain. Counting only above the highest ID
        // would give 0 here, which is why this row uses the largest policy.
        QTest::addRow("largest, ID 500 in use") << 2 << 1 << 498 << 61309;
        // The loop adds IDs 2 to 499; with 1 and 500 that makes 500 entries and no room. The user
        // then gets message 2000 instead of the usual 61309.
        QTest::addRow("book full") << 1 << 499 << 0 << 2000;
        QTest::addRow("book full, largest") << 2 << 499 << 0 << 2000;
    }

    // With no room for the file's entries nothing is imported, and the user is told why.
    void importCap()
    {
        QFETCH(int, policy);
        QFETCH(int, pcFaxEntries);
        QFETCH(int, limit);
        QFETCH(int, message);
        DocFixture::SetConfig(1, policy);
        CAdrData& file = f->io->files[f->io->defaultPath];
        // Starts at 2 because StartWith adds ID 1 itself. With pcFaxEntries 1 the loop does not
        // run. The file must be filled before StartWith, which loads it.
        for (int id = 2; id <= pcFaxEntries; ++id) {
            const auto r = PcFax(quint16(id));
            file.PutPcFax(&r);
        }
        const auto last = PcFax(500);
        file.PutPcFax(&last);
        QVERIFY(f->StartWith());
        // Copies the gateway pointer, so this must come after StartWith has set it. The limits are
        // looked at when the import runs, not when the lambda is made.
        f->files->fill = [files = f->files](CAdrData& d) {
            // What the import returns is capped: without room, nothing.
            if (files->limits[0] > 0) {
                const auto r = PcFax(2, u"Imported"_s);
                d.PutPcFax(&r);
            }
        };
        // -1 reports that no book received anything, matching the script above when the limit is
        // 0.
        f->files->lastBookOut = limit > 0 ? 0 : -1;
        const int snapshots = f->doc->History().GetSnapshotCount();
        f->doc->OnImport();
        QCOMPARE(f->files->limits[0], limit);
        QCOMPARE(f->user.prompt.ids(), QList<int>{message});
        QCOMPARE(f->doc->IsPcFaxModified(), limit > 0);
        // A full book must not gain a history step, or undo would offer a step that changes
        // nothing.
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots + (limit > 0 ? 1 : 0));
    }

    void importAddingNothing_data()
    {
        QTest::addColumn<bool>("bookHasEntries");
        QTest::addRow("PC fax book with entries") << true;
        QTest::addRow("empty PC fax book") << false;
    }

    void importAddingNothing()
    {
        QFETCH(bool, bookHasEntries);
        QVERIFY(f->StartWith());
        if (!bookHasEntries) {
            // The book is saved at this point, so no question is asked and the prompt list stays
            // empty for the check below.
            f->doc->OnNewPcFaxFile();
            f->views.calls.clear();
        }
        const int snapshots = f->doc->History().GetSnapshotCount();
        f->files->lastBookOut = -1; // nothing received
        f->doc->OnImport();
        QCOMPARE(f->user.prompt.ids(), QList<int>{61309});
        // An import that received nothing is treated like one into the PC fax book: the flag is
        // set if that book holds entries, and the printer flag stays clear.
        QCOMPARE(f->doc->IsPcFaxModified(), bookHasEntries);
        QVERIFY(!f->doc->IsPrinterModified());
        // The step is made only when the book holds entries.
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots + (bookHasEntries ? 1 : 0));
    }

    void failuresLeaveEverything_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("messages");
        // Result 10 is a cancel and gives no message, whatever the command. The other nonzero
        // results give one error: 61314 when reading into the book, 61315 when writing out of it.
        QTest::addRow("import cancelled") << int(ID_FILE_IMPORT) << 10 << QList<int>{};
        QTest::addRow("import failed") << int(ID_FILE_IMPORT) << 2 << QList<int>{61314};
        QTest::addRow("import corrupt") << int(ID_FILE_IMPORT) << 14 << QList<int>{61314};
        QTest::addRow("import no free ID") << int(ID_FILE_IMPORT) << 11 << QList<int>{61314};
        // Successful exports and backups are listed with the failures because they too must leave
        // the document as it was.
        QTest::addRow("export done") << int(ID_FILE_EXPORT) << 0 << QList<int>{61347};
        QTest::addRow("export cancelled") << int(ID_FILE_EXPORT) << 10 << QList<int>{};
        QTest::addRow("export failed") << int(ID_FILE_EXPORT) << 9 << QList<int>{61315};
        QTest::addRow("backup done") << int(ID_FILE_BACKUP) << 0 << QList<int>{61316};
        QTest::addRow("backup cancelled") << int(ID_FILE_BACKUP) << 10 << QList<int>{};
        QTest::addRow("backup failed") << int(ID_FILE_BACKUP) << 5 << QList<int>{61315};
        QTest::addRow("restore cancelled") << int(ID_FILE_RESTORE) << 10 << QList<int>{};
        QTest::addRow("restore failed") << int(ID_FILE_RESTORE) << 6 << QList<int>{61314};
        QTest::addRow("restore corrupt") << int(ID_FILE_RESTORE) << 14 << QList<int>{61314};
    }

    void failuresLeaveEverything()
    {
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(QList<int>, messages);
        QVERIFY(f->StartWith());
        // Makes the PC fax book unsaved first, so the comparison also catches a command that
        // clears the flag. It brings no question: backup asks about printer changes only.
        f->EditPcFax();
        f->files->result = quint16(result);
        f->files->lastBookOut = 1;
        // If the document took over anything from this script despite the result, fax 9 would turn
        // up in the book.
        f->files->fill = [](CAdrData& d) {
            const auto r = Fax(9);
            d.PutAioFax(&r);
        };
        const State before = State::Of(*f->doc);
        QVERIFY(f->doc->OnCommand(command));
        QCOMPARE(f->user.prompt.ids(), messages);
        QVERIFY(State::Of(*f->doc) == before);
        QVERIFY(!f->Current().HasRecord(ADR_AIOFAX, 9));
        QVERIFY(f->views.calls.isEmpty());
        // Tests the flag for export alone; in the other rows the expected value is the flag
        // itself.
        QCOMPARE(f->files->printerFlag, command == ID_FILE_EXPORT ? true : f->files->printerFlag);
    }

    void backupAsksToSaveFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("Yes saves, then backs up") << int(IDYES);
        QTest::addRow("No backs up the device's older data") << int(IDNO);
    }

    void backupAsksToSaveFirst()
    {
        QFETCH(int, answer);
        QVERIFY(f->StartWith());
        f->EditPrinter();
        f->user.prompt.answerNext(answer);
        const int deviceCalls = f->io->deviceCalls;
        f->doc->OnBackup();
        // The order matters: the question about saving comes first, the success message last. Both
        // answers lead to a backup, so No here does not mean cancel.
        QCOMPARE(f->user.prompt.ids(), (QList<int>{117, 61316}));
        QCOMPARE(f->files->calls, QStringList{u"backup"_s});
        // Saving goes through io and the backup through the gateway, so a higher device count
        // shows that Yes wrote the device. With No the count stays equal.
        QCOMPARE(f->io->deviceCalls > deviceCalls, answer == IDYES);
        // After No the edits are still unsaved, so the flag must remain for the question at
        // closing.
        QCOMPARE(f->doc->IsPrinterModified(), answer == IDNO);
    }

    void restoreMarksThePrinterBook_data()
    {
        QTest::addColumn<int>("selectedNode");
        QTest::addColumn<QStringList>("viewCalls");
        QTest::addRow("printer node") << int(NODE_PRINTER) << QStringList{u"update"_s};
        QTest::addRow("root") << int(NODE_ROOT) << QStringList{u"update"_s};
        // A restore changes the printer books as a whole, so the list moves to "select 2" even
        // from the fax node, unlike an import that names a single book.
        QTest::addRow("fax node") << int(NODE_AIOFAX) << QStringList{u"select 2"_s};
        QTest::addRow("PC fax node") << int(NODE_PCFAX) << QStringList{u"select 2"_s};
    }

    void restoreMarksThePrinterBook()
    {
        QFETCH(int, selectedNode);
        QFETCH(QStringList, viewCalls);
        QVERIFY(f->StartWith());
        f->views.node = selectedNode;
        // Acts like a backup that replaces the printer data: it drops the five printer kinds, then
        // adds fax 4. Fax 1 must therefore be gone afterwards, while PC fax 1 stays.
        f->files->fill = [](CAdrData& d) {
            for (quint16 k : {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP})
                d.RemoveKind(k);
            const auto r = Fax(4, u"From backup"_s);
            d.PutAioFax(&r);
        };
        const int deviceCalls = f->io->deviceCalls;
        f->doc->OnRestore();
        QCOMPARE(f->user.prompt.ids(), QList<int>{61348});
        QVERIFY(f->doc->IsPrinterModified());
        QVERIFY(!f->doc->IsPcFaxModified());
        QCOMPARE(f->views.calls, viewCalls);
        const CAdrData now = f->Current();
        QVERIFY(!now.HasRecord(ADR_AIOFAX, 1));
        QVERIFY(now.HasRecord(ADR_AIOFAX, 4));
        QVERIFY(now.HasRecord(ADR_PCFAX, 1));      // the PC fax book is not touched
        QCOMPARE(f->io->deviceCalls, deviceCalls); // the device is not written

        // Closing afterwards asks to save.
        f->user.prompt.answerNext(IDCANCEL);
        QCOMPARE(f->doc->QueryCloseDocument(), 0);
        QCOMPARE(f->user.prompt.ids().last(), 61243);
    }

    void checkForUpdatedInformation_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("readResult");
        QTest::addColumn<bool>("reloaded");
        QTest::addRow("saved book") << false << 0 << 0 << true;
        QTest::addRow("unsaved, Yes") << true << int(IDYES) << 0 << true;
        QTest::addRow("unsaved, No") << true << int(IDNO) << 0 << false;
        // 12 is the busy device, which is reported to the user; 10 is a cancelled read, which is
        // silent. Both leave the book alone.
        QTest::addRow("device busy") << true << int(IDYES) << 12 << false;
        QTest::addRow("read cancelled") << false << 0 << 10 << false;
    }

    void checkForUpdatedInformation()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(int, readResult);
        QFETCH(bool, reloaded);
        QVERIFY(f->StartWith());
        if (modified) {
            f->EditPrinter();
            f->user.prompt.answerNext(answer);
        }
        // The device changed behind the program's back.
        const auto fresh = Fax(2, u"New on the device"_s);
        f->io->device.PutAioFax(&fresh);
        // Has to follow StartWith, which sets the result back to 0.
        f->io->readResult = quint16(readResult);
        const State before = State::Of(*f->doc);
        const int deviceCalls = f->io->deviceCalls;

        QVERIFY(f->doc->OnCommand(ID_FILE_UPDATE));
        if (modified)
            QCOMPARE(f->user.prompt.ids().first(), 61286);
        // No must stop the command before the device is touched, not just discard what was read.
        if (answer == IDNO)
            QCOMPARE(f->io->deviceCalls, deviceCalls);
        if (readResult == 12)
            QCOMPARE(f->user.prompt.ids(), (QList<int>{61286, 135})); // reported once
        if (!reloaded) {
            QVERIFY(State::Of(*f->doc) == before);
            QVERIFY(!f->Current().HasRecord(ADR_AIOFAX, 2));
            return;
        }
        QVERIFY(!f->doc->IsPrinterModified());
        CAdrMemberAioFax r;
        QCOMPARE(f->Current().GetAioFax(1, &r), ADR_GET_OK);
        // The reload replaces the printer book instead of merging into it: "Edited" gives way to
        // the name on the device, while the PC fax book is kept.
        QCOMPARE(r.GetName(), u"Fax 1"_s); // the unsaved edit is gone
        QVERIFY(f->Current().HasRecord(ADR_AIOFAX, 2));
        QVERIFY(f->Current().HasRecord(ADR_PCFAX, 1));
        QVERIFY(f->views.calls.contains(u"refresh"_s));
    }

    void messageSettings_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("stored");
        QTest::addRow("cancel") << false << u"Changed"_s << false;
        QTest::addRow("OK unchanged") << true << u"Scan"_s << false;
        QTest::addRow("OK changed") << true << u"Changed"_s << true;
    }

    void messageSettings()
    {
        QFETCH(bool, ok);
        QFETCH(QString, subject);
        QFETCH(bool, stored);
        // Stored on the device before StartWith, so the document loads this text and the editor
        // starts from it.
        CAdrSubComm device;
        device.SetSubject(u"Scan"_s);
        device.SetBody(u"Line 1\nLine 2"_s);
        f->io->device.SetSubComm(&device);
        QVERIFY(f->StartWith());
        f->subCommOk = ok;
        // A copy of the stored settings with just the subject replaced. In the "OK unchanged" row
        // it equals what the document has, which shows that OK alone makes neither a step nor an
        // unsaved flag.
        f->editedSubComm = device;
        f->editedSubComm.SetSubject(subject);
        const State before = State::Of(*f->doc);

        QVERIFY(f->doc->OnCommand(ID_TOOL_MESSAGE_SETTINGS));
        // The editor is opened once in each row, so the Cancel row fails to store because of its
        // answer and not because the editor was skipped.
        QCOMPARE(f->subCommRuns, 1);
        CAdrSubComm now;
        f->Current().GetSubComm(&now);
        QCOMPARE(now.GetSubject(), stored ? subject : u"Scan"_s);
        // The line break in the body must come through unchanged, whether or not the subject is
        // stored.
        QCOMPARE(now.GetBody(), u"Line 1\nLine 2"_s);
        QCOMPARE(f->doc->IsPrinterModified(), stored);
        QCOMPARE(f->doc->History().GetSnapshotCount(), before.snapshots + (stored ? 1 : 0));
        // The message settings are not part of the address list, so even a stored change needs no
        // view update.
        QVERIFY(f->views.calls.isEmpty());
    }
};

// Runs with a QCoreApplication and no GUI, which works because dialogs, prompts and views are
// fakes. The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "TestFileCommands.moc"
