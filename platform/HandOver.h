#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts program with arguments (an argument list, no shell) to take a request to the desktop, and
// answers whether it took it: it ended with exit code 0, or it still runs after waitMs (an opener that
// runs the handler it found in its own place). It cannot be started, or it ends with another code
// (xdg-open's 3 and 4: no program for it, the program failed): false. A program that outlives the wait
// is left running and reaped when it ends. Blocking for up to waitMs; for a worker.
bool handOver(const QString& program, const QStringList& arguments, int waitMs = 2000);

} // namespace platform
