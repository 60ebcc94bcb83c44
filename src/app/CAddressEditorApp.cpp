/*
 * Takes the program from its command line to its event loop. Run() answers --version, --help and
 * --request-close itself and otherwise goes through InitInstance(), which settles the single
 * instance, the language and the command line before CreateMainFrame() builds the services, the
 * document and the window. The services are owned here and reach each other as plain pointers or
 * through callbacks, so both the order of building and the order in the destructor matter. While
 * the start-up load runs, m_bLoading lets the status text of a device call bring the frame up
 * early.
 */
#include "app/CAddressEditorApp.h"

#include "app/CDeviceProgress.h"
#include "app/CDocumentUi.h"
#include "app/CSingleInstance.h"
#include "app/FileCommandDialogs.h"
#include "app/LibraryDialogs.h"
#include "dialogs/distribution/DistributionCommand.h"
#include "document/CAddressEditorDoc.h"
#include "document/CAdrIoGateway.h"
#include "document/CDeviceBackupStore.h"
#include "document/CDeviceCallRunner.h"
#include "document/CommandIds.h"
#include "gateway/CAdrInputOutput.h"
#include "platform/CMessageBoxPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"
#include "resources/icons/AbeIcons.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemReal.h"
#include "scansetup/IElevatedHelper.h"
#include "settings/AppPaths.h"
#include "settings/CABECommandLineInfo.h"
#include "settings/CUserInfo.h"
#include "views/CDocumentFrameAdapter.h"
#include "views/CMainFrame.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAppTitle = 128;
constexpr int kVersion = 61244;
constexpr int kCaption = 57344;
constexpr int kRequestCloseTimeoutMs = 10000;
constexpr int kRestoreTimeoutMs = 5000;

// Shared by --version and the normal start, so both speak the same language. An application object
// must exist before the call, and both callers make one first.
void loadLanguage(abe::LanguageChoice& language, bool& loaded)
{
    language = abe::ChooseLanguage();
    loaded = abe::InstallTranslation(language.code, abe::AppDataFolders().translations);
    // Help pages in the language the program speaks.
    abe::SetHelpLanguage(loaded ? language.code : QString());
}

// Works on the raw argv because Run() asks before any Qt application object exists. Only a whole
// argument matches, and the program name at index 0 is skipped.
bool hasArg(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

void printLine(const QString& text, FILE* stream = stdout)
{
    // The temporary stream flushes when it is destroyed at the end of this statement, so the text
    // is out before the caller returns.
    QTextStream(stream) << text << '\n';
}

} // namespace

CAddressEditorApp::CAddressEditorApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(QStringLiteral(ABE_VERSION));
    // Ties the window to the installed desktop entry (its name and icon in the task switcher).
    setDesktopFileName(QStringLiteral("org.korvap2.addressbookeditor"));
    // Every window without its own picture (password, connection dialogs) shows the program's.
    setWindowIcon(abe::icons::Icon(abe::icons::App));
}

// The explicit resets are needed because member order alone would destroy the document before the
// runner, which is declared earlier. The window is withdrawn from the instance object first, so no
// request can reach a frame that is going away. The progress object goes before the runner because
// its destructor still calls the runner. The remaining services follow by member order once the
// document is gone.
CAddressEditorApp::~CAddressEditorApp()
{
    if (m_instance)
        m_instance->SetWindow(nullptr);
    m_frame.reset();
    m_frameDocument.reset();
    // A read the user stopped waiting for may still use the document's gateway.
    m_progress.reset();
    m_runner.reset();
    m_document.reset();
}

// Null when no application object exists or when it is a plain QCoreApplication, as in the
// --version branch of Run().
CAddressEditorApp* CAddressEditorApp::Instance()
{
    return qobject_cast<CAddressEditorApp*>(QCoreApplication::instance());
}

// The switches are tested in a fixed order, so --version wins over --help, and both win over
// --request-close, wherever they stand on the command line.
int CAddressEditorApp::Run(int argc, char** argv)
{
    // Switches that answer without a window, so they also work where no display is.
    if (hasArg(argc, argv, "--version")) {
        QCoreApplication core(argc, argv);
        abe::LanguageChoice language;
        bool loaded = false;
        loadLanguage(language, loaded);
        printLine(abe::StrField(kAppTitle, 0) + u' ' + abe::FormatStr(kVersion, {QStringLiteral(ABE_VERSION)}));
        return 0;
    }
    if (hasArg(argc, argv, "--help")) {
        printLine(u"Usage: address-book-editor [/USB | /NET address] [file.sad]\n"
                  u"       address-book-editor --request-close | --version | --help\n\n"
                  u"  /USB, -USB           connect to the device over the USB cable\n"
                  u"  /NET, -NET address   connect to the device at this network address\n"
                  u"  file.sad             open this PC Fax Address Book file\n"
                  u"  --request-close      ask the running editor to close; exit status 0 closed,\n"
                  u"                       1 refused (unsaved changes), 2 no editor running\n"
                  u"  --version            print the version"_s);
        return 0;
    }
    if (hasArg(argc, argv, "--request-close")) {
        QCoreApplication core(argc, argv);
        const int answer = CSingleInstance::SendRequest(CSingleInstance::InstanceName(),
                                                        CSingleInstance::Request::Close, kRequestCloseTimeoutMs);
        if (answer >= 0)
            printLine(QString::number(answer));
        // The reply and the exit status count in opposite directions: reply 1 is printed as "1"
        // but exits with 0 (closed), reply 0 exits with 1 (refused), and other values exit with 2.
        // A negative reply prints nothing.
        return answer == 1 ? kClosed : answer == 0 ? kRefused : kNotRunning;
    }

    // Qt keeps a reference to argc, and this function's own copy lives until exec() returns.
    CAddressEditorApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitStatus();
    return exec();
}

// False tells Run() to skip the event loop and return ExitStatus(), so each path that returns
// false sets the status first.
bool CAddressEditorApp::InitInstance()
{
    // Single instance: a second start brings the first window forward and ends quietly.
    m_strInstanceName = CSingleInstance::InstanceName();
    m_instance = std::make_unique<CSingleInstance>(m_strInstanceName);
    if (m_instance->Start() == CSingleInstance::Role::Secondary) {
        // The reply is not looked at: this process ends with 0 even if the first one does not
        // answer within the five seconds.
        CSingleInstance::SendRequest(m_strInstanceName, CSingleInstance::Request::Restore, kRestoreTimeoutMs);
        m_nExitStatus = 0;
        return false;
    }

    // Language before anything shows a text; a missing file leaves the built-in English.
    loadLanguage(m_language, m_bLangLoaded);

    // The address-book library asks for the import file and the device password through these.
    abe::RegisterLibraryDialogs();

    // Command line. A chosen connection keeps the address from being opened as a file.
    CABECommandLineInfo cmdInfo;
    cmdInfo.ParseCommandLine(arguments().mid(1));
    // -1 means no connection was given; the members then keep their defaults.
    if (cmdInfo.m_nConnectType != -1) {
        m_nCmdConnectType = cmdInfo.m_nConnectType;
        m_strCmdDeviceAddress = cmdInfo.m_strAddress;
    }
    m_strCmdPcFaxFile = cmdInfo.PcFaxFile();

    // A start-up load that returns false also ends here, so cancelling the connection choice gives
    // status 1.
    if (!CreateMainFrame()) {
        m_nExitStatus = 1;
        return false;
    }
    return true;
}

// Each object is built after those it takes by reference or pointer. On a false return nothing is
// undone here; what was built stays until the destructor.
bool CAddressEditorApp::CreateMainFrame()
{
    m_userInfo = std::make_unique<CUserInfo>();
    m_ui = std::make_unique<CDocumentUi>(*m_userInfo);
    m_ui->SetPrompt(m_messagePrompt);
    m_shareSystem = std::make_unique<abe::CShareSystemReal>();
    m_scanShare = std::make_unique<abe::CScanShare>(*m_shareSystem, *m_ui);
    m_shareOps = std::make_unique<abe::CDocShareOps>(*m_scanShare, *m_ui);
    // A desktop user outside the usershare folder's group reads the share list through the helper.
    if (m_shareOps->NeedsElevation()) {
        // Reports success only if a helper exists and its ListShares() returns 0.
        m_shareSystem->SetShareListFallback([this](QList<abe::ShareInfo>& shares) {
            abe::IElevatedHelper* helper = m_shareOps->Helper();
            return helper && helper->ListShares(shares) == 0;
        });
    }
    m_stateFile = std::make_unique<abe::CQuickSettingFile>(*m_ui, abe::CQuickSettingFile::GetStateFolder(),
                                                           m_userInfo->GetStateFileKey());
    m_backups = std::make_unique<CDeviceBackupStore>(QString(), m_userInfo->GetDeviceWriteGuards().backupsKept);
    m_ui->SetBackupStore(m_backups.get());
    m_runner = std::make_unique<abe::CDeviceCallRunner>();
    // The window callback gives null until the frame is visible, so a dialog is never tied to a
    // hidden parent. The status callback shows the frame first during the load, because
    // ShowStatus() drops a text while the frame is not created.
    m_progress = std::make_unique<abe::CDeviceProgress>(
        *m_runner, [this]() -> QWidget* { return m_frame && m_frame->isVisible() ? m_frame.get() : nullptr; },
        [this](const QString& text) {
            if (m_bLoading)
                ShowFrameEarly();
            ShowStatus(text);
        });

    auto gateway =
        std::make_unique<abe::CAdrIoGateway>(std::make_unique<CAdrInputOutput>(m_language.langId, m_ui.get()));
    abe::CAdrIoGateway::DeviceServices device;
    device.runner = m_runner.get();
    device.backups = m_backups.get();
    // Reads the guards again at each call instead of keeping a copy from start-up. The backup
    // store above, by contrast, got its number of kept backups once, when it was built.
    device.settings = [this] {
        const CUserInfo::DeviceWriteGuards g = m_userInfo->GetDeviceWriteGuards();
        return abe::DeviceWriteSettings{g.previewSave, g.backup, g.backupsKept};
    };
    device.preview = m_ui.get();
    device.outcome = [this](const QString& text) { ShowStatus(text); };
    gateway->SetDeviceServices(std::move(device));

    CAddressEditorDoc::Services services;
    services.ui = m_ui.get();
    // The document takes over the gateway, which still holds plain pointers to the runner, the
    // backup store and the UI object. Those must therefore outlive the document.
    services.io = std::move(gateway);
    services.scanShare = m_scanShare.get();
    services.shareOps = m_shareOps.get();
    services.stateFile = m_stateFile.get();
    services.commandLine.ParseCommandLine(arguments().mid(1));
    services.vistaOrLater = m_shareOps->NeedsElevation();
    m_document = std::make_unique<CAddressEditorDoc>(std::move(services));
    m_ui->SetScanSetup(m_scanShare.get(), m_shareOps.get(), m_document.get());

    m_frameDocument = std::make_unique<CDocumentFrameAdapter>(
        *m_document, [this](int id, bool run) { return OnAppCommand(id, run); });
    // The object has to exist before InitialLoad(), although its window is not created yet,
    // because ShowFrameEarly() creates it from inside that call.
    m_frame = std::make_unique<CMainFrame>();
    m_bLoading = true;
    const bool loaded = m_document->InitialLoad();
    m_bLoading = false;
    if (!loaded)
        return false;

    // Already created if a device call showed the frame during the load; a second Create() is
    // skipped then.
    if (!m_frame->IsCreated() && !m_frame->Create(m_frameDocument.get()))
        return false;
    m_ui->SetParent(m_frame.get());
    m_document->SetViews(m_frame.get());
    // The callbacks read m_frame when they are called, not now.
    abe::InstallFileCommandDialogs(*m_document, *m_ui, [this] { return static_cast<QWidget*>(m_frame.get()); });
    abe::InstallContactCommands(*m_document, *m_ui, [this] { return static_cast<QWidget*>(m_frame.get()); });
    abe::InstallDistribution(*m_document, *m_ui, [this] { return static_cast<QWidget*>(m_frame.get()); });
    m_frame->InitialUpdateAndShow();
    // Restore and close requests get a window to act on only from here, after the document and its
    // views are connected.
    SetAppWindow(m_frame.get());
    return true;
}

// Does nothing once the frame is visible, so later status texts may call it again. If Create()
// fails, the frame stays uncreated and CreateMainFrame() tries once more after the load.
void CAddressEditorApp::ShowFrameEarly()
{
    if (!m_frame || m_frame->isVisible())
        return;
    if (!m_frame->IsCreated() && !m_frame->Create(m_frameDocument.get()))
        return;
    m_frame->ShowEmpty();
    m_ui->SetParent(m_frame.get());
}

void CAddressEditorApp::ShowStatus(const QString& text)
{
    if (m_frame && m_frame->IsCreated())
        m_frame->ShowDeviceStatus(text);
}

// The return value says whether the command belongs to the application, not how it went: with
// `run` false, ID_APP_ABOUT gives true and opens nothing.
bool CAddressEditorApp::OnAppCommand(int id, bool run)
{
    if (id != abe::ID_FILE_ENVIRONMENT && id != abe::ID_APP_ABOUT)
        return false;
    if (run)
        abe::RunSettingsCommand(id, m_frame.get());
    return true;
}

void CAddressEditorApp::SetAppWindow(IAppWindow* window)
{
    if (m_instance)
        m_instance->SetWindow(window);
}

// Builds its own prompt for each call, so one set through SetMessagePrompt() is not used here. The
// parent is null when none of the program's windows is active.
int CAddressEditorApp::DoMessageBox(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args)
{
    CMessageBoxPrompt prompt(activeWindow());
    return prompt.Message(stringId, buttons, icon, args);
}
