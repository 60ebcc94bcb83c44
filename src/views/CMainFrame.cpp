/*
 * Builds and runs the program's main window: menus, two toolbars, a status bar, and the tree, list
 * and detail panes inside two nested splitters. Create must run first; InitialUpdateAndShow or
 * ShowEmpty then puts the window on screen. Menu, toolbar and keyboard share one action per
 * command, which ends in DispatchCommand, while a timer and the opening of a menu refresh the
 * command states. Selecting a tree node refreshes the list, and the list feeds the detail pane.
 * Layout is read back while the window is built and shown, and written in closeEvent, as packed
 * integers whose positions must agree in SaveLayout and its readers.
 */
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
#include <QContextMenuEvent>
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
#include <memory>

using namespace abe;

namespace {

constexpr int kMainMenu = 128;
constexpr int kAppTitle = 128;
constexpr int kStrWindowPosition = 61211;
constexpr int kSaveDropDown = 138;
constexpr int kNewPrinterDropDown = 139;
constexpr int kNewPcFaxDropDown = 140;
constexpr int kDummyDropDown = 143;
constexpr int kIdleUpdateMs = 250;
constexpr int kListHeightSettleMs = 500;
constexpr int kStrSearchLabel = 2700;

QString WindowPositionName()
{
    // Looked up on every call, so the string table is not needed during static initialisation, as
    // it would be for a namespace-level constant.
    return Str(kStrWindowPosition);
}

QString Pane1Name()
{
    return WindowPositionName() + QLatin1String("_Pane1");
}

QString Pane2Name()
{
    return WindowPositionName() + QLatin1String("_Pane2");
}

const QString kToolBarVisible = QStringLiteral("ToolBarVisible");
const QString kStatusBarVisible = QStringLiteral("StatusBarVisible");
const QString kToolBarState = QStringLiteral("ToolBarState");

QByteArray PackInts(std::initializer_list<qint32> values)
{
    // Four bytes per value, lowest byte first whatever the machine's own order: 1 becomes 01 00 00
    // 00. Stored layouts depend on this format, and IntAt is its reader.
    QByteArray bytes;
    for (const qint32 v : values) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

qint32 IntAt(const QByteArray& bytes, int index)
{
    // `index` counts 32-bit values, not bytes: index 7 reads bytes 28 to 31. There is no bounds
    // check, so callers test the size of the array first.
    return qFromLittleEndian<qint32>(bytes.constData() + 4 * index);
}

struct ToolbarButton
{
    int id;
    icons::Picture picture;
};

// Toolbar resource 128; id 0 is a separator.
constexpr ToolbarButton kToolbar[] = {
    {ID_TOOL_NEW_PRINTER_MENU, icons::NewPrinter},
    {ID_TOOL_NEW_PCFAX_MENU, icons::NewPcFax},
    {0, icons::App},
    {ID_TOOL_EDIT, icons::Edit},
    {ID_FILE_SAVE_ALL, icons::SaveAll},
    {0, icons::App},
    {ID_EDIT_COPY, icons::Copy},
    {ID_EDIT_PASTE, icons::Paste},
    {ID_EDIT_DELETE, icons::Delete},
    {0, icons::App},
    {ID_EDIT_UNDO, icons::Undo},
    {ID_EDIT_REDO, icons::Redo},
    {0, icons::App},
    {ID_EDIT_FIND, icons::Search},
};

// Accelerator table 128.
QList<QKeySequence> Accelerators(int id)
{
    // The first sequence in a list is the primary one, which Qt shows beside the menu text; the
    // others work as alternatives. An empty list means the command has no shortcut.
    switch (id) {
    case ID_EDIT_COPY:
        return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)};
    case ID_EDIT_PASTE:
        return {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
    case ID_EDIT_DELETE:
        return {QKeySequence(Qt::Key_Delete)};
    case ID_EDIT_FIND:
        return {QKeySequence(Qt::CTRL | Qt::Key_F)};
    case ID_EDIT_REDO:
        return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    case ID_EDIT_UNDO:
        return {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)};
    case ID_EDIT_SELECT_ALL:
        return {QKeySequence(Qt::CTRL | Qt::Key_A)};
    case ID_FILE_NEW_PCFAX:
        return {QKeySequence(Qt::CTRL | Qt::Key_N)};
    case ID_FILE_OPEN_PCFAX:
        return {QKeySequence(Qt::CTRL | Qt::Key_O)};
    case ID_FILE_SAVE_ALL:
        return {QKeySequence(Qt::CTRL | Qt::Key_S)};
    case ID_FILE_PRINT:
        return {QKeySequence(Qt::CTRL | Qt::Key_P)};
    case ID_TOOL_EDIT:
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    case ID_HELP_FINDER:
        return {QKeySequence(Qt::Key_F1)};
    case ID_APP_EXIT:
        return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    default:
        return {};
    }
}

bool IsWithin(const QWidget* widget, const QWidget* ancestor)
{
    // Null on either side gives false. isAncestorOf only looks inside one window, so a control in
    // a dialog opened from a pane does not count as being within that pane.
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

// The keys the search box keeps: text, editing and caret movement. Everything else (menus,
// F1, Ctrl+S, ...) goes on to the window's shortcuts.
bool SearchEditKeepsKey(const QKeyEvent& key, const QLineEdit& edit)
{
    // Enter is also the shortcut of ID_TOOL_EDIT. If the box did not keep it, pressing Enter after
    // typing a search would run that command instead of reaching the event filter.
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // These are tested before the modifier check below because many of them, such as Ctrl+C or
    // Ctrl+V, contain a modifier that the check would turn away.
    static constexpr QKeySequence::StandardKey kEditing[] = {
        QKeySequence::SelectAll,         QKeySequence::Copy,
        QKeySequence::Cut,               QKeySequence::Paste,
        QKeySequence::Undo,              QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,   QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord};
    for (const QKeySequence::StandardKey standard : kEditing) {
        if (key.matches(standard))
            return true;
    }
    // What still carries Ctrl, Alt or Meta here is no editing key, so it is left to the window:
    // Ctrl+S saves even while the caret is in the box.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Delete:
        // In an empty box Delete means the selected rows.
        return !edit.text().isEmpty();
    default:
        break;
    }
    // Ordinary typing produces printable text and stays in the box. Function keys such as F1
    // produce none, so they go on to the shortcuts.
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The screen a new window opens on: the one under the pointer, else the primary one.
QScreen* StartScreen()
{
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// The screen that shows most of `rect`; null when none shows any of it.
QScreen* ScreenShowing(const QRect& rect)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        // Intersecting an empty rectangle gives nothing, so one without width or height is treated
        // as a single pixel at its top left corner and can still be matched to a screen.
        const QRect common = screen->availableGeometry().intersected(rect.isEmpty() ? QRect(rect.topLeft(), QSize(1, 1)) : rect);
        const qint64 area = qint64(common.width()) * common.height();
        // Starting from 0 with a strict comparison means a screen that shows nothing is never
        // chosen, and on equal areas the earlier screen in the list wins.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// A window larger than the work area (after a scale change, say) is fitted into it.
QRect FitInto(QRect geometry, const QRect& work)
{
    // Only the size decides: a window that fits keeps its position even when part of it lies
    // outside the work area.
    if (geometry.width() <= work.width() && geometry.height() <= work.height())
        return geometry;
    geometry.setSize(geometry.size().boundedTo(work.size()));
    // QRect::right() is left + width - 1, hence the + 1. With a work area from 0 and 1920 wide, a
    // window 2400 wide at 300 is cut to 1920 and moved to 0. Having cut the size first, the upper
    // limit cannot fall below the lower one, which std::clamp requires.
    geometry.moveLeft(std::clamp(geometry.left(), work.left(), work.right() + 1 - geometry.width()));
    geometry.moveTop(std::clamp(geometry.top(), work.top(), work.bottom() + 1 - geometry.height()));
    return geometry;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(StrField(kAppTitle, 0));
    setWindowIcon(icons::Icon(icons::App));
    m_idleTimer.setInterval(kIdleUpdateMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create(IFrameDocument* document)
{
    // The order matters. MakeMenuAction already asks for command states, so the document is set
    // first; CreateBars looks its buttons up in m_actions, so the actions come before the bars;
    // the timer starts once the views exist.
    m_document = document;
    CreateActions();
    CreateBars();
    CreateClient();
    if (!m_tree || !m_list || !m_detail)
        return false;
    connect(qApp, &QApplication::focusChanged, this, &CMainFrame::OnFocusChanged);
    InstallDialogHelpKey();
    UpdateCommandUI();
    m_idleTimer.start();
    return true;
}

QAction* CMainFrame::MakeMenuAction(int menu, int id, QObject* parent)
{
    auto* action = new QAction(MenuStr(menu, id), parent);
    // The id travels with the action, so the tooltip code in eventFilter can find out which
    // command a button stands for.
    action->setData(id);
    if (id == ID_VIEW_TOOLBAR_STANDARD || id == ID_VIEW_TOOLBAR_SEARCH || id == ID_VIEW_STATUS_BAR ||
        (id >= ID_SORT_FIRST && id <= ID_SORT_LAST))
        action->setCheckable(true);
    // The action starts with its true state instead of waiting for the first refresh. The check
    // mark is set after setCheckable, since an action that is not checkable shows none.
    action->setEnabled(IsCommandEnabled(id));
    action->setChecked(IsCommandChecked(id));
    connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
    return action;
}

void CMainFrame::CreateActions()
{
    // One action per command of the main menu, shared by the menu, toolbar and accelerators.
    std::function<void(const std::vector<menus::MenuItem>&)> collect = [&](const auto& items) {
        // Walks the menu tree depth first. Only positive ids are commands. An id already in
        // m_actions is skipped, so a command listed in two menus keeps one action; two actions
        // with the same key would make the shortcut ambiguous and Qt would trigger neither.
        for (const auto& item : items) {
            if (item.id > 0 && !m_actions.count(item.id)) {
                QAction* action = MakeMenuAction(kMainMenu, item.id, this);
                action->setObjectName(QStringLiteral("Command%1").arg(item.id));
                // The toolbar later gives some of these shared actions an icon; without this line
                // those icons would appear in the menus as well.
                action->setIconVisibleInMenu(false);
                const QList<QKeySequence> keys = Accelerators(item.id);
                if (!keys.isEmpty()) {
                    action->setShortcuts(keys);
                    action->setShortcutContext(Qt::WindowShortcut);
                }
                // Field 1 of the command's string is the tip. When it is empty the tooltip is not
                // set, and Qt derives one from the action's text.
                const QString tip = StrField(item.id, 1);
                if (!tip.isEmpty())
                    action->setToolTip(tip);
                addAction(action); // accelerators work with the menu bar hidden too
                m_actions[item.id] = action;
            }
            collect(item.items);
        }
    };
    collect(*menus::MenuResource(kMainMenu));
    // These two have no triggered handler because their buttons only open a drop-down. They are
    // entered in m_actions so that CreateBars can find them like the other buttons.
    for (const int id : {int(ID_TOOL_NEW_PRINTER_MENU), int(ID_TOOL_NEW_PCFAX_MENU)}) {
        auto* action = new QAction(StrField(id, 1), this);
        action->setObjectName(QStringLiteral("Command%1").arg(id));
        action->setData(id);
        action->setToolTip(StrField(id, 1));
        m_actions[id] = action;
    }
    // F6 and Shift+F6 walk the panes.
    for (const bool next : {true, false}) {
        // These belong to no menu and carry no command id, so they stay out of m_actions and call
        // MovePaneFocus directly. addAction on the window is what makes their shortcuts work.
        auto* action = new QAction(this);
        action->setObjectName(next ? QStringLiteral("NextPane") : QStringLiteral("PreviousPane"));
        action->setShortcut(next ? QKeySequence(Qt::Key_F6) : QKeySequence(Qt::SHIFT | Qt::Key_F6));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, next] { MovePaneFocus(next); });
        addAction(action);
    }

    // The menu bar.
    std::function<void(QMenu*, const std::vector<menus::MenuItem>&)> fill = [&](QMenu* menu, const auto& items) {
        for (const auto& item : items) {
            // An entry is a separator, a command with a positive id, or a submenu whose negated id
            // names its title. at() relies on `collect` having walked the same tree before.
            if (item.id == menus::kSeparator) {
                menu->addSeparator();
            } else if (item.id > 0) {
                menu->addAction(m_actions.at(item.id));
            } else {
                QMenu* sub = menu->addMenu(MenuStr(kMainMenu, -item.id));
                // Refreshing as the menu opens shows the present states without waiting for the
                // next tick of the idle timer.
                connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateMenu(sub); });
                fill(sub, item.items);
            }
        }
    };
    // The top level has its own loop because its menus are added to the menu bar, while `fill`
    // needs a QMenu to add to. Each top entry is taken to be a submenu, so its id is negated
    // without a test.
    for (const auto& top : *menus::MenuResource(kMainMenu)) {
        QMenu* menu = menuBar()->addMenu(MenuStr(kMainMenu, -top.id));
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
        fill(menu, top.items);
    }
}

void CMainFrame::CreateBars()
{
    // Standard toolbar.
    m_standardBar = new QToolBar(this);
    // saveState and restoreState recognise toolbars by object name. Renaming this one or the
    // search bar would make stored toolbar positions no longer apply to it.
    m_standardBar->setObjectName(QStringLiteral("StandardToolBar"));
    m_standardBar->setWindowTitle(MenuStr(kMainMenu, ID_VIEW_TOOLBAR_STANDARD).remove(u'&'));
    m_standardBar->setIconSize(QSize(32, 32));
    m_standardBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_standardBar->setMovable(true);
    for (const ToolbarButton& button : kToolbar) {
        if (button.id == 0) {
            m_standardBar->addSeparator();
            continue;
        }
        // at() throws for an id without an action, so a button added to kToolbar must be a main
        // menu command or one of the two made separately in CreateActions.
        QAction* action = m_actions.at(button.id);
        action->setIcon(icons::Icon(button.picture));
        m_standardBar->addAction(action);
        auto* toolButton = qobject_cast<QToolButton*>(m_standardBar->widgetForAction(action));
        if (!toolButton)
            continue;
        toolButton->setObjectName(QStringLiteral("ToolButton%1").arg(button.id));
        toolButton->installEventFilter(this); // tooltips with the shortcut
        // Zero means the button has no drop-down; only the two New buttons and Save All get one.
        int dropDown = 0;
        if (button.id == ID_TOOL_NEW_PRINTER_MENU)
            dropDown = kNewPrinterDropDown;
        else if (button.id == ID_TOOL_NEW_PCFAX_MENU)
            dropDown = kNewPcFaxDropDown;
        else if (button.id == ID_FILE_SAVE_ALL)
            dropDown = kSaveDropDown;
        if (!dropDown)
            continue;
        QMenu* menu = LoadMenu(dropDown, toolButton);
        menu->setObjectName(QStringLiteral("DropDown%1").arg(dropDown));
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
        toolButton->setMenu(menu);
        // The New buttons only open their menu; Save All saves, its arrow opens the menu.
        toolButton->setPopupMode(dropDown == kSaveDropDown ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    addToolBar(Qt::TopToolBarArea, m_standardBar);

    // Search bar, in the same row.
    m_searchBar = new QToolBar(this);
    m_searchBar->setObjectName(QStringLiteral("SearchBar"));
    m_searchBar->setWindowTitle(MenuStr(kMainMenu, ID_VIEW_TOOLBAR_SEARCH).remove(u'&'));
    auto* label = new QLabel(m_searchBar);
    label->setText(Str(kStrSearchLabel));
    label->setObjectName(QStringLiteral("SearchLabel"));
    label->setContentsMargins(4, 0, 6, 0);
    m_searchEdit = new QLineEdit(m_searchBar);
    m_searchEdit->setObjectName(QStringLiteral("SearchEdit"));
    m_searchEdit->setMinimumWidth(160);
    m_searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_searchEdit->setClearButtonEnabled(true);
    label->setBuddy(m_searchEdit);
    m_searchBar->addWidget(label);
    m_searchBar->addWidget(m_searchEdit);
    // The filter handles Enter and Escape and decides which keys the box keeps from the window's
    // shortcuts.
    m_searchEdit->installEventFilter(this);
    // With a search mode other than 0 the list follows each change of the text; with mode 0 it
    // waits for Enter, which eventFilter handles. The box is created before the list, hence the
    // test of m_list.
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this] {
        if (m_document && m_document->SearchMode() != 0 && m_list)
            m_list->Refresh();
    });
    addToolBar(Qt::TopToolBarArea, m_searchBar);

    // Status bar: one part, the list's counts.
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(m_statusLabel, 1);
    // A permanent widget is not covered by temporary status bar messages, unlike the count label,
    // which was added with addWidget.
    m_deviceStatus = new QLabel(this);
    m_deviceStatus->setObjectName(QStringLiteral("DeviceStatus"));
    statusBar()->addPermanentWidget(m_deviceStatus);
    statusBar()->setSizeGripEnabled(true);

    // Comes after both addToolBar calls, because restoreState can only place toolbars the window
    // already has.
    ReadBarState();
    QByteArray status;
    // A missing or too short value leaves the status bar visible.
    if (CUserInfo().GetProfileBinary(kStatusBarVisible, status) && status.size() >= 4)
        statusBar()->setVisible(IntAt(status, 0) != 0);
}

void CMainFrame::ReadBarState()
{
    const CUserInfo settings;
    QByteArray visible;
    if (!settings.GetProfileBinary(kToolBarVisible, visible) || visible.isNull())
        return; // nothing stored: both bars stay visible
    // Two 32-bit values are expected, standard bar first and search bar second. A shorter value
    // counts as both visible.
    if (visible.size() >= 8) {
        m_bStandardVisible = IntAt(visible, 0) != 0;
        m_bSearchVisible = IntAt(visible, 1) != 0;
    } else {
        m_bStandardVisible = m_bSearchVisible = true;
    }
    QByteArray state;
    if (settings.GetProfileBinary(kToolBarState, state) && !state.isEmpty())
        restoreState(state);
    // restoreState shows and hides toolbars by itself, so the two flags are applied afterwards and
    // have the last word.
    m_standardBar->setVisible(m_bStandardVisible);
    m_searchBar->setVisible(m_bSearchVisible);
}

void CMainFrame::CreateClient()
{
    const CUserInfo settings;
    QByteArray placement;
    QByteArray pane1;
    QByteArray pane2;
    // The three values count only together: if one is missing or has the wrong size, the defaults
    // apply. The exact size test on the placement is also what lets ApplyPlacement read up to
    // index 10 without further checks.
    const bool stored = settings.GetProfileBinary(WindowPositionName(), placement) &&
                        placement.size() == kPlacementSize && settings.GetProfileBinary(Pane1Name(), pane1) &&
                        pane1.size() >= 8 && settings.GetProfileBinary(Pane2Name(), pane2) && pane2.size() >= 8;
    QSize treeSize(kDefaultTreeWidth, 200);
    QSize listSize(200, kDefaultListHeight);
    if (stored) {
        // Both sizes are stored as width and height, but only the tree's width and the list's
        // height are used below; the splitters work out the rest.
        treeSize = QSize(IntAt(pane1, 0), IntAt(pane1, 1));
        listSize = QSize(IntAt(pane2, 0), IntAt(pane2, 1));
        m_hasPlacement = true;
        m_placement = placement;
    }

    m_outer = new CAbeSplitterWnd(Qt::Horizontal, this);
    m_outer->setObjectName(QStringLiteral("OuterSplitter"));
    m_outer->setChildrenCollapsible(false);
    m_tree = new CAbeTreeView(m_outer);
    m_tree->setMinimumWidth(10);
    m_inner = new QSplitter(Qt::Vertical, m_outer);
    m_inner->setObjectName(QStringLiteral("InnerSplitter"));
    m_inner->setChildrenCollapsible(false);
    m_list = new CAbeListView(m_inner);
    m_detail = new CAbeDetailView(m_inner);
    m_outer->addWidget(m_tree);
    m_outer->addWidget(m_inner);
    m_inner->addWidget(m_list);
    m_inner->addWidget(m_detail);
    // The tree column keeps its width and, until the window is in place, the list row its
    // height (GiveListTheStretch then hands the extra height to the list).
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    m_inner->setStretchFactor(0, 0);
    m_inner->setStretchFactor(1, 1);
    // The 1000 is merely a large share for the other pane, since the splitter fits the sizes to
    // its real extent. The minimum of 10 keeps a stored 0 from collapsing the pane.
    m_outer->setSizes({std::max(10, treeSize.width()), 1000});
    m_inner->setSizes({std::max(10, listSize.height()), 1000});
    setCentralWidget(m_outer);

    for (auto* view : std::initializer_list<QObject*>{m_tree, m_list, m_detail}) {
        if (auto* tree = qobject_cast<CAbeTreeView*>(view)) {
            tree->SetDocument(m_document);
            tree->SetFrame(this);
        }
    }
    // The list also receives the detail view, because updates of the detail pane go through the
    // list (see DetailUpdate).
    m_list->SetDocument(m_document);
    m_list->SetFrame(this);
    m_list->SetDetailView(m_detail);
    // This connection makes the list follow the tree: a newly selected node refreshes the rows.
    connect(m_tree, &CAbeTreeView::SelectedNodeChanged, this, [this] { m_list->Refresh(); });
    connect(m_outer, &CAbeSplitterWnd::BarDoubleClicked, this, &CMainFrame::FitTreePane);
}

void CMainFrame::InitialUpdateAndShow()
{
    // The tree is filled and its root selected before the list's first update, since the list's
    // contents follow the tree's selection.
    m_tree->OnInitialUpdate();
    m_tree->SelectNode(NODE_ROOT);
    m_list->OnInitialUpdate();
    // Set by hand because a window not yet shown has no keyboard focus, so OnFocusChanged may not
    // have run when the first command asks for the active view.
    m_activeView = m_list;
    // The keyboard starts in the list, where the window's shortcuts mean something.
    m_list->ListControl()->setFocus(Qt::OtherFocusReason);
    // The stored list height holds while the window takes its place and state (a window
    // manager maximises a moment after the show); from then on the list takes the extra height.
    connect(m_inner, &QSplitter::splitterMoved, this, &CMainFrame::GiveListTheStretch, Qt::UniqueConnection);
    // The hand-over comes with the first drag of the bar or after this delay. Running it again
    // does no harm: it sets the same factors and keeps the sizes of that moment.
    QTimer::singleShot(kListHeightSettleMs, this, &CMainFrame::GiveListTheStretch);
    if (isVisible())
        TreeUpdateImagesAndLabel(); // shown before the load: the device's state came since
    else
        ApplyPlacement();
    UpdateCommandUI();
}

void CMainFrame::GiveListTheStretch()
{
    // The sizes as they are now become the ones the stretch works from.
    const QList<int> sizes = m_inner->sizes();
    // Reverses the factors from CreateClient. With the list at 300 and the detail pane at 200, a
    // window made 100 higher now gives 400 and 200, where before the detail pane would have grown.
    m_inner->setStretchFactor(0, 1);
    m_inner->setStretchFactor(1, 0);
    m_inner->setSizes(sizes);
}

void CMainFrame::ShowEmpty()
{
    // Shows the window before the data is there, with only the tree set up. InitialUpdateAndShow
    // later finds it visible and leaves its position alone. A second call does nothing.
    if (isVisible())
        return;
    m_tree->OnInitialUpdate();
    ApplyPlacement();
}

void CMainFrame::ShowDeviceStatus(const QString& text)
{
    if (m_deviceStatus)
        m_deviceStatus->setText(text);
}

QString CMainFrame::DeviceStatus() const
{
    return m_deviceStatus ? m_deviceStatus->text() : QString();
}

void CMainFrame::ApplyPlacement()
{
    QScreen* screen = StartScreen();
    QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 1000 by 700, and no more than nine tenths of the work area: a work area of 1024 by
    // 768 gives 921 by 691.
    const QSize defaultSize(std::min(1000, work.width() * 9 / 10), std::min(700, work.height() * 9 / 10));
    // Takes `work` by reference, so it centres on whichever work area is current at the moment of
    // the call.
    const auto centred = [&work](QSize size) {
        return QRect(work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2,
                     size.width(), size.height());
    };
    bool maximise = false;
    QRect geometry = centred(defaultSize);
    if (m_hasPlacement) {
        // The indexes match the order in SaveLayout: 2 is the show state, 7 to 10 are left, top,
        // right and bottom.
        const int left = IntAt(m_placement, 7);
        const int top = IntAt(m_placement, 8);
        const int right = IntAt(m_placement, 9);
        const int bottom = IntAt(m_placement, 10);
        // A rectangle with swapped edges is ignored and the centred default stays, but the
        // maximised state below is still honoured.
        const bool wellFormed = right >= left && bottom >= top;
        if (wellFormed) {
            const QRect stored(left, top, right - left, bottom - top);
            if (QScreen* shown = ScreenShowing(stored)) {
                // From here the work area is that of the screen the window was on, not the one
                // under the pointer, so FitInto measures against the right screen.
                work = shown->availableGeometry();
                geometry = stored;
            } else {
                // A monitor that is gone: centred, but with the stored size.
                geometry = QRect(centred(defaultSize).topLeft(), stored.size());
            }
            geometry = FitInto(geometry, work);
        }
        // 3 is the value SaveLayout writes for a maximised window. One closed while minimised was
        // stored as 2 and opens in its normal size.
        maximise = IntAt(m_placement, 2) == 3;
    }
    // Set even when the window is about to be maximised, so that restoring it later returns to
    // this rectangle.
    setGeometry(geometry);
    if (maximise)
        showMaximized();
    else
        show();
}

void CMainFrame::SaveLayout()
{
    const CUserInfo settings;
    // For a maximised window this is the rectangle it would return to; storing the maximised size
    // would lose it. The current geometry serves when Qt has no valid normal one.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int showCmd = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    // Right and bottom are stored as left + width and top + height, one past QRect::right() and
    // bottom(). Left 100 and width 800 store 900, and ApplyPlacement gets 800 back as 900 - 100.
    const QByteArray placement = PackInts({kPlacementSize, 0, showCmd, -1, -1, -1, -1, normal.left(), normal.top(),
                                           normal.left() + normal.width(), normal.top() + normal.height()});
    // Each write depends on the one before, so a failure ends the series; the toolbar pair below
    // is linked in the same way.
    if (settings.WriteProfileBinary(WindowPositionName(), placement) &&
        settings.WriteProfileBinary(Pane1Name(), PackInts({m_tree->width(), m_tree->height()})))
        settings.WriteProfileBinary(Pane2Name(), PackInts({m_list->width(), m_list->height()}));
    if (settings.WriteProfileBinary(kToolBarVisible, PackInts({m_bStandardVisible ? 1 : 0, m_bSearchVisible ? 1 : 0})))
        settings.WriteProfileBinary(kToolBarState, saveState());
    // isHidden() tells whether the bar itself was switched off. isVisible() would also be false
    // whenever the window is not on screen, and the bar would then be stored as hidden.
    settings.WriteProfileBinary(kStatusBarVisible, PackInts({statusBar()->isHidden() ? 0 : 1}));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The document can refuse the close. Nothing has been saved or stopped by then, so the window
    // goes on as before.
    if (m_document && !m_document->QueryCloseDocument()) {
        event->ignore();
        return;
    }
    // The column model is brought up to date only once the close is certain, and before the layout
    // is written.
    m_list->SyncColumnModel();
    SaveLayout();
    m_idleTimer.stop();
    event->accept();
}

bool CMainFrame::HasUnsavedChanges() const
{
    return m_document && m_document->IsModified();
}

void CMainFrame::CloseWindow()
{
    // Queued, so the close runs from the event loop after the caller has returned and not in the
    // middle of a menu command or another handler.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::RestoreAndRaise()
{
    CWidgetAppWindow::RestoreAndRaise(this);
}

int CMainFrame::RequestClose()
{
    // Never asks the user: with unsaved changes it answers 0 and leaves the window open. An answer
    // of 1 means the close has been queued, not that it is done; closeEvent still consults the
    // document.
    if (HasUnsavedChanges())
        return 0;
    CloseWindow();
    return 1;
}

void CMainFrame::MovePaneFocus(bool next)
{
    // The order here is the order of the walk, and the numbers below are positions in it. For the
    // list, the focus goes to its inner control rather than to the view around it.
    const QList<QWidget*> panes{m_tree, m_list->ListControl(), m_detail};
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    if (IsWithin(focus, m_tree))
        at = 0;
    else if (IsWithin(focus, m_list))
        at = 1;
    else if (IsWithin(focus, m_detail))
        at = 2;
    const int count = int(panes.size());
    // Adding count - 1 steps back without a negative remainder: from the tree, (0 + 2) % 3 = 2 is
    // the detail pane. From the detail pane forwards, (2 + 1) % 3 = 0 is the tree. With the focus
    // outside the panes, either key leads to the list.
    const int to = at < 0 ? 1 : (at + (next ? 1 : count - 1)) % count;
    panes.at(to)->setFocus(Qt::ShortcutFocusReason);
}

// Search bar, status bar, panes --------------------------------------------------------------

QString CMainFrame::SearchText() const
{
    return m_searchEdit ? m_searchEdit->text() : QString();
}

void CMainFrame::SetStatusText(const QString& text)
{
    if (m_statusLabel)
        m_statusLabel->setText(text);
}

QString CMainFrame::StatusText() const
{
    return m_statusLabel ? m_statusLabel->text() : QString();
}

void CMainFrame::FitTreePane()
{
    // Gives the tree the width of its contents and the right side what remains: sizes of 200 and
    // 800 with contents 260 wide become 260 and 740. If the contents are wider than the whole, the
    // remainder is held at 0.
    const int width = std::max(10, m_tree->GetContentWidth());
    const QList<int> sizes = m_outer->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : m_outer->width();
    m_outer->setSizes({width, std::max(0, total - width)});
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchEdit) {
        // Qt sends this event before it tries the shortcuts. Accepting it delivers the key to the
        // box as a normal key press; ignoring it lets the shortcut run. Returning true keeps
        // QLineEdit from making its own choice afterwards.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            event->setAccepted(SearchEditKeepsKey(*key, *m_searchEdit));
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter refreshes the list in either search mode, and with mode 0 it is how a typed
            // text takes effect. The event ends here.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (m_list)
                    m_list->Refresh();
                return true;
            }
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                // The refresh is explicit because clearing the text refreshes the list by itself
                // only when the search mode is not 0. The focus returns to the list even if the
                // box was already empty.
                if (!m_searchEdit->text().isEmpty()) {
                    m_searchEdit->clear();
                    if (m_list)
                        m_list->Refresh();
                }
                if (m_list)
                    m_list->ListControl()->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    } else if (event->type() == QEvent::ToolTip) {
        // Only buttons backed by an action have a command id; others fall through to the base
        // class. Undo and redo have UpdateHistoryText run first because their text depends on the
        // step that is next.
        if (auto* button = qobject_cast<QToolButton*>(watched); button && button->defaultAction()) {
            const int id = button->defaultAction()->data().toInt();
            if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO)
                UpdateHistoryText(id);
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(id), button);
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        // A greyed button swallows the right-click that would reach the bar; its menu belongs there too.
        if (auto* button = qobject_cast<QToolButton*>(watched); button && !button->isEnabled()) {
            // The caller owns the menu that createPopupMenu returns. exec() blocks until the menu
            // closes, so deleting it at the end of the block is early enough.
            const std::unique_ptr<QMenu> menu(createPopupMenu());
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::focusNextPrevChild(bool next)
{
    // With two stops, Tab and Shift+Tab have the same effect inside the panes: list or detail goes
    // to the tree, the tree goes to the list. The detail pane is entered with F6. The search bar
    // and whatever lies outside the panes keep Qt's usual order.
    QWidget* focus = QApplication::focusWidget();
    if (!m_list || !m_tree || IsWithin(focus, m_searchBar) || !IsWithin(focus, centralWidget()))
        return QMainWindow::focusNextPrevChild(next);
    // Tab moves between the tree and the list.
    if (IsWithin(focus, m_list) || IsWithin(focus, m_detail))
        m_tree->setFocus(Qt::TabFocusReason);
    else
        m_list->ListControl()->setFocus(Qt::TabFocusReason);
    return true;
}

void CMainFrame::OnFocusChanged(QWidget*, QWidget* now)
{
    // Focus that moves elsewhere, to the search box, a dialog or nowhere, leaves m_activeView
    // unchanged. A command can thus still tell which pane the user last worked in.
    if (IsWithin(now, m_tree))
        m_activeView = m_tree;
    else if (IsWithin(now, m_list))
        m_activeView = m_list;
    else if (IsWithin(now, m_detail))
        m_activeView = m_detail;
}

// IDocumentViews ---------------------------------------------------------------------------

void CMainFrame::TreeUpdateImagesAndLabel()
{
    // This and the calls below pass the document's requests on to the views without testing for
    // null, so they may only be used after Create has made the views.
    m_tree->UpdateImagesAndLabel();
}

int CMainFrame::TreeSelectedNodeKind() const
{
    return m_tree->GetSelectedNodeKind();
}

void CMainFrame::TreeSelectNode(int nodeKind)
{
    m_tree->SelectNode(nodeKind);
}

void CMainFrame::ListRefresh()
{
    m_list->Refresh();
}

void CMainFrame::ListForgetSelection()
{
    m_list->ForgetSelection();
}

void CMainFrame::ListUpdate(const CAdrData& before, const CAdrData& after)
{
    m_list->Update(before, after);
}

void CMainFrame::ListPutRow(quint32 key, const CAdrData& data)
{
    m_list->PutRow(key, data);
}

void CMainFrame::ListDeleteRow(quint32 key)
{
    m_list->DeleteRow(key);
}

QList<quint32> CMainFrame::ListSelectedKeys() const
{
    return m_list->SelectedKeys();
}

bool CMainFrame::ListIsActiveView() const
{
    // True as long as the list was the last pane with the focus, even while the focus is in the
    // search box.
    return m_activeView == m_list;
}

bool CMainFrame::TreeIsActiveView() const
{
    return m_activeView == m_tree;
}

void CMainFrame::ListSetStatusText()
{
    m_list->SetStatusText();
}

void CMainFrame::DetailUpdate()
{
    // Goes through the list and not straight to m_detail, since the list holds the detail view and
    // supplies what it shows.
    m_list->UpdateDetail();
}
