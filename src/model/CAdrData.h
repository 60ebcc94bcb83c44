#pragma once

#include "model/CAdrGroupAioEmail.h"
#include "model/CAdrGroupAioFax.h"
#include "model/CAdrGroupPcFax.h"
#include "model/CAdrMap.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"
#include "model/CAdrMemberAioServer.h"
#include "model/CAdrMemberPcFax.h"
#include "model/CAdrShareData.h"
#include "model/CAdrSubComm.h"

// One complete, self-contained set of address data: both books, the e-mail defaults and the
// shared-folder records of the server entries. Every operation takes and returns copies; a
// CAdrData never shares a record object with another.
//
// The operations that take a record throw int ADR_E_INVALID for invalid input (null argument,
// ID out of range, server type other than 0/1); nothing is stored then.
class CAdrData
{
public:
    CAdrData() = default;
    // A deep copy of every kind.
    CAdrData(const CAdrData& other);
    CAdrData& operator=(const CAdrData& other);
    CAdrData(CAdrData&&) noexcept = default;
    CAdrData& operator=(CAdrData&&) noexcept = default;
    ~CAdrData() = default;

    void PutAioFax(const CAdrMemberAioFax* record);
    void PutAioEmail(const CAdrMemberAioEmail* record);
    // Stores the entry; a `share` with a non-zero server ID is attached under the entry's ID
    // (its copy carries that ID), otherwise any record attached under that ID is deleted.
    void PutAioServer(const CAdrMemberAioServer* record, const CAdrShareData* share = nullptr);
    void PutPcFax(const CAdrMemberPcFax* record);
    // An entry made for this set (one read from a book) stored as it is, without a copy.
    void PutOwned(std::unique_ptr<CAdrMemberAioFax> record);
    void PutOwned(std::unique_ptr<CAdrMemberAioEmail> record);
    void PutOwned(std::unique_ptr<CAdrMemberPcFax> record);
    void PutAioFaxGroup(const CAdrGroupAioFax* record);
    void PutAioEmailGroup(const CAdrGroupAioEmail* record);
    void PutPcFaxGroup(const CAdrGroupPcFax* record);

    // 0 on success, 2 if `out` is null, 4 if there is no record with that ID.
    int GetAioFax(quint16 id, CAdrMemberAioFax* out) const;
    int GetAioEmail(quint16 id, CAdrMemberAioEmail* out) const;
    // Also copies the attached shared-folder record into a non-null `share`, when there is one.
    int GetAioServer(quint16 id, CAdrMemberAioServer* out, CAdrShareData* share = nullptr) const;
    int GetPcFax(quint16 id, CAdrMemberPcFax* out) const;
    int GetAioFaxGroup(quint16 id, CAdrGroupAioFax* out) const;
    int GetAioEmailGroup(quint16 id, CAdrGroupAioEmail* out) const;
    int GetPcFaxGroup(quint16 id, CAdrGroupPcFax* out) const;

    void SetSubComm(const CAdrSubComm* subComm);
    void GetSubComm(CAdrSubComm* out) const;

    // Deletes all records of one kind (servers with their shared-folder records); other values
    // do nothing.
    void RemoveKind(quint16 kind);
    // Deletes one record if present (a server with its shared-folder record).
    void DeleteRecord(quint16 kind, quint16 id);
    // Merges every record of the given kinds from `source`, replacing equal IDs. Server entries
    // bring their shared-folder record along, or lose the one they had here.
    void CopyKindsFrom(const CAdrData* source, quint16 kinds);
    // Sets the modified flag of every record that `reference` lacks or holds differently.
    void MarkChanges(const CAdrData* reference);
    // Clears the modified flag of every record of the given kinds.
    void ClearModified(quint16 kinds);

    // `largest` false: the smallest free ID. True: one above the highest ID in use (1 for an
    // empty kind, -1 when the highest in use is the maximum). -1 when none / not a record kind.
    int GetNextFreeID(quint16 kind, bool largest) const;
    // How many records GetNextFreeID can still number under the same policy.
    int GetFreeIDCount(quint16 kind, bool largest) const;

    bool IsEqualAioFaxBook(const CAdrData* other) const;
    bool IsEqualAioEmailBook(const CAdrData* other) const;
    // Shared-folder records are not compared.
    bool IsEqualAioServerBook(const CAdrData* other) const;
    bool IsEqualPcFaxBook(const CAdrData* other) const;
    bool IsEqualSubComm(const CAdrData* other) const;
    // Every printer kind (fax, e-mail, server, e-mail defaults), as a device holds them.
    bool IsEqualPrinterBook(const CAdrData* other) const;

    bool HasRecord(quint16 kind, quint16 id) const;
    // Number of records of one kind (0 for anything else).
    int GetRecordCount(quint16 kind) const;

    // Read-only views of the containers, ascending by ID, for iteration.
    const CAdrMap<CAdrMemberAioFax>& AioFaxMap() const { return m_aioFax; }
    const CAdrMap<CAdrMemberAioEmail>& AioEmailMap() const { return m_aioEmail; }
    const CAdrMap<CAdrMemberAioServer>& AioServerMap() const { return m_aioServer; }
    const CAdrMap<CAdrMemberPcFax>& PcFaxMap() const { return m_pcFax; }
    const CAdrMap<CAdrGroupAioFax>& AioFaxGroupMap() const { return m_aioFaxGroup; }
    const CAdrMap<CAdrGroupAioEmail>& AioEmailGroupMap() const { return m_aioEmailGroup; }
    const CAdrMap<CAdrGroupPcFax>& PcFaxGroupMap() const { return m_pcFaxGroup; }
    const CAdrMap<CAdrShareData>& ShareMap() const { return m_share; }
    const CAdrSubComm& SubComm() const { return m_subComm; }

private:
    CAdrMap<CAdrMemberAioFax> m_aioFax;
    CAdrMap<CAdrMemberAioEmail> m_aioEmail;
    CAdrMap<CAdrMemberAioServer> m_aioServer;
    CAdrMap<CAdrMemberPcFax> m_pcFax;
    CAdrMap<CAdrGroupAioFax> m_aioFaxGroup;
    CAdrMap<CAdrGroupAioEmail> m_aioEmailGroup;
    CAdrMap<CAdrGroupPcFax> m_pcFaxGroup;
    CAdrSubComm m_subComm;
    CAdrMap<CAdrShareData> m_share; // keyed by server entry ID
};
