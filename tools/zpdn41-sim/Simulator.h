#pragma once

#include "DeviceState.h"
#include "SnmpAgent.h"
#include "proto/Net.h"

#include <atomic>
#include <memory>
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
    // One client connection: the device greets, takes one request, waits its latency if set,
    // answers and closes, all driven by Run's event loop.
    struct Connection;
    void Accept(int listener, int epoll, std::vector<std::unique_ptr<Connection>>& open);
    // Moves a connection on as far as it can go now; false once it is finished.
    bool Advance(Connection& c);
    bool Receive(Connection& c);
    bool Transmit(Connection& c);
    void Answer(Connection& c);
    void SnmpLoop(int stopFd);
    void Control(abif::Fd client);
    std::string ControlCommand(const std::string& line);

    SimOptions m_options;
    DeviceState m_state;
    SnmpAgent m_snmp;
    abif::Fd m_tcp, m_usb, m_control, m_snmpUnicast, m_snmpBroadcast;
    std::atomic<bool> m_stopping{false};
    std::atomic<uint64_t> m_rx{0}, m_tx{0};
};
