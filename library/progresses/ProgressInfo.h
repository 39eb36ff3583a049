#pragma once

#include <QString>

#include <any>
#include <optional>

namespace OrvHelper::Progresses {

// One progress report of a long operation. The operation makes a new report for every step and
// never changes one it has sent, so the receiver may read it on any thread.
struct ProgressInfo {
    std::optional<double> Progress;          // items done so far
    std::optional<double> SuccessedProgress; // items that succeeded so far
    std::optional<double> Count;             // total number of items
    bool DoNotAllowCancel = false;           // the receiver offers no cancel command while this is shown
    QString Text;                            // the line shown to the user
    std::any Tag;                            // a free value passed along

    bool IsProgressDeterminate() const { return Progress && Count; }
    bool IsSuccessedProgressDeterminate() const { return SuccessedProgress && Count; }

    std::optional<double> DivideProgressByCount(std::optional<int> round) const;
    std::optional<double> DivideSuccessedProgressByCount(std::optional<int> round) const;
    std::optional<double> GetPercentage(std::optional<int> round) const;
    std::optional<double> GetSuccessedPercentage(std::optional<int> round) const;

    // progress / count (0 when count is 0), rounded to `round` decimal places with halfway values going
    // to the even neighbour; none when either is absent. A negative `round` is an InvalidArgument error.
    static std::optional<double> _divideProgressByCount(std::optional<double> _progress, std::optional<double> _count,
                                                        std::optional<int> round);
    // The same quotient times 100 (divided first), rounded in the same way.
    static std::optional<double> _getPercentage(std::optional<double> _progress, std::optional<double> _count,
                                                std::optional<int> round);
};

} // namespace OrvHelper::Progresses
