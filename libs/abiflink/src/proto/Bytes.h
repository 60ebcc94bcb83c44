#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace abif {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline uint16_t GetLe16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t GetLe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutLe16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Appends little-endian values to a byte buffer.
class Writer
{
public:
    explicit Writer(Bytes& out) : m_out(out) {}
    void U8(uint8_t v) { m_out.push_back(v); }
    void U16(uint16_t v)
    {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Raw(ByteView v) { m_out.insert(m_out.end(), v.begin(), v.end()); }
    void Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        m_out.insert(m_out.end(), b, b + n);
    }

private:
    Bytes& m_out;
};

// Reads little-endian values from a byte span; any read past the end sets the failed flag
// and yields zeros, so parsers check Ok() once at the end of a unit.
class Reader
{
public:
    explicit Reader(ByteView in) : m_in(in) {}
    bool Ok() const { return m_ok; }
    size_t Left() const { return m_in.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_in.size(); }
    uint8_t U8()
    {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    uint16_t U16()
    {
        const uint8_t* p = Take(2);
        return p ? GetLe16(p) : 0;
    }
    uint32_t U32()
    {
        const uint8_t* p = Take(4);
        return p ? GetLe32(p) : 0;
    }
    uint64_t U64()
    {
        const uint8_t* p = Take(8);
        if (!p)
            return 0;
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | p[i];
        return v;
    }
    // A view of the next n bytes, or an empty view (and failure) when fewer are left.
    ByteView Span(size_t n)
    {
        const uint8_t* p = Take(n);
        return p ? ByteView(p, n) : ByteView();
    }

private:
    const uint8_t* Take(size_t n)
    {
        if (!m_ok || n > Left()) {
            m_ok = false;
            return nullptr;
        }
        const uint8_t* p = m_in.data() + m_pos;
        m_pos += n;
        return p;
    }
    ByteView m_in;
    size_t m_pos = 0;
    bool m_ok = true;
};

} // namespace abif
