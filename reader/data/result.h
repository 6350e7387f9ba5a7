#pragma once

#include <QString>

#include <optional>
#include <utility>

// A value or a message: how the core hands back failures it does not show itself.
template <typename T> class Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    static Result failure(QString message)
    {
        Result r;
        r.m_error = std::move(message);
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    T &operator*() & { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    const QString &error() const { return m_error; }
    // The value, or the fallback after a failure whose message the caller does not need.
    T valueOr(T fallback) const & { return ok() ? *m_value : std::move(fallback); }

private:
    Result() = default;
    std::optional<T> m_value;
    QString m_error;
};
