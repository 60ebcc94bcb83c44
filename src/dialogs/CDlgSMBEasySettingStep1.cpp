/*
 * Shows the wizard's first page, where the folders and the share name are entered. The page
 * decides little itself: each edit or click is passed to the wizard's core, and Refresh then
 * copies the core's texts, check marks and enabled states back into the widgets. On Next,
 * validatePage asks the core for the following page and keeps the answer in m_target, which nextId
 * returns.
 */
#include "dialogs/CDlgSMBEasySettingStep1.h"

#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "dialogs/CDragEdit.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kDialog = 184;
constexpr int kMaxFolder = 259;

// Equal text is left alone, because setText would move the cursor to the end while the user types
// in the middle. Signals are blocked so that a text coming from the core is not taken for a
// change.
void ShowText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const QSignalBlocker block(edit);
    edit->setText(text);
}

} // namespace

CDlgSMBEasySettingStep1::CDlgSMBEasySettingStep1(CDlgSMBEasySettingWizard& wizard)
    : QWizardPage(&wizard), m_wizard(wizard)
{
    setObjectName(QStringLiteral("CDlgSMBEasySettingStep1"));
    setTitle(abe::Str(61303));
    setSubTitle(abe::Str(61304));

    m_saveIn = new CDragEdit(this);
    m_saveIn->setObjectName(QStringLiteral("saveInEdit"));
    m_saveIn->setMaxLength(kMaxFolder);
    m_saveInBrowse = new QPushButton(abe::DlgStr(kDialog, 1055), this);
    m_saveInBrowse->setObjectName(QStringLiteral("saveInBrowse"));
    m_useSaveIn = new QCheckBox(abe::DlgStr(kDialog, 1053), this);
    m_useSaveIn->setObjectName(QStringLiteral("useSaveInCheck"));
    m_shared = new CDragEdit(this);
    m_shared->setObjectName(QStringLiteral("sharedFolderEdit"));
    m_shared->setMaxLength(kMaxFolder);
    m_sharedBrowse = new QPushButton(abe::DlgStr(kDialog, 1056), this);
    m_sharedBrowse->setObjectName(QStringLiteral("sharedBrowse"));
    m_autoShare = new QCheckBox(abe::DlgStr(kDialog, 1057), this);
    m_autoShare->setObjectName(QStringLiteral("autoShareCheck"));
    m_shareName = new QLineEdit(this);
    m_shareName->setObjectName(QStringLiteral("shareNameEdit"));
    m_shareName->setMaxLength(32);

    auto* saveInLabel = new QLabel(abe::DlgStr(kDialog, 65535), this);
    saveInLabel->setBuddy(m_saveIn);
    auto* sharedLabel = new QLabel(abe::DlgStr(kDialog, 65534), this);
    sharedLabel->setBuddy(m_shared);
    auto* shareNameLabel = new QLabel(abe::DlgStr(kDialog, 65533), this);
    shareNameLabel->setBuddy(m_shareName);

    auto* grid = new QGridLayout(this);
    grid->addWidget(saveInLabel, 0, 0, 1, 2);
    grid->addWidget(m_saveIn, 1, 0);
    grid->addWidget(m_saveInBrowse, 1, 1);
    grid->addWidget(m_useSaveIn, 2, 0, 1, 2);
    grid->addWidget(sharedLabel, 3, 0, 1, 2);
    grid->addWidget(m_shared, 4, 0);
    grid->addWidget(m_sharedBrowse, 4, 1);
    auto* shareRow = new QHBoxLayout;
    shareRow->addWidget(m_autoShare);
    shareRow->addWidget(shareNameLabel);
    shareRow->addWidget(m_shareName, 1);
    grid->addLayout(shareRow, 5, 0, 1, 2);
    m_shareNameHint = new QLabel(this);
    m_shareNameHint->setObjectName(QStringLiteral("shareNameHint"));
    m_shareNameHint->setWordWrap(true);
    m_shareNameHint->hide();
    grid->addWidget(m_shareNameHint, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);

    // textEdited fires for the user's typing but not for setText, so Refresh cannot call these
    // handlers again. Drops are connected separately through the edit's own signal.
    connect(m_saveIn, &QLineEdit::textEdited, this, &CDlgSMBEasySettingStep1::OnSaveInEdited);
    connect(m_saveIn, &CDragEdit::Dropped, this, &CDlgSMBEasySettingStep1::OnSaveInEdited);
    connect(m_shared, &QLineEdit::textEdited, this, &CDlgSMBEasySettingStep1::OnSharedEdited);
    connect(m_shared, &CDragEdit::Dropped, this, &CDlgSMBEasySettingStep1::OnSharedEdited);
    connect(m_shareName, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_wizard.Core().SetShareName(text);
        Refresh();
    });
    // clicked, unlike toggled, is not sent by setChecked. Refresh can therefore set the box
    // without reporting a click to the core.
    connect(m_useSaveIn, &QCheckBox::clicked, this, [this](bool on) {
        m_wizard.Core().ClickUseSaveInFolder(on);
        Refresh();
    });
    connect(m_autoShare, &QCheckBox::clicked, this, [this](bool on) {
        m_wizard.Core().ClickAutoShare(on);
        Refresh();
    });
    connect(m_saveInBrowse, &QPushButton::clicked, this, &CDlgSMBEasySettingStep1::OnBrowseSaveIn);
    connect(m_sharedBrowse, &QPushButton::clicked, this, &CDlgSMBEasySettingStep1::OnBrowseShared);
    // Must come last, as it touches every widget made above. It also reads the wizard's core,
    // which has to be ready before this page is built.
    Refresh();
}

void CDlgSMBEasySettingStep1::initializePage()
{
    // Forgets the page chosen by an earlier Next, so that nextId goes by the check box again.
    m_target = 0;
    Refresh();
    m_saveIn->setFocus();
}

void CDlgSMBEasySettingStep1::Refresh()
{
    const auto& p = m_wizard.Core().GetPage1();
    ShowText(m_saveIn, p.saveInFolder);
    ShowText(m_shared, p.sharedFolder);
    ShowText(m_shareName, p.shareName);
    m_useSaveIn->setChecked(p.useSaveInFolder);
    m_useSaveIn->setEnabled(p.useSaveInFolderEnabled);
    m_shared->setEnabled(p.sharedFolderEnabled);
    m_shared->setReadOnly(p.sharedFolderReadOnly);
    m_sharedBrowse->setEnabled(p.sharedBrowseEnabled);
    m_autoShare->setChecked(p.autoShareBox);
    m_autoShare->setEnabled(p.autoShareEnabled);
    m_shareName->setEnabled(p.shareNameEnabled);
    m_shareName->setReadOnly(p.shareNameReadOnly);
    // A hint of 0 means there is nothing to say, and the label is hidden; any other value is the
    // ID of the string to show.
    const int hint = m_wizard.Core().ShareNameHint();
    m_shareNameHint->setText(hint != 0 ? abe::Str(hint) : QString());
    m_shareNameHint->setVisible(hint != 0);
    // Makes QWizard ask isComplete again, so the Next button follows the core's state after each
    // edit.
    Q_EMIT completeChanged();
}

// Reads the text from the widget rather than from a signal argument, so typing, dropping and
// browsing can share it.
void CDlgSMBEasySettingStep1::OnSaveInEdited()
{
    m_wizard.Core().SetSaveInFolder(m_saveIn->text());
    Refresh();
}

void CDlgSMBEasySettingStep1::OnSharedEdited()
{
    m_wizard.Core().SetSharedFolder(m_shared->text());
    Refresh();
}

void CDlgSMBEasySettingStep1::OnBrowseSaveIn()
{
    const QString folder = m_wizard.ChooseFolder(abe::Str(106), m_saveIn->text());
    // An empty result leaves the folder as it was.
    if (folder.isEmpty())
        return;
    // setText does not send textEdited, so the handler is called by hand. Without that the core
    // would keep the old folder, and the next Refresh would put it back into the edit.
    m_saveIn->setText(folder.left(kMaxFolder));
    OnSaveInEdited();
}

void CDlgSMBEasySettingStep1::OnBrowseShared()
{
    const QString folder = m_wizard.ChooseFolder(abe::Str(61318), m_shared->text());
    if (folder.isEmpty())
        return;
    // Cut to 259 characters, the same limit that typing has.
    m_shared->setText(folder.left(kMaxFolder));
    OnSharedEdited();
}

bool CDlgSMBEasySettingStep1::isComplete() const
{
    return m_wizard.Core().CanLeavePage1();
}

// QWizard calls this when Next is pressed, before it asks nextId for the page to open. Refresh
// runs even if the page stays, so that whatever the core changed in its answer is shown. PageStay
// returns false and keeps the user here.
bool CDlgSMBEasySettingStep1::validatePage()
{
    m_target = m_wizard.Core().NextFromPage1();
    Refresh();
    return m_target != abe::CSMBEasySettingCore::PageStay;
}

// QWizard also asks this before Next is pressed, while m_target is still 0. The answer is then a
// forecast: Page3 if the core's auto-share box is on, otherwise Page2. Once validatePage has run,
// the core's own answer takes its place.
int CDlgSMBEasySettingStep1::nextId() const
{
    if (m_target != 0)
        return m_target;
    return m_wizard.Core().GetPage1().autoShareBox ? CDlgSMBEasySettingWizard::Page3 : CDlgSMBEasySettingWizard::Page2;
}
