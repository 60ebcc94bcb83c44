/*
 * Puts the prompt interface on Qt message boxes and holds just the widget they open over.
 */
#pragma once

#include "model/UserPrompt.h"

class QWidget;

// IUserPrompt over QMessageBox: the numbered text, the caption of string 57344.
class CMessageBoxPrompt : public abe::IUserPrompt
{
public:
    explicit CMessageBoxPrompt(QWidget* parent = nullptr) : m_parent(parent) {}

    int Message(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args) override;
    int MessageText(const QString& text, abe::MsgButtons buttons, abe::MsgIcon icon) override;
    int MessageDetail(int stringId, const QString& detail, abe::MsgButtons buttons, abe::MsgIcon icon,
                      const QStringList& args = {}) override;
    int MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons buttons,
                          abe::MsgIcon icon) override;

    void setParent(QWidget* parent) { m_parent = parent; }

private:
    // Not owned, and not cleared when the widget is destroyed: replace it through setParent before
    // the widget goes away. Null gives boxes without a parent.
    QWidget* m_parent;
};
