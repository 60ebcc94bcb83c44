/*
 * Builds a password prompt whose text leaves through a single call. SetRequest fills in who is
 * asking before the dialog is shown, and TakePassword fetches the typed text afterwards and
 * empties the edit. Once TakePassword has run, a further call returns an empty string.
 */
#include "dialogs/CDlgDevicePassword.h"

#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The library's password prompt has no template of its own; its texts use this number.
constexpr int kDialogId = 900;
constexpr int kPassword = 152;
constexpr int kCaption = 57344;
constexpr int kAsksAtAddress = 2010;
constexpr int kAsksOverUsb = 2011;
constexpr int kRefused = 2012;
// The library takes at most 255 bytes of UTF-8; 63 characters fit in any encoding.
constexpr int kMaxLength = 63;
} // namespace

CDlgDevicePassword::CDlgDevicePassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"CDlgDevicePassword"_s);
    setWindowTitle(abe::Str(kCaption));

    m_request = new QLabel(this);
    m_request->setObjectName(u"requestText"_s);
    m_request->setWordWrap(true);
    // Stays hidden until SetRequest supplies a text, so a prompt without a request shows no blank
    // line at the top.
    m_request->hide();
    auto* text = new QLabel(abe::DlgStr(kDialogId, 65535), this);
    text->setWordWrap(true);
    m_editPassword = new QLineEdit(this);
    m_editPassword->setObjectName(u"editPassword"_s);
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_editPassword->setMaxLength(kMaxLength);
    // Asks input methods not to predict from the text or keep it in their own storage.
    m_editPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);

    auto* form = new QFormLayout;
    form->addRow(abe::Str(kPassword), m_editPassword);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDevicePassword::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDevicePassword::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_request);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_editPassword->setFocus();
}

CDlgDevicePassword::~CDlgDevicePassword()
{
    // Covers the ways out that never reach TakePassword, such as Cancel.
    m_editPassword->clear();
}

void CDlgDevicePassword::SetRequest(const QString& address, bool retry)
{
    QString text = address.isEmpty() ? abe::Str(kAsksOverUsb) : abe::FormatStr(kAsksAtAddress, {address});
    // The refusal goes on its own line above the question, so the user still sees which device
    // asks.
    if (retry)
        text = abe::Str(kRefused) + u'\n' + text;
    m_request->setText(text);
    m_request->show();
}

QString CDlgDevicePassword::TakePassword()
{
    // The copy has to be taken before the edit is cleared.
    QString password = m_editPassword->text();
    m_editPassword->clear();
    return password;
}
