/*
 * Implements the changes of a value and sends their signals through notify().
 */
#include "MyValue.h"

float MyValue::normalisedValue() const
{
    // An empty range would divide by zero below.
    if (m_maximum == m_minimum)
        return 0.0f;
    return float(double(m_value) - m_minimum) / float(double(m_maximum) - m_minimum);
}

void MyValue::setNormalisedValue(float x)
{
    // A position outside 0 to 1, or NaN, leaves the value alone, yet the signals still go out. In
    // a range of 100 to 300, 0.25 stores 50 + 100 = 150.
    if (x >= 0.0f && x <= 1.0f)
        m_value = Korvan::SINT32((double(m_maximum) - m_minimum) * double(x)) + m_minimum;
    notify(m_value);
}

void MyValue::setValue(Korvan::SINT32 value, bool notifying)
{
    m_value = value;
    if (notifying)
        notify(m_value);
}

void MyValue::setText(const QByteArray &text, bool notifying)
{
    m_text = text;
    // A text has no number to report, so notifyChange carries 0.
    if (notifying)
        notify(0);
}

bool MyValue::valueToText(char *buffer, int capacity)
{
    return m_representation && buffer && capacity > 0 && m_representation->valueToText(this, buffer, capacity);
}

bool MyValue::textToValue(const char *text, bool notifying)
{
    if (!m_representation || !text || !m_representation->textToValue(this, text))
        return false;
    if (notifying)
        notify(m_value);
    return true;
}

void MyValue::notify(Korvan::SINT32 reported)
{
    if (m_guard)
        return;
    // A direct receiver that sets the value again changes m_value but starts no second round of
    // signals, which could otherwise recurse without end.
    m_guard = true;
    emit notifyChange1(this, m_key);
    emit notifyChange(reported);
    m_guard = false;
}
