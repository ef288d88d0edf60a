// Stand-in for the converter tool: checks the code in its first argument and
// hands the conversion to FFmpeg's command-line program, found beside this
// executable or on PATH. A restart code converts again from the start.

#include "toolcontract.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

void fail(const char *line)
{
    std::fprintf(stderr, "%s\n", line);
}

#ifndef _WIN32

std::string ownFolder(const char *argv0)
{
    std::string self;
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0)
        self.assign(buf, static_cast<size_t>(n));
    else if (argv0 && std::strchr(argv0, '/'))
        self = argv0;
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

bool isExecutable(const std::string &path)
{
    return access(path.c_str(), X_OK) == 0;
}

std::string findFfmpeg(const char *argv0)
{
    const std::string folder = ownFolder(argv0);
    if (!folder.empty() && isExecutable(folder + "/ffmpeg"))
        return folder + "/ffmpeg";

    // Empty PATH entries would mean the working folder; a stand-in should not
    // pick up whatever happens to lie there.
    const char *path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        if (!dir.empty() && isExecutable(dir + "/ffmpeg"))
            return dir + "/ffmpeg";
    }
    return {};
}

#endif

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fail("Error: Must specify code.");
        return 1;
    }
    if (std::strcmp(argv[1], ToolContract::runCode) != 0 &&
        std::strcmp(argv[1], ToolContract::restartCode) != 0) {
        fail("Error: Invalid code.");
        return 1;
    }

#ifdef _WIN32
    fail("Error: This stand-in runs only on POSIX systems.");
    return 1;
#else
    const std::string ffmpeg = findFfmpeg(argv[0]);
    if (ffmpeg.empty()) {
        fail("Error: ffmpeg not found beside Quillrun or on PATH.");
        return 1;
    }

    std::vector<char *> args;
    args.push_back(const_cast<char *>(ffmpeg.c_str()));
    args.push_back(const_cast<char *>(ToolContract::runCode));
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);

    // Becoming ffmpeg (same process) lets the quit key, a kill and a crash
    // reach it directly, and nothing of ours can outlive it.
    execv(ffmpeg.c_str(), args.data());
    std::fprintf(stderr, "Error: Cannot run %s: %s\n", ffmpeg.c_str(), std::strerror(errno));
    return 1;
#endif
}
