#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

class QSettings;

// The keys of one settings group with their defaults. A page of the
// preferences keeps one table, and its static readers, its load() and its
// constructor take every default from it, so that each default is written
// once and they cannot drift apart.
//
//     settings.beginGroup(table.group());
//     box->setChecked(table.value(settings, tq::kShowAlarm).toBool());
//
// A key that is not in the table has no default here: asking for it is a
// mistake of the code (asserted in debug builds, an invalid value else).
class TqPrefsTable
{
public:
    struct Entry
    {
        const char* key;
        QVariant fallback;
    };

    // group: the path of the group, outermost first
    // ({ kGroupPreferences, kGroupBehaviour }).
    TqPrefsTable(const QStringList& group, std::initializer_list<Entry> entries);

    // The group path for QSettings::beginGroup ("Preferences/Behaviour").
    QString group() const;
    const QList<Entry>& entries() const;

    // The default of the key.
    QVariant fallback(const char* key) const;
    // The key's value in the settings, which stand in the table's group;
    // its default when nothing is stored.
    QVariant value(const QSettings& settings, const char* key) const;
    // The same through settings of its own (tq::ApplSettings), for the
    // static readers that read one key.
    QVariant read(const char* key) const;

    // A name made safe as one settings group (a camera id below
    // kGroupVideoSources): "/", "\" and "%" are percent-encoded, so that a
    // name cannot reach into other groups; every other character stays, so
    // the groups of ordinary ids ("cam-01", "door.side_2") keep their place.
    static QString escapedGroup(const QString& name);

private:
    QString m_group;
    QList<Entry> m_entries;
};
