/*
 * Turns address book records into the rows of the list. RecordTexts writes one record's sixteen
 * texts by column id, MakeRow picks the displayed columns from them in model order, and data hands
 * the finished cells to Qt. The row cache keeps all sixteen texts per record key, so a row can be
 * filtered or laid out in other columns without reading its record again. Sync compares two
 * snapshots and remakes just the rows that differ, while Put remakes one. The model signals its
 * own edits, but changes through MutableRows need the caller's brackets.
 */
#include "views/CAbeListModel.h"

#include "document/IDocumentViews.h"
#include "model/CAdrData.h"
#include "resources/StringTable.h"
#include "resources/icons/AbeIcons.h"

#include <QColor>

#include <cmath>

using namespace abe;

namespace {

constexpr int kStrFax = 61206; // 61206 Fax, 61207 EMail, 61208 Server, 61209 PC Fax Address Book
constexpr int kStrGroup = 61350;
constexpr int kStrBlanks = 61351;
constexpr int kStrSmb = 61265;
constexpr int kStrFtp = 61266;

// Whether a record shows the same in the list as another.
template <class T> bool SameRow(const T& a, const T& b)
{
    // The changed flag is compared as well, since it decides the row's colours.
    return a.IsEqual(&b) && a.GetModified() == b.GetModified();
}

bool SameRow(const CAdrMemberPcFax& a, const CAdrMemberPcFax& b)
{
    // The update time is shown in column 5, so a record whose time alone moved needs a new row.
    return a.IsEqual(&b) && a.GetModified() == b.GetModified() && a.GetUpdatedOn() == b.GetUpdatedOn();
}

bool SameRow(const CAdrGroupPcFax& a, const CAdrGroupPcFax& b)
{
    return a.IsEqual(&b) && a.GetModified() == b.GetModified() && a.GetUpdatedOn() == b.GetUpdatedOn();
}

icons::Picture KindPicture(quint32 key)
{
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX:
    case ADR_AIOFAXGROUP:
        return icons::Fax;
    case ADR_AIOEMAIL:
    case ADR_AIOEMAILGROUP:
        return icons::EMail;
    case ADR_AIOSERVER:
        return icons::Server;
    default:
        return icons::PcFaxBook;
    }
}

// Group keys have a non-zero top byte and a zero byte below it: 0x02000005 passes, 0x00020005
// fails. The second test turns away keys with no kind at all, such as 5.
bool IsGroupKey(quint32 key)
{
    return (key & 0x00FF0000u) == 0 && key > 0x00FFFFFFu;
}

} // namespace

int CAbeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CAbeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columnIds.size());
}

QVariant CAbeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < row.cells.size() ? row.cells.at(index.column()) : QString();
    case Qt::DecorationRole: {
        const int id = m_columnIds[size_t(index.column())];
        if (id == 0)
            return icons::Icon(KindPicture(row.key));
        if (id == 1 && IsGroupKey(row.key))
            return icons::Icon(icons::Group);
        return {};
    }
    case Qt::BackgroundRole:
        return row.modified ? QVariant(m_changedBackground) : QVariant();
    case Qt::ForegroundRole:
        return row.modified ? QVariant(m_changedText) : QVariant();
    case kKeyRole:
        return row.key;
    default:
        return {};
    }
}

QVariant CAbeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_columnIds.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_titles.value(section);
    if (role == Qt::DecorationRole) {
        if (m_columnIds[size_t(section)] == 0)
            return icons::Icon(icons::PrinterBook);
        if (m_columnIds[size_t(section)] == 1)
            return icons::Icon(icons::Group);
    }
    return {};
}

void CAbeListModel::SetColumns(const std::vector<quint16>& ids, const QStringList& titles)
{
    beginResetModel();
    m_columnIds = ids;
    m_titles = titles;
    // Cells are stored by model column, so rows made for the old columns would show texts under
    // the wrong titles; the caller has to supply new rows.
    m_rows.clear();
    endResetModel();
}

void CAbeListModel::SetHeaderTitle(int column, const QString& title)
{
    // Column -1, which ColumnOfId returns for a column not on display, ends here, so callers need
    // not test for it. An unchanged title sends no signal.
    if (column < 0 || column >= m_titles.size() || m_titles.at(column) == title)
        return;
    m_titles[column] = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void CAbeListModel::SetChangedColours(const QColor& background, const QColor& text)
{
    m_changedBackground = background;
    m_changedText = text;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
}

// Weighs the linearised channels into a luminance from 0 to 1 and divides the lighter by the
// darker, each raised by 0.05 so that black does not divide by zero. Black on white gives 1.05 /
// 0.05 = 21, equal colours give 1.
qreal CAbeListModel::Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal x = luminance(a);
    const qreal y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

int CAbeListModel::ColumnOfId(int columnId) const
{
    for (size_t i = 0; i < m_columnIds.size(); ++i) {
        if (m_columnIds[i] == columnId)
            return int(i);
    }
    return -1;
}

CAbeListModel::Labels CAbeListModel::Labels::Current()
{
    Labels labels;
    const QString blanks = Str(kStrBlanks);
    for (int book = 0; book < 4; ++book)
        labels.type[size_t(book)] = blanks + Str(kStrFax + book);
    labels.group = blanks + Str(kStrGroup);
    labels.smb = Str(kStrSmb);
    labels.ftp = Str(kStrFtp);
    return labels;
}

bool CAbeListModel::RecordTexts(const CAdrData& data, quint32 key, std::array<QString, kColumnCount>& texts,
                                bool& modified)
{
    return RecordTexts(data, key, Labels::Current(), texts, modified);
}

// Fills the texts by column id. The shared column 4 repeats what the kind puts in its own column:
// the number (6), the address (7) or the server name (9); groups show their member count there. On
// false every text is empty and the modified flag is left as it was.
bool CAbeListModel::RecordTexts(const CAdrData& data, quint32 key, const Labels& labels,
                                std::array<QString, kColumnCount>& t, bool& modified)
{
    const quint16 id = ListKey::ID(key);
    // The array may come from an earlier record, and each kind writes only its own columns.
    for (QString& s : t)
        s.clear();
    switch (ListKey::Kind(key)) {
    case ADR_AIOFAX: {
        const CAdrMemberAioFax* r = data.AioFaxMap().Find(id);
        if (!r)
            return false;
        t[0] = labels.type[0];
        t[2] = r->GetIDText();
        t[3] = r->GetName();
        t[4] = t[6] = r->GetNumber();
        modified = r->GetModified() != 0;
        return true;
    }
    case ADR_AIOEMAIL: {
        const CAdrMemberAioEmail* r = data.AioEmailMap().Find(id);
        if (!r)
            return false;
        t[0] = labels.type[1];
        t[2] = r->GetIDText();
        t[3] = r->GetName();
        t[4] = t[7] = r->GetAddress();
        modified = r->GetModified() != 0;
        return true;
    }
    case ADR_AIOSERVER: {
        const CAdrMemberAioServer* r = data.AioServerMap().Find(id);
        if (!r)
            return false;
        const bool smb = r->GetServerType() == CAdrMemberAioServer::kTypeSmb;
        t[0] = labels.type[2];
        t[2] = r->GetIDText();
        t[3] = r->GetName();
        t[4] = t[9] = r->GetServerName();
        // Every type other than SMB is labelled FTP; the share name stays empty for it.
        t[8] = smb ? labels.smb : labels.ftp;
        if (smb)
            t[10] = r->GetShareName();
        t[11] = r->GetPath();
        t[12] = r->GetLoginName();
        t[13] = QString::number(r->GetPort());
        modified = r->GetModified() != 0;
        return true;
    }
    // PC fax records get no ID text, so column 2 stays empty. In the note the pair CR LF is
    // replaced before the single characters, otherwise one line break would become two blanks.
    case ADR_PCFAX: {
        const CAdrMemberPcFax* r = data.PcFaxMap().Find(id);
        if (!r)
            return false;
        t[0] = labels.type[3];
        t[3] = r->GetName();
        t[4] = t[6] = r->GetFaxNumber();
        t[5] = r->GetUpdatedOnText();
        t[14] = r->GetCompany();
        // One line: every line break, whichever form it came in, as a blank.
        t[15] =
            r->GetNote().replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        modified = r->GetModified() != 0;
        return true;
    }
    case ADR_AIOFAXGROUP:
    case ADR_AIOEMAILGROUP:
    case ADR_PCFAXGROUP: {
        // The three group kinds share one base class, so a single pointer serves the common
        // columns; the book number selects the type word and keeps PC fax groups, book 3, out of
        // the ID column.
        const CAdrGroup* g = nullptr;
        int book = 0;
        if (ListKey::Kind(key) == ADR_AIOFAXGROUP) {
            g = data.AioFaxGroupMap().Find(id);
        } else if (ListKey::Kind(key) == ADR_AIOEMAILGROUP) {
            g = data.AioEmailGroupMap().Find(id);
            book = 1;
        } else {
            // The update time is read through the PC fax class, before the pointer is narrowed to
            // the base.
            const CAdrGroupPcFax* pc = data.PcFaxGroupMap().Find(id);
            if (pc)
                t[5] = pc->GetUpdatedOnText();
            g = pc;
            book = 3;
        }
        if (!g)
            return false;
        t[0] = labels.type[size_t(book)];
        t[1] = labels.group;
        if (book != 3)
            t[2] = g->GetIDText();
        t[3] = g->GetName();
        t[4] = g->GetMemberCountText();
        modified = g->GetModified() != 0;
        return true;
    }
    default:
        return false;
    }
}

bool CAbeListModel::MakeRow(const CAdrData& data, quint32 key, Row& row) const
{
    std::array<QString, kColumnCount> texts;
    bool modified = false;
    if (!RecordTexts(data, key, texts, modified))
        return false;
    row.key = key;
    row.modified = modified;
    row.cells.clear();
    row.cells.reserve(qsizetype(m_columnIds.size()));
    // An id outside the texts still appends an empty cell, which keeps cell positions equal to
    // model columns.
    for (const quint16 id : m_columnIds)
        row.cells.append(id < kColumnCount ? texts[id] : QString());
    return true;
}

void CAbeListModel::MakeRow(const CachedRow& cached, quint32 key, Row& row) const
{
    row.key = key;
    row.modified = cached.modified;
    row.cells.clear();
    row.cells.reserve(qsizetype(m_columnIds.size()));
    for (const quint16 id : m_columnIds)
        row.cells.append(id < kColumnCount ? cached.texts[id] : QString());
}

void CAbeListModel::ResetRows(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CAbeListModel::RowOfKey(quint32 key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key)
            return int(i);
    }
    return -1;
}

// A known key keeps its place even if its new text would sort elsewhere; an unknown one goes to
// the end. Sorting is left to the caller.
void CAbeListModel::PutRow(Row row)
{
    const int at = RowOfKey(row.key);
    if (at >= 0) {
        m_rows[size_t(at)] = std::move(row);
        Q_EMIT dataChanged(index(at, 0), index(at, columnCount() - 1));
        return;
    }
    const int end = rowCount();
    beginInsertRows({}, end, end);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

bool CAbeListModel::RemoveRowOfKey(quint32 key)
{
    const int at = RowOfKey(key);
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    m_rows.erase(m_rows.begin() + at);
    endRemoveRows();
    return true;
}

// Walks both maps side by side. With IDs 1, 3, 5 before and 3, 4 now: 1 is dropped when the walk
// reaches 3, 3 is compared, 4 is made because the old side already stands at 5, and 5 is dropped
// by the loop at the end.
template <class T>
bool CAbeListRowCache::SyncKind(const CAdrMap<T>& previous, const CAdrMap<T>& current, quint16 kind,
                                const CAdrData& data)
{
    bool changed = false;
    // Both maps ascend by ID: one walk finds the changed, new and removed records.
    auto old = previous.begin();
    for (const auto& [id, record] : current) {
        while (old != previous.end() && old->first < id) {
            m_rows.remove(ListKey::Make(kind, old->first));
            changed = true;
            ++old;
        }
        const bool same = old != previous.end() && old->first == id && SameRow(*old->second, *record);
        if (old != previous.end() && old->first == id)
            ++old;
        const quint32 key = ListKey::Make(kind, id);
        // An equal record is still made when its row is absent, as after Sync has cleared the
        // cache for a new language; the result does not count that as a change.
        if (same && m_rows.contains(key))
            continue;
        changed = changed || !same;
        CAbeListModel::CachedRow& row = m_rows[key];
        // Emptying the row also drops its folded texts and sort key, which belong to the old
        // texts.
        row = {};
        if (CAbeListModel::RecordTexts(data, key, m_labels, row.texts, row.modified))
            continue;
        m_rows.remove(key);
    }
    for (; old != previous.end(); ++old) {
        m_rows.remove(ListKey::Make(kind, old->first));
        changed = true;
    }
    return changed;
}

bool CAbeListRowCache::Sync(const CAdrData& previous, bool hasPrevious, const CAdrData& current)
{
    // The fixed words and the locale (dates, folding, sorting) are part of every row.
    CAbeListModel::Labels labels = CAbeListModel::Labels::Current();
    const QLocale locale;
    if (!m_hasLabels || labels != m_labels || locale != m_locale) {
        // With no rows left, SyncKind makes every record again even where both snapshots agree.
        m_rows.clear();
        m_labels = std::move(labels);
        m_locale = locale;
        m_hasLabels = true;
    }
    static const CAdrData kNothing;
    const CAdrData& before = hasPrevious ? previous : kNothing;
    bool changed = false;
    // Each call must run, whatever the ones before returned; the |= operator evaluates its right
    // side every time, where || would skip the remaining kinds after the first change.
    changed |= SyncKind(before.AioFaxMap(), current.AioFaxMap(), ADR_AIOFAX, current);
    changed |= SyncKind(before.AioFaxGroupMap(), current.AioFaxGroupMap(), ADR_AIOFAXGROUP, current);
    changed |= SyncKind(before.AioEmailMap(), current.AioEmailMap(), ADR_AIOEMAIL, current);
    changed |= SyncKind(before.AioEmailGroupMap(), current.AioEmailGroupMap(), ADR_AIOEMAILGROUP, current);
    changed |= SyncKind(before.AioServerMap(), current.AioServerMap(), ADR_AIOSERVER, current);
    changed |= SyncKind(before.PcFaxMap(), current.PcFaxMap(), ADR_PCFAX, current);
    changed |= SyncKind(before.PcFaxGroupMap(), current.PcFaxGroupMap(), ADR_PCFAXGROUP, current);
    return changed;
}

void CAbeListRowCache::Put(const CAdrData& data, quint32 key)
{
    if (!m_hasLabels) {
        m_labels = CAbeListModel::Labels::Current();
        m_locale = QLocale();
        m_hasLabels = true;
    }
    CAbeListModel::CachedRow row;
    if (CAbeListModel::RecordTexts(data, key, m_labels, row.texts, row.modified))
        m_rows.insert(key, std::move(row));
    else
        m_rows.remove(key);
}

// The pointer refers into the hash and holds only until a row is added or removed; null when the
// key is unknown.
CAbeListModel::CachedRow* CAbeListRowCache::Find(quint32 key)
{
    const auto it = m_rows.find(key);
    return it != m_rows.end() ? &it.value() : nullptr;
}

const std::array<QString, CAbeListModel::kColumnCount>& CAbeListRowCache::Folded(CAbeListModel::CachedRow& row)
{
    // Uses the locale stored with the cache, not the current one, so all folded rows agree; Sync
    // empties the cache when the locale changes.
    if (!row.hasFolded) {
        for (size_t i = 0; i < row.texts.size(); ++i) {
            if (!row.texts[i].isEmpty())
                row.folded[i] = m_locale.toUpper(row.texts[i]);
        }
        row.hasFolded = true;
    }
    return row.folded;
}
