/*
 * Writes a command's results as text or as one JSON object. Handlers call Line along the way and
 * leave through Finish or Fail, whose return value is the exit status.
 */
#include "cli/CCliOutput.h"

#include "cli/CliStrings.h"

#include <QJsonDocument>

#include <cstdio>

void CCliOutput::Line(const QString& text) const
{
    if (m_json)
        return;
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
}

void CCliOutput::Message(const QString& text) const
{
    std::fputs(cli::Fmt(cli::S_OUT_ERROR, {text}).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

int CCliOutput::Finish(int exit, QJsonObject result, const QString& summary) const
{
    if (m_json) {
        // Inserted last, so these common keys replace any of the same name in the handler's
        // result.
        result.insert(QStringLiteral("schema"), kSchemaVersion);
        result.insert(QStringLiteral("command"), m_command);
        result.insert(QStringLiteral("exit_status"), exit);
        // A handler may set "changed" itself, so a run that failed after changing something can
        // still report it.
        result.insert(QStringLiteral("changed"),
                      exit == ExitChanged || result.value(QLatin1String("changed")).toBool());
        result.insert(QStringLiteral("failed"), exit == ExitFailed);
        result.insert(QStringLiteral("msg"), summary);
        std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return exit;
}

int CCliOutput::Fail(const QString& message, QJsonObject result) const
{
    Message(message);
    return Finish(ExitFailed, std::move(result), message);
}
