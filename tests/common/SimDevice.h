#pragma once

// One zpdn41-sim for a test: started on a loopback address and port of this process, with its
// control and USB sockets in a folder of its own, and stopped when the object goes away. The
// fault switches and counters go through the control socket.
#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

class SimDevice
{
public:
    // A loopback network and a port of this process, so tests running side by side do not meet.
    static QString Address(int host) { return QStringLiteral("127.78.%1.%2").arg(getpid() % 250).arg(host); }
    static quint16 Port() { return quint16(20000 + getpid() % 20000); }

    // Points the library at Port() with a short time-out, for callers that name the device by its
    // address alone; call before the first device call.
    static void UseTestPort(int timeoutMs = 3000)
    {
        qputenv("ABIFLINK_PORT", QByteArray::number(Port()));
        qputenv("ABIFLINK_TIMEOUT_MS", QByteArray::number(timeoutMs));
    }

    static QString Program()
    {
        return qEnvironmentVariable("ABE_BIN_DIR", QStringLiteral(".")) + QStringLiteral("/zpdn41-sim");
    }

    SimDevice() = default;
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;
    ~SimDevice() { Stop(); }

    // Starts the simulator on Address(host); `extra` adds switches such as "--password-file".
    bool Start(int host = 1, const QStringList& extra = {}) { return StartAt(Address(host), Port(), 0, extra); }

    // Starts the simulator on any address ("::1", a network of the test's own) and port; with a
    // `snmpPort` other than 0 it answers a device search there.
    bool StartAt(const QString& address, quint16 port, quint16 snmpPort, const QStringList& extra = {})
    {
        if (!m_dir.isValid())
            return false;
        m_address = address;
        m_port = port;
        m_control = m_dir.filePath(QStringLiteral("control"));
        m_usb = m_dir.filePath(QStringLiteral("usb"));
        m_process.setProgram(Program());
        m_process.setArguments(QStringList{QStringLiteral("--address"), m_address, QStringLiteral("--port"),
                                           QString::number(m_port), QStringLiteral("--snmp-port"),
                                           QString::number(snmpPort), QStringLiteral("--control"), m_control,
                                           QStringLiteral("--usb-socket"), m_usb} +
                               extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // The control socket answers once the device listens.
        for (int i = 0; i < 100; ++i) {
            if (Control(QStringLiteral("reset-stats")).startsWith(QLatin1String("ok")))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    // One command line; the answer line ("ok ..." or "error: ..."), empty without an answer.
    QString Control(const QString& command) const
    {
        QLocalSocket s;
        s.connectToServer(m_control);
        if (!s.waitForConnected(1000))
            return {};
        s.write(command.toUtf8() + '\n');
        s.waitForBytesWritten(1000);
        QByteArray answer;
        while (!answer.contains('\n') && s.waitForReadyRead(2000))
            answer += s.readAll();
        return QString::fromUtf8(answer).trimmed();
    }

    // How many records of a kind ("Fax", "EMail", ...) the device holds; -1 without an answer.
    int Count(const QString& kind) const
    {
        const QString answer = Control(QStringLiteral("count ") + kind);
        if (!answer.startsWith(QLatin1String("ok")))
            return -1;
        return answer.section(u' ', -1).toInt();
    }

    QString address() const { return m_address; }
    // The device's address with its port, for SetDestinationDevice.
    qint64 ProcessId() const { return m_process.processId(); }
    QString Target() const { return m_address + u':' + QString::number(m_port); }
    QString UsbSocket() const { return m_usb; }
    // A file in the simulator's own folder, e.g. for a password file.
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    quint16 m_port = 0;
    QString m_control;
    QString m_usb;
};
