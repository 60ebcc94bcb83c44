#pragma once

#include <QtGlobal>

#include <map>
#include <memory>

// Records keyed by ID; the map owns them. Putting replaces (and deletes) what was under the key,
// removing a key deletes its record. Iteration is in ascending key order.
template <class T> class CAdrMap
{
public:
    using Storage = std::map<quint16, std::unique_ptr<T>>;

    CAdrMap() = default;
    CAdrMap(const CAdrMap&) = delete;
    CAdrMap& operator=(const CAdrMap&) = delete;
    CAdrMap(CAdrMap&&) noexcept = default;
    CAdrMap& operator=(CAdrMap&&) noexcept = default;

    // The record under `key`, or null. The map keeps ownership.
    T* Find(quint16 key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : it->second.get();
    }
    bool Lookup(quint16 key, T*& value) const
    {
        value = Find(key);
        return value != nullptr;
    }
    bool Contains(quint16 key) const { return m_map.count(key) != 0; }
    void SetAt(quint16 key, std::unique_ptr<T> value) { m_map[key] = std::move(value); }
    bool RemoveKey(quint16 key) { return m_map.erase(key) != 0; }
    void RemoveAll() { m_map.clear(); }
    int GetCount() const { return int(m_map.size()); }
    bool IsEmpty() const { return m_map.empty(); }

    typename Storage::const_iterator begin() const { return m_map.begin(); }
    typename Storage::const_iterator end() const { return m_map.end(); }

private:
    Storage m_map;
};
