#include "model/CAdrMember.h"

#include "model/AdrFormat.h"

void CAdrMember::SetID(quint16 id)
{
    // id - 1 in 16-bit arithmetic turns 0 into 0xFFFF, so one comparison rejects both ends.
    if (quint16(id - 1) >= GetMaxID())
        throw ADR_E_INVALID;
    m_id = id;
}

QString CAdrMember::GetIDText() const
{
    return AdrFormatID(m_id);
}
