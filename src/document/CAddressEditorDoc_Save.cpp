// Saving: the PC fax book to its file, the Printer Address Book to the device, and the
// questions and messages of closing with unsaved changes.
#include "document/CAddressEditorDoc.h"

#include "abiflink.h"
#include "document/CommandIds.h"
#include "document/DocDeviceResults.h"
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
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace abe::docresult;

namespace {

// String of a failed backup before a write.
constexpr int kBackupFailed = 2613;

// Both belong to ConfirmUnansweredSave: 2201 when the second read fails as well, 2202 when the
// device answers but holds something other than what was sent.
constexpr int kMsgSaveOutcomeUnknown = 2201;
constexpr int kMsgSaveNotApplied = 2202;

} // namespace

// ---------------------------------------------------------------------------------------------
// Closing and saving the PC fax book

int CAddressEditorDoc::QueryCloseDocument()
{
    // The return value is the permission to close: 1 lets the window go, 0 keeps it open.
    if (!m_bPcFaxModified && !m_bPrinterModified)
        return 1;
    const int answer = m_ui->Message(61243, abe::MsgButtons::YesNoCancel, abe::MsgIcon::Information);
    if (answer == abe::IDCANCEL)
        return 0;
    // Any answer but Yes and Cancel closes without saving, so the changes are dropped here on
    // purpose.
    if (answer != abe::IDYES)
        return 1;
    // Without a fax book path only the Save As dialog runs and the device is not written. A
    // modified Printer Address Book therefore keeps its flag, and the close is refused with reason
    // 2005 below.
    const bool onlySaveAs = m_strPcFaxPath.isEmpty();
    if (onlySaveAs)
        SavePcFaxBookAs();
    else
        SaveAll();
    // The save methods return nothing, so the two modified flags are the only sign of success. A
    // new save path has to clear its flag or the window will not close.
    if (!m_bPcFaxModified && !m_bPrinterModified)
        return 1;
    // A save that failed or was cancelled keeps the window open, so the changes are not lost
    // without the user saying No; the user is told which book and why.
    ReportUnsavedOnClose(onlySaveAs);
    return 0;
}

void CAddressEditorDoc::ReportUnsavedOnClose(bool onlySaveAsRan)
{
    // Expects at least one flag to be set: both give 2004, the fax book alone 2002, and everything
    // else falls through to 2003.
    const int books = m_bPcFaxModified && m_bPrinterModified ? 2004 : (m_bPcFaxModified ? 2002 : 2003);
    QStringList reasons;
    if (m_bPcFaxModified)
        reasons << abe::Str(2009);
    if (m_bPrinterModified) {
        ConfigRecord config;
        int reason = 2008;
        // The order matters. After Save As alone the device was not tried, whatever the
        // connection, so that reason comes first; then the connection type, then missing access
        // rights. 2008 remains for a write that was tried and did not succeed.
        if (onlySaveAsRan)
            reason = 2005;
        else if (m_nConnectType == 2 || m_nConnectType == -1)
            reason = 2006;
        else if (!m_userInfo.GetConfig(config) || config.deviceAccess == 0)
            reason = 2007;
        reasons << abe::Str(reason);
    }
    // Below the text: which file and which device the unsaved books belong to, where there is one.
    constexpr int kNamed = 2702; // "%s: %s"
    QStringList named;
    // The path is still empty when a first Save As was cancelled or failed, and then there is no
    // file to name.
    if (m_bPcFaxModified && !m_strPcFaxPath.isEmpty())
        named << abe::FormatStr(kNamed, {abe::Str(61209), QDir::toNativeSeparators(m_strPcFaxPath)});
    if (m_bPrinterModified && (m_nConnectType == 0 || m_nConnectType == 1))
        named << abe::FormatStr(kNamed, {abe::Str(61205), DeviceDetail()});
    m_ui->MessageDetail(2001, named.join(u'\n'), abe::MsgButtons::Ok, abe::MsgIcon::Information,
                        {abe::Str(books), reasons.join(u'\n')});
}

quint16 CAddressEditorDoc::RunSaveAsDialog(const CAdrData* data)
{
    const QString path = m_ui->ChoosePcFaxSavePath(m_strPcFaxPath);
    if (path.isEmpty())
        return kResultCancelled;
    // Remembered before the write so that a failure message can name the chosen file.
    // m_strPcFaxPath moves to the new file only on success, so a failed Save As leaves the
    // document tied to its old one.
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
    // The gateway gets a copy of the current book, and the history takes it over only after the
    // write succeeded.
    CAdrData w;
    m_history.CopyCurrent(&w);
    m_strTriedPath = m_strPcFaxPath;
    // A cancelled dialog falls through both branches below: no message, and the book stays
    // modified.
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
    // m_strTriedPath needs no preset here, because RunSaveAsDialog sets it before writing and a
    // cancelled dialog does not reach the failure report.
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
    // If no step can begin, the saved book is not entered in the history, but the list and status
    // text are still refreshed.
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
    // With these connection types there is no device to write to. The printer flag stays as it is,
    // which ReportUnsavedOnClose later explains with reason 2006.
    if (m_nConnectType == 2 || m_nConnectType == -1) {
        SavePcFaxBook();
        return;
    }
    CAdrData a;
    m_history.CopyCurrent(&a);
    // `a` is handed to the gateways through a non-const pointer and may come back altered. `b`
    // keeps the state before the write, for the comparison of the server entries below.
    CAdrData b;
    b.CopyKindsFrom(&a, ADR_ALL);

    m_strTriedPath = m_strPcFaxPath;
    const quint16 p = m_strPcFaxPath.isEmpty() ? RunSaveAsDialog(&a) : m_io->UpdatePcFaxFile(&a, m_strPcFaxPath);
    if (p == kResultOk)
        m_bPcFaxModified = 0;
    else if (p != kResultCancelled)
        ReportPcFaxWriteFailure();

    // The device is written even if the fax file failed or was cancelled; `p` and `d` are judged
    // separately from here on.
    const quint16 d = WritePrinterPart(&a);
    if (d == kResultOk)
        m_bPrinterModified = 0;
    else
        ReportDeviceResult(d);

    // A save without the fax part still changed the device, so its books go into the history, but
    // m_bPrinterModified stays set because only kResultOk clears it above.
    const bool deviceSaved = d == kResultOk || d == kResultSavedExceptFax;
    if (p != kResultOk && !deviceSaved)
        return;

    if (m_history.BeginStep()) {
        if (deviceSaved) {
            // The shares of `a` must be settled before SynchronizeSharing, which reads its share
            // map: a slot missing there counts as having no folder, and its share would be ended.
            // Unchanged server entries are taken back from `b`, changed ones are relinked through
            // the history.
            if (a.IsEqualAioServerBook(&b))
                a.CopyKindsFrom(&b, ADR_AIOSERVER);
            else
                m_history.RelinkShares(&a);
            SynchronizeSharing(&a);
        }
        // Only books that were really written are marked. With the file saved and the device
        // reporting kResultSavedExceptFax, the mask is BOOK_PCFAX | kPrinterBooksExceptFax.
        quint16 saved = p == kResultOk ? BOOK_PCFAX : 0;
        if (d == kResultOk)
            saved |= kPrinterBooks;
        else if (d == kResultSavedExceptFax)
            saved |= kPrinterBooksExceptFax;
        m_history.ApplySavedBooks(saved, &a);
        m_history.EndStep();
        // Comes after SynchronizeSharing because it writes the share list which that call stored
        // in the history.
        WriteQuickSettingState();
    }
    UpdateViewsAfterSave();
}

// ---------------------------------------------------------------------------------------------
// Saving to the device

quint16 CAddressEditorDoc::WritePrinterPart(CAdrData* data)
{
    ConfigRecord config;
    // kResultCancelled makes ReportDeviceResult stay silent, and the callers leave the modified
    // flag alone.
    if (!m_userInfo.GetConfig(config) || config.deviceAccess == 0)
        return kResultCancelled;
    // Bit 0 of the debug flag skips the transfer and reports success, so the rest of a save runs
    // without a device.
    if (!(m_userInfo.GetDebugFlag() & 1)) {
        quint16 r = m_io->HasDeviceData() ? m_io->UpdateDevice(data) : m_io->ReadDevice(data);
        // A lost answer is not yet a failure: ConfirmUnansweredSave may turn it into kResultOk,
        // and then the save continues as usual.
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
        DeviceMessage(kMsgSaveOutcomeUnknown);
        // kResultReported tells ReportDeviceResult that the user has already seen a message, so no
        // second one appears.
        return kResultReported;
    }
    if (device.IsEqualPrinterBook(&sent))
        return kResultOk; // saved: `sent` is what the device holds
    // The message carries what the device holds now: its fax, e-mail and server entry counts,
    // without the groups.
    DeviceMessage(kMsgSaveNotApplied, abe::MsgButtons::Ok, abe::MsgIcon::Warning,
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
        DeviceMessage(135);
        return;
    case kResultBookInUse:
        DeviceMessage(136);
        return;
    case kResultCorrupt:
        DeviceMessage(193);
        return;
    case kResultSavedExceptFax:
        DeviceMessage(192);
        return;
    case kResultNoBackup:
        DeviceMessage(kBackupFailed, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        return;
    default:
        // A code without its own message is shown only if the printer was online before; otherwise
        // the failure passes silently.
        if (m_bPrinterOnline)
            DeviceMessage(61349);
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
    // kResultSavedExceptFax goes on as a save, with the smaller book mask further down. All other
    // failures end here, before the history is touched.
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
            // ReportDeviceResult is not called on this path, so the message about the unsaved fax
            // part has to be shown here.
            DeviceMessage(192);
            m_history.ApplySavedBooks(kPrinterBooksExceptFax, &w);
        } else {
            m_history.ApplySavedBooks(kPrinterBooks, &w);
        }
        m_history.EndStep();
        WriteQuickSettingState();
    }
    UpdateViewsAfterSave();
}
