#pragma once

#include <QCollator>
#include <QString>

#include <cstddef>

namespace OrvHelper::Comparers {

enum class StringComparison {
    CurrentCulture,           // the collation of the current locale
    CurrentCultureIgnoreCase, // the same, letters of either case alike
    Ordinal,                  // UTF-16 code units
    OrdinalIgnoreCase,        // the code units of each text in upper case
};

// Orders and equates strings under one StringComparison. A null QString is the absent string: it
// orders before every other one (the empty string included), and Equals needs x to be present
// (a null x is an InvalidArgument error). The hash is the ordinal, case-sensitive one whatever the
// comparison. The current locale is taken when the comparer is made.
class StringComparerEx {
public:
    explicit StringComparerEx(StringComparison comparison);

    StringComparison comparison() const noexcept { return m_comparison; }

    int Compare(const QString& x, const QString& y) const;
    bool Equals(const QString& x, const QString& y) const;
    std::size_t GetHashCode(const QString& s) const;

private:
    StringComparison m_comparison;
    QCollator m_collator;
};

} // namespace OrvHelper::Comparers
