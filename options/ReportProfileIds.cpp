/*
 * Forms the settings group names of report profiles and draws ids for new ones. The kind's prefix
 * ties the functions together: put before an id it gives the group name, and cut off a stored
 * group name it gives the id back, which is how newId learns what is taken.
 */
#include "options/ReportProfileIds.h"

#include "appsettings/ApplSettings.h"

#include <QRandomGenerator>
#include <QRegularExpression>

QString ReportProfileIds::groupPrefix(EKind kind)
{
    return kind == eCountingLine ? QStringLiteral("profile_") : QStringLiteral("heatmap_");
}

bool ReportProfileIds::isSafeId(const QString& id)
{
    // The "+" makes an empty id unsafe, so a group named by the bare prefix is no profile.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return pattern.match(id).hasMatch();
}

bool ReportProfileIds::isProfileGroup(EKind kind, const QString& group, const QString& id)
{
    return isSafeId(id) && group == groupPrefix(kind) + id;
}

QStringList ReportProfileIds::storedIds(EKind kind)
{
    const QString prefix = groupPrefix(kind);
    tq::ApplSettings settings;
    settings.beginGroup(QStringLiteral("%1/%2").arg(QLatin1String(tq::kGroupOptions),
                                                     QLatin1String(tq::kGroupVideoMotionAnalysis)));
    QStringList ids;
    for (const QString& group : settings.childGroups()) {
        // The id comes from the group name alone: "heatmap_hep_AB" gives "hep_AB", whatever id the
        // group holds inside.
        if (group.startsWith(prefix))
            ids.append(group.mid(prefix.size()));
    }
    return ids;
}

QString ReportProfileIds::newId(EKind kind, const QStringList& taken)
{
    const QStringList stored = storedIds(kind);
    const QString start = kind == eCountingLine ? QStringLiteral("sep_") : QStringLiteral("hep_");
    // 26^8 ids: a repeat is so rare that the loop ends at once.
    for (;;) {
        QString id = start;
        for (int i = 0; i < 8; ++i)
            id.append(QLatin1Char(char('A' + QRandomGenerator::system()->bounded(26))));
        if (!stored.contains(id) && !taken.contains(id))
            return id;
    }
}
