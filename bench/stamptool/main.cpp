// Converter stand-in for the progress latency benchmark. It accepts any
// arguments and prints, on standard error as ffmpeg does, a duration line and
// then one status line after another, noting the CLOCK_MONOTONIC time of each
// write. The n-th line reports the position n × 100 ms of a one-hour input, so
// a receiver can tell from the progress which line it saw. At the end it
// prints a completion line, writes "<n> <nanoseconds>" lines to the file in
// STAMPTOOL_STAMPS and exits.
//
//   STAMPTOOL_LINES=<n>      status lines to print (default 100)
//   STAMPTOOL_PAUSE_MS=<ms>  pause between lines (default 20)

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

long envNumber(const char *name, long fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

long long nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void say(const std::string &text)
{
    const char *data = text.data();
    size_t size = text.size();
    while (size > 0) {
        const ssize_t n = write(2, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

} // namespace

int main()
{
    const long lines = envNumber("STAMPTOOL_LINES", 100);
    const long pauseMs = envNumber("STAMPTOOL_PAUSE_MS", 20);
    std::vector<long long> stamps;

    say("Input #0, matroska,webm, from 'in.mkv':\n"
        "  Duration: 01:00:00.00, start: 0.000000, bitrate: 1000 kb/s\n");
    for (long n = 1; n <= lines; ++n) {
        const timespec pause{pauseMs / 1000, (pauseMs % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
        const long ms = n * 100;
        char line[160];
        std::snprintf(line, sizeof line,
                      "frame=%5ld fps= 25 q=28.0 size=    %4ldkB time=%02ld:%02ld:%02ld.%02ld "
                      "bitrate= 100.0kbits/s speed=1.0x\r",
                      n, n, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000 / 10);
        stamps.push_back(nowNs());
        say(line);
    }
    say("\n[out#0/mp4 @ 0x55d2b643af40] video:1kB audio:1kB subtitle:0kB other streams:0kB global "
        "headers:0kB "
        "muxing overhead: 1.0%\n");

    if (const char *path = std::getenv("STAMPTOOL_STAMPS")) {
        if (FILE *f = std::fopen(path, "w")) {
            for (size_t i = 0; i < stamps.size(); ++i)
                std::fprintf(f, "%zu %lld\n", i + 1, stamps[i]);
            std::fclose(f);
        }
    }
    return 0;
}
