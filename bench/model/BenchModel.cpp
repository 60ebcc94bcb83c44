// Speed of one history edit step on a full data set, next to a memcpy of the same record bytes,
// and the peak memory of a history that holds ten full snapshots.
//
//   bench-model            both measurements, each memory case in a child process of its own
//   bench-model step       the edit step only
//   bench-model memory shared|distinct

#include "model/CAdrHistory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Packed record sizes of the device and file formats: what the data is worth in raw bytes.
constexpr std::size_t kFaxBytes = 170, kEmailBytes = 198, kServerBytes = 723, kPcFaxBytes = 949;
constexpr std::size_t kFaxGroupBytes = 470, kEmailGroupBytes = 90, kPcFaxGroupBytes = 138;
constexpr std::size_t kSubjectBytes = 102, kBodyBytes = 402;
// The sum is 624660 bytes, of which the 500 PC fax records make up 474500. It is both the size of
// the memcpy and the unit of the memory limit, so a changed record count in FullSet needs the same
// change here.
constexpr std::size_t kRawBytes = 200 * kFaxBytes + 100 * kEmailBytes + 32 * kServerBytes + 500 * kPcFaxBytes +
                                  6 * kFaxGroupBytes + 10 * kEmailGroupBytes + 500 * kPcFaxGroupBytes + kSubjectBytes +
                                  kBodyBytes;

// A text of exactly `width` characters that differs per record and per generation.
QString Text(int width, int id, int generation, char16_t tag)
{
    // The prefix makes the text differ, the filler only brings it to the width: Text(32, 7, 0,
    // u'N') starts as "N0-7-", and the first filler letter is 'a' + (5 + 7) % 26, an 'm'. Widths
    // must leave room for the prefix, because truncate would cut off the part that tells records
    // apart.
    QString s = u"%1%2-%3-"_s.arg(QChar(tag)).arg(generation).arg(id);
    while (s.size() < width)
        s += QChar(char16_t(u'a' + (s.size() + id) % 26));
    s.truncate(width);
    return s;
}

// Every kind full, every text at its widest (field width minus the terminator).
CAdrData FullSet(int generation)
{
    CAdrData d;
    for (quint16 id = 1; id <= 200; ++id) {
        CAdrMemberAioFax r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'N'));
        // The digit depends on the id alone, so entries 7 and 17 both hold fifty 7s, in every
        // generation; only the names vary.
        r.SetNumber(QString(50, QChar(char16_t(u'0' + id % 10))));
        d.PutAioFax(&r);
    }
    for (quint16 id = 1; id <= 100; ++id) {
        CAdrMemberAioEmail r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'E'));
        r.SetAddress(Text(64, id, generation, u'a'));
        d.PutAioEmail(&r);
    }
    for (quint16 id = 1; id <= 32; ++id) {
        CAdrMemberAioServer r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'S'));
        r.SetServerName(Text(64, id, generation, u'h'));
        r.SetLoginName(Text(97, id, generation, u'l'));
        r.SetLoginPassword(Text(32, id, generation, u'p'));
        r.SetPath(Text(96, id, generation, u'd'));
        r.SetShareName(Text(32, id, generation, u's'));
        r.SetPort(445);
        d.PutAioServer(&r);
    }
    for (quint16 id = 1; id <= 500; ++id) {
        CAdrMemberPcFax r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'P'));
        r.SetFaxNumber(QString(50, QChar(char16_t(u'0' + id % 10))));
        r.SetCompany(Text(64, id, generation, u'C'));
        r.SetNote(Text(254, id, generation, u'n'));
        r.SetUpdatedOn(1700000000 + id);
        d.PutPcFax(&r);
    }
    for (quint16 id = 1; id <= 6; ++id) {
        CAdrGroupAioFax g;
        g.SetID(id);
        g.SetName(Text(32, id, generation, u'G'));
        // Each of the six groups lists all 200 fax entries, so the group records are at their
        // fullest too.
        for (quint16 m = 1; m <= 200; ++m)
            g.AddMember(m);
        d.PutAioFaxGroup(&g);
    }
    for (quint16 id = 1; id <= 10; ++id) {
        CAdrGroupAioEmail g;
        g.SetID(id);
        g.SetName(Text(32, id, generation, u'M'));
        // Ten members per group split the 100 addresses without overlap: group 1 gets 1 to 10,
        // group 10 gets 91 to 100.
        for (quint16 m = 1; m <= 10; ++m)
            g.AddMember(quint16((id - 1) * 10 + m));
        d.PutAioEmailGroup(&g);
    }
    for (quint16 id = 1; id <= 500; ++id) {
        CAdrGroupPcFax g;
        g.SetID(id);
        g.SetName(Text(32, id, generation, u'Q'));
        // Steps of 16 spread the members over the book. The last offset is 29 * 16 = 464, below
        // 500, so the 30 ids of a group are distinct, and the + 1 keeps them in 1 to 500. Group
        // 500 starts at member 1 and ends at 964 % 500 + 1 = 465.
        for (quint16 m = 0; m < 30; ++m)
            g.AddMember(quint16((id + m * 16) % 500 + 1));
        d.PutPcFaxGroup(&g);
    }
    CAdrSubComm sc;
    sc.SetSubject(Text(50, 0, generation, u'T'));
    sc.SetBody(Text(200, 0, generation, u'B'));
    d.SetSubComm(&sc);
    return d;
}

// Takes a copy because sorting must not reorder the caller's samples. The vector must not be
// empty; with 301 samples the result is element 150, the true middle.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

int RunStep()
{
    CAdrHistory history;
    {
        // The block destroys this data set before any timing, so the edits run with the history as
        // the only owner of the loaded book.
        const CAdrData full = FullSet(0);
        history.BeginStep();
        history.ApplyBooks(BOOK_ALL, ADR_APPLY_FIRST_LOAD, &full);
        history.EndStep();
    }
    CAdrMemberAioFax record;
    history.GetCurrent()->GetAioFax(100, &record);
    // Entry 100 is renamed over and over. The name carries i, and the measured rounds restart at 0
    // after a warm-up that ended at 19, so consecutive steps never store the same name.
    const auto edit = [&](int i) {
        record.SetName(Text(32, i, 1, u'X'));
        history.BeginStep();
        history.StoreAioFax(&record);
        history.EndStep();
    };
    // Fill the list so every measured step also drops the oldest snapshot, as in steady use.
    for (int i = 0; i < 20; ++i)
        edit(i);

    std::vector<char> src(kRawBytes, 'x');
    std::vector<char> dst(kRawBytes, 0);
    constexpr int kRounds = 301;
    std::vector<double> steps;
    std::vector<double> copies;
    for (int i = 0; i < kRounds; ++i) {
        // The sample spans the whole lambda, so building the new 32-character name counts as part
        // of the step.
        auto start = Clock::now();
        edit(i);
        steps.push_back(MicrosSince(start));
        // One source byte changes before each copy and is checked in the target afterwards, which
        // keeps the compiler from dropping the memcpy as unused work.
        src[std::size_t(i) % kRawBytes] = char(i);
        start = Clock::now();
        std::memcpy(dst.data(), src.data(), kRawBytes);
        copies.push_back(MicrosSince(start));
        if (dst[std::size_t(i) % kRawBytes] != char(i))
            return 1;
    }
    const double step = Median(steps);
    const double copy = Median(copies);
    std::printf("raw record bytes of the full set: %zu\n", kRawBytes);
    std::printf("edit step (BeginStep, StoreAioFax, EndStep), median of %d: %.1f us\n", kRounds, step);
    std::printf("memcpy of %zu bytes, median of %d: %.1f us\n", kRawBytes, kRounds, copy);
    // The goal is only printed; missing it does not change the exit code.
    std::printf("ratio step / memcpy: %.1f (goal <= 20)\n", step / copy);
    return 0;
}

long StatusKiB(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        // The match must be at position 0 and include the colon. stol then skips the blanks after
        // it and stops at the unit, so "VmRSS:   1234 kB" gives 1234. A key that is not found
        // gives -1.
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    // glibc counts large blocks obtained by mmap in hblkhd and not in uordblks, so both are needed
    // to see the big buffers.
    return mi.uordblks + mi.hblkhd;
}

// shared: a load and nine edits, texts shared between snapshots as they are in use.
// distinct: ten imports of freshly made data sets, no text in common: the worst case.
int RunMemory(bool distinct)
{
    // The baselines are taken before the history exists, so that the figures below show growth and
    // leave out what the process and Qt already use.
    const long baseHwm = StatusKiB("VmHWM");
    const long baseRss = StatusKiB("VmRSS");
    const std::size_t baseHeap = HeapInUse();
    std::size_t peakHeap = 0;
    CAdrHistory history;
    for (int i = 0; i < 10; ++i) {
        history.BeginStep();
        if (i == 0 || distinct) {
            const CAdrData full = FullSet(i);
            history.ReplaceBooks(BOOK_ALL, i == 0 ? ADR_APPLY_FIRST_LOAD : ADR_APPLY_UNSAVED, &full);
            // Sampled while the local data set is still alive, so the peak includes the source of
            // the import. The next two samples come after its destruction and after EndStep.
            peakHeap = std::max(peakHeap, HeapInUse() - baseHeap);
        } else {
            CAdrMemberAioFax record;
            // Steps 1 to 9 each rename a different fax entry, 1 to 9. Generation 99 is used by no
            // loaded set, so each store really changes the text.
            history.GetCurrent()->GetAioFax(quint16(i), &record);
            record.SetName(Text(32, i, 99, u'X'));
            history.StoreAioFax(&record);
        }
        peakHeap = std::max(peakHeap, HeapInUse() - baseHeap);
        history.EndStep();
        peakHeap = std::max(peakHeap, HeapInUse() - baseHeap);
    }
    // The figures are compared with ten times the raw size, so they mean nothing unless the
    // history kept exactly ten snapshots.
    if (history.GetSnapshotCount() != 10)
        return 1;
    // 2.5 * 10 * 624660 is about 15.62 MB. Like the ratio in RunStep it is printed for comparison
    // and not enforced.
    const double limit = 2.5 * 10.0 * double(kRawBytes);
    // The higher baseline is subtracted so that only growth beyond the earlier peak counts; the
    // status file reports KiB, hence the factor 1024.
    const double peakRss = double(StatusKiB("VmHWM") - std::max(baseHwm, baseRss)) * 1024.0;
    std::printf("%s snapshots: 10 x raw = %.2f MB, limit 2.5x = %.2f MB\n", distinct ? "distinct" : "shared",
                10.0 * double(kRawBytes) / 1e6, limit / 1e6);
    std::printf("  heap in use after: %.2f MB; peak heap sampled at steps: %.2f MB (%.2fx of 10 x raw)\n",
                double(HeapInUse() - baseHeap) / 1e6, double(peakHeap) / 1e6,
                double(peakHeap) / (10.0 * double(kRawBytes)));
    std::printf("  peak RSS growth (VmHWM): %.2f MB (%.2fx of 10 x raw)\n", peakRss / 1e6,
                peakRss / (10.0 * double(kRawBytes)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // value() yields an empty string for a missing argument, so a call without arguments falls
    // through to the full run, and "memory" without "distinct" runs the shared case.
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == u"step")
        return RunStep();
    if (args.value(0) == u"memory")
        return RunMemory(args.value(1) == u"distinct");
    // Memory is measured in fresh processes so that the peaks do not mix.
    int rc = RunStep();
    // The children write straight to the same output, so text still buffered here would otherwise
    // appear after theirs.
    std::fflush(stdout);
    for (const QString& mode : {u"shared"_s, u"distinct"_s}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {u"memory"_s, mode});
        child.waitForFinished(-1);
        // Or-ing the codes keeps an earlier failure when a later child succeeds.
        rc |= child.exitCode();
    }
    return rc;
}
