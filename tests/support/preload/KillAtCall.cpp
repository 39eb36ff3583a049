// Loaded into a program under test with LD_PRELOAD: counts the calls that change files (writes to
// regular files, renames, deletions, syncs, truncations, folder and link creations, opens that create
// or truncate) across all threads, and kills the process with SIGKILL just before the call numbered
// KARVELLO_KILL_AT. With KARVELLO_CALL_LOG set, it writes one letter per call into that file at exit:
// w write, r rename, u unlink or rmdir, s sync, t truncate, m mkdir, l link, o open creating.
// With KARVELLO_PAUSE_AT it pauses just before that call instead: it writes "karvello-paused" and a
// line feed to its standard error and goes on once it has read one byte from its standard input.
// With KARVELLO_FREE_BYTES, statvfs and fstatvfs report that many bytes free to every user.
//
// Built without sanitizers: a program with a static sanitizer runtime reaches these wrappers through
// its own interceptors, which look the real functions up after the executable.
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Shared by all threads; the atomic increment gives each counted call a number of its own.
std::atomic<long> g_calls{0};
// Call numbers start at 1, so 0 here and in g_pauseAt means that no call matches.
long g_killAt = 0;
long g_pauseAt = 0;
// Null when the variable is unset; otherwise the text is parsed anew at each query of the free
// space.
const char* g_freeBytes = nullptr;
const char* g_logPath = nullptr;

// 4,194,304 letters of one byte each. The fixed array needs neither allocation nor lock inside a
// wrapper, as each call writes to its own slot. Later calls are no longer logged but still count
// towards the kill and the pause.
constexpr long logCapacity = 1 << 22;
char g_log[logCapacity];

// The wrappers call this before they forward to the real function, so the chosen call has not
// taken effect when the process dies or pauses. In a program with one thread, KARVELLO_KILL_AT=3
// lets calls 1 and 2 finish and call 3 never start. With more threads, a call with a lower number
// may still be under way.
void mutating(char kind)
{
    // fetch_add returns the value before the addition: the first call gets 0 + 1 = 1 and its
    // letter goes to g_log[0].
    const long n = g_calls.fetch_add(1) + 1;
    if (g_logPath && n <= logCapacity)
        g_log[n - 1] = kind;
    // SIGKILL cannot be caught, so neither exit handlers nor finish() run and buffered output is
    // lost. The raw system calls in this function go past the wrappers and are not counted
    // themselves.
    if (n == g_killAt)
        ::syscall(SYS_kill, ::getpid(), SIGKILL);
    // Just the calling thread waits here; other threads run on and may take further numbers. End
    // of file on standard input ends the pause too.
    if (n == g_pauseAt) {
        static const char paused[] = "karvello-paused\n";
        ::syscall(SYS_write, 2, paused, sizeof paused - 1);
        char go = 0;
        ::syscall(SYS_read, 0, &go, 1);
    }
}

// Replaces the free space in a successful answer; a failed one is passed on untouched. The size is
// rounded down to whole blocks: 10000 bytes with a fragment size of 4096 become 2 blocks, which a
// caller reads as 8192 bytes.
template <typename Info> int withFreeBytes(int result, Info* info)
{
    // The test of f_frsize also guards the division below against zero.
    if (result == 0 && g_freeBytes && info->f_frsize > 0) {
        const unsigned long long blocks = std::strtoull(g_freeBytes, nullptr, 10) / info->f_frsize;
        // f_bavail is what ordinary users may take and f_bfree includes the part reserved for
        // root, so both are set.
        info->f_bavail = blocks;
        info->f_bfree = blocks;
    }
    return result;
}

// Keeps writes to pipes, sockets and terminals out of the count, so that console output does not
// shift the numbers. An invalid descriptor gives false, and the real call then reports the error.
bool isRegular(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// RTLD_NEXT searches the libraries after this one, which finds the real function; a plain lookup
// could return the wrapper and recurse without end. The cast is unchecked, so F must match the
// real signature exactly.
template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Runs when the library is loaded, before main(). A counted call made earlier than this would take
// a number but find no settings.
__attribute__((constructor)) void start()
{
    // atol gives 0 for text that is no number, which leaves the kill switched off.
    if (const char* at = std::getenv("KARVELLO_KILL_AT"))
        g_killAt = std::atol(at);
    g_logPath = std::getenv("KARVELLO_CALL_LOG");
    if (const char* at = std::getenv("KARVELLO_PAUSE_AT"))
        g_pauseAt = std::atol(at);
    g_freeBytes = std::getenv("KARVELLO_FREE_BYTES");
}

// Runs at a normal exit; a process ended by SIGKILL or _exit() writes no log.
__attribute__((destructor)) void finish()
{
    if (!g_logPath)
        return;
    // Raw system calls again, so that writing the log adds nothing to the count or to the log.
    const int fd = int(::syscall(SYS_openat, AT_FDCWD, g_logPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd < 0)
        return;
    // The counter may have passed the capacity, and the array holds no letters beyond it.
    long left = g_calls.load() < logCapacity ? g_calls.load() : logCapacity;
    const char* at = g_log;
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // error or a zero result ends it.
        const long done = ::syscall(SYS_write, fd, at, left);
        if (done <= 0)
            break;
        left -= done;
        at += done;
    }
    ::syscall(SYS_close, fd);
}

// O_CREAT counts even when the file already exists. O_TRUNC counts because it can empty an
// existing file: O_WRONLY | O_TRUNC is counted, O_WRONLY | O_APPEND is not.
bool creates(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

} // namespace

// The wrappers keep the C library's signatures.
extern "C" {

ssize_t write(int fd, const void* buf, size_t count)
{
    // The real function is looked up at the first call and kept; the initialization of a local
    // static is thread-safe. The other wrappers follow the same pattern.
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (isRegular(fd))
        mutating('w');
    return next(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    // There is no isRegular() test here: a positional write to a pipe or socket fails, yet it
    // still takes a number.
    mutating('w');
    return next(fd, buf, count, offset);
}

// The names ending in 64 are symbols of their own, which programs built for large file offsets may
// call. Wrapping pwrite alone would miss those calls.
ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    mutating('w');
    return next(fd, buf, count, offset);
}

// One call takes one number, however many buffers iov lists.
ssize_t writev(int fd, const struct iovec* iov, int iovcnt)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (isRegular(fd))
        mutating('w');
    return next(fd, iov, iovcnt);
}

int rename(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    // The number is taken before the result is known, so a rename that fails counts as well.
    mutating('r');
    return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    mutating('r');
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    // Flags such as RENAME_NOREPLACE go through unchanged and do not affect the count.
    mutating('r');
    return next(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    static const auto next = real<int (*)(const char*)>("unlink");
    mutating('u');
    return next(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    // With AT_REMOVEDIR this call removes a folder; the letter is the same as for a file.
    mutating('u');
    return next(dir, path, flags);
}

int rmdir(const char* path)
{
    static const auto next = real<int (*)(const char*)>("rmdir");
    mutating('u');
    return next(path);
}

// Wrapped under its own name because the C library need not reach unlink() or rmdir() through
// symbols that a preloaded library can replace.
int remove(const char* path)
{
    static const auto next = real<int (*)(const char*)>("remove");
    mutating('u');
    return next(path);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    // A kill here leaves the data written but not synced. The kernel still holds it, so other
    // processes see it after the kill; just a system crash could lose it.
    mutating('s');
    return next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    mutating('s');
    return next(fd);
}

int ftruncate(int fd, off_t length)
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    // Counted alike whether the length cuts the file or extends it.
    mutating('t');
    return next(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    static const auto next = real<int (*)(int, off64_t)>("ftruncate64");
    mutating('t');
    return next(fd, length);
}

int mkdir(const char* path, mode_t mode)
{
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    // A call for a folder that already exists fails, but is numbered too.
    mutating('m');
    return next(path, mode);
}

int mkdirat(int dir, const char* path, mode_t mode)
{
    static const auto next = real<int (*)(int, const char*, mode_t)>("mkdirat");
    mutating('m');
    return next(dir, path, mode);
}

int link(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("link");
    mutating('l');
    return next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    mutating('l');
    return next(fromDir, from, toDir, to, flags);
}

int symlink(const char* target, const char* path)
{
    static const auto next = real<int (*)(const char*, const char*)>("symlink");
    // Symbolic and hard links share one letter, so the log does not tell them apart.
    mutating('l');
    return next(target, path);
}

// #NAME turns the macro's argument into the symbol to look up, so the wrapper open64 forwards to
// the real open64. The mode is always passed on; the C library uses it just for flags that create
// a file.
#define KARVELLO_OPEN_WRAPPER(NAME)                                                                                    \
    int NAME(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        static const auto next = real<int (*)(const char*, int, ...)>(#NAME);                                          \
        mode_t mode = 0;                                                                                               \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                           \
            va_list args;                                                                                              \
            va_start(args, flags);                                                                                     \
            mode = va_arg(args, mode_t);                                                                               \
            va_end(args);                                                                                              \
        }                                                                                                              \
        if (creates(flags))                                                                                            \
            mutating('o');                                                                                             \
        return next(path, flags, mode);                                                                                \
    }
// The same with a directory descriptor in front, which is passed on as it came, AT_FDCWD included.
#define KARVELLO_OPENAT_WRAPPER(NAME)                                                                                  \
    int NAME(int dir, const char* path, int flags, ...)                                                                \
    {                                                                                                                  \
        static const auto next = real<int (*)(int, const char*, int, ...)>(#NAME);                                     \
        mode_t mode = 0;                                                                                               \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                           \
            va_list args;                                                                                              \
            va_start(args, flags);                                                                                     \
            mode = va_arg(args, mode_t);                                                                               \
            va_end(args);                                                                                              \
        }                                                                                                              \
        if (creates(flags))                                                                                            \
            mutating('o');                                                                                             \
        return next(dir, path, flags, mode);                                                                           \
    }

int statvfs(const char* path, struct statvfs* info)
{
    static const auto next = real<int (*)(const char*, struct statvfs*)>("statvfs");
    // The real call runs first, because the conversion needs the fragment size it fills in.
    // Queries of free space are not counted.
    return withFreeBytes(next(path, info), info);
}

int statvfs64(const char* path, struct statvfs64* info)
{
    static const auto next = real<int (*)(const char*, struct statvfs64*)>("statvfs64");
    return withFreeBytes(next(path, info), info);
}

int fstatvfs(int fd, struct statvfs* info)
{
    static const auto next = real<int (*)(int, struct statvfs*)>("fstatvfs");
    return withFreeBytes(next(fd, info), info);
}

int fstatvfs64(int fd, struct statvfs64* info)
{
    static const auto next = real<int (*)(int, struct statvfs64*)>("fstatvfs64");
    return withFreeBytes(next(fd, info), info);
}

// These must stand inside the extern "C" block: with C++ name mangling the loader would not match
// them to the program's calls.
KARVELLO_OPEN_WRAPPER(open)
KARVELLO_OPEN_WRAPPER(open64)
KARVELLO_OPENAT_WRAPPER(openat)
KARVELLO_OPENAT_WRAPPER(openat64)

} // extern "C"
