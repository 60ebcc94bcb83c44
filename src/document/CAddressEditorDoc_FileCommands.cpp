// The file commands of the document: new and open PC fax book, import, export, backup, restore,
// the reload from the device, the e-mail message defaults and the hand-off to the distribution.
#include "document/CAddressEditorDoc.h"

#include "document/CAdrIoFileGateway.h"
#include "document/CAdrIoGateway.h"
#include "document/CommandIds.h"
#include "document/IDocFileGateway.h"
#include "document/IDocGateway.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"
#include "model/CAdrSubComm.h"

#include "resources/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

namespace {

// Import's other command numbers share its handler.
constexpr int kImportAlt1 = 32845;
constexpr int kImportAlt2 = 32846;
constexpr int kImportAlt3 = 32847;

// These must stay equal to the results used elsewhere in the document: OnCheckForUpdate compares
// kOk with what ConnectAndRead returns as kResultOk.
constexpr quint16 kOk = 0;
constexpr quint16 kCancelled = 10;
constexpr quint16 kPrinterBooks = 0x0700;

// Strings.
constexpr int kAskOverwriteDevice = 117;
constexpr int kAskNewPcFax = 129;
constexpr int kAskOpenPcFax = 130;
// The same question is asked in OnConnectAnotherDevice before unsaved printer changes are dropped.
constexpr int kAskReload = 61286;
constexpr int kImportDone = 61309;
constexpr int kNoRoomToImport = 2000;
constexpr int kCannotRead = 61314;
constexpr int kCannotReadRow = 2200;
constexpr int kCannotWrite = 61315;
constexpr int kBackupDone = 61316;
constexpr int kExportDone = 61347;
constexpr int kRestoreDone = 61348;

// The last book of an import: 0 PC fax, 1 printer fax, 2 printer e-mail.
struct LastBook
{
    // OnImport requires at least one record of this kind in the result before it opens a step.
    quint16 kind;
    int node;                         // the book's tree node
    std::initializer_list<int> shows; // selected nodes whose list shows the book
};

const LastBook& lastBookOf(int lastBook)
{
    // The order of the rows is the book number, so 1 must stay the printer fax book. The table is
    // static because a reference to it is returned and the node lists must outlive the call.
    static const LastBook books[] = {
        {ADR_PCFAX, abe::NODE_PCFAX, {abe::NODE_ROOT, abe::NODE_PCFAX}},
        {ADR_AIOFAX, abe::NODE_AIOFAX, {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOFAX}},
        {ADR_AIOEMAIL, abe::NODE_AIOEMAIL, {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOEMAIL}},
    };
    // Numbers outside the table are moved to its ends: -1 gives the PC fax book and 5 gives the
    // printer e-mail book.
    return books[std::clamp(lastBook, 0, 2)];
}

bool contains(std::initializer_list<int> list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void CAddressEditorDoc::SetFileGateway(std::unique_ptr<abe::IDocFileGateway> files)
{
    // The document takes ownership. Once a gateway is set here, Files() returns it and does not
    // build its own.
    m_files = std::move(files);
}

// Builds the file gateway on first use and keeps it. This works if the device gateway is a
// CAdrIoGateway. With another kind and no gateway set the result is null, and the file commands
// return without doing anything.
abe::IDocFileGateway* CAddressEditorDoc::Files()
{
    if (!m_files) {
        if (auto* real = dynamic_cast<abe::CAdrIoGateway*>(m_io.get()))
            m_files = std::make_unique<abe::CAdrIoFileGateway>(real->Io());
    }
    return m_files.get();
}

void CAddressEditorDoc::SetSubCommEditor(SubCommEditor editor)
{
    m_editSubComm = std::move(editor);
}

void CAddressEditorDoc::SetDistributor(Distributor distributor)
{
    m_distribute = std::move(distributor);
}

// True means that the command belongs to the document, even if its state forbids it just now.
// False lets the caller offer the command elsewhere.
bool CAddressEditorDoc::OnFileCommand(int id)
{
    using namespace abe;
    switch (id) {
    case ID_FILE_NEW_PCFAX:
        OnNewPcFaxFile();
        return true;
    case ID_FILE_OPEN_PCFAX:
        OnOpenPcFaxFile();
        return true;
    case ID_FILE_IMPORT:
    case kImportAlt1:
    case kImportAlt2:
    case kImportAlt3:
        OnImport();
        return true;
    case ID_FILE_EXPORT:
        OnExport();
        return true;
    case ID_FILE_BACKUP:
        // The conditions of IsFileCommandEnabled are tested again here, so a command that arrives
        // while it is disabled has no effect. Backup, restore and the message settings need the
        // device online.
        if (m_bPrinterOnline)
            OnBackup();
        return true;
    case ID_FILE_RESTORE:
        if (m_bPrinterOnline)
            OnRestore();
        return true;
    case ID_FILE_UPDATE:
        // Reading again needs a connection type with a device; the device need not be online,
        // since this command can bring it back.
        if (m_nConnectType != 2)
            OnCheckForUpdate();
        return true;
    case ID_TOOL_MESSAGE_SETTINGS:
        if (m_bPrinterOnline)
            OnMessageSettings();
        return true;
    case ID_FILE_DISTRIBUTE:
        // Depends on the connection type and not on the online state.
        if (m_nConnectType == 0 || m_nConnectType == 1)
            OnDistribute();
        return true;
    case ID_FILE_IMPORT_CONTACTS:
        OnImportContacts();
        return true;
    case ID_FILE_EXPORT_VCARD:
    case ID_FILE_PRINT:
    case ID_FILE_EXPORT_PDF:
        OnBookOutput(id);
        return true;
    default:
        // Customize View, Search and Sort belong to the list view: the frame passes them on.
        return false;
    }
}

bool CAddressEditorDoc::IsFileCommandEnabled(int id, bool* handled) const
{
    using namespace abe;
    // The pointer is optional. It separates a command that is disabled, which leaves true here,
    // from one that this method does not know, which sets false.
    if (handled)
        *handled = true;
    switch (id) {
    case ID_FILE_NEW_PCFAX:
    case ID_FILE_OPEN_PCFAX:
    case ID_FILE_IMPORT:
    case kImportAlt1:
    case kImportAlt2:
    case kImportAlt3:
    case ID_FILE_EXPORT:
    case ID_FILE_IMPORT_CONTACTS:
    case ID_FILE_EXPORT_VCARD:
    case ID_FILE_PRINT:
    case ID_FILE_EXPORT_PDF:
    case ID_VIEW_CUSTOMIZE:
    case ID_EDIT_FIND:
        return true;
    case ID_FILE_BACKUP:
    case ID_FILE_RESTORE:
    case ID_TOOL_MESSAGE_SETTINGS:
        return m_bPrinterOnline != 0;
    case ID_FILE_UPDATE:
        // Must match the test in OnFileCommand, otherwise the menu would offer a command that does
        // nothing.
        return m_nConnectType != 2;
    default:
        if (handled)
            *handled = false;
        return false;
    }
}

// Builds the detail text of a file message from the path and the likeliest reason, which it works
// out from the result and from the file as it is now.
QString CAddressEditorDoc::FileDetail(const QString& path, quint16 result, bool writing)
{
    constexpr quint16 kCorrupt = 14;
    constexpr int kDetail = 2702;
    constexpr int kNotABook = 2703;
    constexpr int kUnreadable = 2704;
    constexpr int kMissing = 2705;
    constexpr int kUnwritable = 2706;
    const QFileInfo file(path);
    int reason = writing ? kUnwritable : kUnreadable;
    // The order matters when reading. A missing file is ruled out first; then result 14, or a
    // failure on a file that can be read, points to wrong contents. What remains is a file that
    // exists but cannot be opened.
    if (!writing && !file.exists())
        reason = kMissing;
    else if (!writing && result == kCorrupt)
        reason = kNotABook;
    else if (!writing && file.isReadable() && result != kOk)
        reason = kNotABook;
    return abe::FormatStr(kDetail, {QDir::toNativeSeparators(path), abe::Str(reason)});
}

// Like FileDetail, but based on the system error that the gateway recorded for its last file,
// which tells the causes of a failed write apart.
QString CAddressEditorDoc::FileUseDetail(const abe::IDocFileGateway::FileUse& used, bool writing)
{
    constexpr int kDetail = 2702;
    constexpr int kUnreadable = 2704;
    constexpr int kMissing = 2705;
    constexpr int kUnwritable = 2706;
    constexpr int kDiskFull = 3150;
    constexpr int kFolderLocked = 3151;
    constexpr int kNoFolder = 3152;
    constexpr int kNotABackup = 3153;
    int reason = writing ? kUnwritable : kUnreadable;
    if (writing) {
        switch (used.error) {
        // A used-up quota looks the same to the user as a full disk: no more data fits.
        case ENOSPC:
        case EDQUOT:
            reason = kDiskFull;
            break;
        // Missing rights and a read-only file system both mean that this folder does not accept
        // the file.
        case EACCES:
        case EPERM:
        case EROFS:
            reason = kFolderLocked;
            break;
        // When writing, the file need not exist beforehand, so this error points to the folder.
        // When reading, the same error below means that the file itself is missing.
        case ENOENT:
        case ENOTDIR:
            reason = kNoFolder;
            break;
        default:
            break;
        }
    } else if (used.damaged) {
        reason = kNotABackup;
    } else if (used.error == ENOENT || !QFileInfo::exists(used.path)) {
        reason = kMissing;
    }
    return abe::FormatStr(kDetail, {QDir::toNativeSeparators(used.path), abe::Str(reason)});
}

void CAddressEditorDoc::FileMessage(int stringId, const abe::IDocFileGateway::FileUse& used, bool writing)
{
    // Without a path there is no file to name, so the message is shown without the detail text.
    if (used.path.isEmpty())
        m_ui->Message(stringId);
    else
        m_ui->MessageDetail(stringId, FileUseDetail(used, writing));
}

void CAddressEditorDoc::OnNewPcFaxFile()
{
    // The question comes up if the PC fax book has unsaved changes; any answer but Yes keeps the
    // book.
    if (m_bPcFaxModified && m_ui->Message(kAskNewPcFax, abe::MsgButtons::YesNo, abe::MsgIcon::Question) != abe::IDYES)
        return;
    m_strPcFaxPath.clear();

    // The empty book has no file until it is saved.
    CAdrData w;
    m_history.CopyCurrent(&w);
    // Entries and groups are separate kinds and both must go, or groups would stay behind without
    // their members. The printer books in the copy are untouched.
    w.RemoveKind(ADR_PCFAX);
    w.RemoveKind(ADR_PCFAXGROUP);
    // The remembered selection refers to rows of the old book, so it is dropped before the new
    // book is applied.
    if (m_views)
        m_views->ListForgetSelection();
    ApplySavedPcFaxBook(&w);
}

void CAddressEditorDoc::OnOpenPcFaxFile()
{
    if (m_bPcFaxModified && m_ui->Message(kAskOpenPcFax, abe::MsgButtons::YesNo, abe::MsgIcon::Question) != abe::IDYES)
        return;
    // The file is read into a copy with an empty PC fax book. If the user cancels or the read
    // fails, the copy is thrown away and the document keeps its book.
    CAdrData w;
    m_history.CopyCurrent(&w);
    // The opened file replaces the whole PC fax book.
    w.RemoveKind(ADR_PCFAX);
    w.RemoveKind(ADR_PCFAXGROUP);
    QString path = m_ui->ChoosePcFaxOpenPath(m_strPcFaxPath);
    if (path.isEmpty())
        return;

    // The gateway can hand the path back empty. The user's choice is kept so that the error
    // message can still name the file.
    const QString chosen = path;
    const quint16 result = m_io->OpenPcFaxFile(&w, path, false);
    if (result == kCancelled)
        return;
    if (result != kOk || path.isEmpty()) {
        m_ui->MessageDetail(kCannotRead, FileDetail(path.isEmpty() ? chosen : path, result, false));
        return;
    }
    // Set after a successful read, so a failed attempt does not change which file the book belongs
    // to.
    m_strPcFaxPath = path;
    if (m_views)
        m_views->ListForgetSelection();
    ApplySavedPcFaxBook(&w);
}

// The gateway imports into a copy of the book within the free room it is given. The copy enters
// the history as one undo step, and then the list is updated or the tree moves to the last
// imported book.
void CAddressEditorDoc::OnImport()
{
    abe::IDocFileGateway* files = Files();
    if (!files)
        return;
    CAdrData w;
    m_history.CopyCurrent(&w);
    const bool largest = UseLargestPolicy();
    const bool online = m_bPrinterOnline != 0;
    // PC fax entries are always renumbered from the smallest free ID, so their room is counted
    // that way whatever the printer ID policy.
    const int freePcFax = w.GetFreeIDCount(ADR_PCFAX, false);
    // Offline the printer books get no room at all, so the import cannot add to them.
    const int freeFax = online ? w.GetFreeIDCount(ADR_AIOFAX, largest) : 0;
    const int freeEmail = online ? w.GetFreeIDCount(ADR_AIOEMAIL, largest) : 0;
    // Groups are left out: the three kinds counted here are the entries whose room is limited
    // above.
    const auto entries = [](const CAdrData& d) {
        return d.GetRecordCount(ADR_PCFAX) + d.GetRecordCount(ADR_AIOFAX) + d.GetRecordCount(ADR_AIOEMAIL);
    };
    const int entriesBefore = entries(w);

    int lastBook = 0;
    const quint16 result = files->Import(&w, online, largest, freePcFax, freeFax, freeEmail, lastBook);
    if (result == kCancelled)
        return;
    if (result != kOk) {
        // A positive row number is shown to help find the bad line. Otherwise the failure does not
        // belong to a particular row and the plain message is used.
        if (const int row = files->ImportErrorRow(); row > 0)
            m_ui->MessageDetail(kCannotRead, abe::FormatStr(kCannotReadRow, {QString::number(row)}));
        else
            m_ui->Message(kCannotRead);
        return;
    }
    // Nothing came in while a book the file may fill had no room: that is not a completed import.
    const bool capped = freePcFax == 0 || (online && (freeFax == 0 || freeEmail == 0));
    if (capped && entries(w) == entriesBefore) {
        m_ui->Message(kNoRoomToImport, abe::MsgButtons::Ok, abe::MsgIcon::Information);
        return;
    }

    const LastBook& book = lastBookOf(lastBook);
    // If the last book has no entries after the import, no step is opened.
    if (w.GetRecordCount(book.kind) > 0 && m_history.BeginStep()) {
        // Every record that differs from the current snapshot is marked as changed.
        m_history.ReplaceBooks(BOOK_ALL, ADR_APPLY_UNSAVED, &w);
        (lastBook == 0 ? m_bPcFaxModified : m_bPrinterModified) = 1;
        CAdrData before;
        if (m_history.EndStep(&before) && m_views) {
            // A node that covers the book keeps its list and gets just the differences; otherwise
            // the book's own node is selected.
            if (contains(book.shows, m_views->TreeSelectedNodeKind())) {
                CAdrData after;
                m_history.CopyCurrent(&after);
                m_views->ListUpdate(before, after);
            } else {
                m_views->TreeSelectNode(book.node);
            }
        }
    }
    m_ui->Message(kImportDone, abe::MsgButtons::Ok, abe::MsgIcon::Information);
}

void CAddressEditorDoc::OnExport()
{
    abe::IDocFileGateway* files = Files();
    if (!files)
        return;
    CAdrData w;
    m_history.CopyCurrent(&w);
    // The online state is passed along with the copy. The document itself is not changed by an
    // export.
    const quint16 result = files->Export(&w, m_bPrinterOnline != 0);
    if (result == kOk)
        m_ui->Message(kExportDone, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    else if (result != kCancelled)
        FileMessage(kCannotWrite, files->LastFileUse(), true);
}

// Unsaved printer changes may go to this device first; then the book as it stands.
void CAddressEditorDoc::CopyCurrentAfterOfferingSave(CAdrData* out)
{
    // Any answer but Yes goes on without saving. The copy is taken after SaveAll, so it holds the
    // book as the save left it.
    if (m_bPrinterModified &&
        DeviceMessage(kAskOverwriteDevice, abe::MsgButtons::YesNo, abe::MsgIcon::Question) == abe::IDYES)
        SaveAll();
    m_history.CopyCurrent(out);
}

void CAddressEditorDoc::OnBackup()
{
    abe::IDocFileGateway* files = Files();
    if (!files)
        return;
    CAdrData w;
    // Unlike OnExport, this offers to save the printer changes first; whatever the answer, the
    // backup is made from the current book.
    CopyCurrentAfterOfferingSave(&w);
    const quint16 result = files->Backup(&w);
    if (result == kOk)
        m_ui->Message(kBackupDone, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    else if (result != kCancelled)
        FileMessage(kCannotWrite, files->LastFileUse(), true);
}

// Reads a backup into a copy and puts its printer books into the history as an unsaved change that
// can be undone.
void CAddressEditorDoc::OnRestore()
{
    abe::IDocFileGateway* files = Files();
    if (!files)
        return;
    CAdrData w;
    m_history.CopyCurrent(&w);
    const quint16 result = files->Restore(&w);
    if (result == kCancelled)
        return;
    if (result != kOk) {
        // The last argument marks a read, so the detail text speaks of a damaged, missing or
        // unreadable file.
        FileMessage(kCannotRead, files->LastFileUse(), false);
        return;
    }

    // The device is not written: the user saves afterwards.
    if (m_history.BeginStep()) {
        m_history.RelinkShares(&w);
        // The mask limits the replacement to the printer books, so the PC fax book stays as it is.
        m_history.ReplaceBooks(kPrinterBooks, ADR_APPLY_UNSAVED, &w);
        // The device still holds its earlier book, so the restored one counts as unsaved until it
        // is written.
        m_bPrinterModified = 1;
        CAdrData before;
        if (m_history.EndStep(&before) && m_views) {
            const int selected = m_views->TreeSelectedNodeKind();
            // A restore can change several printer books at once. If just one of them is selected,
            // the tree moves up to the printer node, which covers them all.
            if (selected == abe::NODE_ROOT || selected == abe::NODE_PRINTER) {
                CAdrData after;
                m_history.CopyCurrent(&after);
                m_views->ListUpdate(before, after);
            } else {
                m_views->TreeSelectNode(abe::NODE_PRINTER);
            }
        }
    }
    m_ui->Message(kRestoreDone, abe::MsgButtons::Ok, abe::MsgIcon::Information);
}

// Reads the device again with the present connection. The printer books in the document are
// replaced and their unsaved changes are lost, which is why the question comes first.
void CAddressEditorDoc::OnCheckForUpdate()
{
    if (m_bPrinterModified && DeviceMessage(kAskReload, abe::MsgButtons::YesNo, abe::MsgIcon::Question) != abe::IDYES)
        return;

    CAdrData w;
    m_history.CopyCurrent(&w);
    const int wasOnline = m_bPrinterOnline;
    // A failure is reported by ConnectAndRead itself; reporting it again here would repeat the
    // same message.
    if (ConnectAndRead(&w) != kOk) {
        // The tree shows the connection state, so it needs refreshing if the failed read changed
        // it.
        if (m_views && wasOnline != m_bPrinterOnline)
            m_views->TreeUpdateImagesAndLabel();
        return;
    }

    if (m_history.BeginStep()) {
        ReadQuickSettingState();
        m_history.RelinkShares(&w);
        // The books were just read from the device, so they are applied as saved and the modified
        // flag is cleared. OnRestore does the opposite with books that come from a file.
        m_history.ApplySavedBooks(kPrinterBooks, &w);
        m_bPrinterModified = 0;
        m_history.EndStep();
        CheckSharedFolders();
    }
    UpdateViewsAfterSave();
}

void CAddressEditorDoc::OnMessageSettings()
{
    if (!m_editSubComm)
        return;
    CAdrData current;
    m_history.CopyCurrent(&current);
    CAdrSubComm edited;
    CAdrSubComm reference;
    // Both objects start from the same defaults. The editor changes one, and the other serves for
    // the comparison that tells whether anything was really edited.
    current.GetSubComm(&edited);
    current.GetSubComm(&reference);
    if (!m_editSubComm(edited) || edited.IsEqual(&reference))
        return;

    // The defaults are not shown in the views, so they need no update.
    if (m_history.BeginStep()) {
        // The printer book counts as modified if the store succeeded. The step is closed in either
        // case, so it does not stay open.
        if (m_history.StoreSubComm(&edited))
            m_bPrinterModified = 1;
        m_history.EndStep();
    }
}

void CAddressEditorDoc::OnDistribute()
{
    if (!m_distribute)
        return;
    // With No the other devices get the data on the PC and this device keeps its own.
    CAdrData w;
    // With Yes this device is written first and the others then get the same book.
    CopyCurrentAfterOfferingSave(&w);
    m_distribute(w, m_userInfo);
    // The writes went to other devices: the gateway is pointed back at this one.
    m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
}
