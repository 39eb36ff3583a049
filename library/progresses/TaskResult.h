#pragma once

#include "ProgressInfo.h"

#include <QString>

#include <any>
#include <exception>
#include <optional>

namespace OrvHelper::Progresses {

// What a long operation hands back when it ends, instead of raising an error. TaskResult<> is the
// record with an untyped result.
template <typename T = std::any> class TaskResult {
public:
    QString ResultString; // resource key of the reason the operation gave up early; empty otherwise
    QString Msg;          // free message text
    bool Success = false; // set by the operation once it has done its work
    T Result{};
    std::optional<double> SuccessedProgress; // items of a batch that succeeded
    std::optional<double> Count;             // items of the batch

    // The error the operation caught; empty for none.
    const std::exception_ptr& Exception() const noexcept { return m_exception; }
    // Storing an error clears Success. Setting Success afterwards is not prevented: the error stays.
    void setException(std::exception_ptr exception)
    {
        m_exception = std::move(exception);
        if (m_exception)
            Success = false;
    }

    std::optional<double> GetSuccessedPercentage(std::optional<int> round) const
    {
        return ProgressInfo::_getPercentage(SuccessedProgress, Count, round);
    }

private:
    std::exception_ptr m_exception;
};

} // namespace OrvHelper::Progresses
