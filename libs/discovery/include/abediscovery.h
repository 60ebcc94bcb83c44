/* abediscovery — the SNMP device discovery module.
 *
 * A loadable module (libabediscovery.so in the program's module folder) with ten C entry points. The
 * program never links against it: it opens every module in its folder and keeps the first one
 * that exports all ten names. Texts passed in and out are 8-bit.
 *
 * Every call returns 0 on success and a PSW_E_* code otherwise. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ABEDISCOVERY_BUILD)
#define PSW_API __attribute__((visibility("default")))
#else
#define PSW_API
#endif

#define PSW_OK 0
#define PSW_E_NO_IPV6 (-1) /* a mode 5 find on a host without usable IPv6 */
#define PSW_E_ARGUMENT 1   /* null pointer, unknown mode, sub-mode, command or address */
#define PSW_E_NETWORK 2    /* no socket, or nothing could be sent */
#define PSW_E_NO_DEVICE 3  /* no more devices, or the device did not answer */
#define PSW_E_NO_OPTION 4  /* unknown option name, or no device open */
#define PSW_E_NO_MEMORY 5

/* Modes: 1 IPv4, 5 IPv6. Sub-modes: 0 SNMPv1, 2 SNMPv2c. */
#define PSW_MODE_IPV4 1
#define PSW_MODE_IPV6 5
#define PSW_SUBMODE_V1 0
#define PSW_SUBMODE_V2C 2

/* Text buffers of PSWGetDeviceNext and PSWGetOptionValueString. */
#define PSW_DEVICE_TEXT_SIZE 256
#define PSW_OPTION_TEXT_SIZE 260

/* The options block, passed by value: 716 bytes, all zero except words 16-18, which are -1.
 * Word 19 is the UDP port of the SNMP agents; 0 takes ABE_SNMP_PORT from the environment,
 * else 161. */
#define PSW_OPTIONS_WORDS 179
#define PSW_OPTION_WORD_PORT 19
typedef struct PSW_OPTIONS
{
    int32_t words[PSW_OPTIONS_WORDS];
} PSW_OPTIONS;

typedef void* PSW_CONTEXT;

/* Creates a context; *context is set on success. */
PSW_API int PSWInit(PSW_CONTEXT* context);
/* Frees a context made by PSWInit. */
PSW_API int PSWUnInit(PSW_CONTEXT context);
/* Commands: "CmdSetCommunityFind" (community of the finds) and "CmdSetCommunityGetOption"
 * (community of the option queries), each with the community name as argument. *out is set to 0. */
PSW_API int PSWCommandString(PSW_CONTEXT context, const char* command, const char* argument, int32_t* out);
/* Sends a GET of sysName and sysLocation to the target (a broadcast or a host address; null: the
 * broadcast address of every IPv4 interface, or ff02::1 on every IPv6 interface) and collects the
 * answers for timeoutMs milliseconds. A host target ends the find at its answer. *count is the
 * number of devices that answered, each once. */
PSW_API int PSWFindDeviceSNMPEx(PSW_CONTEXT context, const char* target, int32_t mode, int32_t subMode,
                                PSW_OPTIONS options, int32_t timeoutMs, int32_t reserved, int32_t* count);
/* The next PSWGetDeviceNext returns the first device of the last find. */
PSW_API int PSWFindResetPosition(PSW_CONTEXT context);
/* address: the device's address; name: its sysName as answered to the find; the other two are
 * set empty. Each buffer holds PSW_DEVICE_TEXT_SIZE bytes. */
PSW_API int PSWGetDeviceNext(PSW_CONTEXT context, char* address, char* name, char* unused1, char* unused2);
/* Opens a device for option queries: from the answer of an earlier find when that find used the
 * same community, otherwise by a GET to the device within timeoutMs. */
PSW_API int PSWInitDeviceEx(PSW_CONTEXT context, const char* address, int32_t mode, int32_t subMode,
                            PSW_OPTIONS options, int32_t timeoutMs, int32_t reserved);
/* Loads the open device's option values. */
PSW_API int PSWRefreshOptions(PSW_CONTEXT context);
/* Options "SysName" and "SysLocation"; the buffer holds PSW_OPTION_TEXT_SIZE bytes. */
PSW_API int PSWGetOptionValueString(PSW_CONTEXT context, const char* name, int32_t reserved, char* value);
/* The older find: an IPv4 SNMPv1 find with a one-second window. */
PSW_API int PSWFindDeviceSNMP(PSW_CONTEXT context, const char* target, int32_t mode, int32_t* count);

#ifdef __cplusplus
}
#endif
