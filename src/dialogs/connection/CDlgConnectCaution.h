#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// "Unable to connect to the device" (dialog 164): the warning shown when the device does not
// answer outside the connection loop, naming the device below its text, with the check box
// that suppresses it from then on.
class CDlgConnectCaution : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 164;

    // `device`: how messages name it (abe::DeviceLabel); empty, no line for it.
    explicit CDlgConnectCaution(const QString& device = QString(), QWidget* parent = nullptr);

    // The state of "Do not show this message again." (1031).
    bool IsSuppressChecked() const;

private:
    QLabel* m_icon;         // 1030
    QCheckBox* m_chkNoMore; // 1031
};
