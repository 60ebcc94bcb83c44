/*
 * Drags rows between two lists by grabbing mouse and keyboard for the owner, without Qt's own drag
 * and drop. Begin() starts the drag, then the event filter on the owner turns mouse moves into
 * MoveTo(), the left button's release into DropAt() and Esc into Cancel(). The last two finish
 * through End(). m_source is the state they share: it is set exactly while a drag runs.
 */
#include "dialogs/CListPairDrag.h"

#include "dialogs/CDlgListCtrl.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

CListPairDrag::CListPairDrag(QWidget* owner, CDlgListCtrl* left, CDlgListCtrl* right, DropFn drop)
    : QObject(owner), m_owner(owner), m_left(left), m_right(right), m_drop(std::move(drop))
{
    // While dragging the owner holds the mouse and keyboard, so its events carry the drag.
    owner->installEventFilter(this);
}

CListPairDrag::~CListPairDrag() = default;

// Compares positions only, each list in its own coordinates; a point outside both gives null.
CDlgListCtrl* CListPairDrag::ListAt(const QPoint& globalPos) const
{
    for (CDlgListCtrl* list : {m_left, m_right}) {
        if (list->rect().contains(list->mapFromGlobal(globalPos)))
            return list;
    }
    return nullptr;
}

bool CListPairDrag::Begin(CDlgListCtrl* source, const QString& imageText)
{
    if (!source || m_source)
        return false;
    // The label has no parent, so it floats as a window of its own and m_image alone owns it.
    m_image = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_image->setObjectName(QStringLiteral("dragImage"));
    m_image->setText(imageText);
    m_image->adjustSize();
    // Set before MoveTo(), which does nothing without a source. The image is then placed before it
    // is shown.
    m_source = source;
    m_owner->grabMouse();
    m_owner->grabKeyboard();
    MoveTo(QCursor::pos());
    m_image->show();
    return true;
}

void CListPairDrag::MoveTo(const QPoint& globalPos)
{
    if (!m_source)
        return;
    m_owner->setCursor(ListAt(globalPos) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    // Hot spot (0, -4): the image sits just below the cursor.
    if (m_image)
        m_image->move(globalPos + QPoint(0, 4));
}

void CListPairDrag::End()
{
    m_owner->releaseKeyboard();
    m_owner->releaseMouse();
    m_owner->unsetCursor();
    m_image.reset();
    m_source = nullptr;
}

void CListPairDrag::DropAt(const QPoint& globalPos)
{
    if (!m_source)
        return;
    // End() clears m_source, so the source is saved first. The grabs are released before the
    // callback runs, so a dialog opened from it can receive input. A drop on the source list or
    // outside both lists ends the drag without a call.
    CDlgListCtrl* source = m_source;
    CDlgListCtrl* target = ListAt(globalPos);
    End();
    if (target && target != source && m_drop)
        m_drop(source, target);
}

void CListPairDrag::Cancel()
{
    if (m_source)
        End();
}

bool CListPairDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_owner || !m_source)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        MoveTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Releasing another button does not end the drag.
        if (mouse->button() != Qt::LeftButton)
            break;
        DropAt(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            Cancel();
        // Other keys are swallowed too while dragging, and Esc does not get through to the dialog,
        // which would close on it.
        event->accept();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
