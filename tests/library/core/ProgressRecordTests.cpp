#include "library/progresses/ProgressInfo.h"
#include "library/progresses/TaskResult.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using OrvHelper::Progresses::ProgressInfo;
using OrvHelper::Progresses::TaskResult;

namespace {

struct QuotientCase {
    std::optional<double> progress;
    std::optional<double> count;
    std::optional<int> round;
    std::optional<double> quotient;
    std::optional<double> percentage;
};

TEST(ProgressInfo, QuotientsFollowTheTable)
{
    const std::optional<double> none;
    const QuotientCase cases[] = {
        {1, 3, 2, 0.33, 33.33},
        {5, 0, 2, 0.0, 0.0}, // no division by zero
        {5, 0, none, 0.0, 0.0},
        {none, 3, 2, none, none}, // absent progress
        {3, none, 2, none, none}, // absent count
        {1, 8, 2, 0.12, 12.5},    // 0.125: halfway goes to the even neighbour
        {3, 8, 2, 0.38, 37.5},    // 0.375
        {1, 8, 0, 0.0, 12.0},     // round 0 gives a whole number; 12.5 goes to 12
        {3, 2, 0, 2.0, 150.0},    // 1.5 goes to 2
        {-3, 2, 0, -2.0, -150.0},
        {3, -4, 2, -0.75, -75.0}, // a negative count divides normally
        {2, 3, none, 2.0 / 3.0, 2.0 / 3.0 * 100},
    };
    for (const QuotientCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress.value_or(-99) << "/" << c.count.value_or(-99) << " round "
                                        << c.round.value_or(-99));
        EXPECT_EQ(ProgressInfo::_divideProgressByCount(c.progress, c.count, c.round), c.quotient);
        EXPECT_EQ(ProgressInfo::_getPercentage(c.progress, c.count, c.round), c.percentage);
    }
}

TEST(ProgressInfo, InstanceFormsReadTheirOwnFields)
{
    ProgressInfo report;
    EXPECT_FALSE(report.IsProgressDeterminate());
    EXPECT_FALSE(report.IsSuccessedProgressDeterminate());
    EXPECT_FALSE(report.DivideProgressByCount(2).has_value());

    report.Progress = 3;
    EXPECT_FALSE(report.IsProgressDeterminate());
    EXPECT_FALSE(report.DivideProgressByCount(2).has_value());
    EXPECT_FALSE(report.GetPercentage(2).has_value());

    report.Count = 4;
    report.SuccessedProgress = 1;
    EXPECT_TRUE(report.IsProgressDeterminate());
    EXPECT_TRUE(report.IsSuccessedProgressDeterminate());
    EXPECT_EQ(report.DivideProgressByCount(2), 0.75);
    EXPECT_EQ(report.GetPercentage(std::nullopt), 75.0);
    EXPECT_EQ(report.DivideSuccessedProgressByCount(2), 0.25);
    EXPECT_EQ(report.GetSuccessedPercentage(0), 25.0);

    report.Progress = 0; // zero is a value, not an absence
    EXPECT_TRUE(report.IsProgressDeterminate());
    EXPECT_EQ(report.DivideProgressByCount(2), 0.0);
}

TEST(ProgressInfo, NegativeRoundIsRefused)
{
    EXPECT_THROW(ProgressInfo::_divideProgressByCount(1, 3, -1), platform::Error);
}

TEST(TaskResult, StartsEmpty)
{
    const TaskResult<QString> text;
    EXPECT_FALSE(text.Success);
    EXPECT_TRUE(text.Result.isEmpty());
    EXPECT_TRUE(text.ResultString.isEmpty());
    EXPECT_FALSE(text.Exception());
    EXPECT_FALSE(text.SuccessedProgress.has_value());
    EXPECT_FALSE(text.Count.has_value());

    const TaskResult<bool> flag;
    EXPECT_FALSE(flag.Result);
    const TaskResult<> untyped;
    EXPECT_FALSE(untyped.Result.has_value());
    EXPECT_FALSE(untyped.GetSuccessedPercentage(2).has_value());
}

TEST(TaskResult, StoringAnErrorClearsSuccessOnlyWhenThereIsOne)
{
    const std::exception_ptr error = std::make_exception_ptr(std::runtime_error("disk gone"));

    TaskResult<bool> result;
    result.Success = true;
    result.setException(nullptr);
    EXPECT_TRUE(result.Success); // an empty error changes nothing
    result.setException(error);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Exception(), error);

    // Success set afterwards stands, and the error stays with it.
    TaskResult<bool> later;
    later.setException(error);
    later.Success = true;
    EXPECT_TRUE(later.Success);
    EXPECT_EQ(later.Exception(), error);
}

TEST(TaskResult, SuccessedPercentage)
{
    TaskResult<bool> result;
    result.SuccessedProgress = 1;
    result.Count = 3;
    EXPECT_EQ(result.GetSuccessedPercentage(2), 33.33);
    result.Count = 0;
    EXPECT_EQ(result.GetSuccessedPercentage(2), 0.0);
}

} // namespace
