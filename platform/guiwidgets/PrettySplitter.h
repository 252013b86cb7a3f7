#pragma once

#include <QSplitter>

namespace tq {

// A splitter whose handle is drawn as a slim grip, for panes that the user
// sizes against each other (the alarm planner's week sheet and picture).
class PrettySplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit PrettySplitter(QWidget* parent = nullptr);
    explicit PrettySplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~PrettySplitter() override;
};

} // namespace tq
