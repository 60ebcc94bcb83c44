/*
 * Answers the address-book library's requests for an import file or a device password with Qt
 * dialogs. A callback moves to the user-interface thread, runs the dialog there, and copies the
 * result as UTF-8 into the library's buffer. The dialog functions can also be called directly with
 * a parent window, but only on the user-interface thread.
 */
#include "app/LibraryDialogs.h"

#include "dialogs/CDlgDevicePassword.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"

#include <abiflink.h>

#include <QApplication>
#include <QFileDialog>
#include <QThread>

#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace abe {
namespace {

constexpr int kCsvFilter = 61274;
constexpr int kCsvExtension = 61276;

// The library may call from a worker thread; dialogs only run on the user-interface thread.
template <typename F> int onGuiThread(F&& f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return 1;
    // A blocking queued call to the current thread would deadlock, so the dialog is run directly
    // here.
    if (QThread::currentThread() == app->thread())
        return f();
    // Stays at 1, the cancel answer, if the call cannot be delivered. The calling thread blocks
    // until the dialog ends, which keeps the captured references and the library's buffer valid.
    int result = 1;
    QMetaObject::invokeMethod(
        app, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

QWidget* dialogParent()
{
    // An open modal dialog comes first, so that the new one opens over it and not behind it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

bool CopyUtf8(const QString& text, char* out, std::size_t cap)
{
    if (!out || cap == 0)
        return false;
    QByteArray bytes = text.toUtf8();
    // Strictly less leaves room for the closing zero: a buffer of 8 takes at most 7 bytes. A
    // longer text is refused whole, never cut.
    const bool fits = std::size_t(bytes.size()) < cap;
    if (fits) {
        std::memcpy(out, bytes.constData(), std::size_t(bytes.size()));
        out[bytes.size()] = 0;
    } else {
        out[0] = 0;
    }
    // The text may be a password, so the temporary UTF-8 copy is overwritten before it is
    // released.
    bytes.fill('\0');
    return fits;
}

bool AskDevicePasswordDialog(QWidget* parent, QString& password)
{
    CDlgDevicePassword dlg(parent ? parent : dialogParent());
    // The library says, while it asks, which device wants the password and whether the one
    // offered before was refused.
    int method = 0;
    int retry = 0;
    std::array<char, 512> address{};
    // The details are optional: if the library gives none, the dialog still opens without them.
    // For USB the address is passed as empty.
    if (Abif_GetPasswordRequest(&method, address.data(), address.size(), &retry) == ABIF_OK)
        dlg.SetRequest(method == ABIF_CONNECT_USB ? QString() : QString::fromUtf8(address.data()), retry != 0);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    password = dlg.TakePassword();
    return true;
}

bool ChooseImportFileDialog(QWidget* parent, QString& path)
{
    QFileDialog dlg(parent ? parent : dialogParent(), QString(), FileDialogFolder(path), FileDialogFilter(kCsvFilter));
    dlg.setObjectName(u"ImportFileDialog"_s);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(Str(kCsvExtension));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    path = dlg.selectedFiles().constFirst();
    RememberFileDialogChoice(path);
    return true;
}

int ImportFileChooserCallback(void*, char* out, std::size_t cap)
{
    return onGuiThread([out, cap] {
        QString path;
        if (!ChooseImportFileDialog(nullptr, path))
            return 1;
        // A path too long for the buffer is reported like a cancel, so the library never gets a
        // partial one.
        return CopyUtf8(path, out, cap) ? 0 : 1;
    });
}

int PasswordPromptCallback(void*, char* out, std::size_t cap)
{
    return onGuiThread([out, cap] {
        QString password;
        if (!AskDevicePasswordDialog(nullptr, password))
            return 1;
        const bool ok = CopyUtf8(password, out, cap);
        // Overwritten only after the copy to the library's buffer is made.
        password.fill(u'\0');
        return ok ? 0 : 1;
    });
}

void RegisterLibraryDialogs()
{
    // No context is passed, as the callbacks ignore theirs and keep no state between calls.
    Abif_SetImportFileChooser(&ImportFileChooserCallback, nullptr);
    Abif_SetPasswordPrompt(&PasswordPromptCallback, nullptr);
}

void UnregisterLibraryDialogs()
{
    Abif_SetImportFileChooser(nullptr, nullptr);
    Abif_SetPasswordPrompt(nullptr, nullptr);
}

} // namespace abe
