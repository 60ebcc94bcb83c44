// The book difference: what a write changes per kind, compared as the library's packed records.
#include "document/CAdrBookDiff.h"
#include "model/CAdrData.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Change = CAdrBookDiff::Change;

// The starting book of the printer tests: eight items, made up of three faxes, one each of e-mail,
// server, fax group and e-mail group, and the message. The expected strings and counts below
// depend on these IDs and names. Fax 3 belongs to no group, while e-mail 4 is the only member of
// its group.
CAdrData Printer()
{
    CAdrData d;
    for (quint16 id : {1, 2, 3}) {
        CAdrMemberAioFax f;
        f.SetID(id);
        f.SetName(u"Fax %1"_s.arg(id));
        f.SetNumber(u"555-%1"_s.arg(id));
        d.PutAioFax(&f);
    }
    CAdrGroupAioFax fg;
    fg.SetID(1);
    fg.SetName(u"Sales"_s);
    fg.AddMember(1);
    fg.AddMember(2);
    d.PutAioFaxGroup(&fg);
    CAdrMemberAioEmail e;
    e.SetID(4);
    e.SetName(u"Mail"_s);
    e.SetAddress(u"a@example.org"_s);
    d.PutAioEmail(&e);
    CAdrGroupAioEmail eg;
    eg.SetID(2);
    eg.SetName(u"Mailers"_s);
    eg.AddMember(4);
    d.PutAioEmailGroup(&eg);
    CAdrMemberAioServer s;
    s.SetID(5);
    s.SetName(u"Scans"_s);
    s.SetServerName(u"pc"_s);
    // Contains "secret" so that printer() can search the described items for a leaked password.
    // Any replacement value must keep that word.
    s.SetLoginPassword(u"old-secret"_s);
    s.SetServerType(CAdrMemberAioServer::kTypeSmb);
    d.PutAioServer(&s);
    CAdrSubComm sc;
    sc.SetSubject(u"Scan"_s);
    sc.SetBody(u"Attached"_s);
    d.SetSubComm(&sc);
    return d;
}

// The update time is a fixed number rather than the current time, so two calls build equal books.
CAdrData PcFax()
{
    CAdrData d;
    CAdrMemberPcFax p;
    p.SetID(7);
    p.SetName(u"Alice"_s);
    p.SetFaxNumber(u"0123"_s);
    p.SetUpdatedOn(1700000000);
    d.PutPcFax(&p);
    CAdrGroupPcFax g;
    g.SetID(1);
    g.SetName(u"Friends"_s);
    g.AddMember(7);
    d.PutPcFaxGroup(&g);
    return d;
}

// One expected item, written as "kind:change:id:name:fields".
QString Describe(const CAdrBookDiff::Item& i)
{
    return u"%1:%2:%3:%4:%5"_s.arg(CAdrBookDiff::KindKey(i.kind), CAdrBookDiff::ChangeKey(i.change))
        .arg(i.id)
        .arg(i.name, CAdrBookDiff::FieldKeys(i.fields).join(u','));
}

using Edit = std::function<void(CAdrData&)>;

} // namespace

// Each test edits a copy of a known book and compares it with the original. Qt Test calls printer
// once for each row of printer_data; the other slots run once.
class TestBookDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printer_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("expected");

        // Guards against false differences: comparing a book with its plain copy must give no
        // items.
        QTest::newRow("unchanged") << Edit([](CAdrData&) {}) << QStringList();
        // The record is read, changed and put back under the same ID, so it counts as changed
        // rather than removed and added. The item carries the new name and lists only the field
        // that differs.
        QTest::newRow("fax renamed, number kept") << Edit([](CAdrData& d) {
            CAdrMemberAioFax f;
            d.GetAioFax(2, &f);
            f.SetName(u"Bob"_s);
            d.PutAioFax(&f);
        }) << QStringList{u"fax:changed:2:Bob:name"_s};
        // Faxes come before e-mails, and within a kind the ID decides, so removed 3 precedes added
        // 9. Added and removed items list no fields, hence the trailing colon, and a removed item
        // shows its old name. E-mail 4 was in group 2, yet no change of that group is expected.
        QTest::newRow("added and removed, ascending by ID") << Edit([](CAdrData& d) {
            d.DeleteRecord(ADR_AIOFAX, 3);
            CAdrMemberAioFax f;
            f.SetID(9);
            f.SetName(u"New"_s);
            d.PutAioFax(&f);
            d.DeleteRecord(ADR_AIOEMAIL, 4);
        }) << QStringList{u"fax:removed:3:Fax 3:"_s, u"fax:added:9:New:"_s, u"email:removed:4:Mail:"_s};
        // Membership goes from 1 and 2 to 1 alone and is reported once as "members", without
        // naming who left.
        QTest::newRow("group membership") << Edit([](CAdrData& d) {
            CAdrGroupAioFax g;
            d.GetAioFaxGroup(1, &g);
            g.RemoveMember(2);
            d.PutAioFaxGroup(&g);
        }) << QStringList{u"faxGroup:changed:1:Sales:members"_s};
        QTest::newRow("e-mail group name and members") << Edit([](CAdrData& d) {
            CAdrGroupAioEmail g;
            d.GetAioEmailGroup(2, &g);
            g.SetName(u"All"_s);
            g.RemoveMember(4);
            d.PutAioEmailGroup(&g);
        }) << QStringList{u"emailGroup:changed:2:All:name,members"_s};
        // The password is set before the port, but the port is expected first: fields follow the
        // order of the diff, not that of the edits.
        QTest::newRow("server password shows as a field only") << Edit([](CAdrData& d) {
            CAdrMemberAioServer s;
            d.GetAioServer(5, &s);
            s.SetLoginPassword(u"new-secret"_s);
            s.SetPort(445);
            d.PutAioServer(&s);
        }) << QStringList{u"server:changed:5:Scans:port,loginPassword"_s};
        // The message has neither ID nor name, which gives 0 and an empty name between the colons.
        // The subject is kept, so only the body is listed.
        QTest::newRow("message body") << Edit([](CAdrData& d) {
            CAdrSubComm sc;
            d.GetSubComm(&sc);
            sc.SetBody(u"Other"_s);
            d.SetSubComm(&sc);
        }) << QStringList{u"emailMessage:changed:0::body"_s};
        // The added PC fax member and group would show up if the printer comparison looked at
        // every kind in the data.
        QTest::newRow("PC fax kinds are not part of it") << Edit([](CAdrData& d) {
            const CAdrData pc = PcFax();
            d.CopyKindsFrom(&pc, ADR_PCFAX | ADR_PCFAXGROUP);
        }) << QStringList();
    }

    void printer()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, expected);
        const CAdrData before = Printer();
        // The edit works on a copy, so everything a row leaves alone is equal on both sides.
        CAdrData after = before;
        edit(after);
        const CAdrBookDiff diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, &before, after);
        QVERIFY(diff.Ok());
        QStringList got;
        for (const auto& item : diff.Items())
            got << Describe(item);
        // Compares the whole list, so a surplus item or a different order fails as well.
        QCOMPARE(got, expected);
        QCOMPARE(diff.IsEmpty(), expected.isEmpty());
        // Names are part of the described text but field values are not. Both the old and the new
        // password contain the word, so either one appearing would be caught.
        for (const auto& item : diff.Items())
            QVERIFY(!Describe(item).contains(u"secret"_s));
    }

    // A name keeps 32 characters on the device: a difference beyond them is not sent.
    void differencePastTheFieldWidth()
    {
        CAdrData before = Printer();
        CAdrMemberAioFax f;
        before.GetAioFax(1, &f);
        // The long name goes into `before` as well, so the names are 36 and 37 characters long and
        // first differ at character 33. With 32 kept, both sides are the same 32 letters and no
        // change remains.
        f.SetName(QString(32, u'x') + u"tail"_s);
        before.PutAioFax(&f);
        CAdrData after = before;
        f.SetName(QString(32, u'x') + u"other"_s);
        after.PutAioFax(&f);
        QVERIFY(CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, &before, after).IsEmpty());
    }

    // Two faxes are deleted and the third gets a new number, giving 2 removed and 1 changed. The
    // last two checks make sure that a change type or kind without items counts as 0. The fax
    // group loses both its members' records here, but its count isn't checked.
    void countsPerKind()
    {
        const CAdrData before = Printer();
        CAdrData after = before;
        after.DeleteRecord(ADR_AIOFAX, 1);
        after.DeleteRecord(ADR_AIOFAX, 2);
        CAdrMemberAioFax f;
        after.GetAioFax(3, &f);
        f.SetNumber(u"999"_s);
        after.PutAioFax(&f);
        const CAdrBookDiff diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, &before, after);
        QCOMPARE(diff.Count(ADR_AIOFAX, Change::Removed), 2);
        QCOMPARE(diff.Count(ADR_AIOFAX, Change::Changed), 1);
        QCOMPARE(diff.Count(ADR_AIOFAX, Change::Added), 0);
        QCOMPARE(diff.Count(ADR_AIOEMAIL, Change::Removed), 0);
    }

    // Without a book read, the update replaces the device's book: everything is added,
    // the e-mail message included.
    void nothingReadMeansAllAdded()
    {
        const CAdrData next = Printer();
        const CAdrBookDiff diff =
            CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, static_cast<const CAdrData*>(nullptr), next);
        QVERIFY(diff.Ok());
        // Three faxes plus one each of the five other kinds, 8 in all. A record added to Printer()
        // must be added here too.
        QCOMPARE(diff.Items().size(), 3 + 1 + 1 + 1 + 1 + 1);
        for (const auto& item : diff.Items())
            QCOMPARE(item.change, Change::Added);
        // The message is expected after all records and groups.
        QCOMPARE(diff.Items().last().kind, ADR_SUBCOMM);
    }

    // Covers the other book. The company was unset before and the time moves on by 100, so both
    // appear as changed fields of one item. The deleted group is reported under its old name,
    // after the member.
    void pcFax()
    {
        const CAdrData before = PcFax();
        CAdrData after = before;
        CAdrMemberPcFax p;
        after.GetPcFax(7, &p);
        p.SetCompany(u"ACME"_s);
        p.SetUpdatedOn(1700000100);
        after.PutPcFax(&p);
        after.DeleteRecord(ADR_PCFAXGROUP, 1);
        const CAdrBookDiff diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::PcFax, &before, after);
        QVERIFY(diff.Ok());
        QStringList got;
        for (const auto& item : diff.Items())
            got << Describe(item);
        QCOMPARE(got, (QStringList{u"pcFax:changed:7:Alice:company,updatedOn"_s, u"pcFaxGroup:removed:1:Friends:"_s}));
    }
};

// Runs on QCoreApplication, so the test needs no display. The moc file is included because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestBookDiff)
#include "TestBookDiff.moc"
