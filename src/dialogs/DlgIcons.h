#pragma once

#include <QIcon>

namespace abe {

// The icon of a resource number (131 PC fax, 132 e-mail, 133 fax, 135 server, 173 message
// settings) from the program's drawn icon set; the program's icon for any other number.
QIcon DialogIcon(int resourceId);

} // namespace abe
