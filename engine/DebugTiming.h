#pragma once

#include <QElapsedTimer>
#include <QString>

// A stopwatch around a method while it is being looked into; neither writes anything.
namespace Karvello::Helper {

inline QElapsedTimer DebugReportMethodStart(const QString& /*name*/, const QString& /*otherMsg*/)
{
    QElapsedTimer sw;
    sw.start();
    return sw;
}

inline void DebugReportMethodFinish(QElapsedTimer& sw, const QString& /*name*/, const QString& /*otherMsg*/)
{
    sw.invalidate();
}

} // namespace Karvello::Helper
