#pragma once

#include <QDialog>
#include <QPointer>

class QListWidget;

namespace tq {

// A window listing the HTTP requests that the program made to its
// cameras, for finding connection problems: the default window gets a line
// per answered request from tq::CameraRequestLog (never a secret). One default window exists:
// getDefault() creates it on first use (hidden) and answers it from then
// on; the caller shows it. releaseDefault() deletes it.
class ConnectionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConnectionsDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ConnectionsDialog() override;

    static ConnectionsDialog* getDefault(QWidget* parent = nullptr);
    static void releaseDefault();

    // Adds a line (newest last; at most 1000 are kept).
    void addEntry(const QString& text);
    QStringList entries() const;

public slots:
    void clearEntries();

private:
    static QPointer<ConnectionsDialog>& defaultDialog();

    QListWidget* m_list;
};

} // namespace tq
