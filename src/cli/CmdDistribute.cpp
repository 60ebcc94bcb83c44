// `distribute`: one book to every device of an inventory.
#include "cli/CBookFiles.h"
#include "cli/CCliApp.h"
#include "cli/CDistributeRun.h"
#include "cli/CDistributeState.h"
#include "cli/CInventory.h"
#include "cli/CProgressBar.h"
#include "cli/CliBackups.h"
#include "cli/CliStrings.h"
#include "document/CDeviceBackupStore.h"
#include "model/CAdrData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

// Used when --forks is not given; the option itself accepts 1 to 1024.
constexpr int kDefaultForks = 128;

// These names go into the JSON and into the saved state, and --retry-failed looks for "failed"
// there, so renaming one would break the retry.
QString StatusName(CDistributeRun::Status s)
{
    switch (s) {
    case CDistributeRun::Status::Ok:
        return QStringLiteral("ok");
    case CDistributeRun::Status::Changed:
        return QStringLiteral("changed");
    case CDistributeRun::Status::Failed:
        break;
    }
    return QStringLiteral("failed");
}

} // namespace

// Goes through four stages: check the arguments and load the files, choose the hosts and read
// their secrets, run the devices, then report and save the state. Errors in the first two stages
// return before a device is contacted; from the run on, a device's failure is a result in the list
// and does not end the command.
int CCliApp::Distribute(const CCliArgs& a, const CCliOutput& out)
{
    const QString bookPath = a.PositionalAt(0);
    if (!a.Has(QStringLiteral("inventory")))
        return out.Fail(cli::Fmt(cli::S_ARG_MISSING, {QStringLiteral("--inventory")}));
    const QString inventoryPath = a.Value(QStringLiteral("inventory"));
    int forks = kDefaultForks;
    if (a.Has(QStringLiteral("forks"))) {
        bool ok = false;
        forks = a.Value(QStringLiteral("forks")).toInt(&ok);
        // Text that is no number leaves ok false, so "abc" is refused just like 0 or 1025.
        if (!ok || forks < 1 || forks > 1024)
            return out.Fail(cli::Str(cli::S_ARG_FORKS));
    }
    const bool check = a.Has(QStringLiteral("check"));
    const bool retry = a.Has(QStringLiteral("retry-failed"));

    // Everything is read and checked before the first device is reached.
    QString error;
    CAdrData book;
    if (!cli::LoadBookFile(bookPath, book, error))
        return out.Fail(error);
    CInventory inventory;
    if (!inventory.Load(inventoryPath, error))
        return out.Fail(error);

    QStringList hosts;
    if (a.Has(QStringLiteral("limit"))) {
        for (const QString& name : a.Value(QStringLiteral("limit")).split(u',', Qt::SkipEmptyParts)) {
            // One unknown name refuses the whole command, so a typing error cannot silently leave
            // a device out.
            if (!inventory.Find(name.trimmed()))
                return out.Fail(cli::Fmt(cli::S_INV_UNKNOWN_HOST, {name.trimmed(), inventoryPath}));
            hosts << name.trimmed();
        }
    } else {
        for (const CInventory::Host& h : inventory.Hosts())
            hosts << h.name;
    }

    const QString statePath = a.Has(QStringLiteral("state")) ? a.Value(QStringLiteral("state"))
                                                             : CDistributeState::DefaultPath(inventoryPath);
    CDistributeState state;
    // Ties the state to the contents of the book file: recorded results count only for the book
    // they were made with.
    const QByteArray digest = CDistributeState::BookDigest(bookPath);
    if (retry) {
        // A retry depends on the recorded results, so here an unreadable state is an error, unlike
        // in the normal run below.
        if (!state.Load(statePath, error))
            return out.Fail(error);
        if (state.bookDigest != digest)
            return out.Fail(cli::Fmt(cli::S_STATE_OTHER_BOOK, {statePath}));
        QStringList failed;
        // Filters the hosts already chosen, so --limit and --retry-failed combine: the retry
        // covers hosts that are both listed and recorded as failed. A host without a record is not
        // retried.
        for (const QString& h : hosts)
            if (state.devices.value(h).status == QLatin1String("failed"))
                failed << h;
        hosts = failed;
        if (hosts.isEmpty()) {
            const QString summary = cli::Str(cli::S_STATE_NOTHING_FAILED);
            out.Line(summary);
            return out.Finish(CCliOutput::ExitOk, {{QStringLiteral("devices"), QJsonArray()}}, summary);
        }
    } else {
        // A state of another book or a damaged one is simply replaced.
        QString ignored;
        // Records for the same book are kept. After a run limited to host A, an earlier failure of
        // host B stays in the state and a later retry still finds it.
        if (!state.Load(statePath, ignored) || state.bookDigest != digest)
            state.devices.clear();
    }

    std::vector<CDistributeRun::Device> devices;
    for (const QString& name : hosts) {
        // Find succeeds here because the names come from the inventory itself or were looked up in
        // it above.
        const CInventory::Host* host = inventory.Find(name);
        CDistributeRun::Device d;
        d.host = host->name;
        d.target = host->target;
        const CSecretSource password = host->Password();
        const CSecretSource panelLock = host->PanelLock();
        // A password source that is not set reads as empty and passes, but ReadPanelLock would
        // refuse an empty value, so it is called only when a source is set. One unreadable secret
        // stops the command for all devices.
        if (!password.Read(d.password, error) || (panelLock.IsSet() && !panelLock.ReadPanelLock(d.panelLock, error)))
            return out.Fail(QStringLiteral("%1: %2").arg(host->name, error));
        devices.push_back(std::move(d));
    }

    // The backups of all devices reach the disk together, before the first device is written.
    CDeviceBackupBatch backups(a.Value(QStringLiteral("backup-dir")));
    CDistributeRun run(
        book,
        [&](const CDistributeRun::Device& device, ABIF_DATA held, QString& file, QString& reason) {
            return cli::BackUpDeviceBook(backups, device.target, held, file, reason);
        },
        forks);
    // The single backups are durable only after this commit, which is why the run gets it as a
    // separate step.
    run.SetBackupCommit([&](QString& reason) {
        // The reason is filled in before the outcome is known; the returned value tells whether it
        // applies.
        reason = cli::Fmt(cli::S_DEV_BACKUP_FAILED, {backups.Folder()});
        return backups.Commit();
    });
    run.SetCheckOnly(check);
    std::vector<CDistributeRun::Result> results;
    {
        // The inner block ends the bar's life, and its destructor clears the line before the
        // results are printed.
        CProgressBar bar(!a.Has(QStringLiteral("no-progress")));
        results = run.Run(devices, [&](int done, int total) { bar.Update(done, total); });
    }
    backups.Prune();
    // The passwords are not needed after the run and are wiped before the report is put together.
    for (auto& d : devices)
        d.password.fill(0);

    QJsonArray list;
    // Indexed by the numeric value of the status. The code below reads slot 0 as ok, 1 as changed
    // and 2 as failed, so the enum has to keep that order.
    int counts[3] = {0, 0, 0};
    for (size_t i = 0; i < devices.size(); ++i) {
        // Pairs results with devices by index, so Run has to return one result per device in the
        // order given.
        const CDistributeRun::Result& r = results[i];
        const QString status = StatusName(r.status);
        ++counts[int(r.status)];
        QJsonObject d{{QStringLiteral("host"), devices[i].host},
                      {QStringLiteral("address"), devices[i].target.address},
                      {QStringLiteral("status"), status}};
        if (!r.reason.isEmpty())
            d.insert(QStringLiteral("reason"), r.reason);
        if (!r.backup.isEmpty())
            d.insert(QStringLiteral("backup"), r.backup);
        list.append(d);
        switch (r.status) {
        case CDistributeRun::Status::Ok:
            out.Line(cli::Fmt(cli::S_OUT_DEVICE_OK, {devices[i].host}));
            break;
        case CDistributeRun::Status::Changed:
            // In a check run "changed" means that the device would change, so the printed wording
            // differs while the JSON status stays the same.
            out.Line(cli::Fmt(check ? cli::S_OUT_WOULD_CHANGE : cli::S_OUT_DEVICE_CHANGED, {devices[i].host}));
            break;
        case CDistributeRun::Status::Failed:
            out.Line(cli::Fmt(cli::S_OUT_DEVICE_FAILED, {devices[i].host, r.reason}));
            break;
        }
        // Replaces the host's earlier record, so a device that succeeds on a retry drops out of
        // the next one.
        state.devices.insert(devices[i].host, {status, r.reason});
    }
    const QString summary = cli::Fmt(
        cli::S_OUT_RECAP, {QString::number(counts[0]), QString::number(counts[1]), QString::number(counts[2])});
    out.Line(summary);

    QJsonObject result{{QStringLiteral("book"), QFileInfo(bookPath).absoluteFilePath()},
                       {QStringLiteral("inventory"), QFileInfo(inventoryPath).absoluteFilePath()},
                       {QStringLiteral("check"), check},
                       {QStringLiteral("changed"), counts[1] > 0},
                       {QStringLiteral("retry_failed"), retry},
                       {QStringLiteral("devices"), list},
                       {QStringLiteral("summary"), QJsonObject{{QStringLiteral("ok"), counts[0]},
                                                               {QStringLiteral("changed"), counts[1]},
                                                               {QStringLiteral("failed"), counts[2]}}}};
    // A check run writes no state; otherwise its results would replace the record of what really
    // failed.
    if (!check) {
        state.bookDigest = digest;
        state.bookPath = QFileInfo(bookPath).absoluteFilePath();
        state.inventoryPath = QFileInfo(inventoryPath).absoluteFilePath();
        // A state that cannot be saved gives a message but does not alter the exit code, as the
        // devices have already been handled.
        if (!state.Save(statePath, error))
            out.Message(error);
        else
            result.insert(QStringLiteral("state_file"), QFileInfo(statePath).absoluteFilePath());
    }
    // The worst outcome decides: 5 ok, 2 changed and 1 failed give ExitFailed, while 5 ok and 2
    // changed give ExitChanged.
    const int exit = counts[2] > 0   ? CCliOutput::ExitFailed
                     : counts[1] > 0 ? CCliOutput::ExitChanged
                                     : CCliOutput::ExitOk;
    return out.Finish(exit, result, summary);
}
