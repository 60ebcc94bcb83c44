#include "gateway/AbifRecordLayout.h"

#include <QtEndian>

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
    QString text;
    text.reserve(field.width);
    for (int i = 0; i < field.width; ++i) {
        const quint16 unit = GetU16(record, field.offset + std::size_t(i) * 2);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

void PutText(std::uint8_t* record, TextField field, const QString& text)
{
    qsizetype length = qMin<qsizetype>(text.size(), field.width - 1);
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    for (qsizetype i = 0; i < length; ++i)
        PutU16(record, field.offset + std::size_t(i) * 2, text.at(i).unicode());
    for (qsizetype i = length; i < field.width; ++i)
        PutU16(record, field.offset + std::size_t(i) * 2, 0);
}

} // namespace abifrec
