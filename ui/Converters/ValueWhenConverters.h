#pragma once

#include "library/converters/ValueConverter.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Converters that give Value when their input meets a condition, else Otherwise. Debug is kept for
// the markup that sets it and changes nothing. No way back: ConvertBack is a NotSupported error.
namespace Karvello::Ui {

// Input text (none, empty or not a text: "") equal to When (none: ""), ignoring case unless the
// parameter is the boolean false. The markup calls convert().
class ValueWhenStringConverter : public QObject, public OrvHelper::Converters::ValueConverter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER Value)
    Q_PROPERTY(QVariant otherwise MEMBER Otherwise)
    Q_PROPERTY(QString when MEMBER When)
    Q_PROPERTY(bool debug MEMBER Debug)
public:
    using QObject::QObject;

    QVariant Value;
    QVariant Otherwise;
    QString When;
    bool Debug = false;

    Q_INVOKABLE QVariant convert(const QVariant& value, const QVariant& parameter = {}) const
    {
        return Convert(value, {}, parameter, {});
    }
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

// What the two counting converters share: the count equal to the parameter when one is given (only an
// integer parameter can match), else to When.
class CountWhenConverter : public OrvHelper::Converters::ValueConverter {
public:
    QVariant Value;
    QVariant Otherwise;
    int When = 0;
    bool Debug = false;

    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;

protected:
    QVariant whenCount(int count, const QVariant& parameter) const;
};

// The input's count of items: a list (QVariantList, QStringList) or a model's rows; 0 for anything else.
class ListCountWhenConverter : public CountWhenConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
};

// The selected-item count of a list's selection (a ListViewSelection); 0 for none.
class ValueWhenListViewSelectedItemsConverter : public CountWhenConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
};

// A new list of a list selection's selected items, as the indexes of their rows; an input that is not
// a ListViewSelection is an InvalidArgument error.
class ListViewSelectedItemsConverter : public OrvHelper::Converters::ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

} // namespace Karvello::Ui
