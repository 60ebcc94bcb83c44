#pragma once

#include <QByteArray>
#include <QtGlobal>

// The "Config" settings value: four 32-bit little-endian words, 16 bytes.
struct ConfigRecord
{
    // Bit of `messageFlags`: do not show the "Unable to connect to the device" caution again.
    static constexpr quint32 kSuppressConnectCaution = 0x1;
    static constexpr int kSize = 16;

    qint32 deviceAccess = 1;    // read the device only while 1, write it only while non-zero
    qint32 searchMode = 1;      // non-zero: search while typing; 0: search on Enter
    qint32 newIdAssignment = 1; // New Speed Dial Assignment: 1 smallest, otherwise largest
    quint32 messageFlags = 0;   // message suppression bits

    // Reads the first 16 bytes; false (and the defaults) when fewer are given.
    bool FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    friend bool operator==(const ConfigRecord&, const ConfigRecord&) = default;
};
