#pragma once

#include "dialogs/EditMemberParam.h"

#include <QHash>

class CAdrData;
class CAdrGroup;

// Read access to the entries and groups of one kind of a snapshot, for the dialogs.
namespace DlgBook {

// The group of a group kind, or null.
const CAdrGroup* FindGroup(const CAdrData& data, quint16 groupKind, quint16 id);
// Whether an entry of an entry kind exists; its name goes to `name`.
bool FindEntry(const CAdrData& data, quint16 entryKind, quint16 id, QString* name = nullptr);
// (ID, name) of every group / entry of the kind with an ID from 1 to `maxId`, ascending.
IdMemberList Groups(const CAdrData& data, quint16 groupKind, int maxId);
IdMemberList Entries(const CAdrData& data, quint16 entryKind, int maxId);
QHash<quint16, QString> NameMap(const IdMemberList& list);
// The members of `group` (non-zero mark) whose entry exists, as (ID, entry name).
IdMemberList ExistingMembers(const CAdrData& data, const CAdrGroup& group, quint16 entryKind);

} // namespace DlgBook
