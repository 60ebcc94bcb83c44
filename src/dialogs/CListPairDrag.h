#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class CDlgListCtrl;
class QLabel;

// The drag of rows from one of a dialog's two lists to the other: a floating image of the row
// beside the cursor, a move or forbidden cursor, the mouse and keyboard held by the dialog until
// the button is released or Esc cancels. Esc ends the drag only; the dialog stays open.
class CListPairDrag : public QObject
{
    Q_OBJECT
public:
    // `drop` is called with the source list and the other list when the rows land there.
    using DropFn = std::function<void(CDlgListCtrl* from, CDlgListCtrl* to)>;

    CListPairDrag(QWidget* owner, CDlgListCtrl* left, CDlgListCtrl* right, DropFn drop);
    ~CListPairDrag() override;

    // Starts a drag from `source` showing `imageText`; false while one runs already.
    bool Begin(CDlgListCtrl* source, const QString& imageText);
    void MoveTo(const QPoint& globalPos);
    void DropAt(const QPoint& globalPos);
    void Cancel();
    bool IsDragging() const { return m_source != nullptr; }
    QLabel* Image() const { return m_image.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDlgListCtrl* ListAt(const QPoint& globalPos) const;
    void End();

    QWidget* m_owner;
    CDlgListCtrl* m_left;
    CDlgListCtrl* m_right;
    DropFn m_drop;
    CDlgListCtrl* m_source = nullptr;
    std::unique_ptr<QLabel> m_image;
};
