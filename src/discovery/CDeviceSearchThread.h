#pragma once

#include "discovery/IDeviceSearchReceiver.h"

#include <QString>

#include <memory>
#include <thread>

class CExodus;
class QObject;

// Runs one device search at a time on a worker thread of its own and hands its results to a
// receiver on the receiver's thread. Owned by the dialog that shows the results; Stop() (also run
// by the destructor) cancels the search and waits for the thread, so nothing arrives afterwards.
class CDeviceSearchThread
{
public:
    struct Settings
    {
        int seconds = 4; // DiscoveryTimeOut
        QString community = QStringLiteral("public");
        QString subnet;        // empty: the local network
        QString libraryFolder; // where the discovery module is looked for; empty: the program's folder
        int snmpPort = 0;      // 0: the module's default
    };

    // context: the object whose thread receives the results (the dialog itself).
    CDeviceSearchThread(QObject* context, IDeviceSearchReceiver* receiver);
    ~CDeviceSearchThread();
    CDeviceSearchThread(const CDeviceSearchThread&) = delete;
    CDeviceSearchThread& operator=(const CDeviceSearchThread&) = delete;

    // Starts a search unless one is running (then false). A search that has ended but whose
    // end has not been delivered yet is closed first.
    bool Start(const Settings& settings);
    // Cancels a running search and waits for its thread; no result or end is delivered after it.
    void Stop();
    bool IsRunning() const;

private:
    struct Shared;
    void Close();
    void OnWorkerEnded(const std::shared_ptr<Shared>& shared);

    QObject* m_context;
    IDeviceSearchReceiver* m_receiver;
    std::unique_ptr<CExodus> m_search;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
