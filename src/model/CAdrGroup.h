#pragma once

#include "model/AdrCodes.h"

#include <QList>
#include <QString>

#include <memory>

// A group of entries of its own book. It holds member IDs only, never records; keeping them
// consistent with the existing entries is the job of the history and the document.
class CAdrGroup
{
public:
    // One entry of the member set. An ID is a member when it is present with mark 1.
    struct MemberMark
    {
        quint16 id;
        qint32 mark;
        bool operator==(const MemberMark&) const = default;
    };

    virtual ~CAdrGroup() = default;

    // Kind code (ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP or ADR_PCFAXGROUP).
    virtual quint16 GetKind() const = 0;
    virtual quint16 GetMaxID() const = 0;
    // How many members the group can hold (200, 10 or 30).
    virtual quint16 GetCapacity() const = 0;
    // Highest ID of the member kind (200, 100 or 500).
    virtual quint16 GetMemberMaxID() const = 0;
    virtual std::unique_ptr<CAdrGroup> Clone() const = 0;

    // Range-checks against 1..GetMaxID(); throws int ADR_E_INVALID and keeps the old ID.
    virtual void SetID(quint16 id);
    // Below the capacity sets mark 1 for the ID; a full group silently ignores it.
    virtual void AddMember(quint16 id);
    // AddMember for each ID in turn, in one step (a group read from a book).
    void AddMembers(const QList<quint16>& ids);
    virtual quint16 GetID() const { return m_id; }
    virtual QString GetIDText() const; // "%03d"
    virtual QString GetName() const { return m_name; }
    virtual QString GetMemberCountText() const; // "(%d)"
    virtual quint16 GetFreeMemberCount() const;
    virtual void RemoveMember(quint16 id);

    void SetName(const QString& name) { m_name = name; }
    qint32 GetModified() const { return m_modified; }
    void SetModified(qint32 modified) { m_modified = modified; }

    // Entries with a non-zero mark.
    int GetMemberCount() const;
    bool IsMember(quint16 id) const;
    // IDs with a non-zero mark, in the member set's order (ascending).
    QList<quint16> GetMemberIDs() const;
    // The raw member set, ascending by ID.
    QList<MemberMark> GetMemberSet() const;
    // Puts an ID with any mark directly, without the capacity check.
    void SetMemberMark(quint16 id, qint32 mark);
    void RemoveAllMembers()
    {
        m_ids.clear();
        m_marks.clear();
    }

    // Empties `out`, then appends the members of this group that are not members of `other`,
    // then the members of `other` that are not members of this group. A null `other` leaves
    // `out` unchanged.
    void GetMemberDifference(const CAdrGroup* other, QList<quint16>& out) const;

protected:
    CAdrGroup() = default;
    CAdrGroup(const CAdrGroup&) = default;
    CAdrGroup& operator=(const CAdrGroup&) = default;

    // The common part of CopyFrom: ID, name, the members of the member range that carry mark 1
    // (as mark 1, no capacity check), and the modified flag.
    void CopyGroupFrom(const CAdrGroup& source);
    void CopyModifiedFrom(const CAdrGroup& source) { m_modified = source.m_modified; }
    // ID, name and membership over the member range.
    bool IsEqualGroup(const CAdrGroup& other) const;

    qint32 m_modified = 0;
    quint16 m_id = 0;
    QString m_name;
    // The member set: IDs ascending, and their marks in parallel, or no marks at all while every
    // mark is 1 (the usual case, which keeps ten snapshots of large groups small).
    QList<quint16> m_ids;
    QList<qint32> m_marks;

private:
    qint32 MarkAt(qsizetype index) const { return m_marks.isEmpty() ? 1 : m_marks.at(index); }
    // Members (mark 1) within 1..GetMemberMaxID(), ascending.
    QList<quint16> MembersInRange() const;
    bool AllMembersInRange() const;
    qsizetype FindIndex(quint16 id) const;
};
