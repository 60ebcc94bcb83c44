#pragma once

#include "distribution/CDistDeviceList.h"

#include <QAbstractTableModel>

// The distribution list as the dialog's list shows it: name (with the check mark), address,
// password marker and status text. Every change of the rows goes through here so that a view
// keeps its selection; a refused tick is reported with TickRefused.
class CDistListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { kName, kAddress, kPassword, kStatus, kColumnCount };
    static constexpr int kKeyRole = Qt::UserRole + 1;

    explicit CDistListModel(QObject* parent = nullptr);

    const CDistDeviceList& List() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void BeginSearch();
    void AddFound(int position, const _SEARCHRESULT& result);
    void EndSearch();
    int AddManual(const QString& address);
    bool SetChecked(int row, bool on);
    CDistDeviceList::ApplyResult ApplySettings(const QList<int>& rows, const QString& passwordText, bool tick);
    void SortBy(int column, bool ascending);
    bool ApplyResults(const std::vector<CDistDeviceList::SendResult>& results);

Q_SIGNALS:
    // A tick was refused because kMaxTicked rows are ticked already.
    void TickRefused();

private:
    void RowsChanged();

    CDistDeviceList m_list;
};
