#pragma once

#include <sys/resource.h>

// CPU time (user + system) of this process so far, in ms, to the microsecond.
inline double SelfCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3) +
           (double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3);
}
