#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace abe {

// What the window shows while a device call runs; called on the window's thread only.
class IDeviceProgress
{
public:
    virtual ~IDeviceProgress() = default;
    // A call starts: `text` names the device and the step. With `cancellable`, the user may stop
    // waiting (CDeviceCallRunner::Cancel). Input to the window must be held back until End().
    virtual void Begin(const QString& text, bool cancellable) = 0;
    virtual void End() = 0;
};

// Runs device calls one after another on a thread of its own, while the calling (window's)
// thread keeps handling its events in a local event loop; the caller still gets the result in
// line, so the document's steps and messages keep their order and its state only changes on
// its own thread.
//
// A cancelled call is not interrupted (the library cannot stop one): the caller gets
// IO_STOPPED at once, the call runs to its end on the worker with its `cancelled` flag set
// and must then keep nothing. Later calls queue behind it.
class CDeviceCallRunner : public QObject
{
    Q_OBJECT

public:
    using Call = std::function<quint16(const std::atomic<bool>& cancelled)>;

    CDeviceCallRunner();
    // Waits for a call still running (a cancelled one) to end.
    ~CDeviceCallRunner() override;

    void SetProgress(IDeviceProgress* progress) { m_progress = progress; }

    // Runs `call` on the worker and returns its result, or IO_STOPPED when Cancel() came first.
    quint16 Run(const QString& text, bool cancellable, Call call);
    // Stops waiting for the innermost running call, when it was started as cancellable.
    void Cancel();
    bool IsRunning() const { return m_depth > 0; }

    QThread* WorkerThread() const;

    // Runs `f` on the thread of `context` (the window's) and waits for it; on that thread it
    // runs at once. Gives up and returns false without running it when `abandon` becomes true
    // first (the caller's call was cancelled, or the program ends).
    static bool RunOnThreadOf(QObject* context, const std::function<void()>& f,
                              const std::atomic<bool>* abandon = nullptr);

private:
    struct Task;

    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr; // lives on m_thread
    IDeviceProgress* m_progress = nullptr;
    std::shared_ptr<Task> m_current;
    int m_depth = 0;
};

} // namespace abe
