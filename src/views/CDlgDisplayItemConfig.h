#pragma once

#include "settings/ColumnData.h"

#include <QDialog>

#include <vector>

class CDlgListCtrl;
class CListPairDrag;
class QLabel;
class QPushButton;

// "Customize View": which list columns are shown after Type and Register / Group, and in which
// order. The left list holds the columns that can be added, the right one those shown; rows
// move by the buttons, a double-click or a drag to the other list. The display list is written
// only on OK.
class CDlgDisplayItemConfig : public QDialog
{
    Q_OBJECT

public:
    CDlgDisplayItemConfig(ColumnOrder& order, const std::vector<_COLUMNDATA>& columns, QWidget* parent = nullptr);
    ~CDlgDisplayItemConfig() override;

    void OnAdd();    // left to right
    void OnDelete(); // right to left
    void OnUp();
    void OnDown();
    void OnReset();
    void accept() override;

    // The drag of the first selected row of a list, tracked by the dialog itself.
    bool BeginDragFrom(CDlgListCtrl* source);
    void DragMoveTo(const QPoint& globalPos);
    void DropAt(const QPoint& globalPos);
    void CancelDrag();
    bool IsDragging() const;
    QLabel* DragImage() const;

    CDlgListCtrl* LeftList() const { return m_left; }
    CDlgListCtrl* RightList() const { return m_right; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }
    QPushButton* ResetButton() const { return m_reset; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString TitleOf(quint16 id) const;
    void MoveRows(CDlgListCtrl* source, CDlgListCtrl* destination);
    void MoveRow(int step);
    void OnLeftSelection();
    void OnRightSelection();
    void UpdateMoveButtons();

    ColumnOrder& m_order;
    std::vector<_COLUMNDATA> m_columns;
    CDlgListCtrl* m_left = nullptr;
    CDlgListCtrl* m_right = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_reset = nullptr;
    CListPairDrag* m_drag = nullptr;
};
