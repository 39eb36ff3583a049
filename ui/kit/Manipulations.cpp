/*
 * Tracks one pointer through two states, pressed and started, and calls the hooks in the order
 * started, deltas, completed.
 */
#include "Manipulations.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace kit {

void Manipulations::pointerPressed(QPointF position, bool touch)
{
    if (m_started)
        OnManipulationCompleted();
    m_press = position;
    m_touch = touch;
    m_started = false;
}

void Manipulations::pointerMoved(QPointF position)
{
    if (!m_press)
        return;
    const QPointF cumulative = position - *m_press;
    if (!m_started) {
        // Vertical movement does not count. With a drag distance of 10, a move of 10 is ignored;
        // 11 starts, and that same move reports its full 11.
        if (std::abs(cumulative.x()) <= QGuiApplication::styleHints()->startDragDistance())
            return;
        m_started = true;
        OnManipulationStarted();
    }
    OnManipulationDelta(cumulative, m_touch);
}

void Manipulations::pointerReleased()
{
    // Remembered first, because the state is cleared before the hook runs.
    const bool started = m_started;
    m_press.reset();
    m_started = false;
    if (started)
        OnManipulationCompleted();
}

} // namespace kit
