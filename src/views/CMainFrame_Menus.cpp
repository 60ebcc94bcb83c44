// The main frame's menus: loading menu resources, the bars' context menu and the New
// submenus that depend on the selected node and the device.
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

// Builds menus out of numbered menu resources and joins them. LoadMenu turns a resource's first
// popup into a new QMenu, and CopyMenuItems clones items into another menu, at its end or before a
// placeholder. BuildNewSubmenu combines the two: it fills a temporary base menu with the pieces
// that fit the node, removes the placeholder and copies the result to the caller's menu. Items are
// cloned rather than moved, so the temporary menus can be deleted afterwards. Each cloned command
// goes to DispatchCommand with its ID.
constexpr int kNewPrinterPiece = 174;
constexpr int kNewPiece = 175;
constexpr int kServerPiece = 179;
constexpr int kNewPcFaxPiece = 180;

// The first popup's items of a menu resource.
const std::vector<menus::MenuItem>* FirstSubmenu(int menu)
{
    // A negative ID marks a popup. The result points into the resource's own items and is null
    // when the resource or a popup in it is missing.
    const auto* items = menus::MenuResource(menu);
    if (!items)
        return nullptr;
    for (const auto& item : *items) {
        if (item.id < 0)
            return &item.items;
    }
    return nullptr;
}

} // namespace

// Menus ------------------------------------------------------------------------------------

QMenu* CMainFrame::createPopupMenu()
{
    // The bars' context menu uses the View commands, so View > Toolbar stays in step.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BarsMenu"));
    // These are the frame's own actions, not copies, so their check marks are shared with every
    // other place that shows them. at() throws if one was not created, so the actions must exist
    // before this menu is asked for.
    for (const int id : {int(ID_VIEW_TOOLBAR_STANDARD), int(ID_VIEW_TOOLBAR_SEARCH), int(ID_VIEW_STATUS_BAR)})
        menu->addAction(m_actions.at(id));
    UpdateMenu(menu);
    return menu;
}

// Returns a menu even when the resource has no popup; it is then empty. With a null parent the
// caller must delete it.
QMenu* CMainFrame::LoadMenu(int menu, QWidget* parent)
{
    auto* result = new QMenu(parent);
    const auto* items = FirstSubmenu(menu);
    if (!items)
        return result;
    // A std::function, because the lambda has to call itself by name for nested popups.
    std::function<void(QMenu*, const std::vector<menus::MenuItem>&)> fill = [&](QMenu* target, const auto& list) {
        for (const auto& item : list) {
            if (item.id == menus::kSeparator) {
                target->addSeparator();
            } else if (item.id > 0) {
                target->addAction(MakeMenuAction(menu, item.id, target));
            } else {
                // The popup's title is stored under its ID without the minus sign; an untitled
                // popup gets an empty title.
                QMenu* sub = target->addMenu(item.id == menus::kUntitledPopup ? QString() : MenuStr(menu, -item.id));
                fill(sub, item.items);
            }
        }
    };
    fill(result, *items);
    // Placeholders have no text and never show as commands.
    for (QAction* placeholder : FindCommands(result, ID_MENU_PLACEHOLDER))
        placeholder->setEnabled(false);
    return result;
}

QList<QAction*> CMainFrame::FindCommands(const QMenu* menu, int id)
{
    QList<QAction*> found;
    if (!menu)
        return found;
    // Searches depth first in menu order. An action that opens a submenu is not itself a match,
    // only the items below it are. The actions found still belong to their menus.
    for (QAction* action : menu->actions()) {
        if (action->menu())
            found += FindCommands(action->menu(), id);
        else if (!action->isSeparator() && action->data().toInt() == id)
            found << action;
    }
    return found;
}

void CMainFrame::RemoveCommand(QMenu* menu, int id)
{
    // The matches are collected before anything is removed, so the menus can change during the
    // loop.
    for (QAction* action : FindCommands(menu, id)) {
        // The action belongs to the menu it sits in.
        const auto owners = action->associatedObjects();
        for (QObject* owner : owners) {
            if (auto* m = qobject_cast<QMenu*>(owner))
                m->removeAction(action);
        }
        delete action;
    }
}

// Returns false when a menu is null or the placeholder is not found, and nothing is copied then.
// Repeated calls with one placeholder keep their order, because each inserts just before it: first
// piece, second piece, placeholder.
bool CMainFrame::CopyMenuItems(const QMenu* source, QMenu* destination, int placeholder)
{
    if (!source || !destination)
        return false;
    QMenu* target = destination;
    // A null position makes the insert calls below append at the end.
    QAction* before = nullptr;
    if (placeholder != 0) {
        const QList<QAction*> found = FindCommands(destination, placeholder);
        if (found.isEmpty())
            return false;
        // Only the first match counts. It may sit in a submenu, so the items go into the menu that
        // holds it, not necessarily into `destination`.
        before = found.first();
        target = nullptr;
        for (QObject* owner : before->associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(owner))
                target = m;
        }
        if (!target)
            return false;
    }
    bool ok = true;
    for (QAction* item : source->actions()) {
        if (item->isSeparator()) {
            target->insertSeparator(before);
        } else if (QMenu* sub = item->menu()) {
            auto* copy = new QMenu(sub->title(), target);
            // The call stands before `&& ok` so that a submenu is still copied after an earlier
            // one has failed.
            ok = CopyMenuItems(sub, copy, 0) && ok;
            target->insertMenu(before, copy);
        } else {
            const int id = item->data().toInt();
            auto* copy = new QAction(item->text(), target);
            copy->setData(id);
            copy->setCheckable(item->isCheckable());
            // Checked and enabled are taken over once, as they are now; the copy does not follow
            // later changes of the source.
            copy->setChecked(item->isChecked());
            copy->setEnabled(item->isEnabled());
            copy->setIcon(item->icon());
            // The ID is captured by value, so the copy keeps working after the source menu is
            // deleted.
            connect(copy, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
            target->insertAction(before, copy);
        }
    }
    return ok;
}

bool CMainFrame::BuildNewSubmenu(QMenu* destination, int nodeKind, bool printerOnline, bool forListView)
{
    if (!destination)
        return false;
    // Cleared before any test, so a false result for an unsuitable node leaves the menu empty and
    // not with the items of an earlier node.
    destination->clear();
    if (nodeKind == NODE_AIOSERVER) {
        if (!printerOnline)
            return false;
        QMenu* server = LoadMenu(kServerPiece, nullptr);
        const bool ok = CopyMenuItems(server, destination, 0);
        delete server;
        if (forListView) {
            // Only "New..." stays: separator and "Paste" go.
            const QList<QAction*> actions = destination->actions();
            // Runs over a list of its own, so removing actions from the menu does not disturb the
            // loop.
            for (QAction* action : actions) {
                if (action->isSeparator() || action->data().toInt() == ID_EDIT_PASTE) {
                    destination->removeAction(action);
                    delete action;
                }
            }
        }
        return ok;
    }

    // The pieces that go into "New".
    std::vector<std::pair<int, int>> pieces; // menu resource, depth of the popup whose items are copied
    // Offline, only the root and the PC fax node get a submenu, and the root then gets the PC fax
    // piece alone.
    if (printerOnline) {
        switch (nodeKind) {
        case NODE_ROOT:
            pieces = {{kNewPrinterPiece, 0}, {kNewPcFaxPiece, 0}};
            break;
        case NODE_PRINTER:
            pieces = {{kNewPrinterPiece, 1}};
            break;
        case NODE_AIOFAX:
            pieces = {{kNewPrinterPiece, 2}};
            break;
        case NODE_AIOEMAIL:
            pieces = {{kNewPrinterPiece, 3}};
            break;
        case NODE_PCFAX:
            pieces = {{kNewPcFaxPiece, 1}};
            break;
        default:
            return false;
        }
    } else {
        if (nodeKind == NODE_ROOT)
            pieces = {{kNewPcFaxPiece, 0}};
        else if (nodeKind == NODE_PCFAX)
            pieces = {{kNewPcFaxPiece, 1}};
        else
            return false;
    }

    QMenu* base = LoadMenu(kNewPiece, nullptr);
    bool ok = true;
    // Each piece goes in before the placeholder of `base`, so for the root the printer items come
    // ahead of the PC fax items.
    for (const auto& [resource, which] : pieces) {
        QMenu* piece = LoadMenu(resource, nullptr);
        const QMenu* source = piece;
        // 0: the piece's whole popup; 1: the items of its "New (...)" popup; 2, 3: the items of
        // its "Fax" or "EMail" popup.
        if (which >= 1) {
            // Steps down through the popups. For depth 3, the piece's first item must open a
            // popup, and the item at index 3 - 2 = 1 in it must open another, whose items are
            // copied. If a level is missing, `source` becomes null and the build fails.
            const QList<QAction*> top = piece->actions();
            source = (!top.isEmpty() && top.first()->menu()) ? top.first()->menu() : nullptr;
            if (source && which >= 2) {
                const QList<QAction*> inner = source->actions();
                const int at = which - 2;
                source = (at < inner.size() && inner.at(at)->menu()) ? inner.at(at)->menu() : nullptr;
            }
        }
        ok = source && CopyMenuItems(source, base, ID_MENU_PLACEHOLDER) && ok;
        // Deleted on each pass, also after a failure; the copies belong to `base`.
        delete piece;
    }
    // Removed before the last copy, or the placeholder would end up in the caller's menu.
    RemoveCommand(base, ID_MENU_PLACEHOLDER);
    // If one piece failed, nothing is copied and `destination` stays empty.
    ok = ok && CopyMenuItems(base, destination, 0);
    delete base;
    return ok;
}
