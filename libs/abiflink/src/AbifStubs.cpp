#include "AbifHandle.h"

// Calls still to come; they fail cleanly until then.
extern "C" {
int AbifGADFile_Read(const char*, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int AbifGADFile_Write(const char*, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int AbifGADFile_Update(const char*, ABIF_DATA, ABIF_DATA, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int Abif_Import(void*, const char*, int, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int Abif_Export(const char*, int, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int Abif_PabBackup(const char*, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
int Abif_PabRestore(const char*, ABIF_DATA, int)
{
    return abif::Result(ABIF_E_FILE_IO);
}
}
