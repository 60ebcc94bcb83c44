#pragma once

// zpdn41-sim processes side by side for the distribution tests: each on its own address of a
// loopback network of this process, all on one port of this process (device protocol on TCP,
// SNMP on UDP), so that a search of the loopback broadcast finds exactly them.
#include <QByteArray>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

class DistSim
{
public:
    static QString Address(int host) { return QStringLiteral("127.91.%1.%2").arg(getpid() % 250).arg(host); }
    static quint16 Port() { return quint16(50000 + getpid() % 15000); }

    DistSim() = default;
    DistSim(const DistSim&) = delete;
    DistSim& operator=(const DistSim&) = delete;
    ~DistSim() { Stop(); }

    // `address`: Address(host) or "::1". With `snmp` the device answers the search.
    bool Start(const QString& address, const QString& name, bool snmp = true)
    {
        if (!m_dir.isValid())
            return false;
        m_address = address;
        m_control = m_dir.filePath(QStringLiteral("control"));
        const QString bin = qEnvironmentVariable("ABE_BIN_DIR", QStringLiteral("."));
        m_process.setProgram(bin + QStringLiteral("/zpdn41-sim"));
        m_process.setArguments({QStringLiteral("--address"), address, QStringLiteral("--port"), QString::number(Port()),
                                QStringLiteral("--snmp-port"), snmp ? QString::number(Port()) : QStringLiteral("0"),
                                QStringLiteral("--name"), name, QStringLiteral("--control"), m_control});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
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

    // One command on the control socket (which keeps a panel lock out of the process list).
    QString Control(const QString& command) const
    {
        QLocalSocket s;
        s.connectToServer(m_control);
        if (!s.waitForConnected(1000))
            return QStringLiteral("no control socket");
        s.write(command.toUtf8() + '\n');
        s.waitForBytesWritten(1000);
        QByteArray answer;
        while (!answer.contains('\n') && s.waitForReadyRead(2000))
            answer += s.readAll();
        return QString::fromUtf8(answer).trimmed();
    }

    // The number of records of a kind the device holds, -1 when it cannot tell.
    int Count(const QString& kind) const
    {
        const QString answer = Control(QStringLiteral("count ") + kind);
        if (!answer.startsWith(QLatin1String("ok")))
            return -1;
        bool ok = false;
        const int n = answer.section(u' ', -1).toInt(&ok);
        return ok ? n : -1;
    }

    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QString m_control;
};
