/*
 * Edits the login name, the password and its confirmation, with the wizard's core as the place
 * where the values live. initializePage() fills the edits from the core, each user edit goes
 * straight back to it, and the core alone decides whether Next is enabled and whether the page may
 * be left.
 */
#include "dialogs/CDlgSMBEasySettingStep2.h"

#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kDialog = 185;

// Both password edits get the same setup, so a text that fits one also fits the other. Input
// beyond 32 characters is cut by the edit itself.
QLineEdit* PasswordEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(32);
    edit->setEchoMode(QLineEdit::Password);
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return edit;
}

} // namespace

CDlgSMBEasySettingStep2::CDlgSMBEasySettingStep2(CDlgSMBEasySettingWizard& wizard)
    : QWizardPage(&wizard), m_wizard(wizard)
{
    setObjectName(QStringLiteral("CDlgSMBEasySettingStep2"));
    setTitle(abe::Str(61305));
    setSubTitle(abe::Str(61306));

    m_loginName = new QLineEdit(this);
    m_loginName->setObjectName(QStringLiteral("loginNameEdit"));
    m_loginName->setMaxLength(20);
    m_password = PasswordEdit(this, QStringLiteral("passwordEdit"));
    m_confirm = PasswordEdit(this, QStringLiteral("confirmEdit"));
    // The Scan Service User is chosen with Auto Share on page 1; the box stays hidden.
    m_useScanUser = new QCheckBox(abe::DlgStr(kDialog, 1059), this);
    m_useScanUser->setObjectName(QStringLiteral("useScanUserCheck"));
    m_useScanUser->hide();

    auto* form = new QFormLayout(this);
    form->addRow(abe::DlgStr(kDialog, 65535), m_loginName);
    form->addRow(abe::DlgStr(kDialog, 65534), m_password);
    form->addRow(abe::DlgStr(kDialog, 65533), m_confirm);

    // textEdited reports user input only, so the setText() calls in initializePage() do not write
    // back to the core. The core must have the new text before completeChanged, because that
    // signal makes the wizard call isComplete(), which asks the core.
    connect(m_loginName, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_wizard.Core().SetLoginName(text);
        Q_EMIT completeChanged();
    });
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_wizard.Core().SetPassword(text);
        Q_EMIT completeChanged();
    });
    connect(m_confirm, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_wizard.Core().SetConfirmPassword(text);
        Q_EMIT completeChanged();
    });
}

void CDlgSMBEasySettingStep2::initializePage()
{
    abe::CSMBEasySettingCore& core = m_wizard.Core();
    // Must come before the GetPage2() calls, so that the edits show the state the core has after
    // activating the page.
    core.ActivatePage2();
    m_loginName->setText(core.GetPage2().loginName);
    m_password->setText(core.GetPage2().password);
    m_confirm->setText(core.GetPage2().confirm);
    m_loginName->setFocus();
    // setText() does not run the textEdited handlers, so the signal is emitted by hand here.
    Q_EMIT completeChanged();
}

void CDlgSMBEasySettingStep2::cleanupPage()
{
    // Back to page 1: the typed password does not stay in the edits.
    m_password->clear();
    m_confirm->clear();
}

bool CDlgSMBEasySettingStep2::isComplete() const
{
    return m_wizard.Core().CanLeavePage2();
}

bool CDlgSMBEasySettingStep2::validatePage()
{
    // The core can still refuse here although Next was enabled; on false the wizard stays on this
    // page.
    return m_wizard.Core().NextFromPage2();
}

int CDlgSMBEasySettingStep2::nextId() const
{
    return CDlgSMBEasySettingWizard::Page3;
}
