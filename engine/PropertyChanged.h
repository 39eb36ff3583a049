#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace Karvello {

// The property-change notification of a record: handlers subscribed with a function of the property's
// name, run on the thread that sets the property, in the order they subscribed. A copy of a record is
// a new object that nobody watches yet, so copying gives an empty list.
class PropertyChanged {
public:
    using Handler = std::function<void(const QString& propertyName)>;
    using Token = quint64;

    PropertyChanged() = default;
    PropertyChanged(const PropertyChanged&) {}
    PropertyChanged& operator=(const PropertyChanged&) { return *this; }

    Token subscribe(Handler handler)
    {
        m_handlers.emplace_back(++m_lastToken, std::move(handler));
        return m_lastToken;
    }
    void unsubscribe(Token token)
    {
        std::erase_if(m_handlers, [token](const auto& entry) { return entry.first == token; });
    }
    bool hasHandlers() const noexcept { return !m_handlers.empty(); }

    // A handler may subscribe or unsubscribe while this runs; it applies from the next change on.
    void raise(const QString& propertyName) const
    {
        const auto handlers = m_handlers;
        for (const auto& entry : handlers)
            entry.second(propertyName);
    }

    // Stores value and raises the change, unless the stored value already equals it.
    template <typename T, typename U> void set(T& storage, U&& value, const QString& propertyName)
    {
        if (storage == value)
            return;
        storage = std::forward<U>(value);
        if (hasHandlers())
            raise(propertyName);
    }

private:
    std::vector<std::pair<Token, Handler>> m_handlers;
    Token m_lastToken = 0;
};

} // namespace Karvello
