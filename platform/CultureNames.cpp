/*
 * Checks culture names against QLocale, has ICU write their display names, and converts between
 * names and QLocale. The empty name and the C locale stand for the invariant culture throughout.
 * Only cultureNames rejects an unknown name; the two conversions report no error.
 */
#include "CultureNames.h"

#include "Error.h"

#include <QRegularExpression>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

const QString invariantName = QStringLiteral("Invariant Language (Invariant Country)");

bool sameCode(const QString& code, const QString& subtag)
{
    return code.compare(subtag, Qt::CaseInsensitive) == 0;
}

// language[-Script][-TERRITORY], each part checked against what QLocale made of the name, so that
// an unknown part is not quietly replaced by a default.
bool isKnown(const QString& name)
{
    // For "de-DE" group 1 is "de" and group 3 is "DE"; group 2 stays unset, since a script has
    // four letters.
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]{2,3})(?:[-_]([A-Za-z]{4}))?(?:[-_]([A-Za-z]{2}|[0-9]{3}))?$"));
    const QRegularExpressionMatch parts = form.match(name);
    if (!parts.hasMatch())
        return false;
    const QLocale locale(name);
    if (locale.language() == QLocale::C || !sameCode(QLocale::languageToCode(locale.language()), parts.captured(1)))
        return false;
    if (parts.hasCaptured(2) && !sameCode(QLocale::scriptToCode(locale.script()), parts.captured(2)))
        return false;
    // QLocale falls back to a territory it knows for the language, so "de-XX" would pass as German
    // if the codes were not compared.
    if (parts.hasCaptured(3) && !sameCode(QLocale::territoryToCode(locale.territory()), parts.captured(3)))
        return false;
    return true;
}

QString toQString(const icu::UnicodeString& text)
{
    // ICU's buffer need not end in a null character, so the length is passed along.
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

CultureNames cultureNames(const QString& name)
{
    if (name.isEmpty())
        return {invariantName, invariantName};
    if (!isKnown(name))
        throw Error(ErrorKind::NotFound, QStringLiteral("Culture is not supported: %1").arg(name));

    UErrorCode status = U_ZERO_ERROR;
    // Language tags are joined with '-', so "de_DE" is changed to "de-DE", on a copy that leaves
    // name intact for the error message.
    const icu::Locale locale =
        icu::Locale::forLanguageTag(QString(name).replace(QLatin1Char('_'), QLatin1Char('-')).toStdString(), status);
    if (U_FAILURE(status) || locale.isBogus())
        throw Error(ErrorKind::NotFound, QStringLiteral("Culture is not supported: %1").arg(name));
    icu::UnicodeString english;
    icu::UnicodeString native;
    locale.getDisplayName(icu::Locale::getEnglish(), english);
    locale.getDisplayName(locale, native);
    return {toQString(english), toQString(native)};
}

QString cultureName(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return {};
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Does not check the name: QLocale turns one it cannot read into the C locale silently.
QLocale cultureLocale(const QString& name)
{
    return name.isEmpty() ? QLocale::c() : QLocale(name);
}

} // namespace platform
