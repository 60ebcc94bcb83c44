#pragma once

#include <QString>
#include <QtGlobal>

// One device of the distribution list. The check mark is kept by the list (CDistDeviceList).
struct _DEVICEITEMDATA
{
    QString strName;     // as the search reported it; empty for a device added by hand
    QString strAddress;  // IPv4 dotted decimal or IPv6, as found or typed (no brackets)
    int nPassword = -1;  // panel lock password 0-9999, -1 for none
    qint32 nStatus = -1; // result of the last send, -1 not sent
    int bManual = 0;     // 1: added with "Manually add using IP Address..."
    int bSavedCheck = 0; // the check mark, saved while a new search runs
};
