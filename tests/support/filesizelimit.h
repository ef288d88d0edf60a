#pragma once

#include <csignal>
#include <sys/resource.h>

// Files this process writes grow no further than a number of bytes, as on a
// disk that has filled up: a write past it fails (EFBIG) rather than ending
// the process (SIGXFSZ is ignored meanwhile). Unlike a read-only folder it
// holds for root too. The limits before are put back when it goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &before) != 0)
            return;
        rlimit limit = before;
        limit.rlim_cur = bytes;
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (!set)
            return;
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return set; }

private:
    rlimit before = {};
    void (*previousHandler)(int) = SIG_DFL;
    bool set = false;
};
