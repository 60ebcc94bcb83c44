/*
 * Imports contacts from a vCard or CSV file into a copy of the address book, with a dialog for the
 * choices. RunContactImport loads the file, runs the dialog, then reads the file again with the
 * chosen options and files the contacts under a progress bar. The dialog's preview uses the same
 * CContactImport class and the same Options and Mapping, but on a throwaway object and a limited
 * number of rows. The result is filled only when the whole run succeeds.
 */
#include "dialogs/CDlgContactImport.h"
#include "dialogs/ScreenFit.h"

#include "model/UserPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace abe::contacts;

namespace {

constexpr int kCaption = 2860;
constexpr int kFileLabel = 2861;
constexpr int kFormatLabel = 2862;
// The ids run on from here: vCard 2863, Outlook 2864, Google 2865, Thunderbird 2866 and any other
// CSV 2867. formatName counts on that order.
constexpr int kFormatFirst = 2863; // vCard, Outlook, Google, Thunderbird, CSV
constexpr int kColumnsTitle = 2868;
constexpr int kColumn = 2869;
constexpr int kImportedAs = 2870;
constexpr int kFaxGoesTo = 2871;
constexpr int kNotImported = 2872;
constexpr int kAioFaxBook = 2873;
constexpr int kPcFaxBook = 2874;
constexpr int kEmailToPrinter = 2875;
constexpr int kAnyPhone = 2876;
constexpr int kDuplicates = 2877;
constexpr int kSkip = 2878;
constexpr int kReplace = 2879;
constexpr int kPreviewTitle = 2880;
constexpr int kBook = 2881;
constexpr int kNumberOrAddress = 2882;
constexpr int kResult = 2883;
constexpr int kAdded = 2884;
constexpr int kReplaced = 2885;
constexpr int kDuplicate = 2886;
constexpr int kSkippedBecause = 2887;
constexpr int kProgress = 2888;
constexpr int kImportButton = 2889;
constexpr int kEncodingLabel = 2890;
constexpr int kFileFilter = 2891;
constexpr int kCancelButton = 2919;
constexpr int kHelpButton = 2920;
// Field f takes string 2900 + f. String 2919 is the Cancel button, so there is room for 19 fields
// before the ranges collide.
constexpr int kFieldFirst = 2900;
constexpr int kEncodingFirst = 2921;
constexpr int kCancelled = 2844;
constexpr int kStrName = 61216;
constexpr int kStrCompany = 61227;
constexpr int kStrFax = 61206;
constexpr int kStrEmail = 61207;
constexpr int kStrLine = 2808;

QString formatName(const CContactFile& file)
{
    // The kind is tested first because the format tells only CSV layouts apart.
    if (file.Kind() == ContactFileKind::VCard)
        return abe::Str(kFormatFirst);
    switch (file.Format()) {
    case CsvFormat::Outlook:
        return abe::Str(kFormatFirst + 1);
    case CsvFormat::Google:
        return abe::Str(kFormatFirst + 2);
    case CsvFormat::Thunderbird:
        return abe::Str(kFormatFirst + 3);
    case CsvFormat::Unknown:
        break;
    }
    return abe::Str(kFormatFirst + 4);
}

// Names the book of a preview row; a kind that is not an import target gives an empty cell.
QString bookName(quint16 kind)
{
    switch (kind) {
    case ADR_PCFAX:
        return abe::Str(kPcFaxBook);
    case ADR_AIOFAX:
        return abe::Str(kStrFax);
    case ADR_AIOEMAIL:
        return abe::Str(kStrEmail);
    default:
        return {};
    }
}

QString outcomeText(const ImportRow& row)
{
    switch (row.outcome) {
    case ImportOutcome::Added:
        return abe::Str(kAdded);
    case ImportOutcome::Replaced:
        return abe::Str(kReplaced);
    case ImportOutcome::Duplicate:
        return abe::Str(kDuplicate);
    case ImportOutcome::Skipped:
        break;
    }
    // Only skipped rows get here; the reason and its detail are put into the text.
    return abe::FormatStr(kSkippedBecause, {ReasonText(row.reason, row.detail)});
}

} // namespace

QString CDlgContactImport::MappingSetting(const CContactFile& file)
{
    // The key comes from the file, so files with the same mapping key share one remembered
    // mapping.
    return QStringLiteral("ContactImportMapping/") + file.MappingKey();
}

// The file and the current book are held by reference and read again at each preview update, so
// both must outlive the dialog.
CDlgContactImport::CDlgContactImport(const CContactFile& file, const QString& path, const CAdrData& current,
                                     bool printerOnline, bool largest, QWidget* parent)
    : QDialog(parent)
    , m_file(file)
    , m_current(current)
    , m_largest(largest)
{
    setObjectName(QStringLiteral("CDlgContactImport"));
    setWindowTitle(abe::Str(kCaption));
    abe::KeepOnScreen(this);
    auto* layout = new QVBoxLayout(this);

    auto* about = new QFormLayout;
    about->addRow(abe::Str(kFileLabel), new QLabel(QFileInfo(path).fileName(), this));
    auto* format = new QLabel(formatName(file), this);
    format->setObjectName(QStringLiteral("formatLabel"));
    about->addRow(abe::Str(kFormatLabel), format);
    about->addRow(abe::Str(kEncodingLabel), new QLabel(abe::Str(kEncodingFirst + int(file.Encoding())), this));
    layout->addLayout(about);

    // The columns of a CSV file; a vCard names its fields itself.
    if (file.Kind() == ContactFileKind::Csv) {
        auto* box = new QGroupBox(abe::Str(kColumnsTitle), this);
        auto* boxLayout = new QVBoxLayout(box);
        const QStringList header = file.Header();
        m_guess = file.GuessedMapping();
        QByteArray remembered;
        CUserInfo().GetProfileBinary(MappingSetting(file), remembered);
        // The remembered text is read against the present number of columns. An empty result falls
        // back to the guess, so that initial has an entry for each table row below.
        CsvMapping initial = MappingFromText(QString::fromUtf8(remembered), header.size());
        if (initial.empty())
            initial = m_guess;
        m_mapping = new QTableWidget(int(header.size()), 2, box);
        m_mapping->setObjectName(QStringLiteral("mappingTable"));
        m_mapping->setHorizontalHeaderLabels({abe::Str(kColumn), abe::Str(kImportedAs)});
        m_mapping->verticalHeader()->hide();
        m_mapping->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_mapping->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        for (int i = 0; i < header.size(); ++i) {
            auto* name = new QTableWidgetItem(header.at(i));
            // Enabled alone makes the column name readable but neither editable nor selectable.
            name->setFlags(Qt::ItemIsEnabled);
            m_mapping->setItem(i, 0, name);
            auto* field = new QComboBox(m_mapping);
            // Items are added in field order, so the index of an item equals its field number; the
            // setCurrentIndex below depends on that.
            for (int f = 0; f < kContactFieldCount; ++f)
                field->addItem(abe::Str(kFieldFirst + f), f);
            field->setCurrentIndex(int(initial[std::size_t(i)].field));
            // Connected after the index is set. An earlier connection would run UpdatePreview
            // while the fax book and the preview table do not exist yet.
            connect(field, &QComboBox::currentIndexChanged, this, &CDlgContactImport::UpdatePreview);
            m_mapping->setCellWidget(i, 1, field);
        }
        m_mapping->setMinimumHeight(160);
        boxLayout->addWidget(m_mapping);
        layout->addWidget(box);
    }

    auto* targets = new QFormLayout;
    m_faxBook = new QComboBox(this);
    m_faxBook->setObjectName(QStringLiteral("faxBook"));
    // Each item carries the ADR_ code of its book as data, and 0 stands for no import of fax
    // numbers. Options reads the data and not the index, because the indexes shift when the
    // printer is offline and its book is left out.
    m_faxBook->addItem(abe::Str(kPcFaxBook), int(ADR_PCFAX));
    if (printerOnline)
        m_faxBook->addItem(abe::Str(kAioFaxBook), int(ADR_AIOFAX));
    m_faxBook->addItem(abe::Str(kNotImported), 0);
    targets->addRow(abe::Str(kFaxGoesTo), m_faxBook);
    layout->addLayout(targets);
    m_anyPhone = new QCheckBox(abe::Str(kAnyPhone), this);
    m_anyPhone->setObjectName(QStringLiteral("anyPhone"));
    layout->addWidget(m_anyPhone);
    m_email = new QCheckBox(abe::Str(kEmailToPrinter), this);
    m_email->setObjectName(QStringLiteral("emailToPrinter"));
    // The printer's e-mail entries exist only while the device is reachable.
    m_email->setEnabled(printerOnline);
    layout->addWidget(m_email);

    auto* duplicates = new QHBoxLayout;
    duplicates->addWidget(new QLabel(abe::Str(kDuplicates), this));
    m_skip = new QRadioButton(abe::Str(kSkip), this);
    m_skip->setObjectName(QStringLiteral("skipDuplicates"));
    m_replace = new QRadioButton(abe::Str(kReplace), this);
    m_replace->setObjectName(QStringLiteral("replaceDuplicates"));
    m_skip->setChecked(true);
    duplicates->addWidget(m_skip);
    duplicates->addWidget(m_replace);
    duplicates->addStretch();
    layout->addLayout(duplicates);

    auto* previewBox = new QGroupBox(abe::Str(kPreviewTitle), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new QTableWidget(0, 6, previewBox);
    m_preview->setObjectName(QStringLiteral("previewTable"));
    // The column title is the part of the string before its first space, so the rest of that text
    // does not show.
    m_preview->setHorizontalHeaderLabels({abe::StrField(kStrLine, 0).section(u' ', 0, 0), abe::Str(kBook),
                                          abe::Str(kStrName), abe::Str(kNumberOrAddress), abe::Str(kStrCompany),
                                          abe::Str(kResult)});
    m_preview->verticalHeader()->hide();
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    previewLayout->addWidget(m_preview);
    layout->addWidget(previewBox, 1);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setText(abe::Str(kImportButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(abe::Str(kCancelButton));
    buttons->button(QDialogButtonBox::Help)->setText(abe::Str(kHelpButton));
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { abe::OpenHelpTopic(abe::HELP_CONTACT_IMPORT); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // These connections wait until all the controls exist, since one signal makes Options read
    // every one of them. The skip button needs none: the two radio buttons exclude each other, so
    // choosing it toggles the replace button as well.
    connect(m_faxBook, &QComboBox::currentIndexChanged, this, &CDlgContactImport::UpdatePreview);
    connect(m_email, &QCheckBox::toggled, this, &CDlgContactImport::UpdatePreview);
    connect(m_anyPhone, &QCheckBox::toggled, this, &CDlgContactImport::UpdatePreview);
    connect(m_replace, &QRadioButton::toggled, this, &CDlgContactImport::UpdatePreview);
    resize(760, 640);
    // Nothing has fired a signal so far, so the first preview has to be requested here.
    UpdatePreview();
}

ContactImportOptions CDlgContactImport::Options() const
{
    ContactImportOptions options;
    options.faxBook = quint16(m_faxBook->currentData().toInt());
    // The box is disabled without a printer, and the enabled state is tested too so that a check
    // mark alone cannot select the printer.
    options.emailToPrinter = m_email->isEnabled() && m_email->isChecked();
    options.anyPhoneAsFax = m_anyPhone->isChecked();
    options.replaceDuplicates = m_replace->isChecked();
    options.largestPolicy = m_largest;
    options.now = QDateTime::currentSecsSinceEpoch();
    return options;
}

CsvMapping CDlgContactImport::Mapping() const
{
    // The table exists only for CSV files; a vCard is read with an empty mapping.
    if (!m_mapping)
        return {};
    // Starts from the guess because the table edits only the field of a column; the type column of
    // a typed phone has to come from the guess. If the guess links a phone to type column 4 and
    // the user picks another field, the link is dropped and becomes -1.
    CsvMapping mapping = m_guess;
    for (int i = 0; i < m_mapping->rowCount(); ++i) {
        const auto* field = qobject_cast<QComboBox*>(m_mapping->cellWidget(i, 1));
        auto& column = mapping[std::size_t(i)];
        column.field = ContactField(field->currentData().toInt());
        // A column the user mapped to the typed phone without a type column of its own takes
        // no type; its numbers count as plain phone numbers.
        if (column.field != ContactField::TypedPhone)
            column.typeColumn = -1;
    }
    return mapping;
}

void CDlgContactImport::UpdatePreview()
{
    // A new import object for each update starts from the unchanged current book. Reusing one
    // would make the contacts of the last preview count as duplicates.
    CContactImport preview(m_current, Options());
    QList<ImportRow> rows;
    m_file.Read(
        Mapping(),
        [&](const Contact& contact, qint64, qint64) {
            preview.Add(contact, &rows);
            return true;
        },
        kPreviewRows);
    // The size follows the rows that Add reported and not kPreviewRows. Surplus rows of an earlier
    // preview are dropped, and setItem replaces and frees the old cells.
    m_preview->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ImportRow& row = rows.at(r);
        const QStringList cells{QString::number(row.line), bookName(row.kind), row.name,
                                row.value,                 row.company,         outcomeText(row)};
        for (int c = 0; c < cells.size(); ++c)
            m_preview->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    m_preview->resizeColumnsToContents();
}

void CDlgContactImport::accept()
{
    if (m_mapping) {
        const CsvMapping mapping = Mapping();
        // Only a mapping the user changed is remembered; an unchanged one is guessed again.
        bool changed = false;
        // Both lists have the same length, as Mapping starts from a copy of the guess. Only the
        // fields are compared: a column changed and then set back counts as unchanged.
        for (std::size_t i = 0; i < mapping.size(); ++i)
            changed = changed || mapping[i].field != m_guess[i].field;
        // Written in both cases, so going back to the guess replaces an earlier remembered mapping
        // with an empty value. This happens on OK, before the import runs, so the mapping is kept
        // even if the import is then cancelled.
        CUserInfo().WriteProfileBinary(MappingSetting(m_file), changed ? MappingToText(mapping).toUtf8() : QByteArray());
    }
    QDialog::accept();
}

namespace abe {

bool RunContactImport(QWidget* parent, IUserPrompt& prompt, const CAdrData& current, bool printerOnline,
                      bool largest, ContactImportResult& result, QString path,
                      const std::function<int(QDialog&)>& runDialog)
{
    // A path given by the caller skips the file choice; after a cancelled choice the path is still
    // empty and the test below ends the run.
    if (path.isEmpty()) {
        // Where the other file dialogs start: the folder last used, else Documents.
        path = QFileDialog::getOpenFileName(parent, Str(kCaption), FileDialogFolder(), Str(kFileFilter));
        RememberFileDialogChoice(path);
    }
    if (path.isEmpty())
        return false;
    CContactFile file;
    if (!file.Load(path)) {
        prompt.Message(file.ErrorId());
        return false;
    }
    // The dialog refers to the file object, which is declared before it and so is destroyed after
    // it.
    CDlgContactImport dialog(file, path, current, printerOnline, largest, parent);
    if ((runDialog ? runDialog(dialog) : dialog.exec()) != QDialog::Accepted)
        return false;
    const ContactImportOptions options = dialog.Options();
    const CsvMapping mapping = dialog.Mapping();

    // The scale is thousandths of the file, which keeps the values within int for files of any
    // length.
    QProgressDialog progress(Str(kProgress), Str(kCancelButton), 0, 1000, parent);
    progress.setObjectName(QStringLiteral("contactImportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    // With auto close and auto reset on, the dialog would reset and hide itself as soon as the
    // value reached 1000.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    CContactImport import(current, options);
    qint64 count = 0;
    // The callback's return value steers the reading: false stops it, and Read then reports the
    // run as incomplete.
    const bool complete = file.Read(mapping, [&](const Contact& contact, qint64 done, qint64 total) {
        import.Add(contact);
        // Progress and Cancel are handled at every 200th contact to keep the event handling cheap,
        // so a file of 150 contacts is read without a check. Multiplying before dividing keeps the
        // fraction: 3000 of 12000 gives 250, where dividing first would give 0. A total of 0 is
        // caught to avoid a division by zero.
        if (++count % 200 == 0) {
            progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
            // The loop runs in the GUI thread, so a click on Cancel is seen only when events are
            // processed here.
            QCoreApplication::processEvents();
            if (progress.wasCanceled())
                return false;
        }
        return true;
    });
    progress.setValue(1000);
    // The contacts filed so far exist only in the local import object and go with it; the caller's
    // result stays untouched.
    if (!complete) {
        prompt.Message(kCancelled, MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    result.data = import.Data();
    result.changedBooks = import.ChangedBooks();
    result.summary = import.Summary();
    return true;
}

} // namespace abe
