#pragma once

#include <QJsonObject>
#include <QString>

namespace tq {

// The concierge door station's state of its modules: the training data of
// its Keypad (first field; empty while it is not trained) and of its
// Chimlet module.
struct SConciergeData
{
    QString keypad;
    QString chimlet;

    bool operator==(const SConciergeData& other) const
    {
        return keypad == other.keypad && chimlet == other.chimlet;
    }

    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SConciergeData* data, QString* problem);
};

} // namespace tq
