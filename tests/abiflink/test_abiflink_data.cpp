// Data handles, the book codec and Abif_Encode/Decode.
#include "RecordBuilder.h"
#include "abiflink.h"
#include "proto/Sha256.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct HandleDeleter
{
    void operator()(AbifData* d) const { ABIFData_Delete(d); }
};
using Handle = std::unique_ptr<AbifData, HandleDeleter>;

// One row per kind for the parameterized tests. The size comes from the public header, so it can
// be checked against the library's own table.
struct KindCalls
{
    const char* name;
    abif::Kind kind;
    int (*count)(ABIF_DATA);
    int (*getAt)(ABIF_DATA, int, void*);
    int (*add)(ABIF_DATA, int, const void*);
    int size;
};

// The e-mail subject and body are left out because a second add replaces them instead of
// appending; EMailDefaultsAreSingleItems covers them.
const KindCalls kCalls[] = {
    {"Fax", abif::kFax, ABIFData_GetCount_Fax, ABIFData_GetAt_Fax, ABIFData_Add_Fax, ABIF_SIZE_FAX},
    {"FaxGroup", abif::kFaxGroup, ABIFData_GetCount_FaxGroup, ABIFData_GetAt_FaxGroup, ABIFData_Add_FaxGroup,
     ABIF_SIZE_FAXGROUP},
    {"EMail", abif::kEMail, ABIFData_GetCount_EMail, ABIFData_GetAt_EMail, ABIFData_Add_EMail, ABIF_SIZE_EMAIL},
    {"EMailGroup", abif::kEMailGroup, ABIFData_GetCount_EMailGroup, ABIFData_GetAt_EMailGroup, ABIFData_Add_EMailGroup,
     ABIF_SIZE_EMAILGROUP},
    {"Server", abif::kServer, ABIFData_GetCount_ServerAddress, ABIFData_GetAt_ServerAddress, ABIFData_Add_ServerAddress,
     ABIF_SIZE_SERVER},
    {"MyFax", abif::kMyFax, ABIFData_GetCount_MyFax, ABIFData_GetAt_MyFax, ABIFData_Add_MyFax, ABIF_SIZE_MYFAX},
    {"MyFaxGroup", abif::kMyFaxGroup, ABIFData_GetCount_MyFaxGroup, ABIFData_GetAt_MyFaxGroup, ABIFData_Add_MyFaxGroup,
     ABIF_SIZE_MYFAXGROUP},
};

// Runs each of its tests once for every row of kCalls.
class KindTest : public ::testing::TestWithParam<KindCalls>
{
};

TEST_P(KindTest, AddAppendsAndGetAtCopiesOut)
{
    const KindCalls& c = GetParam();
    // Callers size their buffers by the header constant while the library works with its table, so
    // the two must agree.
    ASSERT_EQ(abif::kKinds[c.kind].size, c.size);
    Handle h(ABIFData_Create());
    ASSERT_TRUE(h);
    EXPECT_EQ(c.count(h.get()), 0);

    // Two records back to back, the form in which add takes more than one record in a call.
    abif::Bytes two = abtest::Record(c.kind, 1, "One");
    const abif::Bytes second = abtest::Record(c.kind, 2, "Two");
    two.insert(two.end(), second.begin(), second.end());
    ASSERT_EQ(c.add(h.get(), 2, two.data()), ABIF_OK);
    // A null pointer is accepted when the count is 0 and adds nothing. With a count of 1 it is
    // refused further down.
    ASSERT_EQ(c.add(h.get(), 0, nullptr), ABIF_OK);
    EXPECT_EQ(c.count(h.get()), 2);

    // One guard byte follows the record. It must still hold 0xAB after the read, which shows that
    // GetAt copies exactly the record size.
    abif::Bytes out(static_cast<size_t>(c.size) + 1, 0xAB);
    ASSERT_EQ(c.getAt(h.get(), 1, out.data()), ABIF_OK);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), out.begin()));
    EXPECT_EQ(out.back(), 0xAB) << "GetAt wrote past the record";

    // With two records the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(c.getAt(h.get(), 2, out.data()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(c.getAt(h.get(), -1, out.data()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(c.getAt(nullptr, 0, out.data()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(c.add(h.get(), -1, two.data()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(c.add(h.get(), 1, nullptr), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    // The count call has no error result: a null handle counts as empty.
    EXPECT_EQ(c.count(nullptr), 0);
}

// An add that does not fit must leave the handle as it was instead of filling it up to the limit.
// The exact capacity is then accepted, which shows that the refusal used up no room.
TEST_P(KindTest, AddBeyondCapacityIsRefusedWhole)
{
    const KindCalls& c = GetParam();
    Handle h(ABIFData_Create());
    const int cap = abif::kKinds[c.kind].maxCount;
    // All records are zero, so they share ID 0. Add takes them all the same: it checks the number
    // of records, not what they hold.
    const abif::Bytes many(static_cast<size_t>(c.size) * static_cast<size_t>(cap + 1), 0);
    EXPECT_EQ(c.add(h.get(), cap + 1, many.data()), static_cast<int>(ABIF_E_LIMIT));
    EXPECT_EQ(c.count(h.get()), 0);
    EXPECT_EQ(c.add(h.get(), cap, many.data()), ABIF_OK);
    EXPECT_EQ(c.count(h.get()), cap);
}

// The row's name becomes the end of the test name. GoogleTest wants letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::ValuesIn(kCalls),
                         [](const auto& param) { return std::string(param.param.name); });

// Subject and body hold at most one item each: a second add replaces the first, a count of 2 is
// refused, and index 0 is the sole one that can be read.
TEST(DataHandle, EMailDefaultsAreSingleItems)
{
    Handle h(ABIFData_Create());
    uint8_t subject[ABIF_SIZE_EMAILSUBJECT] = {};
    uint8_t body[ABIF_SIZE_EMAILBODY] = {};
    EXPECT_NE(ABIFData_GetAt_EMailSubject(h.get(), 0, subject), ABIF_OK) << "no subject yet";

    const abif::Bytes s1 = abtest::Record(abif::kSubject, 0, "First");
    const abif::Bytes s2 = abtest::Record(abif::kSubject, 0, "Second");
    const abif::Bytes b1 = abtest::Record(abif::kBody, 0, "Body text");
    ASSERT_EQ(ABIFData_Add_EMailSubject(h.get(), 1, s1.data()), ABIF_OK);
    ASSERT_EQ(ABIFData_Add_EMailSubject(h.get(), 1, s2.data()), ABIF_OK);
    ASSERT_EQ(ABIFData_Add_EMailBody(h.get(), 1, b1.data()), ABIF_OK);
    EXPECT_EQ(ABIFData_Add_EMailBody(h.get(), 2, b1.data()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));

    ASSERT_EQ(ABIFData_GetAt_EMailSubject(h.get(), 0, subject), ABIF_OK);
    // The field starts at byte 0 and is 51 code units wide, with the terminator counted in.
    EXPECT_EQ(abif::GetText(subject, {0, 51}), u"Second");
    EXPECT_NE(ABIFData_GetAt_EMailSubject(h.get(), 1, subject), ABIF_OK);
    ASSERT_EQ(ABIFData_GetAt_EMailBody(h.get(), 0, body), ABIF_OK);
    EXPECT_EQ(abif::GetText(body, {0, 201}), u"Body text");
}

// A limit of 0 is valid while a negative one is not. Deleting a null handle is reported as an
// error and does not crash.
TEST(DataHandle, SetLimitChecksArguments)
{
    Handle h(ABIFData_Create());
    EXPECT_EQ(ABIFData_SetLimit_MyFax(h.get(), 0), ABIF_OK);
    EXPECT_EQ(ABIFData_SetLimit_Fax(h.get(), 200), ABIF_OK);
    EXPECT_EQ(ABIFData_SetLimit_EMail(h.get(), -1), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(ABIFData_SetLimit_EMail(nullptr, 1), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(ABIFData_Delete(nullptr), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
}

// Same means the same backup file: printer kinds only, compared in ID order with the last of
// duplicate IDs kept, as Abif_PabBackup writes them.
TEST(DataHandle, CopyAndSamePrinterBook)
{
    // Adds one record through the C call of its kind. Kinds without a case of their own go to the
    // PC fax list, which is the last one this test uses.
    const auto add = [](ABIF_DATA h, abif::Kind k, uint16_t id, std::string_view name) {
        const abif::Bytes r = abtest::Record(k, id, name);
        switch (k) {
        case abif::kFax:
            return ABIFData_Add_Fax(h, 1, r.data());
        case abif::kEMail:
            return ABIFData_Add_EMail(h, 1, r.data());
        case abif::kSubject:
            return ABIFData_Add_EMailSubject(h, 1, r.data());
        default:
            return ABIFData_Add_MyFax(h, 1, r.data());
        }
    };
    Handle a(ABIFData_Create()), copy(ABIFData_Create()), reordered(ABIFData_Create()), other(ABIFData_Create());
    ASSERT_EQ(add(a.get(), abif::kFax, 1, "One"), ABIF_OK);
    ASSERT_EQ(add(a.get(), abif::kFax, 2, "Two"), ABIF_OK);
    ASSERT_EQ(add(a.get(), abif::kEMail, 5, "Mail"), ABIF_OK);
    ASSERT_EQ(add(a.get(), abif::kSubject, 0, "Subject"), ABIF_OK);

    // Copy must replace the target, not merge into it: fax 9 has to go, so the count below is 2
    // and not 3.
    ASSERT_EQ(add(copy.get(), abif::kFax, 9, "Replaced"), ABIF_OK);
    ASSERT_EQ(ABIFData_Copy(copy.get(), a.get()), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(copy.get()), 2);
    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), copy.get()), 1);
    ASSERT_EQ(add(copy.get(), abif::kMyFax, 1, "PC fax"), ABIF_OK);
    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), copy.get()), 1) << "PC fax entries are no part of it";

    // The same book as in the first handle, but added in another order and with fax 1 twice. The
    // later record, \"One\", is the one that counts. Both argument orders are tried because the
    // result must not depend on which handle comes first.
    ASSERT_EQ(add(reordered.get(), abif::kSubject, 0, "Subject"), ABIF_OK);
    ASSERT_EQ(add(reordered.get(), abif::kEMail, 5, "Mail"), ABIF_OK);
    ASSERT_EQ(add(reordered.get(), abif::kFax, 2, "Two"), ABIF_OK);
    ASSERT_EQ(add(reordered.get(), abif::kFax, 1, "Old"), ABIF_OK);
    ASSERT_EQ(add(reordered.get(), abif::kFax, 1, "One"), ABIF_OK);
    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), reordered.get()), 1);
    EXPECT_EQ(ABIFData_SamePrinterBook(reordered.get(), a.get()), 1);

    ASSERT_EQ(ABIFData_Copy(other.get(), a.get()), ABIF_OK);
    ASSERT_EQ(add(other.get(), abif::kSubject, 0, "Another subject"), ABIF_OK);
    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), other.get()), 0);
    // Copying again takes back the changed subject, so the added fax 3 is the sole difference in
    // the next comparison.
    ASSERT_EQ(ABIFData_Copy(other.get(), a.get()), ABIF_OK);
    ASSERT_EQ(add(other.get(), abif::kFax, 3, "Three"), ABIF_OK);
    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), other.get()), 0);

    EXPECT_EQ(ABIFData_SamePrinterBook(a.get(), nullptr), 0);
    // A missing book equals nothing, not even another missing one.
    EXPECT_EQ(ABIFData_SamePrinterBook(nullptr, nullptr), 0);
    // Copying a handle onto itself must keep its records; clearing the target before reading the
    // source would lose them.
    EXPECT_EQ(ABIFData_Copy(a.get(), a.get()), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(a.get()), 2);
    EXPECT_EQ(ABIFData_Copy(nullptr, a.get()), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
    EXPECT_EQ(ABIFData_Copy(a.get(), nullptr), static_cast<int>(ABIF_E_INVALID_ARGUMENT));
}

// A field's width includes its terminator, so 33 code units hold 32 characters. Text that is too
// long is cut, and the cut must not fall inside a surrogate pair.
TEST(Text, FieldsAreCutToWidthAndNeverSplitASurrogatePair)
{
    // The 0xFF fill shows which bytes were written. The field starts at byte 2 and takes 33 * 2 =
    // 66 bytes: its terminator lies at 2 + 64 = 66 and the first byte after it is 68.
    abif::Bytes r(ABIF_SIZE_FAX, 0xFF);
    const abif::TextField name{2, 33};
    abif::PutText(r.data(), name, std::u16string(40, u'x'));
    EXPECT_EQ(abif::GetText(r.data(), name).size(), 32u);
    EXPECT_EQ(r[2 + 64], 0);
    EXPECT_EQ(r[68], 0xFF) << "wrote beyond the field";

    std::u16string s(31, u'a');
    s += u"\U0001F600"; // a pair at code units 31 and 32: only 32 fit
    abif::PutText(r.data(), name, s);
    // The first half of the pair would still fit as unit 31, but alone it is not valid UTF-16, so
    // the text ends after the 31 letters.
    EXPECT_EQ(abif::GetText(r.data(), name), std::u16string(31, u'a'));
}

TEST(Text, Utf8RejectsMalformedInput)
{
    std::u16string out;
    // The literal is split because a hex escape takes in all hex digits that follow it: without
    // the break the letter e would become part of the escape.
    EXPECT_TRUE(abif::FromUtf8("Gr\xC3\xBC\xC3\x9F"
                               "e \xF0\x9F\x98\x80",
                               out));
    EXPECT_EQ(out, u"Grüße \U0001F600");
    EXPECT_EQ(abif::ToUtf8(out), "Gr\xC3\xBC\xC3\x9F"
                                 "e \xF0\x9F\x98\x80");
    // In order: a lead byte without its continuation, an overlong form, an encoded surrogate, a
    // value above U+10FFFF, a continuation byte alone, and a three-byte sequence cut short after a
    // valid letter.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xE2\x82"})
        EXPECT_FALSE(abif::FromUtf8(bad, out)) << bad;
}

// A book must survive writing and parsing unchanged, and a parse that fails must leave its output
// alone.
TEST(BookCodec, RoundTripAndTruncation)
{
    const abif::Book book = abtest::FullPrinterBook();
    const abif::Bytes bytes = abif::SerializeBook(book);
    abif::Book back;
    ASSERT_TRUE(abif::ParseBook(bytes, back));
    EXPECT_EQ(back, book);
    EXPECT_TRUE(abif::ValidateBook(back));

    // The cuts fall in the first bytes, in the middle and one byte before the end. The output
    // starts with fax 99, so a parser that cleared or filled it before failing would be noticed.
    for (const size_t cut : {size_t{1}, size_t{7}, bytes.size() / 2, bytes.size() - 1}) {
        abif::Book partial;
        abtest::Add(partial, abif::kFax, 99);
        EXPECT_FALSE(abif::ParseBook(abif::ByteView(bytes.data(), cut), partial)) << cut;
        EXPECT_EQ(partial.Count(abif::kFax), 1u) << "a failed parse changed its output";
    }
    // The last argument limits the kinds a caller accepts. A printer book read with the PC fax
    // mask is refused although its bytes are well formed.
    EXPECT_FALSE(abif::ParseBook(bytes, back, abif::kPcFaxKinds)) << "kinds outside the mask";
}

// Each case breaks one rule in an otherwise valid record. Append takes the record as it is, so
// finding the fault is left to ValidateBook.
TEST(BookCodec, ValidationCatchesDeviceRuleFaults)
{
    struct Case
    {
        const char* what;
        abif::Kind kind;
        uint16_t id;
        // Empty for the two ID cases, where the ID itself is the fault; an empty function tests as
        // false and is not called.
        std::function<void(abif::Bytes&)> damage;
    };
    // The damage goes to fixed places: the server type is byte 2, the member count of a group
    // starts at byte 2, and bytes 2 to 67 are the whole name field, so filling them leaves no
    // terminator.
    const Case cases[] = {
        {"fax ID 0", abif::kFax, 0, {}},
        {"fax ID 201", abif::kFax, 201, {}},
        {"server type 2", abif::kServer, 1, [](abif::Bytes& r) { r[2] = 2; }},
        {"e-mail group with 11 members", abif::kEMailGroup, 1, [](abif::Bytes& r) { abif::PutLe16(&r[2], 11); }},
        {"name without terminator", abif::kFax, 1,
         [](abif::Bytes& r) { std::fill(r.begin() + 2, r.begin() + 68, uint8_t{'a'}); }},
    };
    for (const Case& c : cases) {
        abif::Bytes r = abtest::Record(c.kind, c.id, "x");
        if (c.damage)
            c.damage(r);
        abif::Book b;
        b.Append(c.kind, r.data(), 1);
        EXPECT_FALSE(abif::ValidateBook(b)) << c.what;
    }
    // Duplicate IDs make a book invalid, and Canonical resolves them.
    abif::Book dup;
    abtest::Add(dup, abif::kEMail, 5);
    abtest::Add(dup, abif::kEMail, 5);
    EXPECT_FALSE(abif::ValidateBook(dup));
    EXPECT_TRUE(abif::ValidateBook(dup.Canonical()));
}

// The target differs in three ways: one kind is emptied, one fax entry is renamed and the subject
// is replaced. The diff must carry just these and rebuild the target after a trip through its wire
// form.
TEST(BookDiff, OneChangedEntryMakesASmallDiffThatRebuildsTheTarget)
{
    const abif::Book from = abtest::FullPrinterBook();
    abif::Book to = from.Only(abif::kAllKinds & ~abif::KindBit(abif::kEMailGroup));
    abif::Bytes& fax = to.Raw(abif::kFax);
    // The records run from ID 1 upwards, so ID 42 has index 41. The 2 skips the ID and hits the
    // first letter of the name.
    fax[abif::kKinds[abif::kFax].size * 41 + 2] = 'Z'; // rename fax 42
    abtest::Add(to, abif::kSubject, 0, "New subject");

    const abif::Diff d = abif::MakeDiff(from, to);
    // Exactly one record's size: the other fax entries are equal in both books and must not be
    // sent.
    EXPECT_EQ(d.upserts[abif::kFax].size(), size_t{ABIF_SIZE_FAX});
    EXPECT_EQ(d.deletes[abif::kEMailGroup].size(), 10u);
    abif::Bytes wire;
    abif::SerializeDiff(d, wire);
    EXPECT_LT(wire.size(), 400u);

    abif::Diff back;
    ASSERT_TRUE(abif::ParseDiff(wire, back));
    EXPECT_EQ(abif::ApplyDiff(from, back), to.Canonical());
    EXPECT_EQ(abif::BookDigest(abif::ApplyDiff(from, back)), abif::BookDigest(to));
    EXPECT_TRUE(abif::MakeDiff(to, to).Empty());
    // A diff that lacks its last byte must be refused instead of being read as a shorter one.
    EXPECT_FALSE(abif::ParseDiff(abif::ByteView(wire.data(), wire.size() - 1), back));
}

TEST(Sha256, KnownAnswers)
{
    // The published SHA-256 example for a short message. The first two bytes and the last one are
    // compared.
    const std::string abc = "abc";
    const abif::Digest d = abif::Sha256Of(abif::ByteView(reinterpret_cast<const uint8_t*>(abc.data()), abc.size()));
    EXPECT_EQ(d[0], 0xba);
    EXPECT_EQ(d[1], 0x78);
    EXPECT_EQ(d[31], 0xad);
    // RFC 4231 case 2.
    const std::string key = "Jefe", msg = "what do ya want for nothing?";
    const abif::Digest h = abif::HmacSha256(abif::ByteView(reinterpret_cast<const uint8_t*>(key.data()), key.size()),
                                            abif::ByteView(reinterpret_cast<const uint8_t*>(msg.data()), msg.size()));
    EXPECT_EQ(h[0], 0x5b);
    EXPECT_EQ(h[1], 0xdc);
    EXPECT_EQ(h[31], 0x43);
}

// The parameter is the length of the plain data in bytes.
class CipherTest : public ::testing::TestWithParam<int>
{
};

// Encoding fills up to whole blocks of 8 bytes and returns the padded size, while decoding takes
// the original length and writes no more than that. For 17 bytes the encoded size is (17 + 7) / 8
// * 8 = 24, and decoding gives back 17.
TEST_P(CipherTest, EncodeRoundsUpAndDecodeRestores)
{
    const int length = GetParam();
    const unsigned char key[8] = {'A', 'b', 'c', 'D', 'e', 'f', 'G', 0};
    std::vector<unsigned char> in(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        in[static_cast<size_t>(i)] = static_cast<unsigned char>(i * 7 + 1);
    // The padding adds at most 7 bytes, so 16 spare ones leave at least one guard byte behind the
    // output.
    std::vector<unsigned char> enc(static_cast<size_t>(length) + 16, 0xEE);
    const int n = Abif_Encode(key, 8, enc.data(), in.data(), length);
    EXPECT_EQ(n, (length + 7) / 8 * 8);
    EXPECT_EQ(enc[static_cast<size_t>(n)], 0xEE) << "Encode wrote past its output size";
    // Shorter inputs have no full first block, and comparing 8 bytes would read past their end.
    if (length >= 8) {
        EXPECT_NE(std::vector<unsigned char>(enc.begin(), enc.begin() + 8),
                  std::vector<unsigned char>(in.begin(), in.begin() + 8));
    }

    std::vector<unsigned char> dec(static_cast<size_t>(length) + 1, 0xEE);
    EXPECT_EQ(Abif_Decode(key, 8, dec.data(), enc.data(), length), length);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), dec.begin()));
    EXPECT_EQ(dec.back(), 0xEE) << "Decode wrote past the length";

    if (length > 0) {
        // Differs from the first key in one letter. The comparison is skipped for length 0, where
        // two empty ranges are equal whatever the key.
        const unsigned char other[8] = {'A', 'b', 'c', 'D', 'e', 'f', 'H', 0};
        Abif_Decode(other, 8, dec.data(), enc.data(), length);
        EXPECT_FALSE(std::equal(in.begin(), in.end(), dec.begin())) << "another key decoded the data";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, CipherTest, ::testing::Values(0, 1, 4, 7, 8, 16, 17, 1000));

// Each call has one bad argument. Failures are negative because results from 0 upwards are sizes.
TEST(Cipher, BadArguments)
{
    unsigned char buf[16] = {};
    const unsigned char key[1] = {1};
    EXPECT_LT(Abif_Encode(nullptr, 8, buf, buf, 8), 0);
    EXPECT_LT(Abif_Encode(key, 0, buf, buf, 8), 0);
    EXPECT_LT(Abif_Encode(key, 1, nullptr, buf, 8), 0);
    EXPECT_LT(Abif_Encode(key, 1, buf, buf, -1), 0);
    EXPECT_LT(Abif_Decode(key, 1, buf, nullptr, 8), 0);
    // In place works: the state file reuses one buffer.
    unsigned char data[8] = {1, 2, 3, 4, 0, 0, 0, 0};
    // Four bytes of input grow to a block of 8, so a buffer used in place must have room for the
    // rounded size, not just for the data.
    ASSERT_EQ(Abif_Encode(key, 1, data, data, 4), 8);
    ASSERT_EQ(Abif_Decode(key, 1, data, data, 4), 4);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[3], 4);
}

} // namespace
