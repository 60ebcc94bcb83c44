#pragma once

#include <QList>
#include <QtGlobal>

#include <map>

// The server table of a snapshot. Keys 1..slot count: the list number of the shared-folder
// record that server entry i uses (0 = none). From the first extra key on: the list numbers of
// folders whose server entry was deleted while the user kept the folder shared.
class CTblMap
{
public:
    // Keys 1..32 with value 0; slot count 32, first extra key 33, extra count 0.
    CTblMap();
    CTblMap(const CTblMap&) = default;
    CTblMap& operator=(const CTblMap&) = default;
    virtual ~CTblMap() = default;

    bool Lookup(quint16 key, quint16& value) const;
    quint16& operator[](quint16 key) { return m_map[key]; }
    void SetAt(quint16 key, quint16 value) { m_map[key] = value; }
    bool RemoveKey(quint16 key) { return m_map.erase(key) != 0; }
    void RemoveAll() { m_map.clear(); }
    int GetCount() const { return int(m_map.size()); }

    void CopyFrom(const CTblMap* source);
    bool IsEqual(const CTblMap* other) const;

    quint16 GetSlotCount() const { return m_slotCount; }
    void SetSlotCount(quint16 value) { m_slotCount = value; }
    quint16 GetFirstExtraKey() const { return m_firstExtraKey; }
    void SetFirstExtraKey(quint16 value) { m_firstExtraKey = value; }
    quint16 GetExtraCount() const { return m_extraCount; }
    void SetExtraCount(quint16 value) { m_extraCount = value; }

    // Appends to the extra list: key (first extra key + extra count), then count + 1.
    void AppendExtra(quint16 listNumber);
    // The extra list in order (0 for a missing key).
    QList<quint16> GetExtraList() const;

private:
    std::map<quint16, quint16> m_map;
    quint16 m_slotCount = 32;
    quint16 m_firstExtraKey = 33;
    quint16 m_extraCount = 0;
};
