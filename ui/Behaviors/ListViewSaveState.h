#pragma once

#include "ui/ViewModels/RecordListModel.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Karvello::Ui {

// Keeps a list's scroll position across a page's leaving and coming back, as the key of the first item
// in view and how far the view has scrolled past its top ("key,offset"). The list is a QML ListView
// whose model is a RecordListModel<T>. Interface thread only.
template <typename T> class ListViewSaveState {
public:
    using ItemToKey = std::function<QString(const T& item)>;
    // The item of a key, looked up again when the position is restored; none when it is gone.
    using KeyToItem = std::function<QCoro::Task<std::optional<T>>(QString key)>;

    ListViewSaveState(QQuickItem* listView, ItemToKey itemToKeyHandler, KeyToItem keyToItemHandler,
                      ItemToKey getKeyFunc)
        : ListView(listView),
          ItemToKeyHandler(std::move(itemToKeyHandler)),
          KeyToItemHandler(std::move(keyToItemHandler)),
          GetKeyFunc(std::move(getKeyFunc))
    {
        // The delegates' containers are children of the view's content item.
        if (QQuickItem* content = listView ? listView->property("contentItem").value<QQuickItem*>() : nullptr)
            QObject::connect(content, &QQuickItem::childrenChanged, m_connections.get(),
                             [this] { containersChanged(); });
    }
    ListViewSaveState(const ListViewSaveState&) = delete;
    ListViewSaveState& operator=(const ListViewSaveState&) = delete;

    QPointer<QQuickItem> ListView;
    ItemToKey ItemToKeyHandler;
    KeyToItem KeyToItemHandler;
    bool SaveStateOnNavigatedFrom = false;
    ItemToKey GetKeyFunc;

    // Remembers the position; an empty list, or one without a model of T, remembers none.
    void SaveState()
    {
        _persistedPosition.clear();
        RecordListModel<T>* records = model();
        if (!records || records->items().empty())
            return;
        // The containers in view, laid out for the current scroll position.
        QMetaObject::invokeMethod(ListView, "forceLayout");
        const qreal x = ListView->property("contentX").toReal();
        const qreal y = ListView->property("contentY").toReal();
        int index = -1;
        QMetaObject::invokeMethod(ListView, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, x), Q_ARG(qreal, y));
        if (index < 0 || index >= int(records->items().size()))
            return;
        QQuickItem* container = containerAt(index);
        const qreal offset = container ? y - container->y() : 0;
        _persistedPosition =
            ItemToKeyHandler(records->items()[std::size_t(index)]) + QLatin1Char(',') + QString::number(offset);
    }

    // Scrolls back to the remembered position, when there is one and its item is still listed.
    QCoro::Task<> LoadState()
    {
        if (_persistedPosition.isEmpty())
            co_return;
        const qsizetype comma = _persistedPosition.lastIndexOf(QLatin1Char(','));
        const QString key = _persistedPosition.left(comma);
        const qreal offset = _persistedPosition.mid(comma + 1).toDouble();
        const std::optional<T> item = co_await KeyToItemHandler(key);
        RecordListModel<T>* records = model();
        if (!item || !records)
            co_return;
        const QString wanted = GetKeyFunc(*item);
        const std::vector<T>& items = records->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (GetKeyFunc(items[i]) != wanted)
                continue;
            constexpr int beginning = 0; // ListView.Beginning
            QMetaObject::invokeMethod(ListView, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, beginning));
            ListView->setProperty("contentY", ListView->property("contentY").toReal() + offset);
            co_return;
        }
    }

private:
    RecordListModel<T>* model() const
    {
        if (!ListView)
            return nullptr;
        return dynamic_cast<RecordListModel<T>*>(ListView->property("model").template value<QObject*>());
    }

    QQuickItem* containerAt(int index) const
    {
        QQuickItem* container = nullptr;
        QMetaObject::invokeMethod(ListView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, container), Q_ARG(int, index));
        return container;
    }

    // The container of the item of _persistedItemKey keeps the height it was given; the others keep
    // their own.
    void containersChanged()
    {
        RecordListModel<T>* records = model();
        if (!records || _persistedItemContainerHeight < 0)
            return;
        for (std::size_t i = 0; i < records->items().size(); ++i) {
            if (GetKeyFunc(records->items()[i]) != _persistedItemKey)
                continue;
            if (QQuickItem* container = containerAt(int(i)))
                container->setHeight(_persistedItemContainerHeight);
        }
    }

    // Ends the connection to the view with this object.
    std::unique_ptr<QObject> m_connections = std::make_unique<QObject>();
    qreal _persistedItemContainerHeight = -1;
    QString _persistedItemKey;
    QString _persistedPosition;
};

} // namespace Karvello::Ui
