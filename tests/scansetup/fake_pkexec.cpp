// Stands in for pkexec in the desktop-user test, where no polkit daemon runs. Installed setuid
// root by the test for its throwaway account only, it does what pkexec does once polkit has
// said yes: it starts the helper (and nothing else) as root with PKEXEC_UID naming the caller
// and a clean environment.
#include <cstdio>
#include <cstring>
#include <string>

#include <grp.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], ABE_HELPER_PATH) != 0)
        return 127;
    const uid_t caller = getuid();
    if (setgroups(0, nullptr) != 0 || setgid(0) != 0 || setuid(0) != 0)
        return 126;
    std::string uid = "PKEXEC_UID=" + std::to_string(caller);
    char path[] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
    char user[] = "USER=root";
    char home[] = "HOME=/root";
    char logname[] = "LOGNAME=root";
    char* env[] = {path, uid.data(), user, home, logname, nullptr};
    if (chdir("/") != 0)
        return 126;
    execve(argv[1], argv + 1, env);
    std::perror("fake pkexec");
    return 127;
}
