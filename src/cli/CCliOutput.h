#pragma once

#include <QJsonObject>
#include <QString>

// Where the results go: plain lines on stdout for people, or one JSON object on stdout with
// --json for scripts; messages about failures go to stderr either way.
class CCliOutput
{
public:
    // The schema of every JSON result; raised only when a key changes meaning or goes away.
    static constexpr int kSchemaVersion = 1;

    enum Exit : int {
        ExitOk = 0,      // done, nothing changed
        ExitFailed = 1,  // failed, or bad input
        ExitChanged = 2, // done and something changed (or would change, or differs)
    };

    CCliOutput(QString command, bool json) : m_command(std::move(command)), m_json(json) {}

    bool IsJson() const { return m_json; }
    const QString& Command() const { return m_command; }

    // A line of the text output (ignored in JSON mode).
    void Line(const QString& text) const;
    // A failure message on stderr.
    void Message(const QString& text) const;

    // Ends the command: with --json writes `result` with the common keys added; returns `exit`.
    int Finish(int exit, QJsonObject result, const QString& summary) const;
    // Ends the command with a failure (message on stderr; JSON result with "msg").
    int Fail(const QString& message, QJsonObject result = {}) const;

private:
    QString m_command;
    bool m_json;
};
