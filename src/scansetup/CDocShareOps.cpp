/*
 * Carries out the document's sharing and account actions either in this process or through a
 * separate helper. The elevation flag, fixed at construction, picks the route: without it a call
 * goes straight to the direct share object and its result is passed on. Otherwise the call goes to
 * the helper, which is made on first need, and a failure there becomes one message and -1, so the
 * helper's own codes do not reach the caller.
 */
#include "scansetup/CDocShareOps.h"

#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CScanShareHelperClient.h"

#include <QDir>

#include <unistd.h>

namespace abe {

namespace {
constexpr int kMsgCannotCreateUser = 11318;
constexpr int kMsgCannotShare = 11319;
constexpr int kMsgCannotUnshare = 11332;
constexpr int kMsgUnshared = 11409;
constexpr int kAccountComment = 11501;
constexpr int kShareRemark = 11502;
constexpr int kNoSuchShare = 7;
} // namespace

// The effective user decides, so a program started through sudo counts as root and works directly.
CDocShareOps::CDocShareOps(CScanShare& direct, IUserPrompt& prompt)
    : CDocShareOps(direct, prompt, geteuid() != 0,
                   [] { return std::make_unique<CScanShareHelperClient>(CScanShareHelperClient::DefaultHelperPath()); })
{
}

CDocShareOps::CDocShareOps(CScanShare& direct, IUserPrompt& prompt, bool needsElevation, HelperFactory factory)
    : m_direct(direct), m_prompt(prompt), m_bNeedsElevation(needsElevation), m_factory(std::move(factory))
{
}

CDocShareOps::~CDocShareOps() = default;

IElevatedHelper* CDocShareOps::Helper()
{
    // Only a non-null helper is kept: after a factory call that gave null, the next action tries
    // again.
    if (!m_helper && m_factory)
        m_helper = m_factory();
    return m_helper.get();
}

int CDocShareOps::DoShareFolder(const QString& folder, const QString& shareName, const QString& loginName,
                                const QString& password)
{
    if (!m_bNeedsElevation)
        return m_direct.ShareFolder(folder, shareName, loginName);
    // The helper needs no password to share: the account has its own already.
    Q_UNUSED(password);
    IElevatedHelper* helper = Helper();
    // The helper takes normalised paths only.
    if (!helper || helper->ShareFolder(QDir::cleanPath(folder), shareName, loginName, Str(kShareRemark)) != 0) {
        m_prompt.Message(kMsgCannotShare);
        return -1;
    }
    return 0;
}

int CDocShareOps::DoUnshareFolder(const QString& computer, const QString& shareName, const QString& loginName)
{
    if (!m_bNeedsElevation)
        return m_direct.UnshareFolder(computer, shareName, loginName, true);
    IElevatedHelper* helper = Helper();
    const int r = helper ? helper->UnshareFolder(computer, shareName, loginName) : -1;
    // A share that is already gone counts as unshared, so 7 ends like 0. Without a helper r is -1,
    // which leads to the failure message.
    if (r == 0 || r == kNoSuchShare) {
        m_prompt.Message(kMsgUnshared, MsgButtons::Ok, MsgIcon::Information);
        return 0;
    }
    m_prompt.Message(kMsgCannotUnshare);
    return -1;
}

int CDocShareOps::DoAddScanUser(const QString& name, const QString& password)
{
    if (!m_bNeedsElevation)
        return m_direct.AddScanUser(name, password);
    IElevatedHelper* helper = Helper();
    if (!helper || helper->CreateAccount(name, password, Str(kAccountComment)) != 0) {
        m_prompt.Message(kMsgCannotCreateUser);
        return -1;
    }
    return 0;
}

} // namespace abe
