#include "app/CAddressEditorApp.h"
#include "gateway/AllocatorTuning.h"

int main(int argc, char* argv[])
{
    // Distribute reads, backs up and writes many devices on threads of their own.
    abe::KeepFreedMemoryForReuse();
    return CAddressEditorApp::Run(argc, argv);
}
