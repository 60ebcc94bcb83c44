#pragma once

#include <abiflink.h>

// Owns one library data handle: the handle is deleted when the owner goes away or takes
// another one, so no path can leak it.
class CAbifHandle
{
public:
    CAbifHandle() = default;
    ~CAbifHandle() { Reset(); }
    CAbifHandle(const CAbifHandle&) = delete;
    CAbifHandle& operator=(const CAbifHandle&) = delete;
    CAbifHandle(CAbifHandle&& other) noexcept : m_handle(other.Release()) {}
    CAbifHandle& operator=(CAbifHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }

    // A new empty handle; empty when the library could not make one.
    static CAbifHandle Create();

    ABIF_DATA Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Deletes the held handle.
    void Reset() { Reset(nullptr); }

    // Handles made by Create() and not deleted yet, in the whole process (for tests).
    static int LiveCount();

private:
    explicit CAbifHandle(ABIF_DATA handle) : m_handle(handle) {}
    void Reset(ABIF_DATA handle);
    ABIF_DATA Release()
    {
        ABIF_DATA h = m_handle;
        m_handle = nullptr;
        return h;
    }

    ABIF_DATA m_handle = nullptr;
};
