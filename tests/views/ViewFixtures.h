/*
 * Fills in-memory address books for the view tests and benchmarks. Each Add helper sets the fields
 * of one local record and hands its address to the matching Put call on the book the caller
 * supplies. SmallBook and FullBook are built from these helpers and return the finished book by
 * value. Groups name their members by ID only, and both builders add the contacts of a kind before
 * the groups that refer to them. The helpers check neither IDs nor lengths, so the caller picks
 * valid ones.
 */
#pragma once

#include "model/CAdrData.h"

#include <QString>

// Records for the view tests and benchmarks.
namespace fixtures {

inline void AddFax(CAdrData& d, quint16 id, const QString& name, const QString& number, bool modified = false)
{
    CAdrMemberAioFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetNumber(number);
    r.SetModified(modified ? 1 : 0);
    d.PutAioFax(&r);
}

inline void AddEmail(CAdrData& d, quint16 id, const QString& name, const QString& address)
{
    CAdrMemberAioEmail r;
    r.SetID(id);
    r.SetName(name);
    r.SetAddress(address);
    d.PutAioEmail(&r);
}

// Path and login name are the same for all servers made here; a test that needs them to differ has
// to build its own record.
inline void AddServer(CAdrData& d, quint16 id, const QString& name, quint16 type, const QString& server,
                      const QString& share, int port)
{
    CAdrMemberAioServer r;
    r.SetID(id);
    r.SetName(name);
    r.SetServerType(type);
    r.SetServerName(server);
    r.SetShareName(share);
    r.SetPath(QStringLiteral("scans"));
    r.SetLoginName(QStringLiteral("scanner"));
    r.SetPort(port);
    d.PutAioServer(&r);
}

inline void AddPcFax(CAdrData& d, quint16 id, const QString& name, const QString& number, const QString& company = {},
                     const QString& note = {}, qint64 updated = 0)
{
    CAdrMemberPcFax r;
    r.SetID(id);
    r.SetName(name);
    r.SetFaxNumber(number);
    r.SetCompany(company);
    r.SetNote(note);
    r.SetUpdatedOn(updated);
    d.PutPcFax(&r);
}

// G selects both the record type and the list it goes to. Types other than the two Aio groups take
// the last branch.
template <class G> void AddGroup(CAdrData& d, quint16 id, const QString& name, std::initializer_list<quint16> members)
{
    G g;
    g.SetID(id);
    g.SetName(name);
    for (const quint16 m : members)
        g.AddMember(m);
    // The choice must be made at compile time: with a plain if, each Put call would have to accept
    // a pointer to every group type.
    if constexpr (std::is_same_v<G, CAdrGroupAioFax>)
        d.PutAioFaxGroup(&g);
    else if constexpr (std::is_same_v<G, CAdrGroupAioEmail>)
        d.PutAioEmailGroup(&g);
    else
        d.PutPcFaxGroup(&g);
}

// A few records of every kind.
inline CAdrData SmallBook()
{
    // IDs count separately for each kind, so ID 1 occurs in several lists. The fax IDs have gaps,
    // fax 3 is in both groups and fax 12 is in none.
    CAdrData d;
    AddFax(d, 3, QStringLiteral("Tokyo Office"), QStringLiteral("0311112222"));
    AddFax(d, 9, QStringLiteral("Berlin"), QStringLiteral("0301234567"), true);
    AddFax(d, 12, QStringLiteral("admin desk"), QStringLiteral("5550100"));
    AddGroup<CAdrGroupAioFax>(d, 1, QStringLiteral("Sales"), {3, 9});
    AddGroup<CAdrGroupAioFax>(d, 2, QStringLiteral("Admin"), {3});
    AddEmail(d, 1, QStringLiteral("Kim"), QStringLiteral("kim@example.com"));
    AddEmail(d, 2, QStringLiteral("tango"), QStringLiteral("t@example.org"));
    AddGroup<CAdrGroupAioEmail>(d, 1, QStringLiteral("Team"), {1, 2});
    AddServer(d, 1, QStringLiteral("Share PC"), 1, QStringLiteral("192.0.2.10"), QStringLiteral("SCANS"), 445);
    AddServer(d, 2, QStringLiteral("Ftp Box"), 0, QStringLiteral("ftp.example.net"), QStringLiteral("unused"), 21);
    AddPcFax(d, 1, QStringLiteral("big tango"), QStringLiteral("0123"), QStringLiteral("Sales Dept"),
             QStringLiteral("first line\r\nsecond line"), 1700000000);
    AddPcFax(d, 2, QStringLiteral("Zeta"), QStringLiteral("0456"), QStringLiteral("Zeta Ltd"), {}, 1600000000);
    AddGroup<CAdrGroupPcFax>(d, 1, QStringLiteral("Customers"), {1, 2});
    return d;
}

// Every kind filled to its maximum, names at their widest, fax groups of 200 members.
inline CAdrData FullBook()
{
    CAdrData d;
    // Names are cut to 32 characters: ID 1 gives "Fax contact 1 Northern Branch Of". From ID 100
    // on the cut falls right after "Branch ", so the name ends in a space. The number is padded to
    // six digits, 0301000001 for ID 1.
    for (quint16 id = 1; id <= 200; ++id)
        AddFax(d, id, QStringLiteral("Fax contact %1 Northern Branch Office").arg(id).left(32),
               QStringLiteral("0301%1").arg(id, 6, 10, QLatin1Char('0')));
    for (quint16 g = 1; g <= 6; ++g) {
        CAdrGroupAioFax group;
        group.SetID(g);
        group.SetName(QStringLiteral("Fax group %1").arg(g));
        for (quint16 m = 1; m <= 200; ++m)
            group.AddMember(m);
        d.PutAioFaxGroup(&group);
    }
    for (quint16 id = 1; id <= 100; ++id)
        AddEmail(d, id, QStringLiteral("Mail contact %1 Southern Branch Office").arg(id).left(32),
                 QStringLiteral("user%1@example.com").arg(id));
    // Each group takes the next ten contacts, so group 3 holds 21 to 30 and no address is in two
    // groups.
    for (quint16 g = 1; g <= 10; ++g) {
        CAdrGroupAioEmail group;
        group.SetID(g);
        group.SetName(QStringLiteral("Mail group %1").arg(g));
        for (quint16 m = 1; m <= 10; ++m)
            group.AddMember(quint16((g - 1) * 10 + m));
        d.PutAioEmailGroup(&group);
    }
    // Odd IDs get type 1 with port 445, even IDs type 0 with port 21.
    for (quint16 id = 1; id <= 32; ++id)
        AddServer(d, id, QStringLiteral("Server %1").arg(id), id % 2, QStringLiteral("192.0.2.%1").arg(id),
                  QStringLiteral("SHARE%1").arg(id), id % 2 ? 445 : 21);
    // The remainder gives 37 company names, 0 to 36, so many contacts share one.
    for (quint16 id = 1; id <= 500; ++id)
        AddPcFax(d, id, QStringLiteral("PC contact %1 Eastern Branch Office").arg(id).left(32),
                 QStringLiteral("0455%1").arg(id, 5, 10, QLatin1Char('0')), QStringLiteral("Company %1").arg(id % 37),
                 QStringLiteral("note %1").arg(id), 1600000000 + id * 3600);
    for (quint16 g = 1; g <= 500; ++g) {
        CAdrGroupPcFax group;
        group.SetID(g);
        group.SetName(QStringLiteral("PC group %1").arg(g));
        // Steps of 7 reach at most 203, less than 500, so the 30 members of a group are distinct.
        // The + 1 after the remainder keeps IDs within 1 to 500: group 1 holds 2, 9 and so on up
        // to 205, group 500 starts with 1 and 8.
        for (quint16 m = 0; m < 30; ++m)
            group.AddMember(quint16((g + m * 7) % 500 + 1));
        d.PutPcFaxGroup(&group);
    }
    return d;
}

} // namespace fixtures
