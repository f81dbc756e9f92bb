#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace core {

// A value of any kind, as the safe conversions and database fields hand
// them around: nothing yet (Empty), a field without value (Null), a Boolean, a
// whole number, a Double, a text or a date. The safe conversions of zPBComProc
// accept it; database rows are made of it.
class Variant
{
public:
    enum class Type { Empty, Null, Boolean, Integer, Double, String, DateTime };

    struct NullTag {};

    Variant() = default;
    static Variant null() { Variant v; v.m_value = NullTag{}; return v; }
    Variant(bool b) : m_value(b) {}
    Variant(int i) : m_value(std::int64_t(i)) {}
    Variant(std::int64_t i) : m_value(i) {}
    Variant(double d) : m_value(d) {}
    Variant(const QString &s) : m_value(s) {}
    Variant(const char *s) : m_value(QString::fromUtf8(s)) {}
    Variant(const QDateTime &t) : m_value(t) {}

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }

    bool toBool() const { return std::get<bool>(m_value); }
    std::int64_t toInteger() const { return std::get<std::int64_t>(m_value); }
    double toDouble() const { return std::get<double>(m_value); }
    const QString &toString() const { return std::get<QString>(m_value); }
    const QDateTime &toDateTime() const { return std::get<QDateTime>(m_value); }

    friend bool operator==(const Variant &, const Variant &) = default;

private:
    std::variant<std::monostate, NullTag, bool, std::int64_t, double, QString, QDateTime> m_value;

    friend bool operator==(NullTag, NullTag) { return true; }
};

} // namespace core
