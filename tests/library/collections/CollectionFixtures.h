#pragma once

#include "library/collections/CollectionObserver.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace collections_test {

// A record equal to another by family name alone, as the application records are.
struct App {
    QString family;
    QString name;
    bool operator==(const App& other) const { return family == other.family; }
};
using AppPtr = std::shared_ptr<App>;

inline AppPtr app(const QString& family, const QString& name = {})
{
    return std::make_shared<App>(App{family, name});
}

// Writes each notification down with the size the list has at that moment, so that a test sees
// whether "about to" came before the change and "done" after it.
class EventLog : public OrvHelper::Collections::CollectionObserver {
public:
    explicit EventLog(std::function<qsizetype()> size) : m_size(std::move(size)) {}

    QStringList events;

    void aboutToInsert(qsizetype first, qsizetype last) override { write("aboutToInsert", first, last); }
    void inserted(qsizetype first, qsizetype last) override { write("inserted", first, last); }
    void aboutToRemove(qsizetype first, qsizetype last) override { write("aboutToRemove", first, last); }
    void removed(qsizetype first, qsizetype last) override { write("removed", first, last); }
    void aboutToReset() override { events << QStringLiteral("aboutToReset size=%1").arg(m_size()); }
    void reset() override { events << QStringLiteral("reset size=%1").arg(m_size()); }

private:
    void write(const char* what, qsizetype first, qsizetype last)
    {
        events << QStringLiteral("%1 %2-%3 size=%4").arg(QLatin1String(what)).arg(first).arg(last).arg(m_size());
    }

    std::function<qsizetype()> m_size;
};

// Observes list for as long as it lives.
template <typename List> class ScopedLog : public EventLog {
public:
    explicit ScopedLog(List& list) : EventLog([&list] { return list.size(); }), m_list(list) { list.addObserver(this); }
    ~ScopedLog() override { m_list.removeObserver(this); }
    ScopedLog(const ScopedLog&) = delete;
    ScopedLog& operator=(const ScopedLog&) = delete;

private:
    List& m_list;
};

} // namespace collections_test
