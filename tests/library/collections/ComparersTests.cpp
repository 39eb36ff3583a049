/*
 * Tests the default ordering and equality, the comparers that wrap a function, and the string
 * comparer in its four modes. Without a function, the wrappers fall back on the default rules. In
 * orderings an absent value comes before a present one. Equality is stricter on its left side: in
 * the fallback and in the string comparer an absent x is an error if y is present, whereas an
 * absent y just gives false.
 */
#include "CollectionFixtures.h"

#include "library/comparers/ComparersHelper.h"
#include "library/comparers/DefaultComparison.h"
#include "library/comparers/StringComparerEx.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace collections_test;
using namespace OrvHelper::Comparers;
namespace ComparersHelper = OrvHelper::ComparersHelper;

namespace {
// Has neither an ordering nor operator==, so default ordering of two such values fails and default
// equality comes down to being the same object.
struct Unordered {
    int value = 0;
};

// True just for a platform::Error of kind InvalidArgument; a call that returns normally gives
// false.
bool isInvalidArgument(const auto& call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error.kind() == platform::ErrorKind::InvalidArgument;
    }
    return false;
}

// Reduces a comparison result to -1, 0 or 1, since its size carries no meaning: 7 gives 1 - 0 = 1
// and -4 gives 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}
} // namespace

TEST(DefaultComparison, NaturalOrderWithAbsentValuesFirst)
{
    const auto number = [](int v) { return std::make_shared<int>(v); };
    EXPECT_EQ(defaultCompare(1, 2), -1);
    EXPECT_EQ(defaultCompare(2, 2), 0);
    EXPECT_EQ(defaultCompare(3, 2), 1);
    // Upper-case B has a lower character code than lower-case a, so it comes first, unlike in a
    // dictionary.
    EXPECT_EQ(defaultCompare(QString("B"), QString("a")), -1) << "texts compare ordinally";
    EXPECT_EQ(defaultCompare(number(5), number(3)), 1) << "pointers compare by what they point to";
    // A negative number shows that an absent value is not read as 0, which would sort after -9.
    EXPECT_EQ(defaultCompare(std::shared_ptr<int>(), number(-9)), -1);
    EXPECT_EQ(defaultCompare(number(-9), std::shared_ptr<int>()), 1);
    EXPECT_EQ(defaultCompare(std::shared_ptr<int>(), std::shared_ptr<int>()), 0);
    EXPECT_EQ(defaultCompare(std::optional<int>(), std::optional<int>(0)), -1);
}

TEST(DefaultComparison, ATypeWithoutOrderFailsOnlyWhenTwoPresentValuesMeet)
{
    const auto a = std::make_shared<Unordered>();
    const auto b = std::make_shared<Unordered>();
    EXPECT_TRUE(isInvalidArgument([&] { defaultCompare(a, b); }));
    // Comparing an object with itself fails too; identity is no shortcut in the ordering, though
    // it is one in defaultEquals.
    EXPECT_TRUE(isInvalidArgument([&] { defaultCompare(a, a); }));
    // One absent side settles the order, so the missing ordering of the type is never needed.
    EXPECT_EQ(defaultCompare(std::shared_ptr<Unordered>(), a), -1);
}

TEST(DefaultComparison, EqualityByValueOrElseByIdentity)
{
    EXPECT_TRUE(defaultEquals(app("fam", "one"), app("fam", "two"))) << "records are equal by their own rule";
    EXPECT_FALSE(defaultEquals(app("fam"), app("other")));
    EXPECT_FALSE(defaultEquals(app("fam"), AppPtr()));
    EXPECT_TRUE(defaultEquals(AppPtr(), AppPtr()));

    const auto a = std::make_shared<Unordered>();
    EXPECT_TRUE(defaultEquals(a, a));
    EXPECT_FALSE(defaultEquals(a, std::make_shared<Unordered>())) << "without operator== only the same object";
}

TEST(DynamicComparer, UsesItsFunctionOrElseTheDefaultOrdering)
{
    const DynamicComparer<int> natural;
    EXPECT_LT(natural.Compare(1, 2), 0);
    // Compared as numbers; as text, "10" would come before "2".
    EXPECT_GT(natural.Compare(10, 2), 0);

    // Subtracting the other way round reverses the order: for 1 and 2 it gives 2 - 1 = 1, so 1
    // goes after 2.
    const auto reversed = ComparersHelper::GetComparer<int>([](const int& x, const int& y) { return y - x; });
    EXPECT_GT(reversed.Compare(1, 2), 0);
    EXPECT_GT(reversed(1, 2), 0);
    // An empty function passed to the static form also selects the default ordering.
    EXPECT_LT(DynamicComparer<int>::DynamicCompare(1, 2, {}), 0);
}

TEST(DynamicEqualityComparer, UsesItsFunctionOrElseTheValuesOwnEquality)
{
    const DynamicEqualityComparer<AppPtr> own;
    EXPECT_TRUE(own.Equals(app("fam", "one"), app("fam", "two")));
    EXPECT_FALSE(own.Equals(app("fam"), app("other")));
    EXPECT_FALSE(own.Equals(app("fam"), AppPtr()));
    EXPECT_TRUE(isInvalidArgument([&] { own.Equals(AppPtr(), app("fam")); })) << "the fallback needs x";

    // A given function receives absent values itself, so it has to test for them. This one does,
    // and an absent x yields false below instead of a failure.
    const auto byName = ComparersHelper::GetEqualityComparer<AppPtr>(
        [](const AppPtr& x, const AppPtr& y) { return x && y && x->name == y->name; });
    EXPECT_TRUE(byName.Equals(app("a", "same"), app("b", "same")));
    EXPECT_FALSE(byName.Equals(AppPtr(), app("a")));
}

TEST(StringComparerEx, OrdersUnderEachComparison)
{
    // Keeps the current default locale so that it can be restored at the end. The CurrentCulture
    // cases depend on it, and fixing it to US English makes them independent of the machine's
    // settings.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        StringComparison comparison;
        QString x, y;
        int expected;
    };
    // The same pair can change places between modes: "a" against "B" is 1 by character code but -1
    // once case is ignored, and "a" against "A" is 1 ordinally but -1 by culture. The "_" row
    // shows folding to upper case, as a lower-case "a" would sort after that sign.
    const Case cases[] = {
        {StringComparison::Ordinal, "a", "B", 1},
        {StringComparison::Ordinal, "a", "a", 0},
        {StringComparison::Ordinal, "a", "A", 1},
        {StringComparison::OrdinalIgnoreCase, "a", "B", -1},
        {StringComparison::OrdinalIgnoreCase, "Straße", "STRAßE", 0},
        {StringComparison::OrdinalIgnoreCase, "a", "_", -1}, // letters before the signs after 'Z'
        {StringComparison::OrdinalIgnoreCase, "ab", "A", 1},
        {StringComparison::CurrentCulture, "a", "B", -1},
        {StringComparison::CurrentCulture, "a", "A", -1},
        {StringComparison::CurrentCulture, "é", "f", -1},
        {StringComparison::CurrentCultureIgnoreCase, "a", "A", 0},
        {StringComparison::CurrentCultureIgnoreCase, "b", "A", 1},
    };
    for (const Case& c : cases) {
        const StringComparerEx comparer(c.comparison);
        EXPECT_EQ(sign(comparer.Compare(c.x, c.y)), c.expected) << c.x.toStdString() << " " << c.y.toStdString();
        // Equality must agree with the ordering: two texts are equal exactly when Compare gives 0.
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.expected == 0) << c.x.toStdString() << " " << c.y.toStdString();
        // A null QString and an empty one are different here. These checks do not use the row's
        // texts, but inside the loop they run for all four modes.
        EXPECT_EQ(sign(comparer.Compare(QString(), QString(""))), -1) << "the absent string orders first";
        EXPECT_EQ(comparer.Compare(QString(), QString()), 0);
        EXPECT_FALSE(comparer.Equals(c.x, QString()));
        // An absent x is refused, while an absent y in the line above gives false.
        EXPECT_TRUE(isInvalidArgument([&] { comparer.Equals(QString(), c.y); }));
    }
    QLocale::setDefault(previous);
}
