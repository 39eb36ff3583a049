/*
 * A list model of the toasts on screen, oldest first. show() moves to the interface thread if
 * needed; add() then parses the toast, removes the one it replaces, makes room, appends the row
 * and starts the timer that dismisses it. Each change of rows stands between the model's begin and
 * end calls, so that attached views stay in step.
 */
#include "Toasts.h"

#include "ToastContent.h"

#include "platform/Dispatcher.h"

#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

namespace Karvello::Ui {

Toasts* Toasts::instance()
{
    static auto* toasts = new Toasts();
    return toasts;
}

Toasts* Toasts::create(QQmlEngine*, QJSEngine*)
{
    auto* toasts = instance();
    QQmlEngine::setObjectOwnership(toasts, QQmlEngine::CppOwnership);
    return toasts;
}

void Toasts::show(const platform::ToastNotification& toast)
{
    // The posted lambda holds its own copy, since the caller's toast may be gone when it runs.
    if (platform::Dispatcher::onInterfaceThread())
        add(toast);
    else
        platform::Dispatcher::post([this, toast] { add(toast); });
}

void Toasts::add(const platform::ToastNotification& toast)
{
    const ToastContent content = parseToast(toast.xml);
    // Toasts without a tag replace nothing.
    if (!toast.tag.isEmpty()) {
        const auto same = std::find_if(m_toasts.begin(), m_toasts.end(), [&toast](const Toast& shown) {
            return shown.tag == toast.tag && shown.group == toast.group;
        });
        if (same != m_toasts.end())
            removeAt(static_cast<int>(same - m_toasts.begin()));
    }
    // Comes after the replacement, so that a toast taking the place of another does not also push
    // out the oldest.
    while (count() >= maxShown)
        removeAt(0);

    const ToastImage image = toastImage(content.imageSource);
    // Texts "A", "B", "C" give the title "A" and the body "B" and "C" on two lines; without texts
    // both are empty.
    Toast shown{
        m_nextId++,   toast.tag,    toast.group,   content.texts.value(0), content.texts.mid(1).join(QLatin1Char('\n')),
        image.symbol, image.source, content.launch};
    beginInsertRows({}, count(), count());
    m_toasts.push_back(shown);
    endInsertRows();
    emit countChanged();
    // The timer keeps the id because rows shift as earlier toasts go. If the toast has already
    // gone, dismiss() finds nothing.
    QTimer::singleShot(content.longDuration ? longMs : shortMs, this, [this, id = shown.id] { dismiss(id); });
}

void Toasts::dismiss(int id)
{
    const auto it = std::find_if(m_toasts.begin(), m_toasts.end(), [id](const Toast& toast) { return toast.id == id; });
    if (it != m_toasts.end())
        removeAt(static_cast<int>(it - m_toasts.begin()));
}

void Toasts::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    m_toasts.erase(m_toasts.begin() + row);
    endRemoveRows();
    emit countChanged();
}

int Toasts::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a toast, which has no children.
    return parent.isValid() ? 0 : count();
}

QVariant Toasts::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Toast& toast = m_toasts[static_cast<size_t>(index.row())];
    switch (role) {
    case IdRole:
        return toast.id;
    case Qt::DisplayRole:
    case TitleRole:
        return toast.title;
    case BodyRole:
        return toast.body;
    case SymbolRole:
        return toast.symbol;
    case ImageRole:
        return toast.image;
    case LaunchRole:
        return toast.launch;
    default:
        return {};
    }
}

QHash<int, QByteArray> Toasts::roleNames() const
{
    return {{IdRole, "toastId"},    {TitleRole, "title"}, {BodyRole, "body"},
            {SymbolRole, "symbol"}, {ImageRole, "image"}, {LaunchRole, "launch"}};
}

} // namespace Karvello::Ui
