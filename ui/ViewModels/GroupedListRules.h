#pragma once

#include "library/collections/GroupingEx.h"
#include "library/comparers/DefaultComparison.h"

#include <QString>

#include <memory>

// How the application lists group, order and match their records: by the first character of the
// display name, the group "..." first, then the other keys and the names in ordinal order ignoring
// case; records are the same when their family names are equal, exactly. The record type has
// DisplayName() and FamilyName().
namespace Karvello::Ui::GroupedListRules {

inline const QString DefaultGroupName = QStringLiteral("...");
inline const QString NumericGroupName = QStringLiteral("#");

// The key of a name: its first character upper-cased when it is a letter; numericStr (or the
// character itself when that is empty) when it is a number; defaultStr otherwise, an empty or absent
// name too.
QString getGroupName(const QString& name, const QString& defaultStr, const QString& numericStr);
// The key the lists use: getGroupName(name, "...", "#").
inline QString groupOf(const QString& displayName)
{
    return getGroupName(displayName, DefaultGroupName, NumericGroupName);
}

int compareGroupKeys(const QString& x, const QString& y);
int compareNames(const QString& x, const QString& y);
// A name the filter text matches: not empty, and holding text ignoring case.
bool matchesFilter(const QString& displayName, const QString& text);

template <typename T> using Group = OrvHelper::Collections::GroupPtr<QString, std::shared_ptr<T>>;

template <typename T> OrvHelper::Comparers::Ordering<Group<T>> GroupComparer()
{
    return [](const Group<T>& x, const Group<T>& y) { return compareGroupKeys(x->Key, y->Key); };
}

template <typename T> OrvHelper::Comparers::Ordering<std::shared_ptr<T>> ItemComparer()
{
    return [](const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) {
        return compareNames(x->DisplayName(), y->DisplayName());
    };
}

template <typename T> OrvHelper::Comparers::Equality<std::shared_ptr<T>> ItemEqualityComparer()
{
    return [](const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) { return x->FamilyName() == y->FamilyName(); };
}

} // namespace Karvello::Ui::GroupedListRules
