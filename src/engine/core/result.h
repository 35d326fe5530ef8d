#pragma once

// Failures travel as values: the engine and the game throw nothing to their callers. A Result holds either
// a value or a message fit for a log line (never a quote of the input, which may hold a secret).

#include <optional>
#include <string>
#include <utility>

namespace Velmo::Engine {

struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}                    // NOLINT(google-explicit-constructor)
    Result(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT(google-explicit-constructor)

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return *value_; }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }

    // Empty when Ok().
    const std::string& Error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

// A Result that carries no value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure)
        : error_(std::move(failure.message)), ok_(false) {}  // NOLINT(google-explicit-constructor)

    static Status Success() { return {}; }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
    bool ok_ = true;
};

}  // namespace Velmo::Engine
