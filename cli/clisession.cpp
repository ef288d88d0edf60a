/*
 * Runs one command-line request from its list of sources to an exit code. start() tells missing
 * sources at once, then fills the model and gives each row to the queue for describing. When
 * converting, the runner works through the model, whose dataChanged signals become the reporter's
 * events; when describing or estimating, each description is told as it arrives or joins the line
 * of estimates. The counts of missing and unreadable sources decide the code, and end() emits it
 * once, through the event loop where nothing else is left to wait for.
 */
#include "clisession.h"

#include "batchmodel.h"
#include "batchrunner.h"
#include "choicetable.h"
#include "codecsupport.h"
#include "descriptionqueue.h"
#include "failureexplanation.h"
#include "mediasources.h"
#include "settingsfile.h"
#include "sizeestimate.h"
#include "sizesampler.h"
#include "streammapping.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// The last line with any text, as the job tells it.
bool isThere(const QString &path)
{
    // exists() follows a link, so it is false for one whose target is gone. The second test lets
    // such a link through as present, and what becomes of it is told by the later steps instead of
    // here.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

CliSession::CliSession(const CliRequest &request, CliReporter *reporter, QObject *parent)
    : QObject(parent), request(request), reporter(reporter), model(new BatchModel(this)),
      queue(new DescriptionQueue(this)), runner(new BatchRunner(model, this)),
      sampler(new SizeSampler(this))
{
    // Members are built in the order the header declares them, so the model exists before the
    // runner that is given it.
    connect(sampler, &SizeSampler::sampled, this, &CliSession::handleSampled);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                handleRowsChanged(topLeft.row(), bottomRight.row());
            });
    connect(queue, &DescriptionQueue::described, this, &CliSession::handleDescribed);
    // Both endings share one handler; the stopping flag, not the signal, decides the exit code
    // there.
    connect(runner, &BatchRunner::finished, this, &CliSession::handleRunEnded);
    connect(runner, &BatchRunner::stopped, this, &CliSession::handleRunEnded);
}

CliSession::~CliSession() = default;

void CliSession::setToolLocations(const QString &primary, const QString &fallback)
{
    queue->setToolLocations(primary, fallback);
    runner->setToolLocations(primary, fallback);
    sampler->setToolLocations(primary, fallback);
}

void CliSession::start()
{
    // Started before anything else, so the time in the summary includes the describing and any
    // check of parts.
    clock.start();
    // Named sources that are not there fail at once, as they would in the window.
    QStringList present;
    for (const QString &source : std::as_const(request.sources)) {
        if (isThere(source)) {
            present << source;
            continue;
        }
        // Missing sources never become rows of the model, so this count is added wherever failures
        // are summed up.
        ++missing;
        if (request.action != CliRequest::Action::Convert) {
            MediaDescription description;
            description.problem = MediaDescription::Problem::Missing;
            // An empty list, not a null pointer: null would have the reporter tell the description
            // in JSON alone.
            static const CliReporter::Keeps none;
            if (request.action == CliRequest::Action::Estimate)
                reporter->estimated(source, description, SizeEstimate());
            else
                reporter->described(source, description, &none);
            continue;
        }
        FailureExplanation::Run run;
        run.message =
            QDir::toNativeSeparators(source) + QStringLiteral(": No such file or directory");
        run.lastLine = run.message;
        run.source = source;
        run.videoCodec = request.choices.videoLabel;
        run.audioCodec = request.choices.audioLabel;
        // With no row behind it, the file keeps id, number and total at 0 and has no destination.
        CliReporter::File file;
        file.source = source;
        reporter->failed(file, FailureExplanation(run));
    }
    request.sources = present;
    if (request.action != CliRequest::Action::Convert)
        startDescribing();
    else
        startConverting();
}

void CliSession::startDescribing()
{
    // Every file named is described, media or not; folders give their media files.
    const QStringList files = MediaSources::expand(request.sources).files;
    model->add(files);
    // With no row no description will ever arrive to end the session, so the end is posted here.
    // It is queued because finished must not come before start() returns. An empty folder alone
    // ends as Converted; one missing source makes it SomeFailed.
    if (model->rowCount() == 0) {
        QTimer::singleShot(0, this, [this] { end(missing > 0 ? SomeFailed : Converted); });
        return;
    }
    for (int i = 0; i < model->rowCount(); ++i)
        queue->add(model->idAt(i), model->rowById(model->idAt(i))->source);
}

void CliSession::startConverting()
{
    model->setContainer(request.container);
    model->setReplacing(request.overwrite);
    if (!request.outputFolder.isEmpty()) {
        // A relative folder is taken from the working directory and its dots resolved:
        // "out/../new" becomes "new" beside "out".
        const QString folder = QDir::cleanPath(QFileInfo(request.outputFolder).absoluteFilePath());
        // A folder that cannot be made fails each file with the reason.
        if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
            reporter->note(QStringLiteral("Made the folder %1").arg(folder));
        model->setFolder(folder);
    }
    model->add(request.sources);
    if (model->skipped() > 0)
        reporter->note(QStringLiteral("%1 files in the folders are not media and are left out.")
                           .arg(model->skipped()));
    // The runner is never started without rows, so its summary is told from here. Two missing
    // sources and nothing else give 0 converted and 2 failed; an empty folder gives 0 and 0, yet
    // still ends as SomeFailed.
    if (model->rowCount() == 0) {
        if (missing == 0)
            reporter->note(QStringLiteral("No media files found."));
        QTimer::singleShot(0, this, [this] {
            reporter->summary(0, missing, 0, clock.elapsed());
            end(SomeFailed);
        });
        return;
    }
    // The given name goes to the first row alone; further rows would keep the names the model
    // gives them.
    if (!request.outputFile.isEmpty())
        model->setGivenName(model->idAt(0), QFileInfo(request.outputFile).absoluteFilePath());

    for (int i = 0; i < model->rowCount(); ++i) {
        const quint64 id = model->idAt(i);
        // handleRowsChanged skips rows without an entry here. Seeding before setDescribing means
        // that a change it announces already finds the row known.
        seenState.insert(id, BatchModel::Waiting);
        model->setDescribing(id);
        queue->add(id, model->rowById(id)->source);
    }
    runner->setCodecs(request.choices.videoLabel, request.choices.audioLabel);
    runner->setChoices(request.choices);
    runner->setForcedRunsAtOnce(request.jobs > 0 ? request.jobs : SettingsFile::runsAtOnce());
    // With a part or size limit the runner waits for checkParts, which the last description sets
    // off. Otherwise it starts now, while descriptions may still be coming in.
    if (hasPart()) {
        awaitingCheck = true;
        return;
    }
    model->beginRun();
    runner->start();
}

bool CliSession::hasPart() const
{
    // Start and end are trimmed first, so one made of blanks counts as not given.
    return !request.choices.from.trimmed().isEmpty() || !request.choices.to.trimmed().isEmpty() ||
           ChoiceTable::quality(request.choices.quality) == ChoiceTable::Quality::SizeLimit;
}

// Goes through every row before deciding, so the user sees all problems in one go. One bad source
// among five ends the session with UsageError and none of the five is converted.
void CliSession::checkParts()
{
    awaitingCheck = false;
    const ChoiceInput &input = request.choices;
    int bad = 0;
    for (int i = 0; i < model->rowCount(); ++i) {
        const BatchModel::Row *row = model->rowById(model->idAt(i));
        // -1 stands for a length not known, as when the tool could not read the source.
        const qint64 length = row->description.readable ? row->description.durationMsecs : -1;
        const QString source = QDir::toNativeSeparators(row->source);
        const QString problem =
            ChoiceCheck::fileProblem(input, row->description, model->container());
        if (!problem.isEmpty()) {
            ++bad;
            std::fprintf(stderr, "ostrevan-cli: %s: %s\n", qPrintable(source), qPrintable(problem));
            continue;
        }
        const QString note = ChoiceCheck::note(input, true, length);
        if (!note.isEmpty())
            reporter->note(source + QStringLiteral(": ") + note);
    }
    if (bad > 0) {
        end(UsageError);
        return;
    }
    model->beginRun();
    runner->start();
}

CliReporter::File CliSession::fileAt(int index) const
{
    const BatchModel::Row *row = model->rowById(model->idAt(index));
    CliReporter::File file;
    if (!row)
        return file;
    file.id = row->id;
    // Counted from one for display: index 0 of three rows is file 1 of 3. Missing sources are not
    // in the total.
    file.number = index + 1;
    file.total = model->rowCount();
    file.source = row->source;
    file.destination = row->destination;
    file.encodes = row->encodes;
    return file;
}

// Turns the model's row changes into single events by comparing each state with the one last seen.
// Waiting to Converting tells a start, Converting again tells progress, and Converting to Done
// tells the outcome once, however often the row changes afterwards.
void CliSession::handleRowsChanged(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        const BatchModel::Row *row = model->rowById(model->idAt(i));
        if (!row || !seenState.contains(row->id))
            continue;
        const int before = seenState.value(row->id);
        const int now = row->state;
        seenState.insert(row->id, now);
        const CliReporter::File file = fileAt(i);
        const QString detail = model->data(model->index(i), BatchModel::DetailRole).toString();
        if (now == before) {
            if (now == BatchModel::Converting)
                reporter->progress(file, row->positionMsecs, row->durationMsecs, detail);
            continue;
        }
        switch (now) {
        case BatchModel::Converting:
            // Set at the change to Converting, so the time told at the end leaves out the wait in
            // the list.
            startedAt[row->id].start();
            reporter->started(file);
            break;
        case BatchModel::Done:
            reporter->done(file, row->size, startedAt.value(row->id).elapsed(), detail);
            break;
        case BatchModel::Failed: {
            reporter->failed(file, FailureExplanation(BatchRunner::failedRun(
                                       *row, row->cause, row->output, request.choices.videoLabel,
                                       request.choices.audioLabel)));
            break;
        }
        case BatchModel::Stopped:
            reporter->stopped(file);
            break;
        default:
            break;
        }
    }
}

CliReporter::Keeps CliSession::keepsOf(const MediaDescription &description) const
{
    CliReporter::Keeps keeps;
    if (!description.readable)
        return keeps;
    for (const QString &container : ChoiceTable::labels(ChoiceTable::Kind::Container)) {
        QString note;
        for (const QString &label : {request.choices.videoLabel, request.choices.audioLabel}) {
            // Video is tried before audio and a later refusal replaces an earlier one, so if
            // neither codec fits, the note names the audio.
            if (!CodecSupport::fits(container, label))
                note = QStringLiteral("cannot take %1").arg(label);
        }
        // Streams are planned only for a container that takes both codecs; a note still empty
        // after that means everything is kept.
        if (note.isEmpty())
            note = StreamMapping::plan(description, container, request.choices.videoLabel,
                                       request.choices.audioLabel)
                       .note;
        keeps.append({container, note});
    }
    return keeps;
}

void CliSession::handleDescribed(quint64 id, const MediaDescription &description)
{
    const BatchModel::Row *row = model->rowById(id);
    if (!row)
        return;
    const QString source = row->source;
    if (request.action == CliRequest::Action::Convert) {
        model->setDescription(id, description);
        reporter->described(source, description);
        // The last description to arrive sets off the check. This relies on pending() no longer
        // counting the source being handled.
        if (awaitingCheck && queue->pending() == 0 && !stopping)
            checkParts();
        return;
    }
    if (!description.readable)
        ++unreadable;
    if (request.action == CliRequest::Action::Estimate) {
        estimate(source, description);
    } else {
        const CliReporter::Keeps keeps = keepsOf(description);
        reporter->described(source, description, &keeps);
    }
    // After stop() the end is already on its way with its own code, so none is given here.
    if (allEstimated() && !stopping)
        end(unreadable + missing > 0 ? SomeFailed : Converted);
}

bool CliSession::allEstimated() const
{
    // Both must be empty: a source may be described yet still wait for its samples. For --describe
    // the estimates stay empty and the queue alone decides.
    return queue->pending() == 0 && estimates.isEmpty();
}

// The file each source would become, sized from its description; a part
// that cannot be cut from it is said as a conversion would say it.
void CliSession::estimate(const QString &source, const MediaDescription &description)
{
    const ChoiceInput &input = request.choices;
    // An unreadable source skips this check and goes on to be told with its own problem. A part
    // that cannot be cut is counted as unreadable and never joins the line.
    if (description.readable && hasPart()) {
        const QString problem = ChoiceCheck::problem(input, true, description.durationMsecs);
        if (!problem.isEmpty()) {
            ++unreadable;
            std::fprintf(stderr, "ostrevan-cli: %s: %s\n",
                         qPrintable(QDir::toNativeSeparators(source)), qPrintable(problem));
            return;
        }
    }
    // Only its container counts; where it would really go does not.
    const ConversionRequest conversion = ChoiceCheck::request(
        input, source, QStringLiteral("estimate") + request.container, description);
    estimates.append({source, description, conversion, SizeEstimate::of(conversion)});
    // A size of one means the line was empty and no sampling is under way. With more, the source
    // ahead is being sampled, and handleSampled reaches this one in turn.
    if (estimates.size() == 1)
        nextEstimate();
}

// One source's pieces at a time: the encoders keep the cores busy.
void CliSession::nextEstimate()
{
    // Tells sources that need no sampling until it meets one that does, which stays at the head
    // while it is sampled. With A needing none and B needing some, A is told and removed, then B
    // is sampled.
    while (!estimates.isEmpty() && !stopping) {
        const Estimate &next = estimates.constFirst();
        if (!next.size.toSample().isEmpty() && next.size.durationMsecs > 0) {
            sampler->sample(next.request, next.size);
            return;
        }
        // next refers to the list's own entry, so it must be told before it is removed.
        reporter->estimated(next.source, next.description, next.size);
        estimates.removeFirst();
    }
}

void CliSession::handleSampled(const SizeEstimate &sized)
{
    // stop() clears the line, so a result arriving after it has no entry to belong to.
    if (estimates.isEmpty() || stopping)
        return;
    const Estimate done = estimates.takeFirst();
    reporter->estimated(done.source, done.description, sized);
    nextEstimate();
    if (allEstimated())
        end(unreadable + missing > 0 ? SomeFailed : Converted);
}

void CliSession::stop()
{
    if (stopping || ended)
        return;
    // Set before the queue and sampler are halted, so handlers that run from here on start nothing
    // new.
    stopping = true;
    // The tool describing a source goes too, and one sizing it.
    queue->clear();
    sampler->cancel();
    estimates.clear();
    awaitingCheck = false;
    // No running conversion means no signal from the runner to wait for, which includes a session
    // still awaiting its check; it ends without a summary. Otherwise handleRunEnded follows once
    // the runner is done.
    if (request.action != CliRequest::Action::Convert || !runner->isRunning()) {
        QTimer::singleShot(0, this, [this] { end(Stopped); });
        return;
    }
    runner->stop();
}

void CliSession::handleRunEnded()
{
    const BatchModel::Summary summary = model->summary();
    // With 3 converted, 1 failed and 2 missing this tells 3 failed, and the code is SomeFailed. A
    // stop outranks that and gives Stopped.
    reporter->summary(summary.converted, summary.failed + missing,
                      model->countOf(BatchModel::Stopped), clock.elapsed());
    if (stopping)
        end(Stopped);
    else
        end(summary.failed + missing > 0 ? SomeFailed : Converted);
}

void CliSession::end(int code)
{
    // Several paths can lead here, such as a posted end and a stop; the first code wins and
    // finished is emitted once.
    if (ended)
        return;
    ended = true;
    emit finished(code);
}
