/*
 * Converts panel lock passwords and device status codes between their stored, shown and sent
 * forms. The functions keep no state, and a negative password means none in each of them.
 */
#include "distribution/DistributionRules.h"

#include "resources/StringTable.h"

namespace abe {

namespace {

constexpr int kPanelLockDigits = 4;

} // namespace

PanelLockInput ClassifyPanelLock(const QString& text, int* value)
{
    if (text.isEmpty())
        return PanelLockInput::Empty;
    if (text.size() != kPanelLockDigits)
        return PanelLockInput::Incomplete;
    int number = 0;
    for (const QChar c : text) {
        // Only ASCII digits pass, because the subtraction below is right for them alone.
        if (c < u'0' || c > u'9')
            return PanelLockInput::Incomplete;
        // Leading zeros are accepted: "0042" runs through 0, 0, 4 and ends at 42.
        number = number * 10 + (c.unicode() - u'0');
    }
    if (value)
        *value = number;
    return PanelLockInput::Complete;
}

QString PanelLockEditText(int password)
{
    if (password < 0)
        return {};
    // Padding turns 42 into "0042", which ClassifyPanelLock accepts as Complete again.
    return QStringLiteral("%1").arg(password, kPanelLockDigits, 10, QLatin1Char('0'));
}

QString PanelLockMarker(int password)
{
    return password >= 0 ? QStringLiteral("****") : QString();
}

quint16 PanelLockWireValue(int password)
{
    // The upper bound matters as well, since the cast would wrap: 70000 would become 4464.
    return password >= 0 && password <= 9999 ? quint16(password) : kPanelLockNone;
}

int DistStatusStringId(qint32 status)
{
    // Compared unsigned, so -1 (not sent) arrives as 0xFFFFFFFF.
    switch (quint32(status)) {
    case 0:
        return 158; // "Successful"
    case 0x20000003u:
        return 159; // "Password Authentication Error"
    case 0x20000012u:
        return 160; // a fax waits in the delay queue
    case 0x20000004u:
        return 161; // "Process canceled."
    case 0x22010002u:
        return 162; // "Connection Error"
    case kDistStatusNotRead:
        return 2694;
    case kDistStatusNoBackup:
        return 2695;
    case quint32(kDistNotSent):
        return 0;
    default:
        return 163; // "Failed"
    }
}

QString DistStatusText(qint32 status)
{
    const int id = DistStatusStringId(status);
    return id ? Str(id) : QString();
}

} // namespace abe
