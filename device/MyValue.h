/*
 * Keeps a number with its range, default, text and key, and tells receivers about changes. The
 * setters that take a notify flag signal only on request, while setNormalisedValue() does not ask.
 * Range limits describe the value but are not enforced on it.
 */
#pragma once

#include "IValue.h"

#include <QObject>

/// The value object of the device layer: Korvan::IValue with Qt signals.
class MyValue : public QObject, public Korvan::IValue, public Korvan::IStringRepresentationTarget
{
    Q_OBJECT

public:
    explicit MyValue(QObject *parent = nullptr) : QObject(parent) {}

    Korvan::SINT32 key() const override { return m_key; }
    void setKey(Korvan::SINT32 key) override { m_key = key; }
    Korvan::SINT32 value() const override { return m_value; }
    // Lets PrmStringHandler store a converted number while textToValue() decides whether to
    // signal.
    void setValueSilently(Korvan::SINT32 value) override { m_value = value; }
    Korvan::SINT32 minimum() const override { return m_minimum; }
    // A new limit neither moves the current value into the range nor emits a signal.
    void setMinimum(Korvan::SINT32 minimum) override { m_minimum = minimum; }
    Korvan::SINT32 maximum() const override { return m_maximum; }
    void setMaximum(Korvan::SINT32 maximum) override { m_maximum = maximum; }
    float normalisedValue() const override;
    void setNormalisedValue(float x) override;
    void setValue(Korvan::SINT32 value, bool notify) override;
    void setDefault(Korvan::SINT32 value) override { m_default = value; }
    Korvan::SINT32 defaultValue() const override { return m_default; }
    void setText(const QByteArray &text, bool notify) override;
    QByteArray text() const override { return m_text; }
    bool valueToText(char *buffer, int capacity) override;
    bool textToValue(const char *text, bool notify) override;
    void reportError() override { emit notifyError(); }

    void setRepresentation(Korvan::IValueStringRepresentation *representation) override
    {
        // Borrowed, not owned: whoever destroys the representation must first set null here, as
        // PrmValueController::teardown() does.
        m_representation = representation;
    }
    Korvan::IValueStringRepresentation *representation() const override { return m_representation; }

signals:
    // Emitted before notifyChange; it passes the object, so a receiver can also read the text.
    void notifyChange1(Korvan::IValue *value, Korvan::SINT32 key);
    void notifyChange(Korvan::SINT32 value);
    // Does not go through the guard, so an error raised while a change is being signalled still
    // gets out.
    void notifyError();

private:
    /// Emits the change signals unless a receiver of them is changing the value again.
    void notify(Korvan::SINT32 reported);

    Korvan::SINT32 m_minimum = 0;
    Korvan::SINT32 m_maximum = 0;
    Korvan::SINT32 m_value = 0;
    Korvan::SINT32 m_default = 0;
    QByteArray m_text;
    Korvan::IValueStringRepresentation *m_representation = nullptr;
    // MyValueContainer::insert() overwrites it, and find() compares against it.
    Korvan::SINT32 m_key = 0;
    // True while the change signals are being emitted.
    bool m_guard = false;
};
