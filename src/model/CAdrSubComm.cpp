/*
 * Copies and compares the default mail texts; copying from null changes nothing.
 */
#include "model/CAdrSubComm.h"

void CAdrSubComm::CopyFrom(const CAdrSubComm* source)
{
    if (source && source != this)
        *this = *source;
}

bool CAdrSubComm::IsEqual(const CAdrSubComm* other) const
{
    return other && m_subject == other->m_subject && m_body == other->m_body;
}
