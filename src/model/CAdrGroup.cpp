#include "model/CAdrGroup.h"

#include "model/AdrFormat.h"
#include "resources/StringTable.h"

#include <algorithm>

void CAdrGroup::SetID(quint16 id)
{
    if (quint16(id - 1) >= GetMaxID())
        throw ADR_E_INVALID;
    m_id = id;
}

void CAdrGroup::AddMember(quint16 id)
{
    if (m_members.size() < GetCapacity())
        SetMemberMark(id, 1);
}

QString CAdrGroup::GetIDText() const
{
    return AdrFormatID(m_id);
}

QString CAdrGroup::GetMemberCountText() const
{
    return abe::FormatStr(61246, {QString::number(GetMemberCount())});
}

quint16 CAdrGroup::GetFreeMemberCount() const
{
    return quint16(GetCapacity() - GetMemberCount());
}

void CAdrGroup::RemoveMember(quint16 id)
{
    const qsizetype i = FindIndex(id);
    if (i >= 0)
        m_members.removeAt(i);
}

int CAdrGroup::GetMemberCount() const
{
    return int(std::count_if(m_members.cbegin(), m_members.cend(), [](const MemberMark& m) { return m.mark != 0; }));
}

bool CAdrGroup::IsMember(quint16 id) const
{
    const qsizetype i = FindIndex(id);
    return i >= 0 && m_members.at(i).mark == 1;
}

QList<quint16> CAdrGroup::GetMemberIDs() const
{
    QList<quint16> ids;
    ids.reserve(m_members.size());
    for (const MemberMark& m : m_members) {
        if (m.mark != 0)
            ids.append(m.id);
    }
    return ids;
}

void CAdrGroup::SetMemberMark(quint16 id, qint32 mark)
{
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), id,
                                     [](const MemberMark& m, quint16 value) { return m.id < value; });
    if (it != m_members.end() && it->id == id)
        it->mark = mark;
    else
        m_members.insert(it, MemberMark{id, mark});
}

void CAdrGroup::GetMemberDifference(const CAdrGroup* other, QList<quint16>& out) const
{
    if (!other)
        return;
    out.clear();
    for (const MemberMark& m : m_members) {
        if (m.mark != 0 && !other->IsMember(m.id))
            out.append(m.id);
    }
    for (const MemberMark& m : other->m_members) {
        if (m.mark != 0 && !IsMember(m.id))
            out.append(m.id);
    }
}

void CAdrGroup::CopyGroupFrom(const CAdrGroup& source)
{
    SetID(source.GetID());
    m_name = source.m_name;
    // The usual set is already clean; sharing it keeps a copy cheap.
    if (source.AllMembersInRange())
        m_members = source.m_members;
    else
        m_members = source.MembersInRange();
}

bool CAdrGroup::IsEqualGroup(const CAdrGroup& other) const
{
    if (m_id != other.m_id || m_name != other.m_name)
        return false;
    const bool cleanHere = AllMembersInRange();
    const bool cleanThere = other.AllMembersInRange();
    if (cleanHere && cleanThere)
        return m_members == other.m_members;
    return MembersInRange() == other.MembersInRange();
}

QList<CAdrGroup::MemberMark> CAdrGroup::MembersInRange() const
{
    QList<MemberMark> out;
    out.reserve(m_members.size());
    const quint16 max = GetMemberMaxID();
    for (const MemberMark& m : m_members) {
        if (m.mark == 1 && m.id >= 1 && m.id <= max)
            out.append(MemberMark{m.id, 1});
    }
    return out;
}

bool CAdrGroup::AllMembersInRange() const
{
    const quint16 max = GetMemberMaxID();
    return std::all_of(m_members.cbegin(), m_members.cend(),
                       [max](const MemberMark& m) { return m.mark == 1 && m.id >= 1 && m.id <= max; });
}

qsizetype CAdrGroup::FindIndex(quint16 id) const
{
    const auto it = std::lower_bound(m_members.cbegin(), m_members.cend(), id,
                                     [](const MemberMark& m, quint16 value) { return m.id < value; });
    return (it != m_members.cend() && it->id == id) ? qsizetype(it - m_members.cbegin()) : -1;
}
