#pragma once

#include "dialogs/EditMemberParam.h"

#include <QHash>
#include <QTreeWidget>

// The report lists of the entry, group, picker and confirmation dialogs: rows of an ID and a
// name (or the name alone), sorted by the ID or by the name through a name map, with the sort
// column and direction shown in the header. Row data is the record ID.
class CDlgListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CDlgListCtrl(QWidget* parent = nullptr);

    // Columns: with an ID column "ID" and the name column, else the name column alone.
    void SetupColumns(bool idColumn, const QString& nameTitle, int idWidth, int nameWidth);
    bool HasIdColumn() const { return m_idColumn; }
    void SetItemIcon(const QIcon& icon) { m_itemIcon = icon; }
    void SetNameMap(const QHash<quint16, QString>& names) { m_names = names; }

    // Appends a row at the end (unsorted) and returns it.
    QTreeWidgetItem* AddRow(quint16 id, const QString& name);
    void AddRows(const IdMemberList& rows);
    static quint16 RowID(const QTreeWidgetItem* item);
    // The rows in display order.
    IdMemberList Rows() const;
    QList<quint16> RowIDs() const;

    // Sorts by `column` in the given direction and shows it in the header.
    void SortBy(int column, bool ascending);
    // A header click: a new column starts ascending, the same column alternates.
    void HeaderClick(int column);
    // Sorts again by the current column in the direction shown.
    void Resort();
    int SortColumn() const { return m_sortColumn; }
    // Direction of the next header click on the sort column.
    bool NextAscending() const { return m_nextAscending; }

Q_SIGNALS:
    // A drag of the selected rows begins (the picker tracks it itself).
    void BeginDrag();

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool LessThan(quint16 a, quint16 b, bool byName) const;

    bool m_idColumn = true;
    QIcon m_itemIcon;
    QHash<quint16, QString> m_names;
    int m_sortColumn = 0;
    bool m_nextAscending = true;
    bool m_shownAscending = true;
};
