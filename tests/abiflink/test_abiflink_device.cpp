// Device calls against the simulator over real sockets.
#include "RecordBuilder.h"
#include "SimProcess.h"
#include "abiflink.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <optional>

namespace fs = std::filesystem;

// A name service that does not answer for one name: this executable's getaddrinfo takes the
// library's calls (it is exported because the library refers to it) and hands every other name
// to the system's.
namespace hung {
// Names ending in .invalid are reserved and resolve nowhere. The mutex guards the two variables
// below, which the test and the blocked lookups share.
constexpr const char* kName = "hung-resolver.invalid";
std::mutex mutex;
std::condition_variable released;
bool release = false;
int calls = 0;
} // namespace hung

// Takes the place of the system function for the whole process. Only the one name is held up;
// simulator addresses go through unchanged.
extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res)
{
    if (node && std::string_view(node) == hung::kName) {
        std::unique_lock lock(hung::mutex);
        ++hung::calls;
        // The limit of 10 s lets the thread end even if the test fails before it releases the
        // lookup. Once release is set, later lookups of this name return at once.
        hung::released.wait_for(lock, std::chrono::seconds(10), [] { return hung::release; });
        return EAI_AGAIN;
    }
    using Fn = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    // RTLD_NEXT finds the definition after this one in the search order. A plain call by name
    // would come back here and recurse without end.
    static const auto next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, res);
}

namespace {

using abtest::FromBook;
using abtest::Handle;
using abtest::ToBook;
using Block = std::array<unsigned char, ABIF_BLOCK_SIZE>;

// Most device calls return int while the codes are unsigned; this gives both sides of a comparison
// the same type. GetStatus returns the unsigned word itself and is compared without it.
constexpr int E(uint32_t code)
{
    return static_cast<int>(code);
}

// A listening socket on the test port of `address`, for peers that are not the simulator.
abif::Fd ListenOn(const std::string& address)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(abtest::TestPort());
    inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
    abif::Fd server(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int one = 1;
    // Tests open the same address again for each of their cases. Without this option, bind could
    // fail while connections of the previous case are still winding down.
    setsockopt(server.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(server.Get(), reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(server.Get(), 4) != 0)
        return {};
    return server;
}

// Scripted answers of the password prompt: a text, or nullopt for cancel.
struct PromptScript
{
    std::deque<std::optional<std::string>> answers;
    int asked = 0;
    // A static function because the C interface takes a plain function pointer; the script itself
    // comes back through ctx. It returns 0 with a text in out, or 1 for cancel.
    static int Answer(void* ctx, char* out, size_t cap)
    {
        auto* self = static_cast<PromptScript*>(ctx);
        ++self->asked;
        // A script that has run out also answers cancel, so one prompt too many ends the call
        // instead of blocking the test, and the counter shows it.
        if (self->answers.empty() || !self->answers.front()) {
            if (!self->answers.empty())
                self->answers.pop_front();
            return 1;
        }
        const std::string text = *self->answers.front();
        self->answers.pop_front();
        std::snprintf(out, cap, "%s", text.c_str());
        return 0;
    }
};

// Gives each test its own directory, the library settings for the test port and time-out, and
// simulators that end with the test. The directory name holds the process ID and the test name, so
// parallel runs do not share files.
class DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("abif-dev-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        setenv("ABIFLINK_PORT", std::to_string(abtest::TestPort()).c_str(), 1);
        // Several tests shorten the time-out, so it is set back before each one.
        setenv("ABIFLINK_TIMEOUT_MS", "2000", 1);
        Abif_SetPasswordPrompt(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The simulators have to stop first: their control sockets and book files lie in the
        // directory that is removed next.
        m_sims.clear();
        fs::remove_all(m_dir);
        Abif_SetPasswordPrompt(nullptr, nullptr);
    }

    // Starts a simulator on TestAddress(host) with a control socket and a book file.
    std::string StartSim(int host, std::vector<std::string> extra = {})
    {
        // The file names depend on the host number alone, so starting the same host again within a
        // test finds the book the earlier simulator saved.
        const std::string ctl = (m_dir / ("ctl" + std::to_string(host))).string();
        extra.insert(extra.end(), {"--control", ctl, "--book", (m_dir / ("book" + std::to_string(host))).string()});
        auto sim = std::make_unique<abtest::SimProcess>();
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(sim->Start(abtest::TestAddress(host), abtest::TestPort(), extra));
        m_sims.push_back(std::move(sim));
        return ctl;
    }

    // Fills a device block for a test address. This does not connect, so it also works for a host
    // where nothing listens.
    Block Device(int host)
    {
        Block d{};
        EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, abtest::TestAddress(host).c_str()),
                  ABIF_OK);
        return d;
    }

    fs::path m_dir;
    std::vector<std::unique_ptr<abtest::SimProcess>> m_sims;
};

TEST_F(DeviceTest, StatusFollowsTheDevice)
{
    const std::string ctl = StartSim(1);
    Block d = Device(1);
    // A good answer has the device state in its top byte, hence the shift by 24. Errors use the
    // whole word and are compared unshifted.
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0) >> 24, ABIF_STATUS_READY);

    ASSERT_EQ(abtest::Control(ctl, "busy on"), "ok");
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_SCANNER_BUSY);
    Handle h(ABIFData_Create());
    Block pw{};
    EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), E(ABIF_E_SCANNER_BUSY));
    ASSERT_EQ(abtest::Control(ctl, "busy off"), "ok");

    ASSERT_EQ(abtest::Control(ctl, "not-ready on"), "ok");
    EXPECT_NE(AbifDevice_GetStatus(d.data(), 0) >> 24, ABIF_STATUS_READY);
    ASSERT_EQ(abtest::Control(ctl, "not-ready off"), "ok");

    // No simulator runs on this host, so the connection is refused.
    Block nobody = Device(200);
    EXPECT_EQ(AbifDevice_GetStatus(nobody.data(), 0), ABIF_E_COMMUNICATION);
    Block zeroed{};
    EXPECT_EQ(AbifDevice_GetStatus(zeroed.data(), 0), ABIF_E_INVALID_ARGUMENT) << "block never filled";
}

// The call checks the form of an address and does not look it up, so a host name without a device
// behind it passes.
TEST_F(DeviceTest, SetDestinationDeviceChecksItsArguments)
{
    Block d{};
    // An IPv6 address may stand without brackets as long as no port follows it.
    for (const char* good : {"127.0.0.1", "[::1]", "[::1]:9141", "::1", "printer.example", "127.0.0.1:9150"})
        EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, good), ABIF_OK) << good;
    // Ports run from 1 to 65535, and a colon with nothing after it is an error, not a request for
    // the default port.
    for (const char* bad : {"", "[::1", "a b", "127.0.0.1:0", "127.0.0.1:70000", "[]", "127.0.0.1:"})
        EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, bad), E(ABIF_E_INVALID_ARGUMENT))
            << bad;
    EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), 2, "127.0.0.1"), E(ABIF_E_INVALID_ARGUMENT));
    // The USB connection takes no address, so null is valid here.
    EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_USB, nullptr), ABIF_OK);
    // A name this long must be refused, not cut to fit the block.
    EXPECT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, std::string(300, 'a').c_str()),
              E(ABIF_E_INVALID_ARGUMENT));
}

// The book must come back the same from the update's own result, and again from a new simulator
// process that can know it just from the saved file.
TEST_F(DeviceTest, UpdateThenReadBackSurvivesARestart)
{
    StartSim(1);
    Block d = Device(1), pw{};
    // Read from a device without a book, this handle then serves as the base of the update, so
    // every record goes out as an addition.
    Handle empty(ABIFData_Create());
    ASSERT_EQ(AbifDevice_ReadData(d.data(), empty.get(), 8, pw.data()), ABIF_OK);
    EXPECT_EQ(ABIFData_GetCount_Fax(empty.get()), 0);

    const abif::Book full = abtest::FullPrinterBook();
    Handle next = FromBook(full), result(ABIFData_Create());
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), empty.get(), next.get(), result.get(), 0x28, pw.data()), ABIF_OK);
    EXPECT_EQ(ToBook(result.get()), full.Canonical());

    // Stop waits for the process to end, so the address is free and the file is complete before
    // the next one starts. The device block stays valid because it holds an address, not a
    // connection.
    m_sims.back()->Stop();
    StartSim(1);
    Handle read(ABIFData_Create());
    ASSERT_EQ(AbifDevice_ReadData(d.data(), read.get(), 8, pw.data()), ABIF_OK);
    EXPECT_EQ(ToBook(read.get()), full.Canonical());
    EXPECT_EQ(ABIFData_GetCount_Fax(read.get()), 200);
    uint8_t subject[ABIF_SIZE_EMAILSUBJECT];
    ASSERT_EQ(ABIFData_GetAt_EMailSubject(read.get(), 0, subject), ABIF_OK);
    EXPECT_EQ(abif::GetText(subject, {0, 51}), u"Scan");
}

// The library compares the new book with the last known one and sends what differs. The
// simulator's byte counters show whether it did.
TEST_F(DeviceTest, UpdateSendsOnlyTheDifference)
{
    const std::string ctl = StartSim(1);
    Block d = Device(1), pw{};
    const abif::Book full = abtest::FullPrinterBook();
    Handle first = FromBook(full), last(ABIFData_Create());
    // Without a base the whole book is sent. The result then serves as the known state for the
    // next update.
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), nullptr, first.get(), last.get(), 0x28, pw.data()), ABIF_OK);

    abif::Book edited = full;
    // The name of fax 10: records of 170 bytes, index 9, with the text after the ID.
    abif::PutText(edited.Raw(abif::kFax).data() + 170 * 9, {2, 33}, u"Changed");
    Handle next = FromBook(edited), result(ABIFData_Create());
    // Clears the counters after the first full transfer, so that the second update is measured
    // alone.
    ASSERT_EQ(abtest::Control(ctl, "reset-stats"), "ok");
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), last.get(), next.get(), result.get(), 0x28, pw.data()), ABIF_OK);
    EXPECT_EQ(ToBook(result.get()), edited.Canonical());
    const std::string stats = abtest::Control(ctl, "stats");
    unsigned long rx = 0, tx = 0;
    ASSERT_EQ(std::sscanf(stats.c_str(), "ok rx %lu tx %lu", &rx, &tx), 2) << stats;
    // Both directions together. The fax list alone has 200 * 170 = 34000 bytes, so sending or
    // returning it whole would go far past this bound.
    EXPECT_LE(rx + tx, 2048u) << stats;

    // A base the device no longer holds: the difference still lands, the answer is the whole book.
    abif::Book other = edited;
    abif::PutText(other.Raw(abif::kFax).data(), {2, 33}, u"Other");
    // The base is the first book while the device already holds the edited one. The difference to
    // the target then covers fax 10 and fax 1, and the device must end up with both changes.
    Handle stale = FromBook(full), next2 = FromBook(other), result2(ABIFData_Create());
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), stale.get(), next2.get(), result2.get(), 0x28, pw.data()), ABIF_OK);
    EXPECT_EQ(ToBook(result2.get()), other.Canonical());
}

// The caller's loop: a read reports that a password is needed, the prompt stores one in the block,
// and the read is tried again.
TEST_F(DeviceTest, PasswordLoop)
{
    StartSim(1, {"--password", "s3cret"});
    Block d = Device(1), pw{};
    Handle h(ABIFData_Create());
    EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), E(ABIF_E_PASSWORD_NEEDED));
    EXPECT_EQ(AbifDevice_CertificationPassword(d.data(), 0x1F, pw.data()), E(ABIF_E_CANCELLED))
        << "nothing registered answers cancelled";

    // The first two answers serve the loop; the cancel stays in the queue for the last call of the
    // test.
    PromptScript script{{std::string("wrong"), std::string("s3cret"), std::nullopt}};
    Abif_SetPasswordPrompt(&PromptScript::Answer, &script);
    int reads = 0;
    int rc = AbifDevice_ReadData(d.data(), h.get(), 8, pw.data());
    // The count ends the loop if the right password is never accepted. Here the first prompt gives
    // the wrong one, the second the right one, and the third read succeeds, so two prompts are
    // counted.
    while (rc == E(ABIF_E_PASSWORD_NEEDED) && reads++ < 5) {
        // This returns success for the wrong password too: it just stores the text, and the device
        // judges it at the next read.
        ASSERT_EQ(AbifDevice_CertificationPassword(d.data(), 0x1F, pw.data()), ABIF_OK);
        rc = AbifDevice_ReadData(d.data(), h.get(), 8, pw.data());
    }
    EXPECT_EQ(rc, ABIF_OK);
    EXPECT_EQ(script.asked, 2);
    // The string is built with the full block size, so the search does not stop at the first zero
    // byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pw.data()), pw.size()).find("s3cret"), std::string::npos)
        << "the password block holds the password in the clear";

    // The stored password serves the next update without a prompt.
    abif::Book b;
    abtest::Add(b, abif::kFax, 1, "A", "1");
    Handle next = FromBook(b), result(ABIFData_Create());
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), h.get(), next.get(), result.get(), 0x28, pw.data()), ABIF_OK);
    EXPECT_EQ(script.asked, 2);
    // Takes the last scripted answer and shows that a cancel by the user gives the same result as
    // having no prompt.
    EXPECT_EQ(AbifDevice_CertificationPassword(d.data(), 0x1F, pw.data()), E(ABIF_E_CANCELLED));
}

// The device refuses changes to fax entries that a waiting job still uses but carries out the
// rest. The call then reports the delayed start and still fills the result with what the device
// really holds.
TEST_F(DeviceTest, DelayedStartKeepsHeldFaxEntries)
{
    const std::string ctl = StartSim(1);
    Block d = Device(1), pw{};
    abif::Book before;
    for (uint16_t id = 1; id <= 6; ++id)
        abtest::Add(before, abif::kFax, id, "Old " + std::to_string(id), "1");
    Handle first = FromBook(before), last(ABIFData_Create());
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), nullptr, first.get(), last.get(), 0x28, pw.data()), ABIF_OK);

    ASSERT_EQ(abtest::Control(ctl, "delayed-start 5,6"), "ok");
    abif::Book after;
    for (uint16_t id = 1; id <= 5; ++id) // 6 deleted, 5 and 1 renamed
        abtest::Add(after, abif::kFax, id, id == 1 || id == 5 ? "New" : "Old " + std::to_string(id), "1");
    abtest::Add(after, abif::kEMail, 3, "Mail", "a@b.example");
    Handle next = FromBook(after), result(ABIFData_Create());
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), last.get(), next.get(), result.get(), 0x28, pw.data()),
              E(ABIF_E_DELAYED_START));

    // The renaming of fax 1 and the new e-mail entry go through. Fax 5 keeps its old name and fax
    // 6 is not deleted, because both are held.
    abif::Book expected = after;
    expected.ClearKind(abif::kFax);
    for (uint16_t id = 1; id <= 6; ++id)
        abtest::Add(expected, abif::kFax, id, id == 1 ? "New" : "Old " + std::to_string(id), "1");
    EXPECT_EQ(ToBook(result.get()), expected.Canonical());
    // Reading the device again shows that the result handle was its true state and not the book
    // that was asked for.
    Handle read(ABIFData_Create());
    ASSERT_EQ(AbifDevice_ReadData(d.data(), read.get(), 8, pw.data()), ABIF_OK);
    EXPECT_EQ(ToBook(read.get()), expected.Canonical());
}

// With the connection dropped, neither the device's book nor the caller's handles may be left half
// changed.
TEST_F(DeviceTest, DroppedConnectionLeavesTheBookAsItWas)
{
    const std::string ctl = StartSim(1);
    Block d = Device(1), pw{};
    const abif::Book full = abtest::FullPrinterBook();
    Handle first = FromBook(full), last(ABIFData_Create());
    ASSERT_EQ(AbifDevice_UpdateData(d.data(), nullptr, first.get(), last.get(), 0x28, pw.data()), ABIF_OK);

    ASSERT_EQ(abtest::Control(ctl, "drop on"), "ok");
    // The new book is empty, so the update asks to delete everything. If any of it were carried
    // out, the read at the end would show it.
    Handle next(ABIFData_Create()), result(ABIFData_Create());
    // The request went out whole, so the client cannot know that the device applied nothing.
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), last.get(), next.get(), result.get(), 0x28, pw.data()),
              E(ABIF_E_NO_ANSWER));
    EXPECT_TRUE(ToBook(result.get()).Empty()) << "a failed update filled the result";
    abif::Book pcFax;
    abtest::Add(pcFax, abif::kMyFax, 1, "PC fax stays");
    Handle partial = FromBook(pcFax);
    // A read changes nothing on the device, so a lost answer is a plain communication error here
    // and not an open outcome.
    EXPECT_EQ(AbifDevice_ReadData(d.data(), partial.get(), 8, pw.data()), E(ABIF_E_COMMUNICATION));
    EXPECT_EQ(ToBook(partial.get()).Count(abif::kFax), 0u);

    ASSERT_EQ(abtest::Control(ctl, "drop off"), "ok");
    ASSERT_EQ(AbifDevice_ReadData(d.data(), partial.get(), 8, pw.data()), ABIF_OK);
    // The handle also holds the PC fax entry from before, so the printer kinds are picked out for
    // the comparison.
    EXPECT_EQ(ToBook(partial.get()).Only(abif::kPrinterKinds), full.Canonical());
    EXPECT_EQ(ToBook(partial.get()).Count(abif::kMyFax), 1u) << "a device read touched the PC fax kinds";
}

// A device that saves an update but whose answer comes too late, or not at all: the client
// says the outcome is open rather than that nothing was saved. A device that cannot be
// reached has received nothing.
TEST_F(DeviceTest, LostAnswerOfAnAppliedUpdate)
{
    const std::string ctl = StartSim(1);
    // Shorter than the 1500 ms by which the first fault delays the answer, so the client has given
    // up before it arrives.
    setenv("ABIFLINK_TIMEOUT_MS", "500", 1);
    Block d = Device(1), pw{};
    for (const char* fault : {"late 1500", "drop-after on"}) {
        SCOPED_TRACE(fault);
        // The fault of the previous round is switched off first, since otherwise the preparing
        // update would fail too.
        ASSERT_EQ(abtest::Control(ctl, "late 0"), "ok");
        ASSERT_EQ(abtest::Control(ctl, "drop-after off"), "ok");
        Handle empty(ABIFData_Create()), none(ABIFData_Create());
        // Empties the device, so the count of 2 at the end can only come from the update of this
        // round.
        ASSERT_EQ(AbifDevice_UpdateData(d.data(), nullptr, empty.get(), none.get(), 0x28, pw.data()), ABIF_OK);
        ASSERT_EQ(abtest::Control(ctl, fault), "ok");
        abif::Book b;
        abtest::Add(b, abif::kFax, 1, "A", "1");
        abtest::Add(b, abif::kFax, 2, "B", "2");
        Handle next = FromBook(b), result(ABIFData_Create());
        EXPECT_EQ(AbifDevice_UpdateData(d.data(), none.get(), next.get(), result.get(), 0x28, pw.data()),
                  E(ABIF_E_NO_ANSWER));
        EXPECT_TRUE(ToBook(result.get()).Empty());
        // The control socket is separate from the device connection and answers in spite of the
        // fault.
        EXPECT_EQ(abtest::Control(ctl, "count Fax"), "ok 2") << "the device did save";
    }
    // With the simulators gone no connection comes about, so no request can have been sent and the
    // result is the plain communication error.
    m_sims.clear();
    Handle next(ABIFData_Create()), result(ABIFData_Create());
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), nullptr, next.get(), result.get(), 0x28, pw.data()),
              E(ABIF_E_COMMUNICATION));
}

// Two refusals with different codes: one because the book is in use, one because a record breaks
// the device's limits. In neither case may part of the update be saved.
TEST_F(DeviceTest, BookInUseAndRefusedRecords)
{
    const std::string ctl = StartSim(1);
    Block d = Device(1), pw{};
    abif::Book b;
    abtest::Add(b, abif::kFax, 1, "A", "1");
    Handle next = FromBook(b), result(ABIFData_Create());
    ASSERT_EQ(abtest::Control(ctl, "in-use on"), "ok");
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), nullptr, next.get(), result.get(), 0x28, pw.data()),
              E(ABIF_E_BOOK_IN_USE));
    ASSERT_EQ(abtest::Control(ctl, "in-use off"), "ok");

    // Fax 1 in the same update is valid. The count of 0 shows that it was not saved while the
    // group was refused.
    abtest::Add(b, abif::kFaxGroup, 7, "Out of range");
    next = FromBook(b);
    EXPECT_EQ(AbifDevice_UpdateData(d.data(), nullptr, next.get(), result.get(), 0x28, pw.data()), E(ABIF_E_LIMIT));
    EXPECT_EQ(abtest::Control(ctl, "count Fax"), "ok 0") << "a refused update was partly applied";
}

// The time-out has to bound the whole call, not just the connecting: the device accepts at once
// and then answers too late.
TEST_F(DeviceTest, SlowDeviceTimesOut)
{
    const std::string ctl = StartSim(1);
    setenv("ABIFLINK_TIMEOUT_MS", "400", 1);
    ASSERT_EQ(abtest::Control(ctl, "slow 3000"), "ok");
    Block d = Device(1);
    const auto start = abif::Clock::now();
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_COMMUNICATION);
    // Leaves room for a busy machine above the 400 ms but stays well below the 3 s the device
    // takes.
    EXPECT_LT(abif::Clock::now() - start, std::chrono::milliseconds(1500));
    ASSERT_EQ(abtest::Control(ctl, "slow 0"), "ok");
    // The same block works again once the device is quick, so a time-out leaves nothing behind in
    // it.
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0) >> 24, ABIF_STATUS_READY);
}

// A peer that is not a device: it hangs, sends garbage or announces a huge frame.
TEST_F(DeviceTest, MisbehavingPeers)
{
    setenv("ABIFLINK_TIMEOUT_MS", "400", 1);
    const std::string address = abtest::TestAddress(50);
    struct Peer
    {
        const char* what;
        abif::Bytes greeting;
    };
    abif::Bytes huge = abif::MakeFrame(abif::Msg::Hello, {});
    // Bytes 8 to 11 of the frame header give the payload length. The client must not try to
    // allocate or wait for nearly 4 GiB.
    abif::PutLe32(huge.data() + 8, 0xFFFFFFFFu);
    const Peer peers[] = {{"silent", {}}, {"garbage", abif::Bytes(64, 0x5A)}, {"huge frame", huge}};
    for (const Peer& peer : peers) {
        const abif::Fd server = ListenOn(address);
        ASSERT_TRUE(server);
        // The thread uses this round's variables by reference, so it has to be joined before the
        // round ends.
        std::thread t([&] {
            abif::Fd c(accept(server.Get(), nullptr, nullptr));
            if (!peer.greeting.empty())
                abif::SendAll(c.Get(), peer.greeting, abif::Clock::now() + std::chrono::seconds(1));
            // The peer holds the connection open for longer than the 400 ms time-out. With the
            // silent peer it is thus the client's own limit that ends the call, not a closed
            // connection.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
        });
        Block d = Device(50);
        const auto start = abif::Clock::now();
        EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_COMMUNICATION) << peer.what;
        EXPECT_LT(abif::Clock::now() - start, std::chrono::milliseconds(1500)) << peer.what;
        t.join();
    }
}

// A peer that greets as a device and answers the read with a book of its own making: a whole
// answer that breaks the book's form is damaged, one that never comes whole is a broken
// exchange, and a well-formed one arrives record for record.
TEST_F(DeviceTest, ReadAnswerTakenApart)
{
    setenv("ABIFLINK_TIMEOUT_MS", "400", 1);
    const std::string address = abtest::TestAddress(51);
    abif::Book two;
    abtest::Add(two, abif::kFax, 1, "A", "1");
    abtest::Add(two, abif::kFax, 2, "B", "2");
    abtest::Add(two, abif::kEMail, 3, "C", "c@x");
    const abif::Bytes good = abif::EncodeResult(ABIF_OK, &two);
    // The payload starts with a four-byte result, so the first section begins at byte 4 with its
    // kind. Its record count sits three bytes further on, at byte 7.
    abif::Bytes unknownKind = good;
    unknownKind[4] = 0x7F; // the first section's kind
    abif::Bytes overlong = good;
    abif::PutLe32(overlong.data() + 4 + 3, 1000); // more fax records than the answer holds
    // The error codes tell two cases apart: a frame that arrived whole with a bad book in it is
    // corrupt, while one that ends early is a communication error.
    struct Case
    {
        const char* what;
        abif::Bytes payload;
        size_t cut; // bytes of the payload sent before the peer goes; 0: all of it
        uint32_t expected;
    };
    const Case cases[] = {
        {"well formed", good, 0, ABIF_OK},
        {"unknown kind", unknownKind, 0, ABIF_E_CORRUPT},
        {"more records than sent", overlong, 0, ABIF_E_CORRUPT},
        {"shorter than its result", abif::Bytes{0, 0}, 0, ABIF_E_CORRUPT},
        {"cut off in the records", good, good.size() / 2, ABIF_E_COMMUNICATION},
    };
    for (const Case& c : cases) {
        const abif::Fd server = ListenOn(address);
        ASSERT_TRUE(server);
        // Plays the device's side in order: greeting, request, answer. When the function ends,
        // conn closes, which is how the client sees a cut answer end.
        std::thread t([&] {
            const auto deadline = abif::Clock::now() + std::chrono::seconds(1);
            abif::Fd conn(accept(server.Get(), nullptr, nullptr));
            abif::Hello hello;
            if (!abif::SendFrame(conn.Get(), abif::Msg::Hello, abif::EncodeHello(hello), deadline))
                return;
            abif::Msg type;
            abif::Bytes request;
            if (!abif::RecvFrame(conn.Get(), type, request, deadline))
                return;
            abif::Bytes frame = abif::MakeFrame(abif::Msg::ReadRsp, c.payload);
            // The header keeps the full payload length, so the client still expects the bytes that
            // are missing when the connection closes.
            if (c.cut)
                frame.resize(abif::kFrameHeaderSize + c.cut);
            abif::SendAll(conn.Get(), frame, deadline);
        });
        Block d = Device(51);
        Block pw{};
        Handle h(ABIFData_Create());
        EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), E(c.expected)) << c.what;
        if (c.expected == ABIF_OK) {
            EXPECT_EQ(ABIFData_GetCount_Fax(h.get()), 2);
            EXPECT_EQ(ABIFData_GetCount_EMail(h.get()), 1);
            for (int i = 0; i < 2; ++i) {
                abif::Bytes rec(ABIF_SIZE_FAX);
                ASSERT_EQ(ABIFData_GetAt_Fax(h.get(), i, rec.data()), 0);
                // Compares whole records byte by byte, so the order and the content must both be
                // as sent.
                EXPECT_EQ(rec,
                          abif::Bytes(two.At(abif::kFax, size_t(i)), two.At(abif::kFax, size_t(i)) + ABIF_SIZE_FAX));
            }
        }
        t.join();
    }
}

// A device whose greeting and answer arrive in small pieces, and which keeps the connection open
// once it has answered: each call takes them whole, and none waits for more than the device sent.
TEST_F(DeviceTest, AnswersInPiecesOnAConnectionLeftOpen)
{
    const std::string address = abtest::TestAddress(52);
    abif::Book two;
    abtest::Add(two, abif::kFax, 1, "A", "1");
    abtest::Add(two, abif::kFax, 2, "B", "2");
    struct Case
    {
        const char* what;
        abif::Msg answerType;
        abif::Bytes answer;
        size_t piece; // bytes sent at a time, 2 ms apart
    };
    // The status travels with its lowest byte first, so these four bytes are 0x21000000 and the
    // state is in the top byte.
    const abif::Bytes status{0x00, 0x00, 0x00, 0x21};
    const Case cases[] = {
        {"status, a byte at a time", abif::Msg::StatusRsp, status, 1},
        {"status, in threes", abif::Msg::StatusRsp, status, 3},
        {"read, in pieces of 50", abif::Msg::ReadRsp, abif::EncodeResult(ABIF_OK, &two), 50},
        {"write, a byte at a time", abif::Msg::WriteRsp, abif::EncodeResult(ABIF_OK), 1},
    };
    for (const Case& c : cases) {
        const abif::Fd server = ListenOn(address);
        ASSERT_TRUE(server);
        // Tells the peer that the client's call has returned. Until then it keeps the connection
        // open, so a client that read up to the close would run into its time-out.
        std::atomic<bool> callDone{false};
        std::thread t([&] {
            const auto deadline = abif::Clock::now() + std::chrono::seconds(2);
            abif::Fd conn(accept(server.Get(), nullptr, nullptr));
            const auto sendInPieces = [&](const abif::Bytes& frame) {
                for (size_t at = 0; at < frame.size(); at += c.piece) {
                    // The last piece may be shorter: a frame whose length is no multiple of the
                    // piece size ends with the remainder.
                    const size_t n = std::min(c.piece, frame.size() - at);
                    abif::SendAll(conn.Get(), abif::ByteView(frame).subspan(at, n), deadline);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            };
            sendInPieces(abif::MakeFrame(abif::Msg::Hello, abif::EncodeHello(abif::Hello{})));
            abif::Msg type;
            abif::Bytes request;
            if (!abif::RecvFrame(conn.Get(), type, request, deadline))
                return;
            sendInPieces(abif::MakeFrame(c.answerType, c.answer));
            while (!callDone && abif::Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        Block d = Device(52);
        const auto start = abif::Clock::now();
        if (c.answerType == abif::Msg::StatusRsp) {
            EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), 0x21000000u) << c.what;
        } else if (c.answerType == abif::Msg::ReadRsp) {
            Block pw{};
            Handle h(ABIFData_Create());
            EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), ABIF_OK) << c.what;
            EXPECT_EQ(ABIFData_GetCount_Fax(h.get()), 2) << c.what;
        } else {
            Handle data = FromBook(two);
            // The status starts as failed, so a success afterwards must have been written by the
            // call.
            AbifDeviceItem item{0, ABIF_CONNECT_NETWORK, 0, address.c_str(), 0xFFFF, 0, ABIF_E_FAILED};
            EXPECT_EQ(AbifDevice_WriteData(d.data(), data.get(), 8, &item, 1), ABIF_OK) << c.what;
            EXPECT_EQ(item.status, ABIF_OK) << c.what;
        }
        // The time-out is 2 s; the pieces take well under a second.
        EXPECT_LT(abif::Clock::now() - start, std::chrono::milliseconds(1500)) << c.what;
        // Must come before the join, since the peer otherwise waits out its own 2 s deadline.
        callDone = true;
        t.join();
    }
}

// A resolver that never answers: the call gives up within its time-out, twice in a row, with the
// communication result.
TEST_F(DeviceTest, HungResolverEndsWithinTheTimeOut)
{
    setenv("ABIFLINK_TIMEOUT_MS", "400", 1);
    Block d{}, pw{};
    ASSERT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, hung::kName), ABIF_OK);
    // The second round runs while the lookup of the first may still be blocked, so the library
    // must not wait for that one.
    for (int i = 0; i < 2; ++i) {
        const auto start = abif::Clock::now();
        EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_COMMUNICATION);
        Handle h(ABIFData_Create());
        EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), E(ABIF_E_COMMUNICATION));
        // Covers both calls of the round: twice 400 ms is 800 ms, which leaves a margin for a busy
        // machine.
        EXPECT_LT(abif::Clock::now() - start, std::chrono::milliseconds(1500));
    }
    {
        // A lookup that outlived its call may still be inside getaddrinfo on another thread, so
        // the shared values are touched under the lock.
        const std::lock_guard lock(hung::mutex);
        EXPECT_GE(hung::calls, 1) << "the stand-in name service was not asked";
        // Lets the blocked lookups end now instead of after their 10 s.
        hung::release = true;
    }
    hung::released.notify_all();
}

// IPv4 parts are decimal, zero-padded or not: "010" is ten, never the octal eight, and numeric
// forms the system would read as octal or hex are refused.
TEST_F(DeviceTest, NumericAddressesAreDecimal)
{
    setenv("ABIFLINK_TIMEOUT_MS", "400", 1);
    // The address for host 0 without its last digit, for example 127.77.234. with the dot at the
    // end, ready for a differently written last part.
    const std::string net = abtest::TestAddress(0).substr(0, abtest::TestAddress(0).size() - 1);
    StartSim(8); // listens where the octal or hex reading would lead
    for (const char* last : {"010", "0x8", "0010", "00010"}) {
        Block d{};
        // Either outcome is right: the form is refused, or it is taken as decimal and leads to
        // host 10, where nothing listens yet. Reaching host 8 would mean an octal or hex reading.
        if (AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, (net + last).c_str()) == ABIF_OK) {
            EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_COMMUNICATION) << last << " reached the device at .8";
        }
    }
    // Now a device listens on host 10, and the padded form must reach it. This also rules out that
    // the loop passed because padded numbers fail altogether.
    StartSim(10);
    Block padded{};
    ASSERT_EQ(AbifDevice_SetDestinationDevice(padded.data(), ABIF_CONNECT_NETWORK, (net + "010").c_str()), ABIF_OK);
    EXPECT_EQ(AbifDevice_GetStatus(padded.data(), 0) >> 24, ABIF_STATUS_READY);
}

TEST_F(DeviceTest, UsbConnectionUsesTheUnixSocket)
{
    const std::string usb = (m_dir / "usb.sock").string();
    StartSim(1, {"--usb-socket", usb});
    Block d{}, pw{};
    ASSERT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_USB, ""), ABIF_OK);
    // Set after the block was filled: the socket path is looked up when a call connects and is not
    // kept in the block. Changing the variable further down therefore redirects the same block.
    setenv("ABIFLINK_USB_SOCKET", usb.c_str(), 1);
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0) >> 24, ABIF_STATUS_READY);
    Handle h(ABIFData_Create());
    EXPECT_EQ(AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()), ABIF_OK);
    setenv("ABIFLINK_USB_SOCKET", (m_dir / "none.sock").c_str(), 1);
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0), ABIF_E_COMMUNICATION);
    // SetUp does not reset this variable, so it is removed here to keep it from later tests.
    unsetenv("ABIFLINK_USB_SOCKET");
}

TEST_F(DeviceTest, Ipv6AddressInBrackets)
{
    // StartSim knows just the IPv4 test addresses, so this simulator is started directly; its
    // destructor stops it.
    auto sim = std::make_unique<abtest::SimProcess>();
    ASSERT_TRUE(sim->Start("::1", abtest::TestPort()));
    Block d{};
    ASSERT_EQ(AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, "[::1]"), ABIF_OK);
    EXPECT_EQ(AbifDevice_GetStatus(d.data(), 0) >> 24, ABIF_STATUS_READY);
}

// One call writes the same book to six addresses. Each item must get its own result, and a failing
// device must not keep the others from being written.
TEST_F(DeviceTest, MultiDeviceWriteReportsEachDevice)
{
    const std::string ctl1 = StartSim(1);
    StartSim(2, {"--panel-lock", "0042"});
    StartSim(3, {"--panel-lock", "1234"});
    const std::string ctl4 = StartSim(4, {"--delayed-start", "2"});
    StartSim(5, {"--password", "devicepw"}); // the device password does not guard a distribution

    abif::Book b;
    abtest::Add(b, abif::kFax, 2, "Two", "2");
    abtest::Add(b, abif::kEMail, 1, "Mail", "m@x.example");
    Handle data = FromBook(b);
    std::vector<std::string> addresses;
    // Nothing runs on host 99, which makes it the unreachable device of the list.
    for (int host : {1, 2, 3, 4, 5, 99})
        addresses.push_back(abtest::TestAddress(host));
    // The code is sent as a number, so 42 opens the lock set as 0042. Host 3 gets 4321 instead of
    // 1234 and must be refused.
    const uint16_t locks[] = {0xFFFF, 42, 4321, 0xFFFF, 0xFFFF, 0xFFFF};
    std::vector<AbifDeviceItem> items;
    // Each item points at the text of its address, so the list of addresses must be complete
    // before this loop and outlive the items. The indexes start at 100 so that they cannot be
    // mistaken for positions.
    for (size_t i = 0; i < addresses.size(); ++i)
        items.push_back({static_cast<uint32_t>(100 + i), ABIF_CONNECT_NETWORK, 0, addresses[i].c_str(), locks[i], 0,
                         ABIF_E_FAILED});
    Block d{};
    const uint32_t expected[] = {ABIF_OK, ABIF_OK,          ABIF_E_PASSWORD_NEEDED, ABIF_E_DELAYED_START,
                                 ABIF_OK, ABIF_E_CONNECTION};
    // All devices at once, and a pool smaller than the list that takes them in turns.
    for (const char* maxWriters : {"", "2"}) {
        setenv("ABIFLINK_MAX_WRITERS", maxWriters, 1);
        // The results of the first round would otherwise still stand in the items and hide a
        // device the second round skipped.
        for (AbifDeviceItem& item : items)
            item.status = ABIF_E_FAILED;
        // The call as a whole reports a failure as soon as some devices fail; which ones is told
        // by the items alone.
        EXPECT_NE(AbifDevice_WriteData(d.data(), data.get(), 8, items.data(), static_cast<int>(items.size())), ABIF_OK);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].status, expected[i]) << addresses[i] << " max writers '" << maxWriters << "'";
            EXPECT_EQ(items[i].index, 100 + i);
        }
    }
    unsetenv("ABIFLINK_MAX_WRITERS");
    // Still 1 after two rounds: writing the same ID again does not add a second entry.
    EXPECT_EQ(abtest::Control(ctl1, "count EMail"), "ok 1");
    // Fax 2 is held on this device and was not saved, while the e-mail entry of the same write
    // was.
    EXPECT_EQ(abtest::Control(ctl4, "count Fax"), "ok 0") << "a held entry was added";
    EXPECT_EQ(abtest::Control(ctl4, "count EMail"), "ok 1");
    EXPECT_EQ(AbifDevice_WriteData(d.data(), data.get(), 8, items.data(), 0), E(ABIF_E_INVALID_ARGUMENT));
}

} // namespace
