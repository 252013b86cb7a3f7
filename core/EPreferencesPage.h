#pragma once

// Pages of the preferences dialog, numbered as the rows of its page list.
// The intercom page exists only when the dialog is made with it.
// ePreferencesUnchanged opens the dialog on the page it shows.
enum EPreferencesPage {
    ePreferencesUnchanged = -1,
    ePreferencesGeneral = 0,
    ePreferencesConnections = 1,
    ePreferencesBehavior = 2,
    ePreferencesIntercom = 3
};
