/*
 * Selects contact entries from an address book and arranges them as tables for printing.
 * EntriesOfNode and EntriesOfKeys each build a new book holding only single entries, from a tree
 * node or from list keys. BuildPrintSections takes such a selection together with the full book,
 * which it needs to look up the group names.
 */
#include "contacts/BookOutput.h"

#include "model/ViewKeys.h"
#include "resources/StringTable.h"

#include <QCollator>

#include <algorithm>

namespace abe::contacts {

namespace {

constexpr int kStrPrinterBook = 61205;
constexpr int kStrFax = 61206;
constexpr int kStrEmail = 61207;
constexpr int kStrPcFaxBook = 61209;
constexpr int kStrName = 61216;
constexpr int kStrPhone = 61219;
constexpr int kStrEmailAddress = 61220;
constexpr int kStrCompany = 61227;
constexpr int kStrGroup = 61350;

// One template serves the three entry maps: the record type behind the pointer, stripped of const
// and reference, picks the matching Put at compile time. A map of another record type would
// compile but copy nothing.
template <class Map> void copyAll(const Map& map, CAdrData& out)
{
    for (const auto& [id, r] : map) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(*r)>>;
        if constexpr (std::is_same_v<T, CAdrMemberAioFax>)
            out.PutAioFax(r.get());
        else if constexpr (std::is_same_v<T, CAdrMemberAioEmail>)
            out.PutAioEmail(r.get());
        else if constexpr (std::is_same_v<T, CAdrMemberPcFax>)
            out.PutPcFax(r.get());
    }
}

// An ID that is not in the book, or a kind other than the three entry kinds, adds nothing and
// raises no error.
void copyEntry(const CAdrData& from, quint16 kind, quint16 id, CAdrData& out)
{
    if (kind == ADR_AIOFAX) {
        if (const auto* r = from.AioFaxMap().Find(id))
            out.PutAioFax(r);
    } else if (kind == ADR_AIOEMAIL) {
        if (const auto* r = from.AioEmailMap().Find(id))
            out.PutAioEmail(r);
    } else if (kind == ADR_PCFAX) {
        if (const auto* r = from.PcFaxMap().Find(id))
            out.PutPcFax(r);
    }
}

// Scans the groups of one kind and joins the names of those containing the ID: an entry in Sales
// and Support gives "Sales, Support", one in no group gives an empty string.
template <class GroupMap> QString groupNames(const GroupMap& groups, quint16 id)
{
    QStringList names;
    for (const auto& [gid, g] : groups) {
        if (g->IsMember(id))
            names.append(g->GetName());
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

CAdrData EntriesOfNode(const CAdrData& current, int nodeKind)
{
    CAdrData out;
    // The root node covers all three entry kinds and the printer node covers fax and email. A
    // single entry kind's node covers just itself, and an unrelated node gives an empty book.
    const bool printer = nodeKind == NODE_ROOT || nodeKind == NODE_PRINTER;
    if (printer || nodeKind == NODE_AIOFAX)
        copyAll(current.AioFaxMap(), out);
    if (printer || nodeKind == NODE_AIOEMAIL)
        copyAll(current.AioEmailMap(), out);
    if (nodeKind == NODE_ROOT || nodeKind == NODE_PCFAX)
        copyAll(current.PcFaxMap(), out);
    return out;
}

// Each key packs a kind and an ID. A group key stands for its members: they are copied as single
// entries and the group itself is left out, so the result holds no groups.
CAdrData EntriesOfKeys(const CAdrData& current, const QList<quint32>& keys)
{
    CAdrData out;
    for (const quint32 key : keys) {
        const quint16 kind = ListKey::Kind(key);
        const quint16 id = ListKey::ID(key);
        QList<quint16> members;
        quint16 memberKind = 0;
        if (kind == ADR_AIOFAXGROUP) {
            // A group that no longer exists leaves the member list empty, so its key adds nothing.
            if (const auto* g = current.AioFaxGroupMap().Find(id))
                members = g->GetMemberIDs();
            // Member IDs carry no kind of their own; the group's kind tells which map they refer
            // to.
            memberKind = ADR_AIOFAX;
        } else if (kind == ADR_AIOEMAILGROUP) {
            if (const auto* g = current.AioEmailGroupMap().Find(id))
                members = g->GetMemberIDs();
            memberKind = ADR_AIOEMAIL;
        } else if (kind == ADR_PCFAXGROUP) {
            if (const auto* g = current.PcFaxGroupMap().Find(id))
                members = g->GetMemberIDs();
            memberKind = ADR_PCFAX;
        } else {
            copyEntry(current, kind, id, out);
            // Single entries are done at this point; only group keys go on to the member loop.
            continue;
        }
        for (const quint16 member : members)
            copyEntry(current, memberKind, member, out);
    }
    return out;
}

// Counts single entries only, so a book with groups but no entries counts as 0.
int ContactEntryCount(const CAdrData& data)
{
    return data.AioFaxMap().GetCount() + data.AioEmailMap().GetCount() + data.PcFaxMap().GetCount();
}

// Each kind has its own groups, so the same ID in another kind is not confused with this one.
// Group kinds fall to the default and get an empty string.
QString GroupNamesOf(const CAdrData& all, quint16 kind, quint16 id)
{
    switch (kind) {
    case ADR_AIOFAX:
        return groupNames(all.AioFaxGroupMap(), id);
    case ADR_AIOEMAIL:
        return groupNames(all.AioEmailGroupMap(), id);
    case ADR_PCFAX:
        return groupNames(all.PcFaxGroupMap(), id);
    default:
        return {};
    }
}

// Makes at most one section per entry kind, in the order fax, email, PC-Fax, and skips kinds with
// nothing chosen, so an empty selection gives an empty list.
QList<PrintSection> BuildPrintSections(const CAdrData& all, const CAdrData& chosen)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares digit runs as numbers, so "Room 2" sorts before "Room 10".
    collator.setNumericMode(true);
    const auto byName = [&](const PrintRow& a, const PrintRow& b) { return collator.compare(a.name, b.name) < 0; };

    QList<PrintSection> sections;
    const QString printer = Str(kStrPrinterBook);
    if (!chosen.AioFaxMap().IsEmpty()) {
        PrintSection s{ADR_AIOFAX, printer + QStringLiteral(" - ") + Str(kStrFax),
                       {Str(kStrName), Str(kStrPhone), Str(kStrGroup)}, {}};
        // Groups are looked up in the full book, since a selection made by the functions above
        // holds none. The last cell stays empty because this section has no company column.
        for (const auto& [id, r] : chosen.AioFaxMap())
            s.rows.append({r->GetName(), r->GetNumber(), GroupNamesOf(all, ADR_AIOFAX, id), {}});
        // A stable sort keeps entries with equal names in the order of the map, so repeated
        // printouts agree.
        std::stable_sort(s.rows.begin(), s.rows.end(), byName);
        sections.append(s);
    }
    if (!chosen.AioEmailMap().IsEmpty()) {
        PrintSection s{ADR_AIOEMAIL, printer + QStringLiteral(" - ") + Str(kStrEmail),
                       {Str(kStrName), Str(kStrEmailAddress), Str(kStrGroup)}, {}};
        for (const auto& [id, r] : chosen.AioEmailMap())
            s.rows.append({r->GetName(), r->GetAddress(), GroupNamesOf(all, ADR_AIOEMAIL, id), {}});
        std::stable_sort(s.rows.begin(), s.rows.end(), byName);
        sections.append(s);
    }
    if (!chosen.PcFaxMap().IsEmpty()) {
        PrintSection s{ADR_PCFAX, Str(kStrPcFaxBook),
                       {Str(kStrName), Str(kStrPhone), Str(kStrGroup), Str(kStrCompany)}, {}};
        // The only section with four columns; the order of the values in a row has to match the
        // headings above.
        for (const auto& [id, r] : chosen.PcFaxMap())
            s.rows.append({r->GetName(), r->GetFaxNumber(), GroupNamesOf(all, ADR_PCFAX, id), r->GetCompany()});
        std::stable_sort(s.rows.begin(), s.rows.end(), byName);
        sections.append(s);
    }
    return sections;
}

} // namespace abe::contacts
