// Writes the program's icon for the desktop from the drawn icon set:
//   abe-export-icon <folder> <name> <size>...
// gives <folder>/<size>x<size>/apps/<name>.png for each size and, with SVG support,
// <folder>/scalable/apps/<name>.svg.
#include "resources/icons/AbeIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#ifdef ABE_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <cstdio>

namespace {

// Draws the icon anew at this size instead of scaling a finished picture. False means the folder
// could not be made or the file could not be saved.
bool writePng(const QDir& folder, const QString& name, int size)
{
    // The single arg() call fills both %1 marks, so size 48 gives "48x48/apps".
    const QString dir = folder.filePath(QStringLiteral("%1x%1/apps").arg(size));
    if (!QDir().mkpath(dir))
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so without the fill stray values would show
    // wherever the icon leaves the background free.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    abe::icons::Render(painter, abe::icons::App, size);
    // The painter must be finished with the image before it is saved.
    painter.end();
    return image.save(QDir(dir).filePath(name + QStringLiteral(".png")), "PNG");
}

#ifdef ABE_HAVE_SVG
bool writeSvg(const QDir& folder, const QString& name)
{
    const QString dir = folder.filePath(QStringLiteral("scalable/apps"));
    if (!QDir().mkpath(dir))
        return false;
    constexpr int kSize = 128;
    QSvgGenerator svg;
    svg.setFileName(QDir(dir).filePath(name + QStringLiteral(".svg")));
    svg.setSize(QSize(kSize, kSize));
    // The view box equals the size, so one drawing unit is one unit of the 128 by 128 picture.
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    svg.setTitle(QStringLiteral("Address Book Editor"));
    QPainter painter;
    // begin() is called apart from the constructor so that an output file that cannot be opened is
    // reported as a failure.
    if (!painter.begin(&svg))
        return false;
    abe::icons::Render(painter, abe::icons::App, kSize);
    return painter.end();
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    // A build step: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four is the program name, the folder, the icon name and at least one size.
    if (args.size() < 4) {
        std::fputs("usage: abe-export-icon <folder> <name> <size>...\n", stderr);
        return 2;
    }
    const QDir folder(args.at(1));
    const QString& name = args.at(2);
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        // "48x" fails in toInt and "0" fails the range check. The first bad size ends the run, and
        // icons already written for earlier sizes stay.
        if (!ok || size <= 0 || !writePng(folder, name, size)) {
            std::fprintf(stderr, "abe-export-icon: cannot write the %s pixel icon\n", qPrintable(args.at(i)));
            return 1;
        }
    }
#ifdef ABE_HAVE_SVG
    if (!writeSvg(folder, name)) {
        std::fputs("abe-export-icon: cannot write the SVG icon\n", stderr);
        return 1;
    }
#endif
    return 0;
}
