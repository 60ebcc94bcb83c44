#pragma once

#include "document/CDeviceBackupStore.h"

#include <QDialog>
#include <QList>

class QTreeWidget;

// Restore's first choice: the backups kept before the device writes, newest on top, with their
// device and time. "Other File..." leads to the file dialog instead.
class CDlgRestoreBackups : public QDialog
{
    Q_OBJECT

public:
    // Result codes of exec() besides Rejected.
    enum { RestoreChosen = QDialog::Accepted, OtherFile = 2 };

    CDlgRestoreBackups(const QList<CDeviceBackupStore::Entry>& backups, QWidget* parent = nullptr);

    // The chosen backup's file after RestoreChosen.
    QString ChosenPath() const;
    QTreeWidget* List() const { return m_list; }

    // "ZP-DN41 at 192.168.1.20" or the USB cable.
    static QString DeviceName(const CDeviceBackupStore::Entry& entry);

private:
    QList<CDeviceBackupStore::Entry> m_backups;
    QTreeWidget* m_list = nullptr;
};
