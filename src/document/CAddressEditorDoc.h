#pragma once

#include "contacts/CContactImport.h"
#include "document/CAdrTransfer.h"
#include "document/IDocFileGateway.h"
#include "model/CAdrData.h"
#include "model/CAdrHistory.h"
#include "model/UserPrompt.h"
#include "scansetup/CQuickSettingState.h"
#include "settings/CABECommandLineInfo.h"
#include "settings/CUserInfo.h"
#include "settings/ColumnData.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CAdrShareData;
class CAdrSubComm;

namespace abe {
class CDocShareOps;
class CQuickSettingFile;
class CScanShare;
class IDocFileGateway;
class IDocGateway;
class IDocumentUi;
class IDocumentViews;
} // namespace abe

// The one document: both address books (through the undo history), the gateway to the device
// and the PC fax file, the connection state, the unsaved flags and the list-column model. It
// talks to the user only through IDocumentUi and to the views only through IDocumentViews.
class CAddressEditorDoc
{
public:
    // What the document works with. The document owns the gateway; the rest must outlive it.
    struct Services
    {
        abe::IDocumentUi* ui = nullptr;
        std::unique_ptr<abe::IDocGateway> io;
        abe::CScanShare* scanShare = nullptr;
        abe::CDocShareOps* shareOps = nullptr;
        abe::CQuickSettingFile* stateFile = nullptr;
        CABECommandLineInfo commandLine;
        QString helpFilePath;     // handed to the interface library
        bool vistaOrLater = true; // the share operations need elevation on this system
    };

    explicit CAddressEditorDoc(Services services);
    CAddressEditorDoc(const CAddressEditorDoc&) = delete;
    CAddressEditorDoc& operator=(const CAddressEditorDoc&) = delete;
    // Writes the column model to "ColumnData" and the PC fax path to "LastFileName".
    virtual ~CAddressEditorDoc();

    // The load at start-up: connection, Printer Address Book, PC Fax Address Book. False when the
    // user cancelled the connection choice; the program then ends with exit code 1.
    bool InitialLoad();

    // The views exist only once the main frame is built; null before and after.
    void SetViews(abe::IDocumentViews* views) { m_views = views; }

    // Command routing: runs the handler of `id`; false when the document has none.
    bool OnCommand(int id);
    // Command enabling as the idle update asks for it; `handled` is false for IDs the document
    // does not decide.
    bool IsCommandEnabled(int id, bool* handled = nullptr) const;

    // --- Document state ---
    // 1 the window may close, 0 it stays open.
    int QueryCloseDocument();
    void SaveAll();
    void SavePcFaxBook();
    void SavePcFaxBookAs();
    bool OnNewDocument() { return true; }
    bool OnOpenDocument(const QString&) { return true; }

    // --- Entry and group commands ---
    void OnNewRecord(quint16 kind);
    void OnEdit();
    void OnDelete();
    void OnUndo();
    void OnRedo();

    // --- Saving to the device ---
    void SavePrinterBook();
    quint16 WritePrinterPart(CAdrData* data);
    // After an update whose answer was lost: reads the device and reports what it holds.
    // 0 when it holds `sent` (the save took effect), otherwise a failure already reported.
    quint16 ConfirmUnansweredSave(const CAdrData& sent);
    void ReportDeviceResult(quint16 code);
    // After Yes to the close question: which book is still unsaved, and why.
    void ReportUnsavedOnClose(bool onlySaveAsRan);

    // --- Connection ---
    quint16 ChooseConnection(bool showDialog, CAdrData* data);
    quint16 ConnectAndRead(CAdrData* data);
    void SaveConnectionSettings();
    void OnConnectAnotherDevice();

    // --- Scan-to-PC state ---
    void ReadQuickSettingState();
    void WriteQuickSettingState();
    void CheckSharedFolders();

    // --- File commands (CAddressEditorDoc_FileCommands.cpp) ---
    // Import, export, backup and restore go through this; the program's is CAdrIoFileGateway.
    void SetFileGateway(std::unique_ptr<abe::IDocFileGateway> files);
    // The "EMail Message Settings" dialog: true for OK, with the edited texts in `subComm`.
    using SubCommEditor = std::function<bool(CAdrSubComm& subComm)>;
    void SetSubCommEditor(SubCommEditor editor);
    // The "Distribute Address Book" dialog, run on a copy of the current data.
    using Distributor = std::function<void(const CAdrData& data, CUserInfo& userInfo)>;
    void SetDistributor(Distributor distributor);

    // --- Contacts of other programs (CAddressEditorDoc_Contacts.cpp) ---
    struct ContactCommands
    {
        // The import dialog on a copy of the current data: true with the result when the user
        // imported; false when cancelled or when the file could not be read (it said why).
        std::function<bool(const CAdrData& current, bool printerOnline, bool largest,
                           abe::contacts::ContactImportResult& result)>
            import;
        // The summary after every import that ran.
        std::function<void(const abe::contacts::ContactImportSummary& summary)> showSummary;
        // Export as vCard, print or export as PDF (the command) of the entries the tree node
        // shows or of the selected rows; `all` names the groups.
        std::function<void(int command, const CAdrData& all, const CAdrData& shown, const CAdrData& selected)> output;
    };
    void SetContactCommands(ContactCommands commands);
    void OnImportContacts();
    void OnBookOutput(int command);

    bool OnFileCommand(int id);
    bool IsFileCommandEnabled(int id, bool* handled) const;
    void OnNewPcFaxFile();
    void OnOpenPcFaxFile();
    void OnImport();
    void OnExport();
    void OnBackup();
    void OnRestore();
    void OnCheckForUpdate();
    void OnMessageSettings();
    void OnDistribute();

    // --- Clipboard and transfer between books (CAddressEditorDoc_Clipboard.cpp) ---
    // A null source stands for the clipboard; node kind 7 for the tree's selected node.
    void OnCopy();
    void OnPaste();
    bool IsCopyEnabled() const;
    bool CanPaste(const AdrTransferSource* source, bool printerBookLoaded, int nodeKind) const;
    // True when the history step could be opened.
    bool PasteInto(const AdrTransferSource* source, int nodeKind);
    // Adds the source's entries of the group's kind to the group of `groupKey`.
    bool AddToGroup(const AdrTransferSource* source, quint32 groupKey);
    // True when something was stored.
    bool AddEntriesToGroup(const QList<quint16>& ids, quint32 groupKey);

    // Read access for the views, dialogs and tests.
    const CAdrHistory& History() const { return m_history; }
    CAdrHistory& History() { return m_history; }
    abe::IDocGateway& Gateway() { return *m_io; }
    const CUserInfo& UserInfo() const { return m_userInfo; }
    bool CopyCurrent(CAdrData* out) const { return m_history.CopyCurrent(out); }
    bool IsPcFaxModified() const { return m_bPcFaxModified != 0; }
    bool IsPrinterModified() const { return m_bPrinterModified != 0; }
    bool IsPrinterOnline() const { return m_bPrinterOnline != 0; }
    bool IsPrinterBookLoaded() const { return m_bPrinterBookLoaded != 0; }
    QString GetPcFaxPath() const { return m_strPcFaxPath; }
    int GetConnectType() const { return m_nConnectType; }
    QString GetDeviceAddress() const { return m_strDeviceAddress; }
    bool GetSaveConnection() const { return m_bSaveConnection != 0; }
    const abe::CQuickSettingState& QuickSettingState() const { return m_quickState; }
    void SetQuickSettingState(const abe::CQuickSettingState& state) { m_quickState = state; }
    bool IsVistaOrLater() const { return m_bVistaOrLater != 0; }

    ColumnOrder m_columnOrder;
    std::vector<_COLUMNDATA> m_columnData;
    AdrTransferSource m_clipBook;

    // The detail line of a file message: "book.sad: not a PC Fax Address Book file".
    static QString FileDetail(const QString& path, quint16 result, bool writing);
    // The same for the file an export, backup or restore used, with the reason the system gave:
    // "book.csv: the disk is full".
    static QString FileUseDetail(const abe::IDocFileGateway::FileUse& used, bool writing);

private:
    struct ConnectionGroup
    {
        int connectType;
        QString deviceAddress;
        int saveConnection;
        int inConnectLoop;
    };
    ConnectionGroup SaveGroup() const;
    void RestoreGroup(const ConnectionGroup& group);
    bool RunConnectionDialog();
    int AskRetry();
    // The device the messages are about: "ZP-DN41 at 192.168.1.20".
    QString DeviceDetail() const;
    // A message about the device, with the device named below it.
    int DeviceMessage(int stringId, abe::MsgButtons buttons = abe::MsgButtons::Ok,
                      abe::MsgIcon icon = abe::MsgIcon::Error, const QStringList& args = {});
    // "Cannot write in the file." and the like, naming the file the file command used.
    void FileMessage(int stringId, const abe::IDocFileGateway::FileUse& used, bool writing);

    void BuildDefaultColumns();
    quint16 RunSaveAsDialog(const CAdrData* data);
    // The message of a PC fax book that could not be written, naming the file.
    void ReportPcFaxWriteFailure();

    void CopyCurrentAfterOfferingSave(CAdrData* out);
    bool UseLargestPolicy() const;
    // The PC fax book of `w` becomes the book as saved in its file (one history step) and is shown.
    void ApplySavedPcFaxBook(const CAdrData* w);
    void UpdateViewsAfterSave();
    void SynchronizeSharing(CAdrData* data);
    bool ShareRecord(CAdrShareData& record);
    bool UnshareRecord(CAdrShareData& record);
    bool PassesScanUserTest(const CAdrShareData& record) const;
    void AfterEditStep(int nodeKind, const int* okNodes, int okCount);

    template <class Traits> void EditEntryFlow(const typename Traits::Record& unedited);
    template <class Traits> void EditGroupFlow(const typename Traits::Group& unedited);
    void EditServerFlow(const CAdrMemberAioServer& unedited);
    bool EditRecordByKey(quint32 key);

    abe::IDocumentUi* m_ui;
    abe::IDocumentViews* m_views = nullptr;
    abe::CScanShare* m_scanShare;
    abe::CDocShareOps* m_shareOps;
    abe::CQuickSettingFile* m_stateFile;
    CABECommandLineInfo m_commandLine;
    QString m_helpFilePath;

    std::unique_ptr<abe::IDocGateway> m_io;
    CAdrHistory m_history;
    CUserInfo m_userInfo;
    int m_bPcFaxModified = 0;
    int m_bPrinterModified = 0;
    int m_bPrinterOnline = 0;
    int m_bPrinterBookLoaded = 0;
    QString m_strPcFaxPath;
    // Start-up got as far as opening the PC fax book, so the path is worth keeping.
    bool m_bPcFaxPathSettled = false;
    QString m_strTriedPath; // the file of the last PC fax write, for its failure message
    abe::CQuickSettingState m_quickState; // its share list is unused: the history keeps it
    int m_bVistaOrLater = 1;
    int m_nConnectType = -1;
    QString m_strDeviceAddress;
    int m_bSaveConnection = 0;
    int m_bInConnectLoop = 0;

    // File commands. Without a gateway of their own they use the document's, when it is the
    // program's CAdrIoGateway.
    abe::IDocFileGateway* Files();
    std::unique_ptr<abe::IDocFileGateway> m_files;
    SubCommEditor m_editSubComm;
    Distributor m_distribute;
    ContactCommands m_contacts;
};
