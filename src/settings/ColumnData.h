#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// One list column of the column model: id (0-15), width in pixels and title.
struct _COLUMNDATA
{
    quint16 nIndex = 0;
    qint32 nWidth = 0;
    QString strTitle;
};

// Displayed columns, first to last, by column id.
using ColumnOrder = std::vector<quint16>;
