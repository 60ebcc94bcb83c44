#pragma once

#include <QString>
#include <QtGlobal>

class CAdrData;

namespace abe {

// The part of the interface gateway the document drives: the device read and update and the
// PC fax file. The program's implementation forwards to CAdrInputOutput; tests script it. The
// result codes are the gateway's (0 success, 10 cancelled, 12-15 device conditions, ...).
class IDocGateway
{
public:
    virtual ~IDocGateway() = default;

    virtual int SetDestinationDevice(int connection, const QString& address) = 0;
    virtual quint16 ReadDevice(CAdrData* data) = 0;
    virtual quint16 UpdateDevice(CAdrData* data) = 0;
    // The gateway holds the device data of an earlier read or update to write against.
    virtual bool HasDeviceData() const = 0;

    virtual quint16 OpenPcFaxFile(CAdrData* data, QString& path, bool fallback) = 0;
    virtual quint16 WritePcFaxFile(const CAdrData* data, const QString& path) = 0;
    virtual quint16 UpdatePcFaxFile(const CAdrData* data, const QString& path) = 0;
};

// How messages name a device: "ZP-DN41 at 192.168.1.20", or on the USB cable (connection 0).
QString DeviceLabel(int connection, const QString& address);

} // namespace abe
