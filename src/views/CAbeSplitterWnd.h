#pragma once

#include <QSplitter>

// The splitter between the tree and the right-hand side; a double-click on its bar asks the
// main frame to fit the tree pane to its labels.
class CAbeSplitterWnd : public QSplitter
{
    Q_OBJECT

public:
    explicit CAbeSplitterWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

Q_SIGNALS:
    void BarDoubleClicked();

protected:
    QSplitterHandle* createHandle() override;
};
