#pragma once

#include <QLineEdit>

// A folder edit that takes a dropped file or folder: unless read-only, its text becomes the
// local path of the first dropped item and Dropped() tells the page.
class CDragEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CDragEdit(QWidget* parent = nullptr);

Q_SIGNALS:
    void Dropped();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
