#pragma once

#include "TqTypes.h"

#include <QString>

class QWidget;

namespace tq {
class ConfigurationManager;
}

// The question the door-station pages ask when some door stations did not
// take their bell configuration: the text, the cameras the manager could
// not configure and the question whether to go on. The manager is made
// quiet first so that it shows no box of its own.
class BellCommitQuestion
{
public:
    // True when the user chose to go on (OK); Cancel, the default, stays.
    static bool continueAnyway(QWidget* page, tq::ConfigurationManager* manager, const QString& text,
                               const QString& question);

private:
    BellCommitQuestion() = delete;
};
