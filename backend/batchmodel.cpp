/*
 * Holds a list of source files as rows that go from waiting through converting to done, failed or
 * stopped, and shows them to a view. The controlling code addresses rows by id, since positions
 * shift when rows are removed: it asks for the next row, claims its destination, marks it
 * converting, reports progress and then sets the outcome. Sizes are worked out lazily from the
 * shared choices and each row's description, cached in the row, and dropped when either changes.
 * Destination names are chosen against those of the other rows, so two rows do not write to one
 * file.
 */
#include "batchmodel.h"

#include "choicetable.h"
#include "destinationnames.h"
#include "mediasources.h"
#include "progresswords.h"
#include "sizeestimate.h"
#include "sourcesummary.h"
#include "streammapping.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Where a failed run's output is cut, its beginning (what the tool found in
// the source) is kept up to this, the rest from its end (why it stopped).
constexpr qsizetype keptHead = 32 * 1024;

// The states in which a row's destination may still change. Rename and setGivenName leave
// converting and done rows alone, because their file exists or is being written.
bool waitsToStart(BatchModel::State state)
{
    return state == BatchModel::Waiting || state == BatchModel::Stopped ||
           state == BatchModel::Failed;
}

} // namespace

BatchModel::BatchModel(QObject *parent) : QAbstractListModel(parent)
{
    // The headline begins with the number of files, so it goes stale with each change of the
    // count.
    connect(this, &BatchModel::countChanged, this, &BatchModel::headlineChanged);
    // Rows that come, go, end or fail change what the list will weigh.
    connect(this, &BatchModel::statesChanged, this, &BatchModel::sizeEstimateChanged);
}

int BatchModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows.size());
}

QHash<int, QByteArray> BatchModel::roleNames() const
{
    return {{SourceRole, "source"},   {NameRole, "name"},       {DestinationRole, "destination"},
            {StateRole, "state"},     {PercentRole, "percent"}, {DetailRole, "detail"},
            {SizeRole, "size"},       {CauseRole, "cause"},     {OutputRole, "output"},
            {SummaryRole, "summary"}, {StatusRole, "status"},   {ResultRole, "result"}};
}

QVariant BatchModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return QFileInfo(row.source).fileName();
    case SourceRole:
        return row.source;
    case DestinationRole:
        return row.destination;
    case StateRole:
        return int(row.state);
    case PercentRole:
        // -1 tells the view that there is no percentage to draw: the row is not converting, or its
        // length is not known yet, which would also mean dividing by zero.
        if (row.state != Converting || row.durationMsecs <= 0)
            return -1;
        // Position 30000 of 120000 gives 3000000 / 120000 = 25. The clamp holds the value at 100
        // when the tool reports a position past the expected end.
        return int(std::clamp<qint64>(row.positionMsecs * 100 / row.durationMsecs, 0, 100));
    case DetailRole:
        return detail(row);
    case SizeRole:
        return row.size;
    case CauseRole:
        return row.cause;
    case OutputRole:
        return row.output;
    case SummaryRole:
        // Empty until a description has arrived. A source that could not be read still gets a text
        // when the description says what was wrong with it.
        return row.description.readable || !row.description.problemLine.isEmpty()
                   ? SourceSummary::text(row.description)
                   : QString();
    case StatusRole:
        return status(row);
    case ResultRole:
        return result(row);
    }
    return {};
}

// State and outcome in one text, for a view with a single column; status and result give the same
// two things apart.
QString BatchModel::detail(const Row &row) const
{
    if (row.state == Done)
        return tr("Done · %1").arg(result(row));
    return row.state == Failed ? result(row) : status(row);
}

QString BatchModel::status(const Row &row) const
{
    switch (row.state) {
    case Waiting:
        return tr("Waiting");
    case Converting: {
        // Without an elapsed time no time left is worked out: it would be a
        // guess while nothing moves.
        if (paused) {
            const QString progress =
                ProgressWords::describe(row.positionMsecs, row.durationMsecs, 0);
            //: A converting row of a paused list, with how far it has come ("Paused · 42 %").
            return progress.isEmpty() ? tr("Paused") : tr("Paused · %1").arg(progress);
        }
        const QString progress =
            ProgressWords::describe(row.positionMsecs, row.durationMsecs, row.elapsedMsecs);
        return progress.isEmpty() ? tr("Converting") : progress;
    }
    case Done:
        //: A row whose file was made.
        return tr("Done");
    case Failed:
        //: A row whose file could not be made.
        return tr("Failed");
    case Stopped:
        return tr("Stopped");
    }
    return {};
}

QString BatchModel::result(const Row &row) const
{
    // The size is -1 from the start of a conversion until it is known, so a negative one is shown
    // as zero bytes.
    if (row.state == Done)
        return QLocale().formattedDataSize(std::max<qint64>(row.size, 0), 1,
                                           QLocale::DataSizeSIFormat);
    if (row.state != Failed)
        return {};
    // The tool names the file first ("/long/path/clip.mkv: Invalid data
    // …"); the row shows the file's name already and has little room.
    const QString named = row.source + QStringLiteral(": ");
    // The words for the user win over the raw cause. Both lose the leading source path when they
    // start with it.
    if (!row.words.isEmpty())
        return row.words.startsWith(named) ? row.words.mid(named.size()) : row.words;
    // Rows kept by an earlier version have the cause alone: our own words
    // in the controller's context, a line each; the tool's lines among
    // them have no translation and stay as printed.
    const QString cause = row.cause.startsWith(named) ? row.cause.mid(named.size()) : row.cause;
    QStringList lines = cause.split(u'\n');
    // The lookup uses the context the texts were written in, not this class's own. Text without a
    // translation comes back unchanged, so a mixed cause can go through line by line.
    for (QString &line : lines)
        line = QCoreApplication::translate("ConversionController", line.toUtf8().constData());
    return lines.join(u'\n');
}

// Sizes are summed over all rows, lengths over the readable ones with a known length. The total
// length can therefore cover fewer files than the count, and is left out while it is zero.
QString BatchModel::headline() const
{
    qint64 msecs = 0;
    qint64 bytes = 0;
    for (const Row &row : rows) {
        bytes += row.sourceBytes;
        if (row.description.readable && row.description.durationMsecs > 0)
            msecs += row.description.durationMsecs;
    }
    //: The head of a list: how many files, then their length and size ("40 files · 1:02:13 · 1.2
    //: GB").
    QString line = tr("%n files", nullptr, int(rows.size()));
    if (msecs > 0)
        line += QStringLiteral(" · ") + SourceSummary::duration(msecs);
    return line + QStringLiteral(" · ") +
           QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Sums what the files will weigh. Rows that failed or are not readable count neither as known nor
// as files, so the text is empty until at least one source has been described.
QString BatchModel::sizeEstimate() const
{
    qint64 bytes = 0;
    qint64 longest = -1;
    int files = 0;
    int known = 0;
    for (const Row &row : rows) {
        if (row.state == Failed || !row.description.readable)
            continue;
        ++files;
        longest = std::max(longest, row.description.durationMsecs);
        // A finished row counts with its real size, another with the calculated one. The sampled
        // size steps in where that is negative, and a row with neither makes the text say how many
        // files the sum covers.
        qint64 size = row.state == Done ? row.size : estimatedBytes(row);
        if (size < 0)
            size = row.sampledBytes;
        if (size >= 0) {
            bytes += size;
            ++known;
        }
    }
    if (files == 0)
        return {};
    QString line;
    if (known == files)
        line = tr("About %1 in all").arg(SizeEstimate::sizeText(bytes));
    else if (known > 0)
        //: Some files of a list can be sized before converting, others not:
        //: "About 120 MB for 12 of 40 files".
        line = tr("About %1 for %2 of %3 files")
                   .arg(SizeEstimate::sizeText(bytes))
                   .arg(known)
                   .arg(files);
    else
        line = QCoreApplication::translate("SizeEstimate", "Size not known before converting");
    if (longest > 0)
        //: The length of the longest file of a list.
        line += QStringLiteral(" · ") + tr("longest %1").arg(SourceSummary::duration(longest));
    return line;
}

// Works out a row's size once and keeps it in the row, although the method is const. An unknown
// size is cached as well, so repeated calls cost nothing until the estimated flag is cleared;
// whatever changes the choices, the description or the container must clear it.
qint64 BatchModel::estimatedBytes(const Row &row) const
{
    if (row.estimated)
        return row.estimatedBytes;
    // The flag and the -1 are set before the check, so choices that cannot run leave a settled
    // "unknown" behind.
    row.estimated = true;
    row.estimatedBytes = -1;
    if (ChoiceCheck::problem(choices, true, row.description.durationMsecs).isEmpty()) {
        const SizeEstimate size = SizeEstimate::of(requestFor(row));
        if (!size.streams.isEmpty())
            row.estimatedBytes = size.bytes();
    }
    return row.estimatedBytes;
}

ConversionRequest BatchModel::requestFor(const Row &row) const
{
    return ChoiceCheck::request(choices, row.source, row.destination, row.description);
}

// Finds the first row whose size needs sampling, or 0 for none. It must be yet to run, readable,
// of known length, not sampled already, and without a calculated size.
quint64 BatchModel::nextToSample() const
{
    // Nothing is encoded for choices no one has made.
    if (!choicesGiven)
        return 0;
    for (const Row &row : rows) {
        // The choices are checked again after estimatedBytes because its -1 does not tell a
        // refused choice from a size that depends on the content. Only the latter is worth
        // sampling, and only when the estimate has streams at all.
        if ((row.state == Waiting || row.state == Stopped) && row.description.readable &&
            !row.sampled && row.description.durationMsecs > 0 && estimatedBytes(row) < 0 &&
            ChoiceCheck::problem(choices, true, row.description.durationMsecs).isEmpty() &&
            !SizeEstimate::of(requestFor(row)).streams.isEmpty())
            return row.id;
    }
    return 0;
}

ConversionRequest BatchModel::sizingRequest(quint64 id) const
{
    // The id may belong to a row removed in the meantime; the caller then gets a default request.
    const Row *row = rowById(id);
    return row ? requestFor(*row) : ConversionRequest();
}

// Stores a sampling result under the row's id. The row counts as sampled even when bytes is
// negative, which keeps nextToSample from handing out the same row again and again.
void BatchModel::setSampled(quint64 id, qint64 bytes)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    rows[i].sampled = true;
    rows[i].sampledBytes = bytes;
    emit sizeEstimateChanged();
}

bool BatchModel::isDescribing() const
{
    return std::any_of(rows.cbegin(), rows.cend(), [](const Row &row) { return row.describing; });
}

// Takes over the form's choices, and drops the cached sizes only when something that affects them
// differs.
void BatchModel::setChoices(const QString &videoLabel, const QString &audioLabel,
                            const QString &quality, const QString &picture, const QString &from,
                            const QString &to, const QString &sizeLimit)
{
    const ChoiceInput input{videoLabel, audioLabel, quality, picture, from, to, sizeLimit};
    // Under a size limit a row weighs what its limit leaves the video; under
    // another quality the limit's text counts for nothing.
    const bool limited = ChoiceTable::quality(input.quality) == ChoiceTable::Quality::SizeLimit;
    // Compared before the old choices are overwritten. The first call never counts as alike, so
    // sizes worked out from the defaults are dropped. A limit changed from "25" to "50" counts
    // under the size limit quality and is ignored under another.
    const bool sizedAlike = choicesGiven && input.videoLabel == choices.videoLabel &&
                            input.audioLabel == choices.audioLabel &&
                            input.quality == choices.quality && input.picture == choices.picture &&
                            input.from == choices.from && input.to == choices.to &&
                            (!limited || input.sizeLimit == choices.sizeLimit);
    choices = input;
    choicesGiven = true;
    if (!sizedAlike)
        forgetEstimates();
}

// Makes each size be worked out, and sampled if need be, anew. The rows are reset before the
// signals, so a slot that reads sizeEstimate at once gets the new figures.
void BatchModel::forgetEstimates()
{
    for (Row &row : rows) {
        row.estimated = false;
        row.sampled = false;
        row.sampledBytes = -1;
    }
    emit estimatesForgotten();
    emit sizeEstimateChanged();
}

// Rows still to be made, the running one included. Failed rows are not counted here, though
// unfinishedRows keeps them.
int BatchModel::unfinished() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [](const Row &row) {
        return row.state == Waiting || row.state == Converting || row.state == Stopped;
    }));
}

int BatchModel::countOf(State state) const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [&](const Row &row) { return row.state == state; }));
}

void BatchModel::setContainer(const QString &ext)
{
    if (containerExt == ext)
        return;
    containerExt = ext;
    rename();
    // Comes after rename because requestFor passes on the row's destination: an estimate made
    // earlier would be built on the old name.
    forgetEstimates();
    emit containerChanged();
}

// A new folder renames the rows that have yet to run. Their cached sizes stay, unlike after a
// change of container.
void BatchModel::setFolder(const QString &path)
{
    if (destinationFolder == path)
        return;
    destinationFolder = path;
    rename();
    emit folderChanged();
}

// The flag goes into each choice and check of a name, so the names of rows yet to run are chosen
// anew when it changes.
void BatchModel::setReplacing(bool replace)
{
    if (replaceFiles == replace)
        return;
    replaceFiles = replace;
    rename();
}

// Sets the name the user wants for one row; an empty path returns the row to the proposed name.
// Does nothing for an unknown id or a row that is converting or done.
void BatchModel::setGivenName(quint64 id, const QString &path)
{
    const int i = indexOf(id);
    if (i < 0 || !waitsToStart(rows.at(i).state))
        return;
    rows[i].given = path;
    // The row's own present name is left out of the taken ones, or it would stand in its own way.
    rows[i].destination = nameFor(rows.at(i), namesBesides(i));
    // The new name may bring another container with it, so this row's size is forgotten while the
    // others keep theirs.
    rows[i].estimated = false;
    rows[i].sampled = false;
    rows[i].sampledBytes = -1;
    changed(i, {DestinationRole});
    emit sizeEstimateChanged();
}

// A name given by the user goes before the container and folder of the list, and survives later
// changes of both because it is kept apart from the destination.
QString BatchModel::nameFor(const Row &row, const QSet<QString> &taken) const
{
    if (!row.given.isEmpty())
        return DestinationNames::numbered(row.given, row.source, taken, replaceFiles);
    return DestinationNames::freeName(row.source, containerExt, destinationFolder, taken,
                                      replaceFiles);
}

// The destinations in use by the other rows, as keys for comparison. An index of -1 leaves no row
// out.
QSet<QString> BatchModel::namesBesides(int index) const
{
    QSet<QString> names;
    for (int i = 0; i < rows.size(); ++i) {
        if (i != index && !rows.at(i).destination.isEmpty())
            names.insert(DestinationNames::key(rows.at(i).destination));
    }
    return names;
}

void BatchModel::rename()
{
    // Rows that have a file (or are making one) keep their names; the others
    // are named again in list order.
    for (Row &row : rows) {
        // The old names are cleared first so that they do not count as taken below. Otherwise a
        // row could be kept from its own name by itself or by a later row.
        if (waitsToStart(row.state))
            row.destination.clear();
    }
    QSet<QString> taken = namesBesides(-1);
    for (Row &row : rows) {
        if (!waitsToStart(row.state))
            continue;
        row.destination = nameFor(row, taken);
        // Each new name is added at once, so two sources that would both become "clip.mp4" do not
        // end up with the same destination.
        taken.insert(DestinationNames::key(row.destination));
    }
    // One signal covers the whole list, rows that kept their names included. An empty list has no
    // valid first and last index to report.
    if (!rows.isEmpty())
        emit dataChanged(index(0), index(int(rows.size()) - 1), {DestinationRole});
}

// Adds one row at the end without telling the view: the caller must bracket the calls with
// beginInsertRows and endInsertRows. The taken set is shared between calls so that rows of one
// batch avoid each other's names.
void BatchModel::append(const QString &source, State state, const QString &cause,
                        const QString &words, QSet<QString> *taken)
{
    Row row;
    // Ids count up and are not given out again after a removal, so a late report for a removed row
    // cannot hit another one.
    row.id = ++lastId;
    row.source = source;
    row.state = state;
    row.cause = cause;
    row.words = words;
    // Read once, when the row is added; a source that does not exist gives 0.
    row.sourceBytes = QFileInfo(source).size();
    row.destination = nameFor(row, *taken);
    taken->insert(DestinationNames::key(row.destination));
    rows.append(row);
}

// Expands the paths, leaves out files already listed, appends the rest as waiting rows and returns
// how many were added.
int BatchModel::add(const QStringList &paths)
{
    const MediaSources::Found found = MediaSources::expand(paths);
    QSet<QString> listed;
    // Files are compared by identity instead of path text, since one file can be named in more
    // than one way.
    for (const Row &row : rows)
        listed.insert(MediaSources::identity(row.source));
    QStringList fresh;
    for (qsizetype i = 0; i < found.files.size(); ++i) {
        // The same file twice would be converted twice under two names.
        if (!listed.contains(found.identities.at(i)))
            fresh.append(found.files.at(i));
    }
    // Reported before the early return, so the number of skipped files is right even when nothing
    // is added.
    if (skippedFiles != found.skipped) {
        skippedFiles = found.skipped;
        emit skippedChanged();
    }
    if (fresh.isEmpty())
        return 0;
    QSet<QString> taken = namesBesides(-1);
    // The last index is inclusive: 3 rows and 2 fresh files give 3 to 4. With no fresh files the
    // range would be invalid, hence the return above.
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + fresh.size()) - 1);
    for (const QString &file : fresh)
        append(file, Waiting, QString(), QString(), &taken);
    endInsertRows();
    emit countChanged();
    emit statesChanged();
    return int(fresh.size());
}

// Takes a row out unless it is converting, since the run still reports to it. Returns whether the
// row went.
bool BatchModel::remove(int index)
{
    if (index < 0 || index >= rows.size() || rows.at(index).state == Converting)
        return false;
    beginRemoveRows(QModelIndex(), index, index);
    rows.removeAt(index);
    endRemoveRows();
    emit countChanged();
    emit statesChanged();
    // The row takes its description along, which changes what describedCount and streamNote say.
    emit descriptionsChanged();
    return true;
}

// Puts a failed or stopped row back to waiting and wipes the traces of the last attempt. The
// destination stays; claim checks it again before the run.
bool BatchModel::retry(int index)
{
    if (index < 0 || index >= rows.size())
        return false;
    Row &row = rows[index];
    if (row.state != Failed && row.state != Stopped)
        return false;
    row.state = Waiting;
    row.cause.clear();
    row.words.clear();
    row.output.clear();
    changed(index, {StateRole, DetailRole, CauseRole, OutputRole});
    return true;
}

QString BatchModel::outputAt(int index) const
{
    return index >= 0 && index < rows.size() ? rows.at(index).output : QString();
}

// The pointer leads into the list and holds only until rows are added or removed, so it should not
// be stored.
const BatchModel::Row *BatchModel::rowById(quint64 id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &rows.at(i);
}

int BatchModel::indexOf(quint64 id) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id == id)
            return i;
    }
    return -1;
}

// Marks the rows that runProgress will measure. Those done or failed earlier lose their mark, so a
// second run starts again from zero.
void BatchModel::beginRun()
{
    for (Row &row : rows)
        row.inRun = row.state == Waiting || row.state == Stopped;
}

BatchModel::Progress BatchModel::runProgress() const
{
    // With four rows in the run, one done, one failed, one at 30 of 60 seconds and one waiting,
    // the share is (1 + 1 + 0.5) / 4 = 0.625. A failure counts as a full part, or the bar could
    // not reach its end.
    Progress result;
    double parts = 0;
    for (const Row &row : rows) {
        if (!row.inRun)
            continue;
        ++result.total;
        if (row.state == Done || row.state == Failed) {
            ++result.finished;
            parts += 1;
        } else if (row.state == Converting && row.durationMsecs > 0) {
            parts += std::clamp(double(row.positionMsecs) / double(row.durationMsecs), 0.0, 1.0);
        }
    }
    if (result.total > 0)
        result.share = parts / result.total;
    return result;
}

quint64 BatchModel::idAt(int index) const
{
    return index >= 0 && index < rows.size() ? rows.at(index).id : 0;
}

// The first waiting row in list order that is not being described at the moment. A 0 can therefore
// also mean that rows wait for their description, which isDescribing tells. Stopped rows are
// passed over until resumeStopped has run.
quint64 BatchModel::nextWaiting() const
{
    for (const Row &row : rows) {
        if (row.state == Waiting && !row.describing)
            return row.id;
    }
    return 0;
}

void BatchModel::setDescribing(quint64 id)
{
    const int i = indexOf(id);
    if (i >= 0)
        rows[i].describing = true;
}

void BatchModel::setDescription(quint64 id, const MediaDescription &description)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    // The description is stored and the describing mark cleared before any signal, so a slot on
    // described can already get this row from nextWaiting. The sizes rested on the old description
    // and go with it.
    rows[i].description = description;
    rows[i].describing = false;
    rows[i].estimated = false;
    rows[i].sampled = false;
    rows[i].sampledBytes = -1;
    changed(i, {SummaryRole});
    emit sizeEstimateChanged();
    emit described(id);
    emit descriptionsChanged();
    if (description.durationMsecs > 0)
        emit headlineChanged();
}

int BatchModel::describedCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const Row &row) { return row.description.readable; }));
}

// Sums up what the chosen container and codecs would drop from the files not yet done. With five
// readable files, two sharing one note and a third with another, it says "2 of 5 files", the
// shared note, and that 1 more file loses other streams.
QString BatchModel::streamNote(const QString &container, const QString &videoLabel,
                               const QString &audioLabel) const
{
    // The same loss reads the same for every file it touches; the one most
    // files share is named, the others only counted.
    QStringList notes;
    int files = 0;
    for (const Row &row : rows) {
        if (row.state == Done || !row.description.readable)
            continue;
        ++files;
        const QString note =
            StreamMapping::plan(row.description, container, videoLabel, audioLabel).note;
        if (!note.isEmpty())
            notes << note;
    }
    if (notes.isEmpty())
        return {};
    // Ties go to the earliest row's note, so the text does not jump about.
    QHash<QString, int> counts;
    for (const QString &note : std::as_const(notes))
        ++counts[note];
    QString common;
    int most = 0;
    // Goes through the notes in row order because a hash has no dependable order. The strict
    // comparison lets the first of equally common notes win.
    for (const QString &note : std::as_const(notes)) {
        const int count = counts.value(note);
        if (count > most) {
            most = count;
            common = note;
        }
    }
    QString text;
    if (files == 1)
        text = common;
    else if (most == files)
        text = tr("All %n files: %1", nullptr, files).arg(common);
    else
        text = tr("%1 of %n files: %2", nullptr, files).arg(most).arg(common);
    // Counts the files with a different note; files that lose nothing are in neither number.
    const int others = int(notes.size()) - most;
    if (others == 1)
        text += u' ' + tr("1 more file loses other streams.");
    else if (others > 1)
        text += u' ' + tr("%n more files lose other streams.", nullptr, others);
    return text;
}

void BatchModel::resumeStopped()
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).state == Stopped) {
            rows[i].state = Waiting;
            changed(i, {StateRole, DetailRole});
        }
    }
}

// Settles the destination just before a row is converted. The name was chosen earlier, and a file
// may have appeared there since, so it is checked again and replaced if taken. Returns an empty
// text when the row is gone.
QString BatchModel::claim(quint64 id)
{
    const int i = indexOf(id);
    if (i < 0)
        return {};
    Row &row = rows[i];
    const QSet<QString> others = namesBesides(i);
    // The check for a taken name is skipped for a picture sequence, whose destination stays as it
    // is unless empty.
    if (row.destination.isEmpty() ||
        (!DestinationNames::isSequence(row.destination) &&
         DestinationNames::isTaken(row.destination, row.source, others, replaceFiles))) {
        row.destination = nameFor(row, others);
        changed(i, {DestinationRole});
    }
    return row.destination;
}

void BatchModel::setConverting(quint64 id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    Row &row = rows[i];
    row.state = Converting;
    // A row added or retried after beginRun has no mark yet; setting it here brings the row into
    // the run's progress.
    row.inRun = true;
    // With a duration of zero the percentage is -1 until the first setProgress, so figures from an
    // earlier attempt do not show.
    row.positionMsecs = row.durationMsecs = row.elapsedMsecs = 0;
    row.size = -1;
    row.cause.clear();
    row.words.clear();
    row.output.clear();
    changed(i, {StateRole, PercentRole, DetailRole, SizeRole, CauseRole, OutputRole});
}

void BatchModel::setProgress(quint64 id, qint64 positionMsecs, qint64 durationMsecs,
                             qint64 elapsedMsecs)
{
    const int i = indexOf(id);
    // A report that arrives after the row was stopped, finished or removed is dropped.
    if (i < 0 || rows.at(i).state != Converting)
        return;
    Row &row = rows[i];
    // Negative values become zero; for the duration that means unknown, and no percentage is
    // shown.
    row.positionMsecs = std::max<qint64>(positionMsecs, 0);
    row.durationMsecs = std::max<qint64>(durationMsecs, 0);
    row.elapsedMsecs = elapsedMsecs;
    changed(i, {PercentRole, DetailRole});
}

void BatchModel::setPaused(bool value)
{
    if (paused == value)
        return;
    paused = value;
    // The flag belongs to the whole list, but only the text of a converting row depends on it.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).state == Converting)
            changed(i, {DetailRole});
    }
}

void BatchModel::setDone(quint64 id, qint64 size)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    rows[i].state = Done;
    // The real size takes the place of the estimate in sizeEstimate from here on.
    rows[i].size = size;
    changed(i, {StateRole, PercentRole, DetailRole, SizeRole});
}

void BatchModel::setEncodes(quint64 id, int encodes)
{
    const int i = indexOf(id);
    if (i >= 0)
        rows[i].encodes = encodes;
}

void BatchModel::setFailed(quint64 id, const QString &cause, const QString &output,
                           const QString &words)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    rows[i].state = Failed;
    rows[i].cause = cause;
    rows[i].words = words;
    // The output is shortened on storing, so a long log does not stay in memory with the row.
    rows[i].output = keptOutput(Failed, output);
    changed(i, {StateRole, PercentRole, DetailRole, CauseRole, OutputRole});
}

// The row keeps its place and can run again through resumeStopped or retry. Until then its
// destination may be renamed like that of a waiting row.
void BatchModel::setStopped(quint64 id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    rows[i].state = Stopped;
    changed(i, {StateRole, PercentRole, DetailRole});
}

// The way single-row changes are announced. Passing StateRole also emits statesChanged, which in
// turn refreshes the size estimate, so callers that change the state must include it.
void BatchModel::changed(int i, QList<int> roles)
{
    // The state's word and the result are the detail said in two columns.
    if (roles.contains(DetailRole))
        roles << StatusRole << ResultRole;
    const QModelIndex at = index(i);
    emit dataChanged(at, at, roles);
    if (roles.contains(StateRole))
        emit statesChanged();
}

// Counts all done and failed rows in the list, whether or not they belong to the latest run.
BatchModel::Summary BatchModel::summary() const
{
    Summary result;
    for (const Row &row : rows) {
        if (row.state == Done) {
            ++result.converted;
        } else if (row.state == Failed) {
            ++result.failed;
            result.failedNames.append(QFileInfo(row.source).fileName());
        }
    }
    return result;
}

ListSummary BatchModel::listSummary() const
{
    int converted = 0;
    QList<ListSummary::Failure> failures;
    for (const Row &row : rows) {
        if (row.state == Done)
            ++converted;
        else if (row.state == Failed)
            failures.append({QFileInfo(row.source).fileName(), detail(row)});
    }
    // The second number is the rows that came to an end: 7 done and 2 failed give 7 of 9. Waiting
    // and stopped rows are not in it.
    return ListSummary(converted, converted + int(failures.size()), failures);
}

QString BatchModel::keptOutput(State state, const QString &output)
{
    if (state != Failed)
        return {};
    if (output.size() <= keptOutputLimit)
        return output;
    const QString gap = QStringLiteral("\n[…]\n");
    // The gap is taken off too, so the shortened text is exactly keptOutputLimit characters long.
    // That limit must stay above keptHead plus the gap: a negative count makes right() return the
    // whole output.
    const qsizetype tail = keptOutputLimit - keptHead - gap.size();
    return output.left(keptHead) + gap + output.right(tail);
}

// Copies of the rows worth keeping for a later session, reduced to what is needed to list them
// again. Descriptions, progress and output are left behind.
QList<BatchModel::Row> BatchModel::unfinishedRows() const
{
    QList<Row> kept;
    for (const Row &row : rows) {
        if (row.state == Done)
            continue;
        Row saved;
        saved.source = row.source;
        saved.destination = row.destination;
        // A run cut short starts again from its beginning.
        saved.state = row.state == Failed ? Failed : Waiting;
        saved.cause = row.cause;
        saved.words = row.words;
        kept.append(saved);
    }
    return kept;
}

// Appends kept rows after those already listed. They go through append, so they get new ids, and
// their destinations are chosen anew against the names in use now.
void BatchModel::restore(const QList<Row> &restored)
{
    if (restored.isEmpty())
        return;
    QSet<QString> taken = namesBesides(-1);
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + restored.size()) - 1);
    // Failed rows come back with their cause and words; any other state becomes waiting.
    for (const Row &row : restored)
        append(row.source, row.state == Failed ? Failed : Waiting, row.cause, row.words, &taken);
    endInsertRows();
    emit countChanged();
    emit statesChanged();
}
