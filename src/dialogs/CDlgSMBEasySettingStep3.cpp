/*
 * Shows the collected settings as rows of item and value on the last page. The rows are read from
 * the core each time the page is entered, so values changed after going Back appear on the next
 * visit.
 */
#include "dialogs/CDlgSMBEasySettingStep3.h"

#include "dialogs/CElidedTipDelegate.h"

#include "dialogs/CDlgSMBEasySettingWizard.h"
#include "resources/StringTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

CDlgSMBEasySettingStep3::CDlgSMBEasySettingStep3(CDlgSMBEasySettingWizard& wizard)
    : QWizardPage(&wizard), m_wizard(wizard)
{
    setObjectName(QStringLiteral("CDlgSMBEasySettingStep3"));
    setTitle(abe::Str(61307));
    setSubTitle(abe::Str(61308));
    // nextId() returns -1, which already ends the wizard here; the flag says so explicitly.
    setFinalPage(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("settingsList"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({abe::Str(107), abe::Str(108)});
    m_list->setColumnWidth(0, 150);
    m_list->setColumnWidth(1, 200);
    // A value wider than its column can still be read in full as a tooltip.
    CElidedTipDelegate::Install(m_list);
    auto* label = new QLabel(abe::DlgStr(186, 65535), this);
    label->setBuddy(m_list);

    auto* box = new QVBoxLayout(this);
    box->addWidget(label);
    box->addWidget(m_list, 1);
}

void CDlgSMBEasySettingStep3::initializePage()
{
    // Without this, a second visit would add the rows again below the old ones.
    m_list->clear();
    const auto rows = m_wizard.Core().Page3Rows();
    for (const auto& [item, setting] : rows)
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{item, setting}));
    // The item names are short: their column fits them, the settings get the rest.
    m_list->resizeColumnToContents(0);
}
