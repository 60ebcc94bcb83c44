/*
 * Creates and deletes library handles and counts the live ones, atomically because several threads
 * may own handles.
 */
#include "gateway/CAbifHandle.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
}

CAbifHandle CAbifHandle::Create()
{
    ABIF_DATA h = ABIFData_Create();
    if (h)
        ++g_live;
    return CAbifHandle(h);
}

void CAbifHandle::Reset(ABIF_DATA handle)
{
    // Taking the held handle again must not delete it.
    if (m_handle == handle)
        return;
    if (m_handle) {
        ABIFData_Delete(m_handle);
        --g_live;
    }
    m_handle = handle;
}

int CAbifHandle::LiveCount()
{
    return g_live.load();
}
