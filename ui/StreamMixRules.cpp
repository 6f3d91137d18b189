/*
 * Stateless rules, each computed from its arguments alone; link, mute and monitor values count
 * only as zero or non-zero.
 */
#include "StreamMixRules.h"

#include "protocol/ModelConfig.h"

StreamMixRules::StreamMixRules(QObject *parent) : QObject(parent) {}

bool StreamMixRules::hasKnobLink(int productID)
{
    return productID == px::protocol::kProductIdPX02;
}

bool StreamMixRules::levelMovable(bool hasLink, int linkValue)
{
    // A row without a knob link is movable whatever linkValue holds.
    return !(hasLink && linkValue != 0);
}

bool StreamMixRules::meterLive(int muteValue)
{
    return muteValue == 0;
}

QString StreamMixRules::monitorIcon(int monitorSelect, int monitorOn)
{
    const bool lit = monitorOn != 0;
    // Any select value other than 0 shows the speaker artwork.
    if (monitorSelect == 0)
        return lit ? QStringLiteral("qrc:/images/btn_hp_on.svg") : QStringLiteral("qrc:/images/btn_hp_off.svg");
    return lit ? QStringLiteral("qrc:/images/btn_spk_on.svg") : QStringLiteral("qrc:/images/btn_spk_off.svg");
}

StreamMixRules::UsbStep StreamMixRules::usbRequest(bool on, bool noticeSuppressed)
{
    if (!on)
        return WriteOff;
    return noticeSuppressed ? WriteOn : AskFirst;
}
