#pragma once

#include "document/CDeviceCallRunner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QProgressDialog;
class QWidget;

namespace abe {

// What the window shows while a device call runs on the worker: at once a busy cursor and the
// step in the status bar, with the window's input held back; after a moment a modal progress
// dialog naming the device and the step, with Cancel where stopping is safe. Quick calls
// never flash a dialog.
class CDeviceProgress : public QObject, public IDeviceProgress
{
    Q_OBJECT

public:
    // `window`: the main window once it exists (input to it is held back during a call);
    // `status`: shows a text in its status bar.
    CDeviceProgress(CDeviceCallRunner& runner, std::function<QWidget*()> window,
                    std::function<void(const QString&)> status);
    ~CDeviceProgress() override;

    void Begin(const QString& text, bool cancellable) override;
    void End() override;

    // How long a call runs before the dialog shows.
    static constexpr int kDialogDelayMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDialog();

    CDeviceCallRunner& m_runner;
    std::function<QWidget*()> m_window;
    std::function<void(const QString&)> m_status;
    QTimer m_delay;
    QPointer<QProgressDialog> m_dialog;
    QString m_text;
    bool m_cancellable = false;
    int m_depth = 0;
};

} // namespace abe
