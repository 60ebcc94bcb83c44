#pragma once

#include <QList>
#include <QString>

class CAdrData;

namespace cli {

// What writing one book over another changes in one kind of the Printer Address Book.
struct KindChanges
{
    QString kind; // fax, fax_groups, email, email_groups, servers, message
    int label = 0; // its string id
    QList<quint16> added;
    QList<quint16> changed;
    QList<quint16> removed;
};

// The kinds that differ between what a device holds and the book to write, in book order.
QList<KindChanges> BookChanges(const CAdrData& current, const CAdrData& target);

} // namespace cli
