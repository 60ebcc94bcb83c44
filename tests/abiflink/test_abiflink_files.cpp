// PC fax book files, backups, CSV import and export.
#include "RecordBuilder.h"
#include "SafeFile.h"
#include "abiflink.h"
#include "common/SmallTmpfs.h"
#include "proto/FileFormats.h"
#include "proto/FileStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using abtest::FromBook;
using abtest::Handle;
using abtest::ToBook;

namespace {

// The expected codes are uint32_t while the API results are compared as int. Converting here keeps
// both sides of EXPECT_EQ at the same signedness, so a code with the top bit set compares as the
// same negative number.
constexpr int E(uint32_t code)
{
    return static_cast<int>(code);
}

// Reads byte for byte, so BOMs, CRLFs and NULs survive for exact comparison. A file that cannot be
// opened gives an empty string instead of an error, so a test that depends on the file existing
// has to check that separately.
std::string ReadText(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Overwrites the file in place. The length comes from the view, so embedded NULs are written too,
// and the temporary stream is closed at the end of the statement, so the bytes are in the file
// before the caller opens it.
void WriteText(const fs::path& p, std::string_view s)
{
    std::ofstream(p, std::ios::binary).write(s.data(), static_cast<std::streamsize>(s.size()));
}

// Builds a book with entry IDs 1 to entries and group IDs 1 to groups, so PcFaxBook(3, 1) has
// entries "PC 1", "PC 2", "PC 3" and one group. Every value is fixed, which makes two books built
// with the same counts equal and lets tests predict what a save must contain.
abif::Book PcFaxBook(int entries, int groups)
{
    abif::Book b;
    for (int i = 1; i <= entries; ++i) {
        abif::Bytes r = abtest::Record(abif::kMyFax, static_cast<uint16_t>(i), "PC " + std::to_string(i), "555-0100");
        abif::PutText(r.data(), abif::TextFields(abif::kMyFax)[2], u"Company");
        r[810] = 1;
        // A constant time instead of the clock keeps the serialized bytes reproducible. The CSV
        // round trip test uses the same number as the lower bound for the time that an import
        // stamps at this offset.
        abif::PutLe32(r.data() + 811, 1700000000u);
        b.Append(abif::kMyFax, r.data(), 1);
    }
    for (int i = 1; i <= groups; ++i) {
        abif::Bytes r = abtest::Record(abif::kMyFaxGroup, static_cast<uint16_t>(i), "Group");
        abif::PutLe16(r.data() + 76, 2);
        abif::PutLe16(r.data() + 78, 1);
        abif::PutLe16(r.data() + 80, 2);
        b.Append(abif::kMyFaxGroup, r.data(), 1);
    }
    return b;
}

// Gives each test its own folder under the system's temporary folder, and clears the process-wide
// file chooser before and after the test, so neither files nor a callback carry over from one test
// to the next.
class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process ID keeps test programs running in parallel apart, the test name keeps tests
        // within one program apart. For a parameterized test the name contains a slash, as in
        // "ReadsCsv/email", so this can be a nested path.
        m_dir = fs::temp_directory_path() / ("abif-files-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed may have left a folder under a process ID that is in use again; its
        // files would upset the tests that count folder entries.
        fs::remove_all(m_dir);
        // The plural form is needed because the parent level of a parameterized test's folder does
        // not exist yet either.
        fs::create_directories(m_dir);
        Abif_SetImportFileChooser(nullptr, nullptr);
    }
    void TearDown() override
    {
        fs::remove_all(m_dir);
        // The context pointer registered by a test can point to a local of its body, which no
        // longer exists at this point.
        Abif_SetImportFileChooser(nullptr, nullptr);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // Counts names that start with a dot as well, which matters because the writer's temporary
    // files are named like ".book.sad.Ab3xY9.tmp".
    size_t FilesInDir() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(FilesTest, PcFaxFileRoundTrip)
{
    // 500 is the highest PC fax ID that a file may hold (501 is refused in
    // DamagedFilesAreRefused), so this covers a book filled to the last entry ID.
    const abif::Book book = PcFaxBook(500, 500);
    Handle h = FromBook(book);
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), h.get(), 0), ABIF_OK);
    EXPECT_EQ(ReadText(m_dir / "book.sad").substr(0, 8), "ZPDN-SAD");
    // The reference image is built in memory in one go. Comparing it with the file shows that the
    // piecewise writer computes the same header and leaves no gap or overlap between pieces.
    const abif::Bytes image = abif::MakePcFaxFile(book);
    EXPECT_EQ(ReadText(m_dir / "book.sad"), std::string(image.begin(), image.end())) << "written in pieces, same bytes";
    EXPECT_EQ(FilesInDir(), 1u) << "a temporary file was left behind";

    // Reading a PC fax file replaces the PC fax kinds of the handle and leaves the printer kinds
    // alone. The printer entry is there to notice a read that clears the whole handle.
    abif::Book printer;
    abtest::Add(printer, abif::kFax, 1, "Printer entry stays");
    Handle back = FromBook(printer);
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), back.get(), 0), ABIF_OK);
    EXPECT_EQ(ToBook(back.get()).Only(abif::kPcFaxKinds), book);
    EXPECT_EQ(ABIFData_GetCount_Fax(back.get()), 1);

    // A book without entries is a valid file, not a damaged one. It differs from the "header only"
    // case in DamagedFilesAreRefused, where the header was cut from a file that did have a
    // payload.
    Handle empty(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Write(Path("empty.sad").c_str(), empty.get(), 0), ABIF_OK);
    ASSERT_EQ(AbifGADFile_Read(Path("empty.sad").c_str(), empty.get(), 0), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_MyFax(empty.get()), 0);
}

// The carry-less multiply CRC against the table one: lengths around its 16- and 64-byte steps,
// every start alignment, and a result carried from one piece into the next as the container
// header and payload are.
TEST(Crc32, FoldedMatchesTheTableVersion)
{
    // The published check value of CRC-32 for these nine digits. The later comparisons only set
    // the two implementations against each other and would miss an error that both share.
    EXPECT_EQ(abif::Crc32(abif::ByteView(reinterpret_cast<const uint8_t*>("123456789"), 9)), 0xCBF43926u);

    // The fixed seed gives the same data in each run, so a failing length and alignment can be
    // reproduced.
    std::mt19937 random(7);
    // The 16 spare bytes leave room for the start offset: the longest piece at the largest offset
    // ends at 15 + 600000 = 600015, still inside the buffer.
    abif::Bytes data(600000 + 16);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(random());
    for (const size_t length : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{63}, size_t{64},
                                size_t{65}, size_t{79}, size_t{127}, size_t{128}, size_t{129}, size_t{4095},
                                size_t{543534}, size_t{600000}}) {
        for (size_t align = 0; align < 16; ++align) {
            const abif::ByteView piece(data.data() + align, length);
            EXPECT_EQ(abif::Crc32(piece), abif::Crc32Table(piece)) << "length " << length << " at +" << align;
            // A nonzero start value checks that the running sum enters the folded calculation
            // correctly, which a start of zero could hide.
            EXPECT_EQ(abif::Crc32(piece, 0x12345678u), abif::Crc32Table(piece, 0x12345678u))
                << "length " << length << " at +" << align << ", continued";
        }
    }
    // Here both pieces go through the folded version and the second starts from the sum of the
    // first. Split 0 makes the first piece empty, 20 leaves it off a 16-byte step, and 99999
    // leaves a single byte for the second.
    const abif::ByteView all(data.data(), 100000);
    for (const size_t split : {size_t{0}, size_t{16}, size_t{20}, size_t{64}, size_t{99999}})
        EXPECT_EQ(abif::Crc32(all.subspan(split), abif::Crc32(all.first(split))), abif::Crc32Table(all)) << split;
    // A single changed bit anywhere changes the sum.
    abif::Bytes flipped(data.begin(), data.begin() + 4096);
    const uint32_t good = abif::Crc32(flipped);
    // The bits sit at the two ends of byte 0, inside byte 64 just past the first 64-byte block (64
    // * 8 + 3 is bit 3 of it), and at the very end of the 4096 bytes, so block, boundary and tail
    // handling each get a change.
    for (const size_t bit : {size_t{0}, size_t{7}, size_t{64 * 8 + 3}, size_t{4095 * 8 + 7}}) {
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        EXPECT_NE(abif::Crc32(flipped), good) << bit;
        // The same XOR restores the bit, so each round differs from the good data in exactly one
        // place.
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    }
}

// Every damaged form gives the corrupt code and leaves the handle as it was.
TEST_F(FilesTest, DamagedFilesAreRefused)
{
    const abif::Book book = PcFaxBook(3, 1);
    Handle h = FromBook(book);
    ASSERT_EQ(AbifGADFile_Write(Path("good.sad").c_str(), h.get(), 0), ABIF_OK);
    const std::string image = ReadText(m_dir / "good.sad");

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // The "backup file" entry is only a placeholder at index 6 and gets its bytes further down
    // through cases[6]. Inserting a case before it means changing that index; cases added with
    // push_back do not move it.
    std::vector<Case> cases = {
        {"empty", ""},
        {"header only", image.substr(0, abif::kContainerHeaderSize)},
        {"truncated by one", image.substr(0, image.size() - 1)},
        {"truncated half", image.substr(0, image.size() / 2)},
        {"padded", image + std::string(1, '\0')},
        {"csv", "Name,Fax Number\r\nA,1\r\n"},
        {"backup file", std::string()},
    };
    // XOR with 0x10 changes a single bit at each place. Offset 0 lies in the eight-byte magic and
    // image.size() - 1 is the last byte of the payload, so both ends of the file are covered.
    for (size_t off : {size_t{0}, size_t{9}, size_t{13}, size_t{17}, size_t{25}, image.size() - 1}) {
        std::string flipped = image;
        flipped[off] = static_cast<char>(flipped[off] ^ 0x10);
        cases.push_back({"bit flip", flipped});
    }
    std::string newer = image;
    // Byte 8 is the first one after the eight-byte magic. A file marked with a version the reader
    // does not know must be refused, not read as if it were the current one.
    newer[8] = 2;
    cases.push_back({"newer version", newer});
    {
        // A real backup is well formed but starts with another magic, so it must be refused for
        // what it is and not for being damaged.
        abif::Book printer;
        abtest::Add(printer, abif::kFax, 1);
        Handle p = FromBook(printer);
        ASSERT_EQ(Abif_PabBackup(Path("b.sbk").c_str(), p.get(), 0x17), ABIF_OK);
        cases[6].bytes = ReadText(m_dir / "b.sbk");
    }
    // Containers with a right length and checksum around sections that are wrong.
    {
        const abif::Bytes payload = abif::SerializeBook(book);
        // Wrapping again computes a header that matches the altered payload. Without that the
        // length or checksum test would refuse the file first and the section checks behind them
        // would stay untested.
        const auto wrapped = [](const abif::Bytes& p) {
            const abif::Bytes img = abif::WrapContainer(abif::kMagicPcFax, p);
            return std::string(img.begin(), img.end());
        };
        abif::Bytes fewer(payload.begin(), payload.end() - 1);
        cases.push_back({"records cut short", wrapped(fewer)});
        abif::Bytes tail = payload;
        tail.insert(tail.end(), {0, 0, 0});
        cases.push_back({"bytes after the last section", wrapped(tail)});
        abif::Bytes twice = payload;
        // Each copy of the sections is valid by itself, so only a check for kinds already seen can
        // refuse this one.
        twice.insert(twice.end(), payload.begin(), payload.end());
        cases.push_back({"a section repeated", wrapped(twice)});
        abif::Book printer;
        abtest::Add(printer, abif::kFax, 1);
        cases.push_back({"a printer section", wrapped(abif::SerializeBook(printer))});
        cases.push_back({"shorter than a section header", wrapped({5, 0, 0})});
    }
    // A well-formed container whose records break the rules (PC fax ID 501).
    {
        // The container is put together by hand because AbifGADFile_Write checks the IDs itself
        // and would not write such a book. The reader has to apply the same rules to what it finds
        // in a file.
        abif::Book bad;
        abtest::Add(bad, abif::kMyFax, 501);
        const abif::Bytes img = abif::WrapContainer(abif::kMagicPcFax, abif::SerializeBook(bad));
        cases.push_back({"ID out of range", std::string(img.begin(), img.end())});
    }

    for (const Case& c : cases) {
        WriteText(m_dir / "bad.sad", c.bytes);
        // Each case gets a fresh handle with one entry. That entry must still be there after the
        // refusal, which holds only if the file is checked completely before the handle is
        // changed.
        Handle target = FromBook(PcFaxBook(1, 0));
        EXPECT_EQ(AbifGADFile_Read(Path("bad.sad").c_str(), target.get(), 0), E(ABIF_E_CORRUPT)) << c.name;
        EXPECT_EQ(ABIFData_GetCount_MyFax(target.get()), 1) << c.name;
    }
    // A file that cannot be opened or read is an I/O error, while one that can be read but is not
    // a valid book is corrupt. A folder belongs to the first group.
    EXPECT_EQ(AbifGADFile_Read(Path("missing.sad").c_str(), h.get(), 0), E(ABIF_E_FILE_IO));
    EXPECT_EQ(AbifGADFile_Read(m_dir.c_str(), h.get(), 0), E(ABIF_E_FILE_IO)) << "a folder";

    // Oversized: a sparse file far beyond any book.
    {
        std::ofstream(m_dir / "huge.sad").put('Z');
    }
    // Extends the one-byte file to 64 MiB with a hole, so the test needs hardly any disk space.
    // The size alone is reason enough to refuse it.
    fs::resize_file(m_dir / "huge.sad", 64u << 20);
    EXPECT_EQ(AbifGADFile_Read(Path("huge.sad").c_str(), h.get(), 0), E(ABIF_E_CORRUPT));
}

TEST_F(FilesTest, FailedWritesChangeNothing)
{
    Handle h = FromBook(PcFaxBook(2, 0));
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), h.get(), 0), ABIF_OK);
    // A mode set on purpose, so that the check after the replacement cannot pass just because a
    // new file happens to get the same default permissions.
    chmod(Path("book.sad").c_str(), 0640);
    const std::string before = ReadText(m_dir / "book.sad");

    abif::Book bad;
    // ID 0 is below the first valid one. The book is checked before the target is touched, so the
    // old file keeps its content.
    abtest::Add(bad, abif::kMyFax, 0);
    Handle invalid = FromBook(bad);
    EXPECT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), invalid.get(), 0), E(ABIF_E_LIMIT));
    EXPECT_EQ(ReadText(m_dir / "book.sad"), before);
    EXPECT_EQ(AbifGADFile_Write(Path("no/such/folder/book.sad").c_str(), h.get(), 0), E(ABIF_E_FILE_IO));
    // An empty path is a wrong argument here, not an I/O error. Abif_Import treats it differently:
    // there it means asking the file chooser.
    EXPECT_EQ(AbifGADFile_Write("", h.get(), 0), E(ABIF_E_INVALID_ARGUMENT));

    // This write succeeds and replaces the file; the new file has to take over mode 0640 from the
    // old one, and no temporary file may remain beside it.
    Handle more = FromBook(PcFaxBook(3, 0));
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), more.get(), 0), ABIF_OK);
    struct stat st
    {
    };
    ASSERT_EQ(stat(Path("book.sad").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions were lost";
    EXPECT_EQ(FilesInDir(), 1u);
}

// Two saves in a row after another program rewrote the file: each leaves in the file and in
// the result handle exactly the book that was saved, so the second save neither deletes nor
// overwrites anything on the strength of content the user never saw.
TEST_F(FilesTest, UpdateLeavesExactlyTheSavedBook)
{
    const abif::Book base = PcFaxBook(3, 0);
    Handle first = FromBook(base);
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), first.get(), 0), ABIF_OK);
    // Holds the book as the user last read it and is passed to the update as its baseline. The
    // other program's save below does not change it, so from then on baseline and file differ.
    Handle lastRead(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), lastRead.get(), 0), ABIF_OK);

    // Someone else adds entry 10 and renames entry 1 meanwhile.
    abif::Book other = base;
    abif::PutText(other.Raw(abif::kMyFax).data(), {2, 33}, u"Renamed elsewhere");
    abtest::Add(other, abif::kMyFax, 10, "Other program");
    Handle otherHandle = FromBook(other);
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), otherHandle.get(), 0), ABIF_OK);

    abif::Book edited = PcFaxBook(2, 0); // entry 3 deleted
    abif::PutText(edited.Raw(abif::kMyFax).data() + 2, {2, 33}, u"Renamed");
    Handle next = FromBook(edited), result(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Update(Path("book.sad").c_str(), lastRead.get(), next.get(), result.get(), 0x20), ABIF_OK);
    // The result handle and the file are checked separately, the file by reading it into a new
    // handle: entry 10 is gone, entry 3 stays deleted and the other program's name for entry 1 is
    // replaced in both.
    EXPECT_EQ(ToBook(result.get()), edited.Canonical());
    Handle check(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), check.get(), 0), ABIF_OK);
    EXPECT_EQ(ToBook(check.get()), edited.Canonical());

    // The second save starts from the first one's result.
    abif::Book again = edited;
    abtest::Add(again, abif::kMyFax, 4, "Added later");
    Handle next2 = FromBook(again), result2(ABIFData_Create());
    // Passing lastRead again would use a baseline that still has entry 3 and lacks the first
    // save's changes. A caller that saves repeatedly has to carry the result handle forward like
    // this.
    ASSERT_EQ(AbifGADFile_Update(Path("book.sad").c_str(), result.get(), next2.get(), result2.get(), 0x20), ABIF_OK);
    EXPECT_EQ(ToBook(result2.get()), again.Canonical());
    // The handle can be reused because a read replaces the PC fax entries that it already holds.
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), check.get(), 0), ABIF_OK);
    EXPECT_EQ(ToBook(check.get()), again.Canonical());

    WriteText(m_dir / "book.sad", "damaged");
    // The update reads the current file before it writes. If that fails because the content is
    // damaged it stops and leaves the bytes as they are, whereas a file that does not exist is
    // written anew.
    EXPECT_EQ(AbifGADFile_Update(Path("book.sad").c_str(), lastRead.get(), next.get(), result.get(), 0x20),
              E(ABIF_E_CORRUPT));
    EXPECT_EQ(ReadText(m_dir / "book.sad"), "damaged");
}

// The file was removed after it was read: the save writes the whole book, not only what changed.
TEST_F(FilesTest, UpdateOfAVanishedFileWritesTheWholeBook)
{
    const abif::Book base = PcFaxBook(3, 1);
    Handle first = FromBook(base);
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), first.get(), 0), ABIF_OK);
    Handle lastRead(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), lastRead.get(), 0), ABIF_OK);
    fs::remove(m_dir / "book.sad");

    abif::Book edited = base;
    // Only the first entry differs from the baseline. Entries 2 and 3 and the group are unchanged,
    // so a save that wrote just the differences would lose them.
    abif::PutText(edited.Raw(abif::kMyFax).data(), {2, 33}, u"Changed");
    Handle next = FromBook(edited), result(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Update(Path("book.sad").c_str(), lastRead.get(), next.get(), result.get(), 0x20), ABIF_OK);
    Handle check(ABIFData_Create());
    ASSERT_EQ(AbifGADFile_Read(Path("book.sad").c_str(), check.get(), 0), ABIF_OK);
    EXPECT_EQ(ToBook(check.get()), edited.Canonical());
    EXPECT_EQ(ToBook(result.get()), edited.Canonical());

    // A folder that is gone fails and writes nothing.
    const std::string gone = (m_dir / "unmounted" / "book.sad").string();
    EXPECT_EQ(AbifGADFile_Update(gone.c_str(), lastRead.get(), next.get(), result.get(), 0x20), E(ABIF_E_FILE_IO));
    EXPECT_FALSE(fs::exists(m_dir / "unmounted"));
}

TEST_F(FilesTest, BackupAndRestore)
{
    const abif::Book full = abtest::FullPrinterBook();
    Handle h = FromBook(full);
    ASSERT_EQ(Abif_PabBackup(Path("b.sbk").c_str(), h.get(), 0x17), ABIF_OK);
    EXPECT_EQ(ReadText(m_dir / "b.sbk").substr(0, 8), "ZPDN-SBK");
    struct stat st
    {
    };
    ASSERT_EQ(stat(Path("b.sbk").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a backup holds server login passwords";

    // The PC fax entry shows that a restore replaces only the printer kinds, the counterpart of
    // the printer entry in PcFaxFileRoundTrip.
    Handle restored = FromBook(PcFaxBook(1, 0));
    ASSERT_EQ(Abif_PabRestore(Path("b.sbk").c_str(), restored.get(), 0x17), ABIF_OK);
    EXPECT_EQ(ToBook(restored.get()).Only(abif::kPrinterKinds), full.Canonical());
    EXPECT_EQ(ABIFData_GetCount_MyFax(restored.get()), 1);

    Handle pc = FromBook(PcFaxBook(1, 0));
    ASSERT_EQ(AbifGADFile_Write(Path("pc.sad").c_str(), pc.get(), 0), ABIF_OK);
    Handle target(ABIFData_Create());
    EXPECT_EQ(Abif_PabRestore(Path("pc.sad").c_str(), target.get(), 0x17), E(ABIF_E_CORRUPT)) << "a foreign file";
    std::string cut = ReadText(m_dir / "b.sbk");
    WriteText(m_dir / "cut.sbk", cut.substr(0, cut.size() - 100));
    EXPECT_EQ(Abif_PabRestore(Path("cut.sbk").c_str(), target.get(), 0x17), E(ABIF_E_CORRUPT));
    // The same empty handle went through both refused restores, so nothing of the foreign or the
    // shortened file may have reached it.
    EXPECT_TRUE(ToBook(target.get()).Empty());
}

TEST_F(FilesTest, ExportQuotesAndWritesABom)
{
    abif::Book b;
    // ID 2 is added before ID 1, yet the expected file lists ID 1 first: rows are written in ID
    // order, not in the order of adding.
    abtest::Add(b, abif::kEMail, 2, "Smith, John", "john@example.com");
    abtest::Add(b, abif::kEMail, 1, "Say \"hi\"", "a@example.com");
    abtest::Add(b, abif::kFax, 1, "Line\r\nbreak", "+1 555");
    // Spaces at the ends make a field quoted, as commas, quotes and line breaks do. A space inside
    // does not, so "+1 555" is written bare.
    abtest::Add(b, abif::kFax, 2, " padded ", "1");
    Handle h = FromBook(b);
    ASSERT_EQ(Abif_Export(Path("mail.csv").c_str(), 4, h.get(), 0), ABIF_OK);
    EXPECT_EQ(ReadText(m_dir / "mail.csv"), "\xEF\xBB\xBFName,E-mail Address\r\n"
                                            "\"Say \"\"hi\"\"\",a@example.com\r\n"
                                            "\"Smith, John\",john@example.com\r\n");
    ASSERT_EQ(Abif_Export(Path("fax.csv").c_str(), 2, h.get(), 0), ABIF_OK);
    EXPECT_EQ(ReadText(m_dir / "fax.csv"), "\xEF\xBB\xBFName,Fax Number\r\n"
                                           "\"Line\r\nbreak\",+1 555\r\n"
                                           "\" padded \",1\r\n");
    // An export without entries still succeeds and writes the BOM and header. Export numbers the
    // kinds differently from import: 1 is PC fax here, while Abif_Import fills the PC fax book
    // when given 2.
    Handle none(ABIFData_Create());
    ASSERT_EQ(Abif_Export(Path("pc.csv").c_str(), 1, none.get(), 0), ABIF_OK);
    EXPECT_EQ(ReadText(m_dir / "pc.csv"), "\xEF\xBB\xBFName,Fax Number,Company,Note,Communication Mode\r\n");
    EXPECT_EQ(Abif_Export(Path("x.csv").c_str(), 3, h.get(), 0), E(ABIF_E_INVALID_ARGUMENT));
}

// One CSV text with its expected outcome. The name becomes part of the test name, so it may hold
// only letters, digits and underscores. For a failing case kind and entries are not looked at, and
// entries stays empty.
struct ImportCase
{
    const char* name;
    std::string csv;
    int kinds;
    uint32_t result;
    abif::Kind kind;
    std::vector<std::pair<std::u16string, std::u16string>> entries; // name, number or address
};

// Combines the temporary folder of FilesTest with the parameter access of the test framework.
class ImportTest : public FilesTest, public ::testing::WithParamInterface<ImportCase>
{
};

TEST_P(ImportTest, ReadsCsv)
{
    const ImportCase& c = GetParam();
    WriteText(m_dir / "in.csv", c.csv);
    Handle h(ABIFData_Create());
    ASSERT_EQ(Abif_Import(nullptr, Path("in.csv").c_str(), c.kinds, h.get(), 0x200), E(c.result));
    // A refused file has no entries to compare; the return code is the whole expectation.
    if (c.result != ABIF_OK)
        return;
    const abif::Book b = ToBook(h.get());
    // Has to be an ASSERT, because the loop below indexes the book by the expected count.
    ASSERT_EQ(b.Count(c.kind), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
        // New entries in an empty book get IDs 1, 2, 3 and so on in file order.
        EXPECT_EQ(b.IdAt(c.kind, i), i + 1);
        EXPECT_EQ(abif::GetText(b.At(c.kind, i), abif::TextFields(c.kind)[0]), c.entries[i].first);
        EXPECT_EQ(abif::GetText(b.At(c.kind, i), abif::TextFields(c.kind)[1]), c.entries[i].second);
    }
}

// With 14 the columns decide the kind: name and fax number alone go to the printer's fax entries,
// an added Note column makes them PC fax entries. With 2 only the PC fax book is open, so plain
// fax rows land there and an e-mail file is refused. Blank lines are skipped, header names match
// in either case, first and last name are joined with a space, and 40 letters are cut to 32. In
// "invalid_utf8" the byte C3 needs a continuation byte, which "(" is not.
INSTANTIATE_TEST_SUITE_P(
    Csv, ImportTest,
    ::testing::Values(
        ImportCase{"pcfax_bom_crlf",
                   "\xEF\xBB\xBFName,Fax Number,Company\r\nA,1,C\r\n\r\nB,2,\r\n",
                   2,
                   ABIF_OK,
                   abif::kMyFax,
                   {{u"A", u"1"}, {u"B", u"2"}}},
        ImportCase{"no_bom_lf_no_final_newline",
                   "Name,Fax Number,Note\nÄrger GmbH,+49 30\nZ,9",
                   14,
                   ABIF_OK,
                   abif::kMyFax,
                   {{u"Ärger GmbH", u"+49 30"}, {u"Z", u"9"}}},
        ImportCase{"quoted_newline_and_quotes",
                   "Name,Fax Number\r\n\"Multi\r\nline, \"\"x\"\"\",\"1\"\r\n",
                   14,
                   ABIF_OK,
                   abif::kFax,
                   {{u"Multi\r\nline, \"x\"", u"1"}}},
        ImportCase{
            "printer_fax_into_pc_fax_book", "Name,Fax Number\r\nA,1\r\n", 2, ABIF_OK, abif::kMyFax, {{u"A", u"1"}}},
        ImportCase{
            "email", "name,E-mail Address\r\nA,a@x.example\r\n", 14, ABIF_OK, abif::kEMail, {{u"A", u"a@x.example"}}},
        ImportCase{"contact_program_headers",
                   "First Name,Last Name,Business Fax\r\nAnn,Lee,77\r\n",
                   14,
                   ABIF_OK,
                   abif::kFax,
                   {{u"Ann Lee", u"77"}}},
        ImportCase{"long_name_is_cut",
                   "Name,Fax Number\r\n" + std::string(40, 'n') + ",1\r\n",
                   14,
                   ABIF_OK,
                   abif::kFax,
                   {{std::u16string(32, u'n'), u"1"}}},
        ImportCase{
            "email_without_printer_book", "Name,E-mail Address\r\nA,a@x\r\n", 2, ABIF_E_CORRUPT, abif::kEMail, {}},
        ImportCase{"unterminated_quote", "Name,Fax Number\r\n\"A,1\r\n", 14, ABIF_E_CORRUPT, abif::kFax, {}},
        ImportCase{"text_after_quote", "Name,Fax Number\r\n\"A\"x,1\r\n", 14, ABIF_E_CORRUPT, abif::kFax, {}},
        ImportCase{"invalid_utf8", "Name,Fax Number\r\n\xC3(,1\r\n", 14, ABIF_E_CORRUPT, abif::kFax, {}},
        ImportCase{"foreign_header", "foo,bar\r\n1,2\r\n", 14, ABIF_E_CORRUPT, abif::kFax, {}},
        ImportCase{"empty_file", "", 14, ABIF_E_CORRUPT, abif::kFax, {}},
        ImportCase{"binary", std::string("ZPDN-SAD\x01\x00", 10), 14, ABIF_E_CORRUPT, abif::kFax, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FilesTest, ImportLimitsAndFileChooser)
{
    // 250 rows are more than the 200 printer fax entries allowed but fit the PC fax book, so the
    // same file tests the cap here and a complete import further down.
    std::string csv = "Name,Fax Number\r\n";
    for (int i = 0; i < 250; ++i)
        csv += "N" + std::to_string(i) + "," + std::to_string(i) + "\r\n";
    WriteText(m_dir / "many.csv", csv);
    Handle h(ABIFData_Create());
    ASSERT_EQ(Abif_Import(nullptr, Path("many.csv").c_str(), 14, h.get(), 0x200), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(h.get()), 200) << "capped at the kind's capacity";
    Handle limited(ABIFData_Create());
    // A limit set on the handle applies when it is below the kind's capacity. Rows beyond either
    // bound are dropped and the import still reports success.
    ABIFData_SetLimit_Fax(limited.get(), 3);
    ASSERT_EQ(Abif_Import(nullptr, Path("many.csv").c_str(), 14, limited.get(), 0x200), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(limited.get()), 3);

    EXPECT_EQ(Abif_Import(nullptr, "", 14, h.get(), 0x200), E(ABIF_E_CANCELLED)) << "no chooser registered";
    // Works as a plain C callback with a context pointer: returning 0 means that a path was stored
    // in out, 1 means that the user cancelled. snprintf keeps the path within cap and terminates
    // it.
    struct Chooser
    {
        std::string path;
        static int Choose(void* ctx, char* out, size_t cap)
        {
            const auto* self = static_cast<Chooser*>(ctx);
            if (self->path.empty())
                return 1;
            std::snprintf(out, cap, "%s", self->path.c_str());
            return 0;
        }
    };
    Chooser chooser{Path("many.csv")};
    Abif_SetImportFileChooser(&Chooser::Choose, &chooser);
    Handle chosen(ABIFData_Create());
    // A null path asks the chooser just as an empty one does.
    EXPECT_EQ(Abif_Import(nullptr, nullptr, 2, chosen.get(), 0x200), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_MyFax(chosen.get()), 250);
    // The registered context points to this object, so the change takes effect without registering
    // the chooser again.
    chooser.path.clear();
    EXPECT_EQ(Abif_Import(nullptr, "", 2, chosen.get(), 0x200), E(ABIF_E_CANCELLED));
    // A path that is given is used directly. Had the chooser been asked, its empty path would have
    // given the cancelled code instead.
    EXPECT_EQ(Abif_Import(nullptr, Path("missing.csv").c_str(), 2, chosen.get(), 0x200), E(ABIF_E_FILE_IO));
}

TEST_F(FilesTest, PcFaxExportImportRoundTrip)
{
    abif::Book b;
    // The texts contain what CSV and UTF-8 can spoil: commas, quotes, umlauts, a line break within
    // a field and a character outside the basic plane, which is a surrogate pair in the record and
    // four bytes in the file.
    abif::Bytes r = abtest::Record(abif::kMyFax, 7, "Grüße, \"Zoë\"", "+44 20 7946 0000");
    abif::PutText(r.data(), abif::TextFields(abif::kMyFax)[3], u"Note\r\nsecond line \U0001F600");
    // Differs from the 1 used in PcFaxBook, so a fixed default on import would be noticed.
    r[810] = 3;
    b.Append(abif::kMyFax, r.data(), 1);
    Handle h = FromBook(b);
    ASSERT_EQ(Abif_Export(Path("pc.csv").c_str(), 1, h.get(), 0), ABIF_OK);
    Handle back(ABIFData_Create());
    ASSERT_EQ(Abif_Import(nullptr, Path("pc.csv").c_str(), 2, back.get(), 0x200), ABIF_OK);
    ASSERT_EQ(ABIFData_GetCount_MyFax(back.get()), 1);
    uint8_t rec[ABIF_SIZE_MYFAX];
    ASSERT_EQ(ABIFData_GetAt_MyFax(back.get(), 0, rec), ABIF_OK);
    for (size_t f = 0; f < 4; ++f)
        EXPECT_EQ(abif::GetText(rec, abif::TextFields(abif::kMyFax)[f]),
                  abif::GetText(r.data(), abif::TextFields(abif::kMyFax)[f]));
    EXPECT_EQ(rec[810], 3);
    EXPECT_GT(abif::GetLe32(rec + 811), 1700000000u) << "imported entries carry the time of the import";
}

} // namespace

// Unlike the plain count of FilesInDir, the set of names shows in a failure message which file is
// extra or missing. Names that start with a dot are included.
std::set<std::string> Entries(const std::string& dir)
{
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.insert(e.path().filename().string());
    return out;
}

// Every writer on a full file system fails, keeps the file it would have replaced and leaves
// no temporary file.
TEST_F(FilesTest, FullDiskKeepsTheOldFiles)
{
    SmallTmpfs disk(256 * 1024);
    // Mounting a small file system is not possible in every environment; the test is then skipped
    // with the reason, not failed.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason();
    const std::string sad = disk.Path("book.sad"), sbk = disk.Path("book.sbk"), csv = disk.Path("book.csv");
    // A record is at least 815 bytes, its time ending there, so the big book takes over 120 KB. It
    // fits the 256 KiB disk once the filler is gone, as the last write of this test needs.
    Handle small = FromBook(PcFaxBook(2, 0)), big = FromBook(PcFaxBook(150, 0));
    abif::Book printer;
    abtest::Add(printer, abif::kFax, 1, "Fax", "1");
    Handle smallPrinter = FromBook(printer), bigPrinter = FromBook(abtest::FullPrinterBook());
    ASSERT_EQ(AbifGADFile_Write(sad.c_str(), small.get(), 0), ABIF_OK);
    ASSERT_EQ(Abif_PabBackup(sbk.c_str(), smallPrinter.get(), 0x17), ABIF_OK);
    ASSERT_EQ(Abif_Export(csv.c_str(), 1, small.get(), 0), ABIF_OK);
    const std::string before[] = {ReadText(sad), ReadText(sbk), ReadText(csv)};

    disk.Fill();
    Handle result(ABIFData_Create());
    EXPECT_EQ(AbifGADFile_Write(sad.c_str(), big.get(), 0), E(ABIF_E_FILE_IO));
    // The small book is the right baseline because the failed write just before must have left it
    // in the file.
    EXPECT_EQ(AbifGADFile_Update(sad.c_str(), small.get(), big.get(), result.get(), 0x20), E(ABIF_E_FILE_IO));
    EXPECT_EQ(Abif_PabBackup(sbk.c_str(), bigPrinter.get(), 0x17), E(ABIF_E_FILE_IO));
    EXPECT_EQ(Abif_Export(csv.c_str(), 1, big.get(), 0), E(ABIF_E_FILE_IO));
    EXPECT_EQ(ReadText(sad), before[0]);
    EXPECT_EQ(ReadText(sbk), before[1]);
    EXPECT_EQ(ReadText(csv), before[2]);
    // The filler is the only name expected beside the three old files, so a partial temporary file
    // from any of the four failed calls would show up.
    EXPECT_EQ(Entries(disk.Dir()), (std::set<std::string>{"book.sad", "book.sbk", "book.csv", SmallTmpfs::kFiller}));

    disk.Unfill();
    // The same call succeeds once there is space, so the failures above came from the full disk
    // and not from the book or the path.
    EXPECT_EQ(AbifGADFile_Write(sad.c_str(), big.get(), 0), ABIF_OK);
}

// A FIFO or a device given as a file is refused at once as not a book; a blocking open would
// hang here until the alarm ends the test.
TEST_F(FilesTest, FifosAndDevicesAreRefusedWithoutWaiting)
{
    const std::string fifo = Path("book.sad");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // SIGALRM ends the whole process by default. Up to alarm(0) there are only EXPECT checks,
    // which do not leave the function, so the alarm cannot stay armed and kill a later test.
    alarm(30);
    // The two paths hang in different ways: opening a FIFO for reading waits for a writer, while
    // /dev/zero opens at once but has no end for a reader to reach.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Handle h(ABIFData_Create());
        EXPECT_EQ(AbifGADFile_Read(path.c_str(), h.get(), 0), E(ABIF_E_CORRUPT));
        EXPECT_EQ(Abif_PabRestore(path.c_str(), h.get(), 0x17), E(ABIF_E_CORRUPT));
        EXPECT_EQ(Abif_Import(nullptr, path.c_str(), 14, h.get(), 0x200), E(ABIF_E_CORRUPT));
    }
    Handle last = FromBook(PcFaxBook(1, 0)), next = FromBook(PcFaxBook(2, 0)), result(ABIFData_Create());
    // An update reads the existing file first and finds that it is not a book. A plain write does
    // not read it, so there the refusal is an I/O error.
    EXPECT_EQ(AbifGADFile_Update(fifo.c_str(), last.get(), next.get(), result.get(), 0x20), E(ABIF_E_CORRUPT));
    EXPECT_EQ(AbifGADFile_Write(fifo.c_str(), next.get(), 0), E(ABIF_E_FILE_IO));
    alarm(0);
    struct stat st
    {
    };
    // lstat looks at the name itself, so a symbolic link put in its place would not pass for the
    // FIFO.
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

// Temporary files that a killed writer left are removed by the next write of the same file:
// only this writer's own names, only files older than that write, never one still being written.
TEST_F(FilesTest, StaleTemporaryFilesAreSwept)
{
    // Creates a file whose access and modification times lie ageSeconds in the past; a negative
    // age puts them in the future, so -60 stands for a file one minute newer than the write.
    const auto make = [&](const std::string& name, int ageSeconds) {
        WriteText(m_dir / name, "partial");
        timespec t[2];
        clock_gettime(CLOCK_REALTIME, &t[0]);
        t[0].tv_sec -= ageSeconds;
        t[1] = t[0];
        utimensat(AT_FDCWD, Path(name.c_str()).c_str(), t, 0);
    };
    make(".book.sad.Ab3xY9.tmp", 3600);   // left by a killed write
    make(".book.sad.Live01.tmp", 3600);   // its writer still runs (holds the lock)
    make(".book.sad.Newer1.tmp", -60);    // started after this write
    make(".other.sad.Ab3xY9.tmp", 3600);  // another file's
    make("book.sad.Ab3xY9", 3600);        // not this writer's pattern
    make(".book.sad.Ab3xY9.tmp.x", 3600); // not this writer's pattern
    // Reading access is enough for flock. The lock belongs to this open file, not to the process,
    // so it also blocks a sweep in the same process that opens the file itself.
    const int live = open(Path(".book.sad.Live01.tmp").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(flock(live, LOCK_EX), 0);

    Handle h = FromBook(PcFaxBook(1, 0));
    ASSERT_EQ(AbifGADFile_Write(Path("book.sad").c_str(), h.get(), 0), ABIF_OK);
    // Closing releases the lock, so it must not happen before the write whose sweep is being
    // tested.
    close(live);
    // Of the six files only the first is gone; each of the others fails one condition: unlocked,
    // old enough, the same target, the exact name pattern.
    EXPECT_EQ(Entries(m_dir.string()),
              (std::set<std::string>{"book.sad", ".book.sad.Live01.tmp", ".book.sad.Newer1.tmp",
                                     ".other.sad.Ab3xY9.tmp", "book.sad.Ab3xY9", ".book.sad.Ab3xY9.tmp.x"}));
}

// Writes killed at any moment leave the old or the new file whole, and after the next write
// no temporary file of theirs.
TEST_F(FilesTest, KilledWritesLeaveNoTemporaryFiles)
{
    const std::string path = Path("big.bin");
    // 2 MiB make a write long enough that a kill often falls in the middle of it.
    const std::string data(2 << 20, 'x');
    for (int i = 0; i < 15; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child has no way out of this loop except the kill, so it cannot return into the
            // test framework and run the remaining tests a second time.
            for (;;)
                safefile::WriteAtomic(path, data.data(), data.size());
        }
        // Spreads the kill over different moments without random numbers: round 0 waits 1000
        // microseconds, round 1 waits 8919, round 4 waits 1000 + 31676 % 30000 = 2676.
        usleep(static_cast<useconds_t>(1000 + (i * 7919) % 30000));
        kill(pid, SIGKILL);
        // Waits until the child is really gone, so that its lock is released and it cannot change
        // the folder during the checks.
        waitpid(pid, nullptr, 0);
        // The first children may die before any write is complete, so a missing file is fine; a
        // file of any other size is not.
        if (fs::exists(path)) {
            EXPECT_EQ(fs::file_size(path), data.size());
        }
    }
    // Only this write is sure to finish, and it has to sweep up whatever the killed children left.
    ASSERT_TRUE(safefile::WriteAtomic(path, data.data(), data.size()));
    EXPECT_EQ(Entries(m_dir.string()), std::set<std::string>{"big.bin"});
}

// A record that cannot be read fails the import and is named by its number (the header is 1);
// no cut value is stored.
TEST_F(FilesTest, UnreadableCsvRowIsNamed)
{
    struct Case
    {
        const char* name;
        std::string csv;
        int row;
    };
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, where a plain literal would end. Records are
    // counted, not lines: in "quote not closed" the open quote in record 3 swallows the rest of
    // the file, and the error names the record where it began. Row 0 means that no single record
    // is to blame, as when the header is read but has no known column.
    const Case cases[] = {
        {"NUL in a name", "Name,Fax Number\r\nA,1\r\nA\0b,2\r\n"s, 3},
        {"NUL in a quoted number", "Name,Fax Number\r\n\"12\0 34\",5\r\n"s, 2},
        {"NUL in an unused column", "Name,Fax Number,Other\r\nA,1,x\0\r\n"s, 2},
        {"NUL in the header", "Name,Fax\0 Number\r\nA,1\r\n"s, 1},
        {"text that is not UTF-8", "Name,Fax Number\r\nA,1\r\nB,2\r\n\xC3(,3\r\n"s, 4},
        {"quote not closed", "Name,Fax Number\r\nA,1\r\n\"B,2\r\nC,3\r\n"s, 3},
        {"no known column", "foo,bar\r\n1,2\r\n"s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(m_dir / "in.csv", c.csv);
        Handle h(ABIFData_Create());
        EXPECT_EQ(Abif_Import(nullptr, Path("in.csv").c_str(), 14, h.get(), 0x200), E(ABIF_E_CORRUPT));
        EXPECT_EQ(Abif_GetImportErrorRow(), c.row);
        // In several cases a good row comes before the bad one, so this shows that earlier rows
        // are not kept either.
        EXPECT_EQ(ABIFData_GetCount_Fax(h.get()), 0);
    }
    WriteText(m_dir / "in.csv", "Name,Fax Number\r\nA,1\r\n");
    Handle h(ABIFData_Create());
    ASSERT_EQ(Abif_Import(nullptr, Path("in.csv").c_str(), 14, h.get(), 0x200), ABIF_OK);
    // Success also reports row 0, so the number alone does not tell it from an unknown header; the
    // return code does.
    EXPECT_EQ(Abif_GetImportErrorRow(), 0);
}

// Rows are read as a stream up to the limit: what lies beyond it is never read.
TEST_F(FilesTest, ImportStopsReadingAtTheLimit)
{
    // With the header as record 1 the unclosed quote is record 5. A limit of 3 is reached after
    // record 4, so the first import succeeds, while the second has room left, reads on and fails
    // at 5.
    WriteText(m_dir / "in.csv", "Name,Fax Number\r\nA,1\r\nB,2\r\nC,3\r\n\"never closed,4\r\n");
    Handle limited(ABIFData_Create());
    ABIFData_SetLimit_Fax(limited.get(), 3);
    ASSERT_EQ(Abif_Import(nullptr, Path("in.csv").c_str(), 14, limited.get(), 0x200), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(limited.get()), 3);
    Handle all(ABIFData_Create());
    EXPECT_EQ(Abif_Import(nullptr, Path("in.csv").c_str(), 14, all.get(), 0x200), E(ABIF_E_CORRUPT));
    EXPECT_EQ(Abif_GetImportErrorRow(), 5);
}
