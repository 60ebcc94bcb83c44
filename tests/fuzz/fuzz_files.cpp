// Readers of the PC fax book file and the backup file.
#include "proto/FileFormats.h"

#include "abiflink.h"

#include <cstdlib>

using namespace abif;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteView in(data, size);
    Book book;
    if (ParsePcFaxFile(in, book) == ABIF_OK) {
        Book back;
        // The books are compared and not the bytes, so the reader may accept a layout that differs
        // from what the writer makes.
        if (ParsePcFaxFile(MakePcFaxFile(book), back) != ABIF_OK || !(back == book))
            std::abort();
    }
    // The same input also goes through the backup reader, whatever the first one said.
    if (ParseBackupFile(in, book) == ABIF_OK) {
        Book back;
        if (ParseBackupFile(MakeBackupFile(book), back) != ABIF_OK || !(back == book))
            std::abort();
    }
    return 0;
}
