/*
 * Keeps the members of a group as an ascending ID list, with a parallel list of marks that stays
 * empty while every mark is 1. Additions end in SetMemberMark or take the bulk path of AddMembers,
 * and both keep the order that the binary search in FindIndex needs. Copying and comparing
 * consider only members with mark 1 inside the member range, with a shortcut when the whole list
 * qualifies.
 */
#include "model/CAdrGroup.h"

#include "model/AdrFormat.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <functional>

void CAdrGroup::SetID(quint16 id)
{
    // The cast makes ID 0 wrap to 65535, so one comparison rejects both 0 and IDs above the
    // maximum.
    if (quint16(id - 1) >= GetMaxID())
        throw ADR_E_INVALID;
    m_id = id;
}

void CAdrGroup::AddMember(quint16 id)
{
    if (m_ids.size() < GetCapacity())
        SetMemberMark(id, 1);
}

void CAdrGroup::AddMembers(const QList<quint16>& ids)
{
    // Into an empty group that can take them all: sorted once instead of inserted one by one.
    if (m_ids.isEmpty() && m_marks.isEmpty() && ids.size() <= GetCapacity()) {
        m_ids = ids;
        // Books hold them ascending already: then the list stays shared, not copied to sort it.
        if (std::adjacent_find(ids.cbegin(), ids.cend(), std::greater_equal<quint16>()) == ids.cend())
            return;
        // Only lists out of order or with repeats get here: {3, 1, 3} is sorted to {1, 3, 3} and
        // then cut to {1, 3}.
        std::sort(m_ids.begin(), m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
        return;
    }
    for (const quint16 id : ids)
        AddMember(id);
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
    if (i < 0)
        return;
    m_ids.removeAt(i);
    // Marks exist either for every ID or for none, so the same index must go from both lists.
    if (!m_marks.isEmpty())
        m_marks.removeAt(i);
}

int CAdrGroup::GetMemberCount() const
{
    if (m_marks.isEmpty())
        return int(m_ids.size());
    return int(std::count_if(m_marks.cbegin(), m_marks.cend(), [](qint32 mark) { return mark != 0; }));
}

bool CAdrGroup::IsMember(quint16 id) const
{
    const qsizetype i = FindIndex(id);
    // Stricter than GetMemberIDs: an ID with mark 2 is listed there but is no member here.
    return i >= 0 && MarkAt(i) == 1;
}

QList<quint16> CAdrGroup::GetMemberIDs() const
{
    if (m_marks.isEmpty())
        return m_ids;
    QList<quint16> ids;
    ids.reserve(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        if (m_marks.at(i) != 0)
            ids.append(m_ids.at(i));
    }
    return ids;
}

QList<CAdrGroup::MemberMark> CAdrGroup::GetMemberSet() const
{
    QList<MemberMark> set;
    set.reserve(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i)
        set.append(MemberMark{m_ids.at(i), MarkAt(i)});
    return set;
}

void CAdrGroup::SetMemberMark(quint16 id, qint32 mark)
{
    // Marks are created at the first value other than 1, and the IDs already present get 1. With
    // IDs {2, 5}, setting 3 to mark 0 first makes marks {1, 1}, then IDs {2, 3, 5} with marks {1,
    // 0, 1}.
    const bool tracked = !m_marks.isEmpty() || mark != 1;
    if (tracked && m_marks.isEmpty())
        m_marks = QList<qint32>(m_ids.size(), 1);
    const auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    const qsizetype i = it - m_ids.begin();
    if (it != m_ids.end() && *it == id) {
        if (tracked)
            m_marks[i] = mark;
        return;
    }
    m_ids.insert(i, id);
    if (tracked)
        m_marks.insert(i, mark);
}

void CAdrGroup::GetMemberDifference(const CAdrGroup* other, QList<quint16>& out) const
{
    if (!other)
        return;
    out.clear();
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        if (MarkAt(i) != 0 && !other->IsMember(m_ids.at(i)))
            out.append(m_ids.at(i));
    }
    for (qsizetype i = 0; i < other->m_ids.size(); ++i) {
        if (other->MarkAt(i) != 0 && !IsMember(other->m_ids.at(i)))
            out.append(other->m_ids.at(i));
    }
}

void CAdrGroup::CopyGroupFrom(const CAdrGroup& source)
{
    // Comes first because it can throw: a bad ID then leaves name and members as they were.
    SetID(source.GetID());
    m_name = source.m_name;
    // The usual set is already clean; sharing it keeps a copy cheap.
    m_ids = source.AllMembersInRange() ? source.m_ids : source.MembersInRange();
    // Both branches above yield only members with mark 1, which an empty mark list stands for.
    m_marks.clear();
}

bool CAdrGroup::IsEqualGroup(const CAdrGroup& other) const
{
    if (m_id != other.m_id || m_name != other.m_name)
        return false;
    if (AllMembersInRange() && other.AllMembersInRange())
        return m_ids == other.m_ids;
    return MembersInRange() == other.MembersInRange();
}

QList<quint16> CAdrGroup::MembersInRange() const
{
    QList<quint16> out;
    out.reserve(m_ids.size());
    const quint16 max = GetMemberMaxID();
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const quint16 id = m_ids.at(i);
        if (MarkAt(i) == 1 && id >= 1 && id <= max)
            out.append(id);
    }
    return out;
}

bool CAdrGroup::AllMembersInRange() const
{
    // Sorted: the ends tell.
    return m_marks.isEmpty() && (m_ids.isEmpty() || (m_ids.constFirst() >= 1 && m_ids.constLast() <= GetMemberMaxID()));
}

qsizetype CAdrGroup::FindIndex(quint16 id) const
{
    const auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    return (it != m_ids.cend() && *it == id) ? qsizetype(it - m_ids.cbegin()) : -1;
}
