/*
 * Orders and equates strings under the comparison fixed at construction. Compare settles null
 * strings first, then hands the rest to a code unit comparison, the upper-casing helper or the
 * collator of the current locale. Equals is built on Compare, so the two agree whenever x is
 * present.
 */
#include "StringComparerEx.h"

#include "platform/Error.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace OrvHelper::Comparers {

namespace {
// Brings a result of any size down to -1, 0 or 1: sign(-7) is 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Upper case unit by unit, so that letters order before the signs between 'Z' and 'a'.
int compareOrdinalIgnoreCase(const QString& x, const QString& y)
{
    const qsizetype common = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = x[i].toUpper().unicode();
        const char16_t b = y[i].toUpper().unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    // The common part matched, so the shorter text goes first: "ab" against "ABC" gives 0 - 1 =
    // -1.
    return sign(int(x.size() > y.size()) - int(x.size() < y.size()));
}
} // namespace

StringComparerEx::StringComparerEx(StringComparison comparison) : m_comparison(comparison), m_collator(QLocale())
{
    m_collator.setCaseSensitivity(comparison == StringComparison::CurrentCultureIgnoreCase ? Qt::CaseInsensitive
                                                                                           : Qt::CaseSensitive);
}

int StringComparerEx::Compare(const QString& x, const QString& y) const
{
    // Two nulls give 0 and a null x against "" gives 0 - 1 = -1. This has to precede the switch,
    // because QString's own comparison takes a null and an empty string as equal.
    if (x.isNull() || y.isNull())
        return int(!x.isNull()) - int(!y.isNull());
    switch (m_comparison) {
    case StringComparison::Ordinal:
        return sign(x.compare(y, Qt::CaseSensitive));
    case StringComparison::OrdinalIgnoreCase:
        return compareOrdinalIgnoreCase(x, y);
    case StringComparison::CurrentCulture:
    case StringComparison::CurrentCultureIgnoreCase:
        return sign(m_collator.compare(x, y));
    }
    return sign(x.compare(y, Qt::CaseSensitive));
}

bool StringComparerEx::Equals(const QString& x, const QString& y) const
{
    if (x.isNull())
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The first text to compare for equality is absent"));
    if (y.isNull())
        return false;
    return Compare(x, y) == 0;
}

std::size_t StringComparerEx::GetHashCode(const QString& s) const
{
    return qHash(s);
}

} // namespace OrvHelper::Comparers
