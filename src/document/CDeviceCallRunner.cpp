#include "document/CDeviceCallRunner.h"

#include "gateway/AdrIoCodes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <mutex>

namespace abe {

struct CDeviceCallRunner::Task
{
    Call call;
    std::atomic<bool> cancelled{false};
    quint16 result = IO_E_ARGUMENT;
    bool done = false;
    bool cancellable = false;
    QEventLoop* loop = nullptr;
};

CDeviceCallRunner::CDeviceCallRunner()
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("device calls"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

CDeviceCallRunner::~CDeviceCallRunner()
{
    if (m_current)
        m_current->cancelled = true;
    m_thread->quit();
    m_thread->wait();
}

QThread* CDeviceCallRunner::WorkerThread() const
{
    return m_thread;
}

quint16 CDeviceCallRunner::Run(const QString& text, bool cancellable, Call call)
{
    auto task = std::make_shared<Task>();
    task->call = std::move(call);
    task->cancellable = cancellable;

    QEventLoop loop;
    task->loop = &loop;
    const std::shared_ptr<Task> outer = m_current;
    m_current = task;
    ++m_depth;

    const QPointer<CDeviceCallRunner> self(this);
    QMetaObject::invokeMethod(m_worker, [task, self] {
        const quint16 result = task->call(task->cancelled);
        // Back to the caller's thread; the task outlives a caller that stopped waiting.
        if (self)
            QMetaObject::invokeMethod(self.data(), [task, result] {
                task->result = result;
                task->done = true;
                if (task->loop)
                    task->loop->quit();
            });
    });

    if (m_progress)
        m_progress->Begin(text, cancellable);
    if (!task->done)
        loop.exec();
    task->loop = nullptr;
    if (m_progress)
        m_progress->End();

    --m_depth;
    m_current = outer;
    return task->done && !task->cancelled ? task->result : IO_STOPPED;
}

void CDeviceCallRunner::Cancel()
{
    if (!m_current || !m_current->cancellable || m_current->done)
        return;
    m_current->cancelled = true;
    if (m_current->loop)
        m_current->loop->quit();
}

bool CDeviceCallRunner::RunOnThreadOf(QObject* context, const std::function<void()>& f,
                                      const std::atomic<bool>* abandon)
{
    if (!context)
        return false;
    if (QThread::currentThread() == context->thread()) {
        f();
        return true;
    }
    // Not a blocking queued call: the window's thread may itself be waiting for this thread
    // (a cancelled call while the program ends), so the wait must be able to give up. The
    // mutex makes giving up wait for an `f` that already started, as it uses the caller's data.
    struct Handoff
    {
        std::mutex lock;
        QSemaphore finished;
        bool givenUp = false;
    };
    auto handoff = std::make_shared<Handoff>();
    QMetaObject::invokeMethod(context, [handoff, f] {
        const std::lock_guard<std::mutex> guard(handoff->lock);
        if (handoff->givenUp)
            return;
        f();
        handoff->finished.release();
    });
    for (;;) {
        if (handoff->finished.tryAcquire(1, 50))
            return true;
        if (abandon && *abandon) {
            const std::lock_guard<std::mutex> guard(handoff->lock);
            if (handoff->finished.tryAcquire(1))
                return true;
            handoff->givenUp = true;
            return false;
        }
    }
}

} // namespace abe
