// `diff` and `apply`: a device's book against a book file.
#include "cli/BookListing.h"
#include "cli/CBookFiles.h"
#include "cli/CCliApp.h"
#include "cli/CDeviceSession.h"
#include "cli/CliBackups.h"
#include "cli/CliBookDiff.h"
#include "cli/CliStrings.h"
#include "cli/DeviceTarget.h"
#include "gateway/AdrIoCodes.h"
#include "model/CAdrData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

QJsonArray Ids(const QList<quint16>& ids)
{
    QJsonArray a;
    for (const quint16 id : ids)
        a.append(int(id));
    return a;
}

QJsonObject ChangesJson(const QList<cli::KindChanges>& changes)
{
    QJsonObject o;
    for (const cli::KindChanges& c : changes)
        o.insert(c.kind, QJsonObject{{QStringLiteral("added"), Ids(c.added)},
                                     {QStringLiteral("changed"), Ids(c.changed)},
                                     {QStringLiteral("removed"), Ids(c.removed)}});
    return o;
}

QString IdList(const QList<quint16>& ids)
{
    QStringList s;
    for (const quint16 id : ids)
        s << QString::number(id);
    return s.join(u',');
}

// "fax entries: added 4,5; changed 1" per kind.
QStringList ChangeLines(const QList<cli::KindChanges>& changes)
{
    QStringList lines;
    for (const cli::KindChanges& c : changes) {
        QStringList parts;
        if (!c.added.isEmpty())
            parts << cli::Str(cli::S_OUT_ADDED) + u' ' + IdList(c.added);
        if (!c.changed.isEmpty())
            parts << cli::Str(cli::S_OUT_MODIFIED) + u' ' + IdList(c.changed);
        if (!c.removed.isEmpty())
            parts << cli::Str(cli::S_OUT_REMOVED) + u' ' + IdList(c.removed);
        lines << QStringLiteral("  %1: %2").arg(cli::Str(c.label), parts.join(QStringLiteral("; ")));
    }
    return lines;
}

// The records that differ, "-" as the device holds them and "+" as the book has them.
QStringList TextDiff(const QString& before, const QString& after)
{
    const QStringList b = before.split(u'\n', Qt::SkipEmptyParts);
    const QStringList a = after.split(u'\n', Qt::SkipEmptyParts);
    const QSet<QString> inBefore(b.begin(), b.end());
    const QSet<QString> inAfter(a.begin(), a.end());
    QStringList lines;
    for (const QString& l : b)
        if (!inAfter.contains(l))
            lines << QStringLiteral("- ") + l;
    for (const QString& l : a)
        if (!inBefore.contains(l))
            lines << QStringLiteral("+ ") + l;
    return lines;
}

// What both commands share: the book file, the device and what it holds.
struct Comparison
{
    DeviceTarget target;
    CAdrData book;
    CAdrData held;
    QList<cli::KindChanges> changes;
};

} // namespace

int CCliApp::Diff(const CCliArgs& a, const CCliOutput& out)
{
    return Compare(a, out, false);
}

int CCliApp::Apply(const CCliArgs& a, const CCliOutput& out)
{
    return Compare(a, out, true);
}

int CCliApp::Compare(const CCliArgs& a, const CCliOutput& out, bool apply)
{
    const QString device = a.PositionalAt(0);
    const QString file = a.PositionalAt(1);
    Comparison c;
    if (!DeviceTarget::Parse(device, c.target))
        return out.Fail(cli::Fmt(cli::S_ARG_DEVICE, {device}));
    QJsonObject result{{QStringLiteral("device"), c.target.Display()},
                       {QStringLiteral("book"), QFileInfo(file).absoluteFilePath()}};
    QString error;
    QByteArray password;
    if (!DevicePassword(a, password, error))
        return out.Fail(error, result);
    // The whole book file is read before the device is asked anything.
    if (!cli::LoadBookFile(file, c.book, error))
        return out.Fail(error, result);

    CDeviceSession session(c.target, password);
    password.fill(0);
    if (!session.Read(c.held, error))
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    c.changes = cli::BookChanges(c.held, c.book);
    result.insert(QStringLiteral("differences"), ChangesJson(c.changes));
    const bool check = !apply || a.Has(QStringLiteral("check"));
    if (apply)
        result.insert(QStringLiteral("check"), check);
    if (!apply || a.Has(QStringLiteral("diff"))) {
        const QString before = cli::BookListing(c.held);
        const QString after = cli::BookListing(c.book);
        if (apply)
            result.insert(QStringLiteral("diff"),
                          QJsonObject{{QStringLiteral("before"), before}, {QStringLiteral("after"), after}});
        if (apply && !c.changes.isEmpty())
            for (const QString& l : TextDiff(before, after))
                out.Line(l);
    }

    if (c.changes.isEmpty()) {
        const QString summary = apply ? cli::Fmt(cli::S_OUT_UNCHANGED, {c.target.Display()})
                                      : cli::Str(cli::S_OUT_NO_DIFFERENCE);
        out.Line(summary);
        return out.Finish(CCliOutput::ExitOk, result, summary);
    }
    if (check) {
        const QString summary = cli::Fmt(apply ? cli::S_OUT_WOULD_CHANGE : cli::S_OUT_DIFFERS, {c.target.Display()});
        out.Line(summary);
        for (const QString& l : ChangeLines(c.changes))
            out.Line(l);
        return out.Finish(CCliOutput::ExitChanged, result, summary);
    }

    // The device's book is kept before it is changed; without a backup nothing is written.
    QString backup;
    if (!cli::BackUpDeviceBook(a.Value(QStringLiteral("backup-dir")), c.target, c.held, backup, error))
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    result.insert(QStringLiteral("backup"), backup);
    CAdrData written = c.book;
    const quint16 rc = session.Update(written, error);
    if (rc != IO_OK) {
        // Held-back fax entries: the rest was saved, so the device did change.
        if (rc == IO_DELAYED_START)
            result.insert(QStringLiteral("changed"), true);
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    }
    const QString summary = cli::Fmt(cli::S_OUT_CHANGED, {c.target.Display()});
    out.Line(summary);
    for (const QString& l : ChangeLines(c.changes))
        out.Line(l);
    out.Line(cli::Fmt(cli::S_OUT_BACKUP, {backup}));
    return out.Finish(CCliOutput::ExitChanged, result, summary);
}
