#pragma once

#include <QString>

// The default subject line and message body of the e-mails the device sends.
class CAdrSubComm
{
public:
    // What the device's buffers hold.
    static constexpr int kMaxSubject = 50;
    static constexpr int kMaxBody = 200;

    CAdrSubComm() = default;
    CAdrSubComm(const CAdrSubComm&) = default;
    CAdrSubComm& operator=(const CAdrSubComm&) = default;
    virtual ~CAdrSubComm() = default;

    void CopyFrom(const CAdrSubComm* source);
    bool IsEqual(const CAdrSubComm* other) const;

    QString GetSubject() const { return m_subject; }
    void SetSubject(const QString& value) { m_subject = value; }
    QString GetBody() const { return m_body; }
    void SetBody(const QString& value) { m_body = value; }

private:
    QString m_subject;
    QString m_body;
};
