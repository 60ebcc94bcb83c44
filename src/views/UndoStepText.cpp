/*
 * Compares two states of the address book map by map and turns the differences into one menu label
 * and one tree node. DescribeStep has Compare count the added, removed and changed records of each
 * map, picks the narrowest node that covers the touched families, then lets Amount word the count
 * that names the step. Nothing is kept between calls.
 */
#include "views/UndoStepText.h"

#include "model/CAdrData.h"
#include "resources/StringTable.h"

namespace abe {
namespace {

constexpr int kStrAdd = 2710;
constexpr int kStrDelete = 2711;
constexpr int kStrChange = 2712;
constexpr int kStrOneEntry = 2713;
constexpr int kStrEntries = 2714;
constexpr int kStrOneGroup = 2715;
constexpr int kStrGroups = 2716;
constexpr int kStrRecords = 2717;
constexpr int kStrNameAndBook = 2718;
constexpr int kStrPcFaxBook = 2719;
constexpr int kStrPrinterBook = 2720;
constexpr int kStrBothBooks = 2721;

struct Counts
{
    int added = 0;
    int removed = 0;
    int changed = 0;
    bool Any() const { return added || removed || changed; }
};

// Records are matched by their map key, so one that moved to another key counts as one removal and
// one addition, not as a change.
template <class T> Counts Compare(const CAdrMap<T>& before, const CAdrMap<T>& after)
{
    Counts c;
    for (const auto& [id, record] : after) {
        const T* old = before.Find(id);
        if (!old)
            ++c.added;
        else if (!old->IsEqual(record.get()))
            ++c.changed;
    }
    // Keys gone from the later state never turn up in the loop above, so they need a second pass
    // from the other side.
    for (const auto& entry : before) {
        if (!after.Contains(entry.first))
            ++c.removed;
    }
    return c;
}

// Callers pass at least one non-zero count. (3, 0) gives the entries text with 3, (0, 1) the
// single group text, and (2, 1) the records text with the sum 3.
QString Amount(int entries, int groups)
{
    if (groups == 0)
        return entries == 1 ? Str(kStrOneEntry) : FormatStr(kStrEntries, {QString::number(entries)});
    if (entries == 0)
        return groups == 1 ? Str(kStrOneGroup) : FormatStr(kStrGroups, {QString::number(groups)});
    return FormatStr(kStrRecords, {QString::number(entries + groups)});
}

} // namespace

StepChange DescribeStep(const CAdrData& before, const CAdrData& after)
{
    // Entries and groups per family: fax, e-mail, server, PC fax.
    const Counts faxEntries = Compare(before.AioFaxMap(), after.AioFaxMap());
    const Counts faxGroups = Compare(before.AioFaxGroupMap(), after.AioFaxGroupMap());
    const Counts mailEntries = Compare(before.AioEmailMap(), after.AioEmailMap());
    const Counts mailGroups = Compare(before.AioEmailGroupMap(), after.AioEmailGroupMap());
    const Counts servers = Compare(before.AioServerMap(), after.AioServerMap());
    const Counts pcEntries = Compare(before.PcFaxMap(), after.PcFaxMap());
    const Counts pcGroups = Compare(before.PcFaxGroupMap(), after.PcFaxGroupMap());

    const bool fax = faxEntries.Any() || faxGroups.Any();
    const bool mail = mailEntries.Any() || mailGroups.Any();
    const bool server = servers.Any();
    const bool pc = pcEntries.Any() || pcGroups.Any();
    const bool printer = fax || mail || server;
    // Past this point at least one family differs, and the node choice depends on it: its last
    // branch takes the server node without testing the flag.
    if (!printer && !pc)
        return {};

    // The widest case comes first. Fax and e-mail together give 1 + 1 + 0 = 2 and so the printer
    // node; fax alone gives 1 and gets its own node.
    StepChange change;
    if (pc && printer)
        change.node = NODE_ROOT;
    else if (pc)
        change.node = NODE_PCFAX;
    else if (int(fax) + int(mail) + int(server) > 1)
        change.node = NODE_PRINTER;
    else
        change.node = fax ? NODE_AIOFAX : mail ? NODE_AIOEMAIL : NODE_AIOSERVER;

    // A deletion also changes the groups the entries leave, an addition the groups they join:
    // the step is named after what was removed, else added, else changed.
    const Counts entries{faxEntries.added + mailEntries.added + servers.added + pcEntries.added,
                         faxEntries.removed + mailEntries.removed + servers.removed + pcEntries.removed,
                         faxEntries.changed + mailEntries.changed + servers.changed + pcEntries.changed};
    const Counts groups{faxGroups.added + mailGroups.added + pcGroups.added,
                        faxGroups.removed + mailGroups.removed + pcGroups.removed,
                        faxGroups.changed + mailGroups.changed + pcGroups.changed};
    // Deleting 2 fax entries that belonged to 1 group counts as 2 entries removed and 1 group
    // changed, and the text mentions just the 2 entries.
    QString action;
    if (entries.removed || groups.removed)
        action = FormatStr(kStrDelete, {Amount(entries.removed, groups.removed)});
    else if (entries.added || groups.added)
        action = FormatStr(kStrAdd, {Amount(entries.added, groups.added)});
    else
        action = FormatStr(kStrChange, {Amount(entries.changed, groups.changed)});
    const int book = (pc && printer) ? kStrBothBooks : pc ? kStrPcFaxBook : kStrPrinterBook;
    change.text = FormatStr(kStrNameAndBook, {action, Str(book)});
    return change;
}

} // namespace abe
