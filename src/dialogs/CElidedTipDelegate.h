#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws cells as usual and gives a cell whose text does not fit a tooltip with the whole text,
// so nothing cut off is out of reach. Cells with a tooltip of their own keep it.
class CElidedTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Installs a delegate, owned by `view`, as the view's item delegate.
    static CElidedTipDelegate* Install(QAbstractItemView* view);
    // The cell's text is wider than its place in the view.
    bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
