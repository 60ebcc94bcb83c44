/*
 * Puts three pages around one core object, which the pages reach through Core(), and leaves the
 * navigation to QWizard. Finishing goes through accept(), where the core completes its work before
 * the dialog closes. Page changes and the Help button are handled by two slots connected in the
 * constructor.
 */
#include "dialogs/CDlgSMBEasySettingWizard.h"

#include "dialogs/CDlgSMBEasySettingStep1.h"
#include "dialogs/CDlgSMBEasySettingStep2.h"
#include "dialogs/CDlgSMBEasySettingStep3.h"
#include "dialogs/DlgIcons.h"
#include "dialogs/ScreenFit.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QFileDialog>
#include <QLabel>

#include <algorithm>

CDlgSMBEasySettingWizard::CDlgSMBEasySettingWizard(abe::CScanShare& scanShare, abe::CQuickSettingState& state,
                                                   abe::IUserPrompt& prompt, CAdrShareData& record, QWidget* parent)
    : QWizard(parent), m_core(scanShare, state, prompt, record)
{
    setObjectName(QStringLiteral("CDlgSMBEasySettingWizard"));
    abe::KeepOnScreen(this);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setWindowTitle(abe::DlgStr(184, 0));
    setWindowIcon(abe::DialogIcon(135));

    // The pages are children of the wizard, which deletes them in its base class, after the member
    // m_core is gone. A page's destructor must therefore not use Core().
    m_step1 = new CDlgSMBEasySettingStep1(*this);
    m_step2 = new CDlgSMBEasySettingStep2(*this);
    m_step3 = new CDlgSMBEasySettingStep3(*this);
    setPage(Page1, m_step1);
    setPage(Page2, m_step2);
    setPage(Page3, m_step3);
    setStartId(Page1);
    connect(this, &QWizard::helpRequested, this, &CDlgSMBEasySettingWizard::OnHelp);
    connect(this, &QWizard::currentIdChanged, this, &CDlgSMBEasySettingWizard::FitSubTitle);
}

CDlgSMBEasySettingWizard::~CDlgSMBEasySettingWizard() = default;

// An installed chooser takes the place of the system dialog. Cancelling the system dialog gives an
// empty string, so callers must take empty as no choice.
QString CDlgSMBEasySettingWizard::ChooseFolder(const QString& title, const QString& start)
{
    if (m_chooseFolder)
        return m_chooseFolder(title, start);
    return QFileDialog::getExistingDirectory(currentPage(), title, start, QFileDialog::ShowDirsOnly);
}

void CDlgSMBEasySettingWizard::accept()
{
    // Comes before QWizard::accept(), so the core is done by the time the accepted signal or a
    // return from exec() reaches the caller.
    m_core.Finish();
    QWizard::accept();
}

void CDlgSMBEasySettingWizard::FitSubTitle()
{
    // The header keeps room for two lines of a page's subtitle; a longer (translated) one gets
    // the lines it needs instead of being cut.
    const QWizardPage* page = currentPage();
    if (!page || page->subTitle().isEmpty())
        return;
    // QWizard offers no access to its header labels, so the subtitle's label is recognised by its
    // content: word wrap, exactly the page's subtitle, and a place outside the page itself.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->wordWrap() && label->text() == page->subTitle() && !page->isAncestorOf(label)) {
            const int width = std::max(label->width(), label->minimumWidth());
            // Measured before the minimum height changes. If the label is 30 high and needs 45,
            // extra is 15 and both header and wizard grow by 15; at zero or less they keep their
            // size.
            const int extra = label->heightForWidth(width) - label->height();
            label->setMinimumHeight(label->heightForWidth(width));
            // The header around it and the wizard grow by the lines added.
            if (QWidget* header = label->parentWidget(); extra > 0 && header && header != this) {
                header->setMinimumHeight(header->height() + extra);
                resize(this->width(), height() + extra);
            }
        }
    }
}

void CDlgSMBEasySettingWizard::OnHelp()
{
    // Kept in page order, because the index is the distance from Page1: Page3 gives 2. An id
    // outside the three pages opens nothing.
    static constexpr int kContexts[] = {abe::HELP_WIZARD_FOLDER, abe::HELP_WIZARD_USER, abe::HELP_WIZARD_CONFIRM};
    const int id = currentId();
    if (id >= Page1 && id <= Page3)
        abe::OpenHelpTopic(kContexts[id - Page1]);
}
