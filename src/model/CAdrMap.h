#pragma once

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Records keyed by ID; the map owns them. Putting replaces (and deletes) what was under the key,
// removing a key deletes its record. Iteration is in ascending key order. A sorted vector
// rather than a tree: the history keeps ten copies of every map, so the per-record overhead counts.
template <class T> class CAdrMap
{
public:
    using Entry = std::pair<quint16, std::unique_ptr<T>>;
    using Storage = std::vector<Entry>;

    CAdrMap() = default;
    CAdrMap(const CAdrMap&) = delete;
    CAdrMap& operator=(const CAdrMap&) = delete;
    CAdrMap(CAdrMap&&) noexcept = default;
    CAdrMap& operator=(CAdrMap&&) noexcept = default;

    // The record under `key`, or null. The map keeps ownership.
    T* Find(quint16 key) const
    {
        const auto it = LowerBound(key);
        return (it != m_map.end() && it->first == key) ? it->second.get() : nullptr;
    }
    bool Lookup(quint16 key, T*& value) const
    {
        value = Find(key);
        return value != nullptr;
    }
    bool Contains(quint16 key) const { return Find(key) != nullptr; }
    void SetAt(quint16 key, std::unique_ptr<T> value)
    {
        // Records mostly arrive in ascending order.
        if (m_map.empty() || m_map.back().first < key) {
            m_map.emplace_back(key, std::move(value));
            return;
        }
        const auto it = LowerBound(key);
        if (it != m_map.end() && it->first == key)
            it->second = std::move(value);
        else
            m_map.emplace(it, key, std::move(value));
    }
    bool RemoveKey(quint16 key)
    {
        const auto it = LowerBound(key);
        if (it == m_map.end() || it->first != key)
            return false;
        m_map.erase(it);
        return true;
    }
    void RemoveAll() { m_map.clear(); }
    int GetCount() const { return int(m_map.size()); }
    bool IsEmpty() const { return m_map.empty(); }

    typename Storage::const_iterator begin() const { return m_map.begin(); }
    typename Storage::const_iterator end() const { return m_map.end(); }

private:
    typename Storage::const_iterator LowerBound(quint16 key) const
    {
        return std::lower_bound(m_map.begin(), m_map.end(), key,
                                [](const Entry& e, quint16 value) { return e.first < value; });
    }
    typename Storage::iterator LowerBound(quint16 key)
    {
        return std::lower_bound(m_map.begin(), m_map.end(), key,
                                [](const Entry& e, quint16 value) { return e.first < value; });
    }

    Storage m_map;
};
