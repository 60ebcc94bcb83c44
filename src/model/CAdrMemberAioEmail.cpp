/*
 * Copies and compares printer e-mail entries.
 */
#include "model/CAdrMemberAioEmail.h"

void CAdrMemberAioEmail::CopyFrom(const CAdrMemberAioEmail* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    // SetID comes first because it may throw: a source still at ID 0 is refused while this entry
    // is unchanged.
    SetID(source->GetID());
    SetName(source->GetName());
    m_address = source->m_address;
    m_modified = source->m_modified;
}

bool CAdrMemberAioEmail::IsEqual(const CAdrMemberAioEmail* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return m_id == other->m_id && m_name == other->m_name && m_address == other->m_address;
}
