// abe-cli: the address books of ZP-DN41 devices from the command line and from scripts.
#include "cli/CCliApp.h"
#include "gateway/AllocatorTuning.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // distribute reads, backs up and writes many devices on threads of their own.
    abe::KeepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("abe-cli"));
    return CCliApp().Run(QCoreApplication::arguments().mid(1));
}
