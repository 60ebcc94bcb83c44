/*
 * Sets up the document, loads both books at start-up and routes the menu commands. The load
 * settles the connection, collects the device's book and the PC fax file in one CAdrData and hands
 * that to the undo history as its first step. Later commands work from that history and from the
 * connection state the load left behind. OnCommand does not rely on the menus having been updated:
 * several commands test their condition again before they run. IDs not listed here go on to the
 * file commands, both for running and for enabling.
 */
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

namespace {

constexpr int kColumnCount = 16;
constexpr int kFirstColumnTitle = 61213;

} // namespace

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
    // Cleared first, so that a second call does not append another sixteen columns.
    m_columnData.clear();
    for (int i = 0; i < kColumnCount; ++i) {
        _COLUMNDATA c;
        c.nIndex = quint16(i);
        c.nWidth = i < 2 ? 25 : (i == 2 ? 70 : 150);
        // Titles are consecutive strings: column 0 uses 61213 and column 15 uses 61228, so the
        // order of the columns must match the string table.
        c.strTitle = abe::Str(kFirstColumnTitle + i);
        m_columnData.push_back(c);
    }
    // The default order names only the first six of the sixteen columns.
    m_columnOrder = {0, 1, 2, 3, 4, 5};
}

bool CAddressEditorDoc::InitialLoad()
{
    if (!m_helpFilePath.isEmpty())
        Abif_SetHelpFileName(m_helpFilePath.toUtf8().constData());

    // The defaults are built before the stored columns are asked for. When none can be read, the
    // model is written back, so the next start finds one.
    BuildDefaultColumns();
    if (!m_userInfo.GetColumnData(m_columnOrder, m_columnData))
        m_userInfo.SetColumnData(m_columnOrder, m_columnData);

    // The device address that follows "NET" is not a file name.
    m_strPcFaxPath = m_commandLine.PcFaxFile();
    // A file named on the command line wins over the one remembered from the last run.
    if (m_strPcFaxPath.isEmpty())
        m_strPcFaxPath = m_userInfo.GetLastFileName();
    // Kept absolute, so that a start from another folder opens the same file.
    if (!m_strPcFaxPath.isEmpty())
        m_strPcFaxPath = QFileInfo(m_strPcFaxPath).absoluteFilePath();

    const int conTypeSave = m_userInfo.GetConTypeSave();
    bool showDialog = false;
    // A connection type of 0 or 1 on the command line overrides the stored settings and suppresses
    // the dialog. The address is taken only for type 1; type 0 clears it.
    if (m_commandLine.m_nConnectType == 0 || m_commandLine.m_nConnectType == 1) {
        m_nConnectType = m_commandLine.m_nConnectType;
        m_strDeviceAddress = m_commandLine.m_nConnectType == 1 ? m_commandLine.m_strAddress : QString();
    } else {
        m_nConnectType = m_userInfo.GetDestType();
        m_strDeviceAddress = m_userInfo.GetDeviceURI();
        // The dialog is skipped only when a type is stored and the save flag is set. Stored type 1
        // with flag 0 still shows it, and so does type -1 with flag 1.
        showDialog = !(m_nConnectType != -1 && conTypeSave != 0);
    }
    m_bSaveConnection = conTypeSave;
    m_bInConnectLoop = 1;

    CAdrData loaded;
    const quint16 result = ChooseConnection(showDialog, &loaded);
    // Only a cancel ends the start-up. After any other failure the load goes on without a device,
    // so the PC fax book can still be opened. Returning here also leaves m_bPcFaxPathSettled
    // false, which keeps the destructor from replacing the remembered file name.
    if (result == kResultCancelled)
        return false;
    m_bInConnectLoop = 0;

    // The file is read into the same object that ChooseConnection was given, so one step can apply
    // both books. If it cannot be opened the path is cleared, and the destructor then stores the
    // empty path.
    if (m_io->OpenPcFaxFile(&loaded, m_strPcFaxPath, true) != kResultOk)
        m_strPcFaxPath.clear();
    m_bPcFaxPathSettled = true;

    // Snapshot 0: the first step starts from empty working data, so applying every book is the
    // whole load.
    if (m_history.BeginStep()) {
        // The scan state and the share links are handled only after a successful device read.
        // Relinking works on the loaded data, so it has to come before ApplyBooks takes that data
        // into the step.
        if (result == kResultOk) {
            ReadQuickSettingState();
            m_history.RelinkShares(&loaded);
        }
        m_history.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &loaded);
        m_history.EndStep();
        // Runs after EndStep, when the load's step is already closed.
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
        // Offline, the command does nothing but still counts as handled, so the caller does not
        // look for another handler.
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
        // The device kinds need the printer online; the two PC fax kinds below enter after this
        // test and work without it.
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
        // The case labels and this table must list the same commands: an ID missing from the table
        // would be reported as handled without creating a record.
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
    // Set to true up front for the cases decided here; the default branch passes the pointer on,
    // so that the file commands can answer for themselves.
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
        // Type -1 passes this test but fails the one for distributing, which accepts only 0 and 1.
        return m_nConnectType != 2;
    case ID_FILE_DISTRIBUTE:
        return m_nConnectType == 0 || m_nConnectType == 1;
    case ID_TOOL_EDIT:
        // Editing needs exactly one selected row, while deleting takes one or more.
        return m_views && m_views->ListIsActiveView() && m_views->ListSelectedKeys().size() == 1;
    case ID_EDIT_DELETE:
        return m_views && m_views->ListIsActiveView() && !m_views->ListSelectedKeys().isEmpty();
    case ID_EDIT_UNDO:
        // Snapshot 0 is the start-up load, so it cannot be undone.
        return m_history.GetPosition() > 0;
    case ID_EDIT_REDO:
        // With three snapshots, position 1 allows redo (2 < 3) and position 2, the newest, does
        // not (3 < 3 fails).
        return m_history.GetSnapshotCount() > 0 && m_history.GetPosition() + 1 < m_history.GetSnapshotCount();
    case ID_EDIT_COPY:
        return IsCopyEnabled();
    case ID_EDIT_PASTE:
        // Depends on whether a printer book is loaded, not on whether the printer is online.
        return CanPaste(nullptr, m_bPrinterBookLoaded != 0, NODE_NONE);
    default:
        return IsFileCommandEnabled(id, handled);
    }
}
