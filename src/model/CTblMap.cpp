/*
 * Keeps the server slots and the extra list in one map, told apart by key range. Appending and
 * listing both derive their keys from the first extra key and the extra count, so these must stay
 * in step with the map.
 */
#include "model/CTblMap.h"

CTblMap::CTblMap()
{
    for (quint16 key = 1; key <= m_slotCount; ++key)
        m_map.emplace(key, 0);
}

// A missing key leaves `value` untouched and, unlike operator[], adds no entry.
bool CTblMap::Lookup(quint16 key, quint16& value) const
{
    const auto it = m_map.find(key);
    if (it == m_map.end())
        return false;
    value = it->second;
    return true;
}

void CTblMap::CopyFrom(const CTblMap* source)
{
    if (!source || source == this)
        return;
    *this = *source;
}

bool CTblMap::IsEqual(const CTblMap* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    if (m_map.size() != other->m_map.size() || m_slotCount != other->m_slotCount ||
        m_firstExtraKey != other->m_firstExtraKey || m_extraCount != other->m_extraCount)
        return false;
    const auto agree = [this, other](quint16 key) {
        quint16 a = 0;
        quint16 b = 0;
        const bool hasA = Lookup(key, a);
        const bool hasB = other->Lookup(key, b);
        // A key missing from both tables counts as agreement.
        return hasA == hasB && (!hasA || a == b);
    };
    for (quint16 key = 1; key <= m_slotCount; ++key) {
        // Keys from the first extra key on are left to the second loop, which stops at the extra
        // count.
        if (key < m_firstExtraKey && !agree(key))
            return false;
    }
    for (quint16 n = 0; n < m_extraCount; ++n) {
        if (!agree(quint16(m_firstExtraKey + n)))
            return false;
    }
    return true;
}

void CTblMap::AppendExtra(quint16 listNumber)
{
    // With first extra key 33 and count 0 this writes key 33, the next call key 34.
    m_map[quint16(m_firstExtraKey + m_extraCount)] = listNumber;
    ++m_extraCount;
}

QList<quint16> CTblMap::GetExtraList() const
{
    QList<quint16> out;
    for (quint16 n = 0; n < m_extraCount; ++n) {
        // Reset for each key, or a missing one would repeat the previous number.
        quint16 value = 0;
        Lookup(quint16(m_firstExtraKey + n), value);
        out.append(value);
    }
    return out;
}
