#pragma once

#include <QLocale>
#include <QString>

namespace OrvHelper {

// A language as the settings page lists it: a culture known by its name, shown by its English name
// and its own.
class CultureInfoEx {
public:
    // Throws platform::Error (NotFound) for a name that is no known culture. "" is the invariant culture.
    explicit CultureInfoEx(const QString& name);
    explicit CultureInfoEx(const QLocale& culture);

    const QString& Name() const noexcept { return m_name; }
    const QString& EnglishName() const noexcept { return m_englishName; }
    const QString& NativeName() const noexcept { return m_nativeName; }
    // The locale that formats numbers and dates in this culture; the C locale for "".
    const QLocale& locale() const noexcept { return m_locale; }

    // {0}: the English name, {1}: the native name.
    QString English_With_NativeName_Format = QStringLiteral("{0} - {1}");

    // The English name alone when the native name is the same, else both in the format above.
    QString English_With_NativeName() const;
    // What a list shows of it: English_With_NativeName().
    QString ToString() const { return English_With_NativeName(); }

private:
    QString m_name;
    QString m_englishName;
    QString m_nativeName;
    QLocale m_locale;
};

} // namespace OrvHelper
