#pragma once

#include "interfaces/IPersistDestination.h"

#include <QSettings>
#include <QString>

namespace tq {

// A settings file (INI or another QSettings format) as a persistence
// destination: the device store and the node views load from and save to it.
class Settings : public IPersistDestination
{
public:
    Settings(const QString& path, QSettings::Format format);
    ~Settings() override;

    void beginGroup(const QString& prefix) override;
    void endGroup() override;
    void beginWriteArray(const QString& prefix, int size) override;
    int beginReadArray(const QString& prefix) override;
    void endArray() override;
    void setArrayIndex(int index) override;
    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    void sync() override;

    QString fileName() const;
    // NoError, AccessError (cannot be read or written) or FormatError
    // (the file cannot be parsed).
    QSettings::Status status() const;

private:
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QSettings m_settings;
};

} // namespace tq
