#pragma once

#include <QString>
#include <QStringList>

namespace abe {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { Information, Warning, Error, Question };

// Answers as the message boxes give them back.
enum MsgAnswer : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

// How the core talks to the user: every box shows a numbered string with the caption
// "Address Book Editor". The program implements it with QMessageBox; tests script it.
class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;

    // The text of string `stringId`, its placeholders filled from `args` in order.
    virtual int Message(int stringId, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::Error,
                        const QStringList& args = {}) = 0;
    // A text composed by the caller (such as the "Fill in" list of empty fields).
    virtual int MessageText(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                            MsgIcon icon = MsgIcon::Error) = 0;
    // Message `stringId` with a detail line below it, naming the file or device and the reason.
    virtual int MessageDetail(int stringId, const QString& /*detail*/, MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::Error, const QStringList& args = {})
    {
        return Message(stringId, buttons, icon, args);
    }
    // A composed text with such a detail line below it.
    virtual int MessageTextDetail(const QString& text, const QString& /*detail*/, MsgButtons buttons = MsgButtons::Ok,
                                  MsgIcon icon = MsgIcon::Error)
    {
        return MessageText(text, buttons, icon);
    }
};

} // namespace abe
