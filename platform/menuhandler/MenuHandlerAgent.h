#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QAction;
class QTimer;
class QToolBar;

namespace tq {

class MenuHandler;

// The QObject side of a menu handler (which is a mix-in and no QObject): it
// parents the handler's actions and timers and receives the signals that
// the handler itself reacts to.
class MenuHandlerAgent : public QObject
{
    Q_OBJECT
public:
    explicit MenuHandlerAgent(MenuHandler* handler);
    ~MenuHandlerAgent() override;

    // A bool slot of a receiver that a plain (not checkable) action runs
    // with true.
    bool addTrueCall(QAction* action, QObject* receiver, int methodIndex);
    bool removeTrueCalls(QAction* action, const QObject* receiver, const QByteArray& signature);

    // Pressed look of an action's buttons for a time.
    void startClickTimer(int action, int ms);
    void stopClickTimer(int action);

    QTimer* animationTimer() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void runTrueCalls();
    void editTriggered();
    void updateEditMenu();
    void refreshWindowMenu();
    void windowEntryTriggered();
    void animationTick();
    void clickTimeout();
    void actionDropped(QToolBar* toolBar, QString action, QAction* before);
    void actionRemoved(QToolBar* toolBar, QAction* action);
    void toolBarDropped(QString id);
    // A tool button of the handler is held down, or let go (also off the
    // button, which releases it without its released()).
    void buttonPressed();
    void buttonReleased();
    // Actions the handler answers itself when its owner does not.
    void print();
    void printPreview();
    void printToPdf();
    void about();
    void aboutQt();

private:
    struct TrueCall
    {
        QPointer<QObject> receiver;
        int methodIndex;
    };

    MenuHandler* m_handler;
    QTimer* m_animationTimer;
    QHash<QAction*, QList<TrueCall>> m_trueCalls;
    QMap<int, QTimer*> m_clickTimers;
};

} // namespace tq
