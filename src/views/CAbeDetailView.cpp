/*
 * Shows label and value texts as rows on a scrollable sheet, the first two rows in bold above a
 * separator line. Content, size and font changes do not lay out at once: RequestLayout merges
 * their flags and posts one event, then event or FlushLayout takes the flags and calls LayOut.
 * LayOut reuses the cells of earlier content and sizes the sheet itself. Code that needs the cells
 * or the height right after a change must call FlushLayout first.
 */
#include "views/CAbeDetailView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace {

class CLayoutDetailsEvent : public QEvent
{
public:
    CLayoutDetailsEvent() : QEvent(QEvent::Type(CAbeDetailView::kLayoutDetailsEvent)) {}
};

constexpr int kMargin = 10;
constexpr int kGap = 5;

} // namespace

CAbeDetailView::CAbeDetailView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("DetailView"));
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    // setWidget below hands the sheet to the scroll area, which then deletes it; the cells and the
    // separator are children of the sheet.
    m_sheet = new QWidget;
    m_sheet->setObjectName(QStringLiteral("DetailSheet"));
    // Text colour on the window background, not the grey of read-only fields.
    m_sheet->setBackgroundRole(QPalette::Base);
    m_sheet->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setWidget(m_sheet);
}

CAbeDetailView::~CAbeDetailView() = default;

void CAbeDetailView::SetContent(quint32 kind, const QStringList& texts)
{
    m_kind = kind;
    m_texts = texts;
    RequestLayout(true, false);
}

void CAbeDetailView::Clear()
{
    m_kind = 0;
    m_texts.clear();
    RequestLayout(true, false);
}

void CAbeDetailView::RequestLayout(bool rebuild, bool recreateFonts)
{
    // Flags are only added here, so a resize that follows SetContent cannot cancel the rebuild;
    // both end in one layout.
    m_pendingRebuild = m_pendingRebuild || rebuild;
    m_pendingFonts = m_pendingFonts || recreateFonts;
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QCoreApplication::postEvent(this, new CLayoutDetailsEvent);
}

void CAbeDetailView::FlushLayout()
{
    if (!m_layoutPending)
        return;
    QCoreApplication::removePostedEvents(this, kLayoutDetailsEvent);
    // Cleared before LayOut, because resizing the sheet can bring up the scroll bar, change the
    // viewport width and request a further layout.
    m_layoutPending = false;
    const bool rebuild = std::exchange(m_pendingRebuild, false);
    const bool fonts = std::exchange(m_pendingFonts, false);
    LayOut(rebuild, fonts);
}

bool CAbeDetailView::event(QEvent* event)
{
    if (event->type() == kLayoutDetailsEvent) {
        if (m_layoutPending) {
            m_layoutPending = false;
            const bool rebuild = std::exchange(m_pendingRebuild, false);
            const bool fonts = std::exchange(m_pendingFonts, false);
            LayOut(rebuild, fonts);
        }
        return true;
    }
    return QScrollArea::event(event);
}

void CAbeDetailView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only the widths change, so cells and fonts are kept.
    RequestLayout(false, false);
}

void CAbeDetailView::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        RequestLayout(true, true);
}

QLabel* CAbeDetailView::Cell(int i) const
{
    // Cells left over from longer content are hidden but still exist, so the index is checked
    // against the texts as well.
    return (i >= 0 && i < m_texts.size() && size_t(i) < m_cells.size()) ? m_cells[size_t(i)] : nullptr;
}

int CAbeDetailView::SheetHeight() const
{
    return m_sheet->height();
}

void CAbeDetailView::LayOut(bool rebuild, bool recreateFonts)
{
    if (rebuild) {
        if (recreateFonts)
            m_hasFonts = false;
        if (!m_hasFonts) {
            m_regular = font();
            m_regular.setWeight(QFont::Normal);
            m_bold = font();
            m_bold.setWeight(QFont::Bold);
            m_hasFonts = true;
        }
        // Cells are added but not deleted; the loop after this one hides the surplus.
        while (m_cells.size() < size_t(m_texts.size())) {
            auto* cell = new QLabel(m_sheet);
            cell->setObjectName(QStringLiteral("DetailCell%1").arg(m_cells.size()));
            cell->setWordWrap(true);
            cell->setTextFormat(Qt::PlainText);
            cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Selectable and copyable, but no insertion point.
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cell->setContextMenuPolicy(Qt::DefaultContextMenu);
            m_cells.push_back(cell);
        }
        // Fonts must be set before the measuring below, which reads them from the cells. The first
        // four cells form the two bold rows.
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const bool used = i < size_t(m_texts.size());
            m_cells[i]->setVisible(used);
            if (used)
                m_cells[i]->setFont(i < 4 ? m_bold : m_regular);
        }
        if (!m_separator && !m_texts.isEmpty()) {
            m_separator = new QFrame(m_sheet);
            m_separator->setObjectName(QStringLiteral("DetailSeparator"));
            m_separator->setFrameShape(QFrame::HLine);
            m_separator->setFrameShadow(QFrame::Plain);
            m_separator->setForegroundRole(QPalette::Mid);
        }
        if (m_separator)
            m_separator->setVisible(!m_texts.isEmpty());
    }

    const int w = viewport()->width();
    // The width left after two margins and the gap, 25 in all, is split about 30 to 70. A viewport
    // of 425 gives 120 and 280: 10 + 120 + 5 + 280 + 10 = 425.
    const int labelWidth = std::max(1, (30 * w - 750) / 100);
    const int valueWidth = std::max(1, w - labelWidth - 25);
    // An empty text is measured as a space, so its row keeps the height of one line.
    const auto textHeight = [](const QLabel* cell, const QString& text, int width) {
        const QFontMetrics fm(cell->font());
        const QRect r =
            fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        return r.height();
    };
    int y = kMargin;
    const int pairs = int(m_texts.size() / 2);
    for (int p = 0; p < pairs && size_t(2 * p + 1) < m_cells.size(); ++p) {
        if (p == 2 && m_separator) {
            m_separator->setGeometry(kMargin, y, std::max(1, w - 2 * kMargin), 1);
            // One pixel for the line and ten of space before the third row.
            y += 11;
        }
        QLabel* label = m_cells[size_t(2 * p)];
        QLabel* value = m_cells[size_t(2 * p + 1)];
        const QString& labelText = m_texts.at(2 * p);
        const QString& valueText = m_texts.at(2 * p + 1);
        const int valueHeight = textHeight(value, valueText, valueWidth);
        // The label box is at least as tall as the value, so it sets the row step: heights 16 and
        // 48 give 48, and y moves on by 53.
        const int labelHeight = std::max(textHeight(label, labelText, labelWidth), valueHeight);
        label->setGeometry(kMargin, y, labelWidth, labelHeight);
        value->setGeometry(kMargin + labelWidth + kGap, y, valueWidth, valueHeight);
        label->setText(labelText);
        value->setText(valueText);
        y += labelHeight + kGap;
    }
    m_sheet->resize(w, m_texts.isEmpty() ? kMargin : y);
}
