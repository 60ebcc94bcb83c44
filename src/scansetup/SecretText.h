#pragma once

#include <QString>

namespace abe {

// Overwrites a password held in `text` before it is let go. Only the copy that `text` owns is
// cleared; a copy shared with another QString is left to its owner.
inline void WipeText(QString& text)
{
    if (!text.isDetached()) {
        text.clear();
        return;
    }
    text.fill(QChar(u'\0'));
    text.clear();
}

} // namespace abe
