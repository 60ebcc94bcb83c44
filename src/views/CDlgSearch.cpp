/*
 * Collects a search text, an option and a direction and hands them to the list view, which does
 * the search. The constructor leaves the options empty and no direction chosen, so Reset has to
 * run before the dialog is used. After that OnTextChanged keeps m_strText and the Next button in
 * step with the field, and OnNext runs Search. Closing through done tells the owner and deletes
 * the object, so it must be created with new.
 */
#include "views/CDlgSearch.h"

#include "platform/CMessageBoxPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/HelpContexts.h"
#include "resources/StringTable.h"
#include "views/CAbeListView.h"
#include "views/CAbeWordMatcher.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kDialogId = 131;
constexpr int kHelpContext = abe::HELP_SEARCH;
// These must stand in the order of CAbeWordMatcher::Option, because the combo box index is sent as
// the option.
constexpr int kStrFirstOption = 61294; // "Any of these words" ... "End with these words"
constexpr int kOptionCount = 5;
constexpr int kStrContinueFromStart = 102;
constexpr int kFieldWidth = 220;
} // namespace

CDlgSearch::CDlgSearch(CAbeListView* owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("CDlgSearch"));
    setWindowTitle(abe::DlgStr(kDialogId, 0));
    setModal(false);

    auto* indexLabel = new QLabel(abe::DlgStr(kDialogId, 1008), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("searchText"));
    m_edit->setMaxLength(kMaxText);
    indexLabel->setBuddy(m_edit);

    auto* optionLabel = new QLabel(abe::DlgStr(kDialogId, 1010), this);
    m_options = new QComboBox(this);
    m_options->setObjectName(QStringLiteral("searchOption"));
    m_options->setEditable(false);
    m_options->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_edit->setMinimumWidth(kFieldWidth);
    optionLabel->setBuddy(m_options);

    auto* from = new QGroupBox(abe::DlgStr(kDialogId, 1012), this);
    m_up = new QRadioButton(abe::DlgStr(kDialogId, 1013), from);
    m_up->setObjectName(QStringLiteral("upRadio"));
    m_down = new QRadioButton(abe::DlgStr(kDialogId, 1014), from);
    m_down->setObjectName(QStringLiteral("downRadio"));
    auto* fromLayout = new QHBoxLayout(from);
    fromLayout->addWidget(m_up);
    fromLayout->addWidget(m_down);

    m_next = new QPushButton(abe::DlgStr(kDialogId, 1016), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    // Enter in the text field presses Next; the other buttons give up auto-default so that they do
    // not take Enter over.
    m_next->setDefault(true);
    m_clear = new QPushButton(abe::DlgStr(kDialogId, 1015), this);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    auto* help = new QPushButton(abe::DlgStr(kDialogId, 1080), this);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setAutoDefault(false);
    m_close = new QPushButton(abe::DlgStr(kDialogId, 2), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoDefault(false);
    m_clear->setAutoDefault(false);

    auto* fields = new QVBoxLayout;
    fields->addWidget(indexLabel);
    fields->addWidget(m_edit);
    fields->addWidget(optionLabel);
    fields->addWidget(m_options);
    fields->addWidget(from);
    fields->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_next);
    buttons->addWidget(m_clear);
    buttons->addWidget(help);
    buttons->addWidget(m_close);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(fields, 1);
    top->addLayout(buttons);

    connect(m_edit, &QLineEdit::textChanged, this, &CDlgSearch::OnTextChanged);
    connect(m_next, &QPushButton::clicked, this, &CDlgSearch::OnNext);
    connect(m_clear, &QPushButton::clicked, this, &CDlgSearch::Reset);
    connect(help, &QPushButton::clicked, this, [] { abe::OpenHelpTopic(kHelpContext); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgSearch::~CDlgSearch() = default;

abe::IUserPrompt& CDlgSearch::Prompt()
{
    // m_prompt, when set, takes precedence; the message boxes are created on first need and then
    // reused.
    if (m_prompt)
        return *m_prompt;
    if (!m_boxes)
        m_boxes = std::make_unique<CMessageBoxPrompt>(this);
    return *m_boxes;
}

void CDlgSearch::Reset()
{
    m_down->setChecked(true);
    m_up->setChecked(false);
    // Filled once, so a later Reset does not add the options again.
    if (m_options->count() == 0) {
        for (int i = 0; i < kOptionCount; ++i)
            m_options->addItem(abe::Str(kStrFirstOption + i));
    }
    m_options->setCurrentIndex(0);
    m_edit->clear();
    // Clearing the field emits textChanged only if it held text. On an empty field, as at the
    // first Reset, OnTextChanged does not run, so the text and the button are set here.
    m_strText.clear();
    m_next->setEnabled(false);
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CDlgSearch::OnTextChanged(const QString& text)
{
    m_strText = text;
    m_next->setEnabled(!m_strText.isEmpty());
}

bool CDlgSearch::Search(bool fromStart)
{
    if (!m_owner || m_strText.isEmpty())
        return false;
    _SEARCHREQUEST request;
    request.text = m_strText;
    request.option = m_options->currentIndex();
    // Anything but a checked Up means downwards.
    request.downwards = !m_up->isChecked();
    request.matchCase = false;
    request.fromStart = fromStart;
    return m_owner->OnSearchNext(request) != 0;
}

void CDlgSearch::OnNext()
{
    if (Search(false))
        return;
    // The first pass covered the rows past the selection in the chosen direction. Yes starts over
    // from the first or last row; if that finds nothing either, the question comes back until it
    // is answered otherwise.
    while (Prompt().Message(kStrContinueFromStart, abe::MsgButtons::YesNo, abe::MsgIcon::Information) == abe::IDYES) {
        if (Search(true))
            return;
    }
}

void CDlgSearch::done(int result)
{
    // Close, Escape and the close box all end here: the owner forgets the dialog first.
    if (!m_closed) {
        // Set before the call, so OnSearchClosed is not sent twice if done runs again.
        m_closed = true;
        if (m_owner)
            m_owner->OnSearchClosed();
    }
    QDialog::done(result);
    // Deferred, since done can run inside the click handler of a child button that is still on the
    // stack.
    deleteLater();
}
