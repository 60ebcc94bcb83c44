#pragma once

#include "dialogs/EditMemberParam.h"

#include <QDialog>


class CAdrData;
class CDlgListCtrl;
class CListPairDrag;
class QLabel;
class QPushButton;

namespace abe {
class IUserPrompt;
}

// The membership picker: the selectable rows on the left, the chosen ones on the right, moved
// by "Add >>" / "<< Delete", double-click or drag and drop, within the book's member limit.
class CDlgAioPcEditMember : public QDialog
{
    Q_OBJECT
public:
    // `result` is filled with the right list's rows on OK; `snapshot` gives the member counts
    // of the groups in mode 1.
    CDlgAioPcEditMember(const _EDITMEMBERPARAM& param, IdMemberList& result, const CAdrData& snapshot,
                        abe::IUserPrompt& prompt, QWidget* parent = nullptr);
    ~CDlgAioPcEditMember() override;

    void accept() override;

    CDlgListCtrl* LeftList() const { return m_left; }
    CDlgListCtrl* RightList() const { return m_right; }

    // "&Add >>" and "<< &Delete".
    void OnAdd();
    void OnDelete();

    // The drag between the lists, also driven by the mouse while the picker holds the capture.
    bool BeginDragFrom(CDlgListCtrl* source);
    void DragMoveTo(const QPoint& globalPos);
    void DropAt(const QPoint& globalPos);
    void CancelDrag();
    bool IsDragging() const;

private:
    void MoveRows(CDlgListCtrl* from, CDlgListCtrl* to);
    bool LimitAllows(const CDlgListCtrl* from) const;
    void UpdateButtons();

    _EDITMEMBERPARAM m_param;
    IdMemberList& m_result;
    const CAdrData& m_snapshot;
    abe::IUserPrompt& m_prompt;

    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
    CDlgListCtrl* m_left = nullptr;
    CDlgListCtrl* m_right = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;

    CListPairDrag* m_drag = nullptr;
};
