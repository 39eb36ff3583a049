// The window stays open while the busy overlay is up, and closes once it comes down.
#include "App.h"

#include "ui/Views/Busy.h"

#include <QTimer>

namespace Karvello::Ui {

bool App::closing()
{
    if (!Busy::IsShown())
        return true;
    if (!m_closePending) {
        m_closePending = true;
        emit closePendingChanged();
    }
    return false;
}

void App::checkPendingClose()
{
    if (!m_closePending || Busy::IsShown())
        return;
    // An operation may take the overlay down and put it up again between two steps: look again once
    // what is queued has run.
    QTimer::singleShot(0, this, [this] {
        if (!m_closePending || Busy::IsShown())
            return;
        m_closePending = false;
        emit closePendingChanged();
        emit closeWindow();
    });
}

} // namespace Karvello::Ui
