/*
 * Checks device addresses as plain text and converts them between the typed, stored and editable
 * forms. The checks look at characters alone and resolve nothing; the IPv6 check first cuts off a
 * zone, then counts the groups on each side of a "::". The stored form is built on these checks,
 * so text that passes neither of them comes back unchanged.
 */
#include "discovery/DeviceAddress.h"

#include <QStringList>

namespace abe {
namespace {

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsHexGroup(QStringView group)
{
    if (group.isEmpty() || group.size() > 4)
        return false;
    for (const QChar c : group) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

bool IsZone(QStringView zone)
{
    if (zone.isEmpty())
        return false;
    for (const QChar c : zone) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// Counts the hex groups on one side of an address. An empty part is valid and counts 0, since
// "::1" has nothing on its left; a stray colon, as in "1::2:", splits off an empty group and
// clears ok.
int CountGroups(QStringView part, bool& ok)
{
    ok = true;
    if (part.isEmpty())
        return 0;
    int count = 0;
    for (const QStringView group : part.split(u':')) {
        if (!IsHexGroup(group)) {
            ok = false;
            return 0;
        }
        ++count;
    }
    return count;
}

} // namespace

bool IsValidIPv4Address(const QString& text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
            // With at most three digits value stays at 999 or below, so it cannot overflow.
            value = value * 10 + (c.unicode() - u'0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

bool IsValidIPv6Address(const QString& text)
{
    QStringView address(text);
    if (const qsizetype percent = address.indexOf(u'%'); percent >= 0) {
        if (!IsZone(address.mid(percent + 1)))
            return false;
        address = address.left(percent);
    }
    const qsizetype doubleColon = address.indexOf(u"::");
    bool ok = true;
    if (doubleColon < 0)
        return CountGroups(address, ok) == 8 && ok;
    // Starting one character after the first match also catches ":::", where the two pairs
    // overlap.
    if (address.indexOf(u"::", doubleColon + 1) >= 0)
        return false;
    bool okLeft = true;
    bool okRight = true;
    const int groups =
        CountGroups(address.left(doubleColon), okLeft) + CountGroups(address.mid(doubleColon + 2), okRight);
    return okLeft && okRight && groups <= 7;
}

bool IsValidDeviceAddress(const QString& text)
{
    return IsValidIPv4Address(text) || IsValidIPv6Address(text);
}

QString DecimalIPv4Address(const QString& text)
{
    if (!IsValidIPv4Address(text))
        return text;
    QStringList parts = text.split(u'.');
    for (QString& part : parts)
        part = QString::number(part.toInt());
    return parts.join(u'.');
}

QString StoredDeviceAddress(const QString& validAddress)
{
    // Text already in brackets fails this check and passes through as it is, so brackets are not
    // doubled.
    if (IsValidIPv6Address(validAddress))
        return u'[' + validAddress + u']';
    return DecimalIPv4Address(validAddress);
}

QString EditableDeviceAddress(const QString& stored)
{
    // " [fe80::1] " becomes "fe80::1"; text made only of these characters becomes empty.
    qsizetype begin = 0;
    qsizetype end = stored.size();
    const auto trimmed = [](QChar c) { return c == u'[' || c == u']' || c == u' '; };
    while (begin < end && trimmed(stored.at(begin)))
        ++begin;
    while (end > begin && trimmed(stored.at(end - 1)))
        --end;
    return stored.mid(begin, end - begin);
}

} // namespace abe
