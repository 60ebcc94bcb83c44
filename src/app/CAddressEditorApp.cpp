#include "app/CAddressEditorApp.h"

#include "app/CABECommandLineInfo.h"
#include "app/CMessageBoxPrompt.h"
#include "app/CSingleInstance.h"
#include "app/CWidgetAppWindow.h"
#include "app/LibraryDialogs.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QMainWindow>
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

void loadLanguage(abe::LanguageChoice& language, bool& loaded)
{
    language = abe::ChooseLanguage();
    loaded = abe::InstallTranslation(language.code, QCoreApplication::applicationDirPath());
}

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
    QTextStream(stream) << text << '\n';
}

} // namespace

CAddressEditorApp::CAddressEditorApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(QStringLiteral(ABE_VERSION));
}

CAddressEditorApp::~CAddressEditorApp()
{
    if (m_instance)
        m_instance->SetWindow(nullptr);
    m_appWindow.reset();
    m_mainWindow.reset();
}

CAddressEditorApp* CAddressEditorApp::Instance()
{
    return qobject_cast<CAddressEditorApp*>(QCoreApplication::instance());
}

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
        return answer == 1 ? kClosed : answer == 0 ? kRefused : kNotRunning;
    }

    CAddressEditorApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitStatus();
    return exec();
}

bool CAddressEditorApp::InitInstance()
{
    // Single instance: a second start brings the first window forward and ends quietly.
    m_strInstanceName = CSingleInstance::InstanceName();
    m_instance = std::make_unique<CSingleInstance>(m_strInstanceName);
    if (m_instance->Start() == CSingleInstance::Role::Secondary) {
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
    if (cmdInfo.m_nConnectType != -1) {
        m_nCmdConnectType = cmdInfo.m_nConnectType;
        m_strCmdDeviceAddress = cmdInfo.m_strAddress;
    }
    m_strCmdPcFaxFile = cmdInfo.PcFaxFile();

    if (!CreateMainFrame()) {
        m_nExitStatus = 1;
        return false;
    }
    return true;
}

bool CAddressEditorApp::CreateMainFrame()
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(u"MainFrame"_s);
    window->setWindowTitle(abe::StrField(kAppTitle, 0));
    window->resize(800, 600);
    m_appWindow = std::make_unique<CWidgetAppWindow>(window.get());
    m_mainWindow = std::move(window);
    SetAppWindow(m_appWindow.get());
    m_mainWindow->show();
    return true;
}

void CAddressEditorApp::SetAppWindow(IAppWindow* window)
{
    if (m_instance)
        m_instance->SetWindow(window);
}

int CAddressEditorApp::DoMessageBox(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args)
{
    CMessageBoxPrompt prompt(activeWindow());
    return prompt.Message(stringId, buttons, icon, args);
}
