#include "dialogs/DlgIcons.h"

#include "resources/icons/AbeIcons.h"

namespace abe {

QIcon DialogIcon(int resourceId)
{
    // The program's own pictures, the same as the tree and the toolbar show.
    switch (resourceId) {
    case 131:
        return icons::Icon(icons::PcFaxBook);
    case 132:
    case 173:
        return icons::Icon(icons::EMail);
    case 133:
        return icons::Icon(icons::Fax);
    case 135:
        return icons::Icon(icons::Server);
    default:
        return icons::Icon(icons::App);
    }
}

} // namespace abe
