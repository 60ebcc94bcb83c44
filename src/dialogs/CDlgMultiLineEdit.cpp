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
    const int n = int(text.size());
    return m_lineBreakCountsTwo ? n + int(text.count(u'\n')) : n;
}

void CDlgMultiLineEdit::Enforce()
{
    if (m_enforcing)
        return;
    const QString text = toPlainText();
    if (m_maxLength < 0 || CountedLength(text) <= m_maxLength) {
        m_lastAccepted = text;
        Q_EMIT EditChanged();
        return;
    }
    // Input beyond the limit is refused, as a limited edit refuses typing; a text set from
    // outside is cut to the limit.
    QString kept = m_lastAccepted;
    if (CountedLength(kept) > m_maxLength || !hasFocus()) {
        kept = text;
        while (!kept.isEmpty() && CountedLength(kept) > m_maxLength)
            kept.chop(1);
    }
    m_enforcing = true;
    const int position = std::min(textCursor().position(), int(kept.size()));
    setPlainText(kept);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    m_enforcing = false;
    m_lastAccepted = kept;
    Q_EMIT EditChanged();
}
