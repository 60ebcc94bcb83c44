/*
 * Shows the records of the selected tree node as a sortable list with a search filter. Refresh is
 * the main path: it syncs the row cache with the document's data, picks the node's kinds, filters,
 * builds and sorts the rows and restores the selection by key; it does nothing before
 * OnInitialUpdate. Update and PutRow change single rows and bring the own snapshot and the cache
 * in step first. Column order and widths flow both ways: RebuildColumns reads them from the
 * document, SyncColumnModel writes user changes back. m_ascending holds the direction of the next
 * sort, not the last.
 */
#include "views/CAbeListView.h"

#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "model/NameOrder.h"
#include "resources/StringTable.h"
#include "views/CAbeDetailView.h"
#include "views/CAbeListInteraction.h"
#include "views/CAbeListModel.h"
#include "views/CAbeTreeView.h"
#include "views/CAbeWordMatcher.h"
#include "views/CMainFrame.h"
#include "views/IFrameDocument.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTreeView>

#include <algorithm>
#include <variant>

using namespace abe;

// "abe.startup.info=true" names the moment the list is first painted with its rows (start-up
// timing).
Q_LOGGING_CATEGORY(lcStartup, "abe.startup", QtWarningMsg)

namespace {

constexpr int kStrColumnTitle = 61213; // + column id
constexpr int kStrNotice = 115;
constexpr int kStrAddressId = 124;
constexpr int kStrSpeedDial = 125;
constexpr int kStrEntryCount = 61271;
constexpr int kStrGroupCount = 61302;
constexpr int kStrSadFile = 61272;
constexpr int kStrNewFile = 61273;
constexpr int kStrMemberOf = 61263;
constexpr int kStrMembers = 61264;
constexpr int kStrGroupName = 61247;
constexpr int kStrNote = 145;
constexpr int kStrSpeedDialNote = 146;
constexpr int kStrSmb = 61265;
constexpr int kStrFtp = 61266;

// Sort menu command of each column id.
constexpr std::array<int, 16> kSortCommand{32789, 32790, 32791, 32792, 32793, 32798, 32799, 32800,
                                           32796, 32801, 32797, 32802, 32803, 32804, 32794, 32795};

// A label of the sheet: the name followed by " : ", unless the text brings its own colon.
QString Label(int stringId)
{
    const QString text = Str(stringId);
    return text.endsWith(u':') ? text : text + QLatin1String(" : ");
}

// Entries and groups of one book share a rank, so sorting by type leaves their order within the
// book as it was.
int KindRank(quint32 key)
{
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX:
    case ADR_AIOFAXGROUP:
        return 0;
    case ADR_AIOEMAIL:
    case ADR_AIOEMAILGROUP:
        return 1;
    case ADR_AIOSERVER:
        return 2;
    default:
        return 3;
    }
}

// These columns sort by value through SortNumber, the others by text through SortText. In plain
// text order port 443 would come before port 80.
bool IsNumericColumn(int id)
{
    return id == 0 || id == 1 || id == 2 || id == 5 || id == 13;
}

// The number a row sorts by in a numeric column.
qint64 SortNumber(const CAdrData& data, quint32 key, int id)
{
    const quint16 kind = ListKey::Kind(key);
    switch (id) {
    case 0:
        return KindRank(key);
    case 1:
        // An entry has a non-zero byte here and a group has zero, so ascending order puts entries
        // before groups.
        return (key & 0x00FF0000u) ? 0 : 1;
    case 2:
        // PC fax records show no ID and share the value 0, so the stable sort keeps their order.
        return (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP) ? 0 : ListKey::ID(key);
    case 5:
        // Sorted by the stored time, not by its text, which need not follow the order of time. A
        // record that is gone, like a kind without a time, counts as 0.
        if (kind == ADR_PCFAX) {
            const auto* r = data.PcFaxMap().Find(ListKey::ID(key));
            return r ? r->GetUpdatedOn() : 0;
        }
        if (kind == ADR_PCFAXGROUP) {
            const auto* g = data.PcFaxGroupMap().Find(ListKey::ID(key));
            return g ? g->GetUpdatedOn() : 0;
        }
        return 0;
    case 13:
        if (kind == ADR_AIOSERVER) {
            const auto* r = data.AioServerMap().Find(ListKey::ID(key));
            return r ? r->GetPort() : 0;
        }
        return 0;
    default:
        return 0;
    }
}

// The text a row sorts by in a text column; the empty text where the kind has none.
QString SortText(const CAdrData& data, quint32 key, int id)
{
    const quint16 recordId = ListKey::ID(key);
    // Column 4 means something else in each kind: fax number, e-mail address, server name, or for
    // groups the member count as text.
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX:
        if (const auto* r = data.AioFaxMap().Find(recordId)) {
            if (id == 3)
                return r->GetName();
            if (id == 4 || id == 6)
                return r->GetNumber();
        }
        break;
    case ADR_AIOEMAIL:
        if (const auto* r = data.AioEmailMap().Find(recordId)) {
            if (id == 3)
                return r->GetName();
            if (id == 4 || id == 7)
                return r->GetAddress();
        }
        break;
    case ADR_AIOSERVER:
        if (const auto* r = data.AioServerMap().Find(recordId)) {
            switch (id) {
            case 3:
                return r->GetName();
            case 4:
            case 9:
                return r->GetServerName();
            case 8:
                return Str(r->GetServerType() == CAdrMemberAioServer::kTypeSmb ? kStrSmb : kStrFtp);
            case 10:
                return r->GetShareName();
            case 11:
                return r->GetPath();
            case 12:
                return r->GetLoginName();
            default:
                break;
            }
        }
        break;
    case ADR_PCFAX:
        if (const auto* r = data.PcFaxMap().Find(recordId)) {
            switch (id) {
            case 3:
                return r->GetName();
            case 4:
            case 6:
                return r->GetFaxNumber();
            case 5:
                return r->GetUpdatedOnText();
            case 14:
                return r->GetCompany();
            case 15:
                return r->GetNote();
            default:
                break;
            }
        }
        break;
    case ADR_AIOFAXGROUP:
    case ADR_AIOEMAILGROUP:
    case ADR_PCFAXGROUP: {
        const CAdrGroup* g = nullptr;
        if (ListKey::Kind(key) == ADR_AIOFAXGROUP)
            g = data.AioFaxGroupMap().Find(recordId);
        else if (ListKey::Kind(key) == ADR_AIOEMAILGROUP)
            g = data.AioEmailGroupMap().Find(recordId);
        else
            g = data.PcFaxGroupMap().Find(recordId);
        if (!g)
            break;
        if (id == 3)
            return g->GetName();
        if (id == 4)
            return g->GetMemberCountText();
        // The pointer came from the PC fax group map in this case, which is what makes the cast
        // valid.
        if (id == 5 && ListKey::Kind(key) == ADR_PCFAXGROUP)
            return static_cast<const CAdrGroupPcFax*>(g)->GetUpdatedOnText();
        break;
    }
    default:
        break;
    }
    return {};
}

// One line of a membership or member list.
struct _DETAILSORTIF
{
    quint16 nID = 0;
    QString strName;
    QString strSuffix;
};

// Appends label and text in turns, as the rest of DetailTexts does. The first line carries the
// heading and later ones an empty label, so the pairs stay aligned. An empty list adds nothing,
// not even the heading.
void EmitList(std::vector<_DETAILSORTIF>& lines, int heading, bool numbered, QStringList& texts)
{
    std::stable_sort(lines.begin(), lines.end(), [](const _DETAILSORTIF& a, const _DETAILSORTIF& b) {
        return CompareNames(a.strName, b.strName) < 0;
    });
    bool first = true;
    for (const _DETAILSORTIF& line : lines) {
        texts << (first ? Label(heading) : QString());
        const QString text = line.strName + line.strSuffix;
        // ID 7, name Ann and suffix (55) give 007. Ann (55). Both parts go into one arg call, so a
        // name that contains %1 is not taken for a placeholder.
        texts << (numbered
                      ? QStringLiteral("%1. %2").arg(QStringLiteral("%1").arg(line.nID, 3, 10, QLatin1Char('0')), text)
                      : text);
        first = false;
    }
}

// Tests every group of the book for the entry. The lines come in map order and carry no suffix.
template <class G> std::vector<_DETAILSORTIF> GroupsOf(const CAdrMap<G>& groups, quint16 entryId)
{
    std::vector<_DETAILSORTIF> lines;
    for (const auto& [id, group] : groups) {
        if (group->IsMember(entryId))
            lines.push_back({id, group->GetName(), {}});
    }
    return lines;
}

// A member ID without an entry in the map is left out rather than shown without a name. The text
// callback supplies the number or address put in brackets after the name.
template <class M, class Text>
std::vector<_DETAILSORTIF> MembersOf(const CAdrGroup& group, const CAdrMap<M>& entries, Text text)
{
    std::vector<_DETAILSORTIF> lines;
    for (const quint16 id : group.GetMemberIDs()) {
        if (const M* entry = entries.Find(id))
            lines.push_back({id, entry->GetName(), QLatin1String(" (") + text(*entry) + QLatin1Char(')')});
    }
    return lines;
}

} // namespace

CAbeListView::CAbeListView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ListView"));
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("ListControl"));
    m_model = new CAbeListModel(this);
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // Lets the tree view measure one row instead of each, which matters for long lists.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setIconSize(QSize(16, 16));
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    UpdateChangedColours();

    QHeaderView* header = m_list->header();
    // A stretched last column would change width with the window, and SyncColumnModel would store
    // that width as if the user had chosen it.
    header->setStretchLastSection(false);
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(10);
    connect(header, &QHeaderView::sectionClicked, this, &CAbeListView::SortByColumnIndex);
    connect(header, &QHeaderView::sectionMoved, this, &CAbeListView::OnSectionMoved);
    connect(header, &QHeaderView::sectionResized, this, [this] {
        m_list->viewport()->update();
        SyncColumnModel();
    });
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int logical) {
        m_list->resizeColumnToContents(logical);
        SyncColumnModel();
    });
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && m_frame)
            m_frame->DispatchCommand(ID_TOOL_EDIT);
        Q_EMIT DoubleClicked();
    });
    // Has to follow setModel, as that call gives the view a new selection model.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAbeListView::UpdateDetail);

    m_notice = new QLabel(Str(kStrNotice), this);
    m_notice->setObjectName(QStringLiteral("CommunicationNotice"));
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setWordWrap(true);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->hide();

    m_interaction = new CAbeListInteraction(*this);
}

CAbeListView::~CAbeListView() = default;

void CAbeListView::OnInitialUpdate()
{
    // Set first: RebuildColumns ends with Refresh, which returns at once while this is false.
    m_initialised = true;
    RebuildColumns();
    // Sorts by the first column upwards. SortByColumnIndex then flips the flag, so a click on that
    // header sorts downwards.
    m_ascending = true;
    SortByColumnIndex(0);
}

// Without a frame or tree the answer is NODE_NONE, for which Refresh lists every kind.
int CAbeListView::SelectedNodeKind() const
{
    CAbeTreeView* tree = m_frame ? m_frame->GetTreeView() : nullptr;
    return tree ? tree->GetSelectedNodeKind() : int(NODE_NONE);
}

void CAbeListView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Both events can bring another theme, and the colours of changed rows are worked out from its
    // text, base and selection colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        UpdateChangedColours();
}

void CAbeListView::UpdateChangedColours()
{
    // Pale yellow where the theme's text reads well on it (light themes); otherwise a tint of the
    // selection colour on the base, with whichever text colour reads best on it, so changed rows
    // stand out in dark themes too.
    const QPalette& p = palette(); // the list's own palette may not have followed yet
    const QColor paleYellow(255, 255, 153);
    constexpr qreal kReadable = 4.5;
    // Black text reaches a ratio of about 20 on this yellow, white text only about 1.05.
    if (CAbeListModel::Contrast(p.color(QPalette::Active, QPalette::Text), paleYellow) >= kReadable) {
        m_model->SetChangedColours(paleYellow, p.color(QPalette::Active, QPalette::Text));
        return;
    }
    const QColor base = p.color(QPalette::Active, QPalette::Base);
    const QColor tint = p.color(QPalette::Active, QPalette::Highlight);
    // Share of the selection colour in each channel: base 0.1 and highlight 0.6 give 0.1 * 0.7 +
    // 0.6 * 0.3 = 0.25.
    constexpr qreal kTint = 0.3;
    const QColor background = QColor::fromRgbF(float(base.redF() * (1 - kTint) + tint.redF() * kTint),
                                               float(base.greenF() * (1 - kTint) + tint.greenF() * kTint),
                                               float(base.blueF() * (1 - kTint) + tint.blueF() * kTint));
    const QColor text = p.color(QPalette::Active, QPalette::Text);
    const QColor other = p.color(QPalette::Active, QPalette::HighlightedText);
    m_model->SetChangedColours(background,
                               CAbeListModel::Contrast(text, background) >= CAbeListModel::Contrast(other, background)
                                   ? text
                                   : other);
}

void CAbeListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout is used, so the list and the notice are placed by hand on every resize.
    m_list->setGeometry(rect());
    PlaceNotice();
}

void CAbeListView::PlaceNotice()
{
    // Below the header, a little in from the left edge.
    QRect r = rect();
    // setLeft and setTop move one edge and leave the opposite one, so the notice shrinks and does
    // not slide out: a width of 300 becomes 296.
    r.setLeft(r.left() + 4);
    r.setTop(r.top() + m_list->header()->sizeHint().height() + 10);
    m_notice->setGeometry(r);
}

// Lays the notice over the list and disables the list with its scroll bars hidden; the rows in the
// model are not touched. Hiding the notice restores both.
void CAbeListView::ShowNotice(bool show)
{
    m_noticeShown = show;
    if (show) {
        PlaceNotice();
        m_notice->show();
        m_notice->raise();
        m_list->setEnabled(false);
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        m_notice->hide();
        m_list->setEnabled(true);
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void CAbeListView::RebuildColumns()
{
    if (!m_document)
        return;
    const ColumnOrder& order = m_document->ColumnOrderRef();
    const std::vector<_COLUMNDATA>& defs = m_document->ColumnDataRef();
    std::vector<quint16> ids;
    QStringList titles;
    for (const quint16 id : order) {
        if (id >= defs.size())
            continue; // not a column of the definitions: skipped rather than crash
        ids.push_back(id);
        titles << defs[id].strTitle;
    }
    // Read before SetColumns, because the sorted column is known by its index in the old columns
    // and only its id survives the change.
    const int lastId = LastSortedColumnId();
    // Moving and resizing sections below emits signals that lead to SyncColumnModel; without this
    // flag it would write a half-built order and widths into the document, from which this loop is
    // reading.
    m_rebuilding = true;
    m_model->SetColumns(ids, titles);
    QHeaderView* header = m_list->header();
    // A fresh model gives fresh sections in logical order; widths come from the definitions.
    for (int i = 0; i < int(ids.size()); ++i) {
        header->moveSection(header->visualIndex(i), i);
        header->resizeSection(i, defs[ids[size_t(i)]].nWidth);
    }
    m_rebuilding = false;
    m_lastSorted = lastId >= 0 ? m_model->ColumnOfId(lastId) : -1;
    // The arrow follows the sorted column to its new place; the direction shown is the one of
    // the last sort (m_ascending already holds the next).
    if (m_lastSorted >= 0 && lastId > 1)
        header->setSortIndicator(m_lastSorted, m_ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    else
        header->setSortIndicator(-1, Qt::AscendingOrder);
    Refresh();
}

void CAbeListView::SyncColumnModel()
{
    // Besides the two flags for moves made by the code itself, an empty column list ends the call,
    // as it would otherwise wipe the document's order.
    if (!m_document || m_movingBack || m_rebuilding || m_model->ColumnIds().empty())
        return;
    ColumnOrder& order = m_document->ColumnOrderRef();
    std::vector<_COLUMNDATA>& defs = m_document->ColumnDataRef();
    const QHeaderView* header = m_list->header();
    const auto& ids = m_model->ColumnIds();
    // Written from left to right as seen. With ids 0, 1, 2, 3 and the last section dragged to
    // position 2, the order becomes 0, 1, 3, 2, while the model keeps its own.
    order.clear();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || size_t(logical) >= ids.size())
            continue;
        const quint16 id = ids[size_t(logical)];
        order.push_back(id);
        if (id < defs.size())
            defs[id].nWidth = header->sectionSize(logical);
    }
}

void CAbeListView::OnSectionMoved(int logical, int oldVisual, int newVisual)
{
    // The move back below emits sectionMoved again; this test stops the nested call.
    if (m_movingBack)
        return;
    if (logical < 2 || newVisual < 2) {
        // Type and Register / Group stay first and second.
        m_movingBack = true;
        // Undoes the drag by swapping its ends: a section dragged from position 5 to 1 goes from 1
        // back to 5.
        m_list->header()->moveSection(newVisual, oldVisual);
        m_movingBack = false;
        return;
    }
    m_list->viewport()->update();
    SyncColumnModel();
}

void CAbeListView::Refresh()
{
    // Until the columns exist (OnInitialUpdate) there is nothing to show: the rows are built
    // once, with them, rather than once for the tree's first selection and again for the columns.
    if (!m_document || !m_frame || !m_initialised)
        return;
    // No painting between here and the end, so the list does not flash empty or unsorted.
    m_list->setUpdatesEnabled(false);
    SyncColumnModel();

    const int node = SelectedNodeKind();
    std::vector<quint16> kinds; // in insertion order
    switch (node) {
    case NODE_PRINTER:
        kinds = {ADR_AIOFAX, ADR_AIOFAXGROUP, ADR_AIOEMAIL, ADR_AIOEMAILGROUP, ADR_AIOSERVER};
        break;
    case NODE_AIOFAX:
        kinds = {ADR_AIOFAX, ADR_AIOFAXGROUP};
        break;
    case NODE_AIOEMAIL:
        kinds = {ADR_AIOEMAIL, ADR_AIOEMAILGROUP};
        break;
    case NODE_AIOSERVER:
        kinds = {ADR_AIOSERVER};
        break;
    case NODE_PCFAX:
        kinds = {ADR_PCFAX, ADR_PCFAXGROUP};
        break;
    default:
        kinds = {ADR_AIOFAX,    ADR_AIOFAXGROUP, ADR_AIOEMAIL,  ADR_AIOEMAILGROUP,
                 ADR_AIOSERVER, ADR_PCFAX,       ADR_PCFAXGROUP};
        break;
    }
    const bool printerNode =
        node == NODE_PRINTER || node == NODE_AIOFAX || node == NODE_AIOEMAIL || node == NODE_AIOSERVER;
    // Shown only for the printer and its books as long as that address book has not been loaded;
    // the root and PC fax nodes list what there is.
    ShowNotice(printerNode && !m_document->IsPrinterBookLoaded());

    QList<quint32> keep;
    quint32 currentKey = 0;
    // The selection is carried over only when the node stays the same. It is read as keys, since
    // the reset below clears it and row numbers may change.
    if (node == m_refreshedNode) {
        keep = SelectedKeys();
        if (const QModelIndex at = m_list->currentIndex(); at.isValid())
            currentKey = m_model->KeyAt(at.row());
    }
    m_refreshedNode = node;

    // Without a snapshot the rows stay as they are; status line and details are still updated.
    if (const CAdrData* current = m_document->Current()) {
        // Must come before the lookups: the pointers collected below refer into the cache, and
        // nothing may add or remove rows in it until MakeRow has copied the texts.
        TakeSnapshot(*current);
        // Each kind goes in above the kinds inserted before it; the rows come from the cache, and
        // only those that pass the search-bar filter are made.
        std::vector<std::pair<quint32, CAbeListModel::CachedRow*>> picked;
        picked.reserve(size_t(m_data.AioFaxMap().GetCount() + m_data.AioFaxGroupMap().GetCount() +
                              m_data.AioEmailMap().GetCount() + m_data.AioEmailGroupMap().GetCount() +
                              m_data.AioServerMap().GetCount() + m_data.PcFaxMap().GetCount() +
                              m_data.PcFaxGroupMap().GetCount()));
        // Runs backwards: for the printer node servers come first, then e-mail groups, e-mail
        // entries, fax groups and fax entries.
        for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
            const quint16 kind = *it;
            const auto add = [&](const auto& map) {
                for (const auto& entry : map) {
                    const quint32 key = ListKey::Make(kind, entry.first);
                    if (CAbeListModel::CachedRow* cached = m_rowCache.Find(key))
                        picked.emplace_back(key, cached);
                }
            };
            switch (kind) {
            case ADR_AIOFAX:
                add(m_data.AioFaxMap());
                break;
            case ADR_AIOFAXGROUP:
                add(m_data.AioFaxGroupMap());
                break;
            case ADR_AIOEMAIL:
                add(m_data.AioEmailMap());
                break;
            case ADR_AIOEMAILGROUP:
                add(m_data.AioEmailGroupMap());
                break;
            case ADR_AIOSERVER:
                add(m_data.AioServerMap());
                break;
            case ADR_PCFAX:
                add(m_data.PcFaxMap());
                break;
            default:
                add(m_data.PcFaxGroupMap());
                break;
            }
        }
        // Filtering before sorting gives the order of sorting first: the sort is stable.
        if (m_frame)
            ApplySearchFilter(m_frame->SearchText(), picked);
        std::vector<CAbeListModel::Row> all(picked.size());
        for (size_t i = 0; i < picked.size(); ++i)
            m_model->MakeRow(*picked[i].second, picked[i].first, all[i]);

        // Headers of ID and Register / Group Information follow the node.
        int idTitle = kStrColumnTitle + 2;
        int infoTitle = kStrColumnTitle + 4;
        switch (node) {
        case NODE_AIOFAX:
            idTitle = kStrSpeedDial;
            infoTitle = kStrColumnTitle + 6;
            break;
        case NODE_AIOEMAIL:
            idTitle = kStrAddressId;
            infoTitle = kStrColumnTitle + 7;
            break;
        case NODE_AIOSERVER:
            idTitle = kStrAddressId;
            infoTitle = kStrColumnTitle + 9;
            break;
        case NODE_PCFAX:
            infoTitle = kStrColumnTitle + 6;
            break;
        default:
            break;
        }
        // Either column may be off display; its index is then -1 and SetHeaderTitle does nothing.
        m_model->SetHeaderTitle(m_model->ColumnOfId(2), Str(idTitle));
        m_model->SetHeaderTitle(m_model->ColumnOfId(4), Str(infoTitle));

        // SortRows replaces rows without a signal, so it runs inside the reset. The direction is
        // the inverse of m_ascending, which already holds the next one: after one upward sort the
        // flag is false and the rows are sorted upwards again.
        m_model->BeginReset();
        m_model->MutableRows() = std::move(all);
        if (m_lastSorted >= 0 && m_lastSorted < m_model->columnCount())
            SortRows(m_model->ColumnIds()[size_t(m_lastSorted)], !m_ascending);
        m_model->EndReset();
        // Only after the reset ends can rows be looked up and selected, since the reset drops
        // every selection.
        SelectKeys(keep, currentKey);
    }
    m_list->setUpdatesEnabled(true);
    SetStatusText();
    // Called directly because a model reset clears the selection without selectionChanged.
    UpdateDetail();
}

void CAbeListView::ApplySearchFilter(const QString& text,
                                     std::vector<std::pair<quint32, CAbeListModel::CachedRow*>>& rows)
{
    if (text.isEmpty())
        return;
    // "Start with these words" with the whole text as one word, from list column 2 on; the
    // cells' folded forms are kept with the cached rows.
    const QString word = CAbeWordMatcher::Fold(text);
    const auto& ids = m_model->ColumnIds();
    // A row stays as soon as one displayed cell starts with the text; columns off display are not
    // searched. Only the start of the cell counts, so smith does not find John Smith.
    std::erase_if(rows, [this, &word, &ids](const auto& row) {
        const auto& folded = m_rowCache.Folded(*row.second);
        for (size_t c = 2; c < ids.size(); ++c) {
            if (ids[c] < CAbeListModel::kColumnCount && folded[ids[c]].startsWith(word))
                return false;
        }
        return true;
    });
}

// m_data is what the cached rows were made from, so it may be replaced only after Sync has
// compared against it. The first call copies even an empty snapshot, for which Sync reports no
// change.
void CAbeListView::TakeSnapshot(const CAdrData& current)
{
    // Copied only when it changed: a keystroke or a refresh of unchanged data reads the
    // document's snapshot in place.
    if (m_rowCache.Sync(m_data, m_hasData, current) || !m_hasData)
        m_data = current;
    m_hasData = true;
}

// Builds a display row from the cache alone; on false the row is left as it was. The cache has to
// be in step first, through TakeSnapshot or Put.
bool CAbeListView::CachedRow(quint32 key, CAbeListModel::Row& row)
{
    const CAbeListModel::CachedRow* cached = m_rowCache.Find(key);
    if (!cached)
        return false;
    m_model->MakeRow(*cached, key, row);
    return true;
}

// Reorders the rows without telling the view, so callers wrap it in a reset or layout change.
// Sorts an array of keys with row numbers, then moves each row once into its new place.
void CAbeListView::SortRows(int columnId, bool ascending)
{
    auto& rows = m_model->MutableRows();
    if (columnId < 0 || columnId > 15 || rows.size() < 2)
        return;
    const bool numeric = IsNumericColumn(columnId);
    // Precomputed keys keep the comparisons cheap; the text keys stay with the cached rows.
    std::vector<std::pair<std::variant<qint64, const NameSortKey*>, size_t>> keys;
    std::vector<NameSortKey> uncached;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const quint32 key = rows[i].key;
        if (numeric) {
            keys.emplace_back(SortNumber(m_data, key, columnId), i);
            continue;
        }
        CAbeListModel::CachedRow* cached = m_rowCache.Find(key);
        // A cached row keeps one sort key at a time, for the column named by sortId. Sorting by
        // another text column replaces it; a remade row starts with -1 and gets a new key.
        if (cached && cached->sortId != columnId) {
            cached->sortKey.emplace(SortText(m_data, key, columnId));
            cached->sortId = columnId;
        }
        keys.emplace_back(cached ? &*cached->sortKey : nullptr, i);
    }
    for (auto& k : keys) {
        if (const auto* p = std::get_if<const NameSortKey*>(&k.first); p && !*p) {
            // Reserving the full size up front keeps the vector from moving, as the keys hold
            // pointers to its elements. Later calls have no effect.
            uncached.reserve(rows.size());
            uncached.emplace_back(SortText(m_data, rows[k.second].key, columnId));
            k.first = &uncached.back();
        }
    }
    const auto less = [](const auto& a, const auto& b) {
        // All keys of one sort hold the same type, decided by the column, so looking at one side
        // is enough.
        if (const auto* x = std::get_if<qint64>(&a.first))
            return *x < std::get<qint64>(b.first);
        return std::get<const NameSortKey*>(a.first)->Compare(*std::get<const NameSortKey*>(b.first)) < 0;
    };
    // Downwards swaps the arguments instead of reversing the result, so equal rows keep their
    // order: A 5, B 5, C 7 become C, A, B and not C, B, A.
    if (ascending)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&less](const auto& a, const auto& b) { return less(b, a); });
    std::vector<CAbeListModel::Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(rows[k.second]));
    rows = std::move(sorted);
}

void CAbeListView::SortByColumnIndex(int index)
{
    if (index < 0 || index >= m_model->columnCount())
        return;
    const auto& ids = m_model->ColumnIds();
    // A column other than the last one starts upwards; the same one uses the flag left by the
    // previous call, so repeated clicks alternate.
    if (m_lastSorted != index)
        m_ascending = true;
    const int id = ids[size_t(index)];
    QHeaderView* header = m_list->header();
    if (id == 0 || id == 1)
        header->setSortIndicator(-1, Qt::AscendingOrder);
    else
        header->setSortIndicator(index, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_lastSorted = index;

    // Keep the selection and the current row across the sort: both follow their records.
    const QList<quint32> selected = SelectedKeys();
    const QModelIndex current = m_list->currentIndex();
    const quint32 currentKey = current.isValid() ? m_model->KeyAt(current.row()) : 0;
    // The model signals the change of layout but does not move the view's stored indexes;
    // selection and current row would stay at the old row numbers, so both are set again by key.
    m_model->Layout(true);
    SortRows(id, m_ascending);
    m_model->Layout(false);
    if (current.isValid()) {
        const int row = m_model->RowOfKey(currentKey);
        if (row >= 0)
            m_list->selectionModel()->setCurrentIndex(m_model->index(row, current.column()),
                                                      QItemSelectionModel::NoUpdate);
    }
    if (!selected.isEmpty()) {
        QItemSelection selection;
        for (const quint32 key : selected) {
            const int row = m_model->RowOfKey(key);
            if (row >= 0)
                selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
        }
        m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // From here on the flag means the next direction; Refresh and RebuildColumns invert it to get
    // the one in use.
    m_ascending = !m_ascending;
}

void CAbeListView::OnSortCommand(int commandId)
{
    // The position in the table is the column id: command 32798 stands at 5 and sorts by column id
    // 5. A column off display gives -1, which SortByColumnIndex ignores.
    for (int id = 0; id < int(kSortCommand.size()); ++id) {
        if (kSortCommand[size_t(id)] == commandId) {
            SortByColumnIndex(m_model->ColumnOfId(id));
            return;
        }
    }
}

int CAbeListView::LastSortedColumnId() const
{
    if (m_lastSorted < 0 || m_lastSorted >= m_model->columnCount())
        return -1;
    return m_model->ColumnIds()[size_t(m_lastSorted)];
}

// Applies the differences between two maps to the rows, taking texts from the cache, so Update
// brings the cache in step first. Changed rows stay in place, new ones go to the end unsorted, and
// their keys are collected for selecting.
template <class T>
void CAbeListView::UpdateKind(const CAdrMap<T>& before, const CAdrMap<T>& after, quint16 kind, QList<quint32>& added)
{
    for (const auto& [id, record] : after) {
        const T* old = before.Find(id);
        if (old && old->IsEqual(record.get()) && old->GetModified() == record->GetModified())
            continue;
        CAbeListModel::Row row;
        if (CachedRow(ListKey::Make(kind, id), row)) {
            // Must be asked before PutRow, after which the row exists. A record whose row is
            // already there, for instance through the view's own PutRow, is not counted as new.
            if (!old && m_model->RowOfKey(row.key) < 0)
                added << row.key;
            m_model->PutRow(std::move(row));
        }
    }
    for (const auto& entry : before) {
        if (!after.Contains(entry.first))
            m_model->RemoveRowOfKey(ListKey::Make(kind, entry.first));
    }
}

void CAbeListView::Update(const CAdrData& before, const CAdrData& after)
{
    m_list->setUpdatesEnabled(false);
    TakeSnapshot(after);
    // Only rows of kinds the node shows are touched.
    const int node = SelectedNodeKind();
    const bool printer = node == NODE_ROOT || node == NODE_PRINTER || node == NODE_NONE;
    const bool fax = printer || node == NODE_AIOFAX;
    const bool email = printer || node == NODE_AIOEMAIL;
    const bool server = printer || node == NODE_AIOSERVER;
    const bool pcfax = node == NODE_ROOT || node == NODE_NONE || node == NODE_PCFAX;
    QList<quint32> added;
    // Comparing the whole book first spares the walk through its two maps when nothing in it
    // differs.
    if (pcfax && !before.IsEqualPcFaxBook(&after)) {
        UpdateKind(before.PcFaxMap(), after.PcFaxMap(), ADR_PCFAX, added);
        UpdateKind(before.PcFaxGroupMap(), after.PcFaxGroupMap(), ADR_PCFAXGROUP, added);
    }
    if (fax && !before.IsEqualAioFaxBook(&after)) {
        UpdateKind(before.AioFaxMap(), after.AioFaxMap(), ADR_AIOFAX, added);
        UpdateKind(before.AioFaxGroupMap(), after.AioFaxGroupMap(), ADR_AIOFAXGROUP, added);
    }
    if (email && !before.IsEqualAioEmailBook(&after)) {
        UpdateKind(before.AioEmailMap(), after.AioEmailMap(), ADR_AIOEMAIL, added);
        UpdateKind(before.AioEmailGroupMap(), after.AioEmailGroupMap(), ADR_AIOEMAILGROUP, added);
    }
    if (server && !before.IsEqualAioServerBook(&after))
        UpdateKind(before.AioServerMap(), after.AioServerMap(), ADR_AIOSERVER, added);
    m_list->setUpdatesEnabled(true);
    m_list->viewport()->update();
    // New and pasted rows are selected and brought into view.
    if (!added.isEmpty())
        SelectKeys(added);
    SetStatusText();
    UpdateDetail();
}

void CAbeListView::PutRow(quint32 key, const CAdrData& data)
{
    // The key must name a record in the data; without one neither the own copy nor the row
    // changes.
    if (!data.HasRecord(ListKey::Kind(key), ListKey::ID(key)))
        return;
    // Keep the own copy in step, for sorting and the highlight, and the cached row with it.
    const quint16 id = ListKey::ID(key);
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX:
        m_data.PutAioFax(data.AioFaxMap().Find(id));
        break;
    case ADR_AIOEMAIL:
        m_data.PutAioEmail(data.AioEmailMap().Find(id));
        break;
    case ADR_AIOSERVER:
        // The server's share is looked up under the same ID and travels with it.
        m_data.PutAioServer(data.AioServerMap().Find(id), data.ShareMap().Find(id));
        break;
    case ADR_PCFAX:
        m_data.PutPcFax(data.PcFaxMap().Find(id));
        break;
    case ADR_AIOFAXGROUP:
        m_data.PutAioFaxGroup(data.AioFaxGroupMap().Find(id));
        break;
    case ADR_AIOEMAILGROUP:
        m_data.PutAioEmailGroup(data.AioEmailGroupMap().Find(id));
        break;
    case ADR_PCFAXGROUP:
        m_data.PutPcFaxGroup(data.PcFaxGroupMap().Find(id));
        break;
    default:
        break;
    }
    m_rowCache.Put(m_data, key);
    CAbeListModel::Row row;
    if (CachedRow(key, row))
        m_model->PutRow(std::move(row));
}

bool CAbeListView::DeleteRow(quint32 key)
{
    // Takes away only the row; the own snapshot and the cache keep the record until the next
    // Refresh or Update compares them with the document's data.
    return m_model->RemoveRowOfKey(key);
}

int CAbeListView::RowIndexOf(quint16 id, quint32 kindValue) const
{
    // The kind value already stands in the upper half, so adding the ID gives the key: 0x00010000
    // and 5 make 0x00010005. An unknown key yields the row count, one past the last row, not -1.
    const int row = m_model->RowOfKey(quint32(id) + kindValue);
    return row >= 0 ? row : m_model->rowCount();
}

QString CAbeListView::StatusText() const
{
    int entries = 0;
    int groups = 0;
    // Counts the rows in the list, so after a search only the ones left are counted.
    for (const auto& row : m_model->Rows()) {
        if (row.key & 0x00FF0000u)
            ++entries;
        else if (row.key > 0x00FFFFFFu)
            ++groups;
    }
    const int node = SelectedNodeKind();
    QString text = FormatStr(kStrEntryCount, {QString::number(entries)});
    // The server node lists no groups, so their count is left out.
    if (node == NODE_AIOSERVER)
        return text;
    text += FormatStr(kStrGroupCount, {QString::number(groups)});
    if (node == NODE_PCFAX) {
        const QString path = m_document ? m_document->PcFaxPath() : QString();
        text += FormatStr(kStrSadFile, {path.isEmpty() ? Str(kStrNewFile) : path});
    }
    return text;
}

void CAbeListView::SetStatusText()
{
    if (m_frame)
        m_frame->SetStatusText(StatusText());
}

QList<quint32> CAbeListView::SelectedKeys() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows gives no promised order; sorting makes the keys follow the list from top to
    // bottom.
    std::sort(rows.begin(), rows.end());
    QList<quint32> keys;
    keys.reserve(rows.size());
    for (const int row : rows)
        keys << m_model->KeyAt(row);
    return keys;
}

void CAbeListView::SelectAll()
{
    m_list->selectAll();
}

void CAbeListView::SelectKeys(const QList<quint32>& keys, quint32 current)
{
    // One pass over the rows; one range per run of neighbouring rows, so a whole list selected
    // stays one range.
    const QSet<quint32> wanted(keys.cbegin(), keys.cend());
    QHash<quint32, int> found;
    QItemSelection selection;
    const int rows = m_model->rowCount();
    const int lastColumn = m_model->columnCount() - 1;
    int runStart = -1;
    // One step past the last row, so a run that reaches the end is closed as well. Of 8 rows with
    // 2, 3, 4 and 7 wanted, row 5 closes 2 to 4 and the extra step closes 7.
    for (int row = 0; row <= rows; ++row) {
        const quint32 key = row < rows ? m_model->KeyAt(row) : 0;
        const bool in = row < rows && wanted.contains(key);
        // The current row is looked for even when it is not among the keys to select.
        if (in || (row < rows && current != 0 && key == current))
            found.insert(key, row);
        if (in && runStart < 0)
            runStart = row;
        if (!in && runStart >= 0) {
            selection.select(m_model->index(runStart, 0), m_model->index(row - 1, lastColumn));
            runStart = -1;
        }
    }
    // Falls back to the first of the keys that has a row, in the caller's order.
    int currentRow = found.value(current, -1);
    for (qsizetype i = 0; currentRow < 0 && i < keys.size(); ++i)
        currentRow = found.value(keys.at(i), -1);
    // None has a row: selection and current row stay as they are.
    if (currentRow < 0)
        return;
    const QModelIndex currentIndex = m_model->index(currentRow, 0);
    QItemSelectionModel* selectionModel = m_list->selectionModel();
    selectionModel->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    if (!selection.isEmpty())
        selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(currentIndex);
}

void CAbeListView::SelectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int CAbeListView::RowCount() const
{
    return m_model->rowCount();
}

QString CAbeListView::RowText(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

quint32 CAbeListView::RowKey(int row) const
{
    return (row >= 0 && row < m_model->rowCount()) ? m_model->KeyAt(row) : 0;
}

// Fills t with labels and values in turn; on false it is empty. The values come from the data
// passed in, not from the list.
bool CAbeListView::DetailTexts(const CAdrData& data, quint32 key, QStringList& t)
{
    const quint16 id = ListKey::ID(key);
    // Three digits at least: 7 becomes 007, 1234 stays 1234.
    const QString idText = QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
    t.clear();
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX: {
        const auto* r = data.AioFaxMap().Find(id);
        if (!r)
            return false;
        t << Label(kStrColumnTitle + 2) << idText << Label(kStrColumnTitle + 3) << r->GetName()
          << Label(kStrColumnTitle + 6) << r->GetNumber();
        auto lines = GroupsOf(data.AioFaxGroupMap(), id);
        EmitList(lines, kStrMemberOf, true, t);
        if (id >= 1 && id <= 8)
            t << Label(kStrNote) << Str(kStrSpeedDialNote);
        return true;
    }
    case ADR_AIOEMAIL: {
        const auto* r = data.AioEmailMap().Find(id);
        if (!r)
            return false;
        t << Label(kStrColumnTitle + 2) << idText << Label(kStrColumnTitle + 3) << r->GetName()
          << Label(kStrColumnTitle + 7) << r->GetAddress();
        auto lines = GroupsOf(data.AioEmailGroupMap(), id);
        EmitList(lines, kStrMemberOf, true, t);
        return true;
    }
    case ADR_AIOSERVER: {
        const auto* r = data.AioServerMap().Find(id);
        if (!r || r->GetServerType() > 1)
            return false;
        const bool smb = r->GetServerType() == CAdrMemberAioServer::kTypeSmb;
        t << Label(kStrColumnTitle + 2) << idText << Label(kStrColumnTitle + 3) << r->GetName()
          << Label(kStrColumnTitle + 9) << r->GetServerName() << Label(kStrColumnTitle + 8)
          << Str(smb ? kStrSmb : kStrFtp);
        if (smb)
            t << Label(kStrColumnTitle + 10) << r->GetShareName();
        t << Label(kStrColumnTitle + 11) << r->GetPath() << Label(kStrColumnTitle + 12) << r->GetLoginName()
          << Label(kStrColumnTitle + 13) << QString::number(r->GetPort());
        return true;
    }
    // No ID line here, and the groups are listed without their IDs.
    case ADR_PCFAX: {
        const auto* r = data.PcFaxMap().Find(id);
        if (!r)
            return false;
        t << Label(kStrColumnTitle + 3) << r->GetName() << Label(kStrColumnTitle + 5) << r->GetUpdatedOnText()
          << Label(kStrColumnTitle + 6) << r->GetFaxNumber() << Label(kStrColumnTitle + 14) << r->GetCompany()
          << Label(kStrColumnTitle + 15) << r->GetNote();
        auto lines = GroupsOf(data.PcFaxGroupMap(), id);
        EmitList(lines, kStrMemberOf, false, t);
        return true;
    }
    case ADR_AIOFAXGROUP: {
        const auto* g = data.AioFaxGroupMap().Find(id);
        if (!g)
            return false;
        t << Label(kStrColumnTitle + 2) << idText << Label(kStrGroupName) << g->GetName();
        auto lines = MembersOf(*g, data.AioFaxMap(), [](const CAdrMemberAioFax& m) { return m.GetNumber(); });
        EmitList(lines, kStrMembers, true, t);
        return true;
    }
    case ADR_AIOEMAILGROUP: {
        const auto* g = data.AioEmailGroupMap().Find(id);
        if (!g)
            return false;
        t << Label(kStrColumnTitle + 2) << idText << Label(kStrGroupName) << g->GetName();
        auto lines = MembersOf(*g, data.AioEmailMap(), [](const CAdrMemberAioEmail& m) { return m.GetAddress(); });
        EmitList(lines, kStrMembers, true, t);
        return true;
    }
    case ADR_PCFAXGROUP: {
        const auto* g = data.PcFaxGroupMap().Find(id);
        if (!g)
            return false;
        t << Label(kStrGroupName) << g->GetName() << Label(kStrColumnTitle + 5) << g->GetUpdatedOnText();
        auto lines = MembersOf(*g, data.PcFaxMap(), [](const CAdrMemberPcFax& m) { return m.GetFaxNumber(); });
        EmitList(lines, kStrMembers, false, t);
        return true;
    }
    default:
        return false;
    }
}

void CAbeListView::UpdateDetail()
{
    if (!m_detail)
        return;
    const QList<quint32> keys = SelectedKeys();
    // Details belong to a single record; none or several selected rows clear the pane.
    if (keys.size() != 1) {
        m_detail->Clear();
        return;
    }
    if (!m_document)
        return;
    // Read from the document, not from the own snapshot, so the pane shows the current data.
    const CAdrData* current = m_document->Current();
    if (!current)
        return;
    QStringList texts;
    // The pane gets the kind part of the key alone, the upper half: 0x00010005 is passed as
    // 0x00010000.
    if (DetailTexts(*current, keys.first(), texts))
        m_detail->SetContent(keys.first() & 0xFFFF0000u, texts);
}

bool CAbeListView::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every event of the list and its viewport, so the cheap flag comes first. Once
    // reported it stays silent; the event is passed on in each case.
    if (!m_paintReported && m_initialised && event->type() == QEvent::Paint && watched == m_list->viewport() &&
        lcStartup().isInfoEnabled()) {
        m_paintReported = true;
        // Reported once the paint that starts here is done.
        QMetaObject::invokeMethod(
            this, [this] { qCInfo(lcStartup, "list painted: %d rows", RowCount()); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}
