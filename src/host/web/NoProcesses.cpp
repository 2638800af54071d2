#include <spawn.h>

#include <cerrno>

// A page cannot start programs, and Emscripten's C library has no process
// spawning at all: the desktop shell's opener fails here as it does on a
// machine without the program. The web host opens pages and mail through the
// browser instead.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
