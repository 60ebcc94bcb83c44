#pragma once

#include "Bytes.h"

#include <array>

namespace abif {

using Digest = std::array<uint8_t, 32>;

class Sha256
{
public:
    Sha256();
    void Update(const void* data, size_t size);
    Digest Final();

private:
    void Block(const uint8_t* p);
    std::array<uint32_t, 8> m_h;
    std::array<uint8_t, 64> m_buf{};
    size_t m_bufLen = 0;
    uint64_t m_total = 0;
};

Digest Sha256Of(ByteView data);
Digest HmacSha256(ByteView key, ByteView message);

// Authentication of a secret (device password, panel lock) without sending it: both sides
// derive the verifier, the answer proves it for the device's fresh nonce.
Digest SecretVerifier(std::string_view secret);
Digest AuthProof(const Digest& verifier, ByteView nonce);
// Compares in time independent of where the first difference lies.
bool DigestEqual(const Digest& a, const Digest& b);

} // namespace abif
