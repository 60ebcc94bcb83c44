#pragma once

#include "model/CAdrMap.h"
#include "model/NameOrder.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class CAdrData;

// The rows of the list view: one per record, with its list item key, its cell texts for the
// displayed columns and its changed flag. Columns are the displayed column ids in the order in
// which the view inserted them.
class CAbeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 16;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    struct Row
    {
        quint32 key = 0;
        bool modified = false;
        QStringList cells; // by model column
    };

    // The fixed words of the cells (type, group, server type), looked up once per refresh.
    struct Labels
    {
        std::array<QString, 4> type; // by book: fax, e-mail, server, PC fax
        QString group;
        QString smb;
        QString ftp;
        static Labels Current();
        bool operator==(const Labels&) const = default;
    };

    // Every cell text of one record, kept between refreshes with its search and sort forms.
    struct CachedRow
    {
        bool modified = false;
        std::array<QString, kColumnCount> texts;  // by column id
        std::array<QString, kColumnCount> folded; // upper-cased for the search bar, made on first use
        bool hasFolded = false;
        int sortId = -1; // column id of sortKey
        std::optional<abe::NameSortKey> sortKey;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Sets the columns (ids and titles); removes all rows.
    void SetColumns(const std::vector<quint16>& ids, const QStringList& titles);
    void SetHeaderTitle(int column, const QString& title);
    const std::vector<quint16>& ColumnIds() const { return m_columnIds; }
    int ColumnOfId(int columnId) const;

    // Every cell text of a record (16, by column id), its changed flag and its small image;
    // false when `data` holds no record under `key`.
    static bool RecordTexts(const CAdrData& data, quint32 key, std::array<QString, kColumnCount>& texts,
                            bool& modified);
    static bool RecordTexts(const CAdrData& data, quint32 key, const Labels& labels,
                            std::array<QString, kColumnCount>& texts, bool& modified);
    // The row of a record for the current columns; false when there is none.
    bool MakeRow(const CAdrData& data, quint32 key, Row& row) const;
    // The same from the record's cached texts.
    void MakeRow(const CachedRow& cached, quint32 key, Row& row) const;

    // Replaces all rows at once.
    void ResetRows(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return m_rows; }
    std::vector<Row>& MutableRows() { return m_rows; }
    // Brackets for changes made through MutableRows().
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void Layout(bool begin)
    {
        if (begin)
            Q_EMIT layoutAboutToBeChanged();
        else
            Q_EMIT layoutChanged();
    }

    // Background and text of changed rows.
    void SetChangedColours(const QColor& background, const QColor& text);
    // The contrast ratio of two colours (1 to 21).
    static qreal Contrast(const QColor& a, const QColor& b);

    // The index of the first row with `key`, or -1.
    int RowOfKey(quint32 key) const;
    // Rewrites the row of the key or appends it.
    void PutRow(Row row);
    bool RemoveRowOfKey(quint32 key);
    quint32 KeyAt(int row) const { return m_rows[size_t(row)].key; }

private:
    std::vector<quint16> m_columnIds;
    QStringList m_titles;
    std::vector<Row> m_rows;
    QColor m_changedBackground{255, 255, 153};
    QColor m_changedText{Qt::black};
};

// The cell texts of every record of the view's snapshot, by list item key. They are made when a
// record changes (or the language does), so a refresh or a search-bar keystroke only picks,
// filters and sorts rows.
class CAbeListRowCache
{
public:
    // Brings the rows in step with `current`: rows of records that differ from `previous` (what
    // the rows were made from; nothing when `hasPrevious` is false) are made again, rows of
    // records that are gone are dropped. True when any record differed.
    bool Sync(const CAdrData& previous, bool hasPrevious, const CAdrData& current);
    // Makes the row of one record of `data` again (drops it when `data` has none).
    void Put(const CAdrData& data, quint32 key);
    CAbeListModel::CachedRow* Find(quint32 key);
    void Clear() { m_rows.clear(); }
    // The folded texts of a row, made in the current locale on first use.
    const std::array<QString, CAbeListModel::kColumnCount>& Folded(CAbeListModel::CachedRow& row);

private:
    template <class T>
    bool SyncKind(const CAdrMap<T>& previous, const CAdrMap<T>& current, quint16 kind, const CAdrData& data);

    QHash<quint32, CAbeListModel::CachedRow> m_rows;
    CAbeListModel::Labels m_labels;
    QLocale m_locale;
    bool m_hasLabels = false;
};
