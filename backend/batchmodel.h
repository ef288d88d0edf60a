#pragma once

#include "choicecheck.h"
#include "listsummary.h"
#include "mediadescription.h"
#include "toolarguments.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The files of a list and how far each has come. Each row converts its
// source into a destination whose name replaces nothing (see
// DestinationNames); rows are known to the runner by an id that stays while
// rows before them come and go.
class BatchModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString container READ container WRITE setContainer NOTIFY containerChanged)
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(int skipped READ skipped NOTIFY skippedChanged)
    Q_PROPERTY(int unfinished READ unfinished NOTIFY statesChanged)
    // Changes as descriptions arrive, so that what is said of them follows.
    Q_PROPERTY(int described READ describedCount NOTIFY descriptionsChanged)
    // The list in one line: how many files, their length and size.
    Q_PROPERTY(QString headline READ headline NOTIFY headlineChanged)
    // How large the list's files will be, and its longest one; empty until a
    // file is described.
    Q_PROPERTY(QString sizeEstimate READ sizeEstimate NOTIFY sizeEstimateChanged)

public:
    enum State { Waiting, Converting, Done, Failed, Stopped };
    Q_ENUM(State)

    enum Role {
        SourceRole = Qt::UserRole + 1,
        NameRole,        // the source's file name
        DestinationRole, // the converted file's whole name
        StateRole,       // State
        PercentRole,     // 0 to 100 while converting; -1 while unknown
        DetailRole, // what the row's state says, translated: "42 % · 1:10 left", "Done · 3.4 MB",
                    // the cause
        SizeRole,   // bytes of the converted file; -1 until done
        CauseRole,  // why the row failed
        OutputRole, // what the tool printed, for a failed row
        SummaryRole, // what the source holds (SourceSummary); empty until described
        StatusRole,  // the state in a word or two: "Waiting", "42 % · 1:10 left", "Done"
        ResultRole,  // what came of it: the new file's size, or the cause
    };
    Q_ENUM(Role)

    struct Row
    {
        quint64 id = 0;
        QString source;
        QString destination;
        State state = Waiting;
        qint64 positionMsecs = 0;
        qint64 durationMsecs = 0;
        qint64 elapsedMsecs = 0;
        qint64 size = -1;
        QString cause;
        // The failure in the window's plain words (FailureExplanation's text);
        // empty: the cause is said as it is.
        QString words;
        QString output;
        // The name the user gave the converted file; empty: made from the source.
        QString given;
        // Taken by the list's current (or last) run.
        bool inRun = false;
        // What the tool said of the source; a row waits to start while its
        // description is still to come.
        MediaDescription description;
        bool describing = false;
        // The source's size on disk when it was added.
        qint64 sourceBytes = 0;
        // How many times its last run encoded it (see VideoFileConverter::encodes).
        int encodes = 0;
        // The converted file's size as estimated with the list's choices:
        // -1 while it cannot be told before converting; worked out again
        // once the choices or the description change.
        mutable qint64 estimatedBytes = -1;
        mutable bool estimated = false;
        // What encoding pieces of the source found, where the choices leave
        // the size to the content: -1 until then, or when it could not be told.
        qint64 sampledBytes = -1;
        bool sampled = false;
    };

    // How far a run of the list has come: its rows that have ended (done or
    // failed) of all its rows, and the share of the whole, 0 to 1, with each
    // converting row's own share counted in.
    struct Progress
    {
        int finished = 0;
        int total = 0;
        double share = 0;
    };

    struct Summary
    {
        int converted = 0;
        int failed = 0;
        QStringList failedNames; // file names of the failed sources, in list order
    };

    explicit BatchModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString container() const { return containerExt; }
    QString folder() const { return destinationFolder; }
    int skipped() const { return skippedFiles; }
    int unfinished() const;
    // "40 files · 1:02:13 · 1.2 GB": the length counts the files described so far.
    QString headline() const;
    // "About 760 MB in all · longest 1:32:10": done files count with their
    // real size, failed ones not at all.
    QString sizeEstimate() const;
    // The choices every row is converted with, for the estimate.
    // For sizing by sampling: a described row waiting to convert whose size
    // depends on its content and has not been sampled (0: none), what its
    // conversion asks for, and what sampling found (-1: nothing).
    quint64 nextToSample() const;
    ConversionRequest sizingRequest(quint64 id) const;
    void setSampled(quint64 id, qint64 bytes);
    // A row's source is being described.
    bool isDescribing() const;
    Q_INVOKABLE void setChoices(const QString &videoLabel, const QString &audioLabel,
                                const QString &quality, const QString &picture, const QString &from,
                                const QString &to, const QString &sizeLimit = QString());
    // The extension (".mkv") and the folder (empty: beside each source) of
    // the rows still to convert; their names are made anew.
    void setContainer(const QString &ext);
    void setFolder(const QString &path);
    // Files on disk under a row's name are replaced (by a run that succeeds)
    // rather than avoided; the source itself and the other rows' names still are.
    void setReplacing(bool replace);
    // The row converts into this file, numbered only where the name is taken.
    void setGivenName(quint64 id, const QString &path);

    // Files and folders dropped or opened; folders are searched for media.
    // Returns how many rows were added; skipped tells what was left out.
    Q_INVOKABLE int add(const QStringList &paths);
    // A row that is not converting leaves the list.
    Q_INVOKABLE bool remove(int row);
    // A failed or stopped row waits again.
    Q_INVOKABLE bool retry(int row);
    Q_INVOKABLE QString outputAt(int row) const;

    const Row *rowById(quint64 id) const;
    int indexOf(quint64 id) const;
    // Count of rows in a state.
    int countOf(State state) const;

    // A run of the list begins: it takes the rows waiting or stopped now, and
    // any that start while it goes on.
    void beginRun();
    Progress runProgress() const;

    quint64 idAt(int index) const;

    // A description of the row's source is on its way; the row waits for it.
    void setDescribing(quint64 id);
    void setDescription(quint64 id, const MediaDescription &description);
    // Rows whose source the tool has described.
    int describedCount() const;
    // What the container will not hold of the described rows still to
    // convert, in short: the most common loss and how many files it touches.
    Q_INVOKABLE QString streamNote(const QString &container, const QString &videoLabel,
                                   const QString &audioLabel) const;

    // For the runner. The first waiting row's id that can start now, or 0.
    quint64 nextWaiting() const;
    // Stopped rows wait again.
    void resumeStopped();
    // A row about to start: its name is checked again, since a file of that
    // name may have appeared since it was given. The destination to write.
    QString claim(quint64 id);
    void setConverting(quint64 id);
    void setProgress(quint64 id, qint64 positionMsecs, qint64 durationMsecs, qint64 elapsedMsecs);
    void setDone(quint64 id, qint64 size);
    // Set before the row ends; nothing shows it.
    void setEncodes(quint64 id, int encodes);
    void setFailed(quint64 id, const QString &cause, const QString &output,
                   const QString &words = QString());
    void setStopped(quint64 id);
    // The list is paused: converting rows say so and show no time left.
    void setPaused(bool paused);
    bool isPaused() const { return paused; }

    Summary summary() const;
    // The run's end in words: the done and failed rows, each failed one with
    // what its row says.
    ListSummary listSummary() const;
    // What is kept of a run's output: nothing of a run that went well, the
    // whole of a failed one up to a bound (its beginning and its end).
    static QString keptOutput(State state, const QString &output);
    static constexpr qsizetype keptOutputLimit = 256 * 1024;

    // Rows not yet converted, for saving: a converting row counts as waiting.
    QList<Row> unfinishedRows() const;
    // Rows read back; their names are made anew.
    void restore(const QList<Row> &rows);

signals:
    void countChanged();
    void containerChanged();
    void folderChanged();
    void skippedChanged();
    // A row changed state, or rows came or went.
    void statesChanged();
    // The row's description arrived.
    void described(quint64 id);
    void descriptionsChanged();
    void headlineChanged();
    void sizeEstimateChanged();
    // The choices or the container changed: what was sized is sized again.
    void estimatesForgotten();

private:
    void append(const QString &source, State state, const QString &cause, const QString &words,
                QSet<QString> *taken);
    void rename();
    void changed(int index, QList<int> roles);
    // The destinations of all rows but one (-1: all), as DestinationNames keys.
    QSet<QString> namesBesides(int index) const;
    QString detail(const Row &row) const;
    QString status(const Row &row) const;
    QString result(const Row &row) const;
    QString nameFor(const Row &row, const QSet<QString> &taken) const;
    void forgetEstimates();
    qint64 estimatedBytes(const Row &row) const;
    ConversionRequest requestFor(const Row &row) const;

    QList<Row> rows;
    quint64 lastId = 0;
    QString containerExt = QStringLiteral(".mkv");
    QString destinationFolder;
    int skippedFiles = 0;
    bool replaceFiles = false;
    bool paused = false;
    ChoiceInput choices;
    bool choicesGiven = false;
};
