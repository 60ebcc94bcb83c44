// The simulator as a process: command line, SNMP with net-snmp's snmpget as the peer, the
// loopback broadcast, control socket, persistence and clean stop.
#include "abiflink.h"
#include "abiflink/SimProcess.h"
#include "proto/FileStore.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <set>
#include <sys/random.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns its standard output; callers that also want error text add
// 2>&1. When the shell cannot be started, the result is empty and exitCode keeps the value it had.
std::string RunCommand(const std::string& command, int* exitCode = nullptr)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    // Closing waits for the command and gives its wait status, so it comes after the output was
    // read to the end. A command ended by a signal has no exit code and is reported as -1.
    const int status = pclose(p);
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class SimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process ID and test name keep tests that run in parallel apart. Leftovers of an earlier
        // process with the same ID are removed first.
        m_dir = fs::temp_directory_path() / ("zpdn41-sim-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // snmpget keeps state under its persistent folder; keep it in the test's.
        setenv("SNMP_PERSISTENT_DIR", (m_dir / "snmp").c_str(), 1);
        // net-snmp looks here for its configuration instead of in its default folders, so settings
        // of the machine do not change the results. The variables are set in the test process, and
        // the commands it starts inherit them.
        setenv("SNMPCONFPATH", (m_dir / "snmp").c_str(), 1);
        setenv("MIBS", "", 1);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    uint16_t SnmpPort() const { return static_cast<uint16_t>(abtest::TestPort() + 1); }

    fs::path m_dir;
};

TEST_F(SimTest, HelpListsOptionsAndFaultSwitches)
{
    // Starting from -1 makes the first check fail if the command never ran. Help must end with 0,
    // a rejected option value with 2.
    int rc = -1;
    const std::string help = RunCommand(abtest::BinDir() + "/zpdn41-sim --help", &rc);
    EXPECT_EQ(rc, 0);
    for (const char* word : {"--address", "--port", "--snmp-port", "--usb-socket", "--book", "--name", "--location",
                             "--password", "--panel-lock", "--control", "busy", "in-use", "not-ready", "drop", "slow"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    RunCommand(abtest::BinDir() + "/zpdn41-sim --port 0 2>/dev/null", &rc);
    EXPECT_EQ(rc, 2);
    RunCommand(abtest::BinDir() + "/zpdn41-sim --panel-lock 12345 2>/dev/null", &rc);
    EXPECT_EQ(rc, 2);
}

TEST_F(SimTest, SnmpGetReadsNameAndLocation)
{
    abtest::SimProcess sim;
    const std::string address = abtest::TestAddress(1);
    ASSERT_TRUE(sim.Start(address, abtest::TestPort(),
                          {"--snmp-port", std::to_string(SnmpPort()), "--name", "Office MFP", "--location", "Room 2"}));
    const std::string target = address + ":" + std::to_string(SnmpPort());
    int rc = -1;
    // The two OIDs are sysName and sysLocation. -On prints OIDs as numbers, which the expected
    // text relies on, and 2>&1 brings error messages into the output shown on failure.
    std::string out =
        RunCommand("snmpget -v1 -c public -t 2 -r 1 -On " + target + " 1.3.6.1.2.1.1.5.0 1.3.6.1.2.1.1.6.0 2>&1", &rc);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find(".1.3.6.1.2.1.1.5.0 = STRING: \"Office MFP\""), std::string::npos) << out;
    EXPECT_NE(out.find(".1.3.6.1.2.1.1.6.0 = STRING: \"Room 2\""), std::string::npos) << out;

    // Version 2c reports a missing object for that one variable, so the name must still arrive in
    // the same answer.
    out = RunCommand("snmpget -v2c -c public -t 2 -r 1 -On " + target + " 1.3.6.1.2.1.1.5.0 1.3.6.1.2.1.1.99.0 2>&1",
                     &rc);
    EXPECT_NE(out.find("Office MFP"), std::string::npos) << out;
    EXPECT_NE(out.find("No Such Object"), std::string::npos) << out;

    // Version 1 has no such per-variable marker: the whole request fails with noSuchName and
    // snmpget ends with an error.
    out = RunCommand("snmpget -v1 -c public -t 2 -r 1 -On " + target + " 1.3.6.1.2.1.1.99.0 2>&1", &rc);
    EXPECT_NE(rc, 0);
    EXPECT_NE(out.find("noSuchName"), std::string::npos) << out;

    // Silence is the expected result here, so one second without a retry keeps the wait short.
    out = RunCommand("snmpget -v1 -c private -t 1 -r 0 -On " + target + " 1.3.6.1.2.1.1.5.0 2>&1", &rc);
    EXPECT_NE(rc, 0);
    EXPECT_NE(out.find("Timeout"), std::string::npos) << "a wrong community must get no answer: " << out;
}

// A search sends one GET to the loopback broadcast; every simulator answers from its own address.
TEST_F(SimTest, LoopbackBroadcastReachesEverySimulator)
{
    abtest::SimProcess a, b;
    ASSERT_TRUE(a.Start(abtest::TestAddress(2), abtest::TestPort(), {"--snmp-port", std::to_string(SnmpPort())}));
    ASSERT_TRUE(b.Start(abtest::TestAddress(3), abtest::TestPort(), {"--snmp-port", std::to_string(SnmpPort())}));

    const uint8_t get[] = {0x30, 0x26, 0x02, 0x01, 0x00, 0x04, 0x06, 'p',  'u',  'b',  'l',  'i',  'c',  0xa0,
                           0x19, 0x02, 0x01, 0x07, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x30, 0x0e, 0x30, 0x0c,
                           0x06, 0x08, 0x2b, 0x06, 0x01, 0x02, 0x01, 0x01, 0x05, 0x00, 0x05, 0x00};
    abif::Fd s(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const int one = 1;
    // Without this option the kernel refuses to send to a broadcast address.
    ASSERT_EQ(setsockopt(s.Get(), SOL_SOCKET, SO_BROADCAST, &one, sizeof one), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(SnmpPort());
    inet_pton(AF_INET, "127.255.255.255", &to.sin_addr);
    ASSERT_EQ(sendto(s.Get(), get, sizeof get, 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(sizeof get));

    // A set, because repeated answers from one simulator must not count as two. The loop ends
    // early once two addresses have answered, otherwise after about two seconds.
    std::set<std::string> from;
    const auto end = abif::Clock::now() + std::chrono::seconds(2);
    while (from.size() < 2 && abif::Clock::now() < end) {
        pollfd p{s.Get(), POLLIN, 0};
        // Waiting in steps of 200 ms lets the loop look at the deadline again when nothing
        // arrives.
        if (poll(&p, 1, 200) <= 0)
            continue;
        uint8_t buf[1500];
        sockaddr_in src{};
        socklen_t len = sizeof src;
        const ssize_t n = recvfrom(s.Get(), buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&src), &len);
        ASSERT_GT(n, 0);
        EXPECT_NE(std::string(reinterpret_cast<char*>(buf), static_cast<size_t>(n)).find("ZP-DN41"), std::string::npos);
        char text[INET_ADDRSTRLEN];
        from.insert(inet_ntop(AF_INET, &src.sin_addr, text, sizeof text));
    }
    // The sets must be equal, so a missing simulator fails the test and so does an answer from an
    // unexpected address.
    EXPECT_EQ(from, (std::set<std::string>{abtest::TestAddress(2), abtest::TestAddress(3)}));
}

TEST_F(SimTest, ControlSocketAndCleanStop)
{
    const std::string ctl = (m_dir / "ctl").string(), usb = (m_dir / "usb").string();
    abtest::SimProcess sim;
    ASSERT_TRUE(sim.Start(abtest::TestAddress(4), abtest::TestPort(), {"--control", ctl, "--usb-socket", usb}));
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat st
    {
    };
    ASSERT_EQ(stat(ctl.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(abtest::Control(ctl, "busy maybe"), "error: expected on or off");
    EXPECT_EQ(abtest::Control(ctl, "delayed-start 0"), "error: expected fax IDs 1-200 separated by commas, or none");
    EXPECT_EQ(abtest::Control(ctl, "frobnicate"), "error: unknown command");
    // A valid command after three rejected ones shows that the simulator still answers, and that
    // it started without fax entries.
    EXPECT_EQ(abtest::Control(ctl, "count Fax"), "ok 0");
    // The simulator has to be stopped before the next checks, which expect both socket files to be
    // gone.
    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_FALSE(fs::exists(ctl));
    EXPECT_FALSE(fs::exists(usb));
}

TEST_F(SimTest, DamagedBookFileIsRefused)
{
    const fs::path book = m_dir / "book";
    // Used only for the last check: a container with an empty payload is exactly as long as its
    // header.
    const abif::Bytes good = abif::WrapContainer(abif::kMagicDevice, {});
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: 8 + 4 + 8 = 20. The temporary stream closes at the end of the statement, so the file is
    // complete before the simulator reads it.
    std::ofstream(book, std::ios::binary).write("ZPDN-DEV\x01\x00\x00\x00garbage!", 20);
    int rc = -1;
    const std::string out =
        RunCommand(abtest::BinDir() + "/zpdn41-sim --snmp-port 0 --address " + abtest::TestAddress(5) + " --port " +
                       std::to_string(abtest::TestPort()) + " --book " + book.string() + " 2>&1",
                   &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.find("damaged"), std::string::npos) << out;
    EXPECT_EQ(fs::file_size(book), 20u) << "the damaged file was changed";
    EXPECT_EQ(good.size(), abif::kContainerHeaderSize);
}

// Whether the writable memory of a process holds `needle`; nullopt when it cannot be read.
std::optional<bool> MemoryHolds(pid_t pid, const std::string& needle)
{
    // Offsets in /proc/PID/mem are addresses of that process, so the ranges listed in its maps
    // file can be read directly. Opening it needs the right to trace the process, which some
    // systems deny.
    const std::string proc = "/proc/" + std::to_string(pid);
    const int mem = open((proc + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (mem < 0)
        return std::nullopt;
    std::ifstream maps(proc + "/maps");
    std::string line;
    bool found = false;
    bool readAny = false;
    while (!found && std::getline(maps, line)) {
        unsigned long from = 0, to = 0;
        char perms[5] = {};
        // Skips lines that do not parse and regions that are not both readable and writable. A
        // permission field such as "rw-p" has four characters, and the fifth byte of perms holds
        // the terminator.
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, perms) != 3 || perms[0] != 'r' || perms[1] != 'w')
            continue;
        std::string buf(to - from, '\0');
        const ssize_t n = pread(mem, buf.data(), buf.size(), static_cast<off_t>(from));
        // A region that cannot be read is passed over. After a short read only the n bytes
        // received are searched.
        if (n <= 0)
            continue;
        readAny = true;
        found = std::string_view(buf.data(), static_cast<size_t>(n)).find(needle) != std::string_view::npos;
    }
    close(mem);
    // If no region could be read, "not found" would prove nothing, so the result is "unknown"
    // instead of false.
    if (!readAny)
        return std::nullopt;
    return found;
}

// A fresh value for each call, so that a match in memory cannot stem from an earlier run or a
// fixed string in the program. Each random byte gives one hex digit from its low four bits: 0x3f
// gives 'f'.
std::string RandomSecret()
{
    uint8_t raw[12] = {};
    EXPECT_EQ(getrandom(raw, sizeof raw, 0), static_cast<ssize_t>(sizeof raw));
    std::string out = "Secret-";
    for (const uint8_t b : raw)
        out += "0123456789abcdef"[b % 16];
    return out;
}

// The device password from --password-file, and one set on the control socket, are used for
// their verifier and then gone from the simulator's memory.
TEST_F(SimTest, PasswordIsWipedAfterItsVerifierIsDerived)
{
    const std::string fromFile = RandomSecret(), fromControl = RandomSecret();
    const fs::path file = m_dir / "password";
    std::ofstream(file) << fromFile << "\n";
    const std::string ctl = (m_dir / "ctl").string();
    abtest::SimProcess sim;
    ASSERT_TRUE(
        sim.Start(abtest::TestAddress(6), abtest::TestPort(), {"--password-file", file.string(), "--control", ctl}));
    setenv("ABIFLINK_PORT", std::to_string(abtest::TestPort()).c_str(), 1);
    std::array<unsigned char, ABIF_BLOCK_SIZE> device{}, password{};
    // The read must be refused for want of a password. This shows that the simulator did load the
    // file; otherwise the memory search below could pass for a secret that was never there.
    ASSERT_EQ(AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECT_NETWORK, abtest::TestAddress(6).c_str()), 0);
    ABIF_DATA h = ABIFData_Create();
    EXPECT_EQ(AbifDevice_ReadData(device.data(), h, 8, password.data()), static_cast<int>(ABIF_E_PASSWORD_NEEDED))
        << "the password from the file is in force";
    ABIFData_Delete(h);

    const std::optional<bool> held = MemoryHolds(sim.Pid(), fromFile);
    if (!held)
        GTEST_SKIP() << "the simulator's memory cannot be read here";
    EXPECT_FALSE(*held) << "the --password-file secret stayed in memory";
    // The search may start only after the "ok", when the command has been answered. This time an
    // unreadable memory fails the test, because an empty optional differs from false.
    ASSERT_EQ(abtest::Control(ctl, "password " + fromControl), "ok");
    EXPECT_EQ(MemoryHolds(sim.Pid(), fromControl), std::optional<bool>(false));
}

} // namespace
