#pragma once

namespace vorlani {

template <class Value, class... Candidates>
constexpr bool exists_in_list([[maybe_unused]] const Value& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

/// A fraction, 0.5 for half; 0 when there is no whole.
constexpr double percentage(double whole, double part) { return whole == 0 ? 0 : part / whole; }

/// 0 counts as divisible by nothing.
constexpr bool divisible_by(int number, int divisor) { return number != 0 && divisor != 0 && number % divisor == 0; }

}  // namespace vorlani
