#pragma once

#include "choicecheck.h"
#include "mediadescription.h"
#include "sizeestimate.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class SizeSampler;

// The one object the window binds to: file names, codec choices, progress,
// busy flag, the pending alert and the version. No conversion logic here.
class BackEnd : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString appVersion READ appVersion WRITE setAppVersion)
    Q_PROPERTY(
        double progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(QString srcFileName READ srcFileName WRITE setSrcFileName NOTIFY srcFileNameChanged)
    Q_PROPERTY(QString dstFileName READ dstFileName WRITE setDstFileName NOTIFY dstFileNameChanged)
    Q_PROPERTY(
        QString dstVideoCodec READ dstVideoCodec WRITE setDstVideoCodec NOTIFY dstVideoCodecChanged)
    Q_PROPERTY(
        QString dstAudioCodec READ dstAudioCodec WRITE setDstAudioCodec NOTIFY dstAudioCodecChanged)
    Q_PROPERTY(bool mustAlert READ mustAlert WRITE setMustAlert)
    Q_PROPERTY(QString alertDesc READ alertDesc WRITE setAlertDesc)
    Q_PROPERTY(QString alertTitle READ alertTitle WRITE setAlertTitle)
    Q_PROPERTY(bool isConverting READ isConverting WRITE setIsConverting NOTIFY isConvertingChanged)
    Q_PROPERTY(QStringList containerLabels READ containerLabels CONSTANT)
    Q_PROPERTY(QStringList videoCodecLabels READ videoCodecLabels CONSTANT)
    Q_PROPERTY(QStringList audioCodecLabels READ audioCodecLabels CONSTANT)
    // Quality, picture size and the part, as the lists name them and as typed.
    Q_PROPERTY(QString quality READ quality WRITE setQuality NOTIFY qualityChanged)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(QString partFrom READ partFrom WRITE setPartFrom NOTIFY partFromChanged)
    Q_PROPERTY(QString partTo READ partTo WRITE setPartTo NOTIFY partToChanged)
    // With the size limit quality: the most the file may weigh, in MB as typed.
    Q_PROPERTY(QString sizeLimit READ sizeLimit WRITE setSizeLimit NOTIFY sizeLimitChanged)
    // What stands in the way of the size limit with the source as described
    // ("Too small for this file: at least 3.2 MB."); empty when nothing does
    // or the quality is another. Start does not run meanwhile.
    Q_PROPERTY(QString limitProblem READ limitProblem NOTIFY startRefusalChanged)
    Q_PROPERTY(QStringList qualityLabels READ qualityLabels CONSTANT)
    Q_PROPERTY(QStringList pictureLabels READ pictureLabels CONSTANT)
    Q_PROPERTY(QStringList startingPointNames READ startingPointNames CONSTANT)
    // Where a copied part really begins, once the tool has said; else empty.
    Q_PROPERTY(QString keyframeNote READ keyframeNote NOTIFY keyframeNoteChanged)
    // One line on what the source holds; empty until it has been described.
    Q_PROPERTY(QString sourceSummary READ sourceSummary NOTIFY sourceSummaryChanged)
    // Why Start does not run with the choices made: a stream that was asked
    // for would be left out. Empty when it runs.
    Q_PROPERTY(QString startRefusal READ startRefusal NOTIFY startRefusalChanged)
    // How large the destination will be with the choices made ("About 48 MB ·
    // 1:32 · 1280×720"); empty while the source is not described, cannot be
    // read, or the choices cannot run.
    Q_PROPERTY(QString sizeEstimate READ sizeEstimate NOTIFY sizeEstimateChanged)

public:
    explicit BackEnd(QObject *parent = nullptr);

    QString userName() const { return d.userName; }
    QString appVersion() const { return d.appVersion; }
    double progressValue() const { return d.progressValue; }
    QString srcFileName() const { return d.srcFileName; }
    QString dstFileName() const { return d.dstFileName; }
    QString dstVideoCodec() const { return d.dstVideoCodec; }
    QString dstAudioCodec() const { return d.dstAudioCodec; }
    bool mustAlert() const { return d.mustAlert; }
    QString alertDesc() const { return d.alertDesc; }
    QString alertTitle() const { return d.alertTitle; }
    bool isConverting() const { return d.isConverting; }
    // The window's lists, in their order.
    QStringList containerLabels() const;
    QStringList videoCodecLabels() const;
    QStringList audioCodecLabels() const;

    void setUserName(const QString &value);
    void setAppVersion(const QString &value);
    void setProgressValue(double value);
    void setSrcFileName(const QString &value);
    void setDstFileName(const QString &value);
    void setDstVideoCodec(const QString &value);
    void setDstAudioCodec(const QString &value);
    void setMustAlert(bool value);
    void setAlertDesc(const QString &value);
    void setAlertTitle(const QString &value);
    void setIsConverting(bool value);

    QString quality() const { return d.quality; }
    QString picture() const { return d.picture; }
    QString partFrom() const { return d.partFrom; }
    QString partTo() const { return d.partTo; }
    QString sizeLimit() const { return d.sizeLimit; }
    void setSizeLimit(const QString &value);
    QString limitProblem() const { return limitRefusal; }
    void setQuality(const QString &value);
    void setPicture(const QString &value);
    void setPartFrom(const QString &value);
    void setPartTo(const QString &value);
    QStringList qualityLabels() const;
    QStringList pictureLabels() const;
    QStringList startingPointNames() const;
    QString keyframeNote() const { return keyframe; }
    void setKeyframeNote(const QString &value);
    // The form's choices as they are now.
    ChoiceInput choiceInput() const;

    QString sourceSummary() const { return summary; }
    QString startRefusal() const { return refusal; }
    QString sizeEstimate() const { return estimate; }
    // The description of the source as it is named now; not readable until
    // the tool has described it.
    const MediaDescription &sourceDescription() const { return description; }
    bool sourceDescribed() const { return described; }
    // The tool's description of a source; kept only while that is still the source.
    void setSourceDescription(const QString &source, const MediaDescription &value);

    // Where the tool that samples the size estimate is looked for; empty
    // means beside the program.
    void setToolLocations(const QString &primary, const QString &fallback);
    // Whether the tool encodes pieces of the source for the estimate now.
    bool isSampling() const;

    // A file dialog hands over an address; the fields want a plain path.
    static QString normalizeFileName(const QString &name);

signals:
    void userNameChanged();
    void progressValueChanged();
    void isConvertingChanged();
    void srcFileNameChanged();
    void dstFileNameChanged();
    void dstVideoCodecChanged();
    void dstAudioCodecChanged();
    void btnStart();
    void btnStop();
    void sourceSummaryChanged();
    void startRefusalChanged();
    void sizeEstimateChanged();
    void qualityChanged();
    void pictureChanged();
    void partFromChanged();
    void partToChanged();
    void sizeLimitChanged();
    void keyframeNoteChanged();
    // The program is to end without its window being closed (SIGTERM, the
    // desktop session's end): the list is kept as closing keeps it, unasked.
    void keepListAsked();
    // Files and folders named at start or by a later start: the window takes them as a drop.
    void filesGiven(const QStringList &paths);

public:
    Q_INVOKABLE bool checkSrcFileExists();
    // For a sequence of pictures, whether its pattern or its first picture exists.
    Q_INVOKABLE bool checkDstFileExists();
    Q_INVOKABLE QString changeFileExtension(QString filename, QString newExt);
    Q_INVOKABLE QString getFileExtension(QString filename);
    Q_INVOKABLE void onBtnStart();
    Q_INVOKABLE void onBtnStop();

    // A dropped or chosen address as a plain local path; an address of no
    // local file is kept as its text, as a typed one would be.
    Q_INVOKABLE QString localPath(const QUrl &address) const;
    // The address a file dialog takes for a path.
    Q_INVOKABLE QUrl fileAddress(const QString &path) const;
    // The folder holding a file, as an address; empty when that folder is gone.
    Q_INVOKABLE QUrl folderAddress(const QString &path) const;
    // The source's folder (or the folder given) and base name with ext ("."
    // included), numbered " (1)", " (2)", ... while that is the source itself
    // or an existing file.
    Q_INVOKABLE QString proposeDestination(const QString &src, const QString &ext,
                                           const QString &folder = QString()) const;
    Q_INVOKABLE bool isFolder(const QString &path) const;
    // Whether the container can hold a stream of that codec label.
    Q_INVOKABLE bool containerTakes(const QString &container, const QString &codecLabel) const;
    // What of the described source the container will not hold with these
    // codec choices; empty when all of it goes in or nothing is known yet.
    Q_INVOKABLE QString streamNote(const QString &container, const QString &videoLabel,
                                   const QString &audioLabel) const;

    // Why the quality or the picture size cannot be chosen with these codecs;
    // empty when it can.
    Q_INVOKABLE QString qualityReason(const QString &videoLabel, const QString &audioLabel) const;
    Q_INVOKABLE QString pictureReason(const QString &videoLabel) const;
    // What stands in the way of these choices with the source as described
    // (empty when nothing), and what the user should know of them.
    Q_INVOKABLE QString choiceProblem(const QString &videoLabel, const QString &audioLabel,
                                      const QString &from, const QString &to) const;
    Q_INVOKABLE QString choiceNote(const QString &from, const QString &to) const;
    // What stands in the way of the part whatever the source (a list's rows).
    Q_INVOKABLE QString partProblem(const QString &from, const QString &to) const;
    // The form a starting point sets ({container, video, audio, quality,
    // picture}), and the starting point a form is at ("Custom" for none).
    Q_INVOKABLE QVariantMap startingPoint(const QString &name) const;
    Q_INVOKABLE QString matchingStartingPoint(const QString &container, const QString &videoLabel,
                                              const QString &audioLabel, const QString &quality,
                                              const QString &picture) const;

    // What pressing Start leads to: a conversion, the "File not found" alert,
    // the overwrite prompt, or nothing (see startRefusal).
    enum StartCheck { StartReady, SourceMissing, DestinationExists, ChoiceRefused };
    Q_ENUM(StartCheck)
    Q_INVOKABLE StartCheck checkStart();
    // Whether the form holds enough to start: both names and at least one stream.
    Q_INVOKABLE bool formComplete(const QString &src, const QString &dst, const QString &videoCodec,
                                  const QString &audioCodec) const;

    // The destination follows the source until the user edits it: with a
    // source, an empty destination or the last one proposed becomes the
    // source's name with ext. Reports whether it did.
    Q_INVOKABLE bool followSource(const QString &ext);
    // A container picked by the user: an empty or proposed destination is
    // proposed anew (an empty one stays empty without a source), any other
    // one gets ext in place of its extension.
    Q_INVOKABLE void containerPicked(const QString &ext);

    // Only a local file can be converted; the first one of a drop is taken.
    // A folder is no source: these give an empty text for what is not taken.
    Q_INVOKABLE QString droppedSource(const QList<QUrl> &urls) const;
    // A folder dropped as the destination takes the source's name there, with ext.
    Q_INVOKABLE QString droppedDestination(const QList<QUrl> &urls, const QString &ext) const;

private:
    // Named like the properties they back, so they live apart from the readers.
    struct Data
    {
        QString userName;
        QString srcFileName;
        QString dstFileName;
        QString dstVideoCodec = QStringLiteral("Same as source");
        QString dstAudioCodec = QStringLiteral("Same as source");
        QString quality = QStringLiteral("Standard");
        QString picture = QStringLiteral("Same as source");
        QString partFrom;
        QString partTo;
        QString sizeLimit;
        QString appVersion;
        double progressValue = 0;
        bool isConverting = false;
        bool mustAlert = false;
        QString alertDesc;
        QString alertTitle;
    } d;
    // The destination last proposed from the source.
    QString proposal;
    MediaDescription description;
    bool described = false;
    QString summary;
    QString refusal;
    QString limitRefusal;
    QString keyframe;
    QString estimate;
    // The estimate's streams that depend on the content are sampled once the
    // choices have settled; what was sampled stays while they do not change.
    SizeSampler *sampler;
    QTimer sampleDelay;
    ConversionRequest samplingRequest;
    SizeEstimate samplingEstimate;
    QString samplingKey;
    // The last few choices sampled, so that going back to one shows it at once.
    QList<QPair<QString, SizeEstimate>> sampled;

    // What follows from the source and the choices: the refusal and the estimate.
    void updateRefusal();
    void updateEstimate();
    void handleSampled(const SizeEstimate &size);
    QString droppedPath(const QList<QUrl> &urls) const;
    // The described source's length; -1 when unknown.
    qint64 sourceLength() const;
};

// The application's one back-end; the latest constructed instance.
extern BackEnd *backEndInstance;
