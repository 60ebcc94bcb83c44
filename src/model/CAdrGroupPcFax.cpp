/*
 * Wraps the base copy and comparison in null and self checks and carries the update time along
 * with the copy.
 */
#include "model/CAdrGroupPcFax.h"

#include "model/AdrFormat.h"

void CAdrGroupPcFax::CopyFrom(const CAdrGroupPcFax* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    CopyGroupFrom(*source);
    // Follows the base copy, so a rejected ID leaves the time unchanged.
    m_updatedOn = source->m_updatedOn;
    CopyModifiedFrom(*source);
}

bool CAdrGroupPcFax::IsEqual(const CAdrGroupPcFax* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return IsEqualGroup(*other);
}

QString CAdrGroupPcFax::GetUpdatedOnText() const
{
    return AdrFormatUpdatedOn(m_updatedOn);
}
