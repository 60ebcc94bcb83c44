/*
 * Checks address book entries and groups on their own, without a history: ID ranges, group
 * capacity, copying, equality and display texts. The data-driven range tests create records by
 * kind through two factories and work through the base classes, while the rest use concrete types.
 * Rejected input shows up as a thrown int, which Thrown turns into a value that can be compared.
 * Several tests also pin down what a record looks like after a call was refused, since callers go
 * on using it.
 */
#include "model/CAdrGroupAioEmail.h"
#include "model/CAdrGroupAioFax.h"
#include "model/CAdrGroupPcFax.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"
#include "model/CAdrMemberAioServer.h"
#include "model/CAdrMemberPcFax.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A kind not listed yields a PC fax entry, so a group kind passed by mistake would not fail here.
// The test that uses this compares GetKind with the request to catch that.
std::unique_ptr<CAdrMember> MakeMember(quint16 kind)
{
    switch (kind) {
    case ADR_AIOFAX:
        return std::make_unique<CAdrMemberAioFax>();
    case ADR_AIOEMAIL:
        return std::make_unique<CAdrMemberAioEmail>();
    case ADR_AIOSERVER:
        return std::make_unique<CAdrMemberAioServer>();
    default:
        return std::make_unique<CAdrMemberPcFax>();
    }
}

// As with the entries, the PC fax group is the fallback for a kind that is not listed.
std::unique_ptr<CAdrGroup> MakeGroup(quint16 kind)
{
    switch (kind) {
    case ADR_AIOFAXGROUP:
        return std::make_unique<CAdrGroupAioFax>();
    case ADR_AIOEMAILGROUP:
        return std::make_unique<CAdrGroupAioEmail>();
    default:
        return std::make_unique<CAdrGroupPcFax>();
    }
}

// Runs f and returns the int it threw, or -1 when it did not throw.
template <class F> int Thrown(F&& f)
{
    // Only an int is caught; another exception type passes through to the test runner. The result
    // -1 is unambiguous only as long as no error code has that value.
    try {
        f();
    } catch (int e) {
        return e;
    }
    return -1;
}

} // namespace

class TestAdrRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setId_data();
    void setId();
    void groupCapacity_data();
    void groupCapacity();
    void idAndCountTexts();
    void copyGroupKeepsMemberRangeOnly();
    void copyFromNullOrSelf();
    void serverCopyRejectsInvalidType();
    void serverTexts();
    void equalityIgnoresTimeAndFlag();
    void equalityComparesFields_data();
    void equalityComparesFields();
    void memberDifference();
    void groupEqualityIgnoresMarksOutsideMembership();
    void updatedOnText();
    void valueCopyOfUnnumberedRecord();
};

// The rows sit on the edges of the ranges: the last valid ID and the first one past it, and 0,
// which means that no ID is set. The column is an int, and 65535 still fits the quint16 that SetID
// takes.
void TestAdrRecords::setId_data()
{
    QTest::addColumn<quint16>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");
    QTest::addRow("fax 0") << ADR_AIOFAX << 0 << false;
    QTest::addRow("fax 1") << ADR_AIOFAX << 1 << true;
    QTest::addRow("fax 200") << ADR_AIOFAX << 200 << true;
    QTest::addRow("fax 201") << ADR_AIOFAX << 201 << false;
    QTest::addRow("fax 65535") << ADR_AIOFAX << 65535 << false;
    QTest::addRow("email 100") << ADR_AIOEMAIL << 100 << true;
    QTest::addRow("email 101") << ADR_AIOEMAIL << 101 << false;
    QTest::addRow("server 32") << ADR_AIOSERVER << 32 << true;
    QTest::addRow("server 33") << ADR_AIOSERVER << 33 << false;
    QTest::addRow("pcfax 500") << ADR_PCFAX << 500 << true;
    QTest::addRow("pcfax 501") << ADR_PCFAX << 501 << false;
    QTest::addRow("fax group 6") << ADR_AIOFAXGROUP << 6 << true;
    QTest::addRow("fax group 7") << ADR_AIOFAXGROUP << 7 << false;
    QTest::addRow("email group 10") << ADR_AIOEMAILGROUP << 10 << true;
    QTest::addRow("email group 11") << ADR_AIOEMAILGROUP << 11 << false;
    QTest::addRow("pcfax group 500") << ADR_PCFAXGROUP << 500 << true;
    QTest::addRow("pcfax group 0") << ADR_PCFAXGROUP << 0 << false;
}

void TestAdrRecords::setId()
{
    QFETCH(quint16, kind);
    QFETCH(int, id);
    QFETCH(bool, valid);
    const quint16 old = 1;
    int thrown = -1;
    quint16 after = 0;
    if (kind < 0x0100) {
        auto r = MakeMember(kind);
        QCOMPARE(r->GetKind(), kind);
        // A valid ID is set first so that a refused call can be told from one that resets the
        // field: after a failure the record must still have ID 1.
        r->SetID(old);
        thrown = Thrown([&] { r->SetID(quint16(id)); });
        after = r->GetID();
    } else {
        auto g = MakeGroup(kind);
        QCOMPARE(g->GetKind(), kind);
        g->SetID(old);
        thrown = Thrown([&] { g->SetID(quint16(id)); });
        after = g->GetID();
    }
    QCOMPARE(thrown, valid ? -1 : ADR_E_INVALID);
    QCOMPARE(after, valid ? quint16(id) : old);
}

// The number of members a group can hold is independent of how many groups there may be: PC fax
// groups have IDs up to 500 but hold 30 members each.
void TestAdrRecords::groupCapacity_data()
{
    QTest::addColumn<quint16>("kind");
    QTest::addColumn<int>("capacity");
    QTest::addRow("fax group") << ADR_AIOFAXGROUP << 200;
    QTest::addRow("email group") << ADR_AIOEMAILGROUP << 10;
    QTest::addRow("pcfax group") << ADR_PCFAXGROUP << 30;
}

void TestAdrRecords::groupCapacity()
{
    QFETCH(quint16, kind);
    QFETCH(int, capacity);
    auto g = MakeGroup(kind);
    QCOMPARE(int(g->GetFreeMemberCount()), capacity);
    // Fills the group exactly. An e-mail group takes 1 to 10, has no place left, and then ignores
    // 11.
    for (int id = 1; id <= capacity; ++id)
        g->AddMember(quint16(id));
    QCOMPARE(g->GetMemberCount(), capacity);
    QCOMPARE(g->GetFreeMemberCount(), quint16(0));
    g->AddMember(quint16(capacity + 1)); // silently ignored
    QCOMPARE(g->GetMemberCount(), capacity);
    QVERIFY(!g->IsMember(quint16(capacity + 1)));
    g->RemoveMember(1);
    // The second removal must not free another place, so the free count is 1 and not 2.
    g->RemoveMember(1); // absent: no error
    QCOMPARE(g->GetFreeMemberCount(), quint16(1));
}

// IDs are padded with zeros to three digits, and the member count is put in parentheses. Members
// come back in ascending order whatever the order of adding, so 4, 9, 2 is read as 2, 4, 9.
void TestAdrRecords::idAndCountTexts()
{
    CAdrMemberAioFax fax;
    fax.SetID(7);
    QCOMPARE(fax.GetIDText(), u"007"_s);
    fax.SetID(200);
    QCOMPARE(fax.GetIDText(), u"200"_s);
    CAdrGroupAioEmail group;
    for (quint16 id : {4, 9, 2})
        group.AddMember(id);
    QCOMPARE(group.GetMemberCountText(), u"(3)"_s);
    QCOMPARE(group.GetMemberIDs(), (QList<quint16>{2, 4, 9}));
}

void TestAdrRecords::copyGroupKeepsMemberRangeOnly()
{
    // E-mail entry IDs end at 100, so member 150 cannot refer to an entry. The copy drops it and
    // keeps 5, together with the name and the modified flag.
    CAdrGroupAioEmail source;
    source.SetID(3);
    source.SetName(u"Team"_s);
    source.AddMember(5);
    source.AddMember(150); // AddMember does not check the member range
    source.SetModified(1);
    CAdrGroupAioEmail copy;
    copy.AddMember(7); // emptied by the copy
    copy.CopyFrom(&source);
    QCOMPARE(copy.GetMemberIDs(), QList<quint16>{5});
    QCOMPARE(copy.GetName(), u"Team"_s);
    QCOMPARE(copy.GetModified(), 1);
    // Equality looks at the member range only, so the two still compare equal.
    QVERIFY(copy.IsEqual(&source));

    CAdrGroupPcFax pc;
    pc.SetID(1);
    // Only mark 1 makes a member. The copy reads memberships, so ID 3 is lost and only 4 arrives,
    // while the update time is carried over.
    pc.SetMemberMark(3, 2); // present, but not with mark 1: not a member
    pc.AddMember(4);
    pc.SetUpdatedOn(1000);
    CAdrGroupPcFax pcCopy;
    pcCopy.CopyFrom(&pc);
    QCOMPARE(pcCopy.GetMemberIDs(), QList<quint16>{4});
    QCOMPARE(pcCopy.GetUpdatedOn(), qint64(1000));
}

void TestAdrRecords::copyFromNullOrSelf()
{
    CAdrMemberAioFax fax;
    fax.SetID(3);
    fax.SetNumber(u"123"_s);
    QCOMPARE(Thrown([&] { fax.CopyFrom(nullptr); }), ADR_E_INVALID);
    // Copying a record onto itself must not clear a field before it is read, so the number has to
    // survive.
    fax.CopyFrom(&fax);
    QCOMPARE(fax.GetNumber(), u"123"_s);
    QVERIFY(!fax.IsEqual(nullptr));
    QVERIFY(fax.IsEqual(&fax));

    CAdrGroupAioFax group;
    QCOMPARE(Thrown([&] { group.CopyFrom(nullptr); }), ADR_E_INVALID);
    // A source without an ID fails the ID check before anything is copied.
    CAdrMemberAioFax unnumbered;
    // Its ID is still 0. The target refuses that ID first, so it keeps its own ID 3 and none of
    // its fields is overwritten.
    unnumbered.SetName(u"x"_s);
    QCOMPARE(Thrown([&] { fax.CopyFrom(&unnumbered); }), ADR_E_INVALID);
    QCOMPARE(fax.GetID(), quint16(3));
}

// A copy that throws is not undone. Fields handled before the type check already have the new
// values and later ones still have the old, so a caller must not use the target as if it were
// unchanged.
void TestAdrRecords::serverCopyRejectsInvalidType()
{
    CAdrMemberAioServer source;
    source.SetID(4);
    source.SetName(u"NAS"_s);
    source.SetServerName(u"10.0.0.1"_s);
    // The setter takes this value without a check; valid types are 0 for FTP and 1 for SMB, and
    // CopyFrom enforces that.
    source.SetServerType(2);
    CAdrMemberAioServer target;
    QCOMPARE(Thrown([&] { target.CopyFrom(&source); }), ADR_E_INVALID);
    // ID and name were copied before the type check.
    QCOMPARE(target.GetID(), quint16(4));
    QCOMPARE(target.GetName(), u"NAS"_s);
    QCOMPARE(target.GetServerName(), QString());
    QCOMPARE(target.GetServerType(), CAdrMemberAioServer::kTypeSmb);
}

void TestAdrRecords::serverTexts()
{
    CAdrMemberAioServer s;
    // A new server record starts as SMB, not as type 0.
    QCOMPARE(s.GetServerType(), quint16(1));
    QCOMPARE(s.GetServerTypeText(), u"Computer (SMB)"_s);
    s.SetServerType(0);
    QCOMPARE(s.GetServerTypeText(), u"Server (FTP)"_s);
    s.SetPort(5021);
    QCOMPARE(s.GetPortText(), u"5021"_s);
}

void TestAdrRecords::equalityIgnoresTimeAndFlag()
{
    CAdrMemberPcFax a;
    a.SetID(9);
    a.SetName(u"Ann"_s);
    a.SetFaxNumber(u"555"_s);
    // After this copy the two records differ only in what is set next, the update time and the
    // flag, so the comparison tests exactly these two.
    CAdrMemberPcFax b(a);
    b.SetUpdatedOn(1700000000);
    b.SetModified(1);
    QVERIFY(a.IsEqual(&b));

    CAdrGroupPcFax g1;
    g1.SetID(2);
    CAdrGroupPcFax g2(g1);
    g2.SetUpdatedOn(5);
    g2.SetModified(1);
    QVERIFY(g1.IsEqual(&g2));
}

void TestAdrRecords::equalityComparesFields_data()
{
    QTest::addColumn<int>("field");
    // The row count must match the switch in the test, where field 8, the port, is handled by
    // default. A tenth row without its own case would test the port again.
    for (int f = 0; f < 9; ++f)
        QTest::addRow("server field %d", f) << f;
}

void TestAdrRecords::equalityComparesFields()
{
    QFETCH(int, field);
    CAdrMemberAioServer a;
    a.SetID(1);
    CAdrMemberAioServer b(a);
    // Changes a single field of an otherwise identical copy. The new value has to differ from the
    // one a new record has, which is why the type is set to 0: it starts as 1.
    switch (field) {
    case 0:
        b.SetID(2);
        break;
    case 1:
        b.SetName(u"n"_s);
        break;
    case 2:
        b.SetServerType(0);
        break;
    case 3:
        b.SetServerName(u"h"_s);
        break;
    case 4:
        b.SetLoginName(u"u"_s);
        break;
    case 5:
        b.SetLoginPassword(u"p"_s);
        break;
    case 6:
        b.SetPath(u"d"_s);
        break;
    case 7:
        b.SetShareName(u"s"_s);
        break;
    default:
        b.SetPort(21);
        break;
    }
    // Tested in both directions, because a comparison that looks at only one side could pass one
    // of them.
    QVERIFY(!a.IsEqual(&b));
    QVERIFY(!b.IsEqual(&a));
    // Case matters.
    CAdrMemberAioFax f1;
    f1.SetName(u"abc"_s);
    CAdrMemberAioFax f2(f1);
    f2.SetName(u"ABC"_s);
    QVERIFY(!f1.IsEqual(&f2));
}

void TestAdrRecords::memberDifference()
{
    CAdrGroupAioFax a;
    CAdrGroupAioFax b;
    for (quint16 id : {1, 2, 3})
        a.AddMember(id);
    for (quint16 id : {2, 3, 4, 5})
        b.AddMember(id);
    // The 99 shows that the list is replaced and not appended to. The result is what only one
    // group has: 1 from a, 4 and 5 from b, in ascending order.
    QList<quint16> out{99};
    a.GetMemberDifference(&b, out);
    QCOMPARE(out, (QList<quint16>{1, 4, 5}));
    // Without a group to compare, the list keeps its previous contents, so a caller cannot take it
    // for an empty difference.
    a.GetMemberDifference(nullptr, out);
    QCOMPARE(out, (QList<quint16>{1, 4, 5}));
    a.GetMemberDifference(&a, out);
    QVERIFY(out.isEmpty());
}

void TestAdrRecords::groupEqualityIgnoresMarksOutsideMembership()
{
    CAdrGroupAioFax a;
    a.SetID(1);
    a.AddMember(10);
    CAdrGroupAioFax b(a);
    b.SetMemberMark(11, 0); // present with mark 0: not a member
    QVERIFY(a.IsEqual(&b));
    QCOMPARE(b.GetMemberCount(), 1);
    // The set also keeps IDs with mark 0, so it has two elements although there is only one
    // member. Use GetMemberCount, not the size of the set, to count members.
    QCOMPARE(b.GetMemberSet().size(), 2);
    QVERIFY(!b.IsMember(11));
    b.SetMemberMark(11, 1);
    QVERIFY(b.IsMember(11));
    // Group b now has members 10 and 12 against only 10 in a, so this time there is a real
    // difference in membership.
    b.RemoveMember(11);
    b.AddMember(12);
    QVERIFY(!a.IsEqual(&b));
}

void TestAdrRecords::updatedOnText()
{
    CAdrMemberPcFax entry;
    // A record whose time was never set gives an empty text, not the date of the epoch.
    QCOMPARE(entry.GetUpdatedOnText(), QString());
    const qint64 t = 1700000039; // seconds 59, minutes 13 in every time zone offset
    entry.SetUpdatedOn(t);
    const QString text = entry.GetUpdatedOnText();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    // The expected date comes from the system locale, so the test holds on machines with other
    // date formats. The text is the short date, a space and then the time.
    QVERIFY2(text.startsWith(QLocale::system().toString(local.date(), QLocale::ShortFormat) + u' '), qPrintable(text));
    QVERIFY2(text.contains(QString::number(local.time().minute())), qPrintable(text));
    // No seconds field.
    QVERIFY2(!text.contains(u"59"_s), qPrintable(text));
    CAdrGroupPcFax group;
    group.SetUpdatedOn(t);
    // Groups must format the time exactly as entries do.
    QCOMPARE(group.GetUpdatedOnText(), text);
}

void TestAdrRecords::valueCopyOfUnnumberedRecord()
{
    // A record that has no ID yet (a new entry in a dialog) keeps all its fields when copied.
    CAdrMemberAioEmail fresh;
    fresh.SetName(u"New"_s);
    fresh.SetAddress(u"a@b.c"_s);
    // The copy constructor accepts a record with ID 0, whereas CopyFrom throws for such a source.
    // Code that handles new entries depends on this difference.
    const CAdrMemberAioEmail copy(fresh);
    QCOMPARE(copy.GetName(), u"New"_s);
    QCOMPARE(copy.GetAddress(), u"a@b.c"_s);
    // Clone accepts an unnumbered record too and keeps its concrete kind.
    const auto clone = fresh.Clone();
    QCOMPARE(clone->GetKind(), ADR_AIOEMAIL);
    QCOMPARE(clone->GetName(), u"New"_s);
}

// No GUI application is created, since the texts under test need only locale and time functions.
QTEST_GUILESS_MAIN(TestAdrRecords)
#include "TestAdrRecords.moc"
