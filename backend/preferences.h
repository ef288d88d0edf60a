#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the window remembers between runs: the folder each file dialog last
// showed, the last container, the two codec choices, the quality (with a
// size limit's MB as typed) and the picture size (the starting point follows
// from them). Kept in an INI file
// in the desktop's configuration folder; every change is written at once.
// A damaged or unreadable file gives the defaults.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl openFolder READ openFolder WRITE setOpenFolder NOTIFY openFolderChanged)
    Q_PROPERTY(QUrl saveFolder READ saveFolder WRITE setSaveFolder NOTIFY saveFolderChanged)
    Q_PROPERTY(QString container READ container WRITE setContainer NOTIFY containerChanged)
    Q_PROPERTY(QString videoCodec READ videoCodec WRITE setVideoCodec NOTIFY videoCodecChanged)
    Q_PROPERTY(QString audioCodec READ audioCodec WRITE setAudioCodec NOTIFY audioCodecChanged)
    Q_PROPERTY(QString quality READ quality WRITE setQuality NOTIFY qualityChanged)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(QString sizeLimit READ sizeLimit WRITE setSizeLimit NOTIFY sizeLimitChanged)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(int runsAtOnce READ runsAtOnce WRITE setRunsAtOnce NOTIFY runsAtOnceChanged)
    // The window's size while it shows a list, as the user left it; empty
    // until then. One file's form keeps a size of its own.
    Q_PROPERTY(QSize listSize READ listSize WRITE setListSize NOTIFY listSizeChanged)

public:
    explicit Preferences(QObject *parent = nullptr);

    QUrl openFolder() const { return d.openFolder; }
    QUrl saveFolder() const { return d.saveFolder; }
    QString container() const { return d.container; }
    QString videoCodec() const { return d.videoCodec; }
    QString audioCodec() const { return d.audioCodec; }
    QString quality() const { return d.quality; }
    QString picture() const { return d.picture; }
    QString sizeLimit() const { return d.sizeLimit; }
    QString fileName() const;
    // Rows of a list converted at once; 0 lets the codecs decide.
    int runsAtOnce() const { return d.runsAtOnce; }
    QSize listSize() const { return d.listSize; }

    void setOpenFolder(const QUrl &value);
    void setSaveFolder(const QUrl &value);
    void setContainer(const QString &value);
    void setVideoCodec(const QString &value);
    void setAudioCodec(const QString &value);
    void setQuality(const QString &value);
    void setPicture(const QString &value);
    void setSizeLimit(const QString &value);
    void setRunsAtOnce(int value);
    void setListSize(const QSize &value);

    // Where the settings live: "Ostrevan/Ostrevan.ini" in the user's configuration folder.
    static QString location();

signals:
    void openFolderChanged();
    void saveFolderChanged();
    void containerChanged();
    void videoCodecChanged();
    void audioCodecChanged();
    void qualityChanged();
    void pictureChanged();
    void sizeLimitChanged();
    void runsAtOnceChanged();
    void listSizeChanged();

private:
    void store(const char *key, const QVariant &value);

    // Named like the properties they back, so they live apart from the readers.
    struct Data
    {
        QUrl openFolder;
        QUrl saveFolder;
        QString container;
        QString videoCodec;
        QString audioCodec;
        QString quality;
        QString picture;
        QString sizeLimit;
        int runsAtOnce = 0;
        QSize listSize;
    } d;
};
