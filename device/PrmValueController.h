#pragma once

#include "IParameterAddressing.h"
#include "PrmIdContainer.h"
#include "PrmStringHandler.h"
#include "ValueControllerBase.h"

#include <memory>

/// The parameter values of the current device: built from the plug-in's memory image, written
/// back when the computer changes them, and updated from the unit's reports.
class PrmValueController final : public ValueControllerBase, public IParameterAddressing
{
    Q_OBJECT

public:
    PrmValueController(Hardware &hardware, QObject *valueParent);

    bool init() override;
    void teardown() override;

    MyValue *findValue(int index, int channel, int sub) const;
    /// The unit changed a value (report A); ignored while the value is being written.
    void reportA(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text);
    /// The unit changed a value's range (report B), stored silently.
    void reportB(std::uint16_t element, std::uint16_t sub, std::int32_t minimum, std::int32_t maximum,
                 std::int32_t defaultValue);
    const px::device::PrmIdContainer *ids() const { return m_ids.get(); }

    bool addressOf(std::int32_t key, std::uint16_t &element, std::uint16_t &sub) const override;
    px::driver::IModelPlugin *plugin() const override;

protected:
    void onValueChanged(Korvan::IValue *value, Korvan::SINT32 key) override;

private:
    void build();
    /// The parameter index and channel whose elements hold `element`, or −1.
    int indexOfElement(std::uint16_t element, int &channel) const;
    bool isText(std::uint16_t element) const;
    QByteArray readText(std::uint16_t element, std::uint16_t sub) const;
    bool write(MyValue &value, std::uint16_t element, std::uint16_t sub);

    std::unique_ptr<px::device::PrmIdContainer> m_ids;
    std::unique_ptr<PrmStringHandler> m_strings;
    QList<std::int32_t> m_inProgress;
    // The parameter observer attachments, undone at teardown.
    QList<std::pair<std::uint16_t, std::uint16_t>> m_observed;
};
