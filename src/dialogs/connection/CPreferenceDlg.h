#pragma once

#include "resources/HelpContexts.h"

#include <QDialog>

class CUserInfo;
class QLineEdit;
class QToolButton;
namespace abe {
class IUserPrompt;
}

// "Search Criteria" (dialog 506): the subnet, search time and community name of device searches.
// OK writes them to the settings only when the subnet and the search time are valid.
class CPreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 506;
    static constexpr int kHelpTopic = abe::HELP_SEARCH_CRITERIA;

    CPreferenceDlg(CUserInfo* userInfo, abe::IUserPrompt* prompt, QWidget* parent = nullptr);

    void accept() override;

Q_SIGNALS:
    void HelpRequested(int topic);

private:
    void Step(int delta);

    CUserInfo* m_userInfo;
    abe::IUserPrompt* m_prompt;
    QLineEdit* m_edtSubnet; // 514
    QLineEdit* m_edtTime;   // 517
    QToolButton* m_spinUp;  // 518, the spin control's two halves
    QToolButton* m_spinDown;
    QLineEdit* m_edtCommunity; // 520
};
