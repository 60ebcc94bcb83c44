/*
 * Starts the command line program as a separate process with a prepared environment and collects
 * its result, and builds and saves small address books for it to work on. The environment is set
 * up once per fixture and used for each run, so a test changes it through Env() before calling
 * Run(). The helpers for books and files are static and need no fixture.
 */
#pragma once

// Runs abe-cli as a user does (a separate process, its exit status, stdout and stderr) and
// makes book files for it.
#include "cli/CBookFiles.h"
#include "model/CAdrData.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

struct CliRun
{
    // Stays -1 when the program did not start, did not finish in time or crashed, so it cannot be
    // taken for a real exit status.
    int exit = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json; // stdout as JSON, when it is one

    QString Describe() const
    {
        return QString::fromUtf8("exit %1\nstdout: %2\nstderr: %3")
            .arg(exit)
            .arg(QString::fromUtf8(out), QString::fromUtf8(err));
    }
};

class CliFixture
{
public:
    // Without the variable the program is looked for in the current folder.
    static QString Program()
    {
        return qEnvironmentVariable("ABE_BIN_DIR", QStringLiteral(".")) + QStringLiteral("/abe-cli");
    }

    // `home` keeps the program's state and backups inside the test's folder.
    explicit CliFixture(const QString& home) : m_env(QProcessEnvironment::systemEnvironment())
    {
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
        m_env.insert(QStringLiteral("ABIFLINK_TIMEOUT_MS"), QStringLiteral("2000"));
    }

    QProcessEnvironment& Env() { return m_env; }

    CliRun Run(const QStringList& args, int timeoutMs = 120000) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(Program(), args);
        CliRun r;
        // The second wait after kill() collects the process, as QProcess should not be destroyed
        // while it still runs.
        if (!p.waitForStarted(10000) || !p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(2000);
            r.err = "did not finish";
            return r;
        }
        r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        // Output that is not a JSON object, an array included, gives an empty object here, not an
        // error.
        r.json = QJsonDocument::fromJson(r.out).object();
        return r;
    }

    // A book of `fax` fax entries and one e-mail entry, names carrying `tag`.
    static CAdrData Book(int fax, const QString& tag)
    {
        CAdrData data;
        for (int id = 1; id <= fax; ++id) {
            CAdrMemberAioFax f;
            f.SetID(quint16(id));
            f.SetName(QStringLiteral("%1 fax %2").arg(tag).arg(id));
            // The ID is padded to four digits: entry 3 gets the number 03010003, so each entry has
            // a number of its own.
            f.SetNumber(QStringLiteral("0301%1").arg(id, 4, 10, QLatin1Char('0')));
            data.PutAioFax(&f);
        }
        CAdrMemberAioEmail e;
        e.SetID(1);
        e.SetName(tag + QStringLiteral(" desk"));
        e.SetAddress(QStringLiteral("desk@example.org"));
        data.PutAioEmail(&e);
        return data;
    }

    static bool SaveBook(const QString& path, const CAdrData& data)
    {
        QString error;
        // The error text is dropped; the caller learns only whether saving worked.
        return cli::SaveBookFile(path, data, error);
    }

    static bool WriteFile(const QString& path, const QByteArray& content, int mode = 0600)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            return false;
        f.close();
        // chmod sets the mode exactly, whatever the umask or an already existing file had.
        return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
    }

private:
    QProcessEnvironment m_env;
};
