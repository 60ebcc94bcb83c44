#include "app/CAddressEditorApp.h"

int main(int argc, char* argv[])
{
    return CAddressEditorApp::Run(argc, argv);
}
