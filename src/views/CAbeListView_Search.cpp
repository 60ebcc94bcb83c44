// The list view's side of the Search dialog.
#include "views/CAbeListModel.h"
#include "views/CAbeListView.h"
#include "views/CAbeWordMatcher.h"
#include "views/CDlgSearch.h"

#include <QItemSelectionModel>
#include <QTreeView>

void CAbeListView::OpenSearch()
{
    // The guarded pointer turns null by itself if the dialog is destroyed, so a dangling dialog is
    // never raised here.
    if (m_searchDlg) {
        m_searchDlg->show();
        m_searchDlg->raise();
        m_searchDlg->activateWindow();
        return;
    }
    m_searchDlg = new CDlgSearch(this, this);
    m_searchDlg->show();
    // Centred over the main window.
    if (QWidget* top = window()) {
        // Measured after show(), because the window frame's size is not known before that.
        QRect r = m_searchDlg->frameGeometry();
        r.moveCenter(top->frameGeometry().center());
        m_searchDlg->move(r.topLeft());
    }
    m_searchDlg->raise();
    m_searchDlg->activateWindow();
    m_searchDlg->Reset();
}

int CAbeListView::OnSearchNext(const _SEARCHREQUEST& request)
{
    const auto& rows = m_model->Rows();
    int firstSelected = -1;
    // selectedRows() promises no order, so the smallest row is taken: rows 7 and 3 give 3, no
    // selection leaves -1.
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        if (firstSelected < 0 || index.row() < firstSelected)
            firstSelected = index.row();
    }
    // Type and Register / Group (list columns 0 and 1) are never searched.
    const int row = CAbeWordMatcher::FindRow(int(rows.size()), firstSelected, request, [&rows](int r) {
        const QStringList& cells = rows[size_t(r)].cells;
        return cells.size() > 2 ? cells.mid(2) : QStringList{};
    });
    if (row < 0)
        return 0;
    // The hit becomes the sole selection, so the next request is given this row as its start.
    SelectRow(row);
    return 1;
}

int CAbeListView::OnSearchClosed()
{
    // Only the pointer is dropped, nothing is deleted; the next OpenSearch() then builds a new
    // dialog.
    m_searchDlg = nullptr;
    return 1;
}

CDlgSearch* CAbeListView::SearchDialog() const
{
    return m_searchDlg;
}
