#include "dialogs/distribution/DistributionCommand.h"

#include "dialogs/distribution/CDlgDistribution.h"
#include "document/CAddressEditorDoc.h"
#include "document/CAdrIoGateway.h"
#include "platform/ExternalOpen.h"

namespace abe {

void InstallDistribution(CAddressEditorDoc& doc, IUserPrompt& prompt, std::function<QWidget*()> parent)
{
    auto* gateway = dynamic_cast<CAdrIoGateway*>(&doc.Gateway());
    if (!gateway)
        return;
    CAdrInputOutput* io = &gateway->Io();
    doc.SetDistributor([gateway, io, &prompt, parent = std::move(parent)](const CAdrData& data, CUserInfo& userInfo) {
        // How the book to send differs from this device's, before it goes to the others.
        const CUserInfo::DeviceWriteGuards guards = userInfo.GetDeviceWriteGuards();
        if (guards.previewDistribute && !gateway->ConfirmChanges(data, ChangeUse::Distribute))
            return;
        CDlgDistribution dlg(data, CDistributionSender::GatewayWriter(*io), &userInfo, &prompt,
                             parent ? parent() : nullptr);
        // Each device's book is kept before it is overwritten, as before a save.
        if (guards.backup)
            dlg.SetSendGuard(CDistributionSender::BackupGuard(guards.backupsKept));
        QObject::connect(&dlg, &CDlgDistribution::HelpRequested, &dlg, [](int topic) { OpenHelpTopic(topic); });
        dlg.exec();
    });
}

} // namespace abe
