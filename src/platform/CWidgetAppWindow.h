#pragma once

#include "platform/IAppWindow.h"

#include <QPointer>
#include <QWidget>

// IAppWindow over a plain top-level widget that never holds unsaved data.
class CWidgetAppWindow : public IAppWindow
{
public:
    explicit CWidgetAppWindow(QWidget* window) : m_window(window) {}

    bool HasUnsavedChanges() const override { return false; }
    void CloseWindow() override;
    void RestoreAndRaise() override;

    // The restore-and-raise rule for any top-level widget: a hidden window stays hidden.
    static void RestoreAndRaise(QWidget* window);

private:
    QPointer<QWidget> m_window;
};
