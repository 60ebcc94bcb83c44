// Peak memory of importing a CSV of almost 16 MiB (the largest accepted, some 85 000 rows) of
// which only the first 500 rows are used: the growth of the peak resident size (VmHWM) during Abif_Import,
// measured in a fresh child process.
#include "abiflink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKiB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

// wide: 200 columns of one character or none, so most of the file is field separators.
bool WriteCsv(const std::string& path, size_t bytes, bool wide)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    size_t written = 0;
    if (wide) {
        std::string header = "Name,Fax Number";
        for (int c = 3; c <= 200; ++c)
            header += ",c" + std::to_string(c);
        header += "\r\n";
        const std::string row = "a,1" + std::string(198, ',') + "\r\n";
        written += std::fwrite(header.data(), 1, header.size(), f);
        while (written + row.size() <= bytes)
            written += std::fwrite(row.data(), 1, row.size(), f);
        return std::fclose(f) == 0;
    }
    written += std::fprintf(f, "Name,Fax Number,Company,Note\r\n");
    char row[512];
    for (long i = 0;; ++i) {
        // About 200 bytes a row: some 85 000 rows, under the 100 000 rows a file may have.
        const int n =
            std::snprintf(row, sizeof row,
                          "Name %ld,+49 30 %08ld,Company %ld,A note of some length that runs on for a while, "
                          "as notes in address books do, with a second sentence to make the row longer; row %08ld\r\n",
                          i, i, i % 97, i);
        if (written + static_cast<size_t>(n) > bytes)
            break;
        std::fwrite(row, 1, static_cast<size_t>(n), f);
        written += static_cast<size_t>(n);
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool wide = argc > 1 && std::strcmp(argv[1], "wide") == 0;
    const std::string path = "/tmp/bench-import-" + std::to_string(getpid()) + ".csv";
    constexpr size_t kSize = (16u << 20) - 1024;
    if (!WriteCsv(path, kSize, wide)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        Abif_Initialize(0x409);
        ABIF_DATA h = ABIFData_Create();
        const long before = PeakKiB();
        const int rc = Abif_Import(nullptr, path.c_str(), 2, h, 0x200);
        const long after = PeakKiB();
        std::printf("import of %zu bytes: result 0x%x, %d PC fax entries, peak resident growth %ld KiB "
                    "(VmHWM %ld -> %ld KiB)\n",
                    kSize, static_cast<unsigned>(rc), ABIFData_GetCount_MyFax(h), after - before, before, after);
        ABIFData_Delete(h);
        std::fflush(stdout);
        std::_Exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    unlink(path.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
