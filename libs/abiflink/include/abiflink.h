/* ABIFLINK — the ZP-DN41 address-book interface library.
 *
 * Owns device communication (TCP to the device's address, or the "USB" Unix socket) and
 * every address-book file format. Records travel as the packed little-endian layouts
 * below; texts inside records are UTF-16 with a terminating 0 code unit. Paths and
 * addresses passed to the library are UTF-8.
 *
 * Every call returns 0 on success or one of the ABIF_E_* result codes. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ABIFLINK_BUILD)
#define ABIF_API __attribute__((visibility("default")))
#else
#define ABIF_API
#endif

/* Result codes. */
#define ABIF_OK 0
#define ABIF_E_FAILED 0x20000001u           /* general failure; also the "not sent yet" item status */
#define ABIF_E_INVALID_ARGUMENT 0x20000002u
#define ABIF_E_PASSWORD_NEEDED 0x20000003u
#define ABIF_E_CANCELLED 0x20000004u
#define ABIF_E_COMMUNICATION 0x20000005u    /* connection refused, dropped or timed out */
#define ABIF_E_PASSWORD_WRONG 0x20000006u
#define ABIF_E_PANEL_LOCK 0x20000007u       /* wrong panel lock password (multi-device write) */
#define ABIF_E_FILE_IO 0x20000008u
#define ABIF_E_LIMIT 0x20000009u            /* a device capacity or ID range was exceeded */
#define ABIF_E_SCANNER_BUSY 0x2000000Eu
#define ABIF_E_BOOK_IN_USE 0x2000000Fu
#define ABIF_E_CORRUPT 0x20000011u          /* corrupt data or wrong format */
#define ABIF_E_DELAYED_START 0x20000012u    /* saved, except fax entries held by delayed-start faxes */
#define ABIF_E_NO_ANSWER 0x20000013u        /* update sent whole, answer lost: the device may have applied it */
#define ABIF_E_CONNECTION 0x22010002u       /* multi-device write: the device could not be reached */

/* AbifDevice_GetStatus: the top byte of the status word is ABIF_STATUS_READY when the device is ready. */
#define ABIF_STATUS_READY 0x21u

/* Caller-owned device and password blocks, zeroed before first use. */
#define ABIF_BLOCK_SIZE 522

/* Connection methods of AbifDevice_SetDestinationDevice. */
#define ABIF_CONNECT_USB 0
#define ABIF_CONNECT_NETWORK 1

/* Record sizes in bytes. */
#define ABIF_SIZE_FAX 170
#define ABIF_SIZE_EMAIL 198
#define ABIF_SIZE_FAXGROUP 470
#define ABIF_SIZE_EMAILGROUP 90
#define ABIF_SIZE_SERVER 723
#define ABIF_SIZE_MYFAX 949
#define ABIF_SIZE_MYFAXGROUP 138
#define ABIF_SIZE_EMAILSUBJECT 102
#define ABIF_SIZE_EMAILBODY 402

/* One device of a multi-device write. On 64-bit systems the address pointer widens the
 * item from 20 to 24 bytes; the fields keep their order. */
typedef struct AbifDeviceItem {
    uint32_t index;        /* the caller's key, returned untouched */
    uint16_t connection;   /* always ABIF_CONNECT_NETWORK */
    uint16_t reserved1;
    const char* address;   /* UTF-8; IPv6 in square brackets */
    uint16_t panelLock;    /* 0-9999, 0xFFFF for none */
    uint16_t reserved2;
    uint32_t status;       /* set to ABIF_E_FAILED by the caller; the device's result afterwards:
                              0, ABIF_E_PASSWORD_NEEDED (wrong or missing panel lock password),
                              ABIF_E_DELAYED_START, ABIF_E_CONNECTION, or another ABIF_E_* code */
} AbifDeviceItem;

typedef struct AbifData* ABIF_DATA;

/* What the library asks of the user. With nothing registered the answer is "cancelled".
 * Password prompt: write a zero-terminated UTF-8 password of at most cap-1 bytes; return 0,
 * or non-zero for cancel. Import file chooser: write a zero-terminated UTF-8 path. */
typedef int (*AbifPasswordPrompt)(void* context, char* password, size_t cap);
typedef int (*AbifFileChooser)(void* context, char* path, size_t cap);
ABIF_API void Abif_SetPasswordPrompt(AbifPasswordPrompt prompt, void* context);
ABIF_API void Abif_SetImportFileChooser(AbifFileChooser chooser, void* context);
/* The current registration, so that a caller can put back what it replaced. Either output
 * pointer may be null. */
ABIF_API void Abif_GetPasswordPrompt(AbifPasswordPrompt* prompt, void** context);
ABIF_API void Abif_GetImportFileChooser(AbifFileChooser* chooser, void** context);
/* While the password prompt runs (from inside it, on any thread): the connection method and
 * address text of the device that asks, and retry 1 when that device refused the password
 * offered before. An address that does not fit whole in cap bytes comes back empty. Returns
 * ABIF_E_FAILED when no prompt is running. Any output pointer may be null. */
ABIF_API int Abif_GetPasswordRequest(int* method, char* address, size_t cap, int* retry);

ABIF_API int Abif_Initialize(uint32_t languageId);
ABIF_API int Abif_SetHelpFileName(const char* path);

/* Data handles. */
ABIF_API ABIF_DATA ABIFData_Create(void);
ABIF_API int ABIFData_Delete(ABIF_DATA data);

#define ABIF_DECLARE_KIND(K)                                                                    \
    ABIF_API int ABIFData_GetCount_##K(ABIF_DATA data);                                         \
    ABIF_API int ABIFData_GetAt_##K(ABIF_DATA data, int index, void* record);                   \
    ABIF_API int ABIFData_Add_##K(ABIF_DATA data, int count, const void* records);
ABIF_DECLARE_KIND(Fax)
ABIF_DECLARE_KIND(FaxGroup)
ABIF_DECLARE_KIND(EMail)
ABIF_DECLARE_KIND(EMailGroup)
ABIF_DECLARE_KIND(ServerAddress)
ABIF_DECLARE_KIND(MyFax)
ABIF_DECLARE_KIND(MyFaxGroup)
#undef ABIF_DECLARE_KIND
/* The e-mail defaults are single items: index 0, count 1. */
ABIF_API int ABIFData_GetAt_EMailSubject(ABIF_DATA data, int index, void* buffer);
ABIF_API int ABIFData_Add_EMailSubject(ABIF_DATA data, int count, const void* buffer);
ABIF_API int ABIFData_GetAt_EMailBody(ABIF_DATA data, int index, void* buffer);
ABIF_API int ABIFData_Add_EMailBody(ABIF_DATA data, int count, const void* buffer);

/* ABIFData_Copy makes `to` hold what `from` holds. ABIFData_SamePrinterBook returns 1 when both
 * handles hold the same Printer Address Book (Abif_PabBackup writes the same file for either)
 * and 0 when they do not or a handle is null. */
ABIF_API int ABIFData_Copy(ABIF_DATA to, ABIF_DATA from);
ABIF_API int ABIFData_SamePrinterBook(ABIF_DATA a, ABIF_DATA b);

/* Caps on what an import returns, per kind. */
ABIF_API int ABIFData_SetLimit_MyFax(ABIF_DATA data, int count);
ABIF_API int ABIFData_SetLimit_Fax(ABIF_DATA data, int count);
ABIF_API int ABIFData_SetLimit_EMail(ABIF_DATA data, int count);

/* Device. */
ABIF_API int AbifDevice_SetDestinationDevice(unsigned char* device, int method, const char* address);
ABIF_API uint32_t AbifDevice_GetStatus(unsigned char* device, int reserved);
ABIF_API int AbifDevice_ReadData(unsigned char* device, ABIF_DATA data, int flags, unsigned char* password);
ABIF_API int AbifDevice_CertificationPassword(unsigned char* device, int flags, unsigned char* password);
ABIF_API int AbifDevice_UpdateData(unsigned char* device, ABIF_DATA lastRead, ABIF_DATA next, ABIF_DATA result,
                                   int flags, unsigned char* password);
ABIF_API int AbifDevice_WriteData(unsigned char* device, ABIF_DATA data, int flags, AbifDeviceItem* items, int count);

/* PC Fax Address Book files. */
ABIF_API int AbifGADFile_Read(const char* path, ABIF_DATA data, int flags);
ABIF_API int AbifGADFile_Write(const char* path, ABIF_DATA data, int flags);
ABIF_API int AbifGADFile_Update(const char* path, ABIF_DATA lastRead, ABIF_DATA next, ABIF_DATA result, int flags);

/* Import and export (an empty import path asks the registered file chooser), backup and restore. */
ABIF_API int Abif_Import(void* owner, const char* path, int kinds, ABIF_DATA data, int flags);
/* After an Abif_Import of this thread failed with ABIF_E_CORRUPT: the number of the CSV record
 * that could not be read (the header row is 1), or 0 when the failure concerns no one record. */
ABIF_API int Abif_GetImportErrorRow(void);
ABIF_API int Abif_Export(const char* path, int kind, ABIF_DATA data, int flags);
ABIF_API int Abif_PabBackup(const char* path, ABIF_DATA data, int flags);
/* Abif_PabBackup flag: the file's content is synced before it gets its name, its folder is not;
 * a caller writing many backups syncs the folder once afterwards. */
#define ABIF_BACKUP_NO_FOLDER_SYNC 0x20000
ABIF_API int Abif_PabRestore(const char* path, ABIF_DATA data, int flags);

/* 8-byte-block cipher. Encode returns the output size (length rounded up to 8) or a negative
 * value on bad arguments; Decode restores the input and returns the length it decoded. */
ABIF_API int Abif_Encode(const unsigned char* key, int keyLength, unsigned char* output, const unsigned char* input,
                         int length);
ABIF_API int Abif_Decode(const unsigned char* key, int keyLength, unsigned char* output, const unsigned char* input,
                         int length);

#ifdef __cplusplus
}
#endif
