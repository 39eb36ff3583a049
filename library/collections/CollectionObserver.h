#pragma once

#include <QtGlobal>

namespace OrvHelper::Collections {

// Told of every change of an ObservableCollection, before and after it, with the range of indexes
// concerned (first and last included), in the order an item model forwards them: aboutToInsert /
// inserted as beginInsertRows / endInsertRows, and so on. The indexes of inserted() are those the
// items now have; those of aboutToRemove() the ones they still have. A reset replaces every item.
// An observer must neither change the collection nor add or remove observers while it is told.
class CollectionObserver {
public:
    virtual ~CollectionObserver() = default;

    virtual void aboutToInsert(qsizetype /*first*/, qsizetype /*last*/) {}
    virtual void inserted(qsizetype /*first*/, qsizetype /*last*/) {}
    virtual void aboutToRemove(qsizetype /*first*/, qsizetype /*last*/) {}
    virtual void removed(qsizetype /*first*/, qsizetype /*last*/) {}
    virtual void aboutToReset() {}
    virtual void reset() {}
};

} // namespace OrvHelper::Collections
