/*
 * Runs a small TCP server on one thread of its own, for tests of how a client takes an unreadable
 * book. Start binds and listens before it launches the thread, so a client can connect as soon as
 * it returns true. Serve then handles one connection at a time: greeting, one request, one answer,
 * close. The two threads share the listening descriptor, which is set before the thread starts and
 * closed after it is joined, and the atomic stop flag.
 */
#pragma once

// A device peer on a loopback socket whose address book breaks the device's rules: it
// answers status "ready", a read with a fax entry numbered 201, and any other request with
// an Error frame carrying "corrupt". Frames as docs/device-protocol.md describes them.
#include <abiflink.h>

#include <QByteArray>
#include <QtEndian>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class CorruptDevice
{
public:
    CorruptDevice() = default;
    // The thread works on a captured this and the descriptor has one owner, so the object must
    // stay in place.
    CorruptDevice(const CorruptDevice&) = delete;
    CorruptDevice& operator=(const CorruptDevice&) = delete;
    ~CorruptDevice()
    {
        // The order matters: the flag ends the loop, the join waits for it, and only then may the
        // descriptor that Serve polls be closed.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }

    // Call it once per object, since assigning to a thread that still runs ends the process. After
    // a failure the destructor closes whatever socket was opened.
    bool Start(const std::string& address, quint16 port)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listen < 0)
            return false;
        const int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        if (::inet_pton(AF_INET, address.c_str(), &sa.sin_addr) != 1 ||
            ::bind(m_listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(m_listen, 4) != 0)
            return false;
        m_thread = std::thread([this] { Serve(); });
        return true;
    }

private:
    static QByteArray Frame(quint8 type, const QByteArray& payload)
    {
        // The header takes 12 bytes, with the type at offset 5 and the little-endian payload
        // length at offset 8; Serve reads requests by the same offsets.
        QByteArray f("ZPDN");
        f.append(char(1)).append(char(type)).append(2, char(0));
        char len[4];
        qToLittleEndian<quint32>(quint32(payload.size()), len);
        return f.append(len, 4).append(payload);
    }
    static QByteArray U32(quint32 v)
    {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        return QByteArray(b, 4);
    }
    static bool Recv(int fd, char* out, size_t n)
    {
        // recv may deliver less than was asked for, hence the loop; a closed connection or an
        // error gives false.
        while (n > 0) {
            const ssize_t got = ::recv(fd, out, n, 0);
            if (got <= 0)
                return false;
            out += got;
            n -= size_t(got);
        }
        return true;
    }
    static void Send(int fd, const QByteArray& bytes)
    {
        ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }

    void Serve()
    {
        while (!m_stop) {
            // The timeout lets an idle loop look at m_stop about ten times a second.
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            // The explicit length 2 keeps the zero byte, at which a plain literal would end.
            Send(fd, Frame(1, QByteArray("\x01\x00", 2) + QByteArray(16, char(7))));
            char header[12];
            if (Recv(fd, header, sizeof header)) {
                const quint32 length = qFromLittleEndian<quint32>(header + 8);
                // The buffer stops at 1 MiB, however long the request claims to be.
                QByteArray payload(qsizetype(qMin<quint32>(length, 1u << 20)), char(0));
                Recv(fd, payload.data(), size_t(payload.size()));
                switch (header[5]) {
                case 2: // status
                    Send(fd, Frame(3, U32(0x21000000u)));
                    break;
                case 4: { // read: one fax entry numbered 201
                    QByteArray record(ABIF_SIZE_FAX, char(0));
                    qToLittleEndian<quint16>(201, record.data());
                    qToLittleEndian<quint16>(u'X', record.data() + 2);
                    QByteArray book(1, char(0));
                    char size[2];
                    qToLittleEndian<quint16>(ABIF_SIZE_FAX, size);
                    book.append(size, 2).append(U32(1)).append(record);
                    Send(fd, Frame(5, U32(0) + book));
                    break;
                }
                default:
                    Send(fd, Frame(15, U32(ABIF_E_CORRUPT)));
                }
            }
            ::close(fd);
        }
    }

    int m_listen = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
