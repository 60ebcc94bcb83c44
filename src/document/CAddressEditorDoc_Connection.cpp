// The connection to the device: choosing it, connecting and reading, retrying, and
// connecting to another device.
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
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace abe::docresult;

// ---------------------------------------------------------------------------------------------
// Connection

CAddressEditorDoc::ConnectionGroup CAddressEditorDoc::SaveGroup() const
{
    // The initializer is positional, so its order must match the fields of ConnectionGroup.
    // ChooseConnection takes this copy before the first dialog and hands it to RestoreGroup on
    // each of its cancelled exits.
    return {m_nConnectType, m_strDeviceAddress, m_bSaveConnection, m_bInConnectLoop};
}

void CAddressEditorDoc::RestoreGroup(const ConnectionGroup& group)
{
    m_nConnectType = group.connectType;
    m_strDeviceAddress = group.deviceAddress;
    m_bSaveConnection = group.saveConnection;
    m_bInConnectLoop = group.inConnectLoop;
}

// Works on a copy of the settings, so a cancelled dialog leaves the document's fields as they
// were.
bool CAddressEditorDoc::RunConnectionDialog()
{
    abe::ConnectionChoice choice;
    // A type outside 0 to 2 is offered as 0: with 7 stored, the dialog opens on type 0, and 7
    // stays in the field unless the user confirms.
    choice.connectType = (m_nConnectType >= 0 && m_nConnectType <= 2) ? m_nConnectType : 0;
    choice.deviceAddress = m_strDeviceAddress;
    choice.saveConnection = m_bSaveConnection != 0;
    if (!m_ui->RunConnectionDialog(choice))
        return false;
    m_nConnectType = choice.connectType;
    m_strDeviceAddress = choice.deviceAddress;
    m_bSaveConnection = choice.saveConnection ? 1 : 0;
    // From here ConnectAndRead hands failures back as kResultLoopFailure instead of showing its
    // own message, which lets ChooseConnection ask whether to retry.
    m_bInConnectLoop = 1;
    return true;
}

// ChooseConnection reads the answer: Yes repeats the attempt with the same settings, No reopens
// the connection dialog, and anything else gives up and restores the old connection.
int CAddressEditorDoc::AskRetry()
{
    const QString text = abe::Str(147) + u'\n' + abe::Str(148) + u'\n' + abe::Str(149);
    return m_ui->MessageTextDetail(text, DeviceDetail(), abe::MsgButtons::YesNoCancel, abe::MsgIcon::Warning);
}

QString CAddressEditorDoc::DeviceDetail() const
{
    return abe::DeviceLabel(m_nConnectType, m_strDeviceAddress);
}

int CAddressEditorDoc::DeviceMessage(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args)
{
    return m_ui->MessageDetail(stringId, DeviceDetail(), buttons, icon, args);
}

// Two nested loops: the outer one runs once per chosen connection, the inner one once per attempt
// on it. A cancel at any point restores the saved group and returns kResultCancelled.
quint16 CAddressEditorDoc::ChooseConnection(bool showDialog, CAdrData* data)
{
    const ConnectionGroup saved = SaveGroup();
    quint16 r = kResultOk;
    for (;;) {
        if (showDialog && !RunConnectionDialog()) {
            RestoreGroup(saved);
            // An earlier pass may have pointed the gateway at the device just given up, so it has
            // to be set back along with the fields.
            if (m_nConnectType == 0 || m_nConnectType == 1)
                m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
            return kResultCancelled;
        }
        // Other types have no device to read, so the loop ends before any gateway call.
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
            // Success and the failures that ConnectAndRead has already reported leave the loop
            // here; a loop failure goes on to the question.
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
        // The dialog must open on the next pass even if the caller started without it; otherwise
        // the settings the user just rejected would be tried again.
        showDialog = true;
    }
    // Types 0 and 1 store or clear the saved connection inside ConnectAndRead after a good read.
    // Type 2 does not pass through there, so the same choice is carried out here.
    if (m_nConnectType == 2) {
        if (m_bSaveConnection)
            SaveConnectionSettings();
        else
            m_userInfo.SetConTypeSave(0);
    }
    return r;
}

// Reads the device's book into data and keeps the online flag, the loaded flag and the stored
// settings in step with the result. The history is not touched: the caller applies data if the
// result is kResultOk.
quint16 CAddressEditorDoc::ConnectAndRead(CAdrData* data)
{
    ConfigRecord config;
    if (!m_userInfo.GetConfig(config) || config.deviceAccess != 1)
        return kResultNotConfigured;
    // With the lowest bit set, as in 1 or 3 but not 2, the device counts as online without being
    // contacted, and data keeps what the caller put in.
    if (m_userInfo.GetDebugFlag() & 1) {
        m_bPrinterOnline = 1;
        m_bPrinterBookLoaded = 1;
        return kResultOk;
    }
    m_io->SetDestinationDevice(m_nConnectType, m_strDeviceAddress);
    const quint16 r = data ? m_io->ReadDevice(data) : kResultNoData;
    if (r == kResultOk) {
        // The settings are stored after the read has succeeded, so a connection that failed is not
        // remembered for the next start.
        if (m_bSaveConnection)
            SaveConnectionSettings();
        else
            m_userInfo.SetConTypeSave(0);
        m_bPrinterBookLoaded = 1;
        m_bPrinterOnline = 1;
    } else if (r == kResultCancelled || (r == kResultStopped && !m_bInConnectLoop)) {
        // Outside the connect loop a stopped read counts as a cancel. This exit comes before the
        // online flag is changed, so the earlier state stays.
        return kResultCancelled;
    } else {
        // A stopped read at start-up leads to the retry question like a device that does not answer.
        if (m_bInConnectLoop)
            return kResultLoopFailure;
        switch (r) {
        case kResultNotReady:
            if (!(config.messageFlags & ConfigRecord::kSuppressConnectCaution)) {
                bool suppress = false;
                m_ui->RunConnectCaution(DeviceDetail(), suppress);
                if (suppress) {
                    // The user's wish not to see the caution again goes into the stored
                    // configuration, where the test above finds it on later failures.
                    config.messageFlags |= ConfigRecord::kSuppressConnectCaution;
                    m_userInfo.SetConfig(config);
                }
            }
            break;
        case kResultScannerBusy:
            DeviceMessage(135);
            break;
        case kResultBookInUse:
            DeviceMessage(136);
            break;
        case kResultCorrupt:
            DeviceMessage(193);
            break;
        default:
            // Results without a text of their own show the general message with the result number
            // in brackets.
            m_ui->MessageTextDetail(u"%1 (%2)"_s.arg(abe::Str(193)).arg(r), DeviceDetail());
            break;
        }
        // Just the online flag drops. The loaded flag keeps its value, since a book read earlier
        // is still in the document.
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
    if (m_bPrinterModified && DeviceMessage(61286, abe::MsgButtons::YesNo, abe::MsgIcon::Question) != abe::IDYES)
        return;
    // The read fills a copy, so the history stays unchanged until the connection has succeeded.
    CAdrData w;
    m_history.CopyCurrent(&w);
    const quint16 r = ChooseConnection(true, &w);
    // Cleared whatever the outcome. Left at 1, it would make a later ConnectAndRead from
    // OnCheckForUpdate return a failure without showing any message.
    m_bInConnectLoop = 0;
    if (r == kResultOk && m_nConnectType == 2) {
        // Type 2 works without a device, so the printer books are replaced by empty ones and
        // nothing in them counts as unsaved.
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
        // Nothing was applied to the history, so the list needs no refresh.
        ReportDeviceResult(r);
        return;
    }
    if (m_views) {
        m_views->ListForgetSelection();
        m_views->ListRefresh();
        m_views->TreeUpdateImagesAndLabel();
    }
}
