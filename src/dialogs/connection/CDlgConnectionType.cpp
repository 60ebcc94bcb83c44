/*
 * Lets the user pick one of three ways to start and obtains a device address before closing when
 * the network is picked. The radio buttons' group ids are the Selection values, so the group
 * itself holds the choice. OK runs accept(), which calls the address asker for the network only;
 * the caller reads the selection, address and save flag afterwards.
 */
#include "dialogs/connection/CDlgConnectionType.h"

#include "dialogs/connection/CIPAddrDlg.h"
#include "resources/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CDlgConnectionType::CDlgConnectionType(CUserInfo* userInfo, abe::IUserPrompt* prompt, QWidget* parent)
    : QDialog(parent), m_userInfo(userInfo), m_prompt(prompt), m_radios(new QButtonGroup(this)),
      m_chkSave(new QCheckBox(abe::DlgStr(kDialogId, 1113), this))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    m_chkSave->setObjectName(QStringLiteral("chkSave"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(abe::DlgStr(kDialogId, 1109), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    const char* names[] = {"radUsb", "radNetwork", "radOffline"};
    // One index serves three lists: the id in the group, the object name and the string id.
    // kNetwork = 1 gives "radNetwork" with text 1111, so the enum's order must match the other
    // two.
    for (int i = kUsb; i <= kOffline; ++i) {
        auto* radio = new QRadioButton(abe::DlgStr(kDialogId, 1110 + i), this);
        radio->setObjectName(QLatin1String(names[i]));
        m_radios->addButton(radio, i);
        layout->addWidget(radio);
    }
    m_radios->button(kUsb)->setChecked(true);
    layout->addWidget(m_chkSave);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton(abe::DlgStr(kDialogId, 1080), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgConnectionType::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(kHelpTopic); });
    layout->addWidget(buttons);

    m_askAddress = [this](QString& address) {
        CIPAddrDlg dialog(m_userInfo, m_prompt, address, this);
        // Help requests of the nested dialog leave through this dialog's own signal, so a caller
        // connects only once.
        connect(&dialog, &CIPAddrDlg::HelpRequested, this, &CDlgConnectionType::HelpRequested);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        address = dialog.Address();
        return true;
    };
}

void CDlgConnectionType::SetSelection(int connectType)
{
    // An id without a button, such as -1 or 3, yields null here and falls back to USB.
    QAbstractButton* button = m_radios->button(connectType);
    (button != nullptr ? button : m_radios->button(kUsb))->setChecked(true);
}

int CDlgConnectionType::GetSelection() const
{
    return m_radios->checkedId();
}

void CDlgConnectionType::SetSaveChecked(bool save)
{
    m_chkSave->setChecked(save);
}

bool CDlgConnectionType::IsSaveChecked() const
{
    return m_chkSave->isChecked();
}

void CDlgConnectionType::accept()
{
    if (GetSelection() == kNetwork) {
        // The asker works on a copy, so a cancelled one cannot change the stored address.
        QString address = m_address;
        if (!m_askAddress(address))
            return;
        m_address = address;
    }
    QDialog::accept();
}
