/*
 * Hands each file operation of the document straight to the interface gateway and returns its
 * result code unchanged, so there is no state here beyond the reference to that gateway.
 */
#include "document/CAdrIoFileGateway.h"

#include "gateway/CAdrInputOutput.h"

namespace abe {

quint16 CAdrIoFileGateway::Import(CAdrData* data, bool printerBookOpen, bool largest, int limitPcFax, int limitFax,
                                  int limitEMail, int& lastBook)
{
    return m_io.Import(data, printerBookOpen, largest, limitPcFax, limitFax, limitEMail, lastBook);
}

int CAdrIoFileGateway::ImportErrorRow() const
{
    return m_io.ImportErrorRow();
}

quint16 CAdrIoFileGateway::Export(const CAdrData* data, bool printerBookAvailable)
{
    return m_io.Export(data, printerBookAvailable);
}

quint16 CAdrIoFileGateway::Backup(const CAdrData* data)
{
    return m_io.Backup(data);
}

quint16 CAdrIoFileGateway::Restore(CAdrData* data)
{
    return m_io.Restore(data);
}

IDocFileGateway::FileUse CAdrIoFileGateway::LastFileUse() const
{
    // Rebuilt field by field, because the document's interface has a FileUse type of its own.
    const CAdrInputOutput::FileUse& used = m_io.LastFileUse();
    return {used.path, used.error, used.damaged};
}

} // namespace abe
