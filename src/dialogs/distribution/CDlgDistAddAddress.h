#pragma once

#include <QDialog>

class CDistDeviceList;
class QLineEdit;
namespace abe {
class IUserPrompt;
}

// "Manually add using IP Address..." (dialog 205): one address, checked on OK against the
// address rule and the addresses already listed. An empty text closes with OK and adds nothing.
class CDlgDistAddAddress : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 205;

    CDlgDistAddAddress(const CDistDeviceList& list, abe::IUserPrompt* prompt, QWidget* parent = nullptr);

    // The accepted address as typed; empty when nothing is to be added.
    QString Address() const { return m_address; }

    void accept() override;

private:
    // `device`: the listed device the address names, shown below the message.
    void Refuse(int stringId, const QString& device = QString());

    const CDistDeviceList& m_list;
    abe::IUserPrompt* m_prompt;
    QString m_address;
    QLineEdit* m_edtAddress;
};
