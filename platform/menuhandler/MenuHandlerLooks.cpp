/*
 * Composes the icon an action shows from its look, the blink phase, an overlay picture and a
 * badge. The setters store their part in per-action maps and call refreshIcon, which paints the
 * icon anew from those maps. Lasting and one-time animations share one timer of the agent and one
 * phase: starting either starts the timer, animationStep flips the phase and repaints, and the
 * timer stops when neither kind is left. The pressed look of a clicked action is separate and acts
 * on the tool buttons directly.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActions.h"
#include "menuhandler/MenuHandlerAgent.h"
#include "LogQt.h"

#include <QAction>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

namespace tq {

// ---- Looks, animations, badges, overlays ------------------------------------

void MenuHandler::refreshIcon(EApplAction action)
{
    QAction* qaction = getAction(action);
    if (!qaction)
        return;
    const EApplAction look = d->looks.value(action, action);
    // The phase is common to all, so animated actions blink in step; an action in neither
    // container gets its plain icon whatever the phase.
    const bool highlight = (d->animating.contains(action) || d->blinkOnce.contains(action)) && d->blinkPhase;
    const QIcon base = applActionIcon(look, highlight ? 1 : 0);
    const QString badge = d->badges.value(action);
    const bool overlay = d->overlays.contains(action) && !d->overlays.value(action).picture.isEmpty();
    // With nothing to paint on top, the icon is passed on whole and keeps its other sizes and
    // states, which the single pixmap composed below does not have.
    if (badge.isEmpty() && !overlay) {
        qaction->setIcon(base);
        return;
    }
    const int side = 32;
    QPixmap pixmap = base.pixmap(side, side);
    // An action without a picture gives a null pixmap, on which a painter cannot draw; a
    // transparent one lets badge and overlay still appear.
    if (pixmap.isNull()) {
        pixmap = QPixmap(side, side);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (overlay) {
        const Data::Overlay& place = d->overlays[action];
        QPixmap picture(place.picture);
        // A picture larger than the icon is cut to 32 in each direction separately, so its
        // proportions may change. The substitute mark measures 32 / 3 = 10 pixels.
        const QSize size = picture.isNull() ? QSize(side / 3, side / 3) : picture.size().boundedTo(QSize(side, side));
        // Centred unless a flag says otherwise: a 10 pixel mark starts at (32 - 10) / 2 = 11,
        // flush left at 0 and flush right at 22.
        int x = (side - size.width()) / 2;
        int y = (side - size.height()) / 2;
        if (place.alignment & Qt::AlignLeft)
            x = 0;
        else if (place.alignment & Qt::AlignRight)
            x = side - size.width();
        if (place.alignment & Qt::AlignTop)
            y = 0;
        else if (place.alignment & Qt::AlignBottom)
            y = side - size.height();
        // The offset is added after the alignment and is not limited, so a large one moves the
        // picture partly or wholly off the icon.
        const QRect target(QPoint(x, y) + place.offset, size);
        if (picture.isNull()) {
            // A picture that cannot be loaded still marks the button.
            painter.setBrush(QColor(250, 200, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(target);
        } else {
            painter.drawPixmap(target, picture);
        }
    }
    if (!badge.isEmpty()) {
        const QSize wanted = d->badgeSizes.value(action, QSize(20, 20));
        // The smaller side counts, held between 8 and 32: the default 20 x 20 gives a circle of 20
        // starting at x = 12, in the top right corner. An invalid size of -1 x -1 gives 8.
        const int diameter = qBound(8, qMin(wanted.width(), wanted.height()), side);
        const QRect circle(side - diameter, 0, diameter, diameter);
        painter.setBrush(QColor(210, 30, 30));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(circle);
        QFont font = painter.font();
        // A circle of 20 gets 12 pixel text; one of 8 would get 4 and is raised to 6.
        font.setPixelSize(qMax(6, diameter * 3 / 5));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter, badge);
    }
    // The painter must let go of the pixmap before the icon takes a copy of it.
    painter.end();
    qaction->setIcon(QIcon(pixmap));
}

void MenuHandler::setToolBarActionButton(EApplAction action, EApplAction look)
{
    QAction* qaction = getAction(action);
    if (!qaction || !applAction(look)) {
        TQ_LOG(2) << L"MenuHandler::setToolBarActionButton - no action " << action << L" or look " << look;
        return;
    }
    // An action that looks like itself has no entry, as the lookups fall back to the action's own
    // number.
    if (look == action)
        d->looks.remove(action);
    else
        d->looks.insert(action, look);
    // A tool tip set for the action counts only under its own look; a borrowed look brings its own
    // tip along.
    qaction->setToolTip(look == action ? d->toolTips.value(action, applActionToolTip(action))
                                       : applActionToolTip(look));
    refreshIcon(action);
}

EApplAction MenuHandler::toolBarActionButton(EApplAction action) const
{
    return d->looks.value(action, action);
}

void MenuHandler::startAnimatingAction(EApplAction action)
{
    if (!getAction(action))
        return;
    d->animating.insert(action);
    // A running timer is left alone, since starting it again would begin its interval anew and
    // delay the blinking of the others.
    if (!d->agent->animationTimer()->isActive())
        d->agent->animationTimer()->start();
}

void MenuHandler::stopAnimatingAction(EApplAction action)
{
    // Removed before the refresh, so that the icon is painted plain unless a one-time blink is
    // still pending.
    if (!d->animating.remove(action))
        return;
    refreshIcon(action);
    if (d->animating.isEmpty() && d->blinkOnce.isEmpty())
        d->agent->animationTimer()->stop();
}

void MenuHandler::animationStep()
{
    d->blinkPhase = !d->blinkPhase;
    QList<int> actions = d->animating.values();
    // The value counts the ticks left: 2 becomes 1 on the first tick and 0 on the second, which
    // erases it. The action is noted before that, so it is still repainted below, now without
    // highlight.
    for (auto it = d->blinkOnce.begin(); it != d->blinkOnce.end();) {
        actions.append(it.key());
        if (--it.value() <= 0)
            it = d->blinkOnce.erase(it);
        else
            ++it;
    }
    if (d->animating.isEmpty() && d->blinkOnce.isEmpty()) {
        // The phase goes back to dark before the repaint, and the next animation started after
        // this stop lights up on its first tick.
        d->agent->animationTimer()->stop();
        d->blinkPhase = false;
    }
    for (const int action : actions)
        refreshIcon(action);
}

bool MenuHandler::actionAnimating(EApplAction action) const
{
    return d->animating.contains(action);
}

void MenuHandler::animateActionOnce(EApplAction action)
{
    if (!getAction(action))
        return;
    // Lit for one tick, then back.
    d->blinkOnce.insert(action, 2);
    if (!d->agent->animationTimer()->isActive())
        d->agent->animationTimer()->start();
}

void MenuHandler::animateActionClicked(EApplAction action, int ms)
{
    if (!getAction(action))
        return;
    const bool on = ms > 0;
    // A time of zero or less ends the pressed look at once; a positive one leaves the end to the
    // agent's click timer.
    if (on) {
        d->clicked.insert(action);
        d->agent->startClickTimer(action, ms);
    } else {
        d->clicked.remove(action);
        d->agent->stopClickTimer(action);
    }
    QAction* qaction = getAction(action);
    // An action may have a button on several bars. A bar without it returns no widget, and the
    // cast then gives null.
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (!bar)
            continue;
        if (QAbstractButton* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(qaction)))
            button->setDown(on);
    }
}

bool MenuHandler::actionClicked(EApplAction action) const
{
    return d->clicked.contains(action);
}

void MenuHandler::setActionBadge(EApplAction action, const QString& text, const QSize& size)
{
    if (!getAction(action))
        return;
    if (text.isEmpty())
        d->badges.remove(action);
    else
        d->badges.insert(action, text);
    d->badgeSizes.insert(action, size);
    refreshIcon(action);
}

QString MenuHandler::actionBadge(EApplAction action) const
{
    return d->badges.value(action);
}

void MenuHandler::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                   const QPoint& offset)
{
    if (!getAction(action))
        return;
    // An empty picture name takes the overlay away, together with its alignment and offset.
    if (picture.isEmpty())
        d->overlays.remove(action);
    else
        d->overlays.insert(action, Data::Overlay{ picture, alignment, offset });
    refreshIcon(action);
}

QString MenuHandler::actionOverlay(EApplAction action) const
{
    return d->overlays.value(action).picture;
}

} // namespace tq
