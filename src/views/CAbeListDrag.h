#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>

class CAbeListView;
class CAbeTreeView;
class QLabel;
class QMouseEvent;

// Dragging list rows onto a tree node or onto a group row. The list decides what may be dropped
// where; the document does the transfer. The mouse stays with the list's viewport from the
// button press to its release, so moves over the tree arrive here too.
class CAbeListDrag : public QObject
{
    Q_OBJECT

public:
    // Cursors while dragging.
    static constexpr int kCursorDrop = 105;
    static constexpr int kCursorNoDrop = 106;
    static constexpr int kAutoScrollMs = 50;

    // What end drag answers: the target the drop would have gone to.
    enum Target { kTargetNone = 0, kTargetRow = 1, kTargetNode = 2 };

    explicit CAbeListDrag(CAbeListView& list);
    ~CAbeListDrag() override;

    // Whether rows of these keys may be dragged together.
    static bool IsDraggable(const QList<quint32>& keys);
    // Whether a tree node kind, or a row of list item key `rowKey`, accepts rows whose kind bits
    // are `kinds` (the union of their keys).
    static bool NodeAccepts(int nodeKind, quint32 kinds, bool printerOnline);
    static bool RowAccepts(quint32 rowKey, quint32 kinds);

    // The list control's begin-drag: starts a drag of the selection from row `row`.
    bool BeginDrag(int row, const QPoint& viewportPos);
    // The mouse at a point of the list's viewport while dragging.
    void MoveTo(const QPoint& viewportPos);
    // Button up: ends the drag and drops on the target.
    void Drop();
    // Ends the drag without a drop (Escape); answers the target it had.
    int EndDrag();
    // One tick of timer 11.
    void AutoScroll();

    bool IsDragging() const { return m_dragging; }
    int DropNodeKind() const { return m_dropNodeKind; }
    quint32 DropKey() const { return m_dropKey; }
    int DropRow() const { return m_dropRow; }
    int CursorId() const { return m_cursorId; }
    QLabel* DragImage() const { return m_image; }

    // The list viewport's mouse events, as its event filter sees them; true consumes the event.
    bool OnMousePress(QMouseEvent* event);
    bool OnMouseMove(QMouseEvent* event);
    bool OnMouseRelease(QMouseEvent* event);

private:
    CAbeTreeView* Tree() const;
    void ResetTargets();
    void SetCursorId(int id);
    void MoveImage(const QPoint& globalPos);

    CAbeListView& m_list;
    bool m_dragging = false;
    QLabel* m_image = nullptr;
    CAbeTreeView* m_dropTree = nullptr;
    int m_dropRow = -1;
    int m_dropNodeKind = 0;
    quint32 m_dropKey = 0;
    quint32 m_kinds = 0; // union of the dragged rows' kind bits
    QPoint m_lastPos;
    QTimer m_autoScroll;
    int m_cursorId = 0;

    // A left press that may become a drag.
    bool m_pressed = false;
    bool m_deferredClick = false; // press on a selected row: select it alone on release
    QPoint m_pressPos;
    int m_pressRow = -1;
};
