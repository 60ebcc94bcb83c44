/*
 * Turns a left double-click on a splitter bar into a signal of the splitter. QSplitter calls
 * createHandle for its bars, and the handle made there keeps a pointer to the splitter so that it
 * can emit BarDoubleClicked before the normal handling.
 */
#include "views/CAbeSplitterWnd.h"

#include <QMouseEvent>
#include <QSplitterHandle>

namespace {

class CAbeSplitterHandle : public QSplitterHandle
{
public:
    CAbeSplitterHandle(Qt::Orientation orientation, CAbeSplitterWnd* parent)
        : QSplitterHandle(orientation, parent), m_owner(parent)
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            Q_EMIT m_owner->BarDoubleClicked();
        QSplitterHandle::mouseDoubleClickEvent(event);
    }

private:
    CAbeSplitterWnd* m_owner;
};

} // namespace

CAbeSplitterWnd::CAbeSplitterWnd(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

QSplitterHandle* CAbeSplitterWnd::createHandle()
{
    return new CAbeSplitterHandle(orientation(), this);
}
