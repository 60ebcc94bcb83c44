/*
 * Wraps the base copy and comparison in null and self checks for this group type.
 */
#include "model/CAdrGroupAioEmail.h"

void CAdrGroupAioEmail::CopyFrom(const CAdrGroupAioEmail* source)
{
    if (!source)
        throw ADR_E_INVALID;
    if (source == this)
        return;
    CopyGroupFrom(*source);
    // Not reached when the ID is rejected.
    CopyModifiedFrom(*source);
}

bool CAdrGroupAioEmail::IsEqual(const CAdrGroupAioEmail* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return IsEqualGroup(*other);
}
