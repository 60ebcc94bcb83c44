#pragma once

#include "document/IDocFileGateway.h"

class CAdrInputOutput;

namespace abe {

// The file operations of the document over the interface gateway itself.
class CAdrIoFileGateway : public IDocFileGateway
{
public:
    // `io` must outlive this object (the document's gateway does).
    explicit CAdrIoFileGateway(CAdrInputOutput& io) : m_io(io) {}

    quint16 Import(CAdrData* data, bool printerBookOpen, bool largest, int limitPcFax, int limitFax, int limitEMail,
                   int& lastBook) override;
    int ImportErrorRow() const override;
    quint16 Export(const CAdrData* data, bool printerBookAvailable) override;
    quint16 Backup(const CAdrData* data) override;
    quint16 Restore(CAdrData* data) override;
    FileUse LastFileUse() const override;

private:
    CAdrInputOutput& m_io;
};

} // namespace abe
