#pragma once

#include <QString>

// The file a run writes. The tool writes to a hidden file beside the
// destination, which takes the destination's place only once the run has
// succeeded; a failed or killed run leaves the destination as it was.
// Destinations that are not regular files (devices, pipes) are written
// directly, and so is one in a folder where no file can be made beside it
// (the tool then says why it cannot write there) and a numbered sequence of
// pictures, whose names the tool makes itself.
class OutputFile
{
public:
    explicit OutputFile(const QString &destination);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // What the tool is told to write.
    QString toolPath() const { return temporary.isEmpty() ? destination : temporary; }
    QString destinationPath() const { return destination; }

    // Whether the tool has left something where the user asked, once it has
    // ended: a file there and not empty (for a sequence, its first picture).
    // A device or a pipe is taken at its word.
    bool holdsOutput() const;

    // Puts the written file in the destination's place in one step. On failure
    // the reason is in error and the destination is untouched.
    bool commit(QString *error);
    // Removes what the tool wrote; the destination is untouched.
    void discard();

    // Whether two names lead to one file (the same device and inode), however
    // they are spelt or linked.
    static bool sameFile(const QString &a, const QString &b);

    // Whether the tool writes a name as a numbered sequence of pictures, one
    // file per frame, such as "frame%03d.jpg": the name is then a pattern,
    // not a file's name, and must not be changed or numbered.
    static bool isImageSequence(const QString &name);
    // The name the tool gives the first picture of such a sequence.
    static QString firstPicture(const QString &pattern);

private:
    enum class Kind {
        Staged,   // written beside the destination, put in its place at the end
        Regular,  // a regular file, written directly
        Sequence, // pictures named after the destination
        Special,  // a device, a pipe or a folder
    };

    Kind kind = Kind::Regular;
    QString destination;
    // The destination's own file where it is a link.
    QString target;
    QString temporary;
};
