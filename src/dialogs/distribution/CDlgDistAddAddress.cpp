/*
 * Asks for one device address and checks it against a list it only reads; adding it is left to the
 * caller. accept() normalises the text first, then lets an empty one through, refuses an invalid
 * or already listed one by way of Refuse(), and otherwise stores it for Address().
 */
#include "dialogs/distribution/CDlgDistAddAddress.h"

#include "discovery/DeviceAddress.h"
#include "distribution/CDistDeviceList.h"
#include "document/IDocGateway.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kMaxAddressLength = 256;
constexpr int kInvalidAddress = 522;
constexpr int kDuplicateAddress = 157;
constexpr int kAddressLabel = 65535;
constexpr int kNetwork = 1;

} // namespace

// The list is held by reference, so it must outlive the dialog.
CDlgDistAddAddress::CDlgDistAddAddress(const CDistDeviceList& list, abe::IUserPrompt* prompt, QWidget* parent)
    : QDialog(parent), m_list(list), m_prompt(prompt), m_edtAddress(new QLineEdit(this))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    m_edtAddress->setObjectName(QStringLiteral("edtAddress"));
    // Any text may be typed; OK applies the address rule.
    m_edtAddress->setMaxLength(kMaxAddressLength);
    m_edtAddress->setAttribute(Qt::WA_InputMethodEnabled, false);

    auto* label = new QLabel(abe::DlgStr(kDialogId, kAddressLabel), this);
    label->setBuddy(m_edtAddress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDistAddAddress::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDistAddAddress::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_edtAddress, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    m_edtAddress->setFocus();
    // Only the width is fixed; the height comes from the layout, which must be in place before
    // sizeHint() is asked.
    resize(360, sizeHint().height());
}

void CDlgDistAddAddress::accept()
{
    // Kept in plain decimal: a padded part must neither reach another device nor hide a duplicate.
    const QString text = abe::DecimalIPv4Address(m_edtAddress->text());
    // Tested before the address rule, so an empty text is never reported as invalid.
    if (text.isEmpty()) {
        m_address.clear();
        QDialog::accept();
        return;
    }
    if (!abe::IsValidDeviceAddress(text)) {
        Refuse(kInvalidAddress);
        return;
    }
    // The normalised text is compared, the same form that is stored below.
    if (m_list.Contains(text)) {
        Refuse(kDuplicateAddress, abe::DeviceLabel(kNetwork, text));
        return;
    }
    m_address = text;
    QDialog::accept();
}

void CDlgDistAddAddress::Refuse(int stringId, const QString& device)
{
    // Without a device name the message stands alone; only the duplicate case passes one.
    if (device.isEmpty())
        m_prompt->Message(stringId, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    else
        m_prompt->MessageDetail(stringId, device, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    // The dialog stays open with the text selected, so typing replaces it.
    m_edtAddress->selectAll();
    m_edtAddress->setFocus();
}
