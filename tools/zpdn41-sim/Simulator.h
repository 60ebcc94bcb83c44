#pragma once

#include "DeviceState.h"
#include "SnmpAgent.h"
#include "proto/Net.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <string>
#include <vector>

struct SimOptions
{
    std::string address = "127.0.0.1";
    uint16_t port = abif::kDefaultPort;
    uint16_t snmpPort = 161;
    std::string usbSocket; // empty: no USB connection
    std::string controlSocket;
    std::string book;
    std::string name = "ZP-DN41";
    std::string location;
    std::string community = "public";
    std::optional<std::string> password;
    std::optional<uint16_t> panelLock;
    std::set<uint16_t> delayedStart;
};

// The simulated device: the device protocol on TCP and the "USB" Unix socket, SNMP on UDP
// and the control socket, until Stop().
class Simulator
{
public:
    explicit Simulator(const SimOptions& options);
    ~Simulator();
    // Binds everything; false (with a message on stderr) when something cannot be bound.
    bool Start();
    // Serves until Stop() is called (from a signal handler's pipe or another thread).
    void Run(int stopFd);

private:
    void Session(abif::Fd client);
    // Takes connections off the queue one after the other; ends when idle for long or stopping.
    void Worker();
    void SnmpLoop();
    void Control(abif::Fd client);
    std::string ControlCommand(const std::string& line);

    SimOptions m_options;
    DeviceState m_state;
    SnmpAgent m_snmp;
    abif::Fd m_tcp, m_usb, m_control, m_snmpUnicast, m_snmpBroadcast;
    std::atomic<bool> m_stopping{false};
    std::atomic<uint64_t> m_rx{0}, m_tx{0};
    std::mutex m_sessionsMutex;
    std::condition_variable m_sessionsDone;
    int m_sessions = 0; // accepted and not finished, queued ones included
    // Sessions run on threads kept for the next connection: a thread started per connection
    // cost more than the session itself (the simulators share the cores with the client in
    // benchmarks of many devices). Guarded by m_sessionsMutex.
    std::deque<abif::Fd> m_queue;
    std::condition_variable m_work;
    int m_idle = 0;
    int m_workers = 0;
};
