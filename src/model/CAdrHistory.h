#pragma once

#include "model/CAdrArray.h"
#include "model/CAdrData.h"
#include "model/CTblMap.h"

#include <memory>

namespace abe {
class IUserPrompt;
}

// Modes of ApplyBooks.
enum AdrApplyMode : int {
    ADR_APPLY_FIRST_LOAD = 0, // the load at start-up: nothing more
    ADR_APPLY_UNSAVED = 1,    // imported or restored: mark what differs from the current snapshot
    ADR_APPLY_SAVED = 2,      // just read from or saved to the device or file: clear the modified flags
};

// The address data of the document: up to ten complete snapshots with undo and redo.
//
// A change opens a step (BeginStep), applies record operations to a working copy of the current
// snapshot and closes the step (EndStep), which appends the working copy as a new snapshot. A step
// in which no operation succeeded appends nothing. Undo and redo only move the current position.
// Recording a book as saved (ApplySavedBooks) replaces the current snapshot instead and rewrites
// the older ones, so that undo never brings back a state of a saved book that was not saved.
//
// Each snapshot has a server table (CTblMap) saying which shared-folder record of the history's
// list each server entry uses.
class CAdrHistory
{
public:
    static constexpr int kMaxSnapshots = 10;

    explicit CAdrHistory(abe::IUserPrompt* prompt = nullptr);
    CAdrHistory(const CAdrHistory&) = delete;
    CAdrHistory& operator=(const CAdrHistory&) = delete;
    virtual ~CAdrHistory();

    // Asks the question of RemoveRecord for an auto-shared server entry. Without one the
    // question is answered Yes.
    void SetUserPrompt(abe::IUserPrompt* prompt) { m_prompt = prompt; }

    // The current snapshot and its server table; null before the first step.
    const CAdrData* GetCurrent() const;
    const CTblMap* GetCurrentTable() const;
    // Merges every kind of the current snapshot into `out`; false when there is none.
    bool CopyCurrent(CAdrData* out) const;
    int GetPosition() const { return m_position; }
    // Snapshot `index` (0 the oldest); null outside the history.
    const CAdrData* GetSnapshot(int index) const;
    int GetSnapshotCount() const { return m_snapshots.GetSize(); }

    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();

    // Opens a step; false if one is open already or memory fails.
    bool BeginStep();
    // Closes the step. True when a snapshot was appended (or a save recorded); then a non-null
    // `out` receives the snapshot from before the step.
    bool EndStep(CAdrData* out = nullptr);
    bool IsStepOpen() const { return m_step != 0; }
    // The data and table being changed in the open step; null outside a step.
    const CAdrData* GetWorking() const { return m_working.get(); }
    const CTblMap* GetWorkingTable() const { return m_workingTable.get(); }

    // Operations of an open step. Each stores a copy with its modified flag set; false for
    // invalid input (nothing is changed then) or when no step is open.
    bool StoreAioFax(const CAdrMemberAioFax* record);
    bool StoreAioEmail(const CAdrMemberAioEmail* record);
    bool StoreAioServer(const CAdrMemberAioServer* record, const CAdrShareData* share = nullptr);
    bool StorePcFax(const CAdrMemberPcFax* record);
    bool StoreAioFaxGroup(const CAdrGroupAioFax* record);
    bool StoreAioEmailGroup(const CAdrGroupAioEmail* record);
    bool StorePcFaxGroup(const CAdrGroupPcFax* record);
    bool StoreSubComm(const CAdrSubComm* subComm);
    // A server entry that changed its ID: stores `newRecord` with `share`, deletes the entry under
    // the old ID and moves its server-table slot.
    bool MoveAioServer(const CAdrMemberAioServer* newRecord, const CAdrMemberAioServer* oldRecord,
                       const CAdrShareData* share);
    // Deletes a record with its consequences: an entry leaves its groups (which get marked), a
    // group marks its members. For an auto-shared server entry the user is asked whether to stop
    // sharing the folder (Yes), keep it shared (No) or not delete (Cancel, false).
    bool RemoveRecord(quint16 kind, quint16 id);
    // Gives a record the next free ID of the working data (PC fax kinds always the smallest).
    bool AssignNewID(CAdrMember* record, quint16 kind, bool largest);
    bool AssignNewID(CAdrGroup* record, quint16 kind, bool largest);

    // Copies whole books from `source` into the working data (merging), then per mode.
    bool ApplyBooks(quint16 books, int mode, const CAdrData* source);
    // Empties the books in the working data, then ApplyBooks.
    bool ReplaceBooks(quint16 books, int mode, const CAdrData* source);
    // ReplaceBooks in mode 2, and records the books as saved for the commit.
    bool ApplySavedBooks(quint16 books, const CAdrData* source);
    quint16 GetSavedBooks() const { return m_savedBooks; }

    // The shared-folder records known to the program.
    void AddShare(const CAdrShareData* share);
    void GetShareList(CAdrArray<CAdrShareData>& out) const;
    void SetShareList(const CAdrArray<CAdrShareData>& list);
    // Renumbers the shared-folder list and reattaches to each server entry of `data` the first
    // record that matches it, writing the working table's slots. Needs an open step; does not
    // count as an operation.
    bool RelinkShares(CAdrData* data);

private:
    template <class T, class Put> bool StoreRecord(const T* record, Put put);
    bool MarkGroupMembers(quint16 groupKind, quint16 id);
    template <class G> void LeaveGroups(const CAdrMap<G>& groups, quint16 id, void (CAdrData::*put)(const G*));
    bool AskKeepShared(quint16 id, bool* keepShared) const;
    bool AssignNewIDFor(quint16 kind, bool largest, quint16* id) const;
    void Commit();
    void RewriteAfterSave(quint16 saved);
    void DiscardStep();

    CAdrArray<CAdrShareData> m_shareList;
    int m_position = -1;
    CAdrArray<CAdrData> m_snapshots;
    CAdrArray<CTblMap> m_tables;
    int m_step = 0;
    std::unique_ptr<CAdrData> m_working;
    std::unique_ptr<CTblMap> m_workingTable;
    quint16 m_savedBooks = 0;
    abe::IUserPrompt* m_prompt = nullptr;
};
