#pragma once

#include <QString>
#include <QStringList>

// Ids of the analytics report profiles kept in the option template: a
// counting-line profile in the group "profile_" + id, a heatmap profile in
// "heatmap_" + id, both below kGroupVideoMotionAnalysis. An id goes into
// settings paths and into the lines of a configuration patch, so only
// letters, digits, "_", "-" and "." are taken; a group whose name does not
// match its id is none of ours.
class ReportProfileIds
{
public:
    enum EKind { eCountingLine, eHeatmap };

    // "profile_" or "heatmap_".
    static QString groupPrefix(EKind kind);
    static bool isSafeId(const QString& id);
    // Whether the group is the profile of that id: the kind's prefix
    // followed by a safe id.
    static bool isProfileGroup(EKind kind, const QString& group, const QString& id);

    // A new id ("sep_" or "hep_" and 8 capital letters) drawn from the
    // system's random source, none of the ids stored in the template nor of
    // those given (profiles not stored yet).
    static QString newId(EKind kind, const QStringList& taken = QStringList());

    // The ids of the kind's profile groups stored in the template.
    static QStringList storedIds(EKind kind);

private:
    ReportProfileIds() = delete;
};
