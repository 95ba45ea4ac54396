// Preloaded into the program under test (LD_PRELOAD): its first fsync() of a
// file in the folder STOP_AT_SYNC_IN names stops it (SIGSTOP) before the
// sync, where a save has written its temporary file and not yet put it in
// place. The test then finds the save half done and sends its signal.

#include <dlfcn.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

extern "C" int fsync(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    const char* folder = std::getenv("STOP_AT_SYNC_IN");
    if (length > 0 && folder) {
        path[length] = '\0';
        if (std::strncmp(path, folder, std::strlen(folder)) == 0)
            std::raise(SIGSTOP);
    }
    using Sync = int (*)(int);
    static const auto sync = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return sync(fd);
}
