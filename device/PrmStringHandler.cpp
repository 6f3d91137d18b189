/*
 * Lets the plug-in convert between a parameter's number and its display text. Both directions
 * first turn the value's key into an element and sub address through the controller, and a failed
 * step leaves the caller's buffer or value untouched.
 */
#include "PrmStringHandler.h"

#include "api/IModelPlugin.h"

#include <cstring>

using namespace px::driver;

bool PrmStringHandler::valueToText(Korvan::IValue *value, char *buffer, int capacity)
{
    std::uint16_t element = 0, sub = 0;
    IModelPlugin *plugin = m_controller.plugin();
    if (!value || !buffer || capacity <= 0 || !plugin || !m_controller.addressOf(value->key(), element, sub))
        return false;
    char text[256] = {};
    if (failed(plugin->valueToText(element, sub, value->value(), text, sizeof text)))
        return false;
    // Leaves room for the terminator: a capacity of 8 keeps at most 7 bytes of text.
    const std::size_t length = std::min(std::strlen(text), std::size_t(capacity - 1));
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return true;
}

bool PrmStringHandler::textToValue(Korvan::IValue *value, const char *text)
{
    std::uint16_t element = 0, sub = 0;
    IModelPlugin *plugin = m_controller.plugin();
    if (!value || !text || !plugin || !m_controller.addressOf(value->key(), element, sub))
        return false;
    std::int32_t converted = 0;
    if (failed(plugin->textToValue(element, sub, text, &converted)))
        return false;
    // Silent, because MyValue::textToValue() signals afterwards if its caller asked for that.
    value->setValueSilently(converted);
    return true;
}
