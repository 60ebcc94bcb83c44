/*
 * Runs the program's modal dialogs for the document and hands back what the user chose. Entry
 * editors build a dialog on a snapshot and a record, run it, and read the group membership only
 * after acceptance; file choosers turn a string-table entry into a Qt filter and share one routine
 * that runs the dialog. Messages go to the prompt set from outside while there is one, otherwise
 * to a message box made for that single call. The parent window is looked up again on each call,
 * so the object can serve before the main window is set.
 */
#include "app/CDocumentUi.h"

#include "app/LibraryDialogs.h"
#include "dialogs/CDlgAioEmailEditGroup.h"
#include "dialogs/CDlgAioEmailMember.h"
#include "dialogs/CDlgAioFaxEditGroup.h"
#include "dialogs/CDlgAioFaxMember.h"
#include "dialogs/CDlgAioServerMember.h"
#include "dialogs/CDlgChangePreview.h"
#include "dialogs/CDlgExportFrom.h"
#include "dialogs/CDlgPcFaxGroup.h"
#include "dialogs/CDlgPcFaxMember.h"
#include "dialogs/CDlgRestoreBackups.h"
#include "dialogs/connection/ConnectionDialogs.h"
#include "document/CAddressEditorDoc.h"
#include "document/CDeviceBackupStore.h"
#include "platform/CMessageBoxPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"
#include "scansetup/CScanSetupContext.h"
#include "scansetup/SecretText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Ids in the string table: a filter id goes through FileFilter(), a suffix id straight to Str() as
// the default extension.
constexpr int kPcFaxFilter = 61270;
constexpr int kPcFaxSuffix = 61249;
constexpr int kBackupFilter = 61312;
constexpr int kBackupSuffix = 61313;

// Common end of both choosers. An empty string stands for a cancel as well as for an accepted
// dialog without a file, so callers need only test isEmpty(); a cancel also leaves the remembered
// choice alone.
QString Chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().first();
    abe::RememberFileDialogChoice(path);
    return path;
}

QString SaveFile(QWidget* parent, const QString& current, int filter, int suffix)
{
    QFileDialog dialog(parent, QString(), abe::FileDialogFolder(current), CDocumentUi::FileFilter(filter));
    // Saving accepts a name that does not exist yet, and Qt adds the default suffix when the typed
    // name has none.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(abe::Str(suffix));
    if (!current.isEmpty())
        dialog.selectFile(current);
    return Chosen(dialog);
}

// Unlike SaveFile(), `current` only decides the starting folder here; no file is preselected.
QString OpenFile(QWidget* parent, const QString& current, int filter, int suffix)
{
    QFileDialog dialog(parent, QString(), abe::FileDialogFolder(current), CDocumentUi::FileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(abe::Str(suffix));
    return Chosen(dialog);
}

} // namespace

QWidget* CDocumentUi::Parent() const
{
    // The QPointer turns null when the window is destroyed, so a late call falls back to the
    // active window instead of using a dead one. With no active window the result is null, which
    // gives a dialog without a parent.
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

QString CDocumentUi::FileFilter(int stringId)
{
    // Dropping empty parts removes the closing "||". It would also drop an empty part in the
    // middle and shift the pairs after it, so each text and pattern in the table must be
    // non-empty.
    const QStringList parts = abe::Str(stringId).split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    // Steps through text and pattern in pairs; a last text without a pattern is ignored.
    // "Books|*.a|All (*.*)|*.*||" becomes "Books (*.a);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts.at(i);
        // A text that already has a parenthesis is taken to carry its own pattern, so the pattern
        // is not added twice.
        filters << (text.contains(u'(') ? text : text + QStringLiteral(" (") + parts.at(i + 1) + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

int CDocumentUi::Message(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args)
{
    // The prompt is borrowed, not owned: whoever sets it must keep it alive until it is replaced
    // or set back to null.
    if (m_prompt)
        return m_prompt->Message(stringId, buttons, icon, args);
    return CMessageBoxPrompt(Parent()).Message(stringId, buttons, icon, args);
}

int CDocumentUi::MessageDetail(int stringId, const QString& detail, abe::MsgButtons buttons, abe::MsgIcon icon,
                               const QStringList& args)
{
    if (m_prompt)
        return m_prompt->MessageDetail(stringId, detail, buttons, icon, args);
    return CMessageBoxPrompt(Parent()).MessageDetail(stringId, detail, buttons, icon, args);
}

int CDocumentUi::MessageText(const QString& text, abe::MsgButtons buttons, abe::MsgIcon icon)
{
    if (m_prompt)
        return m_prompt->MessageText(text, buttons, icon);
    return CMessageBoxPrompt(Parent()).MessageText(text, buttons, icon);
}

int CDocumentUi::MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons buttons,
                                   abe::MsgIcon icon)
{
    if (m_prompt)
        return m_prompt->MessageTextDetail(text, detail, buttons, icon);
    return CMessageBoxPrompt(Parent()).MessageTextDetail(text, detail, buttons, icon);
}

bool CDocumentUi::EditAioFax(const CAdrData& snapshot, CAdrMemberAioFax& record, QList<quint16>& groupIds)
{
    CDlgAioFaxMember dialog(snapshot, record, *this, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, so a cancel leaves the caller's list as it was.
    groupIds = dialog.GetMembership();
    return true;
}

bool CDocumentUi::EditAioEmail(const CAdrData& snapshot, CAdrMemberAioEmail& record, QList<quint16>& groupIds)
{
    CDlgAioEmailMember dialog(snapshot, record, *this, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    groupIds = dialog.GetMembership();
    return true;
}

bool CDocumentUi::EditPcFax(const CAdrData& snapshot, CAdrMemberPcFax& record, QList<quint16>& groupIds)
{
    CDlgPcFaxMember dialog(snapshot, record, *this, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    groupIds = dialog.GetMembership();
    return true;
}

bool CDocumentUi::EditAioServer(const CAdrData& snapshot, CAdrMemberAioServer& record, CAdrShareData& share)
{
    // Both locals are declared before the dialog because it receives pointers to them; they must
    // outlive it.
    abe::CQuickSettingState state;
    abe::CScanSetupContext setup;
    // The wizard needs the share and the document. Without both, setup.state stays null, which
    // below means that the dialog gets no setup and that there is nothing to keep afterwards.
    if (m_scanShare && m_document) {
        state = m_document->QuickSettingState();
        setup.scanShare = m_scanShare;
        setup.shareOps = m_shareOps;
        setup.state = &state;
        setup.vistaOrLater = m_document->IsVistaOrLater();
    }
    CDlgAioServerMember dialog(snapshot, record, share, *this, setup.state ? &setup : nullptr, Parent());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // A Scan Service User the wizard made up is kept even when the entry is cancelled, so the
    // next run offers the same one.
    if (setup.state) {
        // Starts from the document's present state, not from the copy the dialog worked on, so
        // just the user name and password are carried over and other changes in that copy are
        // dropped.
        abe::CQuickSettingState kept = m_document->QuickSettingState();
        if (kept.m_scanUserName != state.m_scanUserName || kept.m_scanUserPassword != state.m_scanUserPassword) {
            kept.m_scanUserName = state.m_scanUserName;
            kept.m_scanUserPassword = state.m_scanUserPassword;
            m_document->SetQuickSettingState(kept);
        }
        // Comes last because the comparison and the store above still read these passwords.
        abe::WipeText(kept.m_scanUserPassword);
        abe::WipeText(state.m_scanUserPassword);
    }
    return ok;
}

// A group dialog has no separate membership list to fetch: `group` and the result are all the
// caller gets.
bool CDocumentUi::EditAioFaxGroup(const CAdrData& snapshot, CAdrGroupAioFax& group)
{
    CDlgAioFaxEditGroup dialog(snapshot, group, *this, Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool CDocumentUi::EditAioEmailGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group)
{
    CDlgAioEmailEditGroup dialog(snapshot, group, *this, Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool CDocumentUi::EditPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group)
{
    CDlgPcFaxGroup dialog(snapshot, group, *this, Parent());
    return dialog.exec() == QDialog::Accepted;
}

QString CDocumentUi::ChoosePcFaxSavePath(const QString& currentPath)
{
    return SaveFile(Parent(), currentPath, kPcFaxFilter, kPcFaxSuffix);
}

QString CDocumentUi::ChoosePcFaxOpenPath(const QString& currentPath)
{
    return OpenFile(Parent(), currentPath, kPcFaxFilter, kPcFaxSuffix);
}

bool CDocumentUi::RunConnectionDialog(abe::ConnectionChoice& choice)
{
    // The abe:: prefix is needed, since the member of the same name hides the free function. The
    // lambda drops the result of OpenHelpTopic(), so a help page that does not open leaves the
    // dialog undisturbed.
    return abe::RunConnectionDialog(&m_userInfo, this, Parent(), choice, [](int topic) { abe::OpenHelpTopic(topic); });
}

bool CDocumentUi::RunIpAddressDialog(QString& address)
{
    return abe::RunIpAddressDialog(&m_userInfo, this, Parent(), address, [](int topic) { abe::OpenHelpTopic(topic); });
}

void CDocumentUi::RunConnectCaution(const QString& device, bool& suppress)
{
    abe::RunConnectCaution(Parent(), device, suppress);
}

bool CDocumentUi::AskDevicePassword(QString& password)
{
    return abe::AskDevicePasswordDialog(Parent(), password);
}

bool CDocumentUi::ChooseBackupSavePath(QString& path)
{
    // `path` goes in as the name to offer and is replaced in any case: after a cancel it is empty,
    // not its former value.
    path = SaveFile(Parent(), path, kBackupFilter, kBackupSuffix);
    return !path.isEmpty();
}

bool CDocumentUi::ChooseBackupOpenPath(QString& path)
{
    // A missing store counts as an empty one, and the user then goes straight to the file chooser.
    const QList<CDeviceBackupStore::Entry> kept = m_backups ? m_backups->List() : QList<CDeviceBackupStore::Entry>();
    if (!kept.isEmpty()) {
        CDlgRestoreBackups dialog(kept, Parent());
        const int answer = dialog.exec();
        if (answer == CDlgRestoreBackups::RestoreChosen) {
            path = dialog.ChosenPath();
            return !path.isEmpty();
        }
        // Any answer but OtherFile ends the restore here with `path` unchanged; a cancel in the
        // file chooser below empties it instead.
        if (answer != CDlgRestoreBackups::OtherFile)
            return false;
    }
    path = OpenFile(Parent(), path, kBackupFilter, kBackupSuffix);
    return !path.isEmpty();
}

bool CDocumentUi::ConfirmDeviceChanges(const QString& device, const CAdrBookDiff& diff, abe::ChangeUse use)
{
    // The dialog learns only whether the use is Distribute; other uses look alike to it.
    CDlgChangePreview dialog(device, diff, use == abe::ChangeUse::Distribute, Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool CDocumentUi::RunExportDialog(bool printerBookAvailable, int& source, QString& path)
{
    CDlgExportFrom dialog(printerBookAvailable, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Source and path are set together and only on acceptance, so false means neither was touched.
    source = dialog.GetSource();
    path = dialog.GetFileName();
    return true;
}

bool CDocumentUi::ChooseImportFile(QString& path)
{
    return abe::ChooseImportFileDialog(Parent(), path);
}
