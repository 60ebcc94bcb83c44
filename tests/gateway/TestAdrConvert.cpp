// Conversion between library data handles and CAdrData, kind by kind, on real handles.
#include "gateway/AbifRecordLayout.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "model/CAdrData.h"

#include <QDateTime>
#include <QtTest>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace abifrec;

namespace {

using Record = std::vector<std::uint8_t>;

// The kinds used here keep their ID in the first two bytes. The rest stays zero, which means empty
// texts and a member count of 0, so a test that passes a bad ID has nothing else wrong in the
// record.
Record Raw(std::size_t size, quint16 id)
{
    Record r(size, 0);
    PutU16(r.data(), 0, id);
    return r;
}

// The number is fixed at "0123", the same that comparePrinterBook gives its own entries, so
// records from both sources can compare equal.
Record RawFax(quint16 id, const QString& name = u"Fax"_s)
{
    Record r = Raw(ABIF_SIZE_FAX, id);
    PutText(r.data(), fax::kName, name);
    PutText(r.data(), fax::kNumber, u"0123"_s);
    return r;
}

Record RawEmail(quint16 id)
{
    Record r = Raw(ABIF_SIZE_EMAIL, id);
    PutText(r.data(), email::kName, u"Mail"_s);
    PutText(r.data(), email::kAddress, u"a@b.example"_s);
    return r;
}

Record RawServer(quint16 id, std::uint8_t type)
{
    Record r = Raw(ABIF_SIZE_SERVER, id);
    // The type is stored unchecked, which lets a test plant values such as 2 or 255 that the
    // converter must refuse.
    r[server::kType] = type;
    PutText(r.data(), server::kName, u"Srv"_s);
    return r;
}

Record RawMyFax(quint16 id, qint64 updatedOn = 1000)
{
    Record r = Raw(ABIF_SIZE_MYFAX, id);
    PutText(r.data(), myfax::kName, u"PC"_s);
    PutI64(r.data(), myfax::kUpdatedOn, updatedOn);
    return r;
}

// Builds a book from IDs at the ends of their ranges, such as fax 1 and 200, e-mail 100 and server
// 32. The entry objects are refilled between Put calls, which relies on the book keeping its own
// copy of each.
CAdrData FullPrinterBook()
{
    CAdrData d;
    CAdrMemberAioFax f;
    f.SetID(1);
    f.SetName(u"Fax one"_s);
    f.SetNumber(u"+81-3-1234"_s);
    d.PutAioFax(&f);
    f.SetID(200);
    // "Fax 200 " fills units 0 to 7 and the accented letter unit 8, so the surrogate pair takes
    // units 9 and 10; recordLayout looks for its first half there.
    f.SetName(u"Fax 200 \u00e9\U0001F600"_s);
    f.SetNumber(u"999"_s);
    d.PutAioFax(&f);

    CAdrGroupAioFax fg;
    fg.SetID(6);
    fg.SetName(u"Faxers"_s);
    fg.AddMember(1);
    fg.AddMember(200);
    d.PutAioFaxGroup(&fg);

    CAdrMemberAioEmail e;
    e.SetID(100);
    e.SetName(u"Mail"_s);
    e.SetAddress(u"someone@example.org"_s);
    d.PutAioEmail(&e);

    CAdrGroupAioEmail eg;
    eg.SetID(3);
    eg.SetName(u"Mailers"_s);
    eg.AddMember(100);
    d.PutAioEmailGroup(&eg);

    CAdrMemberAioServer s;
    s.SetID(32);
    s.SetName(u"Scans"_s);
    s.SetServerType(CAdrMemberAioServer::kTypeSmb);
    s.SetServerName(u"pc-1"_s);
    s.SetPort(445);
    s.SetLoginName(u"scanuser"_s);
    s.SetLoginPassword(u"pw"_s);
    s.SetPath(u"/scans"_s);
    s.SetShareName(u"SCAN_1$"_s);
    d.PutAioServer(&s);
    // Server 1 goes in after server 32 and keeps its texts; only the ID, type and port change. The
    // writer has to sort the two, as recordLayout expects server 32 at index 1.
    s.SetID(1);
    s.SetServerType(CAdrMemberAioServer::kTypeFtp);
    s.SetPort(65535);
    d.PutAioServer(&s);

    CAdrSubComm sc;
    sc.SetSubject(u"Scan"_s);
    sc.SetBody(u"Line one\r\nLine two"_s);
    d.SetSubComm(&sc);
    return d;
}

// One PC fax entry with the highest valid ID, 500, and one group that refers to it. The two update
// times differ, so a mix-up of entry and group would show.
CAdrData FullPcFaxBook()
{
    CAdrData d;
    CAdrMemberPcFax p;
    p.SetID(500);
    p.SetName(u"PC"_s);
    p.SetFaxNumber(u"0123"_s);
    p.SetCompany(u"Co"_s);
    p.SetNote(u"note"_s);
    p.SetCommMode(0x0102); // only the low byte travels
    p.SetUpdatedOn(1700000000);
    d.PutPcFax(&p);
    CAdrGroupPcFax g;
    g.SetID(1);
    g.SetName(u"G"_s);
    g.SetUpdatedOn(1600000000);
    g.AddMember(500);
    d.PutPcFaxGroup(&g);
    return d;
}

Record GetAt(int (*getAt)(ABIF_DATA, int, void*), ABIF_DATA h, std::size_t size, int index = 0)
{
    // The 0xEE fill keeps bytes that the library did not write from passing as zeros. A failed
    // call gives an empty record, which a size check catches.
    Record r(size, 0xEE);
    if (getAt(h, index, r.data()) != 0)
        r.clear();
    return r;
}

} // namespace

class TestAdrConvert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The number of live handles is taken before each test and must be the same after it. The
    // handles are locals of the test function and are gone by the time cleanup runs, so a
    // difference means that one leaked.
    void init() { m_live = CAbifHandle::LiveCount(); }
    void cleanup() { QCOMPARE(CAbifHandle::LiveCount(), m_live); }

    void printerBookRoundTrip();
    void pcFaxBookRoundTrip();
    void recordLayout();
    void unconvertibleRecord_data();
    void unconvertibleRecord();
    void firstFailureStopsTheOrder();
    void overlongTextIsCut_data();
    void overlongTextIsCut();
    void memberCountClamped_data();
    void memberCountClamped();
    void duplicateMemberOnce();
    void renumbering_data();
    void renumbering();
    void emptyKindMakesNoCall_data();
    void emptyKindMakesNoCall();
    void refusedRecordsGive3();
    void emptySubject();
    void missingDefaultsLeaveThemUnchanged();
    void mapResult_data();
    void mapResult();
    void comparePrinterBook_data();
    void comparePrinterBook();

private:
    int m_live = 0;
};

void TestAdrConvert::printerBookRoundTrip()
{
    const CAdrData source = FullPrinterBook();
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WritePrinterBook(source, h.Get()), IO_OK);
    // A printer book must leave the PC fax records of the handle alone, and the other way round in
    // pcFaxBookRoundTrip.
    QCOMPARE(ABIFData_GetCount_MyFax(h.Get()), 0);

    CAdrData back;
    QCOMPARE(CAdrConvert::ReadPrinterBook(h.Get(), back), IO_OK);
    QVERIFY(back.IsEqualAioFaxBook(&source));
    QVERIFY(back.IsEqualAioEmailBook(&source));
    QVERIFY(back.IsEqualAioServerBook(&source));
    QVERIFY(back.IsEqualSubComm(&source));
    QCOMPARE(back.GetRecordCount(ADR_PCFAX), 0);
    CAdrMemberAioServer s;
    QCOMPARE(back.GetAioServer(1, &s), 0);
    // The largest 16-bit value: a port that passed through a signed 16-bit type would come back as
    // -1.
    QCOMPARE(s.GetPort(), 65535);
    QCOMPARE(s.GetServerType(), CAdrMemberAioServer::kTypeFtp);
}

void TestAdrConvert::pcFaxBookRoundTrip()
{
    const CAdrData source = FullPcFaxBook();
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WritePcFaxBook(source, h.Get()), IO_OK);
    QCOMPARE(ABIFData_GetCount_Fax(h.Get()), 0);
    CAdrData back;
    QCOMPARE(CAdrConvert::ReadPcFaxBook(h.Get(), back), IO_OK);
    // The source cannot be compared directly, because a record has one byte for the communication
    // mode: 0x0102 comes back as 0x02. The expected book differs from the source in that field
    // alone.
    CAdrData expected = source;
    CAdrMemberPcFax lowByte;
    expected.GetPcFax(500, &lowByte);
    lowByte.SetCommMode(0x02);
    expected.PutPcFax(&lowByte);
    QVERIFY(back.IsEqualPcFaxBook(&expected));
    CAdrMemberPcFax p;
    QCOMPARE(back.GetPcFax(500, &p), 0);
    QCOMPARE(p.GetCommMode(), quint16(0x02));
    QCOMPARE(p.GetUpdatedOn(), qint64(1700000000));
    CAdrGroupPcFax g;
    QCOMPARE(back.GetPcFaxGroup(1, &g), 0);
    QCOMPARE(g.GetUpdatedOn(), qint64(1600000000));
}

// Bytes at the documented offsets, so that a symmetric mistake of reader and writer shows.
void TestAdrConvert::recordLayout()
{
    // Both books go into one handle. Each kind has its own list there, so an index counts within
    // its kind and the two do not disturb each other.
    const CAdrData printer = FullPrinterBook();
    const CAdrData pc = FullPcFaxBook();
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WritePrinterBook(printer, h.Get()), IO_OK);
    QCOMPARE(CAdrConvert::WritePcFaxBook(pc, h.Get()), IO_OK);

    // Written in ascending ID order.
    Record r = GetAt(ABIFData_GetAt_Fax, h.Get(), ABIF_SIZE_FAX, 1);
    QCOMPARE(GetU16(r.data(), 0), quint16(200));
    QCOMPARE(GetU16(r.data(), 2 + 9 * 2), quint16(0xD83D)); // the pair stays whole
    // The number starts right after the name: 2 bytes of ID and 33 units of 2 bytes make 68. The
    // next check finds the terminator behind the three digits of "999".
    QCOMPARE(GetU16(r.data(), 68), quint16(u'9'));
    QCOMPARE(GetU16(r.data(), 68 + 3 * 2), quint16(0));

    r = GetAt(ABIFData_GetAt_FaxGroup, h.Get(), ABIF_SIZE_FAXGROUP);
    // Here the count follows the name, at 68, and the members begin at 70. The e-mail group below
    // has its count first, at 2, so its name starts at 4 and its members at 70 as well.
    QCOMPARE(GetU16(r.data(), 68), quint16(2));
    QCOMPARE(GetU16(r.data(), 70), quint16(1));
    QCOMPARE(GetU16(r.data(), 72), quint16(200));

    r = GetAt(ABIFData_GetAt_EMailGroup, h.Get(), ABIF_SIZE_EMAILGROUP);
    QCOMPARE(GetU16(r.data(), 2), quint16(1)); // count before the name
    QCOMPARE(GetU16(r.data(), 4), quint16(u'M'));
    QCOMPARE(GetU16(r.data(), 70), quint16(100));

    r = GetAt(ABIFData_GetAt_ServerAddress, h.Get(), ABIF_SIZE_SERVER, 1);
    // Index 1 is server 32, since the records are sorted by ID. The one-byte type pushes the
    // fields after it to odd offsets such as 3 and 199: the record is packed, without padding.
    QCOMPARE(int(r[2]), 1);
    QCOMPARE(GetU16(r.data(), 3), quint16(u'S'));
    QCOMPARE(GetU16(r.data(), 199), quint16(445));
    // Offset and width are spelled out rather than taken from the layout constants, so a wrong
    // constant cannot hide behind itself.
    QCOMPARE(GetText(r.data(), {201, 98}), u"scanuser"_s);
    QCOMPARE(GetText(r.data(), {657, 33}), u"SCAN_1$"_s);

    r = GetAt(ABIFData_GetAt_MyFax, h.Get(), ABIF_SIZE_MYFAX);
    // The mode takes a single byte, so the 8-byte time begins at the odd offset 811 and ends
    // before 819. From there to the end the record must be zero.
    QCOMPARE(int(r[810]), 0x02);
    QCOMPARE(GetI64(r.data(), 811), qint64(1700000000));
    QVERIFY(std::all_of(r.begin() + 819, r.end(), [](std::uint8_t b) { return b == 0; }));

    r = GetAt(ABIFData_GetAt_MyFaxGroup, h.Get(), ABIF_SIZE_MYFAXGROUP);
    // The time stands between name and count: 8 bytes from 68, the count at 76, the first member
    // at 78.
    QCOMPARE(GetI64(r.data(), 68), qint64(1600000000));
    QCOMPARE(GetU16(r.data(), 76), quint16(1));
    QCOMPARE(GetU16(r.data(), 78), quint16(500));
}

// Most rows use the first ID outside a range, such as fax 201 or e-mail 101. The type column
// matters for servers only: the row with ID 33 has a valid type and the rows with bad types have a
// valid ID, so each has one reason to fail.
void TestAdrConvert::unconvertibleRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<int>("serverType");
    QTest::addRow("fax ID 0") << int(ADR_AIOFAX) << quint16(0) << 0;
    QTest::addRow("fax ID 201") << int(ADR_AIOFAX) << quint16(201) << 0;
    QTest::addRow("e-mail ID 101") << int(ADR_AIOEMAIL) << quint16(101) << 0;
    QTest::addRow("server ID 33") << int(ADR_AIOSERVER) << quint16(33) << 1;
    QTest::addRow("server type 2") << int(ADR_AIOSERVER) << quint16(5) << 2;
    QTest::addRow("server type 255") << int(ADR_AIOSERVER) << quint16(5) << 255;
    QTest::addRow("fax group ID 7") << int(ADR_AIOFAXGROUP) << quint16(7) << 0;
    QTest::addRow("e-mail group ID 0") << int(ADR_AIOEMAILGROUP) << quint16(0) << 0;
    QTest::addRow("PC fax ID 501") << int(ADR_PCFAX) << quint16(501) << 0;
    QTest::addRow("PC fax group ID 0") << int(ADR_PCFAXGROUP) << quint16(0) << 0;
}

// The bad record comes second: the one before it stays stored, nothing after it is read.
void TestAdrConvert::unconvertibleRecord()
{
    QFETCH(int, kind);
    QFETCH(quint16, id);
    QFETCH(int, serverType);
    CAbifHandle h = CAbifHandle::Create();
    CAdrData data;
    quint16 rc = 0;
    switch (kind) {
    case ADR_AIOFAX: {
        Record recs = RawFax(1);
        const Record bad = RawFax(id);
        recs.insert(recs.end(), bad.begin(), bad.end());
        const Record after = RawFax(2);
        recs.insert(recs.end(), after.begin(), after.end());
        // The library takes the bad record without complaint, so the refusal checked at the end
        // comes from the converter.
        QCOMPARE(ABIFData_Add_Fax(h.Get(), 3, recs.data()), 0);
        // The fax case runs the whole printer read, while the other cases call the reader of their
        // own kind, or of the PC fax book.
        rc = CAdrConvert::ReadPrinterBook(h.Get(), data);
        QVERIFY(data.HasRecord(ADR_AIOFAX, 1));
        QVERIFY(!data.HasRecord(ADR_AIOFAX, 2));
        break;
    }
    case ADR_AIOEMAIL: {
        Record recs = RawEmail(1);
        const Record bad = RawEmail(id);
        recs.insert(recs.end(), bad.begin(), bad.end());
        QCOMPARE(ABIFData_Add_EMail(h.Get(), 2, recs.data()), 0);
        rc = CAdrConvert::ReadAioEmail(h.Get(), data);
        QVERIFY(data.HasRecord(ADR_AIOEMAIL, 1));
        break;
    }
    case ADR_AIOSERVER: {
        Record recs = RawServer(1, 0);
        const Record bad = RawServer(id, std::uint8_t(serverType));
        recs.insert(recs.end(), bad.begin(), bad.end());
        QCOMPARE(ABIFData_Add_ServerAddress(h.Get(), 2, recs.data()), 0);
        rc = CAdrConvert::ReadAioServer(h.Get(), data);
        QVERIFY(data.HasRecord(ADR_AIOSERVER, 1));
        // The count also rules out that the refused server was stored under its own ID or another.
        QCOMPARE(data.GetRecordCount(ADR_AIOSERVER), 1);
        break;
    }
    case ADR_AIOFAXGROUP: {
        const Record bad = Raw(ABIF_SIZE_FAXGROUP, id);
        QCOMPARE(ABIFData_Add_FaxGroup(h.Get(), 1, bad.data()), 0);
        rc = CAdrConvert::ReadAioFaxGroup(h.Get(), data);
        break;
    }
    case ADR_AIOEMAILGROUP: {
        const Record bad = Raw(ABIF_SIZE_EMAILGROUP, id);
        QCOMPARE(ABIFData_Add_EMailGroup(h.Get(), 1, bad.data()), 0);
        rc = CAdrConvert::ReadAioEmailGroup(h.Get(), data);
        break;
    }
    case ADR_PCFAX: {
        const Record bad = RawMyFax(id);
        QCOMPARE(ABIFData_Add_MyFax(h.Get(), 1, bad.data()), 0);
        rc = CAdrConvert::ReadPcFaxBook(h.Get(), data);
        break;
    }
    case ADR_PCFAXGROUP: {
        const Record bad = Raw(ABIF_SIZE_MYFAXGROUP, id);
        QCOMPARE(ABIFData_Add_MyFaxGroup(h.Get(), 1, bad.data()), 0);
        rc = CAdrConvert::ReadPcFaxGroup(h.Get(), data);
        break;
    }
    }
    QCOMPARE(rc, IO_E_CONVERT);
}

void TestAdrConvert::firstFailureStopsTheOrder()
{
    // A bad fax group stops the read before the e-mail entries, the servers and the defaults.
    CAbifHandle h = CAbifHandle::Create();
    const CAdrData book = FullPrinterBook();
    // Group ID 9 is above the limit of 6. It is added before the book is written, so it comes
    // ahead of the good group 6.
    const Record badGroup = Raw(ABIF_SIZE_FAXGROUP, 9);
    QCOMPARE(ABIFData_Add_FaxGroup(h.Get(), 1, badGroup.data()), 0);
    QCOMPARE(CAdrConvert::WritePrinterBook(book, h.Get()), IO_OK);

    CAdrData data;
    QCOMPARE(CAdrConvert::ReadPrinterBook(h.Get(), data), IO_E_CONVERT);
    // Both fax entries are in, because they are read before the fax groups, and what was read
    // before a failure stays.
    QCOMPARE(data.GetRecordCount(ADR_AIOFAX), 2);
    QCOMPARE(data.GetRecordCount(ADR_AIOEMAIL), 0);
    QCOMPARE(data.GetRecordCount(ADR_AIOSERVER), 0);
    QVERIFY(data.SubComm().GetSubject().isEmpty());
}

void TestAdrConvert::overlongTextIsCut_data()
{
    // A length or an expected value of -1 stands for the width of the field less one, which
    // overlongTextIsCut fills in once it has looked up the field.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    for (const char* f : {"fax name", "fax number", "e-mail address", "server login", "server share", "PC fax note",
                          "subject", "body"}) {
        QTest::addRow("%s at width - 1", f) << QString::fromLatin1(f) << -1 << -1;
        QTest::addRow("%s far over", f) << QString::fromLatin1(f) << 400 << -1;
    }
    // A pair that the cut would split goes as a whole.
    QTest::addRow("fax name, pair at the cut") << u"fax name pair"_s << 40 << 31;
}

void TestAdrConvert::overlongTextIsCut()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(int, expected);

    // Ties a text field to the steps that carry it into a record: put fills the book, write
    // converts it and getAt fetches the result. A neighbour of width 0 means that there is none to
    // check.
    struct Case
    {
        TextField text;
        TextField neighbour; // a field right after it, filled with its own text
        std::size_t size;
        std::function<void(CAdrData&, const QString&, const QString&)> put;
        int (*getAt)(ABIF_DATA, int, void*);
        std::function<quint16(const CAdrData&, ABIF_DATA)> write;
    };
    const auto putFax = [](CAdrData& d, const QString& a, const QString& b) {
        CAdrMemberAioFax f;
        f.SetID(1);
        f.SetName(a);
        f.SetNumber(b);
        d.PutAioFax(&f);
    };
    const auto putFaxNumber = [](CAdrData& d, const QString& a, const QString&) {
        CAdrMemberAioFax f;
        f.SetID(1);
        f.SetNumber(a);
        d.PutAioFax(&f);
    };
    // The returned function outlives this call, so it has to hold share by value.
    const auto putServer = [](bool share) {
        return [share](CAdrData& d, const QString& a, const QString& b) {
            CAdrMemberAioServer s;
            s.SetID(1);
            if (share) {
                s.SetShareName(a);
            } else {
                s.SetLoginName(a);
                s.SetLoginPassword(b);
            }
            d.PutAioServer(&s);
        };
    };
    const auto putSubComm = [](bool subject) {
        return [subject](CAdrData& d, const QString& a, const QString&) {
            CAdrSubComm sc;
            if (subject)
                sc.SetSubject(a);
            else
                sc.SetBody(a);
            d.SetSubComm(&sc);
        };
    };
    const std::map<QString, Case> cases{
        {u"fax name"_s,
         {fax::kName, fax::kNumber, ABIF_SIZE_FAX, putFax, ABIFData_GetAt_Fax, CAdrConvert::WriteAioFax}},
        {u"fax name pair"_s,
         {fax::kName, fax::kNumber, ABIF_SIZE_FAX, putFax, ABIFData_GetAt_Fax, CAdrConvert::WriteAioFax}},
        {u"fax number"_s,
         {fax::kNumber, {0, 0}, ABIF_SIZE_FAX, putFaxNumber, ABIFData_GetAt_Fax, CAdrConvert::WriteAioFax}},
        {u"e-mail address"_s,
         {email::kAddress,
          {0, 0},
          ABIF_SIZE_EMAIL,
          [](CAdrData& d, const QString& a, const QString&) {
              CAdrMemberAioEmail e;
              e.SetID(1);
              e.SetAddress(a);
              d.PutAioEmail(&e);
          },
          ABIFData_GetAt_EMail,
          CAdrConvert::WriteAioEmail}},
        {u"server login"_s,
         {server::kLoginName, server::kLoginPassword, ABIF_SIZE_SERVER, putServer(false), ABIFData_GetAt_ServerAddress,
          CAdrConvert::WriteAioServer}},
        {u"server share"_s,
         {server::kShareName,
          {0, 0},
          ABIF_SIZE_SERVER,
          putServer(true),
          ABIFData_GetAt_ServerAddress,
          CAdrConvert::WriteAioServer}},
        {u"PC fax note"_s,
         {myfax::kNote,
          {0, 0},
          ABIF_SIZE_MYFAX,
          [](CAdrData& d, const QString& a, const QString&) {
              CAdrMemberPcFax p;
              p.SetID(1);
              p.SetNote(a);
              p.SetCommMode(0xFF);
              d.PutPcFax(&p);
          },
          ABIFData_GetAt_MyFax,
          CAdrConvert::WritePcFax}},
        {u"subject"_s,
         {kSubject,
          {0, 0},
          ABIF_SIZE_EMAILSUBJECT,
          putSubComm(true),
          ABIFData_GetAt_EMailSubject,
          CAdrConvert::WriteSubComm}},
        {u"body"_s,
         {kBody, {0, 0}, ABIF_SIZE_EMAILBODY, putSubComm(false), ABIFData_GetAt_EMailBody, CAdrConvert::WriteSubComm}},
    };
    // A field name that is not in the table throws here, so a new row in the data function needs
    // an entry above.
    const Case& c = cases.at(field);
    // A fax name is 33 units wide, so -1 becomes 32, the longest text that still leaves room for
    // the terminator.
    if (length < 0)
        length = c.text.width - 1;
    if (expected < 0)
        expected = c.text.width - 1;

    QString text;
    // Running through the alphabet makes a text that was shifted by a unit or more compare
    // unequal.
    for (int i = 0; i < length; ++i)
        text.append(QChar(u'a' + i % 26));
    if (field.endsWith(u"pair"_s))
        text.replace(31, 2, u"\U0001F600"_s); // units 31 and 32: the cut at 32 would split it
    const QString neighbour = u"kept"_s;

    CAdrData data;
    c.put(data, text, neighbour);
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(c.write(data, h.Get()), IO_OK);
    const Record r = GetAt(c.getAt, h.Get(), c.size);
    // An empty record from a failed GetAt stops here, before the checks below read through its
    // data pointer.
    QCOMPARE(r.size(), c.size);

    QCOMPARE(GetText(r.data(), c.text), text.left(expected));
    // The rest of the field must be zero, terminator included. In the row with the pair these are
    // units 31 and 32, so no half of the pair may remain.
    for (int i = expected; i < c.text.width; ++i)
        QCOMPARE(GetU16(r.data(), c.text.offset + std::size_t(i) * 2), quint16(0));
    // Whether the cut text ran over into the next field would show here.
    if (c.neighbour.width > 0)
        QCOMPARE(GetText(r.data(), c.neighbour), neighbour);
    if (field == u"PC fax note"_s)
        QCOMPARE(int(r[myfax::kCommMode]), 0xFF); // right after the note
}

// Each kind is tested at or below its number of slots and above it: 200 for fax groups, 10 for
// e-mail groups, 30 for PC fax groups. 65535 is the largest count the field can hold.
void TestAdrConvert::memberCountClamped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::addRow("fax group 200") << int(ADR_AIOFAXGROUP) << 200 << 200;
    QTest::addRow("fax group 201") << int(ADR_AIOFAXGROUP) << 201 << 200;
    QTest::addRow("fax group 65535") << int(ADR_AIOFAXGROUP) << 65535 << 200;
    QTest::addRow("e-mail group 10") << int(ADR_AIOEMAILGROUP) << 10 << 10;
    QTest::addRow("e-mail group 11") << int(ADR_AIOEMAILGROUP) << 11 << 10;
    QTest::addRow("PC fax group 3") << int(ADR_PCFAXGROUP) << 3 << 3;
    QTest::addRow("PC fax group 31") << int(ADR_PCFAXGROUP) << 31 << 30;
    QTest::addRow("PC fax group 65535") << int(ADR_PCFAXGROUP) << 65535 << 30;
}

void TestAdrConvert::memberCountClamped()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, expected);
    CAbifHandle h = CAbifHandle::Create();
    CAdrData data;
    const auto fill = [&](std::size_t size, std::size_t countAt, std::size_t membersAt, int slots) {
        Record r = Raw(size, 1);
        // The count goes in as the row gives it, while only the real slots are filled. A reader
        // that trusted 65535 would run far past the end of the record.
        PutU16(r.data(), countAt, quint16(count));
        // Slot i holds ID i + 1, so the last member read equals the number of members. With a
        // count of 3 the other 27 slots are filled too, and a reader that ignored the count would
        // end at 30.
        for (int i = 0; i < slots; ++i)
            PutU16(r.data(), membersAt + std::size_t(i) * 2, quint16(i + 1));
        return r;
    };
    const CAdrGroup* group = nullptr;
    // The three groups are declared outside the branches because the pointer is used after them.
    CAdrGroupAioFax fg;
    CAdrGroupAioEmail eg;
    CAdrGroupPcFax pg;
    if (kind == ADR_AIOFAXGROUP) {
        const Record r = fill(ABIF_SIZE_FAXGROUP, faxgroup::kCount, faxgroup::kMembers, faxgroup::kMemberSlots);
        QCOMPARE(ABIFData_Add_FaxGroup(h.Get(), 1, r.data()), 0);
        QCOMPARE(CAdrConvert::ReadAioFaxGroup(h.Get(), data), IO_OK);
        QCOMPARE(data.GetAioFaxGroup(1, &fg), 0);
        group = &fg;
    } else if (kind == ADR_AIOEMAILGROUP) {
        const Record r = fill(ABIF_SIZE_EMAILGROUP, emailgroup::kCount, emailgroup::kMembers, emailgroup::kMemberSlots);
        QCOMPARE(ABIFData_Add_EMailGroup(h.Get(), 1, r.data()), 0);
        QCOMPARE(CAdrConvert::ReadAioEmailGroup(h.Get(), data), IO_OK);
        QCOMPARE(data.GetAioEmailGroup(1, &eg), 0);
        group = &eg;
    } else {
        const Record r = fill(ABIF_SIZE_MYFAXGROUP, myfaxgroup::kCount, myfaxgroup::kMembers, myfaxgroup::kMemberSlots);
        QCOMPARE(ABIFData_Add_MyFaxGroup(h.Get(), 1, r.data()), 0);
        QCOMPARE(CAdrConvert::ReadPcFaxGroup(h.Get(), data), IO_OK);
        QCOMPARE(data.GetPcFaxGroup(1, &pg), 0);
        group = &pg;
    }
    QCOMPARE(group->GetMemberCount(), expected);
    QCOMPARE(group->GetMemberIDs().last(), quint16(expected));
}

void TestAdrConvert::duplicateMemberOnce()
{
    Record r = Raw(ABIF_SIZE_MYFAXGROUP, 4);
    // Three members, 7, 9 and 7 again: the first of the equal IDs keeps its place and the repeat
    // is dropped, which leaves 7 and 9.
    PutU16(r.data(), myfaxgroup::kCount, 3);
    PutU16(r.data(), myfaxgroup::kMembers, 7);
    PutU16(r.data(), myfaxgroup::kMembers + 2, 9);
    PutU16(r.data(), myfaxgroup::kMembers + 4, 7);
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(ABIFData_Add_MyFaxGroup(h.Get(), 1, r.data()), 0);
    CAdrData data;
    QCOMPARE(CAdrConvert::ReadPcFaxGroup(h.Get(), data), IO_OK);
    CAdrGroupPcFax g;
    QCOMPARE(data.GetPcFaxGroup(4, &g), 0);
    QCOMPARE(g.GetMemberIDs(), (QList<quint16>{7, 9}));

    // Written back with the count it now has.
    CAbifHandle out = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WritePcFaxGroup(data, out.Get()), IO_OK);
    const Record w = GetAt(ABIFData_GetAt_MyFaxGroup, out.Get(), ABIF_SIZE_MYFAXGROUP);
    QCOMPARE(GetU16(w.data(), myfaxgroup::kCount), quint16(2));
    // The third slot held the second 7 and must now be zero, in line with the count of 2.
    QCOMPARE(GetU16(w.data(), myfaxgroup::kMembers + 4), quint16(0));
}

void TestAdrConvert::renumbering_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<QList<quint16>>("inUse");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<quint16>("result");
    QTest::addColumn<QList<quint16>>("newIds");

    QList<quint16> allFax;
    for (quint16 i = 1; i <= 200; ++i)
        allFax.append(i);
    // With 1 and 3 taken, the smallest policy fills the gap and goes on with 2, 4, 5. The largest
    // policy starts behind the highest ID and gives 4, 5, 6.
    const QList<quint16> oneAndThree{1, 3};
    QTest::addRow("PC fax, 1 and 3 used")
        << int(ADR_PCFAX) << false << oneAndThree << 3 << IO_OK << QList<quint16>{2, 4, 5};
    QTest::addRow("PC fax ignores the largest policy")
        << int(ADR_PCFAX) << true << oneAndThree << 3 << IO_OK << QList<quint16>{2, 4, 5};
    QTest::addRow("fax smallest") << int(ADR_AIOFAX) << false << oneAndThree << 3 << IO_OK << QList<quint16>{2, 4, 5};
    QTest::addRow("fax largest") << int(ADR_AIOFAX) << true << oneAndThree << 3 << IO_OK << QList<quint16>{4, 5, 6};
    QTest::addRow("e-mail largest, empty book")
        << int(ADR_AIOEMAIL) << true << QList<quint16>{} << 2 << IO_OK << QList<quint16>{1, 2};
    QTest::addRow("fax all 200 used, smallest")
        << int(ADR_AIOFAX) << false << allFax << 1 << IO_E_NO_FREE_ID << QList<quint16>{};
    QTest::addRow("fax all 200 used, largest")
        << int(ADR_AIOFAX) << true << allFax << 1 << IO_E_NO_FREE_ID << QList<quint16>{};
    // The largest policy looks only behind the highest ID: after 200 there is none, although 1 to
    // 199 are free.
    QTest::addRow("fax largest, 200 used, 199 free")
        << int(ADR_AIOFAX) << true << QList<quint16>{200} << 1 << IO_E_NO_FREE_ID << QList<quint16>{};
    // IDs 99 and 100 go to the first two records and the third finds nothing. The two that were
    // placed stay in the book despite the error.
    QTest::addRow("e-mail runs out midway")
        << int(ADR_AIOEMAIL) << true << QList<quint16>{98} << 3 << IO_E_NO_FREE_ID << QList<quint16>{99, 100};
}

void TestAdrConvert::renumbering()
{
    QFETCH(int, kind);
    QFETCH(bool, largest);
    QFETCH(QList<quint16>, inUse);
    QFETCH(int, incoming);
    QFETCH(quint16, result);
    QFETCH(QList<quint16>, newIds);

    CAdrData data;
    for (const quint16 id : inUse) {
        if (kind == ADR_PCFAX) {
            CAdrMemberPcFax p;
            p.SetID(id);
            data.PutPcFax(&p);
        } else if (kind == ADR_AIOFAX) {
            CAdrMemberAioFax f;
            f.SetID(id);
            data.PutAioFax(&f);
        } else {
            CAdrMemberAioEmail e;
            e.SetID(id);
            data.PutAioEmail(&e);
        }
    }
    // The incoming records carry IDs that clash with the book's and would even be invalid.
    CAbifHandle h = CAbifHandle::Create();
    for (int i = 0; i < incoming; ++i) {
        // The first record has ID 0, which a plain read refuses, and the others share ID 1.
        // Renumbering must not look at either.
        const quint16 id = i == 0 ? 0 : 1;
        if (kind == ADR_PCFAX)
            QCOMPARE(ABIFData_Add_MyFax(h.Get(), 1, RawMyFax(id, 5).data()), 0);
        else if (kind == ADR_AIOFAX)
            QCOMPARE(ABIFData_Add_Fax(h.Get(), 1, RawFax(id, u"new"_s).data()), 0);
        else
            QCOMPARE(ABIFData_Add_EMail(h.Get(), 1, RawEmail(id).data()), 0);
    }
    // The clock is read on both sides of the call, so the update time can be checked as a range
    // and a change of second does no harm.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    quint16 rc = 0;
    if (kind == ADR_PCFAX)
        rc = CAdrConvert::ReadPcFax(h.Get(), data, true);
    else if (kind == ADR_AIOFAX)
        rc = CAdrConvert::ReadAioFax(h.Get(), data, true, largest);
    else
        rc = CAdrConvert::ReadAioEmail(h.Get(), data, true, largest);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(rc, result);
    // The sum also shows that no record in the book was overwritten, and in the failing rows that
    // nothing was stored beyond the listed IDs.
    QCOMPARE(data.GetRecordCount(quint16(kind)), int(inUse.size() + newIds.size()));
    for (const quint16 id : newIds) {
        if (kind == ADR_PCFAX) {
            CAdrMemberPcFax p;
            QCOMPARE(data.GetPcFax(id, &p), 0);
            QCOMPARE(p.GetName(), u"PC"_s);
            // The records came in with an update time of 5, so a time that was merely copied falls
            // outside the range.
            QVERIFY(p.GetUpdatedOn() >= before && p.GetUpdatedOn() <= after);
        } else {
            QVERIFY2(data.HasRecord(quint16(kind), id), qPrintable(QString::number(id)));
        }
    }
}

void TestAdrConvert::emptyKindMakesNoCall_data()
{
    QTest::addColumn<int>("kind");
    for (const int k :
         {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_PCFAX, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP, ADR_PCFAXGROUP})
        QTest::addRow("kind 0x%04x", k) << k;
}

// A null handle fails every library call, so 0 from a writer proves it made none.
void TestAdrConvert::emptyKindMakesNoCall()
{
    QFETCH(int, kind);
    const CAdrData empty;
    // The writer of the e-mail defaults is not in the table: as emptySubject shows, it writes a
    // record for an empty text too.
    const std::map<int, quint16 (*)(const CAdrData&, ABIF_DATA)> writers{
        {ADR_AIOFAX, CAdrConvert::WriteAioFax},           {ADR_AIOEMAIL, CAdrConvert::WriteAioEmail},
        {ADR_AIOSERVER, CAdrConvert::WriteAioServer},     {ADR_PCFAX, CAdrConvert::WritePcFax},
        {ADR_AIOFAXGROUP, CAdrConvert::WriteAioFaxGroup}, {ADR_AIOEMAILGROUP, CAdrConvert::WriteAioEmailGroup},
        {ADR_PCFAXGROUP, CAdrConvert::WritePcFaxGroup}};
    QCOMPARE(writers.at(kind)(empty, nullptr), IO_OK);

    // A printer book without e-mail groups leaves that kind out of the handle altogether.
    CAdrData book = FullPrinterBook();
    // The other kinds must still be written, which the last check shows for the e-mail entries.
    book.RemoveKind(ADR_AIOEMAILGROUP);
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WritePrinterBook(book, h.Get()), IO_OK);
    QCOMPARE(ABIFData_GetCount_EMailGroup(h.Get()), 0);
    QCOMPARE(ABIFData_GetCount_EMail(h.Get()), 1);
}

void TestAdrConvert::refusedRecordsGive3()
{
    const CAdrData book = FullPrinterBook();
    // The book has records of each kind written here, so the writers do reach the library, and its
    // refusal of the null handle must come back as a conversion error, also through the two
    // functions that write whole books.
    QCOMPARE(CAdrConvert::WriteAioFax(book, nullptr), IO_E_CONVERT);
    QCOMPARE(CAdrConvert::WriteSubComm(book, nullptr), IO_E_CONVERT);
    QCOMPARE(CAdrConvert::WritePrinterBook(book, nullptr), IO_E_CONVERT);
    QCOMPARE(CAdrConvert::WritePcFaxBook(FullPcFaxBook(), nullptr), IO_E_CONVERT);
}

void TestAdrConvert::emptySubject()
{
    CAdrData data;
    CAdrSubComm sc;
    sc.SetBody(u"body"_s);
    data.SetSubComm(&sc);
    CAbifHandle h = CAbifHandle::Create();
    QCOMPARE(CAdrConvert::WriteSubComm(data, h.Get()), IO_OK);
    const Record subject = GetAt(ABIFData_GetAt_EMailSubject, h.Get(), ABIF_SIZE_EMAILSUBJECT);
    QCOMPARE(subject.size(), std::size_t(ABIF_SIZE_EMAILSUBJECT));
    // An empty subject is still written, as a record of zeros. Without it the read below would
    // count the defaults as missing and keep the old subject.
    QVERIFY(std::all_of(subject.begin(), subject.end(), [](std::uint8_t b) { return b == 0; }));

    CAdrData back;
    // The target starts with another subject, so the test tells an empty text that was read from
    // one that was never touched.
    sc.SetSubject(u"old"_s);
    back.SetSubComm(&sc);
    QCOMPARE(CAdrConvert::ReadSubComm(h.Get(), back), IO_OK);
    QCOMPARE(back.SubComm().GetSubject(), QString());
    QCOMPARE(back.SubComm().GetBody(), u"body"_s);
}

void TestAdrConvert::missingDefaultsLeaveThemUnchanged()
{
    CAbifHandle h = CAbifHandle::Create();
    Record subject(ABIF_SIZE_EMAILSUBJECT, 0);
    PutText(subject.data(), kSubject, u"new"_s);
    // Subject and body count as a pair: with one of them missing the read succeeds but changes
    // neither, not even the subject that is there.
    QCOMPARE(ABIFData_Add_EMailSubject(h.Get(), 1, subject.data()), 0); // no body
    CAdrData data;
    CAdrSubComm sc;
    sc.SetSubject(u"old"_s);
    sc.SetBody(u"old body"_s);
    data.SetSubComm(&sc);
    QCOMPARE(CAdrConvert::ReadSubComm(h.Get(), data), IO_OK);
    QCOMPARE(data.SubComm().GetSubject(), u"old"_s);
    QCOMPARE(data.SubComm().GetBody(), u"old body"_s);
}

void TestAdrConvert::mapResult_data()
{
    QTest::addColumn<quint32>("library");
    QTest::addColumn<quint16>("mapped");
    // 99 is the fallback that mapResult passes in. It comes back for success and for library codes
    // without a counterpart of their own, such as a wrong password or a status word.
    QTest::addRow("success gives the default") << quint32(0) << quint16(99);
    QTest::addRow("password needed") << quint32(ABIF_E_PASSWORD_NEEDED) << IO_E_PASSWORD;
    QTest::addRow("cancelled") << quint32(ABIF_E_CANCELLED) << IO_CANCELLED;
    QTest::addRow("scanner busy") << quint32(ABIF_E_SCANNER_BUSY) << IO_E_SCANNER_BUSY;
    QTest::addRow("book in use") << quint32(ABIF_E_BOOK_IN_USE) << IO_E_BOOK_IN_USE;
    QTest::addRow("corrupt") << quint32(ABIF_E_CORRUPT) << IO_E_CORRUPT;
    QTest::addRow("delayed start") << quint32(ABIF_E_DELAYED_START) << IO_DELAYED_START;
    QTest::addRow("communication") << quint32(ABIF_E_COMMUNICATION) << quint16(99);
    QTest::addRow("wrong password") << quint32(ABIF_E_PASSWORD_WRONG) << quint16(99);
    QTest::addRow("status word not ready") << quint32(0x22000001u) << quint16(99);
}

void TestAdrConvert::mapResult()
{
    QFETCH(quint32, library);
    QFETCH(quint16, mapped);
    QCOMPARE(MapAbifResult(library, 99), mapped);
}

// Names the rows of comparePrinterBook, whose switch prepares the device's side or the book's side
// for each. SameBook has no case there and uses both books as they are.
enum CompareCase {
    SameBook,
    FirstFaxDiffers,
    OnlyServerDiffers,
    OnlyDefaultsDiffer,
    DeviceLacksEntry,
    BookLacksGroup,
    OutOfOrderButEqual,
    DuplicateIdLaterMatches,
    BadRecordFirst,
    BadRecordAfterDifference,
    NoDefaultsEither,
};

void TestAdrConvert::comparePrinterBook_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<quint16>("rc");
    QTest::addColumn<bool>("same");
    QTest::addRow("same book") << int(SameBook) << IO_OK << true;
    QTest::addRow("first fax entry differs") << int(FirstFaxDiffers) << IO_OK << false;
    QTest::addRow("only a server differs") << int(OnlyServerDiffers) << IO_OK << false;
    QTest::addRow("only the e-mail defaults differ") << int(OnlyDefaultsDiffer) << IO_OK << false;
    QTest::addRow("device lacks an entry") << int(DeviceLacksEntry) << IO_OK << false;
    QTest::addRow("book lacks a group") << int(BookLacksGroup) << IO_OK << false;
    QTest::addRow("records out of order, equal") << int(OutOfOrderButEqual) << IO_OK << true;
    QTest::addRow("duplicate ID, the later one matches") << int(DuplicateIdLaterMatches) << IO_OK << true;
    QTest::addRow("unconvertible record before any difference") << int(BadRecordFirst) << IO_E_CONVERT << false;
    // The comparison ends at the first differing entry and never meets the bad one, so this row
    // gives IO_OK where a full read would fail.
    QTest::addRow("unconvertible record after a difference") << int(BadRecordAfterDifference) << IO_OK << false;
    QTest::addRow("no e-mail defaults on either side") << int(NoDefaultsEither) << IO_OK << true;
}

// The comparison says what reading the handle and comparing the books says, wherever reading
// succeeds; it differs from reading only by stopping at the first record that differs.
void TestAdrConvert::comparePrinterBook()
{
    QFETCH(int, which);
    QFETCH(quint16, rc);
    QFETCH(bool, same);
    CAdrData book = FullPrinterBook();
    // held is what the device is to have and book is what it is compared with; a case changes one
    // of them, or replaces both.
    CAdrData held = book;
    CAbifHandle h = CAbifHandle::Create();
    bool written = false;
    // Stores raw records in the given order, for contents that a book written by the converter
    // would not have: unsorted, repeated or invalid IDs. Setting written keeps the common write
    // below from adding a second set.
    const auto addFaxes = [&](std::initializer_list<Record> records) {
        Record all;
        for (const Record& r : records)
            all.insert(all.end(), r.begin(), r.end());
        QCOMPARE(ABIFData_Add_Fax(h.Get(), int(records.size()), all.data()), 0);
        written = true;
    };
    CAdrMemberAioFax fax;
    fax.SetNumber(u"0123"_s);
    // A book of fax entries named "Fax" with these IDs.
    const auto faxBook = [&fax](std::initializer_list<quint16> ids) {
        // Shares the fax object declared above, whose number "0123" matches RawFax, so only names
        // and IDs can make a difference.
        CAdrData out;
        for (const quint16 id : ids) {
            fax.SetID(id);
            fax.SetName(u"Fax"_s);
            out.PutAioFax(&fax);
        }
        return out;
    };
    switch (which) {
    case FirstFaxDiffers:
        held.GetAioFax(1, &fax);
        fax.SetName(u"Fax one, renamed"_s);
        held.PutAioFax(&fax);
        break;
    case OnlyServerDiffers: {
        CAdrMemberAioServer s;
        held.GetAioServer(32, &s);
        s.SetPath(u"/elsewhere"_s);
        held.PutAioServer(&s, nullptr);
        break;
    }
    case OnlyDefaultsDiffer: {
        CAdrSubComm sc;
        sc.SetSubject(u"Other"_s);
        held.SetSubComm(&sc);
        break;
    }
    case DeviceLacksEntry:
        held.RemoveKind(ADR_AIOEMAILGROUP);
        break;
    case BookLacksGroup:
        book.RemoveKind(ADR_AIOFAXGROUP);
        break;
    case OutOfOrderButEqual:
    case DuplicateIdLaterMatches:
        // In the duplicate case the handle has three records for two entries: "Old" under ID 1 is
        // replaced by the later "Fax". A bare comparison of record counts would wrongly report a
        // difference.
        book = faxBook({1, 200});
        if (which == OutOfOrderButEqual)
            addFaxes({RawFax(200), RawFax(1)});
        else
            addFaxes({RawFax(1, u"Old"_s), RawFax(200), RawFax(1)});
        break;
    case BadRecordFirst:
    case BadRecordAfterDifference:
        // Both sides have two entries, so a difference in number cannot settle the result before
        // the bad record is reached.
        book = faxBook({1, 2});
        // Fax ID 201 cannot be read; the device holds as many entries as the book.
        if (which == BadRecordFirst)
            addFaxes({RawFax(1), RawFax(201)});
        else
            addFaxes({RawFax(1, u"Other"_s), RawFax(201)});
        break;
    case NoDefaultsEither:
        book = CAdrData();
        held = CAdrData();
        break;
    default:
        break;
    }
    if (!written)
        QCOMPARE(CAdrConvert::WritePrinterBook(held, h.Get()), IO_OK);

    // Starts as the opposite of what is expected, so the comparison has to set it, also when it
    // fails with a conversion error.
    bool result = !same;
    QCOMPARE(CAdrConvert::ComparePrinterBook(h.Get(), book, result), rc);
    QCOMPARE(result, same);

    CAdrData read;
    // Cross-check against the long way: where the whole handle can be read, the four book
    // comparisons must agree with the result. The read may fail only in the rows with a bad
    // record.
    if (CAdrConvert::ReadPrinterBook(h.Get(), read) == IO_OK)
        QCOMPARE(read.IsEqualAioFaxBook(&book) && read.IsEqualAioEmailBook(&book) && read.IsEqualAioServerBook(&book) &&
                     read.IsEqualSubComm(&book),
                 same);
    else
        QVERIFY(rc != IO_OK || which == BadRecordAfterDifference);
}

// The tests need no window system, so the application object is the one without a GUI. The moc
// file is included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestAdrConvert)
#include "TestAdrConvert.moc"
