#pragma once

#include "model/UserPrompt.h"
#include "settings/Language.h"

#include <QApplication>
#include <QString>

#include <memory>

class CAddressEditorDoc;
class CDeviceBackupStore;
class CDocumentFrameAdapter;
class CDocumentUi;
class CMainFrame;
class CSingleInstance;
class CUserInfo;
class IAppWindow;
class QWidget;
namespace abe {
class CDeviceCallRunner;
class CDeviceProgress;
class CDocShareOps;
class CQuickSettingFile;
class CScanShare;
class CShareSystemReal;
} // namespace abe

// The application object: start-up in order (single instance, language, settings, command
// line, main window) and the program's message box.
class CAddressEditorApp : public QApplication
{
    Q_OBJECT

public:
    // Exit status of --request-close: the editor closed, refused (unsaved changes), or none ran.
    enum RequestCloseStatus { kClosed = 0, kRefused = 1, kNotRunning = 2 };

    CAddressEditorApp(int& argc, char** argv);
    ~CAddressEditorApp() override;

    // The whole program: the switches that need no window, else start-up and the event loop.
    static int Run(int argc, char** argv);

    static CAddressEditorApp* Instance();

    // False: end the process with ExitStatus() (a second start ends with 0).
    bool InitInstance();
    int ExitStatus() const { return m_nExitStatus; }

    // The window that restore and close requests act on (the main frame, once it exists).
    void SetAppWindow(IAppWindow* window);

    // Where the document's messages go instead of message boxes, when set before InitInstance
    // (tests answer them).
    void SetMessagePrompt(abe::IUserPrompt* prompt) { m_messagePrompt = prompt; }

    // A message box with the application's caption (string 57344).
    int DoMessageBox(int stringId, abe::MsgButtons buttons = abe::MsgButtons::Ok,
                     abe::MsgIcon icon = abe::MsgIcon::Error, const QStringList& args = {});

    // From the command line: -1 none, 0 USB, 1 network; the device address; the PC fax file.
    int m_nCmdConnectType = -1;
    QString m_strCmdDeviceAddress;
    QString m_strCmdPcFaxFile;

    const abe::LanguageChoice& Language() const { return m_language; }
    bool LanguageLoaded() const { return m_bLangLoaded; }

protected:
    // Creates the document and the main frame, runs the start-up load (false: the user
    // cancelled the connection choice) and shows the frame; it shows before the first device
    // read, so a device that does not answer is waited for in the window.
    virtual bool CreateMainFrame();
    // Commands of the application itself (About); `run` false only asks whether it has one.
    bool OnAppCommand(int id, bool run);

private:
    // Shows the frame while the start-up load still runs (the first device call starts).
    void ShowFrameEarly();
    void ShowStatus(const QString& text);

    QString m_strInstanceName;
    std::unique_ptr<CSingleInstance> m_instance;
    abe::LanguageChoice m_language;
    bool m_bLangLoaded = false;
    int m_nExitStatus = 0;
    abe::IUserPrompt* m_messagePrompt = nullptr;
    // Destroyed bottom-up: the frame before the document, the document before its services.
    std::unique_ptr<CUserInfo> m_userInfo;
    std::unique_ptr<CDocumentUi> m_ui;
    std::unique_ptr<abe::CShareSystemReal> m_shareSystem;
    std::unique_ptr<abe::CScanShare> m_scanShare;
    std::unique_ptr<abe::CDocShareOps> m_shareOps;
    std::unique_ptr<abe::CQuickSettingFile> m_stateFile;
    // Device calls run on the runner's thread; it ends before the document (its gateway) goes.
    std::unique_ptr<CDeviceBackupStore> m_backups;
    std::unique_ptr<abe::CDeviceCallRunner> m_runner;
    std::unique_ptr<abe::CDeviceProgress> m_progress;
    bool m_bLoading = false;
    std::unique_ptr<CAddressEditorDoc> m_document;
    std::unique_ptr<CDocumentFrameAdapter> m_frameDocument;
    std::unique_ptr<CMainFrame> m_frame;
};
