#pragma once

#include "model/CAdrData.h"

#include <QList>
#include <QString>

// What an export or a printout covers, and the table it prints.
namespace abe::contacts {

// The entries a tree node shows: fax, e-mail and PC fax entries of its book (server entries
// hold no contact and are left out). Groups come along so that memberships can be named.
CAdrData EntriesOfNode(const CAdrData& current, int nodeKind);
// The entries of the selected list rows; a group row stands for its members.
CAdrData EntriesOfKeys(const CAdrData& current, const QList<quint32>& keys);
// Fax, e-mail and PC fax entries.
int ContactEntryCount(const CAdrData& data);

// The names of the groups of `all` that list the entry, in ID order, comma separated.
QString GroupNamesOf(const CAdrData& all, quint16 kind, quint16 id);

struct PrintRow
{
    QString name;
    QString value; // number or address
    QString groups;
    QString company; // PC fax entries only
};

struct PrintSection
{
    quint16 kind = 0; // ADR_AIOFAX, ADR_AIOEMAIL or ADR_PCFAX
    QString title;
    QStringList columns;
    QList<PrintRow> rows;
};

// One section per kind that `chosen` holds, rows in the locale's name order; groups are
// looked up in `all`.
QList<PrintSection> BuildPrintSections(const CAdrData& all, const CAdrData& chosen);

} // namespace abe::contacts
