#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

// The device asks for its password. The typed text stays in the edit until Password() hands it
// over; it is never logged or stored.
class CDlgDevicePassword : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgDevicePassword(QWidget* parent = nullptr);
    ~CDlgDevicePassword() override;

    // Names the device that asks (`address` empty: the USB device) and, with `retry`, says that
    // the password offered before was refused.
    void SetRequest(const QString& address, bool retry);

    // The typed password; the edit is emptied so the text is left in one place only.
    QString TakePassword();

private:
    QLabel* m_request = nullptr;
    QLineEdit* m_editPassword = nullptr;
};
