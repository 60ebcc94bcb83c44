/*
 * Turns the text naming a device into a connection type and an address, or refuses it. Parse tries
 * the forms in a fixed order: USB, bracketed IPv6, bare IPv6, then a host name or IPv4 address
 * with an optional port. Display gives back "usb" or the stored address.
 */
#include "cli/DeviceTarget.h"

#include "discovery/DeviceAddress.h"

#include <QStringList>

namespace {

bool IsPort(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    // toInt accepts a leading plus sign, so "+80" has to be refused separately.
    return ok && !text.startsWith(u'+') && port >= 1 && port <= 65535;
}

bool IsHostName(const QString& text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    // Stays true while only digits and dots are seen; such text must then be a valid IPv4 address.
    bool allNumeric = true;
    for (const QString& label : text.split(u'.')) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label) {
            const bool alnum = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
            if (!alnum && c != u'-')
                return false;
            if (!c.isDigit())
                allNumeric = false;
        }
    }
    // "10.0.0.300" is a mistyped address, not a name.
    return !allNumeric || abe::IsValidIPv4Address(text);
}

} // namespace

bool DeviceTarget::Parse(const QString& text, DeviceTarget& out)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0) {
        out.connection = 0;
        out.address.clear();
        return true;
    }
    out.connection = 1;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        // For "[::1]:80" the bracket closes at index 4, so mid(1, 3) yields "::1" and ":80"
        // remains for the port check.
        if (close < 0 || !abe::IsValidIPv6Address(t.mid(1, close - 1)))
            return false;
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(u':') && IsPort(rest.mid(1))))
            return false;
        out.address = t;
        return true;
    }
    // Must come before the port split, which would take the last group of a bare IPv6 address for
    // a port.
    if (abe::IsValidIPv6Address(t)) {
        out.address = abe::StoredDeviceAddress(t);
        return true;
    }
    QString host = t;
    if (const qsizetype colon = t.lastIndexOf(u':'); colon >= 0) {
        if (!IsPort(t.mid(colon + 1)))
            return false;
        host = t.left(colon);
    }
    if (!IsHostName(host))
        return false;
    // Only the host part was checked as a name; the stored address keeps the port.
    out.address = t;
    return true;
}

QString DeviceTarget::Display() const
{
    return connection == 0 ? QStringLiteral("usb") : address;
}
