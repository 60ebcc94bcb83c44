#pragma once

#include <QDialog>

class CAdrSubComm;
class CDlgCtrlEdit;
class CDlgMultiLineEdit;

namespace abe {
class IUserPrompt;
}

// The default subject line and message body of the e-mails the device sends.
class CDlgEmailSubComm : public QDialog
{
    Q_OBJECT
public:
    CDlgEmailSubComm(CAdrSubComm& record, abe::IUserPrompt& prompt, QWidget* parent = nullptr);

    void accept() override;

    // The body of the edit's text: every line break one line feed, no carriage return.
    static QString BodyFromEdit(const QString& text);

private:
    CAdrSubComm& m_record;
    abe::IUserPrompt& m_prompt;
    CDlgCtrlEdit* m_subject = nullptr;
    CDlgMultiLineEdit* m_body = nullptr;
};
