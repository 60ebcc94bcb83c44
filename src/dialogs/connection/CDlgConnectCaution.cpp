/*
 * Builds a one-button warning box: the style's warning icon beside the message text, an optional
 * line naming the device, and a check box whose state the caller reads once the dialog has closed.
 */
#include "dialogs/connection/CDlgConnectCaution.h"

#include "resources/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

CDlgConnectCaution::CDlgConnectCaution(const QString& device, QWidget* parent)
    : QDialog(parent), m_icon(new QLabel(this)), m_chkNoMore(new QCheckBox(abe::DlgStr(kDialogId, 1031), this))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    m_icon->setObjectName(QStringLiteral("icoCaution"));
    // Size and icon both come from the current style, so the dialog matches the platform's own
    // message boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    m_chkNoMore->setObjectName(QStringLiteral("chkDoNotShow"));

    auto* text = new QLabel(abe::DlgStr(kDialogId, 65535), this);
    text->setObjectName(QStringLiteral("lblText"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(text);
    if (!device.isEmpty()) {
        auto* deviceLine = new QLabel(device, this);
        deviceLine->setObjectName(QStringLiteral("lblDevice"));
        // A QLabel guesses the text format by default; plain text shows a device name with markup
        // characters in it literally.
        deviceLine->setTextFormat(Qt::PlainText);
        deviceLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(deviceLine);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_chkNoMore);
    layout->addWidget(buttons);
}

bool CDlgConnectCaution::IsSuppressChecked() const
{
    // Still valid after exec() returns, because the check box lives as long as the dialog.
    return m_chkNoMore->isChecked();
}
