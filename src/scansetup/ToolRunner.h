#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace abe {

// The outcome of running one system tool.
struct ToolResult
{
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray out; // standard output
    QByteArray err; // standard error
    bool ok() const { return started && !timedOut && exitCode == 0; }
};

// Runs `program` (an absolute path) with `args` — never through a shell — in the C locale with a
// fixed PATH. `input` goes to its standard input, which is then closed; secrets travel only this
// way. With `runAsUid` >= 0 the tool runs under that user (and its primary group), with
// `extraGroups` as its only supplementary groups.
ToolResult RunTool(const QString& program, const QStringList& args, const QByteArray& input = {}, int timeoutMs = 30000,
                   int runAsUid = -1, const QList<gid_t>& extraGroups = {});

} // namespace abe
