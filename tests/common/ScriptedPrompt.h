/*
 * Stands in for the user wherever code under test asks through IUserPrompt: each call is recorded
 * in `shown` and answered at once, without a window. Answers queued beforehand are used up in
 * order, one per message, and after that a default that fits the buttons is returned. A test
 * queues its answers, runs the code and then checks the IDs or the full records.
 */
#pragma once

#include "model/UserPrompt.h"
#include "resources/StringTable.h"

#include <QList>
#include <QString>

#include <deque>

// A user who answers message boxes from a script and remembers what was shown.
class ScriptedPrompt : public abe::IUserPrompt
{
public:
    struct Shown
    {
        int stringId; // 0 for a composed text
        QString text;
        abe::MsgButtons buttons;
        abe::MsgIcon icon;
        QString detail; // the line naming the file or device, when there is one
    };

    // Queue an answer for each earlier message too, plain notices included, because every message
    // takes one from the queue.
    void answerNext(int answer) { m_answers.push_back(answer); }

    int Message(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args) override
    {
        shown.append({stringId, abe::FormatStr(stringId, args), buttons, icon, {}});
        return next(buttons);
    }
    int MessageText(const QString& text, abe::MsgButtons buttons, abe::MsgIcon icon) override
    {
        shown.append({0, text, buttons, icon, {}});
        return next(buttons);
    }
    int MessageDetail(int stringId, const QString& detail, abe::MsgButtons buttons, abe::MsgIcon icon,
                      const QStringList& args) override
    {
        shown.append({stringId, abe::FormatStr(stringId, args), buttons, icon, detail});
        return next(buttons);
    }
    int MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons buttons,
                          abe::MsgIcon icon) override
    {
        shown.append({0, text, buttons, icon, detail});
        return next(buttons);
    }

    // Messages given as ready-made text appear as 0, so the list keeps one entry per message, in
    // the order shown.
    QList<int> ids() const
    {
        QList<int> out;
        for (const Shown& s : shown)
            out.append(s.stringId);
        return out;
    }

    QList<Shown> shown;

private:
    int next(abe::MsgButtons buttons)
    {
        // A scripted answer is returned as it is, without a check that `buttons` offers it.
        if (!m_answers.empty()) {
            const int a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        // Unscripted questions take the first button.
        switch (buttons) {
        case abe::MsgButtons::YesNo:
        case abe::MsgButtons::YesNoCancel:
            return abe::IDYES;
        case abe::MsgButtons::RetryCancel:
            return abe::IDRETRY;
        default:
            return abe::IDOK;
        }
    }
    std::deque<int> m_answers;
};
