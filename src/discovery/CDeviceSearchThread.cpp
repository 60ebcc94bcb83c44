#include "discovery/CDeviceSearchThread.h"

#include "discovery/CExodus.h"

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <system_error>

// What the worker and the receiver's thread share. The handoff of a result is a queued call that
// the worker waits for, as a blocking queued connection would, except that Stop() can end the
// wait: the receiver's thread may be waiting for the worker at that moment.
struct CDeviceSearchThread::Shared
{
    std::mutex mutex;
    std::condition_variable handed;
    bool stopped = false;   // set on the receiver's thread only
    bool delivered = false; // the current result has been handed over
    bool ended = false;     // the worker has finished its work
};

CDeviceSearchThread::CDeviceSearchThread(QObject* context, IDeviceSearchReceiver* receiver)
    : m_context(context), m_receiver(receiver)
{
}

CDeviceSearchThread::~CDeviceSearchThread()
{
    Stop();
}

bool CDeviceSearchThread::IsRunning() const
{
    if (!m_shared)
        return false;
    std::lock_guard lock(m_shared->mutex);
    return !m_shared->ended;
}

bool CDeviceSearchThread::Start(const Settings& settings)
{
    if (IsRunning())
        return false;
    Close();

    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    m_search = std::make_unique<CExodus>();
    m_search->SetSnmpPort(settings.snmpPort);
    CExodus* search = m_search.get();
    QObject* context = m_context;
    IDeviceSearchReceiver* receiver = m_receiver;

    const auto postEnd = [this, shared, context] {
        QMetaObject::invokeMethod(
            context, [this, shared] { OnWorkerEnded(shared); }, Qt::QueuedConnection);
    };

    try {
        m_thread = std::thread([shared, search, context, receiver, settings, postEnd] {
            const auto report = [shared, context, receiver](int index, const _SEARCHRESULT& result) {
                {
                    std::lock_guard lock(shared->mutex);
                    if (shared->stopped)
                        return;
                    shared->delivered = false;
                }
                QMetaObject::invokeMethod(
                    context,
                    [shared, receiver, index, result] {
                        {
                            std::lock_guard lock(shared->mutex);
                            if (shared->stopped)
                                return;
                        }
                        receiver->OnDeviceFound(index, result);
                        std::lock_guard lock(shared->mutex);
                        shared->delivered = true;
                        shared->handed.notify_all();
                    },
                    Qt::QueuedConnection);
                std::unique_lock lock(shared->mutex);
                shared->handed.wait(lock, [&] { return shared->delivered || shared->stopped; });
            };
            if (search->Load(settings.libraryFolder) && search->Init())
                search->Search(report, settings.seconds, settings.community, settings.subnet);
            {
                std::lock_guard lock(shared->mutex);
                shared->ended = true;
            }
            postEnd();
        });
    } catch (const std::system_error&) {
        // No thread: the search ends at once.
        {
            std::lock_guard lock(shared->mutex);
            shared->ended = true;
        }
        postEnd();
    }
    return true;
}

void CDeviceSearchThread::Stop()
{
    if (!m_shared)
        return;
    if (m_search)
        m_search->Cancel();
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopped = true;
        m_shared->handed.notify_all();
    }
    Close();
}

void CDeviceSearchThread::Close()
{
    if (m_shared) {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopped = true; // a late end of this search is not delivered
    }
    if (m_thread.joinable())
        m_thread.join();
    m_search.reset();
    m_shared.reset();
}

void CDeviceSearchThread::OnWorkerEnded(const std::shared_ptr<Shared>& shared)
{
    {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped)
            return;
    }
    Close();
    m_receiver->OnSearchFinished();
}
