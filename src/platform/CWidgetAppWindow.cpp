/*
 * Passes close and raise requests to a window it does not own; once that window is destroyed they
 * do nothing.
 */
#include "platform/CWidgetAppWindow.h"

void CWidgetAppWindow::CloseWindow()
{
    if (m_window)
        m_window->close();
}

void CWidgetAppWindow::RestoreAndRaise()
{
    RestoreAndRaise(m_window);
}

void CWidgetAppWindow::RestoreAndRaise(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    // Clearing only the minimised bit lets a maximised window come back maximised.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}
