#pragma once

#include <QPlainTextEdit>

// A multi-line edit with a length limit, where Enter makes a new line and Tab moves on.
// With `lineBreakCountsTwo` each line break counts as the two characters it takes on the device.
// The limit stops typing and pasting; a text set from outside is kept whole.
class CDlgMultiLineEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CDlgMultiLineEdit(QWidget* parent = nullptr);

    void SetMaxLength(int maxLength, bool lineBreakCountsTwo = false);
    // The counted length of a text.
    int CountedLength(const QString& text) const;

Q_SIGNALS:
    void EditChanged();

protected:
    // Typing, input methods, paste and drop: the input the limit governs.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void Enforce();
    template <typename F> void AsUserInput(F&& f)
    {
        const bool was = m_userInput;
        m_userInput = true;
        f();
        m_userInput = was;
    }

    int m_maxLength = -1;
    bool m_lineBreakCountsTwo = false;
    QString m_lastAccepted;
    bool m_enforcing = false;
    bool m_userInput = false;
};
