#pragma once

#include <QString>

namespace platform {

struct EmailMessage {
    QString to;
    QString subject;
    QString body;
    // A file to attach; empty for none.
    QString attachment;
};

// Hands an e-mail to the desktop's mail program (xdg-email, with an argument list and no shell); the
// user sends it or not. Answers whether a program took it, after a moment's wait for that answer (see
// HandOver.h): call it on a worker. Tests install a composer of their own.
class EmailComposer {
public:
    virtual ~EmailComposer() = default;
    virtual bool compose(const EmailMessage& message) = 0;

    static EmailComposer& current();
    // Installs a composer that the caller keeps alive; nullptr puts the desktop's back.
    static void setCurrent(EmailComposer* composer);
};

} // namespace platform
