// The main frame's commands: their actions, enabling and checking, dispatch to the frame or the
// document, titles and tooltips, and Customize View.
#include "views/CMainFrame.h"

#include "dialogs/DialogHelpKey.h"
#include "document/CommandIds.h"
#include "platform/CWidgetAppWindow.h"
#include "platform/ExternalOpen.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"
#include "resources/icons/AbeIcons.h"
#include "settings/CUserInfo.h"
#include "views/CAbeDetailView.h"
#include "views/CAbeListModel.h"
#include "views/CAbeListView.h"
#include "views/CAbeSplitterWnd.h"
#include "views/CAbeTreeView.h"
#include "views/CDlgDisplayItemConfig.h"
#include "views/IFrameDocument.h"
#include "views/MenuResources.h"
#include "views/UndoStepText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QSplitter>
#include <QToolTip>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

using namespace abe;

namespace {

// Turns numeric command IDs into behaviour: whether a command is enabled or checked, what it does,
// and how it reads in menus, tooltips and the title. DispatchCommand carries a command out in the
// frame or the list view, or hands it to the document, after asking IsCommandEnabled.
// UpdateCommandUI pushes the same states onto the actions in m_actions, while UpdateMenu does so
// for the direct items of one menu. Much of this depends on m_document, which may be null; the
// document's commands are then disabled.
constexpr int kMainMenu = 128;
constexpr int kAppTitle = 128;
constexpr int kDummyCommand = 65535;

// Commands that need no document to be enabled. IsCommandEnabled handles the sort range, the dummy
// and the two New menus before it asks here, so their entries do not enable them.
// ID_VIEW_CUSTOMIZE is absent, so the document decides about it although DispatchCommand runs it
// in the frame.
bool IsFrameCommand(int id)
{
    return id == ID_VIEW_TOOLBAR_STANDARD || id == ID_VIEW_TOOLBAR_SEARCH || id == ID_VIEW_STATUS_BAR ||
           id == ID_HELP_FINDER || id == ID_APP_EXIT || id == ID_EDIT_SELECT_ALL || id == ID_EDIT_FIND ||
           id == ID_TOOL_NEW_PRINTER_MENU || id == ID_TOOL_NEW_PCFAX_MENU || id == kDummyCommand ||
           (id >= ID_SORT_FIRST && id <= ID_SORT_LAST);
}

// Column id for each sort command, indexed by id - ID_SORT_FIRST: ID_SORT_FIRST + 5 sorts by
// column id 14. The order must follow the command IDs, and the range up to ID_SORT_LAST must not
// outgrow the 16 entries.
constexpr int kSortColumnOfCommand[] = {0, 1, 2, 3, 4, 14, 15, 8, 10, 5, 6, 7, 9, 11, 12, 13};

} // namespace

// Commands ---------------------------------------------------------------------------------

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    // A sort command is enabled only while its column is displayed; a negative position from the
    // model disables it.
    if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST)
        return m_list && m_list->Model() && m_list->Model()->ColumnOfId(kSortColumnOfCommand[id - ID_SORT_FIRST]) >= 0;
    if (id == kDummyCommand)
        return false;
    // Must come before the IsFrameCommand test, which lists these two as well and would enable
    // them without a document.
    if (id == ID_TOOL_NEW_PRINTER_MENU || id == ID_TOOL_NEW_PCFAX_MENU)
        return m_document && m_document->IsCommandEnabled(id);
    if (IsFrameCommand(id))
        return true;
    return m_document && m_document->IsCommandEnabled(id);
}

bool CMainFrame::IsCommandChecked(int id) const
{
    switch (id) {
    case ID_VIEW_TOOLBAR_STANDARD:
        return m_bStandardVisible;
    case ID_VIEW_TOOLBAR_SEARCH:
        return m_bSearchVisible;
    case ID_VIEW_STATUS_BAR:
        // isHidden() tells whether the bar itself was hidden, so the answer also holds while the
        // main window is not on screen yet.
        return !statusBar()->isHidden();
    default:
        break;
    }
    if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST)
        return m_list && m_list->LastSortedColumnId() == kSortColumnOfCommand[id - ID_SORT_FIRST];
    return m_document && m_document->IsCommandChecked(id);
}

void CMainFrame::UpdateCommandUI()
{
    UpdateTitle();
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(IsCommandEnabled(id));
        // setChecked() emits toggled but not triggered, so bringing the state up to date does not
        // count as a user's click.
        if (action->isCheckable())
            action->setChecked(IsCommandChecked(id));
    }
}

void CMainFrame::UpdateTitle()
{
    // "name.sad[*] - title": the PC fax file, and the unsaved mark of either book while there is one.
    const QString path = m_document ? m_document->PcFaxPath() : QString();
    const bool modified = m_document && m_document->IsModified();
    const QString mark = modified ? QStringLiteral("[*]") : QString();
    const QString app = StrField(kAppTitle, 0);
    const QString title =
        path.isEmpty() ? QString(app + mark) : QString(QFileInfo(path).fileName() + mark + QStringLiteral(" - ") + app);
    // UpdateCommandUI comes through here each time, so an unchanged title is not set again.
    if (windowTitle() != title)
        setWindowTitle(title);
    // Comes after the title because Qt expects the "[*]" placeholder to be there when the window
    // is marked modified; it then shows it as an asterisk.
    setWindowModified(modified);
}

void CMainFrame::UpdateMenu(QMenu* menu)
{
    // Only the menu's direct items are updated; submenus are skipped, not descended into. Items
    // without a positive command ID keep their state.
    for (QAction* action : menu->actions()) {
        if (action->menu() || action->isSeparator())
            continue;
        const int id = action->data().toInt();
        if (id <= 0)
            continue;
        // The text goes to the frame's own action for this ID, found through m_actions.
        if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO)
            UpdateHistoryText(id);
        action->setEnabled(IsCommandEnabled(id));
        if (action->isCheckable())
            action->setChecked(IsCommandChecked(id));
    }
}

void CMainFrame::SetBarVisible(bool standard, bool visible)
{
    (standard ? m_bStandardVisible : m_bSearchVisible) = visible;
    (standard ? m_standardBar : m_searchBar)->setVisible(visible);
    // Keeps the menu's check mark right when the bar is switched by something other than a click
    // on that action.
    if (QAction* action = Action(standard ? ID_VIEW_TOOLBAR_STANDARD : ID_VIEW_TOOLBAR_SEARCH))
        action->setChecked(visible);
}

void CMainFrame::OpenHelp()
{
    abe::OpenHelpIndex();
}

void CMainFrame::DispatchCommand(int id)
{
    // Asked again at the moment of use, because items made by CopyMenuItems keep the enabled state
    // they had when they were copied.
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_VIEW_TOOLBAR_STANDARD:
        SetBarVisible(true, !m_bStandardVisible);
        return;
    case ID_VIEW_TOOLBAR_SEARCH:
        SetBarVisible(false, !m_bSearchVisible);
        return;
    case ID_VIEW_STATUS_BAR:
        // Toggles: a hidden bar gives true and is shown, a shown one gives false and is hidden.
        statusBar()->setVisible(statusBar()->isHidden());
        if (QAction* action = Action(id))
            action->setChecked(!statusBar()->isHidden());
        return;
    case ID_HELP_FINDER:
        OpenHelp();
        return;
    case ID_APP_EXIT:
        close();
        return;
    case ID_EDIT_SELECT_ALL:
        m_list->SelectAll();
        return;
    case ID_EDIT_FIND:
        m_list->OpenSearch();
        return;
    case ID_VIEW_CUSTOMIZE:
        OnCustomizeView();
        return;
    case ID_TOOL_NEW_PRINTER_MENU:
    case ID_TOOL_NEW_PCFAX_MENU:
    case kDummyCommand:
        return;
    default:
        break;
    }
    if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST) {
        m_list->OnSortCommand(id);
        return;
    }
    // Undo and redo show the book they changed.
    int changedNode = NODE_NONE;
    // The step has to be described before the document runs the command: afterwards the history
    // stands at another step, and the snapshot pointers are good only until the data changes.
    if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO)
        changedNode = HistoryStepChange(id == ID_EDIT_REDO).node;
    if (m_document)
        m_document->OnCommand(id);
    if (changedNode != NODE_NONE && m_tree && m_tree->GetSelectedNodeKind() != changedNode)
        m_tree->SelectNode(changedNode);
    // Reached only by commands passed on to the document; the frame's and list's own commands have
    // returned above.
    UpdateCommandUI();
}

// Compares the snapshots on both sides of the step that Undo or Redo would cross. Without a
// document, a step or either snapshot the result is a default StepChange, which callers read
// through its node and text.
abe::StepChange CMainFrame::HistoryStepChange(bool redo) const
{
    const CAdrData* before = nullptr;
    const CAdrData* after = nullptr;
    if (!m_document || !m_document->HistoryStep(redo, before, after) || !before || !after)
        return {};
    return DescribeStep(*before, *after);
}

void CMainFrame::UpdateHistoryText(int id)
{
    QAction* action = Action(id);
    if (!action)
        return;
    // "&Undo\tCtrl+Z" becomes "&Undo Delete 3 Entries (PC Fax)\tCtrl+Z".
    const QString base = MenuStr(kMainMenu, id);
    // With "&Undo\tCtrl+Z" the tab is at 5: the name goes between the first 5 characters and the
    // rest. Without a tab it goes at the end. Starting from the resource text each time keeps
    // names of earlier steps from piling up.
    const qsizetype tab = base.indexOf(u'\t');
    const QString name = HistoryStepChange(id == ID_EDIT_REDO).text;
    QString text = base;
    QString tip = StrField(id, 1);
    if (!name.isEmpty()) {
        text = base.left(tab < 0 ? base.size() : tab) + u' ' + name + (tab < 0 ? QString() : base.mid(tab));
        tip += u' ' + name;
    }
    action->setText(text);
    action->setToolTip(tip);
}

QString CMainFrame::ToolTipText(int id) const
{
    QAction* action = Action(id);
    if (!action)
        return {};
    // For Undo and Redo the tip already holds the step's name from UpdateHistoryText, so the
    // shortcut follows it in brackets.
    QString tip = action->toolTip();
    if (!action->shortcut().isEmpty())
        tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    return tip;
}

void CMainFrame::OnCustomizeView()
{
    if (!m_document || !m_list)
        return;
    // The header may have been rearranged since the last sync.
    m_list->SyncColumnModel();
    CDlgDisplayItemConfig dialog(m_document->ColumnOrderRef(), m_document->ColumnDataRef(), this);
    // Any result but Accepted leaves the list's columns as they are.
    const int result = m_dialogRunner ? m_dialogRunner(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    // Stays sorted by the same column (and direction) if it is still shown.
    m_list->RebuildColumns();
    // The sort commands are enabled by the displayed columns, so a changed selection changes them
    // too.
    UpdateCommandUI();
}
