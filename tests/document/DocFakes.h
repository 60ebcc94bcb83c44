/*
 * Stands in for the user, the views and the storage behind a document, so tests can drive it
 * without windows, a device or disk files. The fakes share no state with each other: a test sets
 * the answers beforehand, runs document commands, then reads the recorded names, calls and
 * counters. Results default to success, while dialogs without a script default to cancel. The
 * gateway keeps real address data in memory, so what one call writes a later read can return.
 */
#pragma once

#include "common/ScriptedPrompt.h"
#include "document/CAddressEditorDoc.h"
#include "document/IDocGateway.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"
#include "model/CAdrData.h"

#include <QMap>
#include <QStringList>

#include <functional>

// The user: message boxes from ScriptedPrompt, dialogs from per-test functions. A dialog
// without a script is cancelled.
class FakeUi : public abe::IDocumentUi
{
public:
    // Answers all four message box methods below. Boxes therefore leave no entry in `dialogs`;
    // look for them here.
    ScriptedPrompt prompt;

    // Each function plays one dialog: it may edit the record and the group list through its
    // reference parameters, and returns true for OK or false for cancel.
    std::function<bool(const CAdrData&, CAdrMemberAioFax&, QList<quint16>&)> aioFax;
    std::function<bool(const CAdrData&, CAdrMemberAioEmail&, QList<quint16>&)> aioEmail;
    std::function<bool(const CAdrData&, CAdrMemberPcFax&, QList<quint16>&)> pcFax;
    std::function<bool(const CAdrData&, CAdrMemberAioServer&, CAdrShareData&)> aioServer;
    std::function<bool(const CAdrData&, CAdrGroupAioFax&)> aioFaxGroup;
    std::function<bool(const CAdrData&, CAdrGroupAioEmail&)> aioEmailGroup;
    std::function<bool(const CAdrData&, CAdrGroupPcFax&)> pcFaxGroup;
    std::function<bool(abe::ConnectionChoice&)> connection;
    QString savePath; // empty: the Save As chooser is cancelled
    bool cautionSuppress = false;
    // The name is added before the script runs, so a cancelled dialog is listed too. The password
    // prompt and the dialogs that always cancel are not listed.
    QStringList dialogs; // names of the dialogs run, in order

    int Message(int id, abe::MsgButtons b, abe::MsgIcon i, const QStringList& args) override
    {
        return prompt.Message(id, b, i, args);
    }
    int MessageText(const QString& text, abe::MsgButtons b, abe::MsgIcon i) override
    {
        return prompt.MessageText(text, b, i);
    }
    int MessageDetail(int id, const QString& detail, abe::MsgButtons b, abe::MsgIcon i,
                      const QStringList& args) override
    {
        return prompt.MessageDetail(id, detail, b, i, args);
    }
    int MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons b, abe::MsgIcon i) override
    {
        return prompt.MessageTextDetail(text, detail, b, i);
    }
    bool EditAioFax(const CAdrData& a, CAdrMemberAioFax& r, QList<quint16>& g) override
    {
        dialogs << QStringLiteral("aioFax");
        // An empty std::function tests as false, and the && then skips the call, which would
        // otherwise throw std::bad_function_call. The other edit dialogs and the connection dialog
        // rely on the same check.
        return aioFax && aioFax(a, r, g);
    }
    bool EditAioEmail(const CAdrData& a, CAdrMemberAioEmail& r, QList<quint16>& g) override
    {
        dialogs << QStringLiteral("aioEmail");
        return aioEmail && aioEmail(a, r, g);
    }
    bool EditPcFax(const CAdrData& a, CAdrMemberPcFax& r, QList<quint16>& g) override
    {
        dialogs << QStringLiteral("pcFax");
        return pcFax && pcFax(a, r, g);
    }
    bool EditAioServer(const CAdrData& a, CAdrMemberAioServer& r, CAdrShareData& s) override
    {
        dialogs << QStringLiteral("aioServer");
        return aioServer && aioServer(a, r, s);
    }
    bool EditAioFaxGroup(const CAdrData& a, CAdrGroupAioFax& g) override
    {
        dialogs << QStringLiteral("aioFaxGroup");
        return aioFaxGroup && aioFaxGroup(a, g);
    }
    bool EditAioEmailGroup(const CAdrData& a, CAdrGroupAioEmail& g) override
    {
        dialogs << QStringLiteral("aioEmailGroup");
        return aioEmailGroup && aioEmailGroup(a, g);
    }
    bool EditPcFaxGroup(const CAdrData& a, CAdrGroupPcFax& g) override
    {
        dialogs << QStringLiteral("pcFaxGroup");
        return pcFaxGroup && pcFaxGroup(a, g);
    }
    QString ChoosePcFaxSavePath(const QString&) override
    {
        dialogs << QStringLiteral("saveAs");
        return savePath;
    }
    // Always cancelled and not recorded, unlike the save chooser above.
    QString ChoosePcFaxOpenPath(const QString&) override { return {}; }
    bool RunConnectionDialog(abe::ConnectionChoice& c) override
    {
        dialogs << QStringLiteral("connection");
        return connection && connection(c);
    }
    bool RunIpAddressDialog(QString&) override { return false; }
    QString cautionDevice; // the device the last caution named
    void RunConnectCaution(const QString& device, bool& suppress) override
    {
        dialogs << QStringLiteral("caution");
        cautionDevice = device;
        // Overwrites whatever the caller passed in, so the default false also clears a flag that
        // was already set.
        suppress = cautionSuppress;
    }
    QStringList devicePasswords; // answers of the password prompt, in order; then cancel
    int passwordAsks = 0;
    bool AskDevicePassword(QString& password) override
    {
        // Counts every prompt, including cancelled ones. With two answers queued and three
        // prompts, the counter ends at 3 and the third prompt returns false, leaving the caller's
        // password unchanged.
        ++passwordAsks;
        if (devicePasswords.isEmpty())
            return false;
        password = devicePasswords.takeFirst();
        return true;
    }
    bool ChooseBackupSavePath(QString&) override { return false; }
    bool ChooseBackupOpenPath(QString&) override { return false; }
    bool RunExportDialog(bool, int&, QString&) override { return false; }
    bool ChooseImportFile(QString&) override { return false; }
};

// The views: record each call; selection and active view are set by the test.
class FakeViews : public abe::IDocumentViews
{
public:
    // Entries are in call order across the tree, list and detail views, so a test can check the
    // sequence as well as the content. The const queries leave no entry.
    QStringList calls;
    QList<quint32> selected;
    bool listActive = true;
    bool treeActive = false;
    int node = abe::NODE_ROOT;
    int forgotten = 0; // ListForgetSelection calls, apart from `calls`

    void TreeUpdateImagesAndLabel() override { calls << QStringLiteral("tree"); }
    int TreeSelectedNodeKind() const override { return node; }
    void TreeSelectNode(int kind) override
    {
        // Updates the node that TreeSelectedNodeKind reports, so code that selects and then asks
        // sees its own choice. The kind is logged in decimal, while list keys are logged in hex.
        node = kind;
        calls << QStringLiteral("select %1").arg(kind);
    }
    void ListRefresh() override { calls << QStringLiteral("refresh"); }
    // Only counts. `selected` stays as the test set it, so later queries still return the same
    // keys.
    void ListForgetSelection() override { ++forgotten; }
    void ListUpdate(const CAdrData&, const CAdrData&) override { calls << QStringLiteral("update"); }
    // The key is written in lower-case hex without prefix or padding: key 0x1000a gives "put
    // 1000a".
    void ListPutRow(quint32 key, const CAdrData&) override { calls << QStringLiteral("put %1").arg(key, 0, 16); }
    void ListDeleteRow(quint32 key) override
    {
        calls << QStringLiteral("delete %1").arg(key, 0, 16);
        // A deleted row can't stay selected. ListSelectedKeys returns its list by value, so a
        // caller looping over that result isn't disturbed by this removal.
        selected.removeAll(key);
    }
    QList<quint32> ListSelectedKeys() const override { return selected; }
    bool ListIsActiveView() const override { return listActive; }
    bool TreeIsActiveView() const override { return treeActive; }
    void ListSetStatusText() override { calls << QStringLiteral("status"); }
    void DetailUpdate() override { calls << QStringLiteral("detail"); }
};

// The gateway: a device book and PC fax files in memory, with scripted results.
class FakeGateway : public abe::IDocGateway
{
public:
    CAdrData device;               // what the device holds
    // Keyed by the exact path string. A path that isn't in the map counts as a file that can't be
    // opened.
    QMap<QString, CAdrData> files; // PC fax files that exist and can be read
    quint16 readResult = 0;
    quint16 updateResult = 0; // 15: the fax part is refused, the rest saved
    quint16 fileWriteResult = 0;
    // Set by a successful ReadDevice and not by UpdateDevice. A test may preset it to act as if a
    // read had already happened.
    bool hasDeviceData = false;
    // Reads and updates together, counted before the scripted result is looked at, so failed calls
    // are included. Choosing the destination has its own counter.
    int deviceCalls = 0;
    int setDestination = 0;
    QString lastAddress;
    QString defaultPath = QStringLiteral("/docs/default.sad");

    int SetDestinationDevice(int, const QString& address) override
    {
        ++setDestination;
        lastAddress = address;
        return 0;
    }
    quint16 ReadDevice(CAdrData* data) override
    {
        ++deviceCalls;
        // A failed read leaves both the caller's data and hasDeviceData as they were.
        if (readResult != 0)
            return readResult;
        // The old device records go first, so records the device doesn't hold can't survive the
        // read. The PC fax kinds aren't in this list and stay in the data.
        for (quint16 k : {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP})
            data->RemoveKind(k);
        data->CopyKindsFrom(&device, 0x0317);
        hasDeviceData = true;
        return 0;
    }
    quint16 UpdateDevice(CAdrData* data) override
    {
        ++deviceCalls;
        // Any error other than 15 stops here, with device and caller's data untouched. 15 goes on,
        // because it stands for a partly successful update.
        if (updateResult != 0 && updateResult != 15)
            return updateResult;
        // 0x0216 is 0x0317 without the bits 0x0101. Kinds with those bits are neither removed from
        // the device nor copied to it, so the device keeps its earlier records for them.
        const quint16 kinds = updateResult == 15 ? quint16(0x0216) : quint16(0x0317);
        for (quint16 k : {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP})
            if (k & kinds)
                device.RemoveKind(k);
        device.CopyKindsFrom(data, kinds);
        device.ClearModified(0x0317);
        // The device keeps no shared-folder records.
        CAdrData servers;
        // The loop runs over a separate copy because PutAioServer changes the device's own records
        // while it is running.
        servers.CopyKindsFrom(&device, ADR_AIOSERVER);
        for (const auto& [id, entry] : servers.AioServerMap())
            device.PutAioServer(entry.get(), nullptr);
        // The caller gets back what the device now holds, as if it had been read again. After
        // result 15, the refused kinds in the caller's data are therefore replaced by the device's
        // earlier records.
        for (quint16 k : {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP})
            data->RemoveKind(k);
        data->CopyKindsFrom(&device, 0x0317);
        return updateResult;
    }
    bool HasDeviceData() const override { return hasDeviceData; }

    quint16 OpenPcFaxFile(CAdrData* data, QString& path, bool fallback) override
    {
        // Checking contains() first matters because files[path] on a missing key would insert an
        // empty book.
        if (!path.isEmpty() && files.contains(path)) {
            data->CopyKindsFrom(&files[path], ADR_PCFAX | ADR_PCFAXGROUP);
            return 0;
        }
        // Without fallback, a named but missing file gives 6 and changes neither the path nor the
        // data. An empty path goes on to the default file even when fallback is false.
        if (!path.isEmpty() && !fallback)
            return 6;
        if (!files.contains(defaultPath))
            files.insert(defaultPath, CAdrData());
        // The path is also an output: the caller learns here that the default file was opened
        // instead of the requested one.
        path = defaultPath;
        data->CopyKindsFrom(&files[path], ADR_PCFAX | ADR_PCFAXGROUP);
        return 0;
    }
    quint16 WritePcFaxFile(const CAdrData* data, const QString& path) override
    {
        // A scripted failure returns before the map is touched, so the earlier content of the file
        // remains readable.
        if (fileWriteResult)
            return fileWriteResult;
        CAdrData copy;
        // Only the PC fax kinds are stored, so device records in the caller's data don't end up in
        // the file. The insert below replaces an existing file completely.
        copy.CopyKindsFrom(data, ADR_PCFAX | ADR_PCFAXGROUP);
        files.insert(path, copy);
        return 0;
    }
    quint16 UpdatePcFaxFile(const CAdrData* data, const QString& path) override { return WritePcFaxFile(data, path); }
};
