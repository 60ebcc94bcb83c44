// The module's SNMP messages: what it sends, and which answers it accepts.
#include "SnmpCodec.h"

#include <QTest>

#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
// Lets QTest carry byte vectors in a data column; addColumn<Bytes> and QFETCH(Bytes, bytes) below
// need the type registered.
Q_DECLARE_METATYPE(Bytes)

namespace {

// The default arguments matter to rejected_data(): its patches look for version 0 and for a
// six-byte community starting with 'p'.
Bytes Answer(const std::string& name = "MFP-1", const std::string& location = "Room 2", long version = abed::kSnmpV1,
             long id = 77)
{
    return abed::BuildResponse(version, "public", id, name, location);
}

// Replaces the first occurrence of a byte sequence.
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to)
{
    // Only the first match is replaced, so a pattern must be long enough to hit the intended
    // field. Without a match the bytes come back unchanged.
    const auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (it != bytes.end()) {
        // Kept as an offset because erase() invalidates the iterator, and the same position is
        // needed again for the insert.
        const auto at = it - bytes.begin();
        bytes.erase(bytes.begin() + at, bytes.begin() + at + static_cast<long>(from.size()));
        bytes.insert(bytes.begin() + at, to.begin(), to.end());
    }
    return bytes;
}

} // namespace

class TestSnmpCodec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getRequestDecodes();
    void answerRoundTrip_data();
    void answerRoundTrip();
    void rejected_data();
    void rejected();
    void answerMatching();
    void nonTextValuesGiveEmptyTexts();
};

void TestSnmpCodec::getRequestDecodes()
{
    // 4242 is 0x1092, so the request id does not fit in one content byte and the multi-byte
    // integer path is covered.
    const Bytes get = abed::BuildGet(abed::kSnmpV2c, "secret-ro", 4242);
    QVERIFY(!get.empty());
    const auto message = abed::ParseMessage(get.data(), get.size());
    QVERIFY(message);
    QCOMPARE(message->version, abed::kSnmpV2c);
    QCOMPARE(message->community, std::string("secret-ro"));
    QCOMPARE(message->command, 0xA0); // GetRequest
    QCOMPARE(message->requestId, 4242L);
    // Both flags are set although a request carries no values: they tell that the name is bound,
    // not that a text came with it.
    QVERIFY(message->hasName);
    QVERIFY(message->hasLocation);
}

void TestSnmpCodec::answerRoundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("expectedName");

    QTest::addRow("plain") << QByteArray("MFP-1") << QByteArray("Room 2") << QByteArray("MFP-1");
    QTest::addRow("empty") << QByteArray() << QByteArray() << QByteArray();
    // These bytes are not valid UTF-8, so the row passes only if the codec hands text through byte
    // for byte.
    QTest::addRow("8-bit text") << QByteArray("B\xFCro") << QByteArray("\xC4tage 3") << QByteArray("B\xFCro");
    QTest::addRow("255 bytes kept") << QByteArray(255, 'n') << QByteArray("x") << QByteArray(255, 'n');
    QTest::addRow("longer cut to 255") << QByteArray(1000, 'n') << QByteArray("x") << QByteArray(255, 'n');
    // The explicit length 5 is needed: without it QByteArray would stop at the NUL and the row
    // would test a plain "ab".
    QTest::addRow("embedded NUL ends the text") << QByteArray("ab\0cd", 5) << QByteArray("x") << QByteArray("ab");
}

void TestSnmpCodec::answerRoundTrip()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, expectedName);
    const Bytes bytes = abed::BuildResponse(abed::kSnmpV1, "public", 9, name.toStdString(), location.toStdString());
    const auto message = abed::ParseMessage(bytes.data(), bytes.size());
    QVERIFY(message);
    QVERIFY(abed::IsAnswerTo(*message, abed::kSnmpV1, 9));
    QCOMPARE(QByteArray::fromStdString(message->name), expectedName);
    // The location has no expected column; only its upper limit is checked.
    QVERIFY(message->location.size() <= abed::kMaxText);
}

void TestSnmpCodec::rejected_data()
{
    QTest::addColumn<Bytes>("bytes");
    const Bytes good = Answer();

    QTest::addRow("empty") << Bytes{};
    QTest::addRow("one byte") << Bytes{0x30};
    // The first 0x30 is the tag of the outermost sequence, at byte 0.
    QTest::addRow("not a sequence") << Patched(good, {0x30}, {0x31});
    QTest::addRow("truncated by one") << Bytes(good.begin(), good.end() - 1);
    QTest::addRow("truncated to half") << Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // 0x84 announces four length bytes, here 0x7FFFFFFF, while three bytes follow. Adding such a
    // length to a position in 32 bits would overflow.
    QTest::addRow("length beyond datagram") << Bytes{0x30, 0x84, 0x7F, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x00};
    // The trailing 0x04 is the tag of the community, which ties the pattern to the version field
    // rather than to another zero integer.
    QTest::addRow("version 3") << Patched(good, {0x02, 0x01, 0x00, 0x04}, {0x02, 0x01, 0x03, 0x04});
    QTest::addRow("version not an integer") << Patched(good, {0x02, 0x01, 0x00, 0x04}, {0x04, 0x01, 0x00, 0x04});
    QTest::addRow("community not a string") << Patched(good, {0x04, 0x06, 'p'}, {0x02, 0x06, 'p'});
    QTest::addRow("garbage") << Bytes{0x30, 0x82, 0xFF, 0xFF, 0x02, 0x01};
    // More than the 65535 bytes a UDP datagram can have.
    QTest::addRow("oversized datagram") << Bytes(70000, 0x30);
}

void TestSnmpCodec::rejected()
{
    QFETCH(Bytes, bytes);
    QVERIFY(!abed::ParseMessage(bytes.data(), bytes.size()));
}

void TestSnmpCodec::answerMatching()
{
    const Bytes bytes = Answer("n", "l", abed::kSnmpV2c, 500);
    const auto message = abed::ParseMessage(bytes.data(), bytes.size());
    QVERIFY(message);
    QVERIFY(abed::IsAnswerTo(*message, abed::kSnmpV2c, 500));
    QVERIFY(!abed::IsAnswerTo(*message, abed::kSnmpV2c, 501)); // another request's answer
    QVERIFY(!abed::IsAnswerTo(*message, abed::kSnmpV1, 500));  // the other version's find
    const Bytes get = abed::BuildGet(abed::kSnmpV2c, "public", 500);
    const auto request = abed::ParseMessage(get.data(), get.size());
    QVERIFY(request);
    // Version and id both match here, so the command alone has to turn the message down.
    QVERIFY(!abed::IsAnswerTo(*request, abed::kSnmpV2c, 500)); // our own broadcast echoed back
}

void TestSnmpCodec::nonTextValuesGiveEmptyTexts()
{
    // An agent without the values answers noSuchName with the names bound to NULL.
    const Bytes get = abed::BuildGet(abed::kSnmpV1, "public", 3);
    // The inner patch turns the request tag into a response tag. The outer one hits error status
    // and error index, the only two adjacent zero integers, as the version's zero is followed by
    // the community. They become 2 and 1; the sizes stay equal, so the enclosing lengths remain
    // right.
    const Bytes answer = Patched(Patched(get, {0xA0}, {0xA2}), {0x02, 0x01, 0x00, 0x02, 0x01, 0x00},
                                 {0x02, 0x01, 0x02, 0x02, 0x01, 0x01});
    const auto message = abed::ParseMessage(answer.data(), answer.size());
    QVERIFY(message);
    QVERIFY(abed::IsAnswerTo(*message, abed::kSnmpV1, 3));
    QCOMPARE(message->errorStatus, 2L);
    QVERIFY(message->name.empty());
    QVERIFY(message->location.empty());
}

QTEST_GUILESS_MAIN(TestSnmpCodec)
#include "TestSnmpCodec.moc"
