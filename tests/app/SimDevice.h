#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

// zpdn41-sim for a Qt test: started on a loopback address of this process, stopped with SIGTERM.
class SimDevice
{
public:
    // A loopback network and a port of this process, so tests running side by side do not meet.
    static QString Address(int host) { return QStringLiteral("127.78.%1.%2").arg(getpid() % 250).arg(host); }
    static quint16 Port() { return quint16(21000 + getpid() % 20000); }

    // Points the library at Port() with a short time-out; call before the first device call.
    static void UseTestPort()
    {
        qputenv("ABIFLINK_PORT", QByteArray::number(Port()));
        qputenv("ABIFLINK_TIMEOUT_MS", "3000");
    }

    ~SimDevice() { Stop(); }

    bool Start(int host, const QStringList& extra = {})
    {
        const QString bin = qEnvironmentVariable("ABE_BIN_DIR", QStringLiteral(".")) + QStringLiteral("/zpdn41-sim");
        m_address = Address(host);
        QStringList args{QStringLiteral("--address"),   m_address,
                         QStringLiteral("--port"),      QString::number(Port()),
                         QStringLiteral("--snmp-port"), QStringLiteral("0")};
        args += extra;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(bin, args);
        if (!m_process.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(m_address, Port());
            if (probe.waitForConnected(200))
                return true;
            if (m_process.state() != QProcess::Running)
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

    QString address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};
