#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform::detail {

// The result of work done on another thread, or its error, to hand back to the waiting caller as
// the very value or error.
template <typename Result> struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
    std::exception_ptr error;
};

template <typename Work, typename Result = std::invoke_result_t<Work>> Outcome<Result> capture(Work& work)
{
    Outcome<Result> outcome;
    try {
        if constexpr (std::is_void_v<Result>) {
            work();
            outcome.value = true;
        } else {
            outcome.value.emplace(work());
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

template <typename Result> Result unwrap(Outcome<Result>&& outcome)
{
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<Result>)
        return std::move(*outcome.value);
}

} // namespace platform::detail
