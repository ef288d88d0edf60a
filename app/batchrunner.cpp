/*
 * Keeps up to a fixed number of conversions going until no row waits. start() sets the limit and
 * calls fill(), which passes waiting rows to launch(); each launched row gets a Run holding its
 * job, and the job's closing signal leads through endRun() and scheduleFill() back to fill(). The
 * list of runs, the running and paused flags and each run's cancelling flag steer this loop.
 * Codecs, choices and tool locations must be set before start(), because launch() reads them for
 * each row.
 */
#include "batchrunner.h"

#include "childprocess.h"
#include "parallelism.h"
#include "streamcheck.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

BatchRunner::BatchRunner(BatchModel *model, QObject *parent) : QObject(parent), model(model)
{
    // A row that waited for its description can start now.
    if (model)
        connect(model, &BatchModel::described, this, &BatchRunner::scheduleFill);
}

BatchRunner::~BatchRunner()
{
    // A job ends its tool and removes what it wrote when it goes.
    for (const std::unique_ptr<Run> &run : runs) {
        // Disconnected first, so that a signal sent while the job is destroyed cannot reach
        // endRun() and erase from the list being walked.
        run->job->disconnect(this);
        delete run->job;
    }
}

void BatchRunner::setCodecs(const QString &video, const QString &audio)
{
    videoCodec = video;
    audioCodec = audio;
}

void BatchRunner::setChoices(const ChoiceInput &value)
{
    choices = value;
}

void BatchRunner::setForcedRunsAtOnce(int count)
{
    // Negative counts become 0, which leaves the decision to Parallelism. A new value takes effect
    // at the next start(), where the limit is worked out.
    forced = std::max(count, 0);
}

void BatchRunner::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
}

void BatchRunner::start()
{
    if (running || !model)
        return;
    model->resumeStopped();
    limit = Parallelism::runsAtOnce(Parallelism::usesManyCores(videoCodec, audioCodec),
                                    QThread::idealThreadCount(), forced);
    running = true;
    emit runningChanged();
    fill();
}

void BatchRunner::stop()
{
    // The held tools go on in cancel(), so that they can quit.
    setPaused(false);
    if (running) {
        // Cleared before any job is cancelled: a job that ends at once then makes endRun() emit
        // stopped(), and fill() launches nothing more.
        running = false;
        emit runningChanged();
    }
    // The loop walks a copy, since cancel() can lead to endRun(), which erases from runs and would
    // invalidate its iterators.
    std::vector<Run *> current;
    for (const std::unique_ptr<Run> &run : runs)
        current.push_back(run.get());
    const bool waiting = !current.empty();
    for (Run *run : current) {
        // A job may report its end at once, and that run is gone from the list.
        const bool present =
            std::any_of(runs.cbegin(), runs.cend(),
                        [run](const std::unique_ptr<Run> &r) { return r.get() == run; });
        if (!present || run->cancelling)
            continue;
        // Set before the model and the job are told, so late progress is ignored, converting() no
        // longer counts the run and endRun() knows it was stopped.
        run->cancelling = true;
        if (model)
            model->setStopped(run->id);
        run->job->cancel(quitWaitMsecs);
    }
    // With no job left to end, endRun() will not send the signal; it is sent from the event loop,
    // after stop() has returned.
    if (!waiting)
        QTimer::singleShot(0, this, &BatchRunner::stopped);
}

bool BatchRunner::canPause()
{
    return ChildProcess::holdable();
}

void BatchRunner::pause()
{
    if (!running || paused || !canPause())
        return;
    const qint64 now = RunClock::now();
    for (const std::unique_ptr<Run> &run : runs) {
        if (run->cancelling)
            continue;
        run->job->hold(true);
        run->clock.pause(now);
    }
    setPaused(true);
}

void BatchRunner::goOn()
{
    if (!paused)
        return;
    // One reading serves all the runs, so their clocks resume from the same moment.
    const qint64 now = RunClock::now();
    for (const std::unique_ptr<Run> &run : runs) {
        if (run->cancelling)
            continue;
        run->clock.goOn(now);
        run->job->hold(false);
    }
    setPaused(false);
    scheduleFill();
}

void BatchRunner::setPaused(bool value)
{
    if (paused == value)
        return;
    paused = value;
    // The model is told before the signal goes out, so listeners find both in the same state.
    if (model)
        model->setPaused(value);
    emit pausedChanged();
}

QList<qint64> BatchRunner::toolProcessIds() const
{
    QList<qint64> ids;
    for (const std::unique_ptr<Run> &run : runs) {
        if (const qint64 pid = run->job->toolProcessId(); pid > 0)
            ids << pid;
    }
    return ids;
}

int BatchRunner::converting() const
{
    return int(std::count_if(runs.cbegin(), runs.cend(),
                             [](const std::unique_ptr<Run> &run) { return !run->cancelling; }));
}

void BatchRunner::scheduleFill()
{
    if (fillPending)
        return;
    // Several requests before the event loop turns share one fill(): three jobs ending together
    // cause a single pass.
    fillPending = true;
    QTimer::singleShot(0, this, [this] {
        fillPending = false;
        fill();
    });
}

void BatchRunner::fill()
{
    if (!running)
        return;
    // With a limit of 3 and two rows converting, one more is launched and the loop ends. Cancelled
    // runs are not counted, so after a quick stop and start their tools may still be quitting
    // beside the new ones.
    while (model && !paused && converting() < limit) {
        const quint64 id = model->nextWaiting();
        if (id == 0)
            break;
        // A row whose file would lack a stream asked for is skipped, with why.
        const BatchModel::Row *row = model->rowById(id);
        const QString refused =
            StreamCheck::beforeRun(row->description, model->container(), videoCodec, audioCodec);
        if (!refused.isEmpty()) {
            model->setFailed(id, refused, QString());
            continue;
        }
        launch(id);
    }
    // Rows still to be described keep the list going.
    if (converting() == 0 && (!model || model->countOf(BatchModel::Waiting) == 0)) {
        setPaused(false);
        // Cleared before finished() is emitted, so a handler may call start() again.
        running = false;
        emit runningChanged();
        emit finished(model ? model->summary() : BatchModel::Summary());
    }
}

void BatchRunner::launch(quint64 id)
{
    ChoiceInput input = choices;
    input.videoLabel = videoCodec;
    input.audioLabel = audioCodec;
    const BatchModel::Row *row = model->rowById(id);
    const QString problem = ChoiceCheck::fileProblem(input, row->description, model->container());
    if (!problem.isEmpty()) {
        // No Run has been made yet, so the row takes up no place and fill() goes on to the next.
        fail(id, problem, QString());
        scheduleFill();
        return;
    }

    auto owned = std::make_unique<Run>();
    Run *run = owned.get();
    run->id = id;
    run->destination = model->claim(id);
    run->job = new VideoFileConverter(this);
    run->job->setToolLocations(primaryTool, fallbackTool);
    run->clock.start(RunClock::now());
    model->setConverting(id);
    // In the list before startAsync(), so that a job ending at once is found by endRun(). The Run
    // itself stays at its address when the vector grows, which the captured pointers below rely
    // on.
    runs.push_back(std::move(owned));

    VideoFileConverter *job = run->job;
    connect(job, &VideoFileConverter::progress, this, [this, run] {
        if (model && !run->cancelling)
            model->setProgress(run->id, run->job->positionMsecs(), run->job->durationMsecs(),
                               run->clock.elapsed(RunClock::now()));
    });
    connect(job, &VideoFileConverter::completed, this, [this, run] {
        if (model) {
            model->setEncodes(run->id, run->job->encodes());
            model->setDone(run->id, QFileInfo(run->destination).size());
        }
        // Last, because endRun() destroys the Run that the lines above read.
        endRun(run);
    });
    connect(job, &VideoFileConverter::aborted, this, [this, run](const QString &err) {
        if (model) {
            model->setEncodes(run->id, run->job->encodes());
            fail(run->id, err, run->job->output(), run->job->toolCrashed());
        }
        endRun(run);
    });
    connect(job, &VideoFileConverter::startFailed, this, [this, run] {
        // failedRun() compares this text literally to set toolMissing; change both together.
        if (model)
            fail(run->id, QStringLiteral("Quillrun not found."), QString());
        endRun(run);
    });
    connect(job, &VideoFileConverter::cancelled, this, [this, run] { endRun(run); });

    // With its description, every track of the source that fits goes in.
    row = model->rowById(id);
    job->startAsync(ChoiceCheck::request(input, row->source, run->destination, row->description));
}

FailureExplanation::Run BatchRunner::failedRun(const BatchModel::Row &row, const QString &cause,
                                               const QString &output, const QString &videoCodec,
                                               const QString &audioCodec)
{
    FailureExplanation::Run run;
    run.message = cause;
    const QStringList lines = output.split(u'\n');
    // Walks back to the last line that is not blank: "a\nError\n\n" gives "Error", and output with
    // only blank lines gives an empty string.
    for (auto it = lines.crbegin(); it != lines.crend() && run.lastLine.isEmpty(); ++it)
        run.lastLine = it->trimmed();
    run.source = row.source;
    run.destination = row.destination;
    run.videoCodec = videoCodec;
    run.audioCodec = audioCodec;
    // A tool that never started printed nothing.
    run.toolMissing = output.isEmpty() && cause == QLatin1String("Quillrun not found.");
    return run;
}

void BatchRunner::fail(quint64 id, const QString &cause, const QString &output, bool toolCrashed)
{
    const BatchModel::Row *row = model->rowById(id);
    // A row no longer in the model has nothing to mark.
    if (!row)
        return;
    FailureExplanation::Run run = failedRun(*row, cause, output, videoCodec, audioCodec);
    run.toolCrashed = toolCrashed;
    model->setFailed(id, cause, output, FailureExplanation(run).text());
}

void BatchRunner::endRun(Run *run)
{
    const auto it = std::find_if(runs.begin(), runs.end(),
                                 [run](const std::unique_ptr<Run> &r) { return r.get() == run; });
    // Only the pointer is compared, so a second call for a run already erased does nothing.
    if (it == runs.end())
        return;
    run->job->disconnect(this);
    // We are inside one of the job's own signals.
    run->job->deleteLater();
    // Copied because erase() frees the Run.
    const bool wasCancelling = run->cancelling;
    runs.erase(it);
    // Only the last job to go reports the stop, and not if the list has been started again
    // meanwhile.
    if (wasCancelling && runs.empty() && !running)
        emit stopped();
    scheduleFill();
}
