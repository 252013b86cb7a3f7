#pragma once

#include "TqTypes.h"

#include <QString>

// The configuration patch the setup wizard commits to a camera it
// configures: the product's base patch, the door-station choice, the
// option template (a door station without VoIP and analytics), the proxy
// settings on the first run and the access data.
class WizardPatchRecipe
{
public:
    tq::NodeID camera;
    QString version;             // the application's version
    QString language;            // the application's language ("de", "fr_CH", ...)
    bool useAsDoorStation = false; // the user's choice, for a camera that can be one
    bool firstRun = false;
    tq::NodeIDList cameras;      // every camera being configured
    QString accessUser;          // the chosen access data; both empty: none
    QString accessPassword;

    // The patch; empty when one of its parts cannot be built (a refused
    // template value, a name, language or access data with a line break),
    // the refused field then in *refusedField: a camera gets its whole
    // patch or none.
    QString build(QString* refusedField = nullptr) const;

    // "en", "de" or "fr" when the language starts with that code, else empty.
    static QString languageCode(const QString& language);
};
