// Scripted stand-in for the converter tool in tests. It takes any arguments
// (ffmpeg-style, like the real tool) and is driven by its environment:
//
//   FAKETOOL_OUTPUT=<file>        bytes to print, exactly as in the file
//   FAKETOOL_CHUNK=<n>            print in chunks of n bytes (default: all at once)
//   FAKETOOL_PAUSE_MS=<ms>        pause between chunks (default 0)
//   FAKETOOL_STEP=1               before each chunk but the first, wait for a byte
//                                 on standard input (counted as input read)
//   FAKETOOL_STDERR=1             print to standard error instead of standard output
//   FAKETOOL_STDERR=alternate     alternate chunks: stdout, stderr, stdout, ...
//   FAKETOOL_RECORD=<file>        append a record of this run (format below)
//   FAKETOOL_CRASH=first          crash (SIGSEGV) after printing, unless the first
//                                 argument is the restart code
//   FAKETOOL_CRASH=always         crash after printing on every run
//   FAKETOOL_EXIT_AFTER_OUTPUT=1  exit 0 right after printing
//   FAKETOOL_WRITE=<text>         write text into the output file (the argument
//                                 before the last, as ffmpeg's destination) first
//   FAKETOOL_IGNORE_QUIT=1        ignore "q" and end of input; run until killed
//   FAKETOOL_EXIT_DELAY_MS=<ms>   after "q", wait this long before exiting
//
// Otherwise, after printing it reads standard input and exits 0 on "q" or at
// end of input.
//
// Record format, appended to FAKETOOL_RECORD (one run after another):
//   pid: <decimal process id>          written at start, these three in one
//   arg: <argument>                    piece: one line per argument, UTF-8,
//   started                            in order, then "started"
//   stdin: <pid> <hex of bytes read>   written when the run ends by itself (exit
//                                      or crash; lower-case hex, possibly empty); the
//                                      pid tells whose, as runs may overlap
// A run that is killed has no "stdin:" line. A reader may come while a piece
// is being written: a run counts once its "started" line is there, and a line
// without its newline is not there yet.

#include "toolcontract.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

long envNumber(const char *name, long fallback)
{
    const std::string value = env(name);
    return value.empty() ? fallback : std::strtol(value.c_str(), nullptr, 10);
}

void sleepMs(long ms)
{
    if (ms <= 0)
        return;
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

std::string readFile(const std::string &path)
{
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        bytes.append(buf, static_cast<size_t>(n));
    close(fd);
    return bytes;
}

// One write per piece of the record, so that runs never interleave.
void record(const std::string &text)
{
    const std::string path = env("FAKETOOL_RECORD");
    if (path.empty())
        return;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    writeAll(fd, text.data(), text.size());
    close(fd);
}

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

std::string ending(const std::string &input)
{
    return "stdin: " + std::to_string(getpid()) + " " + hex(input) + "\n";
}

// One byte of standard input into input; false at its end.
bool readByte(std::string &input)
{
    char c;
    for (;;) {
        const ssize_t n = read(0, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        input += c;
        return true;
    }
}

void printOutput(std::string &input)
{
    const std::string output = readFile(env("FAKETOOL_OUTPUT"));
    const std::string target = env("FAKETOOL_STDERR");
    const long chunk = envNumber("FAKETOOL_CHUNK", 0);
    const long pause = envNumber("FAKETOOL_PAUSE_MS", 0);
    const bool step = env("FAKETOOL_STEP") == "1";
    const size_t size = chunk > 0 ? static_cast<size_t>(chunk) : output.size();

    int index = 0;
    for (size_t pos = 0; pos < output.size(); pos += size, ++index) {
        if (pos > 0) {
            sleepMs(pause);
            if (step && !readByte(input))
                return;
        }
        const bool toStderr = target == "1" || (target == "alternate" && index % 2 == 1);
        writeAll(toStderr ? 2 : 1, output.data() + pos, std::min(size, output.size() - pos));
    }
}

[[noreturn]] void crash()
{
    // A real fatal signal, so that the parent sees a crash exit; no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
    std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    std::string start = "pid: " + std::to_string(getpid()) + "\n";
    for (int i = 1; i < argc; ++i)
        start += std::string("arg: ") + argv[i] + "\n";
    record(start + "started\n");

    if (const char *content = std::getenv("FAKETOOL_WRITE"); content && argc >= 3) {
        const int fd = open(argv[argc - 2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd >= 0) {
            writeAll(fd, content, std::strlen(content));
            close(fd);
        }
    }

    std::string input;
    printOutput(input);

    const std::string crashMode = env("FAKETOOL_CRASH");
    const bool restarted = argc > 1 && std::strcmp(argv[1], ToolContract::restartCode) == 0;
    if (crashMode == "always" || (crashMode == "first" && !restarted)) {
        record(ending(input));
        crash();
    }
    if (env("FAKETOOL_EXIT_AFTER_OUTPUT") == "1") {
        record(ending(input));
        return 0;
    }

    const bool ignoreQuit = env("FAKETOOL_IGNORE_QUIT") == "1";
    char buf[256];
    for (;;) {
        const ssize_t n = read(0, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (ignoreQuit) {
                for (;;)
                    pause();
            }
            break;
        }
        input.append(buf, static_cast<size_t>(n));
        if (!ignoreQuit && std::memchr(buf, ToolContract::quitKey, static_cast<size_t>(n))) {
            sleepMs(envNumber("FAKETOOL_EXIT_DELAY_MS", 0));
            break;
        }
    }
    record(ending(input));
    return 0;
}
