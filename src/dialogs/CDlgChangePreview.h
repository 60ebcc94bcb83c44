#pragma once

#include <QDialog>

class CAdrBookDiff;
class QTreeWidget;

// What a save will change on the device, per kind: a summary line each, and the added,
// changed and removed records with the fields that differ. Save writes, Cancel keeps the
// device as it is. Before a distribution the same rows show how the book to send differs from
// the device's, and Next goes on to the choice of devices.
class CDlgChangePreview : public QDialog
{
    Q_OBJECT

public:
    CDlgChangePreview(const QString& device, const CAdrBookDiff& diff, bool distributing = false,
                      QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_tree; }

    // The translated name of a kind (ADR_* code) and of a set of Field bits.
    static QString KindName(quint16 kind);
    static QString FieldNames(quint32 fields);

private:
    QTreeWidget* m_tree = nullptr;
};
