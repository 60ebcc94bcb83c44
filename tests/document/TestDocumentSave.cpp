// Document state: start-up, closing, Save All in every combination, the PC fax saves, saving to
// the device with its result reports, the connection loop, and the share synchronisation after a
// save over the sandbox share layer.
#include "DocFixture.h"

#include "document/CommandIds.h"
#include "model/AdrCodes.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSandbox.h"

#include <QDir>
#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {
void PutFax(CAdrData& d, quint16 id, const QString& name = {})
{
    const auto r = Fax(id, name);
    d.PutAioFax(&r);
}

// A document whose server entry 1 can be given shared folders of a sandbox share layer, with
// the scan user "scanuser" and the state file in the fixture's folder.
struct ShareSetup
{
    DocFixture& f;
    QString folderA = f.dir.filePath(u"A"_s);
    QString folderB = f.dir.filePath(u"B"_s);
    CShareSystemSandbox sys{f.dir.filePath(u"box"_s)};
    CScanShare share{sys, f.ui};
    CDocShareOps ops{share, f.ui, false, [] { return std::unique_ptr<IElevatedHelper>(); }};
    CQuickSettingFile stateFile{f.ui, f.dir.filePath(u"state/"_s)};

    explicit ShareSetup(DocFixture& fixture) : f(fixture) {}

    bool Start()
    {
        if (!QDir().mkpath(folderA) || !QDir().mkpath(folderB) || sys.AddAccount(u"scanuser"_s, u"pw"_s, {}) != 0)
            return false;
        CAdrMemberAioServer s;
        s.SetID(1);
        s.SetName(u"Scan"_s);
        s.SetServerType(CAdrMemberAioServer::kTypeSmb);
        s.SetShareName(u"SCAN_AAAA0001$"_s);
        s.SetLoginName(u"scanuser"_s);
        s.SetLoginPassword(u"pw"_s);
        f.io->device.PutAioServer(&s);
        if (!f.Start({u"-USB"_s}, [this](CAddressEditorDoc::Services& svc) {
                svc.scanShare = &share;
                svc.shareOps = &ops;
                svc.stateFile = &stateFile;
            }))
            return false;
        CQuickSettingState q;
        q.m_scanUserName = u"scanuser"_s;
        q.m_scanUserPassword = u"pw"_s;
        q.m_bScanUserCreated = true;
        f.doc->SetQuickSettingState(q);
        return true;
    }
    // A new run of the program against the same device and state file.
    bool Restart()
    {
        const CAdrData device = f.io->device;
        f.doc.reset();
        f.gateway = std::make_unique<FakeGateway>();
        f.io = f.gateway.get();
        f.io->device = device;
        return f.Start({u"-USB"_s}, [this](CAddressEditorDoc::Services& svc) {
            svc.scanShare = &share;
            svc.shareOps = &ops;
            svc.stateFile = &stateFile;
        });
    }
    // The server entry dialog gives entry 1 an auto-shared folder.
    void EditShare(const QString& folder, const QString& shareName)
    {
        f.ui.aioServer = [=](const CAdrData&, CAdrMemberAioServer& r, CAdrShareData& sh) {
            r.SetShareName(shareName);
            sh.SetServerID(r.GetID());
            sh.SetShareName(shareName);
            sh.SetFolder(folder);
            sh.SetComputer(u"SANDBOXPC"_s);
            sh.SetLoginName(u"scanuser"_s);
            sh.SetLoginPassword(u"pw"_s);
            sh.SetAutoShare(1);
            sh.SetShared(0);
            return true;
        };
        f.views.selected = {ListKey::kAioServer | 1};
        f.doc->OnEdit();
    }
    QStringList Shares()
    {
        QList<ShareInfo> list;
        sys.EnumShares(list);
        QStringList out;
        for (const ShareInfo& i : list)
            out << i.name + u'=' + QDir(i.path).dirName();
        out.sort();
        return out;
    }
};

} // namespace

class TestDocumentSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocFixture> f;

    // Online with fax 1 on the device and PC fax entry 1 in the default file.
    void startOnline()
    {
        PutFax(f->io->device, 1);
        CAdrMemberPcFax p;
        p.SetID(1);
        p.SetName(u"P1"_s);
        f->io->files[f->io->defaultPath].PutPcFax(&p);
        QVERIFY(f->Start());
        QVERIFY(f->doc->IsPrinterOnline());
        QCOMPARE(f->doc->GetPcFaxPath(), f->io->defaultPath);
    }
    // One edit in each book.
    void editBoth()
    {
        f->ui.aioFax = [](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Edited fax"_s);
            return true;
        };
        f->ui.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"Edited PC"_s);
            return true;
        };
        f->views.selected = {ListKey::kAioFax | 1};
        f->doc->OnEdit();
        f->views.selected = {ListKey::kPcFax | 1};
        f->doc->OnEdit();
        QVERIFY(f->doc->IsPrinterModified());
        QVERIFY(f->doc->IsPcFaxModified());
        f->views.calls.clear();
        f->ui.prompt.shown.clear();
        f->ui.dialogs.clear();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DocFixture>();
        DocFixture::SetConfig(1, 1);
    }
    void cleanup() { f.reset(); }

    // --- Start-up ---

    void startupNoSettingsCancel()
    {
        QVERIFY(!f->Start({}));
        QCOMPARE(f->ui.dialogs, QStringList{u"connection"_s});
        QCOMPARE(f->io->deviceCalls, 0);
    }

    void startupUsbSwitchNeverAsks()
    {
        CUserInfo().SetConTypeSave(0);
        QVERIFY(f->Start({u"-USB"_s}));
        QVERIFY(f->ui.dialogs.isEmpty());
        QCOMPARE(f->doc->GetConnectType(), 0);
        QVERIFY(f->doc->IsPrinterOnline());
        QVERIFY(!f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        QCOMPARE(f->doc->History().GetSnapshotCount(), 1);
    }

    // The address after "NET" is not taken for a PC fax file; the last file is.
    void startupNetSwitch()
    {
        f->io->files.insert(u"/docs/last.sad"_s, CAdrData());
        CUserInfo().SetLastFileName(u"/docs/last.sad"_s);
        QVERIFY(f->Start({u"/NET"_s, u"127.0.0.9"_s}));
        QCOMPARE(f->doc->GetConnectType(), 1);
        QCOMPARE(f->io->lastAddress, u"127.0.0.9"_s);
        QCOMPARE(f->doc->GetPcFaxPath(), u"/docs/last.sad"_s);
    }

    void startupSavedSetting()
    {
        CUserInfo info;
        info.SetDestType(1);
        info.SetDeviceURI(u"127.0.0.5"_s);
        info.SetConTypeSave(1);
        QVERIFY(f->Start({}));
        QVERIFY(f->ui.dialogs.isEmpty());
        QCOMPARE(f->io->lastAddress, u"127.0.0.5"_s);
    }

    // Device switched off: retry question; No reopens the dialog with the previous choice;
    // Offline there starts with an empty, unavailable Printer Address Book.
    void startupDeviceOffThenOffline()
    {
        CUserInfo info;
        info.SetDestType(0);
        info.SetConTypeSave(0);
        f->io->readResult = 7;
        QList<int> preselected;
        f->ui.connection = [&](ConnectionChoice& c) {
            preselected << c.connectType;
            if (preselected.size() == 1)
                return true; // USB as preselected
            c.connectType = 2;
            return true;
        };
        f->ui.prompt.answerNext(IDYES); // try again: still nothing
        f->ui.prompt.answerNext(IDNO);
        QVERIFY(f->Start({}));
        QCOMPARE(preselected, (QList<int>{0, 0}));
        QCOMPARE(f->io->deviceCalls, 2);
        QCOMPARE(f->ui.prompt.ids(), (QList<int>{0, 0}));
        QVERIFY(f->ui.prompt.shown[0].text.startsWith(Str(147) + u'\n' + Str(148)));
        QCOMPARE(f->doc->GetConnectType(), 2);
        QVERIFY(!f->doc->IsPrinterOnline());
        QVERIFY(!f->doc->IsPrinterBookLoaded());
        QVERIFY(!f->doc->IsCommandEnabled(ID_TOOL_NEW_AIOFAX));
        QVERIFY(f->doc->IsCommandEnabled(ID_TOOL_NEW_PCFAX));
        QCOMPARE(CUserInfo().GetConTypeSave(), 0);
    }

    void startupRetryCancelEnds()
    {
        f->io->readResult = 7;
        f->ui.prompt.answerNext(IDCANCEL);
        QVERIFY(!f->Start({u"-USB"_s}));
    }

    // A device that does not answer outside the loop: the caution, which can be switched off.
    void cautionSuppression()
    {
        startOnline();
        f->io->readResult = 7;
        f->ui.cautionSuppress = true;
        CAdrData d;
        QCOMPARE(f->doc->ConnectAndRead(&d), quint16(7));
        QCOMPARE(f->ui.dialogs, QStringList{u"caution"_s});
        QCOMPARE(f->ui.cautionDevice, Str(2607));
        QVERIFY(!f->doc->IsPrinterOnline());
        ConfigRecord c;
        CUserInfo().GetConfig(c);
        QCOMPARE(c.messageFlags & ConfigRecord::kSuppressConnectCaution, 1u);
        QCOMPARE(f->doc->ConnectAndRead(&d), quint16(7));
        QCOMPARE(f->ui.dialogs, QStringList{u"caution"_s});
        f->io->readResult = 8;
        QCOMPARE(f->doc->ConnectAndRead(&d), quint16(8));
        QCOMPARE(f->ui.prompt.shown.last().text, Str(193) + u" (8)"_s);
        DocFixture::SetConfig(0, 1);
        QCOMPARE(f->doc->ConnectAndRead(&d), quint16(9));
    }

    // --- Closing ---

    void queryClose_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("no changes") << false << true << 0 << 1 << QStringList{} << QList<int>{};
        QTest::newRow("cancel") << true << true << int(IDCANCEL) << 0 << QStringList{} << QList<int>{61243};
        QTest::newRow("no") << true << true << int(IDNO) << 1 << QStringList{} << QList<int>{61243};
        QTest::newRow("yes, file") << true << true << int(IDYES) << 1 << QStringList{} << QList<int>{61243};
        // Only the PC fax book is saved; the printer changes keep the window open, and the user
        // is told so.
        QTest::newRow("yes, no file") << true << false << int(IDYES) << 0 << QStringList{u"saveAs"_s}
                                      << QList<int>{61243, 2001};
        QTest::newRow("yes, save fails") << true << true << int(-1) << 0 << QStringList{}
                                         << QList<int>{61243, 61315, 2001};
    }
    void queryClose()
    {
        QFETCH(bool, changed);
        QFETCH(bool, hasFile);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(QStringList, dialogs);
        QFETCH(QList<int>, messages);
        if (!hasFile) {
            // No PC fax file could be used at start-up: Yes saves only the PC fax book, through
            // the Save As chooser.
            f->io->defaultPath.clear();
            PutFax(f->io->device, 1);
            CAdrMemberPcFax p;
            p.SetID(1);
            f->io->files[QString()].PutPcFax(&p); // read from no file: the fake's "no path"
            QVERIFY(f->Start({u"-USB"_s}));
            QVERIFY(f->doc->GetPcFaxPath().isEmpty());
        } else {
            startOnline();
        }
        if (changed)
            editBoth();
        f->ui.dialogs.clear();
        f->ui.savePath = u"/docs/new.sad"_s;
        if (answer == -1) {
            answer = IDYES;
            f->io->fileWriteResult = 5;
        }
        if (answer)
            f->ui.prompt.answerNext(answer);
        const int calls = f->io->deviceCalls;
        QCOMPARE(f->doc->QueryCloseDocument(), result);
        QCOMPARE(f->ui.prompt.ids(), messages);
        QCOMPARE(f->ui.dialogs, dialogs);
        if (answer == IDYES && !f->io->fileWriteResult) {
            QVERIFY(!f->doc->IsPcFaxModified());
            QCOMPARE(f->io->deviceCalls, hasFile ? calls + 1 : calls);
            QCOMPARE(f->doc->IsPrinterModified(), !hasFile);
            if (!hasFile)
                QCOMPARE(f->doc->GetPcFaxPath(), u"/docs/new.sad"_s);
        }
    }

    // Yes to the close question, and a book could not be saved: the window stays open, nothing
    // is dropped, and the message says which book and why.
    void closeSaysWhy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("books");
        QTest::addColumn<int>("reason");
        QTest::addRow("no file: only Save As ran") << u"no file"_s << QList<int>{61243, 2001} << 2003 << 2005;
        QTest::addRow("device access off") << u"access off"_s << QList<int>{61243, 2001} << 2003 << 2007;
        QTest::addRow("device unreachable") << u"unreachable"_s << QList<int>{61243, 61349, 2001} << 2003 << 2008;
        QTest::addRow("PC fax file not written") << u"file fails"_s << QList<int>{61243, 61315, 2001} << 2002 << 2009;
    }
    void closeSaysWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QList<int>, messages);
        QFETCH(int, books);
        QFETCH(int, reason);
        if (situation == u"no file"_s) {
            f->io->defaultPath.clear();
            PutFax(f->io->device, 1);
            CAdrMemberPcFax p;
            p.SetID(1);
            f->io->files[QString()].PutPcFax(&p);
            QVERIFY(f->Start({u"-USB"_s}));
            f->ui.savePath = u"/docs/new.sad"_s;
        } else {
            startOnline();
        }
        editBoth();
        if (situation == u"access off"_s)
            DocFixture::SetConfig(0, 1);
        else if (situation == u"unreachable"_s)
            f->io->updateResult = 6;
        else if (situation == u"file fails"_s)
            f->io->fileWriteResult = 5;
        f->ui.prompt.answerNext(IDYES);
        QCOMPARE(f->doc->QueryCloseDocument(), 0);
        QCOMPARE(f->ui.prompt.ids(), messages);
        const QString text = f->ui.prompt.shown.last().text;
        QVERIFY2(text.contains(Str(books)) && text.contains(Str(reason)), qPrintable(text));
        // Below it, the PC fax book's file or the device the Printer Address Book is on.
        const QString named = books == 2002 ? Str(61209) + u": "_s + QDir::toNativeSeparators(f->io->defaultPath)
                                            : Str(61205) + u": "_s + Str(2607);
        QCOMPARE(f->ui.prompt.shown.last().detail, named);
        QCOMPARE(f->doc->IsPrinterModified(), books != 2002);
        QCOMPARE(f->doc->IsPcFaxModified(), books != 2003);
    }

    // --- Save All ---

    void saveAll_data()
    {
        QTest::addColumn<int>("p"); // PC fax file result (10: the chooser is cancelled)
        QTest::addColumn<int>("d"); // device result
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("snapshots"); // after the save
        QTest::addColumn<bool>("viewsUpdated");
        // Start: 3 snapshots (load, fax edit, PC fax edit).
        QTest::newRow("0/0") << 0 << 0 << QList<int>{} << 1 << true;
        QTest::newRow("0/12") << 0 << 12 << QList<int>{135} << 2 << true;
        QTest::newRow("0/13") << 0 << 13 << QList<int>{136} << 2 << true;
        QTest::newRow("0/14") << 0 << 14 << QList<int>{193} << 2 << true;
        QTest::newRow("0/15") << 0 << 15 << QList<int>{192} << 2 << true;
        QTest::newRow("0/comm") << 0 << 6 << QList<int>{61349} << 2 << true;
        QTest::newRow("5/0") << 5 << 0 << QList<int>{61315} << 2 << true;
        QTest::newRow("5/15") << 5 << 15 << QList<int>{61315, 192} << 3 << true;
        QTest::newRow("5/13") << 5 << 13 << QList<int>{61315, 136} << 3 << false;
        QTest::newRow("cancel/0") << 10 << 0 << QList<int>{} << 3 << true;
    }
    void saveAll()
    {
        QFETCH(int, p);
        QFETCH(int, d);
        QFETCH(QList<int>, messages);
        QFETCH(int, snapshots);
        QFETCH(bool, viewsUpdated);
        startOnline();
        editBoth();
        QCOMPARE(f->doc->History().GetSnapshotCount(), 3);
        if (p == 10) {
            // No file: Save All goes through the chooser, which is cancelled.
            DocFixture g;
            g.SetConfig(1, 1);
            g.io->defaultPath.clear();
            PutFax(g.io->device, 1);
            QVERIFY(g.Start());
            g.ui.aioFax = f->ui.aioFax;
            g.views.selected = {ListKey::kAioFax | 1};
            g.doc->OnEdit();
            g.doc->SaveAll();
            QCOMPARE(g.ui.dialogs.last(), u"saveAs"_s);
            QVERIFY(g.ui.prompt.shown.isEmpty());
            QVERIFY(!g.doc->IsPrinterModified());
            QCOMPARE(g.doc->History().GetSnapshotCount(), 1);
            return;
        }
        const CAdrData deviceBefore = f->io->device;
        f->io->fileWriteResult = quint16(p);
        f->io->updateResult = quint16(d);
        f->doc->OnCommand(ID_FILE_SAVE_ALL);
        QCOMPARE(f->ui.prompt.ids(), messages);
        QCOMPARE(f->doc->IsPcFaxModified(), p != 0);
        QCOMPARE(f->doc->IsPrinterModified(), d != 0);
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots);
        QCOMPARE(f->views.calls.contains(u"refresh"_s), viewsUpdated);
        if (viewsUpdated)
            QCOMPARE(f->views.calls, (QStringList{u"tree"_s, u"refresh"_s, u"status"_s}));
        QCOMPARE(f->views.forgotten, 0); // the same books: the list keeps its selection
        const CAdrData now = f->Current();
        CAdrMemberAioFax fax;
        now.GetAioFax(1, &fax);
        // After 15 the PC keeps its fax edit; after a failure the data is as it was.
        QCOMPARE(fax.GetName(), u"Edited fax"_s);
        QCOMPARE(fax.GetModified(), d == 0 ? 0 : 1);
        if (d != 0 && d != 15)
            QVERIFY(f->io->device.IsEqualAioFaxBook(&deviceBefore));
        // The saved PC fax book is no longer marked; an unsaved one still is.
        CAdrMemberPcFax pc;
        now.GetPcFax(1, &pc);
        QCOMPARE(pc.GetModified(), p == 0 ? 0 : 1);
    }

    // 0x0601: the fax book was refused, the PC fax book and the rest were saved. Undo still reaches
    // the snapshots that differ in the fax book, and they show the saved PC fax book.
    void saveAllDelayedStartHistory()
    {
        startOnline();
        editBoth();
        f->io->updateResult = 15;
        f->doc->SaveAll();
        QVERIFY(f->doc->IsCommandEnabled(ID_EDIT_UNDO));
        f->doc->OnUndo();
        const CAdrData u = f->Current();
        CAdrMemberPcFax pc;
        u.GetPcFax(1, &pc);
        QCOMPARE(pc.GetName(), u"Edited PC"_s);
        CAdrMemberAioFax fax;
        u.GetAioFax(1, &fax);
        QCOMPARE(fax.GetName(), u"Fax 1"_s);
    }

    void saveAllOffline()
    {
        f->ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            return true;
        };
        QVERIFY(f->Start({}));
        f->ui.pcFax = [](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
            r.SetName(u"x"_s);
            return true;
        };
        f->doc->OnNewRecord(ADR_PCFAX);
        f->doc->SaveAll();
        QCOMPARE(f->io->deviceCalls, 0);
        QVERIFY(!f->doc->IsPcFaxModified());
        QVERIFY(f->io->files[f->io->defaultPath].HasRecord(ADR_PCFAX, 1));
        QVERIFY(f->doc->IsCommandEnabled(ID_FILE_SAVE_ALL));
        QVERIFY(!f->doc->IsCommandEnabled(ID_FILE_UPDATE));
        QVERIFY(!f->doc->IsCommandEnabled(ID_FILE_DISTRIBUTE));
    }

    // --- Save PC fax book, Save As ---

    void savePcFaxAsFailureKeepsPath()
    {
        startOnline();
        editBoth();
        f->ui.savePath = u"/docs/other.sad"_s;
        f->io->fileWriteResult = 5;
        f->doc->OnCommand(ID_FILE_SAVE_PCFAX_AS);
        QCOMPARE(f->ui.prompt.ids(), QList<int>{61315});
        QCOMPARE(f->doc->GetPcFaxPath(), f->io->defaultPath);
        QVERIFY(f->doc->IsPcFaxModified());
        f->io->fileWriteResult = 0;
        f->doc->OnCommand(ID_FILE_SAVE_PCFAX_AS);
        QCOMPARE(f->doc->GetPcFaxPath(), u"/docs/other.sad"_s);
        QVERIFY(!f->doc->IsPcFaxModified());
        QVERIFY(f->doc->IsPrinterModified());
    }

    // --- Save Printer Address Book ---

    void savePrinterBook_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("debug");
        QTest::addColumn<int>("d");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("deviceCalls");
        QTest::addColumn<int>("snapshots");
        QTest::newRow("ok") << 1 << 0 << 0 << QList<int>{} << true << 1 << 2;
        QTest::newRow("scanner busy") << 1 << 0 << 12 << QList<int>{135} << false << 1 << 3;
        QTest::newRow("delayed start") << 1 << 0 << 15 << QList<int>{192} << true << 1 << 3;
        QTest::newRow("password refused") << 1 << 0 << 8 << QList<int>{61349} << false << 1 << 3;
        QTest::newRow("cancelled") << 1 << 0 << 10 << QList<int>{} << false << 1 << 3;
        QTest::newRow("access off") << 0 << 0 << 0 << QList<int>{} << false << 0 << 3;
        QTest::newRow("debug") << 1 << 1 << 6 << QList<int>{} << true << 0 << 2;
    }
    void savePrinterBook()
    {
        QFETCH(int, access);
        QFETCH(int, debug);
        QFETCH(int, d);
        QFETCH(QList<int>, messages);
        QFETCH(bool, saved);
        QFETCH(int, deviceCalls);
        QFETCH(int, snapshots);
        startOnline();
        editBoth();
        DocFixture::SetConfig(access, 1);
        if (debug) {
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"KORVA_P2"_s, u"ZP-DN41/Address Book Editor"_s);
            s.setValue(u"DebugFlag"_s, 1);
            s.sync();
            QCOMPARE(CUserInfo().GetDebugFlag(), 1);
        }
        f->io->updateResult = quint16(d);
        const int before = f->io->deviceCalls;
        f->doc->OnCommand(ID_FILE_SAVE_PRINTER);
        QCOMPARE(f->io->deviceCalls - before, deviceCalls);
        QCOMPARE(f->ui.prompt.ids(), messages);
        QCOMPARE(f->doc->IsPrinterModified(), !saved);
        QVERIFY(f->doc->IsPcFaxModified());
        QVERIFY(f->doc->IsPrinterOnline());
        // A saved book is a rewrite, not a new undo step; a failed save changes nothing.
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots);
        QCOMPARE(f->views.calls.contains(u"refresh"_s), saved);
    }

    // An update whose answer was lost is followed by a read: the user learns what the device
    // holds, or that the outcome is unknown; the edits stay unsaved on the PC either way.
    void savePrinterBookLostAnswer_data()
    {
        QTest::addColumn<int>("readResult");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("device read again") << 0 << 2202 << u"holds 1 fax entries, 0 e-mail entries"_s;
        QTest::newRow("device unreadable") << 7 << 2201 << u"not known"_s;
    }
    void savePrinterBookLostAnswer()
    {
        QFETCH(int, readResult);
        QFETCH(int, message);
        QFETCH(QString, text);
        startOnline();
        editBoth();
        f->io->updateResult = 17;
        f->io->readResult = quint16(readResult);
        const int before = f->io->deviceCalls;
        f->doc->OnCommand(ID_FILE_SAVE_PRINTER);
        QCOMPARE(f->io->deviceCalls - before, 2);
        QCOMPARE(f->ui.prompt.ids(), QList<int>{message});
        QVERIFY2(f->ui.prompt.shown.first().text.contains(text), qPrintable(f->ui.prompt.shown.first().text));
        QVERIFY(f->doc->IsPrinterModified());
        QCOMPARE(f->doc->History().GetSnapshotCount(), 3);
    }

    // Save All while the printer is unavailable still tries; a communication failure is quiet.
    void saveAllWhileUnavailable()
    {
        startOnline();
        CAdrData d;
        f->io->readResult = 6;
        f->doc->ConnectAndRead(&d); // outside the loop: reported, the book becomes unavailable
        QCOMPARE(f->ui.prompt.shown.last().text, Str(193) + u" (6)"_s);
        QVERIFY(!f->doc->IsPrinterOnline());
        f->ui.prompt.shown.clear();
        f->io->updateResult = 6;
        f->doc->SaveAll();
        QCOMPARE(f->io->deviceCalls, 3);
        QCOMPARE(f->ui.prompt.ids(), QList<int>{});
        f->io->updateResult = 13;
        f->doc->SaveAll();
        QCOMPARE(f->ui.prompt.ids(), QList<int>{136});
    }

    // --- Connect to Another Device ---

    void connectAnother()
    {
        startOnline();
        editBoth();
        f->ui.prompt.answerNext(IDNO);
        f->doc->OnCommand(ID_FILE_CONNECT_ANOTHER);
        QCOMPARE(f->ui.prompt.ids(), QList<int>{61286});
        QVERIFY(f->ui.dialogs.isEmpty());

        // Cancelling the dialog restores the choice.
        f->ui.prompt.answerNext(IDYES);
        f->doc->OnCommand(ID_FILE_CONNECT_ANOTHER);
        QCOMPARE(f->doc->GetConnectType(), 0);
        QVERIFY(f->doc->IsPrinterModified());

        f->ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            c.saveConnection = true;
            return true;
        };
        f->ui.prompt.answerNext(IDYES);
        f->views.calls.clear();
        f->doc->OnCommand(ID_FILE_CONNECT_ANOTHER);
        QCOMPARE(f->doc->GetConnectType(), 2);
        QVERIFY(!f->doc->IsPrinterModified());
        QVERIFY(!f->doc->IsPrinterOnline());
        QVERIFY(!f->doc->IsPrinterBookLoaded());
        const CAdrData d = f->Current();
        QCOMPARE(d.GetRecordCount(ADR_AIOFAX), 0);
        QCOMPARE(d.GetRecordCount(ADR_PCFAX), 1);
        QVERIFY(f->doc->IsPcFaxModified());
        QCOMPARE(f->views.calls, (QStringList{u"refresh"_s, u"tree"_s}));
        QCOMPARE(f->views.forgotten, 1); // another device: nothing stays selected
        QCOMPARE(CUserInfo().GetDestType(), 2);
        QCOMPARE(CUserInfo().GetConTypeSave(), 1);
    }

    // --- Destruction ---

    void destructorWritesSettings()
    {
        startOnline();
        f->doc->m_columnOrder = {0, 1, 3, 2};
        f->doc->m_columnData[3].nWidth = 99;
        f->doc.reset();
        ColumnOrder order;
        std::vector<_COLUMNDATA> columns(16);
        for (int i = 0; i < 16; ++i)
            columns[size_t(i)].nIndex = quint16(i);
        QVERIFY(CUserInfo().GetColumnData(order, columns));
        QCOMPARE(order, (ColumnOrder{0, 1, 3, 2}));
        QCOMPARE(columns[3].nWidth, 99);
        QCOMPARE(CUserInfo().GetLastFileName(), u"/docs/default.sad"_s);
    }

    void lastFileName_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("kept"); // "LastFileName" after the document is gone
        const QString absolute = QDir::current().absoluteFilePath(u"books/mine.sad"_s);
        QTest::addRow("relative path kept absolute") << QStringList{u"-USB"_s, u"books/mine.sad"_s} << true << absolute;
        QTest::addRow("start-up cancelled") << QStringList{u"/docs/other.sad"_s} << false << u"/docs/last.sad"_s;
    }
    void lastFileName()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, started);
        QFETCH(QString, kept);
        CUserInfo().SetLastFileName(u"/docs/last.sad"_s);
        f->io->files.insert(QDir::current().absoluteFilePath(u"books/mine.sad"_s), CAdrData());
        f->io->files.insert(u"/docs/other.sad"_s, CAdrData());
        QCOMPARE(f->Start(args), started);
        if (started)
            QCOMPARE(f->doc->GetPcFaxPath(), kept);
        f->doc.reset();
        QCOMPARE(CUserInfo().GetLastFileName(), kept);
    }

    // --- Share synchronisation ---

    // A server entry's shared folder is shared on save; changing the record to another folder
    // moves the share; the state file records the result. A failing share keeps the old one.
    void shareFollowsServerEntry()
    {
        ShareSetup setup(*f);
        QVERIFY(setup.Start());
        const QString folderA = setup.folderA;
        const QString folderB = setup.folderB;
        CShareSystemSandbox& sys = setup.sys;
        CQuickSettingFile& stateFile = setup.stateFile;
        auto editShare = [&](const QString& folder, const QString& shareName) { setup.EditShare(folder, shareName); };
        auto shares = [&] { return setup.Shares(); };

        editShare(folderA, u"SCAN_AAAA0001$"_s);
        f->doc->SavePrinterBook();
        QCOMPARE(f->ui.prompt.ids(), QList<int>{});
        QCOMPARE(shares(), QStringList{u"SCAN_AAAA0001$=A"_s});
        CAdrMemberAioServer e;
        CAdrShareData attached;
        QCOMPARE(f->Current().GetAioServer(1, &e, &attached), 0);
        QCOMPARE(attached.GetShared(), quint8(1));

        editShare(folderB, u"SCAN_BBBB0002$"_s);
        f->doc->SaveAll();
        QCOMPARE(shares(), QStringList{u"SCAN_BBBB0002$=B"_s});
        CAdrArray<CAdrShareData> list;
        f->doc->History().GetShareList(list);
        QCOMPARE(list.GetSize(), 1);
        QCOMPARE(QDir(list.GetAt(0)->GetFolder()).dirName(), u"B"_s);

        CQuickSettingState stored;
        stateFile.ReadQuickSettingState(stored);
        QCOMPARE(stored.m_scanUserName, u"scanuser"_s);
        QCOMPARE(stored.m_shares.size(), 1);
        QCOMPARE(QDir(stored.m_shares[0].folder).dirName(), u"B"_s);

        // Sharing the next folder fails: the list keeps B.
        QJsonArray fail{u"AddShare"_s};
        sys.Set(u"fail"_s, fail);
        editShare(folderA, u"SCAN_CCCC0003$"_s);
        f->doc->SavePrinterBook();
        f->doc->History().GetShareList(list);
        QCOMPARE(list.GetSize(), 1);
        QCOMPARE(QDir(list.GetAt(0)->GetFolder()).dirName(), u"B"_s);
    }

    // Deleting the server entry of a shared folder: Yes to string 112 stops sharing it at the
    // save; No keeps it shared and no longer auto-shared.
    void deletedServerEntryShare_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("stop sharing") << int(IDYES);
        QTest::newRow("keep shared") << int(IDNO);
    }
    void deletedServerEntryShare()
    {
        QFETCH(int, answer);
        ShareSetup setup(*f);
        QVERIFY(setup.Start());
        setup.EditShare(setup.folderA, u"SCAN_AAAA0001$"_s);
        f->doc->SavePrinterBook();
        QCOMPARE(setup.Shares(), QStringList{u"SCAN_AAAA0001$=A"_s});

        f->ui.prompt.answerNext(IDOK);
        f->ui.prompt.answerNext(answer);
        f->views.selected = {ListKey::kAioServer | 1};
        f->doc->OnDelete();
        QCOMPARE(f->ui.prompt.ids(), (QList<int>{101, 112}));
        QVERIFY(!f->Current().HasRecord(ADR_AIOSERVER, 1));
        QCOMPARE(setup.Shares(), QStringList{u"SCAN_AAAA0001$=A"_s}); // nothing happens before the save

        f->doc->SavePrinterBook();
        CAdrArray<CAdrShareData> list;
        f->doc->History().GetShareList(list);
        if (answer == IDYES) {
            QVERIFY(setup.Shares().isEmpty());
            QCOMPARE(list.GetSize(), 0);
        } else {
            QCOMPARE(setup.Shares(), QStringList{u"SCAN_AAAA0001$=A"_s});
            QCOMPARE(list.GetSize(), 1);
            QCOMPARE(list.GetAt(0)->GetAutoShare(), quint8(0));
        }
    }

    // The next start reads the state file back, attaches the record to its server entry and
    // offers to share the folder again when the share was lost.
    void lostShareOfferedAtStart()
    {
        ShareSetup setup(*f);
        QVERIFY(setup.Start());
        setup.EditShare(setup.folderA, u"SCAN_AAAA0001$"_s);
        f->doc->SavePrinterBook();
        QCOMPARE(setup.sys.DeleteShare(u"SCAN_AAAA0001$"_s), 0);
        f->ui.prompt.shown.clear();
        f->ui.prompt.answerNext(IDYES);
        QVERIFY(setup.Restart());
        QCOMPARE(f->ui.prompt.ids(), QList<int>{104});
        QCOMPARE(setup.Shares(), QStringList{u"SCAN_AAAA0001$=A"_s});
        QCOMPARE(f->doc->QuickSettingState().m_scanUserName, u"scanuser"_s);
        CAdrMemberAioServer e;
        CAdrShareData attached;
        QCOMPARE(f->Current().GetAioServer(1, &e, &attached), 0);
        QCOMPARE(QDir(attached.GetFolder()).dirName(), u"A"_s);
        QCOMPARE(attached.GetListNumber(), quint16(1));
    }
};

QTEST_GUILESS_MAIN(TestDocumentSave)
#include "TestDocumentSave.moc"
