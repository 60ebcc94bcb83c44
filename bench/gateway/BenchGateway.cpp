// What the user waits for when the program reads a book, against the plain operation on the same
// bytes, each pair measured side by side in one run:
//
//   bench_gateway read [runs]   the Printer Address Book read from a simulator through the
//                               gateway (status, read, conversion into CAdrData) against a plain
//                               loopback socket carrying the same bytes (two connections: the
//                               status exchange and the read exchange); the library's part and
//                               the conversion's part are printed too
//   bench_gateway file [runs]   the PC Fax Address Book file (500 entries, 500 groups of 30,
//                               every text at its widest, full-width letters) written and read
//                               back through the gateway against plain file I/O of the same
//                               bytes (write, fsync of file and folder, read), CPU time and wall
//                               time, on tmpfs (/dev/shm) and on disk (the temporary folder)
//   bench_gateway [runs]        both, each in a process of its own
#include "common/SimDevice.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"
#include "proto/Book.h"
#include "proto/FileFormats.h"
#include "proto/FileStore.h"
#include "proto/Net.h"
#include "proto/Protocol.h"

#include <abiflink.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The clock decides what is measured: CLOCK_MONOTONIC gives elapsed time, CLOCK_PROCESS_CPUTIME_ID
// the CPU time of all threads of the process. Only differences between two calls are used.
double Now(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Costs of one step, each the difference of two readings. CPU time and faults cover the whole
// process, so for the plain socket they include the PlainServer thread as well as the client.
struct Sample
{
    double wall = 0;   // ms
    double cpu = 0;    // ms of this process
    double faults = 0; // minor page faults of this process (fresh memory touched)
};

double MinorFaults()
{
    // The kernel's counter grows over the life of the process, so a single value says nothing
    // without an earlier one to subtract.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_minflt);
}

// One thing to measure. The step returns false on failure, which ends the whole run. Steps capture
// local variables by reference, so a series must not outlive the function that builds it.
struct Series
{
    const char* name;
    std::function<bool()> step;
    std::vector<Sample> samples;
};

// Takes a copy, so sorting leaves the caller's order alone. With an even count it gives the upper
// of the two middle values: {1, 2, 3, 10} gives v[2] = 3. An empty list gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the series interleaved (one step of each in turn), so that they share the machine's load.
bool RunInterleaved(std::vector<Series>& series, int runs)
{
    // The first three rounds run but are not recorded, so 51 runs mean 54 rounds and 51 samples
    // for each series.
    for (int i = 0; i < runs + 3; ++i) {
        for (Series& s : series) {
            const double wall = Now(CLOCK_MONOTONIC);
            const double cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
            const double faults = MinorFaults();
            if (!s.step()) {
                std::fprintf(stderr, "%s failed\n", s.name);
                return false;
            }
            // The braces fix the order of evaluation, left to right, so the wall clock is read
            // first after the step. The vector grows only after all three readings and adds
            // nothing to this sample.
            if (i >= 3) // warm-up
                s.samples.push_back(
                    {Now(CLOCK_MONOTONIC) - wall, Now(CLOCK_PROCESS_CPUTIME_ID) - cpu, MinorFaults() - faults});
        }
    }
    return true;
}

double MedianWall(const Series& s)
{
    std::vector<double> v;
    for (const Sample& x : s.samples)
        v.push_back(x.wall);
    return Median(v);
}

double MedianCpu(const Series& s)
{
    std::vector<double> v;
    for (const Sample& x : s.samples)
        v.push_back(x.cpu);
    return Median(v);
}

double MedianFaults(const Series& s)
{
    std::vector<double> v;
    for (const Sample& x : s.samples)
        v.push_back(x.faults);
    return Median(v);
}

void Print(const std::vector<Series>& series)
{
    for (const Series& s : series)
        std::printf("  %-48s wall %7.3f ms   cpu %7.3f ms   page faults %4.0f\n", s.name, MedianWall(s), MedianCpu(s),
                    MedianFaults(s));
}

// A text of exactly `width` characters, full-width letters and digits, different per record.
QString Wide(int width, int id, char16_t tag)
{
    // Builds tag, then the number, then filler letters. For width 32, id 12 and tag P it starts
    // with P and the full-width digits 1 and 2; at size 3 the first filler is 0xFF21 + (3 + 12) %
    // 26, the full-width P, followed by Q. Every character used is one UTF-16 unit, so size()
    // equals the number of characters.
    QString s;
    s.reserve(width);
    s += QChar(tag);
    const QString number = QString::number(id);
    for (const QChar c : number)
        s += QChar(char16_t(0xFF10 + (c.unicode() - u'0'))); // full-width digit
    while (s.size() < width)
        s += QChar(char16_t(0xFF21 + (s.size() + id) % 26)); // full-width capital
    // Matters only when tag and digits alone are longer than the width; the filler loop stops
    // exactly at it.
    s.truncate(width);
    return s;
}

// The full data set (200 fax, 100 e-mail, 32 server, 500 PC fax entries, every group full),
// every text at its widest.
CAdrData FullSet()
{
    CAdrData d;
    for (quint16 id = 1; id <= 200; ++id) {
        CAdrMemberAioFax r;
        r.SetID(id);
        r.SetName(Wide(32, id, u'N'));
        // Fifty times the last digit of the id: id 12 gives fifty 2s. Numbers therefore repeat
        // from one record to another; the names tell them apart.
        r.SetNumber(QString(50, QChar(char16_t(u'0' + id % 10))));
        d.PutAioFax(&r);
    }
    for (quint16 id = 1; id <= 100; ++id) {
        CAdrMemberAioEmail r;
        r.SetID(id);
        r.SetName(Wide(32, id, u'E'));
        // Padding to 56 characters plus the 8 of the ending gives 64 for every id.
        r.SetAddress(QStringLiteral("user%1@").arg(id).leftJustified(56, u'x') + QStringLiteral(".example"));
        d.PutAioEmail(&r);
    }
    for (quint16 id = 1; id <= 32; ++id) {
        CAdrMemberAioServer r;
        r.SetID(id);
        r.SetName(Wide(32, id, u'S'));
        // Type and port both follow the parity of the id: odd ids get type 1 and port 445, even
        // ids type 0 and port 21.
        r.SetServerType(quint8(id % 2));
        r.SetServerName(QStringLiteral("host%1.").arg(id).leftJustified(64, u'h'));
        r.SetLoginName(QStringLiteral("login%1").arg(id).leftJustified(97, u'l'));
        r.SetPath(QStringLiteral("/scan/%1/").arg(id).leftJustified(96, u'd'));
        r.SetShareName(QStringLiteral("SHARE%1").arg(id).leftJustified(32, u's'));
        r.SetPort(id % 2 ? 445 : 21);
        d.PutAioServer(&r);
    }
    for (quint16 id = 1; id <= 500; ++id) {
        CAdrMemberPcFax r;
        r.SetID(id);
        r.SetName(Wide(32, id, u'P'));
        r.SetFaxNumber(QString(50, QChar(char16_t(u'0' + id % 10))));
        r.SetCompany(Wide(64, id, u'C'));
        r.SetNote(Wide(254, id, u'n'));
        // A fixed base plus the id instead of the current time, so every run builds the same data.
        r.SetUpdatedOn(1700000000 + id);
        d.PutPcFax(&r);
    }
    for (quint16 id = 1; id <= 6; ++id) {
        CAdrGroupAioFax g;
        g.SetID(id);
        g.SetName(Wide(32, id, u'G'));
        // Every one of the six groups holds all 200 fax entries, so the ids here must match those
        // stored above.
        for (quint16 m = 1; m <= 200; ++m)
            g.AddMember(m);
        d.PutAioFaxGroup(&g);
    }
    for (quint16 id = 1; id <= 10; ++id) {
        CAdrGroupAioEmail g;
        g.SetID(id);
        g.SetName(Wide(32, id, u'M'));
        // Splits the 100 entries among the ten groups without overlap: group 3 gets 21 to 30,
        // group 10 gets 91 to 100.
        for (quint16 m = 1; m <= 10; ++m)
            g.AddMember(quint16((id - 1) * 10 + m));
        d.PutAioEmailGroup(&g);
    }
    for (quint16 id = 1; id <= 500; ++id) {
        CAdrGroupPcFax g;
        g.SetID(id);
        g.SetName(Wide(32, id, u'Q'));
        g.SetUpdatedOn(1700000000 + id);
        // Steps of 16 spread the members over the book. The largest offset is 29 * 16 = 464, below
        // 500, so the 30 members of a group are distinct, and the + 1 keeps them within 1 to 500.
        // Group 500 starts at member 1, group 1 at member 2.
        for (quint16 m = 0; m < 30; ++m)
            g.AddMember(quint16((id + m * 16) % 500 + 1));
        d.PutPcFaxGroup(&g);
    }
    CAdrSubComm sc;
    sc.SetSubject(Wide(50, 0, u'T'));
    sc.SetBody(Wide(200, 0, u'B'));
    d.SetSubComm(&sc);
    return d;
}

// The bytes of one exchange as the simulator counted them.
struct Exchange
{
    unsigned long rx = 0; // client to device
    unsigned long tx = 0; // device to client, greeting included
};

Exchange Counted(SimDevice& sim, const std::function<void()>& call)
{
    // The counts are totals since this reset, so nothing else may talk to the simulator until the
    // stats are fetched. Fields that the reply does not supply stay 0.
    sim.Control(QStringLiteral("reset-stats"));
    call();
    Exchange e;
    std::sscanf(sim.Control(QStringLiteral("stats")).toLatin1().constData(), "ok rx %lu tx %lu", &e.rx, &e.tx);
    return e;
}

// A loopback server that plays the device's part of the given exchanges, one per connection, in
// turn: greeting, then the client's request, then the answer.
class PlainServer
{
public:
    // Binds and listens before it starts the thread, so once Ok() is true a client can connect
    // without waiting for Serve(). The thread comes last because it uses the socket and the list
    // of exchanges. The list must not be empty, since Serve() takes a remainder by its size.
    PlainServer(const std::string& address, uint16_t port, std::vector<Exchange> exchanges)
        : m_address(address), m_port(port), m_exchanges(std::move(exchanges))
    {
        m_listen = abif::Fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const int one = 1;
        // Lets a new run bind the port while connections of an earlier one are still in TIME_WAIT.
        setsockopt(m_listen.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
        m_ok = bind(m_listen.Get(), reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 && listen(m_listen.Get(), 16) == 0;
        if (m_ok)
            m_thread = std::thread([this] { Serve(); });
    }
    ~PlainServer()
    {
        // The flag must be set before the connection is made. Serve() normally sits in a blocking
        // accept(), and this connection only wakes it; it then sees the flag and leaves instead of
        // playing another exchange. Joining here also keeps the socket open until the thread is
        // done with it.
        m_stop = true;
        abif::ConnectTcp(m_address, m_port, abif::Clock::now() + std::chrono::seconds(1));
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Ok() const { return m_ok; }

    // The client's side of every exchange.
    bool Run()
    {
        for (const Exchange& e : m_exchanges) {
            const auto dl = abif::Clock::now() + std::chrono::seconds(5);
            abif::Fd c = abif::ConnectTcp(m_address, m_port, dl);
            // The buffer only grows and is kept between runs, so after the warm-up no fresh memory
            // is needed for the answers.
            m_in.resize(std::max<size_t>(m_in.size(), e.tx));
            const abif::Bytes request(e.rx, 3);
            // Mirrors the order in Serve(): greeting in, request out, answer in. Both sides must
            // agree on the lengths, or one would wait until its deadline. The greeting is part of
            // tx, so tx must be at least kGreeting for the unsigned subtraction.
            if (!c || !abif::RecvExact(c.Get(), m_in.data(), kGreeting, dl) || !abif::SendAll(c.Get(), request, dl) ||
                !abif::RecvExact(c.Get(), m_in.data(), e.tx - kGreeting, dl))
                return false;
        }
        return true;
    }

private:
    static constexpr size_t kGreeting = abif::kFrameHeaderSize + 18;

    void Serve()
    {
        abif::Bytes in;
        size_t turn = 0;
        while (!m_stop) {
            abif::Fd c(accept(m_listen.Get(), nullptr, nullptr));
            if (!c || m_stop)
                break;
            // Connections are matched to exchanges by their number alone: with status and read in
            // the list, even turns play status and odd turns read. This stays in step because
            // Run() connects in the same order, one connection at a time, and a failed run ends
            // the measurement.
            const Exchange& e = m_exchanges[turn++ % m_exchanges.size()];
            const auto dl = abif::Clock::now() + std::chrono::seconds(5);
            const abif::Bytes greeting(kGreeting, 1), answer(e.tx - kGreeting, 2);
            in.resize(e.rx);
            abif::SendAll(c.Get(), greeting, dl);
            abif::RecvExact(c.Get(), in.data(), in.size(), dl);
            abif::SendAll(c.Get(), answer, dl);
        }
    }

    std::string m_address;
    uint16_t m_port;
    std::vector<Exchange> m_exchanges;
    abif::Fd m_listen;
    bool m_ok = false;
    // Atomic because the destructor sets it while Serve() reads it on the other thread.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Used only by Run(), on the client's side; Serve() has a buffer of its own.
    abif::Bytes m_in;
};

int BenchRead(int runs)
{
    SimDevice::UseTestPort(5000);
    SimDevice sim;
    if (!sim.Start(1)) {
        std::fprintf(stderr, "cannot start the device simulator\n");
        return 1;
    }
    const CAdrData full = FullSet();
    CAdrInputOutput io;
    {
        // UpdateDevice takes a pointer to non-const data, so it gets a copy. This fills the
        // simulator with the full set, which all later reads fetch.
        CAdrData device = full;
        if (io.SetDestinationDevice(1, sim.address()) != 0 || io.UpdateDevice(&device) != 0) {
            std::fprintf(stderr, "cannot fill the simulator\n");
            return 1;
        }
    }
    std::array<unsigned char, ABIF_BLOCK_SIZE> device{};
    std::array<unsigned char, ABIF_BLOCK_SIZE> password{};
    AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECT_NETWORK, sim.address().toUtf8().constData());

    // The bytes of the status exchange and of the read, as the device counts them.
    const Exchange status = Counted(sim, [&] { AbifDevice_GetStatus(device.data(), 0); });
    const Exchange read = Counted(sim, [&] {
        CAbifHandle h = CAbifHandle::Create();
        AbifDevice_ReadData(device.data(), h.Get(), 8, password.data());
    });
    std::printf("device read: status exchange %lu + %lu bytes, read exchange %lu + %lu bytes\n", status.rx, status.tx,
                read.rx, read.tx);

    const std::string plainAddress = SimDevice::Address(2).toStdString();
    // Two servers, since each one cycles through its own list: one stands against status plus
    // read, the other against the read alone. They need separate ports because they share an
    // address.
    PlainServer plainBoth(plainAddress, quint16(SimDevice::Port() + 1), {status, read});
    PlainServer plainRead(plainAddress, quint16(SimDevice::Port() + 2), {read});
    if (!plainBoth.Ok() || !plainRead.Ok()) {
        std::fprintf(stderr, "cannot listen on %s\n", plainAddress.c_str());
        return 1;
    }
    // Filled once here, so the conversion step below works from memory and involves no device
    // traffic.
    CAbifHandle library = CAbifHandle::Create();
    AbifDevice_ReadData(device.data(), library.Get(), 8, password.data());
    // The ratios printed at the end pick series by position: 0 and 2 are divided by 1, and 3 by 4.
    // Adding or moving an entry means changing those indexes too.
    std::vector<Series> series{
        {"gateway ReadDevice into CAdrData",
         [&] {
             CAdrData data;
             // The count check makes a read that returns no error but too few entries fail rather
             // than pass as a fast one.
             return io.ReadDevice(&data) == 0 && data.AioFaxMap().GetCount() == 200;
         },
         {}},
        {"plain socket, status + read bytes", [&] { return plainBoth.Run(); }, {}},
        {"library: status + read (no conversion)",
         [&] {
             CAbifHandle h = CAbifHandle::Create();
             // The state is in the top byte of the status, so the lower 24 bits are shifted out
             // before the comparison.
             return (AbifDevice_GetStatus(device.data(), 0) >> 24) == ABIF_STATUS_READY &&
                    AbifDevice_ReadData(device.data(), h.Get(), 8, password.data()) == ABIF_OK;
         },
         {}},
        {"library: read only", [&] {
             CAbifHandle h = CAbifHandle::Create();
             return AbifDevice_ReadData(device.data(), h.Get(), 8, password.data()) == ABIF_OK;
         }, {}},
        {"plain socket, read bytes only", [&] { return plainRead.Run(); }, {}},
        {"conversion: ReadPrinterBook",
         [&] {
             CAdrData data;
             return CAdrConvert::ReadPrinterBook(library.Get(), data) == 0;
         },
         {}},
    };
    if (!RunInterleaved(series, runs))
        return 1;
    Print(series);
    std::printf("gateway read / plain socket (same bytes), wall: %.2f\n", MedianWall(series[0]) / MedianWall(series[1]));
    std::printf("library status + read / plain socket, wall:     %.2f\n", MedianWall(series[2]) / MedianWall(series[1]));
    std::printf("library read / plain socket read, wall:         %.2f\n", MedianWall(series[3]) / MedianWall(series[4]));
    return 0;
}

// Plain file I/O of `image`: write with fsync of file and folder, then read back.
bool PlainFile(const QString& folder, const QByteArray& image)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/plain.bin"));
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // One call has to write everything; a short write counts as failure and is not continued. The
    // fsync makes the time include getting the data to the storage device.
    bool ok = write(fd, image.constData(), size_t(image.size())) == ssize_t(image.size()) && fsync(fd) == 0;
    close(fd);
    const int dir = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder as well makes the file's directory entry durable, not just its content.
    ok = ok && dir >= 0 && fsync(dir) == 0;
    if (dir >= 0)
        close(dir);
    // Left uninitialized so that the plain side does not pay for filling memory that read()
    // overwrites at once.
    QByteArray back(image.size(), Qt::Uninitialized);
    const int rfd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    ok = ok && rfd >= 0 && read(rfd, back.data(), size_t(back.size())) == ssize_t(back.size());
    if (rfd >= 0)
        close(rfd);
    // Only lengths and return codes are checked; the bytes read back are not compared with the
    // image.
    return ok;
}

// The steps of the file path one by one, so what is left can be put down to its parts.
int BenchFileParts(const CAdrData& full, const QString& folder, const QByteArray& image, int runs)
{
    // A view of the image, not a copy, so the image must stay unchanged while the series run.
    const abif::ByteView bytes(reinterpret_cast<const std::uint8_t*>(image.constData()), std::size_t(image.size()));
    abif::Book book;
    if (abif::ParsePcFaxFile(bytes, book) != 0) {
        std::fprintf(stderr, "cannot parse the file image\n");
        return 1;
    }
    const std::string target = QFile::encodeName(folder + QStringLiteral("/parts.sad")).toStdString();
    CAbifHandle handle = CAbifHandle::Create();
    CAdrConvert::WritePcFaxBook(full, handle.Get());
    // Storing the checksum in a volatile variable keeps the compiler from dropping the calculation
    // as unused.
    volatile std::uint32_t sink = 0;
    // The order matters: the step that reads the target file relies on the write step before it
    // having created the file in the same round.
    std::vector<Series> series{
        {"part: CRC-32 of the file, one pass",
         [&] {
             sink = abif::Crc32(bytes);
             return true;
         },
         {}},
        {"part: record checks of the book, one pass", [&] { return abif::ValidateBook(book, abif::kPcFaxKinds); }, {}},
        {"part: file image from the book (MakePcFaxFile)", [&] { return abif::MakePcFaxFile(book).size() == bytes.size(); }, {}},
        {"part: book from the file image (ParsePcFaxFile)",
         [&] {
             abif::Book back;
             return abif::ParsePcFaxFile(bytes, back) == 0;
         },
         {}},
        {"part: whole-or-nothing write of the image",
         [&] { return abif::WriteFileAtomic(target, bytes); },
         {}},
        {"part: read of the whole file",
         [&] {
             abif::Bytes back;
             return abif::ReadWholeFile(target, 8u << 20, back) == abif::ReadStatus::Ok && back.size() == bytes.size();
         },
         {}},
        {"part: CAdrData to handle (WritePcFaxBook)",
         [&] {
             CAbifHandle h = CAbifHandle::Create();
             return CAdrConvert::WritePcFaxBook(full, h.Get()) == 0;
         },
         {}},
        {"part: handle to CAdrData (ReadPcFaxBook)",
         [&] {
             CAdrData back;
             return CAdrConvert::ReadPcFaxBook(handle.Get(), back) == 0;
         },
         {}},
    };
    if (!RunInterleaved(series, runs))
        return 1;
    Print(series);
    return 0;
}

// The temporary folder and all files in it are removed when this function returns, so the parts
// have to run before that.
int BenchFileIn(const QString& base, const char* where, int runs, bool parts)
{
    QTemporaryDir dir(base + QStringLiteral("/abe-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder in %s\n", qPrintable(base));
        return 1;
    }
    const CAdrData full = FullSet();
    CAdrInputOutput io;
    const QString path = dir.filePath(QStringLiteral("book.sad"));
    // The gateway writes the file once before anything is timed. Its bytes become the image, so
    // the plain side moves exactly the same content.
    if (io.WritePcFaxFile(&full, path) != 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray image = file.readAll();
    CAbifHandle handle = CAbifHandle::Create();
    // The library series starts from this filled handle, so its time holds no conversion from or
    // to CAdrData, unlike the gateway's.
    CAdrConvert::WritePcFaxBook(full, handle.Get());
    const QByteArray libraryPath = QFile::encodeName(dir.filePath(QStringLiteral("library.sad")));
    std::printf("PC fax file on %s (%s): %lld bytes\n", where, qPrintable(base), qlonglong(image.size()));
    std::vector<Series> series{
        {"gateway WritePcFaxFile + ReadPcFaxFile",
         [&] {
             CAdrData back;
             return io.WritePcFaxFile(&full, path) == 0 && io.ReadPcFaxFile(&back, path) == 0 &&
                    back.PcFaxGroupMap().GetCount() == 500;
         },
         {}},
        {"plain write + fsync + read of the same bytes", [&] { return PlainFile(dir.path(), image); }, {}},
        {"library: file write + read",
         [&] {
             CAbifHandle back = CAbifHandle::Create();
             return AbifGADFile_Write(libraryPath.constData(), handle.Get(), 0) == ABIF_OK &&
                    AbifGADFile_Read(libraryPath.constData(), back.Get(), 0) == ABIF_OK;
         },
         {}},
    };
    if (!RunInterleaved(series, runs))
        return 1;
    Print(series);
    // A ratio of 2.00 means the gateway takes twice as long as the plain operation. Both divide by
    // series 1, so that entry must stay in its place.
    std::printf("gateway / plain, cpu: %.2f   wall: %.2f\n", MedianCpu(series[0]) / MedianCpu(series[1]),
                MedianWall(series[0]) / MedianWall(series[1]));
    std::printf("library / plain, cpu: %.2f   wall: %.2f\n", MedianCpu(series[2]) / MedianCpu(series[1]),
                MedianWall(series[2]) / MedianWall(series[1]));
    return parts ? BenchFileParts(full, dir.path(), image, runs) : 0;
}

int BenchFile(int runs)
{
    // Only the tmpfs pass prints the separate parts. If it fails, the disk pass is not started.
    if (const int rc = BenchFileIn(QStringLiteral("/dev/shm"), "tmpfs", runs, true); rc != 0)
        return rc;
    return BenchFileIn(QDir::tempPath(), "disk", runs, false);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A value already set in the environment wins; the default is relative to the program's own
    // folder, not the current one.
    if (qEnvironmentVariableIsEmpty("ABE_BIN_DIR"))
        qputenv("ABE_BIN_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin")).toUtf8());
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool named = what == u"read" || what == u"file";
    // The count follows the name if there is one: "read 20" takes argv[2], "20" alone argv[1], and
    // neither gives 51. atoi turns other text into 0, which the lower bound raises to 5.
    const int runs = std::max(5, std::atoi(argc > (named ? 2 : 1) ? argv[named ? 2 : 1] : "51"));
    if (what == u"read")
        return BenchRead(runs);
    if (what == u"file")
        return BenchFile(runs);
    // Each part in a process of its own: after the device part the same process times the file
    // part many times slower on tmpfs (the plain I/O too), which the parts alone never show.
    for (const char* part : {"read", "file"}) {
        // Starts this same program with the part's name, so the child takes one of the branches
        // above and cannot come back here. A child that cannot start or crashes also gives a
        // non-zero code, which ends the run.
        const int rc = QProcess::execute(QCoreApplication::applicationFilePath(),
                                         {QString::fromLatin1(part), QString::number(runs)});
        if (rc != 0)
            return rc;
    }
    return 0;
}
