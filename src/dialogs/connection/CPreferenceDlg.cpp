/*
 * Edits three search settings in line edits that are filled from CUserInfo when the dialog is
 * built. The arrow buttons go through Step(), which changes only the text of the time field.
 * accept() checks the subnet first and the time second, stops at the first refusal, and writes all
 * three values once both have passed. A refused OK or a Cancel therefore leaves the settings as
 * they were.
 */
#include "dialogs/connection/CPreferenceDlg.h"

#include "discovery/DeviceAddress.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Limits of the search time in seconds, both included; the arrows and the check on OK share them.
constexpr int kMinSeconds = 1;
constexpr int kMaxSeconds = 60;
} // namespace

CPreferenceDlg::CPreferenceDlg(CUserInfo* userInfo, abe::IUserPrompt* prompt, QWidget* parent)
    : QDialog(parent), m_userInfo(userInfo), m_prompt(prompt), m_edtSubnet(new QLineEdit(this)),
      m_edtTime(new QLineEdit(this)), m_spinUp(new QToolButton(this)), m_spinDown(new QToolButton(this)),
      m_edtCommunity(new QLineEdit(this))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    m_edtSubnet->setObjectName(QStringLiteral("edtSubnet"));
    m_edtTime->setObjectName(QStringLiteral("edtSearchTime"));
    m_edtCommunity->setObjectName(QStringLiteral("edtCommunity"));
    m_spinUp->setObjectName(QStringLiteral("spinUp"));
    m_spinDown->setObjectName(QStringLiteral("spinDown"));
    m_spinUp->setArrowType(Qt::UpArrow);
    m_spinDown->setArrowType(Qt::DownArrow);

    m_edtCommunity->setMaxLength(255);
    m_edtCommunity->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edtTime->setMaxLength(2);
    // The pattern bars anything but digits, yet it lets through an empty field, 0 and 61 to 99, so
    // accept() still has to check the range.
    m_edtTime->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));

    m_edtCommunity->setText(m_userInfo->GetCommunityName());
    m_edtTime->setText(QString::number(m_userInfo->GetDiscoveryTimeOut()));
    m_edtSubnet->setText(m_userInfo->GetSubnet());
    connect(m_spinUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_spinDown, &QToolButton::clicked, this, [this] { Step(-1); });

    auto* grid = new QGridLayout;
    // Makes a caption and ties it to its field, so the caption's mnemonic key moves the focus
    // there.
    const auto label = [this](int control, QWidget* buddy) {
        auto* l = new QLabel(abe::DlgStr(kDialogId, control), this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(515, m_edtSubnet), 0, 0);
    grid->addWidget(m_edtSubnet, 0, 1, 1, 2);
    grid->addWidget(label(516, m_edtTime), 1, 0);
    auto* time = new QHBoxLayout;
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(m_spinUp);
    spin->addWidget(m_spinDown);
    time->addWidget(m_edtTime);
    time->addLayout(spin);
    time->addWidget(new QLabel(abe::DlgStr(kDialogId, 65535), this));
    time->addStretch();
    grid->addLayout(time, 1, 1, 1, 2);
    grid->addWidget(label(519, m_edtCommunity), 2, 0);
    grid->addWidget(m_edtCommunity, 2, 1, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton(abe::DlgStr(kDialogId, 521), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CPreferenceDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(kHelpTopic); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CPreferenceDlg::Step(int delta)
{
    bool ok = false;
    const int value = m_edtTime->text().toInt(&ok);
    // The result is held within the limits: 59 steps up to 60 and stays there, and 75 with the
    // down arrow becomes 60, not 74. An empty field does not convert, so either arrow sets it to
    // 1.
    m_edtTime->setText(QString::number(std::clamp(ok ? value + delta : kMinSeconds, kMinSeconds, kMaxSeconds)));
}

void CPreferenceDlg::accept()
{
    const QString subnet = m_edtSubnet->text();
    // The subnet is optional: an empty one skips the address rule. A refused one stays as typed,
    // selected for correction.
    if (!subnet.isEmpty() && !abe::IsValidDeviceAddress(subnet)) {
        m_prompt->Message(522, abe::MsgButtons::Ok, abe::MsgIcon::Information);
        m_edtSubnet->selectAll();
        m_edtSubnet->setFocus();
        return;
    }
    bool ok = false;
    const int seconds = m_edtTime->text().toInt(&ok);
    // An empty field fails through ok, numbers such as 0 or 61 through the limits.
    if (!ok || seconds < kMinSeconds || seconds > kMaxSeconds) {
        m_prompt->Message(524, abe::MsgButtons::Ok, abe::MsgIcon::Information);
        // Unlike the subnet, a refused time is replaced by the stored one.
        m_edtTime->setText(QString::number(m_userInfo->GetDiscoveryTimeOut()));
        m_edtTime->selectAll();
        m_edtTime->setFocus();
        return;
    }
    // Nothing is written above this point, so a refusal cannot leave the settings half changed.
    // The community name has no check of its own.
    m_userInfo->SetDiscoveryTimeOut(seconds);
    m_userInfo->SetCommunityName(m_edtCommunity->text());
    // The check was made on the text as typed; what is stored is the form DecimalIPv4Address()
    // returns.
    m_userInfo->SetSubnet(abe::DecimalIPv4Address(subnet));
    QDialog::accept();
}
