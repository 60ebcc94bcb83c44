#pragma once

#include <QFont>
#include <QScrollArea>
#include <QStringList>

#include <vector>

class QFrame;
class QLabel;

// The bottom-right pane: the fields of the one selected record as a sheet of label and value
// pairs. The list view builds the texts; this view only lays them out. Texts can be selected
// and copied, never edited.
class CAbeDetailView : public QScrollArea
{
    Q_OBJECT

public:
    // The posted relayout request; a burst of requests becomes one.
    static constexpr int kLayoutDetailsEvent = 1000 + 200;

    explicit CAbeDetailView(QWidget* parent = nullptr);
    ~CAbeDetailView() override;

    // Texts in pairs (label, value) and the kind value of the record shown.
    void SetContent(quint32 kind, const QStringList& texts);
    void Clear();
    // Asks for a relayout; the flags of requests still waiting are merged in.
    void RequestLayout(bool rebuild, bool recreateFonts);

    quint32 ShownKind() const { return m_kind; }
    const QStringList& Texts() const { return m_texts; }
    // The cell of text i (label 2n, value 2n + 1); null beyond the texts.
    QLabel* Cell(int i) const;
    QFrame* Separator() const { return m_separator; }
    // The height of the laid-out sheet.
    int SheetHeight() const;
    // Lays out now what is waiting.
    void FlushLayout();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut(bool rebuild, bool recreateFonts);

    quint32 m_kind = 0;
    QStringList m_texts;
    QWidget* m_sheet = nullptr;
    std::vector<QLabel*> m_cells;
    QFrame* m_separator = nullptr;
    QFont m_regular;
    QFont m_bold;
    bool m_hasFonts = false;
    bool m_layoutPending = false;
    bool m_pendingRebuild = false;
    bool m_pendingFonts = false;
};
