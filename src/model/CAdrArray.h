#pragma once

#include <memory>
#include <vector>

// An array that owns its elements: removing an element or the array deletes it.
template <class T> class CAdrArray
{
public:
    CAdrArray() = default;
    CAdrArray(const CAdrArray&) = delete;
    CAdrArray& operator=(const CAdrArray&) = delete;
    CAdrArray(CAdrArray&&) noexcept = default;
    CAdrArray& operator=(CAdrArray&&) noexcept = default;

    int GetSize() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Null for an index out of range or an empty slot.
    T* GetAt(int index) const
    {
        return (index >= 0 && index < GetSize()) ? m_items[std::size_t(index)].get() : nullptr;
    }
    T* operator[](int index) const { return GetAt(index); }
    int Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return GetSize() - 1;
    }
    void SetAt(int index, std::unique_ptr<T> item) { m_items.at(std::size_t(index)) = std::move(item); }
    void InsertAt(int index, std::unique_ptr<T> item) { m_items.insert(m_items.begin() + index, std::move(item)); }
    void RemoveAt(int index, int count = 1) { m_items.erase(m_items.begin() + index, m_items.begin() + index + count); }
    // Hands an element over to the caller, leaving an empty slot.
    std::unique_ptr<T> TakeAt(int index) { return std::move(m_items.at(std::size_t(index))); }
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};
