// Speed of the library against the plain operation on the same bytes:
//   full-book read from the simulator vs. the same bytes over a plain loopback socket,
//   the wire size of an update after one changed fax entry,
//   a multi-device write to 100 simulators vs. to 1,
//   a PC fax file of 500 entries and 500 groups vs. plain file I/O of the same bytes.
#include "abiflink.h"
#include "abiflink/RecordBuilder.h"
#include "abiflink/SimProcess.h"
#include "proto/FileFormats.h"
#include "proto/FileStore.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Block = std::array<unsigned char, ABIF_BLOCK_SIZE>;

uint16_t BenchPort()
{
    // The simulators all listen on this one port and differ only by loopback address. The
    // plain-socket benchmark takes the next port up, so the two servers stay apart.
    return static_cast<uint16_t>(abtest::TestPort() + 7);
}
std::string BenchAddress(int host)
{
    return "127.88." + std::to_string(host / 250) + "." + std::to_string(1 + host % 250);
}

fs::path TempDir()
{
    // The folder is created once, on the first call, and carries the process id so that two runs
    // at the same time don't share files.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("abif-bench-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// Simulators started on first use and stopped at exit.
class Sims
{
public:
    static Sims& Get()
    {
        static Sims s;
        return s;
    }
    // Grows the set and never shrinks it: after Ensure(1), Ensure(100) keeps host 0 and starts
    // hosts 1 to 99. A simulator's index in m_sims is its host number, which BenchAddress and Ctl
    // rely on.
    void Ensure(int count)
    {
        while (static_cast<int>(m_sims.size()) < count) {
            const int host = static_cast<int>(m_sims.size());
            auto sim = std::make_unique<abtest::SimProcess>();
            const std::string ctl = (TempDir() / ("ctl" + std::to_string(host))).string();
            if (!sim->Start(BenchAddress(host), BenchPort(), {"--control", ctl}))
                std::abort();
            m_sims.push_back(std::move(sim));
        }
    }
    ~Sims()
    {
        // Must come before the folder is removed, because the control paths given to the
        // simulators lie in it. Left to the member destructors, the stop would happen only after
        // this body.
        m_sims.clear(); // stops them
        fs::remove_all(m_dir);
    }

private:
    std::vector<std::unique_ptr<abtest::SimProcess>> m_sims;
    fs::path m_dir = TempDir();
};

std::string Ctl(int host)
{
    // Has to build the same path that Ensure passes with --control, or Control would talk to the
    // wrong place.
    return (TempDir() / ("ctl" + std::to_string(host))).string();
}

Block Device(int host)
{
    Block d{};
    AbifDevice_SetDestinationDevice(d.data(), ABIF_CONNECT_NETWORK, BenchAddress(host).c_str());
    return d;
}

// Loads the full book into simulator 0 once per process. The library calls a benchmark function
// several times while it settles on an iteration count, and the flag spares the later calls the
// transfer. A failure aborts, since the figures would mean nothing without the book.
void FillSim0()
{
    static bool done = false;
    if (done)
        return;
    Sims::Get().Ensure(1);
    Block d = Device(0), pw{};
    abtest::Handle next = abtest::FromBook(abtest::FullPrinterBook()), result(ABIFData_Create());
    if (AbifDevice_UpdateData(d.data(), nullptr, next.get(), result.get(), 0x28, pw.data()) != ABIF_OK)
        std::abort();
    done = true;
}

void BM_ReadFullBook_Simulator(benchmark::State& state)
{
    FillSim0();
    Block d = Device(0), pw{};
    for (auto _ : state) {
        abtest::Handle h(ABIFData_Create());
        if (AbifDevice_ReadData(d.data(), h.get(), 8, pw.data()) != ABIF_OK)
            state.SkipWithError("read failed");
    }
    // Counts the serialized book only. The plain-socket benchmark counts the whole answer, which
    // is kFrameHeaderSize + 4 bytes more per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(abif::SerializeBook(abtest::FullPrinterBook()).size()));
}
BENCHMARK(BM_ReadFullBook_Simulator)->Unit(benchmark::kMicrosecond);

// The same bytes as a read (greeting, request, answer) over a plain loopback connection.
void BM_ReadFullBook_PlainSocket(benchmark::State& state)
{
    const size_t answer = abif::kFrameHeaderSize + 4 + abif::SerializeBook(abtest::FullPrinterBook()).size();
    const size_t greeting = abif::kFrameHeaderSize + 18;
    const size_t request = abif::kFrameHeaderSize + 33;
    abif::Fd server(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int one = 1;
    // This function runs several times in one process and binds the same address each time;
    // without the option, connections of the previous run still in TIME_WAIT could make bind fail.
    setsockopt(server.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(BenchPort() + 1));
    inet_pton(AF_INET, "127.88.200.1", &sa.sin_addr);
    if (bind(server.Get(), reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(server.Get(), 16) != 0) {
        state.SkipWithError("bind failed");
        return;
    }
    std::atomic<bool> stop{false};
    std::thread t([&] {
        const abif::Bytes g(greeting, 1), a(answer, 2);
        abif::Bytes in(request);
        while (!stop) {
            abif::Fd c(accept(server.Get(), nullptr, nullptr));
            if (!c || stop)
                break;
            // One deadline covers the whole exchange, so a stalled client holds this thread for
            // about five seconds at most. Results are ignored here because the client side checks
            // its own and reports the error.
            const auto dl = abif::Clock::now() + std::chrono::seconds(5);
            abif::SendAll(c.Get(), g, dl);
            abif::RecvExact(c.Get(), in.data(), in.size(), dl);
            abif::SendAll(c.Get(), a, dl);
        }
    });
    abif::Bytes g(greeting), a(answer);
    const abif::Bytes req(request, 3);
    for (auto _ : state) {
        const auto dl = abif::Clock::now() + std::chrono::seconds(5);
        // Connects anew in every iteration, so connection setup is part of the measured time. The
        // order of receive, send, receive mirrors the server thread; swapping two steps would
        // leave both sides waiting.
        abif::Fd c = abif::ConnectTcp("127.88.200.1", static_cast<uint16_t>(BenchPort() + 1), dl);
        if (!c || !abif::RecvExact(c.Get(), g.data(), g.size(), dl) || !abif::SendAll(c.Get(), req, dl) ||
            !abif::RecvExact(c.Get(), a.data(), a.size(), dl))
            state.SkipWithError("plain exchange failed");
    }
    // The flag must be set before the extra connection, which exists only to wake a blocked
    // accept. The other way round, the thread could serve that connection, see stop still false
    // and block in accept again, and join would never return.
    stop = true;
    abif::ConnectTcp("127.88.200.1", static_cast<uint16_t>(BenchPort() + 1),
                     abif::Clock::now() + std::chrono::seconds(1));
    t.join();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer));
}
BENCHMARK(BM_ReadFullBook_PlainSocket)->Unit(benchmark::kMicrosecond);

// One changed fax entry of a full book; the counter is the bytes both ways on the wire.
void BM_UpdateOneFaxEntry(benchmark::State& state)
{
    FillSim0();
    Block d = Device(0), pw{};
    abtest::Handle last(ABIFData_Create());
    // The book as read from the device is the base for the first update and the source of the
    // edited copy.
    AbifDevice_ReadData(d.data(), last.get(), 8, pw.data());
    abif::Book book = abtest::ToBook(last.get());
    uint64_t wire = 0;
    int n = 0;
    for (auto _ : state) {
        // Overwrites text at byte 170 * 41 = 6970 of the fax block. n = 0 writes Even, n = 1
        // writes Odd, and so on, so from the second iteration on the new book differs from the one
        // before.
        abif::PutText(book.Raw(abif::kFax).data() + 170 * 41, {2, 33}, n++ % 2 ? u"Odd" : u"Even");
        abtest::Handle next = abtest::FromBook(book), result(ABIFData_Create());
        // The control calls are kept out of the time. Resetting the statistics before each update
        // makes the later reading cover that update alone.
        state.PauseTiming();
        abtest::Control(Ctl(0), "reset-stats");
        state.ResumeTiming();
        if (AbifDevice_UpdateData(d.data(), last.get(), next.get(), result.get(), 0x28, pw.data()) != ABIF_OK)
            state.SkipWithError("update failed");
        state.PauseTiming();
        unsigned long rx = 0, tx = 0;
        std::sscanf(abtest::Control(Ctl(0), "stats").c_str(), "ok rx %lu tx %lu", &rx, &tx);
        // Overwritten, not summed: the counter reports the last iteration's bytes.
        wire = rx + tx;
        // The result of this update becomes the base of the next.
        last = std::move(result);
        state.ResumeTiming();
    }
    state.counters["wire_bytes"] = static_cast<double>(wire);
}
BENCHMARK(BM_UpdateOneFaxEntry)->Unit(benchmark::kMicrosecond);

void WriteToDevices(benchmark::State& state, int devices)
{
    abtest::Handle data = abtest::FromBook(abtest::FullPrinterBook());
    std::vector<std::string> addresses;
    for (int i = 0; i < devices; ++i)
        addresses.push_back(BenchAddress(i));
    std::vector<AbifDeviceItem> items(static_cast<size_t>(devices));
    Block d{};
    for (auto _ : state) {
        // Items are rebuilt before every write, so each starts at ABIF_E_FAILED with nothing
        // carried over from the previous call. Their address pointers borrow from the addresses
        // vector, which must stay unchanged while they are in use.
        for (int i = 0; i < devices; ++i)
            items[static_cast<size_t>(i)] = {static_cast<uint32_t>(i),
                                             ABIF_CONNECT_NETWORK,
                                             0,
                                             addresses[static_cast<size_t>(i)].c_str(),
                                             0xFFFF,
                                             0,
                                             ABIF_E_FAILED};
        if (AbifDevice_WriteData(d.data(), data.get(), 8, items.data(), devices) != ABIF_OK)
            state.SkipWithError("a device failed");
    }
}

// The simulators must already be running, so call Ensure for at least this many first.
void SetDeviceLatency(int devices, int ms)
{
    for (int i = 0; i < devices; ++i)
        if (abtest::Control(Ctl(i), "slow " + std::to_string(ms)) != "ok")
            std::abort();
}

// Simulators answering at once: the cost of the library and of the simulators' own work,
// which on this machine all shares two cores.
void BM_WriteData(benchmark::State& state)
{
    const int devices = static_cast<int>(state.range(0));
    Sims::Get().Ensure(devices);
    // The simulators are shared by all benchmarks and keep their setting, so it is set explicitly
    // here.
    SetDeviceLatency(devices, 0);
    WriteToDevices(state, devices);
}
BENCHMARK(BM_WriteData)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Simulators that take a while to answer (the second argument, in ms), as a device on a network
// does while it receives and stores a whole book (a real one takes longer still): shows whether
// the devices are written side by side.
void BM_WriteData_DeviceLatency(benchmark::State& state)
{
    const int devices = static_cast<int>(state.range(0));
    const int latencyMs = static_cast<int>(state.range(1));
    Sims::Get().Ensure(devices);
    SetDeviceLatency(devices, latencyMs);
    WriteToDevices(state, devices);
    SetDeviceLatency(devices, 0);
}
// With 100 devices at 50 ms, writing them in turn would take at least 100 * 50 = 5000 ms, while
// writing side by side can come near the single-device time. Real time is used because CPU time
// would leave out the waiting.
BENCHMARK(BM_WriteData_DeviceLatency)
    ->ArgNames({"devices", "latency_ms"})
    ->Args({1, 50})
    ->Args({100, 50})
    ->Args({1, 10})
    ->Args({100, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

abif::Book PcFaxFileBook()
{
    abif::Book b;
    for (uint16_t id = 1; id <= 500; ++id) {
        abtest::Add(b, abif::kMyFax, id, "PC fax entry " + std::to_string(id), "+1 555 0100");
        abtest::Add(b, abif::kMyFaxGroup, id, "Group " + std::to_string(id));
    }
    return b;
}

void BM_PcFaxFile_WriteRead(benchmark::State& state)
{
    abtest::Handle h = abtest::FromBook(PcFaxFileBook());
    const std::string path = (TempDir() / "bench.sad").string();
    for (auto _ : state) {
        abtest::Handle back(ABIFData_Create());
        if (AbifGADFile_Write(path.c_str(), h.get(), 0) != ABIF_OK ||
            AbifGADFile_Read(path.c_str(), back.get(), 0) != ABIF_OK)
            state.SkipWithError("file failed");
    }
    // The size is taken from the file the last iteration left behind. Bytes are counted once per
    // iteration although they are written and read, as in the plain variant.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_PcFaxFile_WriteRead)->Unit(benchmark::kMicrosecond);

// The same bytes written (with the same fsync of file and folder) and read back plainly.
void BM_PcFaxFile_PlainIo(benchmark::State& state)
{
    // The image is built before the loop, so only file I/O is timed here, whereas the library
    // variant also pays for converting the book.
    const abif::Bytes image = abif::MakePcFaxFile(PcFaxFileBook());
    const std::string path = (TempDir() / "plain.bin").string();
    abif::Bytes back(image.size());
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size()))
            state.SkipWithError("write failed");
        fsync(fd);
        close(fd);
        // Syncing the file doesn't cover its directory entry; the folder needs an fsync of its
        // own.
        const int dir = open(TempDir().c_str(), O_RDONLY | O_DIRECTORY);
        fsync(dir);
        close(dir);
        const int rfd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (read(rfd, back.data(), back.size()) != static_cast<ssize_t>(back.size()))
            state.SkipWithError("read failed");
        close(rfd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_PcFaxFile_PlainIo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The simulator sits beside this program in the build's bin folder.
    if (!std::getenv("ABE_BIN_DIR"))
        setenv("ABE_BIN_DIR", fs::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
    // Device addresses are passed without a port, so the library has to get it from here, and it
    // must equal the one the simulators are started on. Both variables are set before any
    // benchmark runs.
    setenv("ABIFLINK_PORT", std::to_string(BenchPort()).c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
