#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The device asks for its password. The typed text stays in the edit until Password() hands it
// over; it is never logged or stored.
class CDlgDevicePassword : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgDevicePassword(QWidget* parent = nullptr);
    ~CDlgDevicePassword() override;

    // The typed password; the edit is emptied so the text is left in one place only.
    QString TakePassword();

private:
    QLineEdit* m_editPassword = nullptr;
};
