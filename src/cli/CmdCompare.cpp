// `diff` and `apply`: a device's book against a book file.
#include "cli/BookListing.h"
#include "cli/CBookFiles.h"
#include "cli/CCliApp.h"
#include "cli/CDeviceSession.h"
#include "cli/CliBackups.h"
#include "cli/CliStrings.h"
#include "cli/DeviceTarget.h"
#include "document/CAdrBookDiff.h"
#include "gateway/AdrIoCodes.h"
#include "model/CAdrData.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

// Per kind the IDs added, changed and removed, and every record with the fields it changes.
QJsonObject DifferencesJson(const CAdrBookDiff& diff)
{
    QJsonObject kinds;
    for (const CAdrBookDiff::Item& item : diff.Items()) {
        const QString kind = CAdrBookDiff::KindKey(item.kind);
        // Qt's JSON values are copies, so the kind's object and its ID array are taken out,
        // extended and inserted again; without the two inserts the new ID would be lost.
        QJsonObject k = kinds.value(kind).toObject();
        // A kind's first record creates all three arrays, so a reader of the JSON finds added,
        // changed and removed even where one stays empty. Kinds without differences get no key.
        if (k.isEmpty())
            k = {{QStringLiteral("added"), QJsonArray()},
                 {QStringLiteral("changed"), QJsonArray()},
                 {QStringLiteral("removed"), QJsonArray()}};
        const QString change = CAdrBookDiff::ChangeKey(item.change);
        QJsonArray ids = k.value(change).toArray();
        ids.append(int(item.id));
        k.insert(change, ids);
        kinds.insert(kind, k);
    }
    return kinds;
}

// Keeps one entry per differing record in the order of the diff, where DifferencesJson groups bare
// IDs by kind.
QJsonArray ChangesJson(const CAdrBookDiff& diff)
{
    QJsonArray list;
    for (const CAdrBookDiff::Item& item : diff.Items()) {
        QJsonObject o{{QStringLiteral("kind"), CAdrBookDiff::KindKey(item.kind)},
                      {QStringLiteral("change"), CAdrBookDiff::ChangeKey(item.change)},
                      {QStringLiteral("id"), int(item.id)},
                      {QStringLiteral("name"), item.name}};
        // Field names are given for changed records only; an added or removed record differs as a
        // whole.
        if (item.change == CAdrBookDiff::Change::Changed)
            o.insert(QStringLiteral("fields"), QJsonArray::fromStringList(CAdrBookDiff::FieldKeys(item.fields)));
        list.append(o);
    }
    return list;
}

// One line per record: "  changed fax 1 "Reception" (name, number)".
QStringList ChangeLines(const CAdrBookDiff& diff)
{
    QStringList lines;
    for (const CAdrBookDiff::Item& item : diff.Items()) {
        const int label = item.change == CAdrBookDiff::Change::Added     ? cli::S_OUT_ADDED
                          : item.change == CAdrBookDiff::Change::Removed ? cli::S_OUT_REMOVED
                                                                         : cli::S_OUT_MODIFIED;
        // The two strings fill %1 and %2 in one call, which leaves %3 for the numeric ID.
        QString line = QStringLiteral("  %1 %2 %3").arg(cli::Str(label), CAdrBookDiff::KindKey(item.kind)).arg(item.id);
        if (!item.name.isEmpty())
            line += QStringLiteral(" \"%1\"").arg(item.name);
        // The field set is a bit mask; zero means there is nothing to list, so the brackets are
        // left out.
        if (item.fields != 0)
            line += QStringLiteral(" (%1)").arg(CAdrBookDiff::FieldKeys(item.fields).join(QStringLiteral(", ")));
        lines << line;
    }
    return lines;
}

// The records that differ, "-" as the device holds them and "+" as the book has them.
QStringList TextDiff(const QString& before, const QString& after)
{
    const QStringList b = before.split(u'\n', Qt::SkipEmptyParts);
    const QStringList a = after.split(u'\n', Qt::SkipEmptyParts);
    // Lines are matched by content, not by position, so a line that merely moved is not shown.
    // With before A, B and after B, C the result is "- A" and "+ C": removals come first, then
    // additions, each in the order of its own listing.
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

// Runs both commands up to the point of writing: parse the target, load the password and the book,
// read the device, compute the diff. Each step returns through Fail on an error, so the device is
// written only after all of them succeeded. The result object grows along the way, and failures
// after the address check report what is known so far.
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
    // The local copy of the password is wiped as soon as the session has been built, before any of
    // the later returns.
    password.fill(0);
    if (!session.Read(c.held, error))
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    // The device's book is the old side and the file is the new one, so "added" means in the file
    // but not on the device.
    const CAdrBookDiff diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, &c.held, c.book);
    if (!diff.Ok())
        return out.Fail(cli::Str(cli::S_DEV_CONVERT), result);
    result.insert(QStringLiteral("differences"), DifferencesJson(diff));
    result.insert(QStringLiteral("changes"), ChangesJson(diff));
    // diff never writes, and apply with --check stops at the same place. Only apply puts the flag
    // into the JSON.
    const bool check = !apply || a.Has(QStringLiteral("check"));
    if (apply)
        result.insert(QStringLiteral("check"), check);
    // With apply --diff both listings go into the JSON even when the books are equal, while the
    // "-" and "+" lines are printed only if there is a difference.
    if (!apply || a.Has(QStringLiteral("diff"))) {
        const QString before = cli::BookListing(c.held);
        const QString after = cli::BookListing(c.book);
        if (apply)
            result.insert(QStringLiteral("diff"),
                          QJsonObject{{QStringLiteral("before"), before}, {QStringLiteral("after"), after}});
        if (apply && !diff.IsEmpty())
            for (const QString& l : TextDiff(before, after))
                out.Line(l);
    }

    // Equal books end here with ExitOk, so apply neither makes a backup nor writes to a device
    // that is already up to date.
    if (diff.IsEmpty()) {
        const QString summary =
            apply ? cli::Fmt(cli::S_OUT_UNCHANGED, {c.target.Display()}) : cli::Str(cli::S_OUT_NO_DIFFERENCE);
        out.Line(summary);
        return out.Finish(CCliOutput::ExitOk, result, summary);
    }
    // Past this block the device gets changed. A pending difference ends with ExitChanged, the
    // same code a completed apply returns, so a script can tell it from equal books.
    if (check) {
        const QString summary = cli::Fmt(apply ? cli::S_OUT_WOULD_CHANGE : cli::S_OUT_DIFFERS, {c.target.Display()});
        out.Line(summary);
        for (const QString& l : ChangeLines(diff))
            out.Line(l);
        return out.Finish(CCliOutput::ExitChanged, result, summary);
    }

    // The device's book is kept before it is changed; without a backup nothing is written.
    QString backup;
    // Saves the handle kept from the session's Read above, so this must come after that read and
    // before Update.
    if (!cli::BackUpDeviceBook(a.Value(QStringLiteral("backup-dir")), c.target, session.HeldHandle(), backup, error))
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    result.insert(QStringLiteral("backup"), backup);
    // Update gets a copy, so the loaded book stays as the diff was computed from it.
    CAdrData written = c.book;
    const quint16 rc = session.Update(written, error);
    // IO_DELAYED_START still counts as a failure for the exit code, but the result says that the
    // device changed. Other codes leave "changed" out.
    if (rc != IO_OK) {
        // Held-back fax entries: the rest was saved, so the device did change.
        if (rc == IO_DELAYED_START)
            result.insert(QStringLiteral("changed"), true);
        return out.Fail(QStringLiteral("%1: %2").arg(c.target.Display(), error), result);
    }
    const QString summary = cli::Fmt(cli::S_OUT_CHANGED, {c.target.Display()});
    out.Line(summary);
    for (const QString& l : ChangeLines(diff))
        out.Line(l);
    // The backup's path is printed after the changes, so the user knows which file holds the
    // former book.
    out.Line(cli::Fmt(cli::S_OUT_BACKUP, {backup}));
    return out.Finish(CCliOutput::ExitChanged, result, summary);
}
