/*
 * Gives a cell a tooltip with its full text when the visible part of the cell is too narrow for
 * it. helpEvent() works out the visible part and IsCut() compares it with the width the delegate
 * would ask for.
 */
#include "dialogs/CElidedTipDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

CElidedTipDelegate* CElidedTipDelegate::Install(QAbstractItemView* view)
{
    // setItemDelegate() does not take ownership; the view deletes the delegate because it is its
    // parent.
    auto* delegate = new CElidedTipDelegate(view);
    view->setItemDelegate(delegate);
    return delegate;
}

bool CElidedTipDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem measured = option;
    initStyleOption(&measured, index);
    // The wanted width must not depend on the width the cell has now, so the rect is emptied for
    // measuring only; the comparison uses the original one.
    measured.rect = QRect();
    return sizeHint(measured, index).width() > option.rect.width();
}

bool CElidedTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid() ||
        index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // What the viewport shows of the cell: a wide column may be scrolled or clipped.
    QStyleOptionViewItem visible = option;
    // A cell 300 wide with 200 inside the viewport counts as 200, so a text that needs 250 gets a
    // tooltip.
    visible.rect = option.rect.intersected(view->viewport()->rect());
    if (text.trimmed().isEmpty() || !IsCut(visible, index)) {
        // Removes a tooltip still open from another cell.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // A text that looks like markup is shown as it stands.
    const QString tip =
        Qt::mightBeRichText(text) ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()) : text;
    // The tooltip stays while the cursor is within the full cell, given in viewport coordinates.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
