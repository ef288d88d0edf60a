/*
 * Steers the fake tool through this process's environment, which a child process inherits when it
 * starts, and learns what happened from the record file the tool writes. Variables must therefore
 * be set before the tool is launched. runs() parses the record afresh at each call, so it can be
 * polled while tools are still running.
 */
#include "faketoolscript.h"

#include <QFile>

namespace {

// Every variable the fake tool reads.
const char *const variables[] = {
    "FAKETOOL_OUTPUT",      "FAKETOOL_CHUNK",         "FAKETOOL_PAUSE_MS",
    "FAKETOOL_STDERR",      "FAKETOOL_RECORD",        "FAKETOOL_CRASH",
    "FAKETOOL_IGNORE_QUIT", "FAKETOOL_EXIT_DELAY_MS", "FAKETOOL_EXIT_AFTER_OUTPUT",
    "FAKETOOL_WRITE",       "FAKETOOL_STEP",
};

} // namespace

FakeToolScript::FakeToolScript(const QString &dir)
    : folder(dir), record(dir + QStringLiteral("/record"))
{
    clearVariables();
    QFile::remove(record);
    qputenv("FAKETOOL_RECORD", QFile::encodeName(record));
}

FakeToolScript::~FakeToolScript()
{
    clearVariables();
}

void FakeToolScript::clearVariables()
{
    for (const char *name : variables)
        qunsetenv(name);
}

bool FakeToolScript::setOutput(const QByteArray &bytes)
{
    // The number goes up before use, giving output1, then output2, and is spent even if the write
    // fails.
    QFile file(folder + QStringLiteral("/output%1").arg(++outputFiles));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Reached only after the write succeeded, so a failure leaves the tool with its previous
    // output.
    qputenv("FAKETOOL_OUTPUT", QFile::encodeName(file.fileName()));
    return true;
}

void FakeToolScript::setVariables(const QByteArrayList &assignments)
{
    for (const QByteArray &assignment : assignments) {
        const qsizetype eq = assignment.indexOf('=');
        qputenv(assignment.left(eq).constData(), assignment.mid(eq + 1));
    }
}

QList<FakeToolRun> FakeToolScript::runs() const
{
    QList<FakeToolRun> found;
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    // Without a newline lastIndexOf gives -1, so the text is cut to nothing; "started\npid: 4"
    // keeps just "started\n".
    QByteArray text = file.readAll();
    // A tool may be writing right now: its last line is there once it ends.
    text.truncate(text.lastIndexOf('\n') + 1);
    FakeToolRun starting;
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("pid: ")) {
            starting = FakeToolRun{line.mid(5).toLongLong(), {}, false, {}};
        } else if (line.startsWith("arg: ")) {
            starting.args.append(QString::fromUtf8(line.mid(5)));
        } else if (line == "started") {
            found.append(starting);
        } else if (line.startsWith("stdin: ")) {
            // "stdin: <pid> <hex>": runs may overlap, so the pid tells whose.
            const QList<QByteArray> fields = line.mid(7).split(' ');
            const qint64 pid = fields.value(0).toLongLong();
            // Searched from the newest run back, since the system may give a later run the same
            // pid.
            for (auto run = found.rbegin(); run != found.rend(); ++run) {
                if (run->pid == pid) {
                    run->endedByItself = true;
                    run->stdinHex = fields.value(1);
                    break;
                }
            }
        }
    }
    return found;
}
