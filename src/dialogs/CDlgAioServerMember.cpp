/*
 * Edits one scan server entry of type SMB or FTP. The chosen type governs the share name field,
 * the wizard button and the default port, and the handlers keep these in step. The wizard can fill
 * in the server fields; a copy of its values is kept so that ConfirmSave can tell whether the
 * entry still describes the folder the wizard set up. WriteRecord copies the fields to the
 * caller's record, while the link to the shared folder lives separately in m_share.
 */
#include "dialogs/CDlgAioServerMember.h"
#include "resources/HelpContexts.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "model/AdrValidation.h"
#include "model/CAdrMemberAioServer.h"
#include "model/CAdrShareData.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "scansetup/CScanSetupContext.h"
#include "scansetup/CScanShare.h"
#include "scansetup/SecretText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

constexpr int kDialog = 140;
constexpr int kPortSmb = 139;
constexpr int kPortFtp = 21;

CDlgEditFrame::FrameParams ServerParams()
{
    CDlgEditFrame::FrameParams p;
    p.dialogId = kDialog;
    p.idDigits = 2;
    p.idWidth = 2;
    p.idMax = CAdrMemberAioServer::kMaxID;
    p.idLabelId = 124;
    p.idLabel = abe::DlgStr(kDialog, 1030);
    p.specifyText = abe::DlgStr(kDialog, 1032);
    p.captionId = 61242;
    p.iconId = 135;
    p.helpContext = abe::HELP_AIOSERVER_ENTRY;
    p.nameLabel = abe::DlgStr(kDialog, 65535);
    p.hasList = false;
    return p;
}

QLineEdit* Edit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// Masks the typed text and asks input methods not to show, store or predict it.
QLineEdit* PasswordEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = Edit(parent, name, 32);
    edit->setEchoMode(QLineEdit::Password);
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return edit;
}

} // namespace

CDlgAioServerMember::CDlgAioServerMember(const CAdrData& snapshot, CAdrMemberAioServer& record, CAdrShareData& share,
                                         abe::IUserPrompt& prompt, const abe::CScanSetupContext* scanSetup,
                                         QWidget* parent)
    : CDlgEditFrame(ServerParams(), snapshot, record.GetID(), prompt, parent), m_record(record), m_share(share),
      m_scanSetup(scanSetup)
{
    setObjectName(QStringLiteral("CDlgAioServerMember"));
    // Zero means the wizard can run; any other value is the number of the text that tells why not.
    // Without a scan setup context there is no reason to show, but the button stays disabled all
    // the same.
    const int unavailable = m_scanSetup ? m_scanSetup->UnavailableReason() : 0;
    m_bSetupAvailable = m_scanSetup && unavailable == 0;

    auto* typeRow = new QWidget(this);
    m_smb = new QRadioButton(abe::DlgStr(kDialog, 1060), typeRow);
    m_smb->setObjectName(QStringLiteral("smbRadio"));
    m_ftp = new QRadioButton(abe::DlgStr(kDialog, 1061), typeRow);
    m_ftp->setObjectName(QStringLiteral("ftpRadio"));
    m_wizardButton = new QPushButton(abe::DlgStr(kDialog, 1062), typeRow);
    m_wizardButton->setObjectName(QStringLiteral("wizardButton"));
    // A disabled wizard says what this computer lacks for it.
    if (unavailable != 0)
        m_wizardButton->setToolTip(abe::Str(unavailable));
    // The wizard's later share operations ask for administrator rights.
    if (m_scanSetup && m_scanSetup->vistaOrLater)
        m_wizardButton->setIcon(style()->standardIcon(QStyle::SP_VistaShield));
    auto* typeBox = new QHBoxLayout(typeRow);
    typeBox->setContentsMargins(0, 0, 0, 0);
    typeBox->addWidget(m_smb);
    typeBox->addWidget(m_ftp);
    typeBox->addStretch();
    typeBox->addWidget(m_wizardButton);

    m_serverName = Edit(this, "serverNameEdit", 64);
    m_shareName = Edit(this, "shareNameEdit", 32);
    m_path = Edit(this, "pathEdit", 96);
    m_loginName = Edit(this, "loginNameEdit", 97);
    m_password = PasswordEdit(this, "passwordEdit");
    m_confirm = PasswordEdit(this, "confirmEdit");

    auto* portRow = new QWidget(this);
    m_port = new CDlgCtrlEdit(portRow);
    m_port->setObjectName(QStringLiteral("portEdit"));
    m_port->SetDigitsOnly(true);
    // Five digits are enough for the highest TCP port, 65535; the range itself is left to
    // CheckPortText.
    m_port->setMaxLength(5);
    m_defaultPort = new QCheckBox(abe::DlgStr(kDialog, 1077), portRow);
    m_defaultPort->setObjectName(QStringLiteral("defaultPortCheck"));
    auto* portBox = new QHBoxLayout(portRow);
    portBox->setContentsMargins(0, 0, 0, 0);
    portBox->addWidget(m_port);
    portBox->addWidget(m_defaultPort);
    portBox->addStretch();

    AddField(abe::DlgStr(kDialog, 65534), typeRow);
    AddField(abe::DlgStr(kDialog, 65533), m_serverName);
    AddField(abe::DlgStr(kDialog, 65532), m_shareName);
    AddField(abe::DlgStr(kDialog, 65531), m_path);
    AddField(abe::DlgStr(kDialog, 65530), m_loginName);
    AddField(abe::DlgStr(kDialog, 65529), m_password);
    AddField(abe::DlgStr(kDialog, 65528), m_confirm);
    AddField(abe::DlgStr(kDialog, 65527), portRow);

    // Opening: fields from the entry; an existing entry keeps its port, and the default-port
    // box only when that port is a default one.
    m_nameEdit->setText(record.GetName());
    m_serverName->setText(record.GetServerName());
    m_shareName->setText(record.GetShareName());
    m_path->setText(record.GetPath());
    m_loginName->setText(record.GetLoginName());
    m_password->setText(record.GetLoginPassword());
    m_confirm->setText(record.GetLoginPassword());
    // Ticked by default, so a new entry gets the port of its type from the handlers below.
    m_defaultPort->setChecked(true);
    // An empty name marks a new entry, whose port is not taken over.
    if (!record.GetName().isEmpty()) {
        m_port->setText(QString::number(record.GetPort()));
        // An entry stored with port 2121, say, opens with the box clear, so the handlers below
        // leave its port alone.
        if (record.GetPort() != kPortFtp && record.GetPort() != kPortSmb)
            m_defaultPort->setChecked(false);
    }
    // The handlers are called directly because setChecked does not emit clicked. They bring the
    // share name field, wizard button and port in line with the type.
    if (record.GetServerType() != 0) {
        m_smb->setChecked(true);
        OnSmb();
    } else {
        m_ftp->setChecked(true);
        OnFtp();
    }
    OnDefaultPort();
    // A server ID other than 0 means the entry is linked to a shared folder. The fields as just
    // loaded then become the values to compare with, which is why this follows the filling of the
    // fields and the type handlers.
    if (m_share.GetServerID() != 0)
        TakeWizardValues();
    else
        ClearWizardValues();

    connect(m_smb, &QRadioButton::clicked, this, &CDlgAioServerMember::OnSmb);
    connect(m_ftp, &QRadioButton::clicked, this, &CDlgAioServerMember::OnFtp);
    connect(m_defaultPort, &QCheckBox::clicked, this, &CDlgAioServerMember::OnDefaultPort);
    connect(m_wizardButton, &QPushButton::clicked, this, &CDlgAioServerMember::OnWizard);
    FinishFrame();
}

CDlgAioServerMember::~CDlgAioServerMember()
{
    // Overwrites the dialog's own copy of the wizard password before the string is released.
    abe::WipeText(m_wizPassword);
}

bool CDlgAioServerMember::IsSmb() const
{
    return m_smb->isChecked();
}

void CDlgAioServerMember::OnSmb()
{
    // Choosing SMB does not by itself enable the wizard; the computer must also have what it
    // needs.
    m_wizardButton->setEnabled(m_bSetupAvailable);
    m_shareName->setEnabled(true);
    if (m_defaultPort->isChecked())
        m_port->setText(QString::number(kPortSmb));
}

void CDlgAioServerMember::OnFtp()
{
    m_wizardButton->setEnabled(false);
    // FTP has no share name, so the text is dropped, not just disabled. Going back to SMB leaves
    // the field empty, and an entry linked under a share name no longer matches the wizard's
    // values.
    m_shareName->clear();
    m_shareName->setEnabled(false);
    if (m_defaultPort->isChecked())
        m_port->setText(QString::number(kPortFtp));
}

void CDlgAioServerMember::OnDefaultPort()
{
    if (m_defaultPort->isChecked()) {
        m_port->setText(QString::number(IsSmb() ? kPortSmb : kPortFtp));
        m_port->setEnabled(false);
    } else {
        // Clearing the box keeps the port text, so the user starts editing from the default.
        m_port->setEnabled(true);
    }
}

void CDlgAioServerMember::OnWizard()
{
    // All three parts are needed: the last two are dereferenced below when the wizard is built.
    if (!m_scanSetup || !m_scanSetup->scanShare || !m_scanSetup->state)
        return;
    // The helper is obtained before the wizard so that a refused elevation ends the request.
    if (!m_scanSetup->ObtainHelper())
        return;
    CDlgSMBEasySettingWizard wizard(*m_scanSetup->scanShare, *m_scanSetup->state, m_prompt, m_share, this);
    // Leaving the wizard without finishing keeps both the fields and the remembered values as they
    // were.
    if (RunChild(wizard) != QDialog::Accepted)
        return;
    const CAdrMemberAioServer& result = wizard.Result();
    // The result is a reference into the wizard, so its values are copied while that local object
    // still exists. Name and port are not among them and keep what the user entered.
    m_serverName->setText(result.GetServerName());
    m_shareName->setText(result.GetShareName());
    m_path->setText(result.GetPath());
    m_loginName->setText(result.GetLoginName());
    m_password->setText(result.GetLoginPassword());
    m_confirm->setText(result.GetLoginPassword());
    TakeWizardValues();
}

// Remembers the five fields as the linked state. They are read from the edit fields, not from the
// wizard's result, so text shortened by a field's length limit still compares equal later.
void CDlgAioServerMember::TakeWizardValues()
{
    m_bWizardValues = true;
    m_wizServerName = m_serverName->text();
    m_wizShareName = m_shareName->text();
    m_wizPath = m_path->text();
    m_wizLoginName = m_loginName->text();
    // Wiped before the new value is assigned, so the earlier password is not simply dropped.
    abe::WipeText(m_wizPassword);
    m_wizPassword = m_password->text();
}

// Marks the entry as unlinked. The flag matters more than the empty texts: without it, five empty
// fields would count as a match.
void CDlgAioServerMember::ClearWizardValues()
{
    m_bWizardValues = false;
    m_wizServerName.clear();
    m_wizShareName.clear();
    m_wizPath.clear();
    m_wizLoginName.clear();
    abe::WipeText(m_wizPassword);
}

bool CDlgAioServerMember::WizardValuesUnchanged() const
{
    // Entry name, port and the repeated password are left out, so changing only those keeps the
    // link to the folder.
    return m_bWizardValues && m_serverName->text() == m_wizServerName && m_shareName->text() == m_wizShareName &&
           m_path->text() == m_wizPath && m_loginName->text() == m_wizLoginName && m_password->text() == m_wizPassword;
}

QList<std::pair<int, QString>> CDlgAioServerMember::RequiredFields() const
{
    QList<std::pair<int, QString>> fields{{124, IdText()}, {61216, NameText()}, {61222, m_serverName->text()}};
    // Only SMB needs a share name; for FTP the field is disabled and empty, so asking for it would
    // block every save.
    if (IsSmb())
        fields.append({61223, m_shareName->text()});
    fields.append({61226, m_port->text()});
    return fields;
}

bool CDlgAioServerMember::CheckFields()
{
    const std::pair<AdrField, QLineEdit*> checks[] = {
        {AdrField::AioServerName, m_nameEdit},       {AdrField::AioServerHost, m_serverName},
        {AdrField::AioServerShareName, m_shareName}, {AdrField::AioServerPath, m_path},
        {AdrField::AioServerLoginName, m_loginName}, {AdrField::AioServerLoginPassword, m_password},
    };
    // Runs in the order of the array and ends at the first failure, with the focus on that field.
    for (const auto& [field, edit] : checks) {
        if (!CheckField(m_prompt, field, edit->text())) {
            FocusField(edit);
            return false;
        }
    }
    // The port is judged together with the chosen type, so it is checked apart from the plain text
    // fields.
    if (!CheckPortText(m_prompt, IsSmb() ? CAdrMemberAioServer::kTypeSmb : CAdrMemberAioServer::kTypeFtp,
                       m_port->text())) {
        FocusField(m_port);
        return false;
    }
    // Compared last, after the password has passed its own check, so the user sees a mismatch only
    // for an otherwise accepted one.
    if (m_password->text() != m_confirm->text()) {
        m_prompt.Message(61299, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        FocusField(m_password);
        return false;
    }
    return true;
}

bool CDlgAioServerMember::ConfirmSameEntry()
{
    const QString name = NameText();
    const QString server = m_serverName->text();
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxID; ++id) {
        // The entry being edited would match itself whenever its name and server are unchanged, so
        // its original ID is skipped.
        if (id == m_initialId)
            continue;
        const CAdrMemberAioServer* other = m_snapshot.AioServerMap().Find(id);
        // The first match settles the answer: the user is asked once, even if several entries
        // share this name and server, and anything but Yes returns false.
        if (other && other->GetName() == name && other->GetServerName() == server)
            return m_prompt.Message(122, abe::MsgButtons::YesNo, abe::MsgIcon::Question) == abe::IDYES;
    }
    return true;
}

void CDlgAioServerMember::WriteRecord(quint16 id)
{
    m_record.SetID(id);
    m_record.SetName(NameText());
    m_record.SetServerType(IsSmb() ? CAdrMemberAioServer::kTypeSmb : CAdrMemberAioServer::kTypeFtp);
    m_record.SetServerName(m_serverName->text());
    m_record.SetShareName(m_shareName->text());
    m_record.SetPath(m_path->text());
    m_record.SetLoginName(m_loginName->text());
    m_record.SetLoginPassword(m_password->text());
    m_record.SetPort(AdrTextToInt(m_port->text()));
}

bool CDlgAioServerMember::TargetExists(quint16 id) const
{
    return m_snapshot.AioServerMap().Find(id) != nullptr;
}

// Settles the folder link and can still stop the save. A refusal returns before m_share is
// touched, so the old link remains.
bool CDlgAioServerMember::ConfirmSave()
{
    // The entry keeps its shared folder only while the wizard's five values stand unchanged.
    const bool linked = WizardValuesUnchanged();
    // A linked folder is shared under this name after the save: it must be one sharing takes.
    if (linked && m_share.GetAutoShare() != 0 && !abe::CScanShare::IsShareableName(m_shareName->text())) {
        m_prompt.Message(2100, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
        FocusField(m_shareName);
        return false;
    }
    // Storing 0 cuts the link, and the constructor reads it that way at the next opening. Changing
    // just the path after the wizard is enough to get here with 0.
    m_share.SetServerID(linked ? m_record.GetID() : 0);
    return true;
}
