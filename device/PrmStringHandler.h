#pragma once

#include "IParameterAddressing.h"
#include "IValue.h"

/// The text representation of every parameter value: the model plug-in's display texts.
class PrmStringHandler final : public Korvan::IValueStringRepresentation
{
public:
    explicit PrmStringHandler(const IParameterAddressing &controller) : m_controller(controller) {}

    bool valueToText(Korvan::IValue *value, char *buffer, int capacity) override;
    bool textToValue(Korvan::IValue *value, const char *text) override;
    void destroy() override {}

private:
    const IParameterAddressing &m_controller;
};
