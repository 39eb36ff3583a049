#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace OrvHelper::UI {

// The one answer to a request that no program of the desktop took (a folder or an archive to open, an
// address, an e-mail, a phone application to start): a message that says so, under title, with a
// Close button. Nothing is shown when it was taken. Answers taken.
QCoro::Task<bool> TellWhenNotTaken(bool taken, QString message, QString title);

} // namespace OrvHelper::UI
