#pragma once

#include <QIcon>

namespace abe {

// The icon of a resource number (131 PC fax, 132 e-mail, 133 fax, 173 message settings):
// an image from the resources when there is one, else a fitting theme or style icon.
QIcon DialogIcon(int resourceId);

} // namespace abe
