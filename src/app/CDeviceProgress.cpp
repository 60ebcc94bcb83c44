/*
 * Shows that a device call is under way and keeps user input from the main window meanwhile.
 * Begin() and End() bracket a call, and m_depth counts their nesting, so the busy cursor and the
 * application-wide event filter come and go with the outermost pair. A timer started in Begin()
 * leads to ShowDialog() unless End() stops it first.
 */
#include "app/CDeviceProgress.h"

#include "resources/StringTable.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

namespace abe {
namespace {

constexpr int kCancel = 2614;
constexpr int kCaption = 57344;

// Painting and timer events are not listed, so the held window still redraws. Close is listed so
// that it cannot be closed during a call.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

CDeviceProgress::CDeviceProgress(CDeviceCallRunner& runner, std::function<QWidget*()> window,
                                 std::function<void(const QString&)> status)
    : m_runner(runner), m_window(std::move(window)), m_status(std::move(status))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDialogDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CDeviceProgress::ShowDialog);
    runner.SetProgress(this);
}

CDeviceProgress::~CDeviceProgress()
{
    m_runner.SetProgress(nullptr);
    if (m_depth > 0)
        qApp->removeEventFilter(this);
    // The QPointer is null if a parent window has already deleted the dialog, and deleting null
    // does nothing.
    delete m_dialog.data();
}

// Nested calls count 1, 2 and back to 1, 0. An empty text changes neither the status bar nor the
// timer.
void CDeviceProgress::Begin(const QString& text, bool cancellable)
{
    if (m_depth++ == 0) {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    m_text = text;
    m_cancellable = cancellable;
    if (!text.isEmpty()) {
        if (m_status)
            m_status(text);
        m_delay.start();
    }
}

void CDeviceProgress::End()
{
    // An End() without a Begin() is ignored, so the count cannot go below zero.
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    m_delay.stop();
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
}

void CDeviceProgress::ShowDialog()
{
    if (m_depth == 0)
        return;
    QWidget* window = m_window ? m_window() : nullptr;
    // Minimum and maximum both 0 make the bar show activity without a percentage.
    auto* dialog = new QProgressDialog(m_text, QString(), 0, 0, window);
    dialog->setObjectName(QStringLiteral("DeviceProgress"));
    dialog->setWindowTitle(Str(kCaption));
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // Without this the dialog would add its own waiting time to kDialogDelayMs.
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    if (m_cancellable) {
        auto* cancel = new QPushButton(Str(kCancel), dialog);
        cancel->setObjectName(QStringLiteral("DeviceProgressCancel"));
        dialog->setCancelButton(cancel);
        connect(dialog, &QProgressDialog::canceled, &m_runner, &CDeviceCallRunner::Cancel);
    } else {
        dialog->setCancelButton(nullptr);
    }
    m_dialog = dialog;
    dialog->show();
}

bool CDeviceProgress::eventFilter(QObject* watched, QEvent* event)
{
    // The main window takes no input while its document waits for the device; dialogs the
    // call opens (the device password, the progress dialog) do.
    if (m_depth > 0 && watched->isWidgetType() && IsInput(event->type())) {
        QWidget* main = m_window ? m_window() : nullptr;
        // window() gives the top-level window, so child widgets of the main window are held too,
        // while a dialog is its own window and passes.
        if (main && static_cast<QWidget*>(watched)->window() == main) {
            // Returning true alone would leave a close event accepted, and the window would close.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace abe
