/*
 * Runs one UDP agent per object on a thread of its own, so a test can put many devices on one
 * port. The constructor binds the sockets and starts the thread only if the binds it needs
 * succeeded, so check IsListening before relying on an agent. The thread polls the sockets, parses
 * each datagram and answers GET requests, bent by the behaviour settings. The stop flag and the
 * request counter are the state shared with the test's thread, and both are atomic. Destruction
 * stops and joins the thread before the sockets close.
 */
#pragma once

// A small SNMP agent for tests and benchmarks: it answers the search's GET with its own name and
// location, on its own loopback address and (optionally) on the loopback broadcast address.
#include "SnmpCodec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

struct ResponderBehaviour
{
    int answers = 1;           // how many times each request is answered (duplicates)
    bool garbageFirst = false; // send a malformed datagram before the answer
    bool wrongRequestId = false;
    // The wait happens on the agent's only thread, so requests that arrive meanwhile queue in the
    // socket.
    int delayMs = 0;
    bool listenBroadcast = true;
};

class SnmpResponder
{
public:
    using Behaviour = ResponderBehaviour;

    SnmpResponder(std::string address, int port, std::string name, std::string location, Behaviour behaviour = {})
        : m_address(std::move(address)), m_port(port), m_name(std::move(name)), m_location(std::move(location)),
          m_behaviour(behaviour)
    {
        m_unicast = Bind(m_address);
        if (m_behaviour.listenBroadcast)
            m_broadcast = Bind("127.255.255.255");
        // A broadcast socket that was asked for and could not be bound makes the whole agent count
        // as not listening.
        m_ok = m_unicast >= 0 && (!m_behaviour.listenBroadcast || m_broadcast >= 0);
        if (m_ok)
            m_thread = std::thread([this] { Run(); });
    }
    ~SnmpResponder()
    {
        // The order matters: the thread uses the descriptors until it is joined, and a descriptor
        // closed earlier could be reused by another socket. The join waits for at most one poll
        // timeout plus an answer in progress.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_unicast >= 0)
            ::close(m_unicast);
        if (m_broadcast >= 0)
            ::close(m_broadcast);
    }
    SnmpResponder(const SnmpResponder&) = delete;
    SnmpResponder& operator=(const SnmpResponder&) = delete;

    bool IsListening() const { return m_ok; }
    int Requests() const { return m_requests.load(); }

private:
    int Bind(const std::string& address) const
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_port = htons(static_cast<uint16_t>(m_port));
        inet_pton(AF_INET, address.c_str(), &in.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof(in)) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void Run()
    {
        std::vector<pollfd> fds{{m_unicast, POLLIN, 0}};
        if (m_broadcast >= 0)
            fds.push_back({m_broadcast, POLLIN, 0});
        while (!m_stop) {
            // The 20 ms timeout bounds how long a stop request goes unnoticed while no datagrams
            // arrive.
            if (poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            for (const pollfd& p : fds) {
                if (p.revents & POLLIN)
                    Answer(p.fd);
            }
        }
    }

    void Answer(int fd)
    {
        std::uint8_t buffer[4096];
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t size = recvfrom(fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size <= 0)
            return;
        const auto request = abed::ParseMessage(buffer, static_cast<std::size_t>(size));
        if (!request || request->command != 0xA0) // GET
            return;
        // Counted once the datagram has parsed as a GET and before any delay, so requests that get
        // a wrong id in reply count too.
        ++m_requests;
        if (m_behaviour.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_behaviour.delayMs));
        // Replies leave through the unicast socket even when the request came in on the broadcast
        // one, so the asker sees the agent's own address as the sender.
        const auto send = [&](const std::vector<std::uint8_t>& bytes) {
            sendto(m_unicast, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        };
        if (m_behaviour.garbageFirst)
            send({0x30, 0x82, 0xFF, 0xFF, 0x02, 0x01});
        const long id = m_behaviour.wrongRequestId ? request->requestId + 1 : request->requestId;
        const auto answer = abed::BuildResponse(request->version, request->community, id, m_name, m_location);
        for (int i = 0; i < m_behaviour.answers; ++i)
            send(answer);
    }

    std::string m_address;
    int m_port;
    std::string m_name;
    std::string m_location;
    Behaviour m_behaviour;
    int m_unicast = -1;
    int m_broadcast = -1;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// A port for this test process, away from other tests running at the same time.
inline int TestPort(int offset = 0)
{
    // Process 12345 gets 20000 + 345 * 10 = 23450 and owns 23450 to 23459. The highest possible
    // port is 59999. Processes whose ids differ by a multiple of 4000 share a range.
    return 20000 + static_cast<int>(getpid() % 4000) * 10 + offset; // offset 0-9
}
