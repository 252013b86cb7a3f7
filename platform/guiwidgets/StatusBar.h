#pragma once

#include <QStatusBar>

namespace tq {

// The status bar of the program's windows, with a size grip. It tells its
// window when its size changed, so that the window can fit its layout.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    ~StatusBar() override;

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace tq
