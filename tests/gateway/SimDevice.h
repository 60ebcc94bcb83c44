/*
 * Launches the simulator as a child process and gives a test the endpoints to reach it. Start
 * fills in the address and both socket paths, so Target, Control and UsbSocket are of use only
 * after it. It returns true once the control socket has answered a command. Objects in one process
 * share the port and need different host numbers.
 */
#pragma once

// One zpdn41-sim for a test: started on its own loopback address, port and sockets, stopped
// when the object goes away. The fault switches go through its control socket.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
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
    // A loopback network and port of this process, so parallel tests do not meet.
    static QString Address(int host) { return QStringLiteral("127.78.%1.%2").arg(getpid() % 250).arg(host); }
    // The result lies between 30000 and 49999: process 45123 gets port 35123 and, from Address,
    // the network 127.78.123.
    static quint16 Port() { return quint16(30000 + getpid() % 20000); }

    SimDevice() = default;
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;
    ~SimDevice() { Stop(); }

    bool Start(int host, const QStringList& extra = {})
    {
        if (!m_dir.isValid())
            return false;
        m_address = Address(host);
        m_control = m_dir.filePath(QStringLiteral("control"));
        m_usb = m_dir.filePath(QStringLiteral("usb"));
        const QString bin = qEnvironmentVariable("ABE_BIN_DIR", QStringLiteral("."));
        m_process.setProgram(bin + QStringLiteral("/zpdn41-sim"));
        m_process.setArguments(QStringList{QStringLiteral("--address"), m_address, QStringLiteral("--port"),
                                           QString::number(Port()), QStringLiteral("--snmp-port"), QStringLiteral("0"),
                                           QStringLiteral("--control"), m_control, QStringLiteral("--usb-socket"),
                                           m_usb} +
                               extra);
        // The simulator's error output appears among the test's own.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // A started process need not be listening yet, so the control socket is tried up to 100
        // times with 50 ms between tries.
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
        // This makes a second call harmless, as when a test stops the device itself and the
        // destructor follows.
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The polite request comes first; only a process that is still there after 5 seconds is
        // killed.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    // One command line; the answer line ("ok ..." or "error: ...").
    QString Control(const QString& command) const
    {
        // Each command has its own connection, so no state is left between calls.
        QLocalSocket s;
        s.connectToServer(m_control);
        // This text does not begin with "ok", so Start takes it as not ready and tries again.
        if (!s.waitForConnected(1000))
            return QStringLiteral("no control socket");
        s.write(command.toUtf8() + '\n');
        s.waitForBytesWritten(1000);
        QByteArray answer;
        // The answer may come in pieces; reading ends at the newline or after 2 seconds without
        // data, and then returns what has arrived.
        while (!answer.contains('\n') && s.waitForReadyRead(2000))
            answer += s.readAll();
        return QString::fromUtf8(answer).trimmed();
    }

    // The device's address with its port, for SetDestinationDevice.
    QString Target() const { return m_address + u':' + QString::number(Port()); }
    QString UsbSocket() const { return m_usb; }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    // Declared before the process and so destroyed after it: the directory with the sockets
    // outlives the simulator.
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QString m_control;
    QString m_usb;
};
