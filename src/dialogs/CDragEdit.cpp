/*
 * Lets a line edit take the path of a dropped local file or folder as its text, and leaves other
 * drops to QLineEdit.
 */
#include "dialogs/CDragEdit.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Looks at the first URL only, as that is the one dropEvent() uses.
bool HasLocalFile(const QMimeData* data)
{
    return data && data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile();
}

} // namespace

CDragEdit::CDragEdit(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
}

void CDragEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (HasLocalFile(event->mimeData()) && !isReadOnly() && isEnabled())
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void CDragEdit::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt asks again on each move, so the test made on entering is repeated here.
    if (HasLocalFile(event->mimeData()) && !isReadOnly() && isEnabled())
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void CDragEdit::dropEvent(QDropEvent* event)
{
    if (!HasLocalFile(event->mimeData())) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (isReadOnly())
        return;
    // setText() emits no textEdited, so Dropped() below is what tells listeners about the new
    // path.
    setText(event->mimeData()->urls().first().toLocalFile().left(maxLength()));
    event->acceptProposedAction();
    Q_EMIT Dropped();
}
