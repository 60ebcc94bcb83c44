#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// "Unable to connect to the device" (dialog 164): the warning shown when the device does not
// answer outside the connection loop, with the check box that suppresses it from then on.
class CDlgConnectCaution : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 164;

    explicit CDlgConnectCaution(QWidget* parent = nullptr);

    // The state of "Do not show this message again." (1031).
    bool IsSuppressChecked() const;

private:
    QLabel* m_icon;         // 1030
    QCheckBox* m_chkNoMore; // 1031
};
