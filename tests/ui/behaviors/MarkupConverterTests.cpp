// The converters as the markup calls them: what each gives for the values a binding can hand it.
#include "support/ui/UiTest.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using testing_support::ui::QmlTest;

namespace {

using MarkupConverters = QmlTest;

TEST_F(MarkupConverters, OnlyTheBooleanTrueShowsAnElementOrDisablesOne)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import Karvello
QtObject {
    property BooleanToVisibilityConverter visibility: BooleanToVisibilityConverter {}
    property ValueWhenConverter falseWhenTrue: ValueWhenConverter { when: true; value: false; otherwise: true }
    property ValueWhenStringConverter collapsedWhenEmpty: ValueWhenStringConverter {
        when: ""; value: false; otherwise: true
    }
    readonly property var inputs: [true, false, "true", 1, 0, null, undefined, "", "x", "TRUE"]
    function shown() { return inputs.map(v => visibility.convert(v)) }
    function enabled() { return inputs.map(v => falseWhenTrue.convert(v)) }
    function notEmpty() { return inputs.map(v => collapsedWhenEmpty.convert(v)) }
})",
                      QUrl(QStringLiteral("qrc:/MarkupConverterTest.qml")));
    const std::unique_ptr<QObject> markup(component.create());
    ASSERT_TRUE(markup) << component.errorString().toStdString();
    const auto call = [&](const char* function) {
        QVariant result;
        QMetaObject::invokeMethod(markup.get(), function, Q_RETURN_ARG(QVariant, result));
        QList<bool> values;
        for (const QVariant& value : result.toList())
            values << value.toBool();
        return values;
    };
    //                                true   false  "true" 1      0      null   undef  ""     "x"    "TRUE"
    EXPECT_EQ(call("shown"), (QList<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(call("enabled"), (QList<bool>{false, true, true, true, true, true, true, true, true, true}));
    // A text counts; anything that is not one is the empty text.
    EXPECT_EQ(call("notEmpty"), (QList<bool>{false, false, true, false, false, false, false, false, true, true}));
}

} // namespace
