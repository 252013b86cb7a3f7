#include "commontools/Settings.h"

#include "basis/LogQt.h"
#include "LogStream.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tq {

Settings::Settings(const QString& path, QSettings::Format format)
    : m_settings(path, format)
{
}

Settings::~Settings() = default;

void Settings::beginGroup(const QString& prefix)
{
    m_settings.beginGroup(prefix);
}

void Settings::endGroup()
{
    m_settings.endGroup();
}

void Settings::beginWriteArray(const QString& prefix, int size)
{
    m_settings.beginWriteArray(prefix, size);
}

int Settings::beginReadArray(const QString& prefix)
{
    return m_settings.beginReadArray(prefix);
}

void Settings::endArray()
{
    m_settings.endArray();
}

void Settings::setArrayIndex(int index)
{
    m_settings.setArrayIndex(index);
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
}

QVariant Settings::value(const QString& key, const QVariant& defaultValue)
{
    return m_settings.value(key, defaultValue);
}

void Settings::remove(const QString& key)
{
    m_settings.remove(key);
}

bool Settings::contains(const QString& key) const
{
    return m_settings.contains(key);
}

void Settings::sync()
{
    m_settings.sync();
}

QString Settings::fileName() const
{
    return m_settings.fileName();
}

QSettings::Status Settings::status() const
{
    return m_settings.status();
}

bool Settings::removeStaleEmptyLock(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return false;
    const QString lock = settingsFile + QStringLiteral(".lock");
    const QFileInfo info(lock);
    if (!info.exists() || info.isSymLink() || !info.isFile() || info.size() != 0)
        return false;
    // Either way from now, as Qt judges a lock's age: a time in the future
    // is no lock being taken just now either.
    const qint64 age = qAbs(info.lastModified().secsTo(QDateTime::currentDateTime()));
    if (age < kEmptyLockStaleSeconds)
        return false;
    if (!QFile::remove(lock)) {
        TQ_LOG(2) << L"tq::Settings - an empty lock file left by an earlier run cannot be removed: " << lock;
        return false;
    }
    TQ_LOG(2) << L"tq::Settings - removed an empty lock file left by an earlier run: " << lock;
    return true;
}

} // namespace tq
