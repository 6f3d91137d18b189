#pragma once

#include <QByteArray>

#include <cstdint>

namespace Korvan {

using SINT32 = std::int32_t;

class IValue;

/// Turns a value into display text and back (the model plug-in's conversion for parameters).
class IValueStringRepresentation
{
public:
    /// Writes the display text of the value's current value, NUL-terminated, into at most
    /// `capacity` bytes.
    virtual bool valueToText(IValue *value, char *buffer, int capacity) = 0;
    /// Converts the text and stores the result in the value (without notifying).
    virtual bool textToValue(IValue *value, const char *text) = 0;
    virtual void destroy() = 0;

protected:
    ~IValueStringRepresentation() = default;
};

/// One datum mirrored from the mixer: a parameter, a meter reading, a status or a function result.
class IValue
{
public:
    virtual SINT32 key() const = 0;
    virtual void setKey(SINT32 key) = 0;
    virtual SINT32 value() const = 0;
    virtual void setValueSilently(SINT32 value) = 0;
    virtual SINT32 minimum() const = 0;
    virtual void setMinimum(SINT32 minimum) = 0;
    virtual SINT32 maximum() const = 0;
    virtual void setMaximum(SINT32 maximum) = 0;
    /// (value − minimum) / (maximum − minimum), 0 when the range is empty.
    virtual float normalisedValue() const = 0;
    /// Stores truncate((maximum − minimum) × x) + minimum for 0 ≤ x ≤ 1; notifies in any case.
    virtual void setNormalisedValue(float x) = 0;
    virtual void setValue(SINT32 value, bool notify) = 0;
    virtual void setDefault(SINT32 value) = 0;
    virtual SINT32 defaultValue() const = 0;
    /// Stores a text; notifies (with value 0) when asked.
    virtual void setText(const QByteArray &text, bool notify) = 0;
    virtual QByteArray text() const = 0;
    virtual bool valueToText(char *buffer, int capacity) = 0;
    virtual bool textToValue(const char *text, bool notify) = 0;
    virtual void reportError() = 0;

protected:
    ~IValue() = default;
};

/// A value that can carry a text representation.
class IStringRepresentationTarget
{
public:
    virtual void setRepresentation(IValueStringRepresentation *representation) = 0;
    virtual IValueStringRepresentation *representation() const = 0;

protected:
    ~IStringRepresentationTarget() = default;
};

} // namespace Korvan
