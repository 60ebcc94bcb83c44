/*
 * Encrypts and decrypts byte buffers with XTEA, chaining the 8-byte blocks. The constructor
 * derives both the key and the first chaining value from the caller's key, so two objects built
 * from equal keys can read each other's output with nothing else exchanged.
 */
#include "Cipher.h"

#include "Sha256.h"

namespace abif {

namespace {
constexpr uint32_t kDelta = 0x9E3779B9;
constexpr int kRounds = 32;

void EncryptBlock(const uint32_t k[4], uint32_t v[2])
{
    uint32_t v0 = v[0], v1 = v[1], sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

void DecryptBlock(const uint32_t k[4], uint32_t v[2])
{
    // Starts from the sum encryption ends with, 32 * kDelta modulo 2^32 = 0xC6EF3720, and undoes
    // each step in reverse order.
    uint32_t v0 = v[0], v1 = v[1], sum = kDelta * static_cast<uint32_t>(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}
} // namespace

Cipher::Cipher(ByteView key)
{
    const Digest d = Sha256Of(key);
    for (int i = 0; i < 4; ++i)
        m_key[i] = GetLe32(d.data() + 4 * i);
    std::memcpy(m_iv, d.data() + 16, 8);
}

Bytes Cipher::Encode(ByteView in) const
{
    // Rounds up to whole blocks: 13 bytes become 16, and 0 stays 0. The original length is not
    // stored, so Decode returns the padding zeros too.
    Bytes out((in.size() + 7) / 8 * 8, 0);
    if (!in.empty())
        std::memcpy(out.data(), in.data(), in.size());
    uint8_t chain[8];
    std::memcpy(chain, m_iv, 8);
    for (size_t off = 0; off < out.size(); off += 8) {
        for (int i = 0; i < 8; ++i)
            out[off + i] ^= chain[i];
        uint32_t v[2] = {GetLe32(&out[off]), GetLe32(&out[off + 4])};
        EncryptBlock(m_key, v);
        PutLe32(&out[off], v[0]);
        PutLe32(&out[off + 4], v[1]);
        std::memcpy(chain, &out[off], 8);
    }
    return out;
}

Bytes Cipher::Decode(ByteView in) const
{
    Bytes out(in.begin(), in.end());
    uint8_t chain[8];
    std::memcpy(chain, m_iv, 8);
    for (size_t off = 0; off + 8 <= out.size(); off += 8) {
        uint8_t saved[8];
        // Decoding happens in place, so the encrypted block is kept before it is overwritten; the
        // next block is chained to it.
        std::memcpy(saved, &out[off], 8);
        uint32_t v[2] = {GetLe32(&out[off]), GetLe32(&out[off + 4])};
        DecryptBlock(m_key, v);
        PutLe32(&out[off], v[0]);
        PutLe32(&out[off + 4], v[1]);
        for (int i = 0; i < 8; ++i)
            out[off + i] ^= chain[i];
        std::memcpy(chain, saved, 8);
    }
    return out;
}

} // namespace abif
