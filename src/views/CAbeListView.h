#pragma once

#include "model/CAdrData.h"
#include "views/CAbeListModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CAbeListInteraction;
class CAbeListModel;
class CAbeDetailView;
class CDlgSearch;
class CMainFrame;
class QLabel;
class QTreeView;
namespace abe {
class IFrameDocument;
}
struct _SEARCHREQUEST;

// The top-right pane: the entries and groups of the node selected in the tree, with the
// configured columns, sorted by any column, changed records highlighted, filtered by the search
// bar. While the device's book could not be read its categories show a notice instead.
class CAbeListView : public QWidget
{
    Q_OBJECT

public:
    explicit CAbeListView(QWidget* parent = nullptr);
    ~CAbeListView() override;

    void SetDocument(abe::IFrameDocument* document) { m_document = document; }
    void SetFrame(CMainFrame* frame) { m_frame = frame; }
    void SetDetailView(CAbeDetailView* detail) { m_detail = detail; }
    abe::IFrameDocument* Document() const { return m_document; }
    CMainFrame* Frame() const { return m_frame; }
    // Context menus, drag and drop, type-ahead.
    CAbeListInteraction* Interaction() const { return m_interaction; }

    void OnInitialUpdate();

    // Rebuilds the rows for the tree's selected node, the sort and the search-bar filter. The
    // same node shown again (after a save, an undo, a search keystroke) keeps its selected
    // records selected and its current row current; another node starts with none.
    void Refresh();
    // The next refresh shows another book: nothing of the selection is kept.
    void ForgetSelection() { m_refreshedNode = -1; }
    // Applies the difference between two snapshots to the rows; no sorting.
    void Update(const CAdrData& before, const CAdrData& after);
    // Rewrites the row of the key from `data`, or appends it.
    void PutRow(quint32 key, const CAdrData& data);
    bool DeleteRow(quint32 key);
    // The row of ID + kind value, or the row count.
    int RowIndexOf(quint16 id, quint32 kindValue) const;

    // Recreates the columns from the document's column model, then refreshes.
    void RebuildColumns();
    // Rewrites the document's column model from the header: visual order and widths.
    void SyncColumnModel();

    // The column-click operation on list column (model column) `index`.
    void SortByColumnIndex(int index);
    // Sort menu commands 32789-32804.
    void OnSortCommand(int commandId);
    // Column id of the last sorted column, or -1.
    int LastSortedColumnId() const;
    bool Ascending() const { return m_ascending; }

    void SetStatusText();
    // The counts text of the status bar for the current rows.
    QString StatusText() const;

    QList<quint32> SelectedKeys() const;
    void SelectAll();
    // Clears the selection, selects and focuses one row and scrolls it into the middle.
    void SelectRow(int row);
    // Selects the rows of the keys, makes the row of `current` (or of the first key listed)
    // current and scrolls it into view. Nothing changes when none of them is listed.
    void SelectKeys(const QList<quint32>& keys, quint32 current = 0);
    int RowCount() const;
    QString RowText(int row, int column) const;
    quint32 RowKey(int row) const;

    // Search (CAbeListView_Search.cpp). Opens the Search dialog, or brings the open one to the top.
    void OpenSearch();
    // A request of the dialog: selects the next matching row; 1 when one was found, else 0.
    int OnSearchNext(const _SEARCHREQUEST& request);
    // The dialog is closing: forget it.
    int OnSearchClosed();
    CDlgSearch* SearchDialog() const;

    // Builds the detail pane's content from the selection.
    void UpdateDetail();
    // The label/value texts of one record for the detail pane; false when there is none.
    static bool DetailTexts(const CAdrData& data, quint32 key, QStringList& texts);

    bool IsNoticeShown() const { return m_noticeShown; }
    QTreeView* ListControl() const { return m_list; }
    CAbeListModel* Model() const { return m_model; }
    QLabel* Notice() const { return m_notice; }

Q_SIGNALS:
    void DoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SelectedNodeKind() const;
    void ShowNotice(bool show);
    void PlaceNotice();
    void SortRows(int columnId, bool ascending);
    // Drops the rows that the search-bar text does not pick.
    void ApplySearchFilter(const QString& text, std::vector<std::pair<quint32, CAbeListModel::CachedRow*>>& rows);
    void OnSectionMoved(int logical, int oldVisual, int newVisual);
    template <class T>
    void UpdateKind(const CAdrMap<T>& before, const CAdrMap<T>& after, quint16 kind, QList<quint32>& added);
    // Takes the changed-row colours from the palette.
    void UpdateChangedColours();

    abe::IFrameDocument* m_document = nullptr;
    CMainFrame* m_frame = nullptr;
    CAbeDetailView* m_detail = nullptr;
    QTreeView* m_list = nullptr;
    CAbeListModel* m_model = nullptr;
    QLabel* m_notice = nullptr;
    CAbeListInteraction* m_interaction = nullptr;
    bool m_noticeShown = false;
    bool m_movingBack = false;
    bool m_rebuilding = false;
    bool m_initialised = false; // OnInitialUpdate has run
    bool m_paintReported = false;
    int m_lastSorted = -1; // model column
    bool m_ascending = true;
    int m_refreshedNode = -1; // the node the last refresh showed; -1: keep no selection
    // Takes `current` as the view's snapshot: the cached rows follow the records that changed.
    void TakeSnapshot(const CAdrData& current);
    // The row of a key from the cache; false when the snapshot has no such record.
    bool CachedRow(quint32 key, CAbeListModel::Row& row);

    // The view's own copy of the current snapshot, for sorting, highlighting and details.
    CAdrData m_data;
    bool m_hasData = false;
    // The cell texts of every record of m_data.
    CAbeListRowCache m_rowCache;
    QPointer<CDlgSearch> m_searchDlg;
};
