#include "backend.h"

#include "codecsupport.h"
#include "destinationnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

BackEnd *backEndInstance = nullptr;

namespace {

// Stores and reports a change only when the value really differs.
template <typename T> bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// A NaN never equals anything, so writing one always counts as a change.
bool assign(double &member, double value)
{
    if (!std::isnan(member) && !std::isnan(value) && member == value)
        return false;
    member = value;
    return true;
}

} // namespace

BackEnd::BackEnd(QObject *parent) : QObject(parent)
{
    backEndInstance = this;
}

QString BackEnd::normalizeFileName(const QString &name)
{
#ifdef Q_OS_WIN
    const QLatin1String localPrefix("file:///");
#else
    // A POSIX path keeps the slash that roots it.
    const QLatin1String localPrefix("file://");
#endif
    QString result = name;
    if (result.startsWith(QLatin1String("file:///")))
        result.remove(localPrefix);
    if (result.startsWith(QLatin1String("file://")))
        result.remove(QLatin1String("file:"));
    return result;
}

void BackEnd::setUserName(const QString &value)
{
    if (assign(m_userName, value))
        emit userNameChanged();
}

void BackEnd::setAppVersion(const QString &value)
{
    assign(m_appVersion, value);
}

void BackEnd::setProgressValue(double value)
{
    if (assign(m_progressValue, value))
        emit progressValueChanged();
}

void BackEnd::setSrcFileName(const QString &value)
{
    if (assign(m_srcFileName, normalizeFileName(value)))
        emit srcFileNameChanged();
}

void BackEnd::setDstFileName(const QString &value)
{
    if (assign(m_dstFileName, normalizeFileName(value)))
        emit dstFileNameChanged();
}

void BackEnd::setDstVideoCodec(const QString &value)
{
    if (assign(m_dstVideoCodec, value))
        emit dstVideoCodecChanged();
}

void BackEnd::setDstAudioCodec(const QString &value)
{
    if (assign(m_dstAudioCodec, value))
        emit dstAudioCodecChanged();
}

void BackEnd::setMustAlert(bool value)
{
    assign(m_mustAlert, value);
}

void BackEnd::setAlertDesc(const QString &value)
{
    assign(m_alertDesc, value);
}

void BackEnd::setAlertTitle(const QString &value)
{
    assign(m_alertTitle, value);
}

void BackEnd::setIsConverting(bool value)
{
    if (assign(m_isConverting, value))
        emit isConvertingChanged();
}

bool BackEnd::checkSrcFileExists()
{
    return QFile::exists(m_srcFileName);
}

bool BackEnd::checkDstFileExists()
{
    return QFile::exists(m_dstFileName);
}

QString BackEnd::changeFileExtension(QString filename, QString newExt)
{
    const QFileInfo info(filename);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + newExt;
}

QString BackEnd::getFileExtension(QString filename)
{
    return QFileInfo(filename).suffix();
}

void BackEnd::onBtnStart()
{
    emit btnStart();
}

void BackEnd::onBtnStop()
{
    emit btnStop();
}

QString BackEnd::localPath(const QUrl &address) const
{
    // Percent signs, "#" and "?" in a name are escaped in an address; only
    // QUrl decodes them back into the name they stand for.
    if (address.isLocalFile())
        return address.toLocalFile();
    return normalizeFileName(address.toString());
}

QUrl BackEnd::fileAddress(const QString &path) const
{
    if (path.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QUrl BackEnd::folderAddress(const QString &path) const
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return {};
    return QUrl::fromLocalFile(info.absolutePath());
}

QString BackEnd::proposeDestination(const QString &src, const QString &ext,
                                    const QString &folder) const
{
    return DestinationNames::freeName(src, ext, folder);
}

bool BackEnd::containerTakes(const QString &container, const QString &codecLabel) const
{
    return CodecSupport::fits(container, codecLabel);
}

bool BackEnd::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}
