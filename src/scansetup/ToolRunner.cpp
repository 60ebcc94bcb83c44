/*
 * Runs one program to its end and collects its output, with a fixed environment and, on request,
 * as another user. The call blocks; starting and finishing each get the full time-out.
 */
#include "scansetup/ToolRunner.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace abe {

using namespace Qt::Literals::StringLiterals;

ToolResult RunTool(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs,
                   int runAsUid, const QList<gid_t>& extraGroups)
{
    ToolResult r;
    QProcess p;
    QProcessEnvironment env;
    env.insert(u"PATH"_s, u"/usr/sbin:/usr/bin:/sbin:/bin"_s);
    env.insert(u"LANG"_s, u"C"_s);
    // The C locale keeps tool messages untranslated.
    env.insert(u"LC_ALL"_s, u"C"_s);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(u"/"_s);
    if (runAsUid >= 0) {
        const uid_t uid = static_cast<uid_t>(runAsUid);
        // Looked up before the fork, since the child may only make async-signal-safe calls. A user
        // without a passwd entry gets the group with the same number.
        const passwd* pw = getpwuid(uid);
        const gid_t gid = pw ? pw->pw_gid : static_cast<gid_t>(runAsUid);
        const std::vector<gid_t> groups(extraGroups.cbegin(), extraGroups.cend());
        // Between fork and exec: only the groups asked for, then become the user; stop if that fails.
        p.setChildProcessModifier([uid, gid, groups]() {
            // setuid comes last, because afterwards the process may no longer change its groups.
            if (setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(126);
        });
    }
    p.start(program, args, QIODevice::ReadWrite);
    if (!p.waitForStarted(timeoutMs)) {
        return r;
    }
    r.started = true;
    if (!input.isEmpty())
        p.write(input);
    // Gives a tool that reads its input to the end an end of file, even without input.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        r.timedOut = true;
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    // A tool ended by a signal has no exit code of its own and reports -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

} // namespace abe
