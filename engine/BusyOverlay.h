#pragma once

#include "library/progresses/ProgressInfo.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <stop_token>

namespace Karvello {

using BusyProgress = std::function<void(const OrvHelper::Progresses::ProgressInfo&)>;
using BusyWork = std::function<QCoro::Task<void>(std::stop_token, BusyProgress)>;

// Awaits the work behind the busy overlay, titled `title` with the do-not-leave note. The work is
// given a token that the overlay's cancel button sets and a progress that shows each report's text and
// value, with that button unless the report forbids it; until the first report the ring shows, without
// a button. The overlay goes also when the work fails, and the work's error reaches the caller.
QCoro::Task<void> behindBusyOverlay(QString title, BusyWork work);

} // namespace Karvello
