#include "views/CDocumentFrameAdapter.h"

#include "app/ConfigRecord.h"
#include "document/CAddressEditorDoc.h"

CDocumentFrameAdapter::CDocumentFrameAdapter(CAddressEditorDoc& document, Fallback fallback)
    : m_doc(document), m_fallback(std::move(fallback))
{
}

bool CDocumentFrameAdapter::CopyCurrent(CAdrData& out) const
{
    // The copy merges kinds: start from an empty set.
    out = CAdrData();
    return m_doc.CopyCurrent(&out);
}

bool CDocumentFrameAdapter::IsPrinterOnline() const
{
    return m_doc.IsPrinterOnline();
}

bool CDocumentFrameAdapter::IsPrinterBookLoaded() const
{
    return m_doc.IsPrinterBookLoaded();
}

int CDocumentFrameAdapter::ConnectType() const
{
    return m_doc.GetConnectType();
}

QString CDocumentFrameAdapter::DeviceAddress() const
{
    return m_doc.GetDeviceAddress();
}

QString CDocumentFrameAdapter::PcFaxPath() const
{
    return m_doc.GetPcFaxPath();
}

bool CDocumentFrameAdapter::IsModified() const
{
    return m_doc.IsPcFaxModified() || m_doc.IsPrinterModified();
}

bool CDocumentFrameAdapter::QueryCloseDocument()
{
    return m_doc.QueryCloseDocument() != 0;
}

ColumnOrder& CDocumentFrameAdapter::ColumnOrderRef()
{
    return m_doc.m_columnOrder;
}

std::vector<_COLUMNDATA>& CDocumentFrameAdapter::ColumnDataRef()
{
    return m_doc.m_columnData;
}

int CDocumentFrameAdapter::SearchMode() const
{
    ConfigRecord config;
    m_doc.UserInfo().GetConfig(config);
    return config.searchMode;
}

bool CDocumentFrameAdapter::IsCommandEnabled(int id) const
{
    bool handled = false;
    const bool enabled = m_doc.IsCommandEnabled(id, &handled);
    if (handled)
        return enabled;
    return m_fallback && m_fallback(id, false);
}

bool CDocumentFrameAdapter::IsCommandChecked(int) const
{
    return false;
}

void CDocumentFrameAdapter::OnCommand(int id)
{
    if (!m_doc.OnCommand(id) && m_fallback)
        m_fallback(id, true);
}

bool CDocumentFrameAdapter::CanPaste(int) const
{
    // The clipboard commands are not there yet: nothing can be pasted.
    return false;
}
