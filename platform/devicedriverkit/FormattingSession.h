#pragma once

#include "QtSignal.h"
#include "TqTypes.h"
#include "TStatusInfo.h"
#include "interfaces/IFormattingControlSession.h"

#include <QObject>
#include <QStringList>

namespace tq {

// The formatting session of a camera's memory card. Formatting runs in
// kSteps steps of kStepMs each on the clock seam (a test moves a
// FakeClock); at the end the card is empty (tq::CardLink::eraseCard) and
// recording starts afresh. A camera that stops answering meanwhile
// fails the formatting, and so does cancelFormatting. GUI thread only.
class FormattingSession : public QObject, public IFormattingControlSession
{
    Q_OBJECT
public:
    static constexpr int kSteps = 10;
    static constexpr qint64 kStepMs = 1000;
    static constexpr qint64 kCapacity = 32LL * 1024 * 1024 * 1024;

    explicit FormattingSession(const NodeID& camera, QObject* parent = nullptr);
    ~FormattingSession() override;

    NodeID nodeID() const override;
    ESessionStatus status() const override;
    QtSignal statusSignal() const override;
    void startActivation() override;

    bool supportsFormatting() const override;
    QStringList formattableTargets() const override;
    void setFormattingTarget(const QString& target) override;
    QString formattingTarget() const override;
    qint64 targetCapacity() const override;
    qint64 targetFreeSpace() const override;
    bool startFormatting() override;
    bool cancelFormatting() override;
    bool isFormatting() const override;
    int formattingProgress() const override;
    bool formattingFinished() const override;
    bool formattingSucceeded() const override;
    QString formattingError() const override;
    void resetFormattingState() override;

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);

private:
    void step();
    void finish(bool ok, const QString& error);
    bool cameraAnswers() const;

    NodeID m_camera;
    QString m_target;
    bool m_formatting;
    bool m_finished;
    bool m_succeeded;
    int m_progress;
    QString m_error;
    int m_call;
};

} // namespace tq
