#pragma once

#include "document/CAdrIoGateway.h"
#include "document/IDocumentUi.h"

#include <QPointer>
#include <QWidget>

class CAddressEditorDoc;
class CDeviceBackupStore;
class CUserInfo;

namespace abe {
class CDocShareOps;
class CScanShare;
} // namespace abe

// The program's answers to the document and the gateway: message boxes, the entry and group
// dialogs, the file choosers, the connection dialogs and the device password, each modal over
// the main window (or the active window before it exists).
class CDocumentUi : public abe::IDocumentUi, public abe::IChangePreview
{
public:
    explicit CDocumentUi(CUserInfo& userInfo) : m_userInfo(userInfo) {}

    void SetParent(QWidget* parent) { m_parent = parent; }
    // Restore offers the backups kept before device writes first, when there are any.
    void SetBackupStore(const CDeviceBackupStore* backups) { m_backups = backups; }
    // What the server entry dialog's quick setting wizard works with; unset, it is not offered.
    void SetScanSetup(abe::CScanShare* scanShare, abe::CDocShareOps* shareOps, CAddressEditorDoc* document)
    {
        m_scanShare = scanShare;
        m_shareOps = shareOps;
        m_document = document;
    }

    int Message(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args) override;
    int MessageText(const QString& text, abe::MsgButtons buttons, abe::MsgIcon icon) override;
    int MessageDetail(int stringId, const QString& detail, abe::MsgButtons buttons, abe::MsgIcon icon,
                      const QStringList& args) override;
    int MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons buttons,
                          abe::MsgIcon icon) override;
    // Messages go to `prompt` instead of message boxes while it is set (tests answer them).
    void SetPrompt(abe::IUserPrompt* prompt) { m_prompt = prompt; }

    bool EditAioFax(const CAdrData& snapshot, CAdrMemberAioFax& record, QList<quint16>& groupIds) override;
    bool EditAioEmail(const CAdrData& snapshot, CAdrMemberAioEmail& record, QList<quint16>& groupIds) override;
    bool EditPcFax(const CAdrData& snapshot, CAdrMemberPcFax& record, QList<quint16>& groupIds) override;
    bool EditAioServer(const CAdrData& snapshot, CAdrMemberAioServer& record, CAdrShareData& share) override;
    bool EditAioFaxGroup(const CAdrData& snapshot, CAdrGroupAioFax& group) override;
    bool EditAioEmailGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group) override;
    bool EditPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group) override;

    QString ChoosePcFaxSavePath(const QString& currentPath) override;
    QString ChoosePcFaxOpenPath(const QString& currentPath) override;

    bool RunConnectionDialog(abe::ConnectionChoice& choice) override;
    bool RunIpAddressDialog(QString& address) override;
    void RunConnectCaution(const QString& device, bool& suppress) override;

    bool AskDevicePassword(QString& password) override;
    bool ChooseBackupSavePath(QString& path) override;
    bool ChooseBackupOpenPath(QString& path) override;
    bool RunExportDialog(bool printerBookAvailable, int& source, QString& path) override;
    bool ChooseImportFile(QString& path) override;

    bool ConfirmDeviceChanges(const QString& device, const CAdrBookDiff& diff, abe::ChangeUse use) override;

    // A file-dialog filter from the string table's "text|pattern|text|pattern||" form.
    static QString FileFilter(int stringId);

private:
    QWidget* Parent() const;

    CUserInfo& m_userInfo;
    QPointer<QWidget> m_parent;
    abe::IUserPrompt* m_prompt = nullptr;
    abe::CScanShare* m_scanShare = nullptr;
    abe::CDocShareOps* m_shareOps = nullptr;
    CAddressEditorDoc* m_document = nullptr;
    const CDeviceBackupStore* m_backups = nullptr;
};
