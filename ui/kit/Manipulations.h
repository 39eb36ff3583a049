#pragma once

#include <QPointF>

#include <optional>

namespace kit {

// Turns one pointer's press, moves and release into a manipulation, the way the platform recognises a
// swipe: it starts once the pointer has moved sideways further than the drag distance, and from then
// on each move reports the cumulative translation since the press. The markup feeds in the pointer;
// the classes that judge swipes override the three hooks.
class Manipulations {
public:
    virtual ~Manipulations() = default;

    void pointerPressed(QPointF position, bool touch);
    void pointerMoved(QPointF position);
    void pointerReleased();

protected:
    virtual void OnManipulationStarted() {}
    virtual void OnManipulationDelta(QPointF cumulative, bool touch) = 0;
    virtual void OnManipulationCompleted() {}

private:
    std::optional<QPointF> m_press;
    bool m_touch = false;
    bool m_started = false;
};

} // namespace kit
