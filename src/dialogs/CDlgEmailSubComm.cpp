/*
 * Edits the subject and body held in a record that the caller owns and must keep alive as long as
 * the dialog. The constructor loads both texts into the edits, and accept checks them and writes
 * them back. Because both checks come before the first write, Cancel or a failed check leaves the
 * record as it was. The body passes through BodyFromEdit in both directions, so the edit and the
 * record use the same form of line break.
 */
#include "dialogs/CDlgEmailSubComm.h"

#include "dialogs/CDlgCtrlEdit.h"
#include "dialogs/CDlgMultiLineEdit.h"
#include "dialogs/DlgIcons.h"
#include "model/AdrValidation.h"
#include "model/CAdrSubComm.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDialogId = 133;
constexpr int kHelpContext = abe::HELP_EMAIL_MESSAGE_SETTINGS;
} // namespace

CDlgEmailSubComm::CDlgEmailSubComm(CAdrSubComm& record, abe::IUserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_record(record), m_prompt(prompt)
{
    setObjectName(QStringLiteral("CDlgEmailSubComm"));
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    setWindowIcon(abe::DialogIcon(173));

    auto* icon = new QLabel(this);
    icon->setPixmap(abe::DialogIcon(173).pixmap(32, 32));
    auto* intro = new QLabel(abe::DlgStr(kDialogId, 1025), this);
    m_subject = new CDlgCtrlEdit(this);
    m_subject->setObjectName(QStringLiteral("subjectEdit"));
    m_subject->setMaxLength(CAdrSubComm::kMaxSubject);
    m_subject->setText(record.GetSubject());
    m_body = new CDlgMultiLineEdit(this);
    m_body->setObjectName(QStringLiteral("bodyEdit"));
    // The edit holds Qt's line breaks; each counts as the CR LF pair it is on the device.
    m_body->setPlainText(BodyFromEdit(record.GetBody()));
    m_body->SetMaxLength(CAdrSubComm::kMaxBody, true);
    auto* subjectLabel = new QLabel(abe::DlgStr(kDialogId, 65535), this);
    subjectLabel->setBuddy(m_subject);
    auto* bodyLabel = new QLabel(abe::DlgStr(kDialogId, 65534), this);
    bodyLabel->setBuddy(m_body);

    auto* ok = new QPushButton(abe::DlgStr(kDialogId, 1), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(abe::DlgStr(kDialogId, 2), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* help = new QPushButton(abe::DlgStr(kDialogId, 1080), this);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(ok, &QPushButton::clicked, this, &CDlgEmailSubComm::accept);
    // Cancel goes straight to reject; nothing has been written to the record by then.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(intro, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(subjectLabel, 0, 0);
    grid->addWidget(m_subject, 0, 1);
    grid->addWidget(bodyLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_body, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    // The grid takes the spare height when the dialog grows, which gives the room to the body
    // edit.
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    m_subject->setFocus();
}

QString CDlgEmailSubComm::BodyFromEdit(const QString& text)
{
    QString body = text;
    // Carriage returns are removed, not replaced, so a CR LF pair leaves one line feed and not
    // two: "a\r\nb" becomes "a\nb".
    body.remove(u'\r');
    // Qt's own paragraph and line separators are line breaks as well.
    body.replace(QChar(QChar::ParagraphSeparator), u'\n');
    body.replace(QChar(QChar::LineSeparator), u'\n');
    return body;
}

void CDlgEmailSubComm::accept()
{
    const QString subject = m_subject->text();
    // On failure the text is selected and focused, so the user can retype it at once; the body is
    // not checked until the subject passes.
    if (!CheckField(m_prompt, AdrField::EmailSubject, subject)) {
        m_subject->selectAll();
        m_subject->setFocus();
        return;
    }
    // The converted text is the one that is both checked and stored, so the check sees exactly
    // what the record receives.
    const QString body = BodyFromEdit(m_body->toPlainText());
    if (!CheckField(m_prompt, AdrField::EmailBody, body)) {
        m_body->selectAll();
        m_body->setFocus();
        return;
    }
    // Reached only when both texts have passed, so the record never gets a new subject with a
    // refused body.
    m_record.SetSubject(subject);
    m_record.SetBody(body);
    QDialog::accept();
}
