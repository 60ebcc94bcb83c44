/*
 * Shows message boxes that block until answered, and translates the prompt enums to Qt's values
 * and the pressed button back. The methods taking a string number only format the text and pass it
 * to their text counterparts, which build and run the box. Each box is created for one question
 * with the current parent and is gone when the method returns.
 */
#include "platform/CMessageBoxPrompt.h"

#include "resources/StringTable.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kCaption = 57344;

QMessageBox::StandardButtons standardButtons(abe::MsgButtons buttons)
{
    switch (buttons) {
    case abe::MsgButtons::Ok:
        return QMessageBox::Ok;
    case abe::MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case abe::MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case abe::MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case abe::MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(abe::MsgIcon icon)
{
    switch (icon) {
    case abe::MsgIcon::Information:
        return QMessageBox::Information;
    case abe::MsgIcon::Warning:
        return QMessageBox::Warning;
    case abe::MsgIcon::Error:
        return QMessageBox::Critical;
    case abe::MsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Closing the box by Escape returns its escape button from exec, so that arrives here as Cancel or
// No where the box has one, and as Ok in a box with that button alone.
int answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return abe::IDYES;
    case QMessageBox::No:
        return abe::IDNO;
    case QMessageBox::Retry:
        return abe::IDRETRY;
    case QMessageBox::Cancel:
        return abe::IDCANCEL;
    default:
        return abe::IDOK;
    }
}

// A detail is a list of lines (a device, a file or a record each), and the box would wrap it to
// the width of its short message: it is given the width of its longest line, up to half the
// screen.
void fitDetailLines(QMessageBox& box, const QString& detail)
{
    // This is the name Qt gives the label internally. The label exists only once the box has a
    // non-empty informative text; without it the box keeps its own width.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label)
        return;
    int widest = 0;
    for (const QString& line : detail.split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QScreen* screen = box.screen();
    // On a screen 1920 wide the limit is 960: a longest line of 400 pixels sets 400, one of 1200
    // sets 960 and wraps.
    const int limit = screen ? screen->availableGeometry().width() / 2 : 640;
    label->setMinimumWidth(std::min(widest, limit));
}

} // namespace

int CMessageBoxPrompt::Message(int stringId, abe::MsgButtons buttons, abe::MsgIcon icon, const QStringList& args)
{
    return MessageText(abe::FormatStr(stringId, args), buttons, icon);
}

int CMessageBoxPrompt::MessageDetail(int stringId, const QString& detail, abe::MsgButtons buttons,
                                     abe::MsgIcon icon, const QStringList& args)
{
    return MessageTextDetail(abe::FormatStr(stringId, args), detail, buttons, icon);
}

int CMessageBoxPrompt::MessageTextDetail(const QString& text, const QString& detail, abe::MsgButtons buttons,
                                         abe::MsgIcon icon)
{
    QMessageBox box(messageIcon(icon), abe::Str(kCaption), text, standardButtons(buttons), m_parent);
    box.setInformativeText(detail);
    // Must follow setInformativeText, which creates the label that is measured here.
    fitDetailLines(box, detail);
    return answerOf(box.exec());
}

int CMessageBoxPrompt::MessageText(const QString& text, abe::MsgButtons buttons, abe::MsgIcon icon)
{
    QMessageBox box(messageIcon(icon), abe::Str(kCaption), text, standardButtons(buttons), m_parent);
    return answerOf(box.exec());
}
