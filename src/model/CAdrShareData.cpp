/*
 * Copies shared-folder records, compares them with each other and tests whether one belongs to a
 * server entry. Both tests compare strings exactly, including case.
 */
#include "model/CAdrShareData.h"

#include "model/CAdrMemberAioServer.h"

CAdrShareData::CAdrShareData(const CAdrShareData* source)
{
    // The member defaults are already set when this runs, so a null source leaves a default
    // record.
    CopyFrom(source);
}

void CAdrShareData::CopyFrom(const CAdrShareData* source)
{
    if (source && source != this)
        *this = *source;
}

bool CAdrShareData::IsEqual(const CAdrShareData* other, int mode) const
{
    if (!other)
        return false;
    const bool same = m_shared == other->m_shared && m_autoShare == other->m_autoShare &&
                      m_useScanUser == other->m_useScanUser && m_computer == other->m_computer &&
                      m_shareName == other->m_shareName && m_folder == other->m_folder && m_path == other->m_path &&
                      m_loginName == other->m_loginName && m_loginPassword == other->m_loginPassword;
    if (!same)
        return false;
    // Records alike except for list numbers 3 and 5 are equal in mode 2 but differ in mode 0.
    return mode == 2 || (m_listNumber == other->m_listNumber && m_serverID == other->m_serverID);
}

bool CAdrShareData::Matches(const CAdrMemberAioServer* entry) const
{
    // Computer, folder and the flags play no part in the match.
    return entry && m_serverID == entry->GetID() && m_shareName == entry->GetShareName() &&
           m_path == entry->GetPath() && m_loginName == entry->GetLoginName() &&
           m_loginPassword == entry->GetLoginPassword();
}
