/*
 * Lets the user edit the program settings and stores them only after OK. Run copies the stored
 * values into the public members, the first show event moves them into the controls, accept moves
 * them back, and Run then writes them. The reset button only sets a flag on the way, so Cancel
 * drops it together with the other edits.
 */
#include "dialogs/CDlgConfiguration.h"
#include "dialogs/ScreenFit.h"

#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Texts are looked up by dialog number and control number. The buttons repeat their control number
// in the object name, while 65535 down to 65531 serve the group titles, the label and the Help
// text.
constexpr int kDialogId = 130;
constexpr int kWriteGroup = 2670;
constexpr int kPreviewSave = 2671;
constexpr int kPreviewDistribute = 2672;
constexpr int kBackup = 2673;
constexpr int kBackupsKept = 2674;
} // namespace

CDlgConfiguration::CDlgConfiguration(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"CDlgConfiguration"_s);
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    abe::KeepOnScreen(this);

    // Radio buttons with the same parent exclude each other, so each pair needs its own group box
    // as parent; under one parent the assignment and search choices would clear one another.
    auto* assignment = new QGroupBox(abe::DlgStr(kDialogId, 65535), this);
    m_radioSmallest = new QRadioButton(abe::DlgStr(kDialogId, 1006), assignment);
    m_radioSmallest->setObjectName(u"radio1006"_s);
    m_radioLargest = new QRadioButton(abe::DlgStr(kDialogId, 1007), assignment);
    m_radioLargest->setObjectName(u"radio1007"_s);
    auto* assignmentLayout = new QVBoxLayout(assignment);
    assignmentLayout->addWidget(m_radioSmallest);
    assignmentLayout->addWidget(m_radioLargest);

    auto* search = new QGroupBox(abe::DlgStr(kDialogId, 65534), this);
    m_radioRealTime = new QRadioButton(abe::DlgStr(kDialogId, 1026), search);
    m_radioRealTime->setObjectName(u"radio1026"_s);
    m_radioOnEnter = new QRadioButton(abe::DlgStr(kDialogId, 1027), search);
    m_radioOnEnter->setObjectName(u"radio1027"_s);
    auto* searchLayout = new QHBoxLayout(search);
    searchLayout->addWidget(m_radioRealTime);
    searchLayout->addWidget(m_radioOnEnter);
    searchLayout->addStretch();

    auto* reset = new QGroupBox(abe::DlgStr(kDialogId, 65533), this);
    auto* resetLabel = new QLabel(abe::DlgStr(kDialogId, 65532), reset);
    resetLabel->setWordWrap(true);
    m_btnReset = new QPushButton(abe::DlgStr(kDialogId, 1088), reset);
    m_btnReset->setObjectName(u"button1088"_s);
    auto* resetLayout = new QHBoxLayout(reset);
    resetLayout->addWidget(resetLabel, 1);
    resetLayout->addWidget(m_btnReset);

    auto* writes = new QGroupBox(abe::Str(kWriteGroup), this);
    m_checkPreviewSave = new QCheckBox(abe::Str(kPreviewSave), writes);
    m_checkPreviewSave->setObjectName(u"checkPreviewSave"_s);
    m_checkPreviewDistribute = new QCheckBox(abe::Str(kPreviewDistribute), writes);
    m_checkPreviewDistribute->setObjectName(u"checkPreviewDistribute"_s);
    m_checkBackup = new QCheckBox(abe::Str(kBackup), writes);
    m_checkBackup->setObjectName(u"checkBackup"_s);
    auto* keptLabel = new QLabel(abe::Str(kBackupsKept), writes);
    m_spinBackupsKept = new QSpinBox(writes);
    m_spinBackupsKept->setObjectName(u"spinBackupsKept"_s);
    // The spin box clamps what it is given: a stored count of 0 is shown as 1 and is saved as 1
    // after OK.
    m_spinBackupsKept->setRange(1, 999);
    keptLabel->setBuddy(m_spinBackupsKept);
    connect(m_checkBackup, &QCheckBox::toggled, m_spinBackupsKept, &QWidget::setEnabled);
    auto* keptLayout = new QHBoxLayout;
    keptLayout->addSpacing(20);
    keptLayout->addWidget(keptLabel);
    keptLayout->addWidget(m_spinBackupsKept);
    keptLayout->addStretch();
    auto* writesLayout = new QVBoxLayout(writes);
    writesLayout->addWidget(m_checkPreviewSave);
    writesLayout->addWidget(m_checkPreviewDistribute);
    writesLayout->addWidget(m_checkBackup);
    writesLayout->addLayout(keptLayout);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Help)->setText(abe::DlgStr(kDialogId, 65531));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgConfiguration::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgConfiguration::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { abe::OpenHelpTopic(kHelpContext); });
    connect(m_btnReset, &QPushButton::clicked, this, &CDlgConfiguration::OnReset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(assignment);
    layout->addWidget(search);
    layout->addWidget(reset);
    layout->addWidget(writes);
    layout->addWidget(buttons);
}

CDlgConfiguration::~CDlgConfiguration() = default;

// Any assignment other than 1 selects "largest", and any search mode other than 0 selects
// real-time, so one button of each pair is checked whatever was stored.
void CDlgConfiguration::InitControls()
{
    m_bInitialised = true;
    (m_nAssignment == 1 ? m_radioSmallest : m_radioLargest)->setChecked(true);
    (m_nSearchMode != 0 ? m_radioRealTime : m_radioOnEnter)->setChecked(true);
    // There is something to reset only while a saved connection exists and the button has not been
    // pressed yet.
    m_btnReset->setEnabled(m_nConTypeSave != 0 && !m_bReset);
    m_checkPreviewSave->setChecked(m_guards.previewSave);
    m_checkPreviewDistribute->setChecked(m_guards.previewDistribute);
    m_checkBackup->setChecked(m_guards.backup);
    m_spinBackupsKept->setValue(m_guards.backupsKept);
    // Set directly because toggled fires only on a change: with backup off, the fresh check box is
    // already unchecked, no signal comes and the spin box would stay enabled.
    m_spinBackupsKept->setEnabled(m_guards.backup);
}

void CDlgConfiguration::showEvent(QShowEvent* event)
{
    // The controls are filled once. Without this test, hiding and showing the dialog again would
    // overwrite what the user had entered, as would showing it after an earlier call of
    // InitControls.
    if (!m_bInitialised)
        InitControls();
    QDialog::showEvent(event);
}

void CDlgConfiguration::OnReset()
{
    // Only notes the wish; accept clears the saved-connection value and Run clears the message
    // flags.
    m_bReset = true;
    m_btnReset->setEnabled(false);
}

void CDlgConfiguration::accept()
{
    // Writes back normalised values: an assignment of 3 or a search mode of 5 read from the
    // settings leaves here as 2 or 1.
    m_nAssignment = m_radioSmallest->isChecked() ? 1 : 2;
    m_nSearchMode = m_radioRealTime->isChecked() ? 1 : 0;
    if (m_bReset)
        m_nConTypeSave = 0;
    m_guards.previewSave = m_checkPreviewSave->isChecked();
    m_guards.previewDistribute = m_checkPreviewDistribute->isChecked();
    m_guards.backup = m_checkBackup->isChecked();
    m_guards.backupsKept = m_spinBackupsKept->value();
    QDialog::accept();
}

int CDlgConfiguration::Run(const CUserInfo& userInfo, QWidget* parent)
{
    ConfigRecord config;
    userInfo.GetConfig(config);
    CDlgConfiguration dlg(parent);
    dlg.m_nConfig1 = config.deviceAccess;
    dlg.m_nAssignment = config.newIdAssignment;
    dlg.m_nSearchMode = config.searchMode;
    dlg.m_nConTypeSave = userInfo.GetConTypeSave();
    dlg.m_guards = userInfo.GetDeviceWriteGuards();
    // Cancel returns before the first setter, so the stored settings stay as they were.
    if (dlg.exec() != QDialog::Accepted)
        return QDialog::Rejected;

    // Word 4 holds the suppressed messages. Only a reset clears them; otherwise they stay as
    // they were, so OK alone never switches the connection caution on or off.
    ConfigRecord out;
    // No control edits this value; it is passed through so that writing the record does not
    // replace it with a default.
    out.deviceAccess = dlg.m_nConfig1;
    out.searchMode = dlg.m_nSearchMode;
    out.newIdAssignment = dlg.m_nAssignment;
    out.messageFlags = dlg.m_bReset ? 0u : config.messageFlags;
    userInfo.SetConfig(out);
    userInfo.SetConTypeSave(dlg.m_nConTypeSave != 0 ? 1 : 0);
    userInfo.SetDeviceWriteGuards(dlg.m_guards);
    return QDialog::Accepted;
}
