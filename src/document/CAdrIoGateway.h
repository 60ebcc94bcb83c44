#pragma once

#include "document/IDocGateway.h"

#include <memory>

class CAdrInputOutput;

namespace abe {

// The document's gateway over the interface gateway itself.
class CAdrIoGateway : public IDocGateway
{
public:
    explicit CAdrIoGateway(std::unique_ptr<CAdrInputOutput> io);
    ~CAdrIoGateway() override;

    // The gateway itself, for the commands that need more of it (import, export, backup,
    // restore, the distribution).
    CAdrInputOutput& Io() { return *m_io; }

    int SetDestinationDevice(int connection, const QString& address) override;
    quint16 ReadDevice(CAdrData* data) override;
    quint16 UpdateDevice(CAdrData* data) override;
    bool HasDeviceData() const override;
    quint16 OpenPcFaxFile(CAdrData* data, QString& path, bool fallback) override;
    quint16 WritePcFaxFile(const CAdrData* data, const QString& path) override;
    quint16 UpdatePcFaxFile(const CAdrData* data, const QString& path) override;

private:
    std::unique_ptr<CAdrInputOutput> m_io;
};

} // namespace abe
