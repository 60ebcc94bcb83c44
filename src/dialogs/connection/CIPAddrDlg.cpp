/*
 * Takes a device address from the keyboard or from a double-clicked search result; both end up in
 * the edit field, and OK checks only that field. Ticking the box, pressing Search Again or
 * accepting new criteria posts OnStartSearch(), which reads the current settings and starts the
 * search object. That object reports back through OnDeviceFound() and OnSearchFinished().
 * UpdateSearchControls() must follow each change of the search's state, since it derives the
 * controls from IsRunning().
 */
#include "dialogs/connection/CIPAddrDlg.h"

#include "dialogs/connection/CPreferenceDlg.h"
#include "discovery/CDeviceSearchThread.h"
#include "discovery/DeviceAddress.h"
#include "model/UserPrompt.h"
#include "resources/StringTable.h"
#include "settings/CUserInfo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column order of the result list; the header labels and FitColumns() rely on it as well.
enum Column { kName, kLocation, kAddress };
} // namespace

CIPAddrDlg::CIPAddrDlg(CUserInfo* userInfo, abe::IUserPrompt* prompt, const QString& address, QWidget* parent)
    : QDialog(parent), m_userInfo(userInfo), m_prompt(prompt), m_address(address), m_edtAddress(new QLineEdit(this)),
      m_chkSearchAll(new QCheckBox(abe::DlgStr(kDialogId, 510), this)), m_lstResult(new QTreeWidget(this)),
      m_btnSearchAgain(new QPushButton(abe::DlgStr(kDialogId, 512), this)),
      m_btnCriteria(new QPushButton(abe::DlgStr(kDialogId, 513), this)),
      m_search(std::make_unique<CDeviceSearchThread>(this, this))
{
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    m_edtAddress->setObjectName(QStringLiteral("edtAddress"));
    m_chkSearchAll->setObjectName(QStringLiteral("chkSearchAll"));
    m_lstResult->setObjectName(QStringLiteral("lstResult"));
    m_btnSearchAgain->setObjectName(QStringLiteral("btnSearchAgain"));
    m_btnCriteria->setObjectName(QStringLiteral("btnCriteria"));

    m_lstResult->setColumnCount(3);
    m_lstResult->setHeaderLabels({abe::Str(500), abe::Str(501), abe::Str(503)});
    m_lstResult->setRootIsDecorated(false);
    m_lstResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstResult->setUniformRowHeights(true);
    m_lstResult->header()->setStretchLastSection(false);
    // The list and Search Again start disabled to match the unticked box: toggled() is not emitted
    // for an initial state, so OnSearchAllToggled() would not do it.
    m_lstResult->setEnabled(false);
    m_btnSearchAgain->setEnabled(false);

    m_edtAddress->setMaxLength(256);
    m_edtAddress->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edtAddress->setText(abe::EditableDeviceAddress(m_address));
    m_edtAddress->selectAll();
    m_edtAddress->setFocus();

    connect(m_chkSearchAll, &QCheckBox::toggled, this, &CIPAddrDlg::OnSearchAllToggled);
    connect(m_btnSearchAgain, &QPushButton::clicked, this, &CIPAddrDlg::PostStartSearch);
    connect(m_btnCriteria, &QPushButton::clicked, this, &CIPAddrDlg::OnCriteria);
    // A double click only fills the field. The dialog stays open, and the text still has to pass
    // the check in accept().
    connect(m_lstResult, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { m_edtAddress->setText(item->text(kAddress)); });

    auto* intro = new QLabel(abe::DlgStr(kDialogId, 508), this);
    intro->setWordWrap(true);
    auto* addressLabel = new QLabel(abe::DlgStr(kDialogId, 509), this);
    addressLabel->setBuddy(m_edtAddress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton(abe::DlgStr(kDialogId, 1125), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CIPAddrDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CIPAddrDlg::reject);
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(kHelpTopic); });

    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(addressLabel);
    addressRow->addWidget(m_edtAddress, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_chkSearchAll);
    searchRow->addStretch();
    searchRow->addWidget(m_btnSearchAgain);
    searchRow->addWidget(m_btnCriteria);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(addressRow);
    layout->addLayout(searchRow);
    layout->addWidget(m_lstResult, 1);
    layout->addWidget(buttons);
    resize(520, 360);
}

// Defined here, where CDeviceSearchThread is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CIPAddrDlg::~CIPAddrDlg() = default;

void CIPAddrDlg::SetSearchOverrides(const QString& moduleFolder, int snmpPort)
{
    m_moduleFolder = moduleFolder;
    m_snmpPort = snmpPort;
}

bool CIPAddrDlg::IsSearching() const
{
    return m_search->IsRunning();
}

void CIPAddrDlg::OnSearchAllToggled(bool on)
{
    // Unticking disables the list but keeps its rows; they are cleared when the next search
    // starts.
    m_lstResult->setEnabled(on);
    UpdateSearchControls();
    if (on)
        PostStartSearch();
}

void CIPAddrDlg::PostStartSearch()
{
    // Queued, so the search starts from the event loop after the click or toggle handler has
    // returned. Several starts may be waiting; OnStartSearch() drops those that find a search
    // running.
    QMetaObject::invokeMethod(this, &CIPAddrDlg::OnStartSearch, Qt::QueuedConnection);
}

void CIPAddrDlg::OnStartSearch()
{
    // A start posted just before OK or Cancel must not run once the dialog has closed.
    if (m_search->IsRunning() || !isVisible())
        return;
    m_lstResult->clear();
    CDeviceSearchThread::Settings settings;
    // Read anew for each search, so criteria changed in CPreferenceDlg apply from the next start.
    settings.seconds = m_userInfo->GetDiscoveryTimeOut();
    settings.community = m_userInfo->GetCommunityName();
    settings.subnet = m_userInfo->GetSubnet();
    settings.libraryFolder = m_moduleFolder;
    settings.snmpPort = m_snmpPort;
    m_search->Start(settings);
    // Has to come after Start(), because the controls follow IsRunning(). If nothing was started,
    // they simply stay usable.
    UpdateSearchControls();
}

void CIPAddrDlg::OnDeviceFound(int /*index*/, const _SEARCHRESULT& result)
{
    // The constructor appends the row to the tree, which then owns it. Rows stay in the order of
    // arrival, and the index is not needed.
    auto* item = new QTreeWidgetItem(m_lstResult);
    item->setText(kName, result.strName);
    item->setText(kLocation, result.strLocation);
    item->setText(kAddress, result.strAddress);
}

void CIPAddrDlg::OnSearchFinished()
{
    UpdateSearchControls();
}

void CIPAddrDlg::UpdateSearchControls()
{
    const bool running = m_search->IsRunning();
    // The box is locked during a search, so ticking it cannot ask for a second one. When idle,
    // Search Again is available only while the box is ticked.
    m_chkSearchAll->setEnabled(!running);
    m_btnSearchAgain->setEnabled(!running && m_chkSearchAll->isChecked());
}

void CIPAddrDlg::OnCriteria()
{
    CPreferenceDlg criteria(m_userInfo, m_prompt, this);
    connect(&criteria, &CPreferenceDlg::HelpRequested, this, &CIPAddrDlg::HelpRequested);
    // New criteria lead to a new search only if the box is ticked and none is running; a running
    // search is left to go on.
    if (criteria.exec() == QDialog::Accepted && m_chkSearchAll->isChecked() && !m_search->IsRunning())
        PostStartSearch();
}

void CIPAddrDlg::accept()
{
    // Stopped before the address is checked, so a refused address ends the search too. The dialog
    // then stays open, which is why the controls are refreshed at once.
    m_search->Stop();
    UpdateSearchControls();
    const QString text = m_edtAddress->text();
    if (abe::IsValidDeviceAddress(text)) {
        m_address = abe::StoredDeviceAddress(text);
        QDialog::accept();
        return;
    }
    m_prompt->Message(522, abe::MsgButtons::Ok, abe::MsgIcon::Information);
    // A refused text gives way to the last stored address. Without one, the typed text stays,
    // selected, to be corrected.
    if (!m_address.isEmpty())
        m_edtAddress->setText(abe::EditableDeviceAddress(m_address));
    m_edtAddress->selectAll();
    m_edtAddress->setFocus();
}

void CIPAddrDlg::reject()
{
    // Esc and the window's close button also arrive here, so they stop the search just as Cancel
    // does. The stored address is not touched.
    m_search->Stop();
    QDialog::reject();
}

void CIPAddrDlg::FitColumns()
{
    const int edges = 2 * m_lstResult->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_lstResult);
    // Room for the vertical scroll bar is set aside even while it is hidden, so its appearance
    // does not force a horizontal one. A usable width of 480 gives columns of 144, 192 and 144;
    // the divisions round down, so the sum never exceeds the width.
    const int width = std::max(0, m_lstResult->width() - edges - scrollBar);
    m_lstResult->setColumnWidth(kName, width * 3 / 10);
    m_lstResult->setColumnWidth(kLocation, width * 4 / 10);
    m_lstResult->setColumnWidth(kAddress, width * 3 / 10);
}

void CIPAddrDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Column widths the user has dragged are replaced at each resize and each show.
    FitColumns();
}

void CIPAddrDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns();
}
