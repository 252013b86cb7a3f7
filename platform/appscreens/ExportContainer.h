#pragma once

#include <QObject>

namespace tq {

// Keeps count of the clip exports that are running, so that a window can
// ask before closing while one is. clear() aborts them all.
class ExportContainer : public QObject
{
    Q_OBJECT
public:
    static ExportContainer* get();

    int count() const;
    bool isEmpty() const;
    // Exports report here when they start and end; a negative count is 0.
    void setCount(int count);
    void clear();

signals:
    void countChanged(int count);

private:
    ExportContainer();
    ~ExportContainer() override;

    int m_count;
};

} // namespace tq
