#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class CAbeListView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace abe {
class IUserPrompt;
}

// The modeless Search dialog: moves the list's selection to the next row that matches the
// words, upwards or downwards. It asks its owner, the list view, to search and tells it when it
// closes; it deletes itself once closed.
class CDlgSearch : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxText = 254;

    explicit CDlgSearch(CAbeListView* owner, QWidget* parent = nullptr);
    ~CDlgSearch() override;

    // "Down", option 0, empty text, "Next" disabled, focus in the text.
    void Reset();
    // The "Next" button: searches on from the selection; when nothing is found, offers to go
    // on from the beginning as long as the user says Yes.
    void OnNext();
    // One search; true when the owner found and selected a row.
    bool Search(bool fromStart);

    // Replaces the message boxes (tests); null restores them.
    void SetPrompt(abe::IUserPrompt* prompt) { m_prompt = prompt; }

    QString SearchText() const { return m_strText; }
    QLineEdit* TextEdit() const { return m_edit; }
    QComboBox* OptionList() const { return m_options; }
    QRadioButton* UpButton() const { return m_up; }
    QRadioButton* DownButton() const { return m_down; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* ClearButton() const { return m_clear; }
    QPushButton* CloseButton() const { return m_close; }

    void done(int result) override;

private:
    void OnTextChanged(const QString& text);
    abe::IUserPrompt& Prompt();

    QPointer<CAbeListView> m_owner;
    QString m_strText;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_options = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_close = nullptr;
    abe::IUserPrompt* m_prompt = nullptr;
    std::unique_ptr<abe::IUserPrompt> m_boxes;
    bool m_closed = false;
};
