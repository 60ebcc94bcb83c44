/*
 * Undoes typed or pasted input that would push the text past its limit. The three input handlers
 * run the base handler inside AsUserInput, so that Enforce, called on each text change, can tell
 * user input from text set by code. Accepted text is remembered in m_lastAccepted and put back
 * when a change is refused.
 */
#include "dialogs/CDlgMultiLineEdit.h"

#include <QTextCursor>

#include <algorithm>

CDlgMultiLineEdit::CDlgMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &CDlgMultiLineEdit::Enforce);
}

void CDlgMultiLineEdit::SetMaxLength(int maxLength, bool lineBreakCountsTwo)
{
    m_maxLength = maxLength;
    m_lineBreakCountsTwo = lineBreakCountsTwo;
    Enforce();
}

int CDlgMultiLineEdit::CountedLength(const QString& text) const
{
    // With the option on, "ab", a break and "cd" count as 6: five characters and one more for the
    // break.
    const int n = int(text.size());
    return m_lineBreakCountsTwo ? n + int(text.count(u'\n')) : n;
}

void CDlgMultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    AsUserInput([&] { QPlainTextEdit::keyPressEvent(event); });
}

void CDlgMultiLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    AsUserInput([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void CDlgMultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    AsUserInput([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void CDlgMultiLineEdit::Enforce()
{
    // setPlainText below fires textChanged again; the flag stops that nested call.
    if (m_enforcing)
        return;
    const QString text = toPlainText();
    // The limit governs typing and pasting. A text set from outside (a record's own) is shown
    // and kept whole, even past the limit; editing such a text may shorten it, never lengthen it.
    const int counted = CountedLength(text);
    // With a limit of 254 and a loaded text counting 300, deleting one character is accepted at
    // 299, but typing one more is refused at 300.
    if (m_maxLength < 0 || counted <= m_maxLength || !m_userInput || counted <= CountedLength(m_lastAccepted)) {
        m_lastAccepted = text;
        Q_EMIT EditChanged();
        return;
    }
    m_enforcing = true;
    // The cursor stands after the refused input, so its position may lie beyond the end of the
    // shorter text.
    const int position = std::min(textCursor().position(), int(m_lastAccepted.size()));
    setPlainText(m_lastAccepted);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    m_enforcing = false;
    Q_EMIT EditChanged();
}
