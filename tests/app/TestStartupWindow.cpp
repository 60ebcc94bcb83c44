// The program's start-up, as CAddressEditorApp runs it, with a device that does not answer: the
// main window is on the screen before the question whether to try again.
#include "app/CAddressEditorApp.h"
#include "common/ScriptedPrompt.h"
#include "common/SimDevice.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"
#include "views/CMainFrame.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Answers from the script and notes, at the first question, whether the main window shows.
class WindowWatchingPrompt : public ScriptedPrompt
{
public:
    bool windowAtFirstQuestion = false;

    int Message(int id, abe::MsgButtons b, abe::MsgIcon i, const QStringList& args) override
    {
        Look();
        return ScriptedPrompt::Message(id, b, i, args);
    }
    int MessageText(const QString& text, abe::MsgButtons b, abe::MsgIcon i) override
    {
        Look();
        return ScriptedPrompt::MessageText(text, b, i);
    }
    int MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons b, abe::MsgIcon i) override
    {
        Look();
        return ScriptedPrompt::MessageTextDetail(text, detail, b, i);
    }

private:
    void Look()
    {
        if (!shown.isEmpty())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CMainFrame*>(w))
                windowAtFirstQuestion =
                    frame->isVisible() && frame->windowHandle() && frame->windowHandle()->isExposed();
        }
    }
};

} // namespace

class TestStartupWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(SimDevice::Program()));
        // The saved settings let the device be read at start-up.
        CUserInfo().SetConfig(ConfigRecord());
    }

    // The device takes longer than the library waits: the read ends in a time-out while the
    // window shows; Cancel at the question ends the start.
    void windowShowsBeforeRetryQuestion()
    {
        SimDevice sim;
        QVERIFY(sim.Start(1));
        QCOMPARE(sim.Control(u"slow 4000"_s), u"ok"_s);
        WindowWatchingPrompt prompt;
        prompt.answerNext(abe::IDCANCEL);
        CAddressEditorApp* app = CAddressEditorApp::Instance();
        app->SetMessagePrompt(&prompt);

        QVERIFY(!app->InitInstance());
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().text, abe::Str(147) + u'\n' + abe::Str(148) + u'\n' + abe::Str(149));
        QCOMPARE(prompt.shown.first().detail, abe::FormatStr(2606, {SimDevice::Address(1)}));
        QVERIFY(prompt.windowAtFirstQuestion);
    }
};

int main(int argc, char** argv)
{
    // A user of its own: settings, Documents, the single-instance lock and the device's port.
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(u"run"_s))
        return 1;
    QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home.filePath(u"system"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(u"data"_s)));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(u"state"_s)));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(u"run"_s)));
    qputenv("ABE_INSTANCE_NAME", "abe-startup-" + QByteArray::number(getpid()));
    SimDevice::UseTestPort(1000);

    // The program's own command line: connect to the device at its address.
    QByteArray program("address-book-editor"), net("/NET"), address = SimDevice::Address(1).toLatin1();
    char* appArgv[] = {program.data(), net.data(), address.data(), nullptr};
    int appArgc = 3;
    CAddressEditorApp app(appArgc, appArgv);
    TestStartupWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestStartupWindow.moc"
