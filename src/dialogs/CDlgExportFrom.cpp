/*
 * Asks which of three address books to export and to which file, and keeps both answers for the
 * caller to read after the dialog is accepted. The file name edit controls the rest: its text
 * enables the start button, and accept does nothing while that button is disabled. OnBrowse only
 * puts a path into the edit, so a chosen path and a typed one follow the same route.
 */
#include "dialogs/CDlgExportFrom.h"

#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kDialogId = 183;
constexpr int kHelpContext = abe::HELP_EXPORT_SOURCE;

// "Text (*.a)|*.a|All (*.*)|*.*||" as Qt name filters: "Text (*.a);;All (*.*)".
QString QtFilter(const QString& filter)
{
    // The parts alternate between name and pattern. The closing double bar would yield empty
    // parts, which are skipped.
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList names;
    // Steps by two to take the names only: four parts give indexes 0 and 2. Qt reads the pattern
    // from the brackets inside the name, so the separate pattern is not needed. A last name
    // without a pattern is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        names.append(parts.at(i));
    return names.join(QStringLiteral(";;"));
}
} // namespace

CDlgExportFrom::CDlgExportFrom(bool printerAvailable, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlgExportFrom"));
    setWindowTitle(abe::DlgStr(kDialogId, 0));

    auto* title = new QLabel(abe::DlgStr(kDialogId, 1098), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont bold = font();
    bold.setBold(true);
    title->setFont(bold);
    auto* intro = new QLabel(abe::DlgStr(kDialogId, 1099), this);

    auto* box = new QGroupBox(abe::DlgStr(kDialogId, 1105), this);
    // The three radio buttons share the group box as parent, which makes them exclude one another.
    m_fax = new QRadioButton(abe::DlgStr(kDialogId, 1100), box);
    m_fax->setObjectName(QStringLiteral("faxRadio"));
    m_email = new QRadioButton(abe::DlgStr(kDialogId, 1101), box);
    m_email->setObjectName(QStringLiteral("emailRadio"));
    m_pcFax = new QRadioButton(abe::DlgStr(kDialogId, 1102), box);
    m_pcFax->setObjectName(QStringLiteral("pcFaxRadio"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_fax);
    boxLayout->addWidget(m_email);
    boxLayout->addWidget(m_pcFax);

    auto* fileLabel = new QLabel(abe::DlgStr(kDialogId, 1106), this);
    m_fileEdit = new QLineEdit(this);
    m_fileEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileLabel->setBuddy(m_fileEdit);
    auto* browse = new QPushButton(abe::DlgStr(kDialogId, 1104), this);
    browse->setObjectName(QStringLiteral("browseButton"));

    m_start = new QPushButton(abe::DlgStr(kDialogId, 1), this);
    m_start->setObjectName(QStringLiteral("okButton"));
    m_start->setDefault(true);
    auto* cancel = new QPushButton(abe::DlgStr(kDialogId, 2), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* help = new QPushButton(abe::DlgStr(kDialogId, 1080), this);
    help->setObjectName(QStringLiteral("helpButton"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_fileEdit, 1);
    fileRow->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addWidget(title);
    top->addWidget(intro);
    top->addWidget(box);
    top->addLayout(fileRow);
    top->addLayout(buttons);

    // One button is checked in either case, so accept always finds a source. Without a device only
    // the PC-FAX choice stays enabled.
    if (printerAvailable) {
        m_fax->setChecked(true);
    } else {
        m_pcFax->setChecked(true);
        m_fax->setEnabled(false);
        m_email->setEnabled(false);
    }
    // The edit starts empty and textChanged has not fired yet, so the first state is set by hand.
    m_start->setEnabled(false);

    connect(m_fileEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_start->setEnabled(!text.isEmpty()); });
    connect(browse, &QPushButton::clicked, this, &CDlgExportFrom::OnBrowse);
    connect(m_start, &QPushButton::clicked, this, &CDlgExportFrom::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });
}

void CDlgExportFrom::OnBrowse()
{
    QString path;
    // An empty path stands for a cancelled choice, from the chooser as well as from the file
    // dialog.
    if (m_chooser) {
        path = m_chooser();
    } else {
        QFileDialog dialog(this, QString(), abe::FileDialogFolder(m_fileEdit->text()));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user name a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt adds this suffix when the typed name has none.
        dialog.setDefaultSuffix(abe::Str(61276));
        dialog.setNameFilter(QtFilter(abe::Str(61274)));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
            // Only an accepted choice is remembered; cancelling does not reach this line.
            abe::RememberFileDialogChoice(path);
        }
    }
    // A cancelled choice keeps the path already in the edit.
    if (!path.isEmpty())
        m_fileEdit->setText(path);
}

void CDlgExportFrom::accept()
{
    if (!m_start->isEnabled())
        return; // Enter with no file name
    m_fileName = m_fileEdit->text();
    // The e-mail button is tested first, then the fax button, and PC-FAX is what remains. Both
    // results are stored before the base accept, so a handler of the accepted signal can already
    // read them.
    m_source = m_email->isChecked() ? SourceAioEmail : (m_fax->isChecked() ? SourceAioFax : SourcePcFax);
    QDialog::accept();
}
