// Peak memory of importing a CSV of almost 16 MiB (the largest accepted) of which only the
// first 500 rows are used: the growth of the peak resident size (VmHWM) during Abif_Import,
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

bool WriteCsv(const std::string& path, size_t bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    size_t written = 0;
    written += std::fprintf(f, "Name,Fax Number,Company,Note\r\n");
    char row[256];
    for (long i = 0;; ++i) {
        const int n = std::snprintf(row, sizeof row, "Name %ld,+49 30 %08ld,Company %ld,A note of some length %ld\r\n", i,
                                    i, i % 97, i);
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
    const std::string path = argc > 1 ? argv[1] : "/tmp/bench-import-" + std::to_string(getpid()) + ".csv";
    constexpr size_t kSize = (16u << 20) - 1024;
    if (!WriteCsv(path, kSize)) {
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
        std::_Exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (argc <= 1)
        unlink(path.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
