/*
 * Runs the simulator as a child process of a test and sends it control commands. Start spawns it
 * and polls its port until a connection succeeds; Stop, which the destructor also calls, ends it
 * and collects its exit status. TestPort and TestAddress derive the endpoint from the process ID.
 * Control is independent of the class and opens a new connection for each command.
 */
#pragma once

// Runs zpdn41-sim for a test: started on a loopback address, stopped with SIGTERM.
#include "proto/Net.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace abtest {

inline std::string BinDir()
{
    const char* d = std::getenv("ABE_BIN_DIR");
    return d ? d : ".";
}

// A port and a loopback network of this process, so parallel tests do not meet.
inline uint16_t TestPort()
{
    // The port lies between 20000 and 39999: process 61234 gets 20000 + 1234 = 21234, and below
    // the network 127.77.234.
    return static_cast<uint16_t>(20000 + getpid() % 20000);
}
inline std::string TestAddress(int host)
{
    return "127.77." + std::to_string(getpid() % 250) + "." + std::to_string(host);
}

class SimProcess
{
public:
    SimProcess() = default;
    // Two copies would hold the same process ID and both try to stop it.
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    ~SimProcess() { Stop(); }

    // Starts the simulator and waits until it accepts connections on address:port.
    bool Start(const std::string& address, uint16_t port, std::vector<std::string> extra = {})
    {
        m_address = address;
        m_port = port;
        std::vector<std::string> args{BinDir() + "/zpdn41-sim", "--address", address, "--port", std::to_string(port)};
        bool snmp = false;
        for (const auto& e : extra)
            snmp = snmp || e == "--snmp-port";
        if (!snmp) {
            args.push_back("--snmp-port");
            args.push_back("0");
        }
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        // The pointers refer to the strings in args, so args must not change between here and the
        // spawn.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
            return false;
        }
        // Each round takes at most about 200 ms to connect plus 50 ms of sleep, and a refused
        // connection fails at once. The wait therefore lasts at least 5 s before it gives up.
        for (int i = 0; i < 100; ++i) {
            std::string host = address;
            uint16_t p = port;
            abif::SplitHostPort(address, host, p);
            if (abif::ConnectTcp(host, port, abif::Clock::now() + std::chrono::milliseconds(200)))
                return true;
            int status = 0;
            // A simulator that has already exited is collected here and its ID forgotten, so that
            // Stop cannot signal an unrelated process that got the same number.
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The process may still be running here; m_pid keeps it, so Stop or the destructor ends
        // it.
        return false;
    }

    // Returns the exit status (or -1).
    int Stop()
    {
        // This makes a second Stop harmless and is needed for more than that: kill with -1 would
        // signal every process the user may signal.
        if (m_pid <= 0)
            return -1;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        // A simulator that died from the signal instead of exiting by itself also gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_address;
    uint16_t m_port = 0;
};

// One command on the simulator's control socket; returns the answer line.
inline std::string Control(const std::string& socketPath, const std::string& command)
{
    abif::Fd s = abif::ConnectUnix(socketPath, abif::Clock::now() + std::chrono::seconds(2));
    if (!s)
        return "no control socket";
    const std::string line = command + "\n";
    const auto deadline = abif::Clock::now() + std::chrono::seconds(5);
    if (!abif::SendAll(s.Get(), abif::ByteView(reinterpret_cast<const uint8_t*>(line.data()), line.size()), deadline))
        return "send failed";
    std::string answer;
    uint8_t c = 0;
    // Reading byte by byte ends the answer at its newline without waiting for the peer to close.
    // If the deadline passes or the connection ends first, the part received so far is returned.
    while (abif::RecvExact(s.Get(), &c, 1, deadline) && c != '\n')
        answer.push_back(static_cast<char>(c));
    return answer;
}

} // namespace abtest
