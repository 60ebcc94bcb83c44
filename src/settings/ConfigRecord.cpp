/*
 * Converts the configuration record to and from its fixed 16-byte form, with the same field
 * offsets in both directions.
 */
#include "settings/ConfigRecord.h"

#include <QtEndian>

bool ConfigRecord::FromBytes(const QByteArray& bytes)
{
    // Resetting the whole record keeps fields of an earlier value from surviving a short one;
    // bytes beyond the sixteenth are ignored.
    if (bytes.size() < kSize) {
        *this = ConfigRecord{};
        return false;
    }
    const char* p = bytes.constData();
    deviceAccess = qFromLittleEndian<qint32>(p);
    searchMode = qFromLittleEndian<qint32>(p + 4);
    newIdAssignment = qFromLittleEndian<qint32>(p + 8);
    messageFlags = qFromLittleEndian<quint32>(p + 12);
    return true;
}

QByteArray ConfigRecord::ToBytes() const
{
    QByteArray out(kSize, '\0');
    char* p = out.data();
    qToLittleEndian<qint32>(deviceAccess, p);
    qToLittleEndian<qint32>(searchMode, p + 4);
    qToLittleEndian<qint32>(newIdAssignment, p + 8);
    qToLittleEndian<quint32>(messageFlags, p + 12);
    return out;
}
