// Speed of the list view with the full data set (every kind filled to its maximum, 1348 rows):
// refresh of the root node, one keystroke in the search bar (search while typing), and one
// incremental update after an edit. Each sample includes repainting the list. Figures are the
// median and the 95th percentile, and their ratio to one 60 Hz frame (16.7 ms).
#include "FrameHarness.h"
#include "ViewFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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

std::vector<double> Measure(int runs, const std::function<void(int)>& step, QWidget* paint)
{
    std::vector<double> samples;
    samples.reserve(size_t(runs));
    for (int i = 0; i < runs + 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        paint->repaint();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (i >= 5) // warm-up
            samples.push_back(ms);
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    FrameHarness h(fixtures::FullBook());
    CMainFrame& frame = h.Open();
    frame.resize(1280, 900);
    QCoreApplication::processEvents();
    QWidget* viewport = h.List().ListControl()->viewport();
    std::printf("rows at the root node: %d\n", h.List().RowCount());

    Report("refresh of the root node", Measure(
                                           runs, [&](int) { h.List().Refresh(); }, viewport));

    // Keystrokes: typing "PC contact 1" and deleting it again, one character per sample.
    const QString word = QStringLiteral("PC contact 1");
    Report("search-bar keystroke", Measure(
                                       runs,
                                       [&](int i) {
                                           const int step = i % (2 * int(word.size()));
                                           const int length =
                                               step < word.size() ? step + 1 : int(2 * word.size() - step - 1);
                                           frame.SearchEdit()->setText(word.left(length));
                                       },
                                       viewport));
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
