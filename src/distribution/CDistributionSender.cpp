#include "distribution/CDistributionSender.h"

#include "distribution/DistributionRules.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <QMetaObject>

#include <memory>
#include <system_error>

CDistributionSender::CDistributionSender(Writer writer, QObject* parent) : QObject(parent), m_writer(std::move(writer))
{
}

CDistributionSender::~CDistributionSender()
{
    if (m_thread.joinable())
        m_thread.join();
}

CDistributionSender::Writer CDistributionSender::GatewayWriter(CAdrInputOutput& io)
{
    return [&io](const CAdrData& data, AbifDeviceItem* items, quint16 count) {
        return io.WriteDevices(&data, items, count);
    };
}

std::vector<AbifDeviceItem> CDistributionSender::MakeDeviceItems(const std::vector<CDistDeviceList::SendItem>& items)
{
    std::vector<AbifDeviceItem> out(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        AbifDeviceItem& d = out[i];
        d.index = quint32(items[i].row);
        d.connection = ABIF_CONNECT_NETWORK;
        d.address = items[i].address.constData();
        d.panelLock = items[i].panelLock;
        d.status = abe::kDistStatusPending;
    }
    return out;
}

bool CDistributionSender::Start(const CAdrData& data, std::vector<CDistDeviceList::SendItem> items)
{
    if (m_running || items.empty() || items.size() > 0xFFFF)
        return false;
    if (m_thread.joinable())
        m_thread.join();

    // The worker owns its copies; the rows may be released while it runs.
    auto book = std::make_shared<CAdrData>(data);
    auto sendItems = std::make_shared<std::vector<CDistDeviceList::SendItem>>(std::move(items));
    m_running = true;
    try {
        m_thread = std::thread([this, book, sendItems, writer = m_writer] {
            std::vector<AbifDeviceItem> deviceItems = MakeDeviceItems(*sendItems);
            writer(*book, deviceItems.data(), quint16(deviceItems.size()));
            std::vector<CDistDeviceList::SendResult> results;
            results.reserve(deviceItems.size());
            for (const AbifDeviceItem& d : deviceItems)
                results.push_back({int(d.index), d.status});
            // Dropped when the sender is gone by then.
            QMetaObject::invokeMethod(
                this, [this, results = std::move(results)]() mutable { OnWorkerDone(std::move(results)); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread: every device failed.
        std::vector<CDistDeviceList::SendResult> results;
        for (const auto& item : *sendItems)
            results.push_back({item.row, abe::kDistStatusPending});
        QMetaObject::invokeMethod(
            this, [this, results = std::move(results)]() mutable { OnWorkerDone(std::move(results)); },
            Qt::QueuedConnection);
    }
    return true;
}

void CDistributionSender::OnWorkerDone(std::vector<CDistDeviceList::SendResult> results)
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    Q_EMIT Finished(results);
}
