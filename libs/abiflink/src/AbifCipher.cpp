/*
 * Exports the block cipher through the C interface. Both calls check their arguments, build a
 * cipher from the key for that one call and copy the result into the caller's buffer, so no state
 * is kept between calls.
 */
#include "AbifHandle.h"
#include "proto/Cipher.h"

#include <new>

extern "C" int Abif_Encode(const unsigned char* key, int keyLength, unsigned char* output, const unsigned char* input,
                           int length)
{
    // The INT_MAX - 7 bound leaves room for rounding up to 8 within an int. A null input is
    // accepted only with length 0.
    if (!key || keyLength <= 0 || !output || length < 0 || (length > 0 && !input) || length > INT_MAX - 7)
        return -1;
    try {
        const abif::Cipher cipher(abif::ByteView(key, static_cast<size_t>(keyLength)));
        const abif::Bytes out = cipher.Encode(abif::ByteView(input, static_cast<size_t>(length)));
        if (!out.empty())
            std::memcpy(output, out.data(), out.size());
        return static_cast<int>(out.size());
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// Reads length rounded up to 8 bytes of input and writes exactly length bytes of output, so a
// caller's buffer of the original size is never overrun.
extern "C" int Abif_Decode(const unsigned char* key, int keyLength, unsigned char* output, const unsigned char* input,
                           int length)
{
    if (!key || keyLength <= 0 || !output || length < 0 || (length > 0 && !input) || length > INT_MAX - 7)
        return -1;
    try {
        const abif::Cipher cipher(abif::ByteView(key, static_cast<size_t>(keyLength)));
        // A length of 13 reads 16 input bytes, the whole encoded form, and returns 13.
        const size_t blocks = (static_cast<size_t>(length) + 7) / 8 * 8;
        const abif::Bytes out = cipher.Decode(abif::ByteView(input, blocks));
        if (length > 0)
            std::memcpy(output, out.data(), static_cast<size_t>(length));
        return length;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}
