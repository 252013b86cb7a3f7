#pragma once

#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellRule.h"

#include <QList>
#include <QMap>
#include <QString>

namespace tq {

// The door-bell lines of a configuration patch, as a door station reads
// them (grammar of the patch in docs/sessions-and-notifications.md):
//
//   doorbell/AUTOCONFIG=1            bell configuration, one line per field:
//   doorbell/BELLS=2                 AUTOCONFIG, BELLS (0 to 4), DOOR_SENSOR,
//   doorbell/DOOR_SENSOR=1           LOCK_SENSOR (0 or 1), DOOR_INPUT,
//   doorbell/LOCK_SENSOR=0           LOCK_INPUT (the signal inputs)
//   doorbell/DOOR_INPUT=mo,18
//   doorbell/LOCK_INPUT=mo,17
//
//   delete params                    the rules of the program's own bell
//   bellrules/0                      rules: bells 0 to 4 are cleared, then
//   ...                              one line per rule, in order
//   bellrules/4
//   write params
//   bellrules/0/0/RULE=enabled=1:chaining=3:delay=20:id=-1:type=sipaudio:address=192.168.1.60:name=Hall%20phone:account=sip%3Afrontdesk%40sip.example.com:flag=0:last=
//
// Rule values are compound values whose field values are percent-encoded,
// so that ":", "=" and line breaks inside names and addresses stay data.
// The lines hold no secret: a password part of a SIP account or of a SIP
// address is left out.
class BellConfigurationText
{
public:
    // The lines of a bell configuration; empty when an input holds a line
    // break.
    static QString configurationLines(const SBellConfig& config);
    // The lines of the rules per bell (bells 0 to 4; others are left out, and
    // so is a rule whose station is not valid, which a camera would refuse).
    static QString rulesLines(const QMap<long, QList<SBellRule>>& rules);

    // Whether the key is one of the door-bell keys ("doorbell/..." or
    // "bellrules/...").
    static bool isBellKey(const QString& key);
    // Whether a line with that key and value can be taken; otherwise the
    // problem. Keys that are no door-bell keys pass.
    static bool checkLine(const QString& key, const QString& value, QString* problem);
    // Takes one configuration line into *config; false for another key.
    static bool readConfigurationLine(const QString& key, const QString& value, SBellConfig* config);
    // Reads a rule line; false for another key or a malformed value.
    static bool readRuleLine(const QString& key, const QString& value, long* bell, int* index, SBellRule* rule,
                             QString* problem);
    // Whether the key names the rules of a bell to clear ("bellrules/2").
    static bool readRuleRemoval(const QString& key, long* bell);

private:
    BellConfigurationText() = delete;
};

} // namespace tq
