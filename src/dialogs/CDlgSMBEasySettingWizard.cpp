#include "dialogs/CDlgSMBEasySettingWizard.h"

#include "dialogs/CDlgSMBEasySettingStep1.h"
#include "dialogs/CDlgSMBEasySettingStep2.h"
#include "dialogs/CDlgSMBEasySettingStep3.h"
#include "dialogs/DlgIcons.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QFileDialog>

CDlgSMBEasySettingWizard::CDlgSMBEasySettingWizard(abe::CScanShare& scanShare, abe::CQuickSettingState& state,
                                                   abe::IUserPrompt& prompt, CAdrShareData& record, QWidget* parent)
    : QWizard(parent), m_core(scanShare, state, prompt, record)
{
    setObjectName(QStringLiteral("CDlgSMBEasySettingWizard"));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setWindowTitle(abe::DlgStr(184, 0));
    setWindowIcon(abe::DialogIcon(135));

    m_step1 = new CDlgSMBEasySettingStep1(*this);
    m_step2 = new CDlgSMBEasySettingStep2(*this);
    m_step3 = new CDlgSMBEasySettingStep3(*this);
    setPage(Page1, m_step1);
    setPage(Page2, m_step2);
    setPage(Page3, m_step3);
    setStartId(Page1);
    connect(this, &QWizard::helpRequested, this, &CDlgSMBEasySettingWizard::OnHelp);
}

CDlgSMBEasySettingWizard::~CDlgSMBEasySettingWizard() = default;

QString CDlgSMBEasySettingWizard::ChooseFolder(const QString& title, const QString& start)
{
    if (m_chooseFolder)
        return m_chooseFolder(title, start);
    return QFileDialog::getExistingDirectory(currentPage(), title, start, QFileDialog::ShowDirsOnly);
}

void CDlgSMBEasySettingWizard::accept()
{
    m_core.Finish();
    QWizard::accept();
}

void CDlgSMBEasySettingWizard::OnHelp()
{
    static constexpr int kContexts[] = {abe::HELP_WIZARD_FOLDER, abe::HELP_WIZARD_USER, abe::HELP_WIZARD_CONFIRM};
    const int id = currentId();
    if (id >= Page1 && id <= Page3)
        abe::OpenHelpTopic(kContexts[id - Page1]);
}
