#include "document/CAddressEditorDoc.h"

#include "abiflink.h"
#include "document/CommandIds.h"
#include "document/IDocFileGateway.h"
#include "document/IDocGateway.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"
#include "model/CAdrShareData.h"
#include "resources/StringTable.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CScanShare.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumnCount = 16;
constexpr int kFirstColumnTitle = 61213;

// Device result codes of the gateway.
constexpr quint16 kResultOk = 0;
constexpr quint16 kResultNoData = 1;
constexpr quint16 kResultNotReady = 7;
constexpr quint16 kResultNotConfigured = 9;
constexpr quint16 kResultCancelled = 10;
constexpr quint16 kResultScannerBusy = 12;
constexpr quint16 kResultBookInUse = 13;
constexpr quint16 kResultCorrupt = 14;
constexpr quint16 kResultSavedExceptFax = 15;
constexpr quint16 kResultLoopFailure = 16;
constexpr quint16 kResultStopped = 20;  // the user stopped waiting for the read
constexpr quint16 kResultNoBackup = 21; // the backup before the write failed: nothing written
constexpr int kBackupFailed = 2613;
constexpr quint16 kResultNoAnswer = 17;
// A failure whose message has been shown already.
constexpr quint16 kResultReported = 18;

constexpr int kMsgSaveOutcomeUnknown = 2201;
constexpr int kMsgSaveNotApplied = 2202;

// Saved-book sets of a save.
constexpr quint16 kPrinterBooks = 0x0700;
constexpr quint16 kPrinterBooksExceptFax = 0x0600;

qint64 Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

abe::QuickShareRecord ToQuick(const CAdrShareData& r)
{
    abe::QuickShareRecord q;
    q.shared = r.GetShared() != 0;
    q.autoShare = r.GetAutoShare() != 0;
    q.serverId = r.GetServerID();
    q.computer = r.GetComputer();
    q.path = r.GetPath();
    q.shareName = r.GetShareName();
    q.folder = r.GetFolder();
    q.loginName = r.GetLoginName();
    q.loginPassword = r.GetLoginPassword();
    return q;
}

CAdrShareData FromQuick(const abe::QuickShareRecord& q)
{
    CAdrShareData r;
    r.SetShared(q.shared ? 1 : 0);
    r.SetAutoShare(q.autoShare ? 1 : 0);
    r.SetServerID(q.serverId);
    r.SetComputer(q.computer);
    r.SetPath(q.path);
    r.SetShareName(q.shareName);
    r.SetFolder(q.folder);
    r.SetLoginName(q.loginName);
    r.SetLoginPassword(q.loginPassword);
    return r;
}

bool ListContains(const int* list, int count, int value)
{
    return std::find(list, list + count, value) != list + count;
}

} // namespace

// Per-kind constants of the entry and group flows.
struct AioFaxTraits
{
    using Record = CAdrMemberAioFax;
    using Group = CAdrGroupAioFax;
    static constexpr quint16 kKind = ADR_AIOFAX;
    static constexpr quint16 kGroupKind = ADR_AIOFAXGROUP;
    static constexpr int kNode = abe::NODE_AIOFAX;
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOFAX};
    static constexpr bool kPcFax = false;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetAioFax(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetAioFaxGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StoreAioFax(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StoreAioFaxGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditAioFax(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditAioFaxGroup(a, g); }
};

struct AioEmailTraits
{
    using Record = CAdrMemberAioEmail;
    using Group = CAdrGroupAioEmail;
    static constexpr quint16 kKind = ADR_AIOEMAIL;
    static constexpr quint16 kGroupKind = ADR_AIOEMAILGROUP;
    static constexpr int kNode = abe::NODE_AIOEMAIL;
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOEMAIL};
    static constexpr bool kPcFax = false;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetAioEmail(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetAioEmailGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StoreAioEmail(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StoreAioEmailGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditAioEmail(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditAioEmailGroup(a, g); }
};

struct PcFaxTraits
{
    using Record = CAdrMemberPcFax;
    using Group = CAdrGroupPcFax;
    static constexpr quint16 kKind = ADR_PCFAX;
    static constexpr quint16 kGroupKind = ADR_PCFAXGROUP;
    static constexpr int kNode = abe::NODE_PCFAX;
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PCFAX};
    static constexpr bool kPcFax = true;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetPcFax(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetPcFaxGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StorePcFax(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StorePcFaxGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditPcFax(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditPcFaxGroup(a, g); }
};

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CAddressEditorDoc::CAddressEditorDoc(Services services)
    : m_ui(services.ui), m_scanShare(services.scanShare), m_shareOps(services.shareOps),
      m_stateFile(services.stateFile), m_commandLine(services.commandLine), m_helpFilePath(services.helpFilePath),
      m_io(std::move(services.io)), m_history(services.ui), m_bVistaOrLater(services.vistaOrLater ? 1 : 0)
{
}

CAddressEditorDoc::~CAddressEditorDoc()
{
    m_userInfo.SetColumnData(m_columnOrder, m_columnData);
    // A start-up cancelled before the book was opened leaves the last file as it was.
    if (m_bPcFaxPathSettled)
        m_userInfo.SetLastFileName(m_strPcFaxPath);
}

void CAddressEditorDoc::BuildDefaultColumns()
{
    m_columnData.clear();
    for (int i = 0; i < kColumnCount; ++i) {
        _COLUMNDATA c;
        c.nIndex = quint16(i);
        c.nWidth = i < 2 ? 25 : (i == 2 ? 70 : 150);
        c.strTitle = abe::Str(kFirstColumnTitle + i);
        m_columnData.push_back(c);
    }
    m_columnOrder = {0, 1, 2, 3, 4, 5};
}

bool CAddressEditorDoc::InitialLoad()
{
    if (!m_helpFilePath.isEmpty())
        Abif_SetHelpFileName(m_helpFilePath.toUtf8().constData());

    BuildDefaultColumns();
    if (!m_userInfo.GetColumnData(m_columnOrder, m_columnData))
        m_userInfo.SetColumnData(m_columnOrder, m_columnData);

    // The device address that follows "NET" is not a file name.
    m_strPcFaxPath = m_commandLine.PcFaxFile();
    if (m_strPcFaxPath.isEmpty())
        m_strPcFaxPath = m_userInfo.GetLastFileName();
    // Kept absolute, so that a start from another folder opens the same file.
    if (!m_strPcFaxPath.isEmpty())
        m_strPcFaxPath = QFileInfo(m_strPcFaxPath).absoluteFilePath();

    const int conTypeSave = m_userInfo.GetConTypeSave();
    bool showDialog = false;
    if (m_commandLine.m_nConnectType == 0 || m_commandLine.m_nConnectType == 1) {
        m_nConnectType = m_commandLine.m_nConnectType;
        m_strDeviceAddress = m_commandLine.m_nConnectType == 1 ? m_commandLine.m_strAddress : QString();
    } else {
        m_nConnectType = m_userInfo.GetDestType();
        m_strDeviceAddress = m_userInfo.GetDeviceURI();
        showDialog = !(m_nConnectType != -1 && conTypeSave != 0);
    }
    m_bSaveConnection = conTypeSave;
    m_bInConnectLoop = 1;

    CAdrData loaded;
    const quint16 result = ChooseConnection(showDialog, &loaded);
    if (result == kResultCancelled)
        return false;
    m_bInConnectLoop = 0;

    if (m_io->OpenPcFaxFile(&loaded, m_strPcFaxPath, true) != kResultOk)
        m_strPcFaxPath.clear();
    m_bPcFaxPathSettled = true;

    // Snapshot 0: the first step starts from empty working data, so applying every book is the
    // whole load.
    if (m_history.BeginStep()) {
        if (result == kResultOk) {
            ReadQuickSettingState();
            m_history.RelinkShares(&loaded);
        }
        m_history.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded);
        m_history.EndStep();
        if (result == kResultOk)
            CheckSharedFolders();
    }

    m_clipBook[0] = CAdrData();
    m_clipBook[1] = CAdrData();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Command routing and enabling

bool CAddressEditorDoc::OnCommand(int id)
{
    using namespace abe;
    switch (id) {
    case ID_FILE_SAVE_ALL:
        SaveAll();
        return true;
    case ID_FILE_SAVE_PCFAX:
        SavePcFaxBook();
        return true;
    case ID_FILE_SAVE_PCFAX_AS:
        SavePcFaxBookAs();
        return true;
    case ID_FILE_SAVE_PRINTER:
        if (m_bPrinterOnline)
            SavePrinterBook();
        return true;
    case ID_FILE_CONNECT_ANOTHER:
        OnConnectAnotherDevice();
        return true;
    case ID_TOOL_NEW_AIOFAX:
    case ID_TOOL_NEW_AIOEMAIL:
    case ID_TOOL_NEW_AIOSERVER:
    case ID_TOOL_NEW_AIOFAXGROUP:
    case ID_TOOL_NEW_AIOEMAILGROUP:
        if (!m_bPrinterOnline)
            return true;
        [[fallthrough]];
    case ID_TOOL_NEW_PCFAX:
    case ID_TOOL_NEW_PCFAXGROUP: {
        static const std::pair<int, quint16> kinds[] = {{ID_TOOL_NEW_AIOFAX, ADR_AIOFAX},
                                                        {ID_TOOL_NEW_AIOEMAIL, ADR_AIOEMAIL},
                                                        {ID_TOOL_NEW_AIOSERVER, ADR_AIOSERVER},
                                                        {ID_TOOL_NEW_AIOFAXGROUP, ADR_AIOFAXGROUP},
                                                        {ID_TOOL_NEW_AIOEMAILGROUP, ADR_AIOEMAILGROUP},
                                                        {ID_TOOL_NEW_PCFAX, ADR_PCFAX},
                                                        {ID_TOOL_NEW_PCFAXGROUP, ADR_PCFAXGROUP}};
        for (const auto& [cmd, kind] : kinds)
            if (cmd == id)
                OnNewRecord(kind);
        return true;
    }
    case ID_TOOL_EDIT:
        if (IsCommandEnabled(id))
            OnEdit();
        return true;
    case ID_EDIT_DELETE:
        if (IsCommandEnabled(id))
            OnDelete();
        return true;
    case ID_EDIT_UNDO:
        OnUndo();
        return true;
    case ID_EDIT_REDO:
        OnRedo();
        return true;
    case ID_EDIT_COPY:
        OnCopy();
        return true;
    case ID_EDIT_PASTE:
        OnPaste();
        return true;
    default:
        return OnFileCommand(id);
    }
}

bool CAddressEditorDoc::IsCommandEnabled(int id, bool* handled) const
{
    using namespace abe;
    if (handled)
        *handled = true;
    switch (id) {
    case ID_FILE_SAVE_ALL:
    case ID_FILE_CONNECT_ANOTHER:
    case ID_FILE_SAVE_PCFAX:
    case ID_FILE_SAVE_PCFAX_AS:
    case ID_TOOL_NEW_PCFAX_MENU:
    case ID_TOOL_NEW_PCFAX:
    case ID_TOOL_NEW_PCFAXGROUP:
        return true;
    case ID_FILE_SAVE_PRINTER:
    case ID_TOOL_MESSAGE_SETTINGS:
    case ID_TOOL_NEW_AIOSERVER:
    case ID_TOOL_NEW_AIOFAX:
    case ID_TOOL_NEW_AIOFAXGROUP:
    case ID_TOOL_NEW_AIOEMAIL:
    case ID_TOOL_NEW_AIOEMAILGROUP:
    case ID_TOOL_NEW_PRINTER_MENU:
    case ID_FILE_BACKUP:
    case ID_FILE_RESTORE:
        return m_bPrinterOnline != 0;
    case ID_FILE_UPDATE:
        return m_nConnectType != 2;
    case ID_FILE_DISTRIBUTE:
        return m_nConnectType == 0 || m_nConnectType == 1;
    case ID_TOOL_EDIT:
        return m_views && m_views->ListIsActiveView() && m_views->ListSelectedKeys().size() == 1;
    case ID_EDIT_DELETE:
        return m_views && m_views->ListIsActiveView() && !m_views->ListSelectedKeys().isEmpty();
    case ID_EDIT_UNDO:
        return m_history.GetPosition() > 0;
    case ID_EDIT_REDO:
        return m_history.GetSnapshotCount() > 0 && m_history.GetPosition() + 1 < m_history.GetSnapshotCount();
    case ID_EDIT_COPY:
        return IsCopyEnabled();
    case ID_EDIT_PASTE:
        return CanPaste(nullptr, m_bPrinterBookLoaded != 0, NODE_NONE);
    default:
        return IsFileCommandEnabled(id, handled);
    }
}

// ---------------------------------------------------------------------------------------------
// Closing and saving the PC fax book

int CAddressEditorDoc::QueryCloseDocument()
{
    if (!m_bPcFaxModified && !m_bPrinterModified)
        return 1;
    const int answer = m_ui->Message(61243, abe::MsgButtons::YesNoCancel, abe::MsgIcon::Information);
    if (answer == abe::IDCANCEL)
        return 0;
    if (answer != abe::IDYES)
        return 1;
    const bool onlySaveAs = m_strPcFaxPath.isEmpty();
    if (onlySaveAs)
        SavePcFaxBookAs();
    else
        SaveAll();
    if (!m_bPcFaxModified && !m_bPrinterModified)
        return 1;
    // A save that failed or was cancelled keeps the window open, so the changes are not lost
    // without the user saying No; the user is told which book and why.
    ReportUnsavedOnClose(onlySaveAs);
    return 0;
}

void CAddressEditorDoc::ReportUnsavedOnClose(bool onlySaveAsRan)
{
    const int books = m_bPcFaxModified && m_bPrinterModified ? 2004 : (m_bPcFaxModified ? 2002 : 2003);
    QStringList reasons;
    if (m_bPcFaxModified)
        reasons << abe::Str(2009);
    if (m_bPrinterModified) {
        ConfigRecord config;
        int reason = 2008;
        if (onlySaveAsRan)
            reason = 2005;
        else if (m_nConnectType == 2 || m_nConnectType == -1)
            reason = 2006;
        else if (!m_userInfo.GetConfig(config) || config.deviceAccess == 0)
            reason = 2007;
        reasons << abe::Str(reason);
    }
    m_ui->Message(2001, abe::MsgButtons::Ok, abe::MsgIcon::Information, {abe::Str(books), reasons.join(u'\n')});
}

quint16 CAddressEditorDoc::RunSaveAsDialog(const CAdrData* data)
{
    const QString path = m_ui->ChoosePcFaxSavePath(m_strPcFaxPath);
    if (path.isEmpty())
        return kResultCancelled;
    m_strTriedPath = path;
    const quint16 result = m_io->WritePcFaxFile(data, path);
    if (result == kResultOk)
        m_strPcFaxPath = path;
    return result;
}

void CAddressEditorDoc::ReportPcFaxWriteFailure()
{
    const QString& path = m_strTriedPath.isEmpty() ? m_strPcFaxPath : m_strTriedPath;
    m_ui->MessageDetail(61315, FileDetail(path, kResultNoData, true));
}

void CAddressEditorDoc::SavePcFaxBook()
{
    CAdrData w;
    m_history.CopyCurrent(&w);
    m_strTriedPath = m_strPcFaxPath;
    const quint16 result = m_strPcFaxPath.isEmpty() ? RunSaveAsDialog(&w) : m_io->UpdatePcFaxFile(&w, m_strPcFaxPath);
    if (result == kResultOk) {
        m_bPcFaxModified = 0;
        ApplySavedPcFaxBook(&w);
    } else if (result != kResultCancelled) {
        ReportPcFaxWriteFailure();
    }
}

void CAddressEditorDoc::SavePcFaxBookAs()
{
    CAdrData w;
    m_history.CopyCurrent(&w);
    const quint16 result = RunSaveAsDialog(&w);
    if (result == kResultOk) {
        m_bPcFaxModified = 0;
        ApplySavedPcFaxBook(&w);
    } else if (result != kResultCancelled) {
        ReportPcFaxWriteFailure();
    }
}

void CAddressEditorDoc::ApplySavedPcFaxBook(const CAdrData* w)
{
    if (m_history.BeginStep()) {
        m_history.ApplySavedBooks(BOOK_PCFAX, w);
        m_bPcFaxModified = 0;
        m_history.EndStep();
    }
    if (m_views) {
        m_views->ListRefresh();
        m_views->ListSetStatusText();
    }
}

void CAddressEditorDoc::UpdateViewsAfterSave()
{
    if (!m_views)
        return;
    m_views->TreeUpdateImagesAndLabel();
    m_views->ListRefresh();
    m_views->ListSetStatusText();
}

void CAddressEditorDoc::SaveAll()
{
    if (m_nConnectType == 2 || m_nConnectType == -1) {
        SavePcFaxBook();
        return;
    }
    CAdrData a;
    m_history.CopyCurrent(&a);
    CAdrData b;
    b.CopyKindsFrom(&a, ADR_ALL);

    m_strTriedPath = m_strPcFaxPath;
    const quint16 p = m_strPcFaxPath.isEmpty() ? RunSaveAsDialog(&a) : m_io->UpdatePcFaxFile(&a, m_strPcFaxPath);
    if (p == kResultOk)
        m_bPcFaxModified = 0;
    else if (p != kResultCancelled)
        ReportPcFaxWriteFailure();

    const quint16 d = WritePrinterPart(&a);
    if (d == kResultOk)
        m_bPrinterModified = 0;
    else
        ReportDeviceResult(d);

    const bool deviceSaved = d == kResultOk || d == kResultSavedExceptFax;
    if (p != kResultOk && !deviceSaved)
        return;

    if (m_history.BeginStep()) {
        if (deviceSaved) {
            if (a.IsEqualAioServerBook(&b))
                a.CopyKindsFrom(&b, ADR_AIOSERVER);
            else
                m_history.RelinkShares(&a);
            SynchronizeSharing(&a);
        }
        quint16 saved = p == kResultOk ? BOOK_PCFAX : 0;
        if (d == kResultOk)
            saved |= kPrinterBooks;
        else if (d == kResultSavedExceptFax)
            saved |= kPrinterBooksExceptFax;
        m_history.ApplySavedBooks(saved, &a);
        m_history.EndStep();
        WriteQuickSettingState();
    }
    UpdateViewsAfterSave();
}

// ---------------------------------------------------------------------------------------------
// Saving to the device

quint16 CAddressEditorDoc::WritePrinterPart(CAdrData* data)
{
    ConfigRecord config;
    if (!m_userInfo.GetConfig(config) || config.deviceAccess == 0)
        return kResultCancelled;
    if (!(m_userInfo.GetDebugFlag() & 1)) {
        quint16 r = m_io->HasDeviceData() ? m_io->UpdateDevice(data) : m_io->ReadDevice(data);
        if (r == kResultNoAnswer)
            r = ConfirmUnansweredSave(*data);
        if (r != kResultOk)
            return r;
    }
    m_bPrinterOnline = 1;
    m_bPrinterBookLoaded = 1;
    return kResultOk;
}

quint16 CAddressEditorDoc::ConfirmUnansweredSave(const CAdrData& sent)
{
    // The device may have saved the book although its answer was lost. Reading it again
    // tells which, and makes what it holds the base of the next save.
    CAdrData device;
    if (m_io->ReadDevice(&device) != kResultOk) {
        m_ui->Message(kMsgSaveOutcomeUnknown);
        return kResultReported;
    }
    if (device.IsEqualAioFaxBook(&sent) && device.IsEqualAioEmailBook(&sent) && device.IsEqualAioServerBook(&sent) &&
        device.IsEqualSubComm(&sent))
        return kResultOk; // saved: `sent` is what the device holds
    m_ui->Message(kMsgSaveNotApplied, abe::MsgButtons::Ok, abe::MsgIcon::Warning,
                  {QString::number(device.GetRecordCount(ADR_AIOFAX)),
                   QString::number(device.GetRecordCount(ADR_AIOEMAIL)),
                   QString::number(device.GetRecordCount(ADR_AIOSERVER))});
    return kResultReported;
}

void CAddressEditorDoc::ReportDeviceResult(quint16 code)
{
    switch (code) {
    case kResultOk:
    case kResultCancelled:
    case kResultReported:
        return;
    case kResultScannerBusy:
        m_ui->Message(135);
        return;
    case kResultBookInUse:
        m_ui->Message(136);
        return;
    case kResultCorrupt:
        m_ui->Message(193);
        return;
    case kResultSavedExceptFax:
        m_ui->Message(192);
        return;
    case kResultNoBackup:
        m_ui->Message(kBackupFailed, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        return;
    default:
        if (m_bPrinterOnline)
            m_ui->Message(61349);
        return;
    }
}

void CAddressEditorDoc::SavePrinterBook()
{
    CAdrData w;
    m_history.CopyCurrent(&w);
    CAdrData k;
    k.CopyKindsFrom(&w, ADR_ALL);

    const quint16 d = WritePrinterPart(&w);
    if (d != kResultOk && d != kResultSavedExceptFax) {
        ReportDeviceResult(d);
        return;
    }
    if (m_history.BeginStep()) {
        m_bPrinterModified = 0;
        if (w.IsEqualAioServerBook(&k))
            w.CopyKindsFrom(&k, ADR_AIOSERVER);
        else
            m_history.RelinkShares(&w);
        SynchronizeSharing(&w);
        if (d == kResultSavedExceptFax) {
            m_ui->Message(192);
            m_history.ApplySavedBooks(kPrinterBooksExceptFax, &w);
        } else {
            m_history.ApplySavedBooks(kPrinterBooks, &w);
        }
        m_history.EndStep();
        WriteQuickSettingState();
    }
    UpdateViewsAfterSave();
}

bool CAddressEditorDoc::ShareRecord(CAdrShareData& record)
{
    if (!record.GetAutoShare() || record.GetShared())
        return true;
    if (!m_shareOps)
        return false;
    if (record.GetUseScanUser() && !m_quickState.m_bScanUserCreated) {
        if (m_shareOps->DoAddScanUser(m_quickState.m_scanUserName, m_quickState.m_scanUserPassword) == 0)
            m_quickState.m_bScanUserCreated = true;
    }
    if (m_shareOps->DoShareFolder(record.GetFolder(), record.GetShareName(), record.GetLoginName(),
                                  record.GetLoginPassword()) != 0)
        return false;
    record.SetShared(1);
    return true;
}

bool CAddressEditorDoc::UnshareRecord(CAdrShareData& record)
{
    if (!record.GetAutoShare() || !record.GetShared())
        return true;
    if (!m_shareOps)
        return false;
    if (m_shareOps->DoUnshareFolder(record.GetComputer(), record.GetShareName(), record.GetLoginName()) != 0)
        return false;
    record.SetShared(0);
    return true;
}

bool CAddressEditorDoc::PassesScanUserTest(const CAdrShareData& record) const
{
    return record.GetAutoShare() && record.GetLoginName() == m_quickState.m_scanUserName &&
           record.GetLoginPassword() == m_quickState.m_scanUserPassword;
}

void CAddressEditorDoc::SynchronizeSharing(CAdrData* w)
{
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    const CTblMap* table = m_history.GetWorkingTable();
    if (!table)
        return;
    CTblMap t(*table);
    const QList<quint16> extras = t.GetExtraList();

    auto findByNumber = [&list](quint16 number) -> int {
        if (number == 0)
            return -1;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) && list.GetAt(i)->GetListNumber() == number)
                return i;
        return -1;
    };

    bool scanUserUsed = false;
    std::vector<int> toDelete;
    for (quint16 slot = 1; slot < t.GetFirstExtraKey(); ++slot) {
        quint16 number = 0;
        t.Lookup(slot, number);
        const int ri = findByNumber(number);
        CAdrShareData* r = ri >= 0 ? list.GetAt(ri) : nullptr;

        CAdrMemberAioServer entry;
        CAdrShareData a;
        const bool hasEntry = w->GetAioServer(slot, &entry, &a) == ADR_GET_OK;
        const bool hasA = hasEntry && w->ShareMap().Contains(slot) && a.GetServerID() != 0;

        if (r && hasA) {
            if (!r->IsEqual(&a, 2)) {
                if (UnshareRecord(*r) && ShareRecord(a)) {
                    w->PutAioServer(&entry, &a);
                    const quint16 listNumber = r->GetListNumber();
                    r->CopyFrom(&a);
                    r->SetListNumber(listNumber);
                }
            }
            if (a.GetServerID() != r->GetServerID())
                r->SetServerID(a.GetServerID());
            scanUserUsed = scanUserUsed || PassesScanUserTest(a);
        } else if (r && !hasA) {
            if (extras.contains(r->GetListNumber())) {
                r->SetAutoShare(0);
            } else if (UnshareRecord(*r)) {
                toDelete.push_back(ri);
            }
        } else if (!r && hasA) {
            if (ShareRecord(a)) {
                w->PutAioServer(&entry, &a);
                scanUserUsed = scanUserUsed || PassesScanUserTest(a);
                list.Add(std::make_unique<CAdrShareData>(a));
            }
        }
    }
    std::sort(toDelete.rbegin(), toDelete.rend());
    for (int i : toDelete)
        list.RemoveAt(i);

    if (!scanUserUsed && m_scanShare && !m_scanShare->AccountExists(m_quickState.m_scanUserName)) {
        m_quickState.m_bScanUserCreated = false;
        m_quickState.m_scanUserName.clear();
        m_quickState.m_scanUserPassword.clear();
    }
    m_history.SetShareList(list);
    m_history.RelinkShares(w);
}

// ---------------------------------------------------------------------------------------------
// Quick-setting state

void CAddressEditorDoc::ReadQuickSettingState()
{
    if (!m_stateFile)
        return;
    abe::CQuickSettingState state = m_quickState;
    state.m_shares.clear();
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i))
            state.m_shares.append(ToQuick(*list.GetAt(i)));
    const abe::CQuickSettingState before = state;
    m_stateFile->ReadQuickSettingState(state);
    if (state == before)
        return;
    m_quickState.m_bScanUserCreated = state.m_bScanUserCreated;
    m_quickState.m_scanUserName = state.m_scanUserName;
    m_quickState.m_scanUserPassword = state.m_scanUserPassword;
    CAdrArray<CAdrShareData> read;
    for (const abe::QuickShareRecord& q : state.m_shares)
        read.Add(std::make_unique<CAdrShareData>(FromQuick(q)));
    m_history.SetShareList(read);
}

void CAddressEditorDoc::WriteQuickSettingState()
{
    if (!m_stateFile)
        return;
    abe::CQuickSettingState state = m_quickState;
    state.m_shares.clear();
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CAdrShareData* r = list.GetAt(i);
        if (r && r->GetServerID() != 0 && !r->GetShareName().isEmpty())
            state.m_shares.append(ToQuick(*r));
    }
    m_stateFile->WriteQuickSettingState(state);
}

void CAddressEditorDoc::CheckSharedFolders()
{
    if (!m_stateFile || !m_scanShare || !m_shareOps)
        return;
    CAdrData current;
    m_history.CopyCurrent(&current);
    QList<abe::QuickShareRecord> attached;
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxID; ++id) {
        CAdrMemberAioServer entry;
        CAdrShareData share;
        if (current.GetAioServer(id, &entry, &share) == ADR_GET_OK && current.ShareMap().Contains(id))
            attached.append(ToQuick(share));
    }
    m_stateFile->CheckSharedFolders(m_bPrinterOnline != 0, attached, m_quickState, *m_scanShare, *m_shareOps);
}

// ---------------------------------------------------------------------------------------------
// New, edit, delete, undo, redo

bool CAddressEditorDoc::UseLargestPolicy() const
{
    ConfigRecord config;
    m_userInfo.GetConfig(config);
    return config.newIdAssignment != 1;
}

void CAddressEditorDoc::OnNewRecord(quint16 kind)
{
    const CAdrData* current = m_history.GetCurrent();
    const bool largest = (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP) ? false : UseLargestPolicy();
    const int id = current ? current->GetNextFreeID(kind, largest) : CAdrData().GetNextFreeID(kind, largest);
    if (id <= 0) {
        m_ui->Message(119);
        return;
    }
    try {
        switch (kind) {
        case ADR_AIOFAX: {
            CAdrMemberAioFax r;
            r.SetID(quint16(id));
            EditEntryFlow<AioFaxTraits>(r);
            break;
        }
        case ADR_AIOEMAIL: {
            CAdrMemberAioEmail r;
            r.SetID(quint16(id));
            EditEntryFlow<AioEmailTraits>(r);
            break;
        }
        case ADR_PCFAX: {
            CAdrMemberPcFax r;
            r.SetID(quint16(id));
            EditEntryFlow<PcFaxTraits>(r);
            break;
        }
        case ADR_AIOSERVER: {
            CAdrMemberAioServer r;
            r.SetID(quint16(id));
            EditServerFlow(r);
            break;
        }
        case ADR_AIOFAXGROUP: {
            CAdrGroupAioFax g;
            g.SetID(quint16(id));
            EditGroupFlow<AioFaxTraits>(g);
            break;
        }
        case ADR_AIOEMAILGROUP: {
            CAdrGroupAioEmail g;
            g.SetID(quint16(id));
            EditGroupFlow<AioEmailTraits>(g);
            break;
        }
        case ADR_PCFAXGROUP: {
            CAdrGroupPcFax g;
            g.SetID(quint16(id));
            EditGroupFlow<PcFaxTraits>(g);
            break;
        }
        default:
            break;
        }
    } catch (int) {
        // An ID out of range: nothing was stored.
    }
}

void CAddressEditorDoc::AfterEditStep(int nodeKind, const int* okNodes, int okCount)
{
    if (!m_views)
        return;
    const int selected = m_views->TreeSelectedNodeKind();
    if (selected == abe::NODE_NONE || !ListContains(okNodes, okCount, selected))
        m_views->TreeSelectNode(nodeKind);
}

template <class Traits> void CAddressEditorDoc::EditEntryFlow(const typename Traits::Record& unedited)
{
    using Record = typename Traits::Record;
    using Group = typename Traits::Group;
    const quint16 maxGroup = AdrMaxID(Traits::kGroupKind);

    CAdrData a;
    m_history.CopyCurrent(&a);

    QList<quint16> oldGroups;
    for (quint16 gid = 1; gid <= maxGroup; ++gid) {
        Group g;
        if (Traits::GetGroup(a, gid, &g) == ADR_GET_OK && g.IsMember(unedited.GetID()))
            oldGroups.append(gid);
    }

    Record edited(unedited);
    QList<quint16> groups = oldGroups;
    if (!Traits::Run(*m_ui, a, edited, groups))
        return;
    std::sort(groups.begin(), groups.end());
    if (edited.IsEqual(&unedited) && groups == oldGroups)
        return;

    if (!m_history.BeginStep())
        return;
    Traits::Store(m_history, &edited);

    const quint16 id = edited.GetID();
    const qint64 now = Now();
    for (quint16 gid = 1; gid <= maxGroup; ++gid) {
        Group g;
        if (Traits::GetGroup(a, gid, &g) != ADR_GET_OK)
            continue;
        const bool wasThere = g.IsMember(id);
        g.RemoveMember(id);
        const bool ticked = groups.contains(gid);
        if (ticked && g.GetMemberCount() < g.GetCapacity())
            g.AddMember(id);
        if (wasThere != ticked) {
            if constexpr (Traits::kPcFax)
                g.SetUpdatedOn(now);
            Traits::StoreGroup(m_history, &g);
            if constexpr (!Traits::kPcFax) {
                if (m_views && m_history.GetWorking())
                    m_views->ListPutRow(abe::ListKey::Make(Traits::kGroupKind, gid), *m_history.GetWorking());
            }
        }
    }

    if constexpr (!Traits::kPcFax) {
        if (id != unedited.GetID()) {
            m_history.RemoveRecord(Traits::kKind, unedited.GetID());
            if (m_views)
                m_views->ListDeleteRow(abe::ListKey::Make(Traits::kKind, unedited.GetID()));
        }
        m_bPrinterModified = 1;
    } else {
        m_bPcFaxModified = 1;
    }

    CAdrData before;
    if (m_history.EndStep(&before)) {
        AfterEditStep(Traits::kNode, Traits::kOkNodes, int(std::size(Traits::kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

template <class Traits> void CAddressEditorDoc::EditGroupFlow(const typename Traits::Group& unedited)
{
    using Record = typename Traits::Record;
    using Group = typename Traits::Group;

    CAdrData a;
    m_history.CopyCurrent(&a);
    Group edited(unedited);
    if (!Traits::RunGroup(*m_ui, a, edited))
        return;
    if (edited.IsEqual(&unedited))
        return;
    if (!m_history.BeginStep())
        return;
    Traits::StoreGroup(m_history, &edited);

    QList<quint16> changed;
    unedited.GetMemberDifference(&edited, changed);
    const qint64 now = Now();
    for (quint16 memberId : changed) {
        Record entry;
        if (Traits::Get(a, memberId, &entry) != ADR_GET_OK)
            continue;
        if constexpr (Traits::kPcFax)
            entry.SetUpdatedOn(now);
        Traits::Store(m_history, &entry);
        if (m_views && m_history.GetWorking())
            m_views->ListPutRow(abe::ListKey::Make(Traits::kKind, memberId), *m_history.GetWorking());
    }

    if constexpr (!Traits::kPcFax) {
        if (edited.GetID() != unedited.GetID()) {
            m_history.RemoveRecord(Traits::kGroupKind, unedited.GetID());
            if (m_views)
                m_views->ListDeleteRow(abe::ListKey::Make(Traits::kGroupKind, unedited.GetID()));
        }
        m_bPrinterModified = 1;
    } else {
        m_bPcFaxModified = 1;
    }

    CAdrData before;
    if (m_history.EndStep(&before)) {
        AfterEditStep(Traits::kNode, Traits::kOkNodes, int(std::size(Traits::kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

void CAddressEditorDoc::EditServerFlow(const CAdrMemberAioServer& unedited)
{
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOSERVER};

    CAdrData a;
    m_history.CopyCurrent(&a);
    CAdrShareData oldShare;
    {
        CAdrMemberAioServer ignored;
        if (a.GetAioServer(unedited.GetID(), &ignored, &oldShare) != ADR_GET_OK ||
            !a.ShareMap().Contains(unedited.GetID()))
            oldShare = CAdrShareData();
    }

    CAdrMemberAioServer edited(unedited);
    CAdrShareData share(oldShare);
    if (!m_ui->EditAioServer(a, edited, share))
        return;
    if (edited.IsEqual(&unedited) && share.IsEqual(&oldShare, 0))
        return;
    if (!m_history.BeginStep())
        return;

    const bool withShare = share.GetServerID() != 0 && !share.GetShareName().isEmpty();
    const CAdrShareData* attach = withShare ? &share : nullptr;
    if (edited.GetID() == unedited.GetID())
        m_history.StoreAioServer(&edited, attach);
    else
        m_history.MoveAioServer(&edited, &unedited, attach);
    m_bPrinterModified = 1;

    CAdrData before;
    if (m_history.EndStep(&before)) {
        AfterEditStep(abe::NODE_AIOSERVER, kOkNodes, int(std::size(kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

bool CAddressEditorDoc::EditRecordByKey(quint32 key)
{
    CAdrData a;
    m_history.CopyCurrent(&a);
    const quint16 id = abe::ListKey::ID(key);
    switch (abe::ListKey::Kind(key)) {
    case ADR_AIOFAX: {
        CAdrMemberAioFax r;
        if (a.GetAioFax(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<AioFaxTraits>(r);
        return true;
    }
    case ADR_AIOEMAIL: {
        CAdrMemberAioEmail r;
        if (a.GetAioEmail(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<AioEmailTraits>(r);
        return true;
    }
    case ADR_PCFAX: {
        CAdrMemberPcFax r;
        if (a.GetPcFax(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<PcFaxTraits>(r);
        return true;
    }
    case ADR_AIOSERVER: {
        CAdrMemberAioServer r;
        if (a.GetAioServer(id, &r) != ADR_GET_OK)
            return false;
        EditServerFlow(r);
        return true;
    }
    case ADR_AIOFAXGROUP: {
        CAdrGroupAioFax g;
        if (a.GetAioFaxGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<AioFaxTraits>(g);
        return true;
    }
    case ADR_AIOEMAILGROUP: {
        CAdrGroupAioEmail g;
        if (a.GetAioEmailGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<AioEmailTraits>(g);
        return true;
    }
    case ADR_PCFAXGROUP: {
        CAdrGroupPcFax g;
        if (a.GetPcFaxGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<PcFaxTraits>(g);
        return true;
    }
    default:
        return false;
    }
}

void CAddressEditorDoc::OnEdit()
{
    if (!m_views)
        return;
    const QList<quint32> keys = m_views->ListSelectedKeys();
    for (quint32 key : keys) {
        try {
            // A row whose record is gone ends the command.
            if (!EditRecordByKey(key))
                return;
        } catch (int) {
            return;
        }
    }
    m_views->DetailUpdate();
}

void CAddressEditorDoc::OnDelete()
{
    if (!m_views)
        return;
    if (m_ui->Message(101, abe::MsgButtons::OkCancel, abe::MsgIcon::Information) == abe::IDCANCEL)
        return;
    const QList<quint32> keys = m_views->ListSelectedKeys();
    if (!m_history.BeginStep())
        return;
    bool pcFax = false;
    bool printer = false;
    for (quint32 key : keys) {
        const quint16 kind = abe::ListKey::Kind(key);
        if (kind == 0)
            continue;
        if (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP)
            pcFax = true;
        else
            printer = true;
        if (m_history.RemoveRecord(kind, abe::ListKey::ID(key)))
            m_views->ListDeleteRow(key);
    }
    if (pcFax)
        m_bPcFaxModified = 1;
    if (printer)
        m_bPrinterModified = 1;
    CAdrData before;
    if (m_history.EndStep(&before)) {
        CAdrData after;
        m_history.CopyCurrent(&after);
        m_views->ListUpdate(before, after);
    }
    m_views->ListSetStatusText();
}

void CAddressEditorDoc::OnUndo()
{
    if (m_history.GetPosition() > 0)
        m_history.Undo();
    if (m_views)
        m_views->ListRefresh();
}

void CAddressEditorDoc::OnRedo()
{
    if (m_history.GetSnapshotCount() > 0 && m_history.GetPosition() + 1 < m_history.GetSnapshotCount())
        m_history.Redo();
    if (m_views)
        m_views->ListRefresh();
}

// ---------------------------------------------------------------------------------------------
// Connection

CAddressEditorDoc::ConnectionGroup CAddressEditorDoc::SaveGroup() const
{
    return {m_nConnectType, m_strDeviceAddress, m_bSaveConnection, m_bInConnectLoop};
}

void CAddressEditorDoc::RestoreGroup(const ConnectionGroup& group)
{
    m_nConnectType = group.connectType;
    m_strDeviceAddress = group.deviceAddress;
    m_bSaveConnection = group.saveConnection;
    m_bInConnectLoop = group.inConnectLoop;
}

bool CAddressEditorDoc::RunConnectionDialog()
{
    abe::ConnectionChoice choice;
    choice.connectType = (m_nConnectType >= 0 && m_nConnectType <= 2) ? m_nConnectType : 0;
    choice.deviceAddress = m_strDeviceAddress;
    choice.saveConnection = m_bSaveConnection != 0;
    if (!m_ui->RunConnectionDialog(choice))
        return false;
    m_nConnectType = choice.connectType;
    m_strDeviceAddress = choice.deviceAddress;
    m_bSaveConnection = choice.saveConnection ? 1 : 0;
    m_bInConnectLoop = 1;
    return true;
}

int CAddressEditorDoc::AskRetry()
{
    const QString text = abe::Str(147) + u'\n' + abe::Str(148) + u'\n' + abe::Str(149);
    return m_ui->MessageText(text, abe::MsgButtons::YesNoCancel, abe::MsgIcon::Warning);
}

quint16 CAddressEditorDoc::ChooseConnection(bool showDialog, CAdrData* data)
{
    const ConnectionGroup saved = SaveGroup();
    quint16 r = kResultOk;
    for (;;) {
        if (showDialog && !RunConnectionDialog()) {
            RestoreGroup(saved);
            if (m_nConnectType == 0 || m_nConnectType == 1)
                m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
            return kResultCancelled;
        }
        if (m_nConnectType != 0 && m_nConnectType != 1)
            break;
        bool again = false;
        for (;;) {
            r = ConnectAndRead(data);
            if (r == kResultCancelled) {
                RestoreGroup(saved);
                m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
                return kResultCancelled;
            }
            if (r != kResultLoopFailure)
                break;
            const int answer = AskRetry();
            if (answer == abe::IDYES)
                continue;
            if (answer == abe::IDNO) {
                again = true;
                break;
            }
            RestoreGroup(saved);
            m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
            return kResultCancelled;
        }
        if (!again)
            break;
        showDialog = true;
    }
    if (m_nConnectType == 2) {
        if (m_bSaveConnection)
            SaveConnectionSettings();
        else
            m_userInfo.SetConTypeSave(0);
    }
    return r;
}

quint16 CAddressEditorDoc::ConnectAndRead(CAdrData* data)
{
    ConfigRecord config;
    if (!m_userInfo.GetConfig(config) || config.deviceAccess != 1)
        return kResultNotConfigured;
    if (m_userInfo.GetDebugFlag() & 1) {
        m_bPrinterOnline = 1;
        m_bPrinterBookLoaded = 1;
        return kResultOk;
    }
    m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
    const quint16 r = data ? m_io->ReadDevice(data) : kResultNoData;
    if (r == kResultOk) {
        if (m_bSaveConnection)
            SaveConnectionSettings();
        else
            m_userInfo.SetConTypeSave(0);
        m_bPrinterBookLoaded = 1;
        m_bPrinterOnline = 1;
    } else if (r == kResultCancelled || (r == kResultStopped && !m_bInConnectLoop)) {
        return kResultCancelled;
    } else {
        // A stopped read at start-up leads to the retry question like a device that does not answer.
        if (m_bInConnectLoop)
            return kResultLoopFailure;
        switch (r) {
        case kResultNotReady:
            if (!(config.messageFlags & ConfigRecord::kSuppressConnectCaution)) {
                bool suppress = false;
                m_ui->RunConnectCaution(suppress);
                if (suppress) {
                    config.messageFlags |= ConfigRecord::kSuppressConnectCaution;
                    m_userInfo.SetConfig(config);
                }
            }
            break;
        case kResultScannerBusy:
            m_ui->Message(135);
            break;
        case kResultBookInUse:
            m_ui->Message(136);
            break;
        case kResultCorrupt:
            m_ui->Message(193);
            break;
        default:
            m_ui->MessageText(u"%1 (%2)"_s.arg(abe::Str(193)).arg(r));
            break;
        }
        m_bPrinterOnline = 0;
    }
    if (m_views)
        m_views->TreeUpdateImagesAndLabel();
    return r;
}

void CAddressEditorDoc::SaveConnectionSettings()
{
    m_userInfo.SetDestType(m_nConnectType);
    m_userInfo.SetDeviceURI(m_strDeviceAddress);
    m_userInfo.SetConTypeSave(m_bSaveConnection);
}

void CAddressEditorDoc::OnConnectAnotherDevice()
{
    if (m_bPrinterModified && m_ui->Message(61286, abe::MsgButtons::YesNo, abe::MsgIcon::Question) != abe::IDYES)
        return;
    CAdrData w;
    m_history.CopyCurrent(&w);
    const quint16 r = ChooseConnection(true, &w);
    m_bInConnectLoop = 0;
    if (r == kResultOk && m_nConnectType == 2) {
        m_bPrinterBookLoaded = 0;
        m_bPrinterOnline = 0;
        if (m_history.BeginStep()) {
            CAdrData empty;
            m_history.ApplySavedBooks(kPrinterBooks, &empty);
            m_bPrinterModified = 0;
            m_history.EndStep();
        }
    } else if (r == kResultOk) {
        if (m_history.BeginStep()) {
            ReadQuickSettingState();
            m_history.RelinkShares(&w);
            m_history.ApplySavedBooks(kPrinterBooks, &w);
            m_bPrinterModified = 0;
            m_history.EndStep();
        }
        CheckSharedFolders();
    } else {
        ReportDeviceResult(r);
        return;
    }
    if (m_views) {
        m_views->ListRefresh();
        m_views->TreeUpdateImagesAndLabel();
    }
}
