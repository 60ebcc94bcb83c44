/*
 * Wraps the base copy and comparison in null and self checks for this group type.
 */
#include "model/CAdrGroupAioFax.h"

void CAdrGroupAioFax::CopyFrom(const CAdrGroupAioFax* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    CopyGroupFrom(*source);
    // Not reached when the ID is rejected.
    CopyModifiedFrom(*source);
}

bool CAdrGroupAioFax::IsEqual(const CAdrGroupAioFax* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return IsEqualGroup(*other);
}
