/*
 * Answers a set of C entry points with one fixed failure code each and does no other work. The
 * parameters are unnamed, so nothing is read from or written to the caller's buffers, and output
 * arguments keep whatever they held. Calls that move device data report a communication failure,
 * and those that take a file path report a file I/O failure.
 */
#include "AbifHandle.h"

// Calls still to come; they fail cleanly until then.
extern "C" {
int AbifDevice_SetDestinationDevice(unsigned char*, int, const char*)
{
    return abif::Result(ABIF_E_FAILED);
}
// Returns the bare code as uint32_t, whereas the functions returning int pass theirs through
// abif::Result.
uint32_t AbifDevice_GetStatus(unsigned char*, int)
{
    return ABIF_E_COMMUNICATION;
}
int AbifDevice_ReadData(unsigned char*, ABIF_DATA, int, unsigned char*)
{
    return abif::Result(ABIF_E_COMMUNICATION);
}
int AbifDevice_CertificationPassword(unsigned char*, int, unsigned char*)
{
    return abif::Result(ABIF_E_CANCELLED);
}
int AbifDevice_UpdateData(unsigned char*, ABIF_DATA, ABIF_DATA, ABIF_DATA, int, unsigned char*)
{
    return abif::Result(ABIF_E_COMMUNICATION);
}
int AbifDevice_WriteData(unsigned char*, ABIF_DATA, int, AbifDeviceItem*, int)
{
    return abif::Result(ABIF_E_COMMUNICATION);
}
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
