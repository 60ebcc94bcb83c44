/*
 * Gives the document a distributor that runs the dialog modally on the data it is handed and
 * writes through the gateway's own CAdrInputOutput. The stored callable holds the gateway and the
 * prompt by pointer and reference, so both must live as long as it can be called.
 */
#include "distribution/DistributionCommand.h"

#include "app/ExternalOpen.h"
#include "distribution/CDlgDistribution.h"
#include "document/CAddressEditorDoc.h"
#include "document/CAdrIoGateway.h"

namespace abe {

void InstallDistribution(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    auto* gateway = dynamic_cast<CAdrIoGateway*>(&doc.Gateway());
    // With another kind of gateway no distributor is set.
    if (!gateway)
        return;
    CAdrInputOutput* io = &gateway->Io();
    doc.SetDistributor([gateway, io, &prompt, parent = std::move(parent)](const CAdrData& data, CUserInfo& userInfo) {
        // The changes against this device's book, before the book goes to the others.
        if (userInfo.GetDeviceWriteGuards().previewDistribute && !gateway->ConfirmChanges(data))
            return;
        // The parent is asked for at each run, not at installation.
        CDlgDistribution dlg(data, CDistributionSender::GatewayWriter(*io), &userInfo, &prompt,
                             parent ? parent() : nullptr);
        QObject::connect(&dlg, &CDlgDistribution::HelpRequested, &dlg, [](int topic) { OpenHelpTopic(topic); });
        dlg.exec();
    });
}

} // namespace abe
