#pragma once

#include <QIcon>

class QPainter;

// The program's pictures, drawn with QPainter when first asked for, so the tree carries no
// image files. Every icon has a 16 and a 32 pixel version.
namespace abe::icons {

enum Picture : int {
    App,            // the address book (program icon, tree root)
    PrinterBook,    // Printer Address Book
    Fax,            // printer fax entries
    EMail,          // e-mail entries
    Server,         // scan destinations
    PcFaxBook,      // PC Fax Address Book
    PrinterBookOff, // the printer pictures while the device is offline
    FaxOff,
    EMailOff,
    ServerOff,
    Group,      // the Register / Group column
    NewPrinter, // toolbar: New (Printer Address Book)
    NewPcFax,   // toolbar: New (PC Fax Address Book)
    Edit,
    SaveAll,
    Copy,
    Paste,
    Delete,
    Undo,
    Redo,
    Search,
    PictureCount
};

QIcon Icon(Picture picture);
// One picture at one size, e.g. to write it to a file.
QPixmap Pixmap(Picture picture, int size);
// Draws one picture, `size` pixels square, on any paint device (an SVG file, a printer). The
// offline pictures are faded pixel by pixel, so only Pixmap() has them.
void Render(QPainter& painter, Picture picture, int size);

} // namespace abe::icons
