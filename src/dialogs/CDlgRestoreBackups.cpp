/*
 * Lists the given backups by time and device and reports which one the user picked. The dialog
 * keeps its own copy of the list, and a row's index is also the index into that copy, which is how
 * ChosenPath finds the file. The buttons end exec() with one of three results: accepted, rejected
 * or OtherFile.
 */
#include "dialogs/CDlgRestoreBackups.h"
#include "dialogs/ScreenFit.h"

#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace abe;

namespace {

constexpr int kCancel = 2614;
constexpr int kDeviceAtAddress = 2606;
constexpr int kDeviceOnUsb = 2607;
constexpr int kCaption = 2660;
constexpr int kIntro = 2661;
constexpr int kDeviceColumn = 2662;
constexpr int kTimeColumn = 2663;
constexpr int kOtherFile = 2664;
constexpr int kRestore = 2665;

} // namespace

// Connection 0 is the USB cable and needs no address; any other value is shown with the entry's
// address.
QString CDlgRestoreBackups::DeviceName(const CDeviceBackupStore::Entry& entry)
{
    return entry.connection == 0 ? Str(kDeviceOnUsb) : FormatStr(kDeviceAtAddress, {entry.address});
}

CDlgRestoreBackups::CDlgRestoreBackups(const QList<CDeviceBackupStore::Entry>& backups, QWidget* parent)
    : QDialog(parent), m_backups(backups)
{
    setObjectName(QStringLiteral("RestoreBackups"));
    setWindowTitle(Str(kCaption));
    KeepOnScreen(this);
    auto* intro = new QLabel(Str(kIntro), this);
    intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("BackupList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({Str(kTimeColumn), Str(kDeviceColumn)});
    const QLocale locale;
    // Rows are added in the order of m_backups and must stay so. Sorting the tree would make
    // ChosenPath return the path of another backup.
    for (const auto& b : m_backups)
        new QTreeWidgetItem(m_list, {locale.toString(b.time.toLocalTime(), QLocale::ShortFormat), DeviceName(b)});
    m_list->resizeColumnToContents(0);
    // The first backup is preselected, so Enter on the default button restores it at once.
    if (!m_backups.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore = buttons->addButton(Str(kRestore), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("RestoreButton"));
    restore->setDefault(true);
    QPushButton* other = buttons->addButton(Str(kOtherFile), QDialogButtonBox::ActionRole);
    other->setObjectName(QStringLiteral("OtherFileButton"));
    QPushButton* cancel = buttons->addButton(Str(kCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // With an empty list there is no current item, and the restore button leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_list->currentItem())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closes with 2, which differs from both Rejected (0) and Accepted (1), so the caller can tell
    // this choice apart.
    connect(other, &QPushButton::clicked, this, [this] { done(OtherFile); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(480, 320);
}

// Gives an empty string when no row is current, so the caller must allow for it.
QString CDlgRestoreBackups::ChosenPath() const
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    return row >= 0 && row < m_backups.size() ? m_backups.at(row).path : QString();
}
