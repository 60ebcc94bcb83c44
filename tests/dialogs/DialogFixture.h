/*
 * Fills a phone book record or group through its setters and returns it by value, so that a test
 * can keep it in a local and pass its address to the matching Put call of CAdrData.
 */
#pragma once

#include "model/CAdrData.h"

#include <QDialog>
#include <QString>

#include <initializer_list>

// Small builders of snapshots for the dialog tests.
namespace fixture {

inline CAdrMemberAioFax Fax(quint16 id, const QString& name, const QString& number)
{
    CAdrMemberAioFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetNumber(number);
    return r;
}

inline CAdrMemberAioEmail Email(quint16 id, const QString& name, const QString& address)
{
    CAdrMemberAioEmail r;
    r.SetID(id);
    r.SetName(name);
    r.SetAddress(address);
    return r;
}

inline CAdrMemberPcFax PcFax(quint16 id, const QString& name, const QString& number)
{
    CAdrMemberPcFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetFaxNumber(number);
    return r;
}

template <class G> G Group(quint16 id, const QString& name, std::initializer_list<quint16> members = {})
{
    G g;
    g.SetID(id);
    g.SetName(name);
    // Each listed ID gets mark 1; with the default empty list the group has no members.
    for (quint16 m : members)
        g.SetMemberMark(m, 1);
    return g;
}

} // namespace fixture
