#pragma once

#include <QMetaType>
#include <QString>

// One device found by a search: its name ("SysName"), location ("SysLocation"), the second text
// the library reports with the device, and its address.
struct _SEARCHRESULT
{
    QString strName;
    QString strLocation;
    QString strText;
    QString strAddress;
};
