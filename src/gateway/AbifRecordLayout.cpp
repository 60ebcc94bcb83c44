/*
 * Reads and writes single fields of the library's packed records at the byte offsets given in the
 * header. Numbers go through Qt's endian helpers, which accept unaligned addresses. Texts are
 * copied in one piece on little-endian machines and unit by unit elsewhere.
 */
#include "gateway/AbifRecordLayout.h"

#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace abifrec {

quint16 GetU16(const std::uint8_t* record, std::size_t offset)
{
    return qFromLittleEndian<quint16>(record + offset);
}

void PutU16(std::uint8_t* record, std::size_t offset, quint16 value)
{
    qToLittleEndian<quint16>(value, record + offset);
}

qint64 GetI64(const std::uint8_t* record, std::size_t offset)
{
    return qFromLittleEndian<qint64>(record + offset);
}

void PutI64(std::uint8_t* record, std::size_t offset, qint64 value)
{
    qToLittleEndian<qint64>(value, record + offset);
}

QString GetText(const std::uint8_t* record, TextField field)
{
    // Find the terminator, then take the packed UTF-16 in one piece.
    const std::uint8_t* units = record + field.offset;
    qsizetype length = 0;
    // Four units at a time up to the block that holds the terminator.
    constexpr quint64 kLow = 0x0001000100010001ull;
    // The test is nonzero exactly when one of the four units is zero: a unit 0x0000 minus 1 gives
    // 0xFFFF, whose top bit survives, while 0x0041 gives 0x0040 and 0x8001 is masked out by
    // ~block.
    constexpr quint64 kHigh = 0x8000800080008000ull;
    for (; length + 4 <= field.width; length += 4) {
        quint64 block;
        std::memcpy(&block, units + length * 2, sizeof block);
        if (((block - kLow) & ~block & kHigh) != 0)
            break;
    }
    // Finds the terminator inside the last block, or checks the units left over, such as the 33rd
    // of a 33-unit name.
    while (length < field.width && (units[length * 2] | units[length * 2 + 1]) != 0)
        ++length;
    if (length == 0)
        return QStringLiteral("");
    QString text(length, Qt::Uninitialized);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(text.data(), units, std::size_t(length) * 2);
    } else {
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < length; ++i)
            out[i] = char16_t(GetU16(units, std::size_t(i) * 2));
    }
    return text;
}

void PutText(std::uint8_t* record, TextField field, const QString& text)
{
    // A width of 33 keeps at most 32 units, leaving room for the terminator.
    qsizetype length = qMin<qsizetype>(text.size(), field.width - 1);
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    std::uint8_t* units = record + field.offset;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(units, text.constData(), std::size_t(length) * 2);
    } else {
        for (qsizetype i = 0; i < length; ++i)
            PutU16(units, std::size_t(i) * 2, text.at(i).unicode());
    }
    // Clears the rest of the field, so nothing of a longer earlier text stays behind.
    std::memset(units + length * 2, 0, std::size_t(field.width - length) * 2);
}

} // namespace abifrec
