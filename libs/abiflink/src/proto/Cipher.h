#pragma once

#include "Bytes.h"

namespace abif {

// XTEA in CBC mode over 8-byte blocks. The 128-bit key and the first chaining value come from
// SHA-256 of the caller's key, so any key length works.
class Cipher
{
public:
    explicit Cipher(ByteView key);
    // in.size() bytes, zero-padded to a multiple of 8; returns that many bytes.
    Bytes Encode(ByteView in) const;
    // Decodes the blocks of in (its size a multiple of 8).
    Bytes Decode(ByteView in) const;

private:
    uint32_t m_key[4];
    uint8_t m_iv[8];
};

} // namespace abif
