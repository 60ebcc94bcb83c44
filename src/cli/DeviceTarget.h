#pragma once

#include <QString>

// A device named on the command line or in an inventory: "usb" for the USB connection, else a
// network address as the library takes it (IPv4, IPv6 in brackets or bare, a host name, each
// optionally with ":port" — IPv6 with a port only in brackets).
struct DeviceTarget
{
    int connection = 1; // 0 USB, 1 network
    QString address;    // for the library; IPv6 in brackets

    // False for text that is no device address at all.
    static bool Parse(const QString& text, DeviceTarget& out);
    QString Display() const;
};
