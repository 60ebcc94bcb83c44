#include "dialogs/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace abe {
namespace {

class CScreenFit : public QObject
{
public:
    explicit CScreenFit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Fit(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void Fit(QWidget* window)
    {
        if (!window->isWindow())
            return;
        // A window nobody has placed goes over the middle of the window it belongs to, where a
        // dialog places itself: the move below counts as placing it, and Qt would then leave it
        // where it was made, at the screen's corner.
        const bool placed = window->testAttribute(Qt::WA_Moved);
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const bool overOwner = !placed && owner && owner->isVisible();
        QScreen* screen = overOwner ? owner->screen() : window->screen();
        if (!screen)
            return;
        QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
        frame.setTop(std::max(frame.top(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)));
        const QRect room = screen->availableGeometry().marginsRemoved(frame);
        QRect geometry = window->geometry();
        geometry.setSize(geometry.size().boundedTo(room.size()).expandedTo(window->minimumSizeHint()));
        if (!placed)
            geometry.moveCenter(overOwner ? owner->geometry().center() : room.center());
        geometry.moveLeft(
            std::clamp(geometry.left(), room.left(), std::max(room.left(), room.right() - geometry.width() + 1)));
        geometry.moveTop(
            std::clamp(geometry.top(), room.top(), std::max(room.top(), room.bottom() - geometry.height() + 1)));
        if (geometry != window->geometry())
            window->setGeometry(geometry);
    }
};

} // namespace

void KeepOnScreen(QWidget* window)
{
    new CScreenFit(window); // owned by the window
}

} // namespace abe
