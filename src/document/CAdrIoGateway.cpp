#include "document/CAdrIoGateway.h"

#include "gateway/CAdrInputOutput.h"

namespace abe {

CAdrIoGateway::CAdrIoGateway(std::unique_ptr<CAdrInputOutput> io) : m_io(std::move(io)) {}

CAdrIoGateway::~CAdrIoGateway() = default;

int CAdrIoGateway::SetDestinationDevice(int connection, const QString& address)
{
    return m_io->SetDestinationDevice(connection, address);
}

quint16 CAdrIoGateway::ReadDevice(CAdrData* data)
{
    return m_io->ReadDevice(data);
}

quint16 CAdrIoGateway::UpdateDevice(CAdrData* data)
{
    return m_io->UpdateDevice(data);
}

bool CAdrIoGateway::HasDeviceData() const
{
    return m_io->DeviceHandle() != nullptr;
}

quint16 CAdrIoGateway::OpenPcFaxFile(CAdrData* data, QString& path, bool fallback)
{
    return m_io->OpenPcFaxFile(data, path, fallback);
}

quint16 CAdrIoGateway::WritePcFaxFile(const CAdrData* data, const QString& path)
{
    return m_io->WritePcFaxFile(data, path);
}

quint16 CAdrIoGateway::UpdatePcFaxFile(const CAdrData* data, const QString& path)
{
    return m_io->UpdatePcFaxFile(data, path);
}

} // namespace abe
