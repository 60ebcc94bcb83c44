// Speed of the list view with the full data set (every kind filled to its maximum, 1348 rows):
// refresh of the root node, one keystroke in the search bar (search while typing), and one
// incremental update after an edit. Each sample includes repainting the list. Figures are the
// median and the 95th percentile, and their ratio to one 60 Hz frame (16.7 ms).
//
// "coldstart": the start-up of the document and the main frame on a simulated device, from
// building the document to the first painted window: the device and the PC fax file holding the
// full data set against both empty. The figure is the ratio of the medians.
//
// "prepare ADDRESS FULL.sad EMPTY.sad": the books of the real cold start (coldstart.py).
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "common/SimDevice.h"
#include "document/CAddressEditorDoc.h"
#include "document/CAdrIoGateway.h"
#include "document/DocFakes.h"
#include "gateway/CAdrInputOutput.h"
#include "views/CDocumentFrameAdapter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

void Report(const char* name, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double p95 = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
    std::printf("%-34s n=%3zu  median %7.2f ms (%.2f frame)  p95 %7.2f ms (%.2f frame)\n", name, samples.size(), median,
                median / kFrameMs, p95, p95 / kFrameMs);
}

double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Wall time per sample; the CPU time of this thread goes to `cpu` (on a busy machine the wall
// time also holds the waits for a core).
std::vector<double> Measure(int runs, const std::function<void(int)>& step, QWidget* paint,
                            std::vector<double>* cpu = nullptr)
{
    std::vector<double> samples;
    samples.reserve(size_t(runs));
    for (int i = 0; i < runs + 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMs();
        step(i);
        paint->repaint();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (i >= 5) { // warm-up
            samples.push_back(ms);
            if (cpu)
                cpu->push_back(ThreadCpuMs() - cpuStart);
        }
    }
    return samples;
}

// Wall and CPU figures of one measure.
void MeasureAndReport(const char* name, int runs, const std::function<void(int)>& step, QWidget* paint)
{
    std::vector<double> cpu;
    Report(name, Measure(runs, step, paint, &cpu));
    Report("  (CPU time of the same samples)", cpu);
}

// One start-up: document, initial load from the device and the file, frame, first paint.
double StartOnce(const QString& address, const QString& pcFaxFile)
{
    FakeUi ui;
    QElapsedTimer timer;
    timer.start();
    CAddressEditorDoc::Services services;
    services.ui = &ui;
    services.io = std::make_unique<abe::CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &ui));
    services.commandLine.ParseCommandLine({QStringLiteral("/NET"), address, pcFaxFile});
    CAddressEditorDoc doc(std::move(services));
    if (!doc.InitialLoad() || !doc.IsPrinterOnline())
        qFatal("start-up on %s failed", qPrintable(address));
    CDocumentFrameAdapter adapter(doc);
    CMainFrame frame;
    frame.Create(&adapter);
    doc.SetViews(&frame);
    frame.InitialUpdateAndShow();
    frame.repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    frame.hide();
    doc.SetViews(nullptr);
    return ms;
}

// Fills the device at `address` (the port from ABIFLINK_PORT) with the full data set and writes it
// to a PC fax file, and an empty book to another: the books of the cold start of the program
// (bench/views/coldstart.py).
int Prepare(const QString& address, const QString& fullFile, const QString& emptyFile)
{
    const CAdrData book = fixtures::FullBook();
    CAdrInputOutput io;
    CAdrData device = book;
    const CAdrData nothing;
    if (io.SetDestinationDevice(1, address) != 0 || io.UpdateDevice(&device) != 0 ||
        io.WritePcFaxFile(&book, fullFile) != 0 || io.WritePcFaxFile(&nothing, emptyFile) != 0) {
        std::fprintf(stderr, "cannot prepare the books\n");
        return 1;
    }
    return 0;
}

int ColdStart(int runs, const QTemporaryDir& dir)
{
    qputenv("ABIFLINK_PORT", QByteArray::number(SimDevice::Port()));
    qputenv("HOME", dir.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("ABE_BIN_DIR"))
        qputenv("ABE_BIN_DIR", (QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin")).toUtf8());
    SimDevice full;
    SimDevice empty;
    if (!full.Start(1) || !empty.Start(2)) {
        std::fprintf(stderr, "cannot start the device simulator\n");
        return 1;
    }
    // The full data set on the device and in a PC fax file; nothing on the other device.
    const CAdrData book = fixtures::FullBook();
    const QString fullFile = dir.filePath(QStringLiteral("full.sad"));
    const QString emptyFile = dir.filePath(QStringLiteral("empty.sad"));
    {
        CAdrInputOutput io;
        CAdrData device = book;
        const CAdrData nothing;
        if (io.SetDestinationDevice(1, full.Address(1)) != 0 || io.UpdateDevice(&device) != 0 ||
            io.WritePcFaxFile(&book, fullFile) != 0 || io.WritePcFaxFile(&nothing, emptyFile) != 0) {
            std::fprintf(stderr, "cannot prepare the books\n");
            return 1;
        }
    }
    std::vector<double> fullTimes;
    std::vector<double> emptyTimes;
    StartOnce(full.Address(1), fullFile); // warm-up
    for (int i = 0; i < runs; ++i) {
        fullTimes.push_back(StartOnce(full.Address(1), fullFile));
        emptyTimes.push_back(StartOnce(empty.Address(2), emptyFile));
    }
    Report("start-up, full book", fullTimes);
    Report("start-up, empty book", emptyTimes);
    std::sort(fullTimes.begin(), fullTimes.end());
    std::sort(emptyTimes.begin(), emptyTimes.end());
    std::printf("full / empty (medians): %.2f\n", fullTimes[fullTimes.size() / 2] / emptyTimes[emptyTimes.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settings.filePath(QStringLiteral("system")));
    if (argc == 5 && qstrcmp(argv[1], "prepare") == 0)
        return Prepare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (argc > 1 && qstrcmp(argv[1], "coldstart") == 0)
        return ColdStart(argc > 2 ? std::max(3, std::atoi(argv[2])) : 20, settings);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    FrameHarness h(fixtures::FullBook());
    CMainFrame& frame = h.Open();
    frame.resize(1280, 900);
    QCoreApplication::processEvents();
    QWidget* viewport = h.List().ListControl()->viewport();
    std::printf("rows at the root node: %d\n", h.List().RowCount());

    MeasureAndReport(
        "refresh of the root node", runs, [&](int) { h.List().Refresh(); }, viewport);

    // Keystrokes: typing "PC contact 1" and deleting it again, one character per sample.
    const QString word = QStringLiteral("PC contact 1");
    MeasureAndReport(
        "search-bar keystroke", runs,
        [&](int i) {
            const int step = i % (2 * int(word.size()));
            const int length = step < word.size() ? step + 1 : int(2 * word.size() - step - 1);
            frame.SearchEdit()->setText(word.left(length));
        },
        viewport);
    frame.SearchEdit()->clear();

    // An edit: one fax entry renamed, then back (undo).
    const CAdrData before = h.doc.data;
    CAdrData after = before;
    fixtures::AddFax(after, 100, QStringLiteral("Renamed contact"), QStringLiteral("0301000100"), true);
    Report("incremental update after an edit", Measure(
                                                   runs,
                                                   [&](int i) {
                                                       if (i % 2 == 0) {
                                                           h.doc.data = after;
                                                           h.List().Update(before, after);
                                                       } else {
                                                           h.doc.data = before;
                                                           h.List().Update(after, before);
                                                       }
                                                   },
                                                   viewport));
    return 0;
}
