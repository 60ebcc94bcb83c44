#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// One row of the membership lists: an entry or group ID and its name.
struct _IDMEMBER
{
    quint16 id = 0;
    QString name;
    bool operator==(const _IDMEMBER&) const = default;
};

using IdMemberList = QList<_IDMEMBER>;

// What a caller hands the membership picker.
struct _EDITMEMBERPARAM
{
    enum Mode : quint16 {
        MembersOfGroup = 0, // choose the members of one group
        GroupsOfEntry = 1,  // choose the groups of one entry
    };
    enum BookKind : quint16 { BookAioFax = 0, BookAioEmail = 1, BookPcFax = 3 };

    const IdMemberList* selectable = nullptr; // ascending by ID
    const IdMemberList* current = nullptr;
    quint16 mode = MembersOfGroup;
    QIcon bigIcon;   // null: keep the default
    QString caption; // empty: no caption
    QIcon itemIcon;  // null: rows have no image
    qint32 noIdColumn = 0;
    quint16 bookKind = BookAioFax;
    qint32 limit = 0; // most members one group of the book may hold
};
