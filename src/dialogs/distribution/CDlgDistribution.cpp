/*
 * Gathers network devices by search or by hand, lets the user tick them and set a password, and
 * sends the address data to the ticked ones. The model holds the devices and the searching flag,
 * the sender its own running state, and UpdateEnabling() derives the controls from these and the
 * selection. A search goes from OnStartSearch() through OnDeviceFound() to OnSearchFinished(), a
 * send from OnSend() to OnSendFinished(). The two never overlap, because the handlers that start
 * one first check for both. Closing stops a search but is refused during a send.
 */
#include "dialogs/distribution/CDlgDistribution.h"

#include "dialogs/CElidedTipDelegate.h"

#include "dialogs/connection/CPreferenceDlg.h"
#include "dialogs/distribution/CDlgDistAddAddress.h"
#include "dialogs/ScreenFit.h"
#include "discovery/CDeviceSearchThread.h"
#include "distribution/CDistListModel.h"
#include "distribution/DistributionRules.h"
#include "document/IDocGateway.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Strings.
constexpr int kMaxTickedMessage = 119;
constexpr int kConfirmSend = 155;
constexpr int kSentAll = 164;
constexpr int kSentSome = 165;
constexpr int kNeedFourDigits = 206;
// Filled with the device's label and its status text, one line for each device.
constexpr int kDeviceResult = 2702; // "%s: %s"
constexpr int kMoreDevices = 3200;

// A message box stays on the screen: the rest of a long list is counted, the Status column has it.
constexpr int kMaxDetailDevices = 10;
constexpr int kNetwork = 1;

// Starting widths in pixels. The last one is only nominal, since the last section stretches over
// the remaining width.
constexpr int kColumnWidths[CDistListModel::kColumnCount] = {150, 100, 100, 100};

} // namespace

// The check box, password field and Apply button take m_grpSettings as their parent in the
// initialiser list. Members are initialised in the order of their declaration, so the group box
// has to be declared before them.
CDlgDistribution::CDlgDistribution(const CAdrData& data, CDistributionSender::Writer writer, CUserInfo* userInfo,
                                   abe::IUserPrompt* prompt, QWidget* parent)
    : QDialog(parent), m_data(data), m_userInfo(userInfo), m_prompt(prompt), m_model(new CDistListModel(this)),
      m_lblIntro(new QLabel(abe::DlgStr(kDialogId, 1114), this)),
      m_btnSearch(new QPushButton(abe::DlgStr(kDialogId, 1107), this)),
      m_btnManual(new QPushButton(abe::DlgStr(kDialogId, 1115), this)), m_lstDevices(new QTreeView(this)),
      m_grpSettings(new QGroupBox(abe::DlgStr(kDialogId, 1117), this)),
      m_chkTick(new QCheckBox(abe::DlgStr(kDialogId, 1113), m_grpSettings)),
      m_lblPassword(new QLabel(abe::DlgStr(kDialogId, 1118), m_grpSettings)),
      m_edtPassword(new QLineEdit(m_grpSettings)),
      m_btnApply(new QPushButton(abe::DlgStr(kDialogId, 1119), m_grpSettings)),
      m_btnSend(new QPushButton(abe::DlgStr(kDialogId, 1122), this)),
      m_btnCriteria(new QPushButton(abe::DlgStr(kDialogId, 1120), this)),
      m_btnHelp(new QPushButton(abe::DlgStr(kDialogId, 204), this)),
      m_btnClose(new QPushButton(abe::DlgStr(kDialogId, 2), this)),
      m_search(std::make_unique<CDeviceSearchThread>(this, this)),
      m_sender(std::make_unique<CDistributionSender>(std::move(writer)))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    abe::KeepOnScreen(this);
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnManual->setObjectName(QStringLiteral("btnManual"));
    m_lstDevices->setObjectName(QStringLiteral("lstDevices"));
    m_grpSettings->setObjectName(QStringLiteral("grpSettings"));
    m_chkTick->setObjectName(QStringLiteral("chkTick"));
    m_lblPassword->setObjectName(QStringLiteral("lblPassword"));
    m_edtPassword->setObjectName(QStringLiteral("edtPassword"));
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnCriteria->setObjectName(QStringLiteral("btnCriteria"));
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_lblIntro->setWordWrap(true);

    // The list: rows with check boxes, full-row selection that stays visible without the focus.
    m_lstDevices->setModel(m_model);
    m_lstDevices->setRootIsDecorated(false);
    m_lstDevices->setItemsExpandable(false);
    m_lstDevices->setUniformRowHeights(true);
    m_lstDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstDevices->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting is done by OnHeaderClicked(), not by the view. Turning it off here also hides the
    // sort indicator and makes the sections unclickable, so the calls that bring both back must
    // come later.
    m_lstDevices->setSortingEnabled(false);
    QHeaderView* header = m_lstDevices->header();
    header->setStretchLastSection(true); // the status texts get the rest of the width
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 shows no arrow until a header is clicked.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    for (int c = 0; c < CDistListModel::kColumnCount; ++c)
        m_lstDevices->setColumnWidth(c, kColumnWidths[c]);
    CElidedTipDelegate::Install(m_lstDevices);
    QPalette palette = m_lstDevices->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    m_lstDevices->setPalette(palette);

    // The panel lock password: digits only, at most four, never shown.
    m_edtPassword->setEchoMode(QLineEdit::Password);
    m_edtPassword->setMaxLength(4);
    m_edtPassword->setMaximumWidth(m_edtPassword->fontMetrics().averageCharWidth() * 12);
    // Zero to four digits are accepted while typing. Whether the password is complete is decided
    // on Apply, where ApplySettings() can answer Incomplete.
    m_edtPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_edtPassword));
    m_edtPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_lblPassword->setBuddy(m_edtPassword);

    // Enter closes the dialog, as Close and Esc do.
    for (QPushButton* b : {m_btnSearch, m_btnManual, m_btnApply, m_btnSend, m_btnCriteria, m_btnHelp})
        b->setAutoDefault(false);
    // Push buttons in a QDialog are autoDefault unless told otherwise, and a focused one would
    // then take Enter away from Close.
    m_btnClose->setDefault(true);

    connect(m_btnSearch, &QPushButton::clicked, this, &CDlgDistribution::OnSearchClicked);
    connect(m_btnManual, &QPushButton::clicked, this, &CDlgDistribution::OnManualAdd);
    connect(m_btnApply, &QPushButton::clicked, this, &CDlgDistribution::OnApply);
    connect(m_btnSend, &QPushButton::clicked, this, &CDlgDistribution::OnSend);
    connect(m_btnCriteria, &QPushButton::clicked, this, &CDlgDistribution::OnCriteria);
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(kHelpTopic); });
    connect(m_btnClose, &QPushButton::clicked, this, &CDlgDistribution::reject);
    connect(header, &QHeaderView::sectionClicked, this, &CDlgDistribution::OnHeaderClicked);
    // Must come after setModel(), which gives the view a new selection model; a connection to the
    // earlier one would miss the user's selections.
    connect(m_lstDevices->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDlgDistribution::OnSelectionChanged);
    // Changed rows need the tick box refreshed as well as the buttons. Inserted rows and a reset
    // need only the buttons.
    connect(m_model, &CDistListModel::dataChanged, this, &CDlgDistribution::OnDevicesChanged);
    connect(m_model, &CDistListModel::rowsInserted, this, &CDlgDistribution::UpdateEnabling);
    connect(m_model, &CDistListModel::modelReset, this, &CDlgDistribution::UpdateEnabling);
    // A tick refused in the list itself gets the same message as one refused on Apply.
    connect(m_model, &CDistListModel::TickRefused, this,
            [this] { m_prompt->Message(kMaxTickedMessage, abe::MsgButtons::Ok, abe::MsgIcon::Error); });
    connect(m_sender.get(), &CDistributionSender::Finished, this, &CDlgDistribution::OnSendFinished);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(m_lblPassword);
    settingsRow->addWidget(m_edtPassword);
    settingsRow->addWidget(m_btnApply);
    settingsRow->addStretch();
    auto* settingsLayout = new QVBoxLayout(m_grpSettings);
    settingsLayout->addWidget(m_chkTick);
    settingsLayout->addLayout(settingsRow);

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_btnSearch);
    addRow->addWidget(m_btnManual);
    addRow->addStretch();
    auto* sendRow = new QHBoxLayout;
    sendRow->addStretch();
    sendRow->addWidget(m_btnSend);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_btnCriteria);
    bottomRow->addStretch();
    bottomRow->addWidget(m_btnHelp);
    bottomRow->addWidget(m_btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblIntro);
    layout->addLayout(addRow);
    layout->addWidget(m_lstDevices, 1);
    layout->addWidget(m_grpSettings);
    layout->addLayout(sendRow);
    layout->addLayout(bottomRow);
    resize(520, 460);

    // The list starts empty; nothing is searched until the user asks.
    UpdateEnabling();
}

CDlgDistribution::~CDlgDistribution()
{
    // The search reports to this dialog, so it is stopped while the members it reaches still
    // exist. The wait cursor belongs to the whole application: if the dialog goes during a send,
    // OnSendFinished() will not restore it, so it is done here.
    m_search->Stop();
    if (IsSending())
        QApplication::restoreOverrideCursor();
}

void CDlgDistribution::SetSearchOverrides(const QString& moduleFolder, int snmpPort)
{
    // Kept until OnStartSearch() copies them into the settings, so a change applies from the next
    // search.
    m_moduleFolder = moduleFolder;
    m_snmpPort = snmpPort;
}

bool CDlgDistribution::IsSearching() const
{
    // From the start of the search until its end has been taken into the list.
    return m_model->List().IsSearching();
}

bool CDlgDistribution::IsSending() const
{
    return m_sender->IsRunning();
}

// Search --------------------------------------------------------------------------------------

void CDlgDistribution::OnSearchClicked()
{
    if (IsSearching() || IsSending())
        return;
    // The start runs from the event loop, once the click has been handled. Two quick clicks can
    // post two starts, which is why OnStartSearch() tests the state again.
    QMetaObject::invokeMethod(this, &CDlgDistribution::OnStartSearch, Qt::QueuedConnection);
}

void CDlgDistribution::OnStartSearch()
{
    // A start posted just before the dialog closed must not run.
    if (IsSearching() || IsSending() || !isVisible())
        return;
    CDeviceSearchThread::Settings settings;
    // Taken from the settings at each start, so new search criteria need no other notice.
    settings.seconds = m_userInfo->GetDiscoveryTimeOut();
    settings.community = m_userInfo->GetCommunityName();
    settings.subnet = m_userInfo->GetSubnet();
    settings.libraryFolder = m_moduleFolder;
    settings.snmpPort = m_snmpPort;
    // The list enters its searching state before the thread starts, so it is ready for the first
    // device. If Start() fails, the state is taken back at once; otherwise IsSearching() would
    // stay true and block searching, adding, applying and sending.
    m_model->BeginSearch();
    if (!m_search->Start(settings))
        m_model->EndSearch();
    UpdateEnabling();
}

void CDlgDistribution::OnDeviceFound(int index, const _SEARCHRESULT& result)
{
    m_model->AddFound(index, result);
}

void CDlgDistribution::OnSearchFinished()
{
    // The order matters: UpdateEnabling() reads the flag that EndSearch() clears.
    m_model->EndSearch();
    UpdateEnabling();
}

// List ----------------------------------------------------------------------------------------

void CDlgDistribution::OnManualAdd()
{
    // Checked here too and not only through the button's state. CanAddManual() is the list's own
    // word on whether it takes another device by hand.
    if (IsSearching() || IsSending() || !m_model->List().CanAddManual())
        return;
    CDlgDistAddAddress dlg(m_model->List(), m_prompt, this);
    // Cancel gives -1, and a negative row from AddManual() is treated alike: the selection and the
    // focus stay where they are.
    const int row = dlg.exec() == QDialog::Accepted ? m_model->AddManual(dlg.Address()) : -1;
    if (row >= 0) {
        // The new row becomes the one worked on, so Space ticks it and the panel lock goes to it.
        const QModelIndex added = m_model->index(row, CDistListModel::kName);
        m_lstDevices->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        m_lstDevices->scrollTo(added);
        m_lstDevices->setFocus(Qt::OtherFocusReason);
    }
    UpdateEnabling();
}

QList<int> CDlgDistribution::SelectedRows() const
{
    QList<int> rows;
    // Gives one index for each fully selected row, in no promised order, hence the sort. Selecting
    // row 4 and then row 1 yields {1, 4}.
    for (const QModelIndex& index : m_lstDevices->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CDlgDistribution::OnSelectionChanged()
{
    // The password is reloaded only when the selection changes. OnDevicesChanged() leaves it
    // alone, so ticking a row does not wipe digits being typed. With nothing selected, the field
    // keeps its text.
    if (const QList<int> rows = SelectedRows(); !rows.isEmpty())
        m_edtPassword->setText(m_model->List().Summarize(rows).password);
    OnDevicesChanged();
}

void CDlgDistribution::OnDevicesChanged()
{
    // A selected row ticked or unticked in the list (Space, a click, a send's result): the box
    // shows it, or the next Apply would set the row back to what the box showed before.
    if (const QList<int> rows = SelectedRows(); !rows.isEmpty())
        m_chkTick->setChecked(m_model->List().Summarize(rows).tick);
    UpdateEnabling();
}

void CDlgDistribution::OnApply()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || IsSearching() || IsSending())
        return;
    // The model judges the password and the tick limit; this code only turns its answer into a
    // message. After Incomplete the field is selected for retyping, while the limit message leaves
    // the focus alone.
    switch (m_model->ApplySettings(rows, m_edtPassword->text(), m_chkTick->isChecked())) {
    case CDistDeviceList::ApplyResult::Incomplete:
        m_prompt->Message(kNeedFourDigits, abe::MsgButtons::Ok, abe::MsgIcon::Error);
        m_edtPassword->setFocus();
        m_edtPassword->selectAll();
        break;
    case CDistDeviceList::ApplyResult::LimitReached:
        m_prompt->Message(kMaxTickedMessage, abe::MsgButtons::Ok, abe::MsgIcon::Error);
        break;
    case CDistDeviceList::ApplyResult::Applied:
        break;
    }
    // Applying may change the number of ticked devices, on which the Send button depends.
    UpdateEnabling();
}

void CDlgDistribution::OnHeaderClicked(int column)
{
    // Send results name their devices by row number, so the rows must not move until the results
    // are in.
    if (IsSending())
        return;
    // m_ascending holds the direction for the next click. A click on a new column resets it to
    // true, sorts upwards and flips it; a second click on that column sorts downwards, and a third
    // upwards again.
    if (column != m_sortColumn) {
        m_ascending = true;
        m_sortColumn = column;
    }
    // The arrow is set by hand because the view's own sorting is off.
    m_lstDevices->header()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_model->SortBy(column, m_ascending);
    m_ascending = !m_ascending;
}

// Send ----------------------------------------------------------------------------------------

void CDlgDistribution::OnSend()
{
    // The count serves twice: zero ends here without a question, and any other number is shown in
    // the confirmation.
    const int ticked = m_model->List().TickedCount();
    if (ticked == 0 || IsSearching() || IsSending())
        return;
    if (m_prompt->Message(kConfirmSend, abe::MsgButtons::YesNo, abe::MsgIcon::Question, {QString::number(ticked)}) !=
        abe::IDYES)
        return;
    // The wait cursor is set only after a successful start. Override cursors stack, so each one
    // set needs exactly one restore, made by OnSendFinished() or, failing that, by the destructor.
    if (!m_sender->Start(m_data, m_model->List().SendItems()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateEnabling();
}

void CDlgDistribution::OnSendFinished(const std::vector<CDistDeviceList::SendResult>& results)
{
    // Restored first, so the message box below does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    const bool allSent = m_model->ApplyResults(results);
    // Goes before the focus change: the list was disabled during the send, and a disabled widget
    // cannot take the focus.
    UpdateEnabling();
    // The list, with each device's status, takes the keyboard back: the send button that had it
    // was off while the devices were written, and focus had moved on to whatever came next.
    m_lstDevices->setFocus(Qt::OtherFocusReason);
    // All sent: the devices written; otherwise the ones that were not, each with its status.
    const QString detail = ResultsDetail(results, !allSent);
    if (allSent)
        m_prompt->MessageDetail(kSentAll, detail, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    else
        m_prompt->MessageDetail(kSentSome, detail, abe::MsgButtons::Ok, abe::MsgIcon::Warning);
}

// Builds the device lines of the closing message. The results are taken by value, so sorting them
// by row, the order the user sees, leaves the sender's vector as it was.
QString CDlgDistribution::ResultsDetail(std::vector<CDistDeviceList::SendResult> results, bool failedOnly) const
{
    std::sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    QStringList lines;
    int more = 0;
    for (const CDistDeviceList::SendResult& r : results) {
        // Status 0 means sent, so such a device is left out when only failures are wanted. Rows
        // outside the list are skipped, as At() is called with the row below.
        if ((failedOnly && r.status == 0) || r.row < 0 || r.row >= m_model->List().Count())
            continue;
        // Devices past the limit are only counted. With 13 to report, ten get a line of their own
        // and a last line gives the number 3.
        if (lines.size() == kMaxDetailDevices) {
            ++more;
            continue;
        }
        const QString device = abe::DeviceLabel(kNetwork, m_model->List().At(r.row).item.strAddress);
        lines << abe::FormatStr(kDeviceResult, {device, abe::DistStatusText(qint32(r.status))});
    }
    if (more)
        lines << abe::FormatStr(kMoreDevices, {QString::number(more)});
    return lines.join(u'\n');
}

// Other buttons -------------------------------------------------------------------------------

void CDlgDistribution::OnCriteria()
{
    CPreferenceDlg criteria(m_userInfo, m_prompt, this);
    connect(&criteria, &CPreferenceDlg::HelpRequested, this, &CDlgDistribution::HelpRequested);
    // The result is not needed: the dialog writes the settings itself on OK. No search is started
    // here; the next one picks the values up.
    criteria.exec();
}

void CDlgDistribution::reject()
{
    // The devices are being written: the dialog closes once they have answered.
    if (IsSending())
        return;
    // Stop() comes first. If the list is still marked as searching after it, the mark is cleared
    // here, so the dialog is not left blocked if it is shown again.
    m_search->Stop();
    if (IsSearching())
        m_model->EndSearch();
    QDialog::reject();
}

void CDlgDistribution::UpdateEnabling()
{
    const bool searching = IsSearching();
    const bool sending = IsSending();
    const bool busy = searching || sending;
    const bool selected = m_lstDevices->selectionModel()->hasSelection();
    // The password and tick settings act on the selected rows, whereas Send depends on the ticked
    // ones; a device can be either without the other.
    const bool settings = !busy && selected;
    m_grpSettings->setEnabled(settings);
    m_chkTick->setEnabled(settings);
    m_lblPassword->setEnabled(settings);
    m_edtPassword->setEnabled(settings);
    m_btnApply->setEnabled(settings);
    // During a search, Send, Search and manual adding are off, while the list, the criteria and
    // Close stay available. During a send, those three are off as well.
    m_btnSend->setEnabled(!busy && m_model->List().TickedCount() > 0);
    m_btnSearch->setEnabled(!busy);
    m_btnManual->setEnabled(!busy && m_model->List().CanAddManual());
    // While the devices are written, the list stays as it is and the dialog stays open.
    m_lstDevices->setEnabled(!sending);
    m_btnCriteria->setEnabled(!sending);
    m_btnClose->setEnabled(!sending);
}
