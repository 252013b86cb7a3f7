#pragma once

#include <QFile>
#include <QString>

class QObject;

namespace tq {

// Finds the program's manual, a PDF file in the folder "Manuals" beside the
// program, and opens it with the desktop. The manual in the language of the
// user interface wins (its base name is the catalog's translation of
// "Manual": Handbuch.pdf, Manuel.pdf ...), then Manual.pdf, then the first
// PDF by name. One per process, made at the first use of instance().
class TqHelpProvider
{
public:
    virtual ~TqHelpProvider();

    static TqHelpProvider* instance();

    // Sets the manuals folder (<application folder>/Manuals) and chooses
    // the manual for the current language.
    void initialize();
    // Chooses the manual again for the language now installed; true when a
    // manual was found. Called after every language switch.
    bool setLanguage();
    bool determineManualFile();
    // Opens the chosen manual (choosing again when it has gone); false when
    // there is none or the desktop could not open it.
    bool openUrl(const QString& path);
    bool openManualFile();
    // Opens the manual; when that fails, tells the user where to put it
    // ("Manual not found") and answers false. The message belongs to the
    // window of the sender when that is an action.
    bool openManual(QObject* sender = nullptr);

    QString manualsDir() const;
    // The chosen manual; empty when none.
    QString manualFile() const;

    // The maker's web site named in the "Manual not found" message.
    static const char* const kWebSite;

protected:
    TqHelpProvider();

private:
    TqHelpProvider(const TqHelpProvider&) = delete;
    TqHelpProvider& operator=(const TqHelpProvider&) = delete;

    QString m_manualsDir;
    QFile m_manualFile;
};

} // namespace tq
