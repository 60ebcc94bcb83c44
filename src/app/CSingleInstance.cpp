/*
 * Lets the lock file, not the socket, decide which process is the running editor, so a socket left
 * by a crash misleads nobody. Start() takes the lock first and only then clears the old socket and
 * listens. Each connection is checked for its user, given a time limit, and served one request
 * line and one answer from the event loop. SendRequest() is the blocking client side and spends a
 * single deadline on connecting, writing and reading.
 */
#include "app/CSingleInstance.h"

#include "platform/IAppWindow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxLine = 64;
// The whole time a connection may last, counted from its acceptance; arriving data does not extend
// it.
constexpr int kIdleMs = 5000;

QByteArray requestLine(CSingleInstance::Request request)
{
    // The newline is part of the protocol: the server does not act before it has a full line.
    return request == CSingleInstance::Request::Close ? "CLOSE\n"_ba : "RESTORE\n"_ba;
}

// Whether a live process holds the editor's lock, that is, whether an editor runs at all.
bool lockHolderAlive(const QString& path)
{
    qint64 pid = 0;
    QString host;
    QString app;
    // This object only reads the lock file and never tries to take the lock.
    const QLockFile lock(path + u".lock"_s);
    // A pid of zero or less must not reach kill(), which would address process groups with it.
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
    // belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString CSingleInstance::InstanceName()
{
    const QString override = qEnvironmentVariable("ABE_INSTANCE_NAME");
    return override.isEmpty() ? u"Address Book Editor ZP-DN41"_s : override;
}

QString CSingleInstance::ServerPath(const QString& name)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::tempPath();
    // Name "Ed" and user 1000 give "Ed-1000", which keeps users apart in a shared temporary
    // folder.
    return QDir(dir).filePath(name + u'-' + QString::number(::getuid()));
}

CSingleInstance::CSingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    // Only this user may connect; the peer's uid is checked again on every connection.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

CSingleInstance::~CSingleInstance()
{
    // Stops listening while the lock is still held, so a successor cannot bind the path before
    // this socket is gone.
    m_server.close();
}

CSingleInstance::Role CSingleInstance::Start()
{
    const QString path = ServerPath(m_name);
    m_lock = std::make_unique<QLockFile>(path + u".lock"_s);
    // Held for the life of the process; only a dead holder makes it stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // Read before the reset below destroys the lock object. LockFailedError means another
        // holder; other errors, such as a missing permission, tell nothing about one.
        const QLockFile::LockError error = m_lock->error();
        m_lock.reset();
        return error == QLockFile::LockFailedError ? Role::Secondary : Role::Unavailable;
    }
    // Whatever socket is left is from an editor that has ended: the lock was free.
    QLocalServer::removeServer(path);
    return m_server.listen(path) ? Role::Primary : Role::Unavailable;
}

bool CSingleInstance::PeerIsSameUser(const QLocalSocket* socket)
{
    ucred cred{};
    socklen_t len = sizeof(cred);
    const int fd = int(socket->socketDescriptor());
    // The kernel supplies these credentials, not the peer; if they cannot be read, the peer counts
    // as a stranger.
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == ::getuid();
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // With the socket as context, the timer lapses if the socket is deleted first.
        QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
        // Data that came before readyRead was connected raises no new signal, so it is read here.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket* socket)
{
    // An incomplete line waits for the next readyRead, unless more than 64 bytes have come without
    // a newline.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLine)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxLine + 1).trimmed();
    // One request per connection: further data no longer calls this method, not even during the
    // waits below.
    socket->disconnect(this);

    // "0" stands unless a branch below succeeds, which covers the time before a window is set.
    QByteArray answer = "0\n"_ba;
    bool closeAfterAnswer = false;
    if (line == "RESTORE") {
        if (m_window) {
            m_window->RestoreAndRaise();
            answer = "1\n"_ba;
        }
    } else if (line == "CLOSE") {
        if (m_window && !m_window->HasUnsavedChanges()) {
            answer = "1\n"_ba;
            closeAfterAnswer = true;
        }
    } else {
        socket->abort();
        return;
    }
    socket->write(answer);
    socket->flush();
    socket->waitForBytesWritten(1000);
    socket->disconnectFromServer();
    if (closeAfterAnswer) {
        IAppWindow* window = m_window;
        // Closing waits until this handler has returned to the event loop, and is skipped if the
        // window was replaced or cleared meanwhile.
        QTimer::singleShot(0, this, [this, window] {
            if (m_window == window)
                window->CloseWindow();
        });
    }
}

int CSingleInstance::SendRequest(const QString& name, Request request, int timeoutMs)
{
    const QString path = ServerPath(name);
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first editor may hold the lock a moment before it listens.
    for (;;) {
        socket.connectToServer(path);
        // At least 1 ms is passed, because Qt reads -1 as no time limit.
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        // With no live lock holder there is nobody to wait for, so the retries end before the
        // deadline.
        if (deadline.hasExpired() || !lockHolderAlive(path))
            return -1;
        socket.abort();
        QThread::msleep(50);
    }
    socket.write(requestLine(request));
    if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1))))
        return -1;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= kMaxLine) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        reply += socket.readAll();
    }
    const QByteArray answer = reply.trimmed();
    // An empty or unknown reply counts as no answer.
    return answer == "1" ? 1 : answer == "0" ? 0 : -1;
}
