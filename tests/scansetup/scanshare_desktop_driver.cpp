// The program's scan-to-PC side as a desktop user runs it, for the desktop-user test: started
// as that user, it drives the wizard core, the save's share operations and the state file
// through the helper and reports "key=value" lines. Secrets are never printed.
//
//   driver LAUNCHER HELPER wizard FOLDER       the wizard with Auto Share, then what the save does
//   driver LAUNCHER HELPER share FOLDER NAME LOGIN
//   driver LAUNCHER HELPER unshare NAME LOGIN
//   driver LAUNCHER HELPER create NAME
//   driver LAUNCHER HELPER find FOLDER
#include "model/CAdrShareData.h"
#include "model/UserPrompt.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CQuickSettingState.h"
#include "scansetup/CSMBEasySettingCore.h"
#include "scansetup/CScanSetupContext.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CScanShareHelperClient.h"
#include "scansetup/CShareSystemReal.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every question with its first button and remembers the message numbers.
class RecordingPrompt : public IUserPrompt
{
public:
    QStringList ids;
    int Message(int id, MsgButtons buttons, MsgIcon, const QStringList&) override
    {
        ids << QString::number(id);
        return buttons == MsgButtons::YesNo ? IDYES : IDOK;
    }
    int MessageText(const QString&, MsgButtons, MsgIcon) override
    {
        ids << u"0"_s;
        return IDOK;
    }
};

void Say(const QString& key, const QString& value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 64;
    const QString launcher = a.at(1);
    const QString helper = a.at(2);
    const QString command = a.at(3);

    RecordingPrompt prompt;
    CShareSystemReal system;
    CScanShare share(system, prompt);
    CDocShareOps ops(share, prompt, true, [&] {
        auto client = std::make_unique<CScanShareHelperClient>(helper);
        client->SetLauncher(launcher);
        return client;
    });
    // As the program does for a user outside the usershare folder's group.
    system.SetShareListFallback([&](QList<ShareInfo>& shares) {
        IElevatedHelper* h = ops.Helper();
        return h && h->ListShares(shares) == 0;
    });
    CQuickSettingFile stateFile(prompt);
    CQuickSettingState state;

    if (command == u"wizard"_s && a.size() == 5) {
        const QString folder = a.at(4);
        CScanSetupContext context;
        context.scanShare = &share;
        context.shareOps = &ops;
        context.state = &state;
        context.vistaOrLater = true;
        Say(u"available"_s, context.IsAvailable() ? u"1"_s : u"0"_s);
        CAdrShareData record;
        {
            CSMBEasySettingCore core(share, state, prompt, record);
            core.SetSaveInFolder(folder);
            Say(u"shareName"_s, core.GetPage1().shareName);
            Say(u"canLeave"_s, core.CanLeavePage1() ? u"1"_s : u"0"_s);
            Say(u"next"_s, QString::number(core.NextFromPage1()));
            core.Finish();
        }
        // The save: the Scan Service User, then the share for it; then the state file.
        const int created = ops.DoAddScanUser(state.m_scanUserName, state.m_scanUserPassword);
        state.m_bScanUserCreated = created == 0;
        const int shared = ops.DoShareFolder(record.GetFolder(), record.GetShareName(), state.m_scanUserName,
                                             state.m_scanUserPassword);
        Say(u"created"_s, QString::number(created));
        Say(u"shared"_s, QString::number(shared));
        QuickShareRecord r;
        r.autoShare = true;
        r.serverId = 1;
        r.computer = record.GetComputer();
        r.path = record.GetPath();
        r.shareName = record.GetShareName();
        r.folder = record.GetFolder();
        r.loginName = record.GetLoginName();
        r.loginPassword = record.GetLoginPassword();
        state.m_shares = {r};
        Say(u"written"_s, stateFile.WriteQuickSettingState(state) ? u"1"_s : u"0"_s);
        Say(u"found"_s, share.FindShareOfFolder(folder));
        // The check after the next load asks nothing: the share is there.
        stateFile.CheckSharedFolders(true, state.m_shares, state, share, ops);
    } else if (command == u"share"_s && a.size() == 7) {
        Say(u"result"_s, QString::number(ops.DoShareFolder(a.at(4), a.at(5), a.at(6), QString())));
    } else if (command == u"unshare"_s && a.size() == 6) {
        Say(u"result"_s, QString::number(ops.DoUnshareFolder(share.GetThisComputerName(), a.at(4), a.at(5))));
    } else if (command == u"create"_s && a.size() == 5) {
        QString ignored;
        QString password;
        share.GenerateScanUser(ignored, password);
        Say(u"result"_s, QString::number(ops.DoAddScanUser(a.at(4), password)));
    } else if (command == u"find"_s && a.size() == 5) {
        Say(u"found"_s, share.FindShareOfFolder(a.at(4)));
        Say(u"listed"_s, share.CanListShares() ? u"1"_s : u"0"_s);
    } else {
        return 64;
    }
    Say(u"messages"_s, prompt.ids.join(u','));
    return 0;
}
