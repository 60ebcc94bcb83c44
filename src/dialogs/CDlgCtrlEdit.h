#pragma once

#include <QLineEdit>

// The ID and name edits of the entry and group dialogs: tells its dialog of every change of
// its text, typed or set, so the dialog can refresh its caption.
class CDlgCtrlEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CDlgCtrlEdit(QWidget* parent = nullptr);

    // Accept digits only (the ID fields).
    void SetDigitsOnly(bool digitsOnly);

Q_SIGNALS:
    void EditChanged();
};
