/*
 * Translates library results into gateway codes; the caller passes as `otherwise` the code of its
 * own operation, so a result without a case still tells what failed.
 */
#include "gateway/AdrIoCodes.h"

#include <abiflink.h>

quint16 MapAbifResult(std::uint32_t result, quint16 otherwise)
{
    switch (result) {
    case ABIF_E_CANCELLED:
        return IO_CANCELLED;
    case ABIF_E_SCANNER_BUSY:
        return IO_E_SCANNER_BUSY;
    case ABIF_E_BOOK_IN_USE:
        return IO_E_BOOK_IN_USE;
    case ABIF_E_CORRUPT:
        return IO_E_CORRUPT;
    case ABIF_E_DELAYED_START:
        return IO_DELAYED_START;
    case ABIF_E_PASSWORD_NEEDED:
        return IO_E_PASSWORD;
    case ABIF_E_NO_ANSWER:
        return IO_E_NO_ANSWER;
    default:
        return otherwise;
    }
}
