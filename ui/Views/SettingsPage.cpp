#include "SettingsPage.h"

#include "library/collections/CollectionHelperSearch.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Karvello::Ui {

namespace {
// The parameter as text, read as the JSON value it may hold: a JSON text or number gives its own
// text, anything else stays as it is.
QString parameterText(const QVariant& parameter)
{
    const QString text = parameter.toString();
    const QJsonDocument document = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8());
    const QJsonValue value = document.isArray() && document.array().size() == 1 ? document.array().at(0) : QJsonValue();
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return text;
}
} // namespace

int SettingsPage::OnNavigatedTo(const QVariant& parameter, int sectionCount) const
{
    if (!parameter.isValid() || parameter.isNull())
        return -1;
    bool ok = false;
    const int index = parameterText(parameter).trimmed().toInt(&ok);
    // A negative index would select no section at all, and leave the page blank.
    if (!ok || index < 0)
        return -1;
    const std::optional<qsizetype> valid = OrvHelper::CollectionHelper::GetVaildOrMaxIndex(index, sectionCount);
    return valid ? int(*valid) : -1;
}

} // namespace Karvello::Ui
