#pragma once

#include <QString>

namespace orvanetest {

// A folder made read-only as its owner makes it (mode 0555), so that a save
// into it fails as the user's save does (EACCES). Root writes into any
// folder: where the test runs as root, the calling thread also lays down its
// override of file permissions (CAP_DAC_OVERRIDE) while the folder is
// read-only. Only the calling thread is affected; makeWritable() and the
// end give the mode and the override back.
class LayoutsReadOnlyFolder
{
public:
    explicit LayoutsReadOnlyFolder(const QString& folder);
    ~LayoutsReadOnlyFolder();

    // A file cannot be made in the folder now; whyNot() says otherwise.
    bool isReadOnly() const;
    QString whyNot() const;
    // Writable again, as the user makes it after the failure was told.
    void makeWritable();

private:
    LayoutsReadOnlyFolder(const LayoutsReadOnlyFolder&) = delete;
    LayoutsReadOnlyFolder& operator=(const LayoutsReadOnlyFolder&) = delete;

    QString m_folder;
    QString m_whyNot;
    bool m_readOnly = false;
    bool m_overrideLaidDown = false;
    unsigned m_mode = 0700;
};

} // namespace orvanetest
