/*
 * Translates a kind number into the matching map of CAdrData, so the dialogs can look up or list
 * groups and entries without knowing the maps. Single lookups and lists each have a switch over
 * the kinds, and ExistingMembers() combines a group's marks with the entry lookup. An unknown kind
 * is not an error: it gives null, false or an empty list.
 */
#include "dialogs/DlgBook.h"

#include "model/CAdrData.h"

namespace {

// Appends in the map's order. With IDs 0, 1, 5 and 9 and a maxId of 5, it adds 1 and 5; a maxId
// below 1 adds nothing.
template <class T> void Collect(const CAdrMap<T>& map, int maxId, IdMemberList& out)
{
    for (const auto& [id, record] : map) {
        if (id >= 1 && id <= maxId)
            out.append({id, record->GetName()});
    }
}

// On a miss `name` keeps its old value, so callers must check the result first.
template <class T> bool Lookup(const CAdrMap<T>& map, quint16 id, QString* name)
{
    const T* record = map.Find(id);
    if (record && name)
        *name = record->GetName();
    return record != nullptr;
}

} // namespace

namespace DlgBook {

const CAdrGroup* FindGroup(const CAdrData& data, quint16 groupKind, quint16 id)
{
    switch (groupKind) {
    case ADR_AIOFAXGROUP:
        return data.AioFaxGroupMap().Find(id);
    case ADR_AIOEMAILGROUP:
        return data.AioEmailGroupMap().Find(id);
    case ADR_PCFAXGROUP:
        return data.PcFaxGroupMap().Find(id);
    default:
        return nullptr;
    }
}

bool FindEntry(const CAdrData& data, quint16 entryKind, quint16 id, QString* name)
{
    switch (entryKind) {
    case ADR_AIOFAX:
        return Lookup(data.AioFaxMap(), id, name);
    case ADR_AIOEMAIL:
        return Lookup(data.AioEmailMap(), id, name);
    case ADR_AIOSERVER:
        return Lookup(data.AioServerMap(), id, name);
    case ADR_PCFAX:
        return Lookup(data.PcFaxMap(), id, name);
    default:
        return false;
    }
}

IdMemberList Groups(const CAdrData& data, quint16 groupKind, int maxId)
{
    IdMemberList out;
    switch (groupKind) {
    case ADR_AIOFAXGROUP:
        Collect(data.AioFaxGroupMap(), maxId, out);
        break;
    case ADR_AIOEMAILGROUP:
        Collect(data.AioEmailGroupMap(), maxId, out);
        break;
    case ADR_PCFAXGROUP:
        Collect(data.PcFaxGroupMap(), maxId, out);
        break;
    default:
        break;
    }
    return out;
}

// Servers are not listed: ADR_AIOSERVER gives an empty list here, although FindEntry() knows that
// kind.
IdMemberList Entries(const CAdrData& data, quint16 entryKind, int maxId)
{
    IdMemberList out;
    switch (entryKind) {
    case ADR_AIOFAX:
        Collect(data.AioFaxMap(), maxId, out);
        break;
    case ADR_AIOEMAIL:
        Collect(data.AioEmailMap(), maxId, out);
        break;
    case ADR_PCFAX:
        Collect(data.PcFaxMap(), maxId, out);
        break;
    default:
        break;
    }
    return out;
}

QHash<quint16, QString> NameMap(const IdMemberList& list)
{
    QHash<quint16, QString> out;
    // insert() replaces, so if an ID occurs twice the later name wins.
    for (const _IDMEMBER& m : list)
        out.insert(m.id, m.name);
    return out;
}

IdMemberList ExistingMembers(const CAdrData& data, const CAdrGroup& group, quint16 entryKind)
{
    IdMemberList out;
    for (const CAdrGroup::MemberMark& m : group.GetMemberSet()) {
        QString name;
        // The mark is tested first, so unmarked IDs are not looked up. With IDs 3 and 7 marked, 4
        // unmarked and no entry 7, only 3 is returned.
        if (m.mark != 0 && FindEntry(data, entryKind, m.id, &name))
            out.append({m.id, name});
    }
    return out;
}

} // namespace DlgBook
