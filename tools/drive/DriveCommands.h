#pragma once

#include <QStringList>

#include <stdexcept>

namespace drive {

// A command that did not do what was asked; its text goes to standard error.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Each runs one engine operation as the pages do, prints its JSON result (if any) on standard output
// and returns normally when all that was asked for succeeded; otherwise it throws Failure. Arguments
// follow the command name.
void apps(const QStringList& args);
void backup(const QStringList& args);
void collect(const QStringList& args);
void list(const QStringList& args);
void restore(const QStringList& args);
void remove(const QStringList& args);
void convert(const QStringList& args);

} // namespace drive
