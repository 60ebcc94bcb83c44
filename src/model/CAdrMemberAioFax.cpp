/*
 * Copies and compares printer fax entries.
 */
#include "model/CAdrMemberAioFax.h"

void CAdrMemberAioFax::CopyFrom(const CAdrMemberAioFax* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    // The range check in SetID runs before the other assignments, so a refused ID leaves name and
    // number as they were.
    SetID(source->GetID());
    SetName(source->GetName());
    m_number = source->m_number;
    m_modified = source->m_modified;
}

bool CAdrMemberAioFax::IsEqual(const CAdrMemberAioFax* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return m_id == other->m_id && m_name == other->m_name && m_number == other->m_number;
}
