#pragma once

#include <QTreeWidget>

#include <array>

class CMainFrame;
namespace abe {
class IFrameDocument;
}

// The left pane: the two address books and the three categories of the Printer Address Book.
// The tree never changes shape; only its images and the printer label follow the connection.
class CAbeTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CAbeTreeView(QWidget* parent = nullptr);

    void SetDocument(abe::IFrameDocument* document) { m_document = document; }
    void SetFrame(CMainFrame* frame) { m_frame = frame; }

    // Builds the nodes, images and labels.
    void OnInitialUpdate();

    // Node kinds 1-6; 7 for no node.
    int GetSelectedNodeKind() const;
    int GetNodeKind(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* Node(int kind) const;
    void SelectNode(int kind);
    void UpdateImagesAndLabel();
    // The right edge of the widest label plus 5 pixels; 0 for an empty tree.
    int GetContentWidth() const;

    // The label of the Printer Address Book node for a connection.
    static QString PrinterLabel(int connectType, const QString& deviceAddress);

    // The node of the last context menu (null before the first).
    QTreeWidgetItem* ContextNode() const { return m_contextNode; }
    // The context menu of a node as it would be shown; null when none is shown.
    QMenu* BuildContextMenu(int nodeKind, QWidget* parent);
    // The command a double-click on a node sends; 0 for none.
    int DoubleClickCommand(int nodeKind, bool shift) const;

    // For the list view's drag: the kind of the node at a viewport point (7 for none), and the
    // drop-highlighted node (0 or 7 clears it).
    int NodeKindAt(const QPoint& viewportPos) const;
    void SetDropHighlight(int nodeKind);
    int DropHighlight() const { return m_dropHighlight; }

Q_SIGNALS:
    void SelectedNodeChanged(int kind);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool PrinterOnline() const;

    abe::IFrameDocument* m_document = nullptr;
    CMainFrame* m_frame = nullptr;
    std::array<QTreeWidgetItem*, 6> m_nodes{};
    QTreeWidgetItem* m_contextNode = nullptr;
    int m_dropHighlight = 0;
};
