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
        QScreen* screen = window->screen();
        if (!screen || !window->isWindow())
            return;
        QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
        frame.setTop(std::max(frame.top(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)));
        const QRect room = screen->availableGeometry().marginsRemoved(frame);
        QRect geometry = window->geometry();
        geometry.setSize(geometry.size().boundedTo(room.size()).expandedTo(window->minimumSizeHint()));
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
