/*
 * Turns a bound value into Value or Otherwise by comparing a text or a count, and a list selection
 * into the indexes of its rows. The count converters only work out a number and leave the choice
 * to whenCount. Conversion is one way: the ConvertBack methods end in notImplemented.
 */
#include "ValueWhenConverters.h"

#include "ui/Behaviors/ListViewSelection.h"

#include "platform/Error.h"

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

namespace Karvello::Ui {

namespace {
// Null for a value that is no ListViewSelection; one caller counts that as 0 selected, the other
// throws.
ListViewSelection* selectionOf(const QVariant& value)
{
    return value.canConvert<QObject*>() ? qobject_cast<ListViewSelection*>(value.value<QObject*>()) : nullptr;
}
} // namespace

QVariant ValueWhenStringConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                           const QString&) const
{
    // A value of another type, such as a number, is compared as an empty text, so it can match
    // only an empty When.
    const QString text = value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
    // Case is ignored unless the parameter is a boolean false; the text "false" does not count as
    // one.
    const bool ignoreCase = !(parameter.metaType() == QMetaType::fromType<bool>() && !parameter.toBool());
    const bool equal = QString::compare(text, When, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    return equal ? Value : Otherwise;
}

QVariant ValueWhenStringConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    notImplemented();
}

QVariant CountWhenConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    notImplemented();
}

QVariant CountWhenConverter::whenCount(int count, const QVariant& parameter) const
{
    const bool given = parameter.isValid() && !parameter.isNull();
    // A given parameter replaces When and has to be an int: for a count of 3, the int 3 gives
    // Value, while the text "3" gives Otherwise even if When is 3.
    const bool equal =
        given ? parameter.metaType() == QMetaType::fromType<int>() && parameter.toInt() == count : count == When;
    return equal ? Value : Otherwise;
}

QVariant ListCountWhenConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                         const QString&) const
{
    // Stays 0 for a value that is neither a list nor an item model, so a missing list matches like
    // an empty one.
    int count = 0;
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        count = int(value.toList().size());
    else if (value.metaType() == QMetaType::fromType<QStringList>())
        count = int(value.toStringList().size());
    else if (value.canConvert<QObject*>())
        if (const auto* model = qobject_cast<QAbstractItemModel*>(value.value<QObject*>()))
            count = model->rowCount();
    return whenCount(count, parameter);
}

QVariant ValueWhenListViewSelectedItemsConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                                          const QString&) const
{
    const ListViewSelection* selection = selectionOf(value);
    return whenCount(selection ? selection->selectedCount() : 0, parameter);
}

QVariant ListViewSelectedItemsConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                                 const QString&) const
{
    const ListViewSelection* selection = selectionOf(value);
    if (!selection)
        throw platform::Error(platform::ErrorKind::InvalidArgument, QStringLiteral("The value is not a list view"));
    QVariantList items;
    // Persistent indexes follow their rows when others are inserted or removed, so the result
    // outlasts such changes; the index of a removed row becomes invalid.
    for (const int row : selection->selectedRows())
        items.push_back(QVariant::fromValue(QPersistentModelIndex(selection->model()->index(row, 0))));
    return items;
}

QVariant ListViewSelectedItemsConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    notImplemented();
}

} // namespace Karvello::Ui
