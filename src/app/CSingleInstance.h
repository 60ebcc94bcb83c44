#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class IAppWindow;
class QLocalSocket;
class QLockFile;

// One running editor per user. The first start holds a lock file and listens on a local
// socket; a later start asks it to restore and raise its window and ends. Another program
// may ask the running editor to close over the same socket: the answer is 0 while a book has
// unsaved changes, otherwise the editor answers 1 and closes.
//
// Protocol: one line per connection, "RESTORE" or "CLOSE"; the answer is one line, "1" or "0".
// Only processes of the same user are served.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Request { Restore, Close };
    enum class Role { Primary, Secondary, Unavailable };

    // The instance name is "Address Book Editor ZP-DN41"; ABE_INSTANCE_NAME replaces it
    // (tests run several editors side by side).
    static QString InstanceName();
    // Socket path for a name: in the per-user runtime folder when there is one, else the
    // temporary folder, with the user id appended.
    static QString ServerPath(const QString& name);

    explicit CSingleInstance(const QString& name = InstanceName(), QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the lock and listens (Primary), finds another editor holding it (Secondary), or
    // cannot tell (Unavailable: the editor runs without the single-instance service).
    Role Start();

    // The window that restore and close requests act on; none until the main frame exists.
    void SetWindow(IAppWindow* window) { m_window = window; }

    // Client side: sends `request` to the running editor and returns its answer (0 or 1),
    // or -1 when no editor answered within `timeoutMs`.
    static int SendRequest(const QString& name, Request request, int timeoutMs);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    static bool PeerIsSameUser(const QLocalSocket* socket);

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    IAppWindow* m_window = nullptr;
};
