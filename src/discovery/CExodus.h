#pragma once

#include "discovery/CDynamicLoadLibrary.h"
#include "discovery/SearchResult.h"

#include "abediscovery.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The discovery library and one search through it. Only the search's worker thread calls the
// library; Cancel may come from any thread and takes effect before the next library call.
class CExodus : public CDynamicLoadLibrary
{
public:
    // Called on the searching thread for each new device; index counts the devices reported so far.
    using ReportFn = std::function<void(int index, const _SEARCHRESULT& result)>;

    CExodus() = default;
    ~CExodus() override;

    // Finds the library among the modules of the folder (the program's module folder when empty).
    bool Load(const QString& folder = QString());
    // Creates the library context; false means no search is possible.
    bool Init();
    bool HasContext() const { return m_context != nullptr; }

    // The whole search, on the calling thread. seconds is the search time, split over the finds.
    void Search(const ReportFn& report, int seconds, const QString& community, const QString& subnet);
    void Cancel() { m_bCancel.store(true); }
    bool IsCancelled() const { return m_bCancel.load(); }

    // The SNMP port of the agents (0: the module's default). For tests and demos on loopback.
    void SetSnmpPort(int port) { m_snmpPort = port; }

    // Whether this host has an IPv6 address on any interface.
    static bool HasIPv6();

protected:
    bool ResolveEntryPoints(void* module) override;

private:
    using FnInit = int (*)(PSW_CONTEXT*);
    using FnUnInit = int (*)(PSW_CONTEXT);
    using FnCommandString = int (*)(PSW_CONTEXT, const char*, const char*, int32_t*);
    using FnFindDeviceSNMPEx = int (*)(PSW_CONTEXT, const char*, int32_t, int32_t, PSW_OPTIONS, int32_t, int32_t,
                                       int32_t*);
    using FnFindResetPosition = int (*)(PSW_CONTEXT);
    using FnGetDeviceNext = int (*)(PSW_CONTEXT, char*, char*, char*, char*);
    using FnInitDeviceEx = int (*)(PSW_CONTEXT, const char*, int32_t, int32_t, PSW_OPTIONS, int32_t, int32_t);
    using FnRefreshOptions = int (*)(PSW_CONTEXT);
    using FnGetOptionValueString = int (*)(PSW_CONTEXT, const char*, int32_t, char*);
    using FnFindDeviceSNMP = int (*)(PSW_CONTEXT, const char*, int32_t, int32_t*);

    // Returns the find's result; collects nothing when it failed or the search was cancelled.
    int FindAndCollect(const char* target, int mode, int subMode, const PSW_OPTIONS& options, int timeoutMs,
                       const ReportFn& report);
    void Collect(int count, int mode, int subMode, const PSW_OPTIONS& options, int timeoutMs, const ReportFn& report);

    PSW_CONTEXT m_context = nullptr;
    std::atomic<bool> m_bCancel{false};
    int m_snmpPort = 0;
    QStringList m_reported; // addresses reported by the current search

    FnInit m_pfnInit = nullptr;
    FnUnInit m_pfnUnInit = nullptr;
    FnCommandString m_pfnCommandString = nullptr;
    FnFindDeviceSNMPEx m_pfnFindDeviceSNMPEx = nullptr;
    FnFindResetPosition m_pfnFindResetPosition = nullptr;
    FnGetDeviceNext m_pfnGetDeviceNext = nullptr;
    FnInitDeviceEx m_pfnInitDeviceEx = nullptr;
    FnRefreshOptions m_pfnRefreshOptions = nullptr;
    FnGetOptionValueString m_pfnGetOptionValueString = nullptr;
    FnFindDeviceSNMP m_pfnFindDeviceSNMP = nullptr;
};
