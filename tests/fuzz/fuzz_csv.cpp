// The CSV reader: import of any bytes, and write → read of whatever parsed.
#include "proto/Csv.h"
#include "proto/FileFormats.h"

#include "abiflink.h"

#include <cstdlib>

using namespace abif;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The low three bits of the first byte choose the kinds and the shift keeps bit 0 clear, so a
    // byte of 0x05 gives 0x0A.
    const int kinds = (data[0] & 0x7) << 1;
    const ByteView in(data + 1, size - 1);
    Book book;
    if (ParseCsvImport(in, kinds, ImportLimits{}, 0, book) == ABIF_OK) {
        // An accepted import must be a valid book that exports in each of the three kinds below.
        if (!ValidateBook(book))
            std::abort();
        for (const int kind : {kExportPcFax, kExportFax, kExportEMail}) {
            std::string text;
            if (MakeCsv(book, kind, text) != ABIF_OK)
                std::abort();
        }
    }
    std::vector<CsvRow> rows;
    const std::string_view text(reinterpret_cast<const char*>(in.data()), in.size());
    if (ParseCsv(text, rows, 1000, 64)) {
        std::string again;
        for (const CsvRow& r : rows)
            AppendCsvRow(again, r);
        // Written rows must parse again under the same limits; the row contents are not compared.
        std::vector<CsvRow> back;
        if (!ParseCsv(again, back, 1000, 64))
            std::abort();
    }
    return 0;
}
