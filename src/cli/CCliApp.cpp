/*
 * Turns the words of the command line into one subcommand run and its exit status. Run looks up
 * the first word in a static table, parses the rest against that entry's options and positionals,
 * and passes the result with a CCliOutput to the handler. Search, Read and Export check their
 * arguments before they contact a device, then leave through Fail or Finish, which set the status
 * and the JSON form. The password prompt has to be installed before a handler opens a device
 * session, and Run does that for them.
 */
#include "cli/CCliApp.h"

#include "cli/CBookFiles.h"
#include "cli/CDevicePasswordScope.h"
#include "cli/CDeviceSession.h"
#include "cli/CProgressBar.h"
#include "cli/CliStrings.h"
#include "cli/DeviceTarget.h"
#include "discovery/CExodus.h"
#include "discovery/DeviceAddress.h"
#include "document/CAdrBookDiff.h"
#include "model/CAdrData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Option = CCliArgs::Option;

// Options shared by several commands; those used by a single command are written directly in the
// table.
const Option kJson{QStringLiteral("json")};
const Option kHelp{QStringLiteral("help"), false, u'h'};
const Option kNoProgress{QStringLiteral("no-progress")};
const Option kPasswordFile{QStringLiteral("password-file"), true};
const Option kPasswordEnv{QStringLiteral("password-env"), true};
const Option kOutput{QStringLiteral("output"), true, u'o'};

// One row of the command table, holding what Run needs to parse a command and to print its help.
struct Command
{
    const char* name;
    // Number of the help text in the string table, looked up with cli::Str.
    int help;
    QList<Option> options;
    // Names of the required positionals in order; Parse shows the first missing one in its
    // message.
    QStringList positionals;
};

const QList<Command>& Commands()
{
    // Built on the first call and kept for the whole run, so the pointer that Run takes to an
    // entry stays valid.
    static const QList<Command> commands = {
        {"search",
         cli::S_HELP_SEARCH,
         {kJson,
          kHelp,
          {QStringLiteral("subnet"), true},
          {QStringLiteral("time"), true},
          {QStringLiteral("community"), true},
          {QStringLiteral("snmp-port"), true}},
         {}},
        {"read", cli::S_HELP_READ, {kJson, kHelp, kPasswordFile, kPasswordEnv, kOutput}, {QStringLiteral("DEVICE")}},
        {"export",
         cli::S_HELP_EXPORT,
         {kJson, kHelp, kPasswordFile, kPasswordEnv, kOutput, {QStringLiteral("kind"), true}},
         {QStringLiteral("DEVICE")}},
        {"diff",
         cli::S_HELP_DIFF,
         {kJson, kHelp, kPasswordFile, kPasswordEnv},
         {QStringLiteral("DEVICE"), QStringLiteral("FILE")}},
        {"apply",
         cli::S_HELP_APPLY,
         {kJson,
          kHelp,
          kPasswordFile,
          kPasswordEnv,
          {QStringLiteral("check")},
          {QStringLiteral("diff")},
          {QStringLiteral("backup-dir"), true}},
         {QStringLiteral("DEVICE"), QStringLiteral("FILE")}},
        {"distribute",
         cli::S_HELP_DISTRIBUTE,
         {kJson,
          kHelp,
          kNoProgress,
          {QStringLiteral("inventory"), true, u'i'},
          {QStringLiteral("forks"), true, u'f'},
          {QStringLiteral("retry-failed")},
          {QStringLiteral("state"), true},
          {QStringLiteral("limit"), true},
          {QStringLiteral("check")},
          {QStringLiteral("backup-dir"), true}},
         {QStringLiteral("FILE")}},
    };
    return commands;
}

void Print(FILE* to, const QString& text)
{
    // Converted to the local 8-bit encoding of the system, which is what a console expects.
    std::fputs(text.toLocal8Bit().constData(), to);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', to);
}

} // namespace

int CCliApp::Run(const QStringList& args)
{
    // Asking for help succeeds and prints to stdout; a call with no words at all gets the same
    // text on stderr and a failed status, so that a script notices it.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        Print(args.isEmpty() ? stderr : stdout, cli::Str(cli::S_HELP_MAIN));
        return args.isEmpty() ? CCliOutput::ExitFailed : CCliOutput::ExitOk;
    }
    const QString name = args.first();
    const Command* command = nullptr;
    for (const Command& c : Commands())
        if (name == QLatin1String(c.name))
            command = &c;
    if (!command) {
        Print(stderr, cli::Fmt(cli::S_OUT_ERROR, {cli::Fmt(cli::S_ARG_UNKNOWN_COMMAND, {name})}));
        Print(stderr, cli::Str(cli::S_ARG_TRY_HELP));
        return CCliOutput::ExitFailed;
    }

    CCliArgs a;
    const bool parsed = a.Parse(args.mid(1), command->options, command->positionals);
    // JSON mode is read from the raw words and not from `a`, because Parse stops at its first
    // error. With "read --bogus --json" the option is never reached, yet the failure must still be
    // written as JSON.
    const CCliOutput out(name, args.contains(QStringLiteral("--json")));
    if (!parsed) {
        const int rc = out.Fail(a.Error());
        if (!out.IsJson())
            Print(stderr, cli::Str(cli::S_ARG_TRY_HELP));
        return rc;
    }
    // Tested before any handler runs; Parse accepts --help without the required positionals, so
    // handlers must not see that case.
    if (a.Has(QStringLiteral("help"))) {
        Print(stdout, cli::Str(command->help));
        return CCliOutput::ExitOk;
    }
    // Must precede the handlers, since device calls ask for the password through this prompt.
    CDevicePasswordScope::Install();
    if (name == QLatin1String("search"))
        return Search(a, out);
    if (name == QLatin1String("read"))
        return Read(a, out);
    if (name == QLatin1String("export"))
        return Export(a, out);
    if (name == QLatin1String("diff"))
        return Diff(a, out);
    if (name == QLatin1String("apply"))
        return Apply(a, out);
    // Reached by elimination: the five other names in the table returned above. A new table entry
    // needs its own branch before this line, or it would run as distribute.
    return Distribute(a, out);
}

// Picks the password source; when both options are given, the file wins and the environment is not
// looked at. With neither, the default source is read. False means `error` holds the text to show.
bool CCliApp::DevicePassword(const CCliArgs& a, QByteArray& password, QString& error)
{
    CSecretSource source;
    if (a.Has(QStringLiteral("password-file")))
        source = CSecretSource::FromFile(a.Value(QStringLiteral("password-file")));
    else if (a.Has(QStringLiteral("password-env")))
        source = CSecretSource::FromEnvironment(a.Value(QStringLiteral("password-env")));
    return source.Read(password, error);
}

QJsonObject CCliApp::Counts(const CAdrData& data)
{
    // The kind keys of the book difference, so that scripts meet one set of names.
    QJsonObject counts;
    // The five printer kinds; PC fax records are not counted here.
    for (const quint16 kind : {ADR_AIOFAX, ADR_AIOFAXGROUP, ADR_AIOEMAIL, ADR_AIOEMAILGROUP, ADR_AIOSERVER})
        counts.insert(CAdrBookDiff::KindKey(kind), data.GetRecordCount(kind));
    return counts;
}

// Looks for devices on the network for a fixed number of seconds and lists them. The arguments are
// checked in full before the search module is loaded, so a typing error costs no waiting time.
int CCliApp::Search(const CCliArgs& a, const CCliOutput& out)
{
    bool ok = true;
    int seconds = 4;
    if (a.Has(QStringLiteral("time"))) {
        // toInt clears `ok` for text that is not a number, so "abc" and "" fail just as 0 and 61
        // do.
        seconds = a.Value(QStringLiteral("time")).toInt(&ok);
        if (!ok || seconds < 1 || seconds > 60)
            return out.Fail(cli::Str(cli::S_ARG_TIME));
    }
    // Without the option this is empty; the check is then skipped and the empty text goes on to
    // the search.
    const QString subnet = a.Value(QStringLiteral("subnet"));
    if (!subnet.isEmpty() && !abe::IsValidDeviceAddress(subnet))
        return out.Fail(cli::Fmt(cli::S_ARG_SUBNET, {subnet}));
    // Stays 0 when no port is given; a user cannot ask for 0, as the accepted range starts at 1.
    int snmpPort = 0;
    if (a.Has(QStringLiteral("snmp-port"))) {
        snmpPort = a.Value(QStringLiteral("snmp-port")).toInt(&ok);
        if (!ok || snmpPort < 1 || snmpPort > 65535)
            return out.Fail(cli::Str(cli::S_ARG_PORT));
    }
    // Tests Has rather than an empty value, so a community explicitly given as empty is kept
    // instead of becoming "public".
    const QString community =
        a.Has(QStringLiteral("community")) ? a.Value(QStringLiteral("community")) : QStringLiteral("public");

    CExodus search;
    // The order matters: Init is tried only after Load has succeeded.
    if (!search.Load() || !search.Init())
        return out.Fail(cli::Str(cli::S_SEARCH_NO_MODULE));
    search.SetSnmpPort(snmpPort);
    QJsonArray found;
    QStringList lines;
    // The search takes its whole time; the bar shows the seconds gone by.
    CProgressBar bar(true);
    // Declared after `bar`, which the thread uses by reference: on any way out the thread is
    // stopped and joined before the bar is destroyed.
    std::jthread ticker;
    // With no bar on show no thread is started, and `ticker` stays empty.
    if (bar.IsShown())
        ticker = std::jthread([&bar, seconds](std::stop_token stop) {
            const auto start = std::chrono::steady_clock::now();
            while (!stop.stop_requested()) {
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                        .count();
                // Capped at the full time in case the search overruns: with 4 seconds, 3900 ms
                // shows 3 and 5200 ms still shows 4.
                bar.Update(int(std::min<qint64>(ms / 1000, seconds)), seconds, cli::S_OUT_SECONDS);
                // Also bounds how long the join below waits, since a stop request is noticed only
                // after the sleep.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    // Each result goes into both `found` and `lines`, so the JSON and the text list the same
    // devices in the same order.
    search.Search(
        [&](int, const _SEARCHRESULT& r) {
            found.append(QJsonObject{{QStringLiteral("name"), r.strName},
                                     {QStringLiteral("location"), r.strLocation},
                                     {QStringLiteral("address"), r.strAddress}});
            // Negative widths pad on the right, which lines up the columns.
            lines << QStringLiteral("%1  %2  %3").arg(r.strAddress, -39).arg(r.strName, -24).arg(r.strLocation);
        },
        seconds, community, subnet);
    // The thread has to end before the bar is finished, or a late Update could draw over the
    // output that follows.
    if (ticker.joinable()) {
        ticker.request_stop();
        ticker.join();
    }
    bar.Finish();
    if (lines.isEmpty()) {
        out.Line(cli::Str(cli::S_SEARCH_NONE));
    } else {
        out.Line(cli::Str(cli::S_SEARCH_HEADER));
        for (const QString& l : lines)
            out.Line(l.trimmed());
    }
    // Finding nothing is still a success, with an empty "devices" array and a count of 0.
    return out.Finish(CCliOutput::ExitOk, {{QStringLiteral("devices"), found}},
                      cli::Fmt(cli::S_SEARCH_FOUND, {QString::number(found.size())}));
}

// Reads the book of one device and saves it as a backup file. The file is written only after the
// whole read succeeded, so a failed read leaves an existing backup alone.
int CCliApp::Read(const CCliArgs& a, const CCliOutput& out)
{
    DeviceTarget target;
    const QString device = a.PositionalAt(0);
    if (!DeviceTarget::Parse(device, target))
        return out.Fail(cli::Fmt(cli::S_ARG_DEVICE, {device}));
    // Parse enforces only positionals, so a required option has to be checked here, before the
    // device is contacted.
    if (!a.Has(QStringLiteral("output")))
        return out.Fail(cli::Fmt(cli::S_ARG_MISSING, {QStringLiteral("--output")}));
    const QString file = a.Value(QStringLiteral("output"));
    QByteArray password;
    QString error;
    if (!DevicePassword(a, password, error))
        return out.Fail(error);

    CAdrData book;
    CDeviceSession session(target, password);
    // Overwrites this variable only. QByteArray detaches on write, so the session keeps the
    // password it needs for the read below.
    password.fill(0);
    // The JSON failure carries the device too, so a script running several reads can tell which
    // one failed.
    if (!session.Read(book, error))
        return out.Fail(QStringLiteral("%1: %2").arg(target.Display(), error),
                        {{QStringLiteral("device"), target.Display()}});
    if (!cli::SaveBookFile(file, book, error))
        return out.Fail(error, {{QStringLiteral("device"), target.Display()}});
    const QJsonObject counts = Counts(book);
    int total = 0;
    // Adds the counts of the kinds, groups included: 12, 1, 8, 0 and 2 give 23.
    for (const QJsonValue& v : counts)
        total += v.toInt();
    const QString summary = cli::Fmt(cli::S_OUT_READ, {file, QString::number(total)});
    out.Line(summary);
    // JSON gets the absolute path, which holds whatever the caller's working directory; the
    // summary repeats the path as typed.
    return out.Finish(CCliOutput::ExitOk,
                      {{QStringLiteral("device"), target.Display()},
                       {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                       {QStringLiteral("counts"), counts}},
                      summary);
}

// Writes one kind of record to an export file, taken from a book file or directly from a device.
// Both routes fill `data`, and from there on the steps are the same.
int CCliApp::Export(const CCliArgs& a, const CCliOutput& out)
{
    const QString kindText = a.Value(QStringLiteral("kind"));
    // Left unset on purpose of the chain below: it either assigns a value or returns. A missing
    // --kind gives empty text and fails there too.
    cli::ExportKind kind;
    if (kindText == QLatin1String("fax"))
        kind = cli::ExportKind::Fax;
    else if (kindText == QLatin1String("email"))
        kind = cli::ExportKind::Email;
    else if (kindText == QLatin1String("pcfax"))
        kind = cli::ExportKind::PcFax;
    else
        return out.Fail(cli::Str(cli::S_ARG_KIND));
    if (!a.Has(QStringLiteral("output")))
        return out.Fail(cli::Fmt(cli::S_ARG_MISSING, {QStringLiteral("--output")}));
    const QString file = a.Value(QStringLiteral("output"));
    const QString source = a.PositionalAt(0);

    // A device, or a book file: a backup (*.sbk) for the printer kinds, a PC fax book (*.sad).
    CAdrData data;
    QString error;
    // An existing file takes precedence: if a file in the working directory has the same name as a
    // device, the file is used.
    const bool fromFile = QFileInfo(source).isFile();
    if (kind == cli::ExportKind::PcFax) {
        // PC fax books come from files only, so a source that is not a file is refused rather than
        // tried as a device.
        if (!fromFile)
            return out.Fail(cli::Fmt(cli::S_FILE_PCFAX_ONLY, {source}));
        if (!cli::LoadPcFaxFile(source, data, error))
            return out.Fail(error);
    } else if (fromFile) {
        if (!cli::LoadBookFile(source, data, error))
            return out.Fail(error);
    } else {
        // Only this branch needs a password, so the password options have no effect when the
        // source is a file.
        DeviceTarget target;
        if (!DeviceTarget::Parse(source, target))
            return out.Fail(cli::Fmt(cli::S_ARG_DEVICE, {source}));
        QByteArray password;
        if (!DevicePassword(a, password, error))
            return out.Fail(error);
        CDeviceSession session(target, password);
        password.fill(0);
        if (!session.Read(data, error))
            return out.Fail(QStringLiteral("%1: %2").arg(target.Display(), error));
    }
    if (!cli::ExportFile(data, kind, file, error))
        return out.Fail(error);
    // Counts just the exported kind of entry, so the groups in the book do not add to the number.
    // The choice must match the one in cli::ExportFile.
    const int records = data.GetRecordCount(kind == cli::ExportKind::PcFax ? ADR_PCFAX
                                            : kind == cli::ExportKind::Fax ? ADR_AIOFAX
                                                                           : ADR_AIOEMAIL);
    const QString summary = cli::Fmt(cli::S_OUT_EXPORTED, {QString::number(records), file});
    out.Line(summary);
    return out.Finish(CCliOutput::ExitOk,
                      {{QStringLiteral("source"), source},
                       {QStringLiteral("kind"), kindText},
                       {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                       {QStringLiteral("records"), records}},
                      summary);
}
