/*
 * Paints the program's icons from shapes laid out on a grid of 32 by 32 units, y growing
 * downwards, so that one drawing serves every size. Icon caches what Pixmap returns; Pixmap
 * prepares a transparent image and calls Render, which scales the painter and lets Draw choose the
 * routine. Offline pictures have no drawing of their own: Pixmap makes the online one and Faded
 * greys it. The routines paint from back to front and leave pen and brush changed, which Render
 * undoes for its caller.
 */
#include "resources/icons/AbeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <numbers>

namespace abe::icons {

namespace {

const QColor kInk(0x33, 0x3b, 0x48);
const QColor kPaper(0xfb, 0xfb, 0xf7);
const QColor kBlue(0x2f, 0x6f, 0xc4);
const QColor kGreen(0x2e, 0x9a, 0x5a);
const QColor kOrange(0xe8, 0x8a, 0x1a);
const QColor kRed(0xc8, 0x32, 0x32);
const QColor kGrey(0x9a, 0xa0, 0xa8);

// Widths are in grid units and shrink with the picture: the default 1.5 is 0.75 pixel in a
// 16-pixel icon.
QPen Pen(const QColor& c, qreal w = 1.5)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The order makes the overlaps: the body, from y 11, hides the lower end of the sheet going in,
// which reaches 13, and the sheet coming out is painted over the body from y 19.
void DrawPrinter(QPainter& p, const QColor& body)
{
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10)); // paper in
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 19, 16, 10)); // paper out
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(18, 26));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(25, 15), 1.3, 1.3);
}

void DrawFax(QPainter& p, const QColor& body)
{
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(14, 2, 12, 12));
    p.drawLine(QPointF(17, 6), QPointF(23, 6));
    p.drawLine(QPointF(17, 9), QPointF(23, 9));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 12, 26, 17), 2, 2);
    // handset
    p.setBrush(body.darker(130));
    p.drawRoundedRect(QRectF(5, 8, 6, 19), 3, 3);
    // keys
    p.setBrush(kPaper);
    // Steps of 4.5 across and 4 down put the keys at x 14, 18.5 and 23 and y 16, 20 and 24, inside
    // the body, which ends at 29 both ways.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(14 + c * 4.5, 16 + r * 4, 2.5, 2));
}

void DrawEnvelope(QPainter& p, const QColor& body)
{
    p.setPen(Pen(kInk));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 7, 26, 18), 1.5, 1.5);
    QPainterPath flap;
    flap.moveTo(3.5, 8);
    flap.lineTo(16, 18);
    flap.lineTo(28.5, 8);
    // The flap is an open path, which a brush would fill as if it were closed; without one only
    // its two edges are drawn.
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.drawLine(QPointF(4, 24), QPointF(12, 16.5));
    p.drawLine(QPointF(28, 24), QPointF(20, 16.5));
}

void DrawServer(QPainter& p, const QColor& body)
{
    p.setPen(Pen(kInk));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(7, 3, 18, 8), 1.5, 1.5);
    p.drawRoundedRect(QRectF(7, 12, 18, 8), 1.5, 1.5);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(21, 7), 1.2, 1.2);
    p.drawEllipse(QPointF(21, 16), 1.2, 1.2);
    p.drawLine(QPointF(16, 20), QPointF(16, 25));
    p.drawLine(QPointF(5, 27), QPointF(27, 27));
    p.setBrush(body);
    // Painted last to cover the end of the cable and the middle of the line along the bottom.
    p.drawRect(QRectF(13, 24, 6, 5));
}

void DrawMonitor(QPainter& p, const QColor& body)
{
    p.setPen(Pen(kInk));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2, 4, 24, 18), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 7, 18, 12));
    p.drawLine(QPointF(14, 22), QPointF(14, 26));
    p.drawLine(QPointF(8, 27), QPointF(20, 27));
    // the page of the fax
    p.setBrush(kPaper);
    // The page reaches from x 19 to 30, across the monitor's right edge at 26, so it must come
    // after the monitor.
    p.drawRect(QRectF(19, 12, 11, 15));
    p.drawLine(QPointF(21, 16), QPointF(28, 16));
    p.drawLine(QPointF(21, 19), QPointF(28, 19));
    p.drawLine(QPointF(21, 22), QPointF(26, 22));
}

void DrawBook(QPainter& p)
{
    p.setPen(Pen(kInk));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(6, 3, 21, 26), 2, 2);
    p.setBrush(kBlue.darker(140));
    p.drawRect(QRectF(6, 3, 4, 26));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(18.5, 12), 3.5, 3.5);
    QPainterPath body;
    body.moveTo(12, 24);
    // Both control points lie 7 above the base, and such a curve rises three quarters of that, to
    // y 18.75. The shoulders thus stay clear of the head, which ends at 15.5.
    body.cubicTo(12, 17, 25, 17, 25, 24);
    body.closeSubpath();
    p.drawPath(body);
    // index tabs
    p.setBrush(kOrange);
    p.drawRect(QRectF(27, 7, 2.5, 4));
    p.setBrush(kGreen);
    p.drawRect(QRectF(27, 14, 2.5, 4));
}

// Draws with the caller's pen around the point `at`. At scale 1 the figure reaches 11 units above
// it, 8 below it and 7 to either side, so both the point and the scale must leave that room within
// the grid.
void DrawPerson(QPainter& p, QPointF at, qreal s, const QColor& c)
{
    p.setBrush(c);
    p.drawEllipse(at + QPointF(0, -7 * s), 4 * s, 4 * s);
    QPainterPath body;
    body.moveTo(at.x() - 7 * s, at.y() + 8 * s);
    body.cubicTo(at.x() - 7 * s, at.y() - 3 * s, at.x() + 7 * s, at.y() - 3 * s, at.x() + 7 * s, at.y() + 8 * s);
    body.closeSubpath();
    p.drawPath(body);
}

void DrawGroup(QPainter& p)
{
    p.setPen(Pen(kInk));
    // The orange figure comes first because the blue one, lower and slightly larger, partly covers
    // it.
    DrawPerson(p, QPointF(20, 16), 1.0, kOrange);
    DrawPerson(p, QPointF(12, 19), 1.05, kBlue);
}

void DrawStar(QPainter& p)
{
    QPainterPath star;
    const QPointF c(25, 7);
    // Ten points 36 degrees apart alternate between radius 6 and 2.6, which gives five spikes. The
    // angle starts at -90 degrees, straight up because y grows downwards: the first point is (25,
    // 1), the second about (26.5, 4.9).
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? 2.6 : 6.0;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Pen(kOrange.darker(150), 1));
    p.setBrush(QColor(0xff, 0xd2, 0x3c));
    p.drawPath(star);
}

void DrawPencil(QPainter& p)
{
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 4, 18, 24));
    p.drawLine(QPointF(7, 10), QPointF(18, 10));
    p.drawLine(QPointF(7, 14), QPointF(15, 14));
    // The turned coordinates serve the pencil alone; restore brings back the grid for whatever is
    // drawn next.
    p.save();
    p.translate(20, 18);
    // The pencil is laid out upright around the new origin and turned clockwise, so its tip at (0,
    // 10) lands near (12.9, 25.1), on the lower part of the sheet.
    p.rotate(45);
    p.setBrush(kOrange);
    p.drawRect(QRectF(-3, -13, 6, 18));
    p.setBrush(kPaper);
    QPainterPath tip;
    tip.moveTo(-3, 5);
    tip.lineTo(3, 5);
    tip.lineTo(0, 10);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void DrawDisk(QPainter& p)
{
    p.setPen(Pen(kInk));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(kBlue.darker(140));
    p.drawRect(QRectF(18, 6, 3, 5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 17, 16, 11));
}

void DrawCopy(QPainter& p)
{
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 3, 15, 19));
    // The second sheet hides the corner of the first, so the text lines are drawn on this one
    // alone.
    p.drawRect(QRectF(12, 10, 15, 19));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(15, 15 + i * 4), QPointF(24, 15 + i * 4));
}

void DrawPaste(QPainter& p)
{
    p.setPen(Pen(kInk));
    p.setBrush(QColor(0xc8, 0x96, 0x5a));
    p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(9, 2, 10, 6), 1.5, 1.5);
    p.setBrush(kPaper);
    // The sheet overlaps the board and goes past its right and lower edges, so it is painted after
    // the board and the clip.
    p.drawRect(QRectF(13, 12, 15, 18));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(16, 17 + i * 4), QPointF(25, 17 + i * 4));
}

void DrawDelete(QPainter& p)
{
    p.setPen(Pen(kRed, 4.5));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void DrawTurn(QPainter& p, bool redo)
{
    p.save();
    if (redo) {
        // Redo is undo mirrored: x becomes 32 - x, so the arrow tip moves from 3 to 29. Scaling
        // before translating would put it at -35, outside the picture.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(Pen(kBlue, 3.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    // The arc begins inside the arrowhead, which is painted later and covers the thick round end
    // of the line.
    arc.moveTo(9, 13);
    arc.cubicTo(18, 6, 29, 10, 27, 20);
    arc.cubicTo(26, 25, 21, 27, 16, 27);
    p.drawPath(arc);
    p.setPen(Pen(kBlue, 1));
    p.setBrush(kBlue);
    QPainterPath head;
    head.moveTo(3, 12);
    head.lineTo(13, 5);
    head.lineTo(13, 19);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

void DrawMagnifier(QPainter& p)
{
    p.setPen(Pen(kInk, 2.5));
    p.setBrush(QColor(0xd8, 0xe8, 0xfa));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(Pen(kInk, 4.5));
    // The handle starts just outside the rim, which the diagonal crosses near (18.7, 18.7).
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
}

void Draw(QPainter& p, Picture picture)
{
    switch (picture) {
    case App:
        DrawBook(p);
        break;
    case PrinterBook:
        DrawPrinter(p, QColor(0xd6, 0xdc, 0xe4));
        break;
    case Fax:
        DrawFax(p, QColor(0x9c, 0xc3, 0xec));
        break;
    case EMail:
        DrawEnvelope(p, QColor(0xfd, 0xe3, 0x8a));
        break;
    case Server:
        DrawServer(p, QColor(0xa8, 0xd8, 0xb4));
        break;
    case PcFaxBook:
        DrawMonitor(p, QColor(0x7d, 0x8b, 0x9c));
        break;
    case PrinterBookOff:
    case FaxOff:
    case EMailOff:
    case ServerOff:
        break; // drawn from their online pictures
    case Group:
        DrawGroup(p);
        break;
    case NewPrinter:
        DrawPrinter(p, QColor(0xd6, 0xdc, 0xe4));
        DrawStar(p);
        break;
    case NewPcFax:
        DrawMonitor(p, QColor(0x7d, 0x8b, 0x9c));
        DrawStar(p);
        break;
    case Edit:
        DrawPencil(p);
        break;
    case SaveAll:
        DrawDisk(p);
        break;
    case Copy:
        DrawCopy(p);
        break;
    case Paste:
        DrawPaste(p);
        break;
    case Delete:
        DrawDelete(p);
        break;
    case Undo:
        DrawTurn(p, false);
        break;
    case Redo:
        DrawTurn(p, true);
        break;
    case Search:
        DrawMagnifier(p);
        break;
    case PictureCount:
        break;
    }
}

// The offline look: grey and faded.
QPixmap Faded(const QPixmap& source)
{
    // In this format each pixel is one 32-bit QRgb, as the cast below needs, and its colour is not
    // premultiplied by alpha, so grey and alpha can be set independently.
    QImage img = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            // Alpha drops to 45 percent, rounded down: 255 becomes 114, and clear pixels stay
            // clear.
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 45 / 100);
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap Pixmap(Picture picture, int size)
{
    // The recursion is one level deep, since the online pictures fall through to the drawing
    // below.
    switch (picture) {
    case PrinterBookOff:
        return Faded(Pixmap(PrinterBook, size));
    case FaxOff:
        return Faded(Pixmap(Fax, size));
    case EMailOff:
        return Faded(Pixmap(EMail, size));
    case ServerOff:
        return Faded(Pixmap(Server, size));
    default:
        break;
    }
    QPixmap pm(size, size);
    // A new pixmap has undefined content, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    Render(p, picture, size);
    return pm;
}

// Draws at the painter's current origin and leaves its state as it was. The offline pictures paint
// nothing here; they are available only through Pixmap and Icon.
void Render(QPainter& painter, Picture picture, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The divisor is a floating-point number because integer division would make the scale 0 for a
    // size of 16.
    painter.scale(size / 32.0, size / 32.0);
    Draw(painter, picture);
    painter.restore();
}

QIcon Icon(Picture picture)
{
    // Each icon is made at its first request and kept until the program ends. Pixmaps need a
    // running QGuiApplication, so the first call must not come before it exists.
    static std::array<QIcon, PictureCount> cache;
    // Guards the array index; PictureCount is the number of pictures and not one of them.
    if (picture < 0 || picture >= PictureCount)
        return {};
    // A reference, so that the pixmaps added below are stored in the cache itself.
    QIcon& icon = cache[size_t(picture)];
    if (icon.isNull()) {
        icon.addPixmap(Pixmap(picture, 16));
        icon.addPixmap(Pixmap(picture, 32));
    }
    return icon;
}

} // namespace abe::icons
