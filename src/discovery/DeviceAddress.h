#pragma once

#include <QString>

// The validity rule for device addresses typed by the user or used as a search subnet.
namespace abe {

// Four dot-separated parts of 1-3 decimal digits, each below 256.
bool IsValidIPv4Address(const QString& text);

// Groups of 1-4 hex digits separated by ":", at most one "::", eight groups without it and at
// most seven with it, then an optional "%" zone of letters, digits, "_", "-" or ".".
bool IsValidIPv6Address(const QString& text);

bool IsValidDeviceAddress(const QString& text);

// A valid IPv4 address in plain decimal, leading zeros dropped ("192.168.001.010" becomes
// "192.168.1.10"), so that nothing downstream reads a padded part as octal. Any other text is
// returned unchanged.
QString DecimalIPv4Address(const QString& text);

// The form kept in the settings and handed to the library: IPv4 in plain decimal, IPv6 in
// brackets.
QString StoredDeviceAddress(const QString& validAddress);

// An address as shown for editing: leading and trailing "[", "]" and spaces removed.
QString EditableDeviceAddress(const QString& stored);

} // namespace abe
