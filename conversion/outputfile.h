#pragma once

#include <QString>

// The file a run writes. The tool writes to a hidden file beside the
// destination, which takes the destination's place only once the run has
// succeeded; a failed or killed run leaves the destination as it was.
// Destinations that are not regular files (devices, pipes) are written
// directly, and so is one in a folder where no file can be made beside it:
// the tool then says why it cannot write there.
class OutputFile
{
public:
    explicit OutputFile(const QString &destination);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // What the tool is told to write.
    QString toolPath() const { return temporary.isEmpty() ? destination : temporary; }
    bool isStaged() const { return !temporary.isEmpty(); }
    QString destinationPath() const { return destination; }

    // Puts the written file in the destination's place in one step. On failure
    // the reason is in error and the destination is untouched.
    bool commit(QString *error);
    // Removes what the tool wrote; the destination is untouched.
    void discard();

    // Whether two names lead to one file (the same device and inode), however
    // they are spelt or linked.
    static bool sameFile(const QString &a, const QString &b);

private:
    QString destination;
    // The destination's own file where it is a link.
    QString target;
    QString temporary;
};
