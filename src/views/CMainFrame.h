#pragma once

#include "document/IDocumentViews.h"
#include "platform/IAppWindow.h"
#include "views/UndoStepText.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class CAbeDetailView;
class CAbeListView;
class CAbeSplitterWnd;
class CAbeTreeView;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QDialog;
class QToolBar;
namespace abe {
class IFrameDocument;
}

// The main window: menus, the Standard toolbar and the search bar, the status bar, and the
// tree, list and detail views in two splitters. It remembers its placement, pane sizes and bars
// between runs. Every command is a QAction carrying its numeric ID; the document decides which
// are enabled.
class CMainFrame : public QMainWindow, public abe::IDocumentViews, public IAppWindow
{
    Q_OBJECT

public:
    // The default panes when nothing is stored.
    static constexpr int kDefaultTreeWidth = 250;
    static constexpr int kDefaultListHeight = 200;
    static constexpr int kPlacementSize = 44;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Bars, views and the stored layout. The document may be null (then nothing is shown
    // in the views and the document's commands are disabled).
    bool Create(abe::IFrameDocument* document);
    // The views' initial update, then shows the frame with its stored placement.
    void InitialUpdateAndShow();
    bool IsCreated() const { return m_document != nullptr; }
    // Shows the window before its document is loaded (a device read at start-up).
    void ShowEmpty();
    // The last device or file outcome, or the step running now, in the status bar's own part.
    void ShowDeviceStatus(const QString& text);
    QString DeviceStatus() const;

    CAbeTreeView* GetTreeView() const { return m_tree; }
    CAbeListView* GetListView() const { return m_list; }
    CAbeDetailView* GetDetailView() const { return m_detail; }
    abe::IFrameDocument* Document() const { return m_document; }

    // Routes a command: the frame's own, the list view's, then the document's.
    void DispatchCommand(int id);
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    // Sets enabled and checked on every action of the frame.
    void UpdateCommandUI();
    // The window title: the PC fax file's name and the unsaved mark.
    void UpdateTitle();
    QAction* Action(int id) const;

    // A new menu holding the items of the first submenu of menu resource `menu`, owned by
    // `parent`; its states are the commands' states now.
    QMenu* LoadMenu(int menu, QWidget* parent);
    // Copies the items of `source` into `destination` before the item of command `placeholder`
    // (searched in submenus too), or at the end for placeholder 0.
    bool CopyMenuItems(const QMenu* source, QMenu* destination, int placeholder);
    static QList<QAction*> FindCommands(const QMenu* menu, int id);
    static void RemoveCommand(QMenu* menu, int id);
    // Fills `destination` with the "New" items that fit a tree node; false when none fit.
    bool BuildNewSubmenu(QMenu* destination, int nodeKind, bool printerOnline, bool forListView);

    // Command 32788: the Customize View dialog; on OK the list rebuilds its columns.
    void OnCustomizeView();
    // Runs the frame's modal dialogs (tests answer them); empty runs exec().
    void SetDialogRunner(std::function<int(QDialog&)> runner) { m_dialogRunner = std::move(runner); }

    QString SearchText() const;
    QLineEdit* SearchEdit() const { return m_searchEdit; }
    QToolBar* StandardBar() const { return m_standardBar; }
    QToolBar* SearchBar() const { return m_searchBar; }
    CAbeSplitterWnd* OuterSplitter() const { return m_outer; }
    QSplitter* InnerSplitter() const { return m_inner; }
    void SetStatusText(const QString& text);
    QString StatusText() const;
    // A toolbar button's tooltip: its text and its shortcut.
    QString ToolTipText(int id) const;
    bool StandardBarVisible() const { return m_bStandardVisible; }
    bool SearchBarVisible() const { return m_bSearchVisible; }

    // Fits the tree column to the widest label.
    void FitTreePane();
    // The close request of another program: refused (0) while a book is unsaved, else the
    // frame closes (1).
    int RequestClose();
    // Saves placement, panes and bars (the second half of the close handling).
    void SaveLayout();

    // IAppWindow
    bool HasUnsavedChanges() const override;
    void CloseWindow() override;
    void RestoreAndRaise() override;

    // IDocumentViews
    void TreeUpdateImagesAndLabel() override;
    int TreeSelectedNodeKind() const override;
    void TreeSelectNode(int nodeKind) override;
    void ListRefresh() override;
    void ListForgetSelection() override;
    void ListUpdate(const CAdrData& before, const CAdrData& after) override;
    void ListPutRow(quint32 key, const CAdrData& data) override;
    void ListDeleteRow(quint32 key) override;
    QList<quint32> ListSelectedKeys() const override;
    bool ListIsActiveView() const override;
    bool TreeIsActiveView() const override;
    void ListSetStatusText() override;
    void DetailUpdate() override;

protected:
    // The context menu of the bars: the View menu's bar commands.
    QMenu* createPopupMenu() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateActions();
    void CreateBars();
    void CreateClient();
    void ReadBarState();
    void ApplyPlacement();
    // From now on the list takes the extra height; the detail pane keeps the user's height.
    void GiveListTheStretch();
    void SetBarVisible(bool standard, bool visible);
    void OpenHelp();
    // F6 / Shift+F6: tree, list, detail pane.
    void MovePaneFocus(bool next);
    // What Undo (Redo) would change, for the menu text and the tree node to show afterwards.
    abe::StepChange HistoryStepChange(bool redo) const;
    void UpdateHistoryText(int id);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void UpdateMenu(QMenu* menu);
    QAction* MakeMenuAction(int menu, int id, QObject* parent);

    abe::IFrameDocument* m_document = nullptr;
    std::map<int, QAction*> m_actions;
    QToolBar* m_standardBar = nullptr;
    QToolBar* m_searchBar = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_deviceStatus = nullptr;
    CAbeSplitterWnd* m_outer = nullptr;
    QSplitter* m_inner = nullptr;
    CAbeTreeView* m_tree = nullptr;
    CAbeListView* m_list = nullptr;
    CAbeDetailView* m_detail = nullptr;
    QPointer<QWidget> m_activeView;
    bool m_bStandardVisible = true;
    bool m_bSearchVisible = true;
    // Stored layout, read at creation.
    bool m_hasPlacement = false;
    QByteArray m_placement;
    QTimer m_idleTimer;
    bool m_closing = false;
    std::function<int(QDialog&)> m_dialogRunner;
};
