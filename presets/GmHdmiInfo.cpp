/*
 * Turns ten numeric HDMI codes into display texts for QML. Each invokable passes its index to
 * current(), which takes a fresh snapshot from DeviceContext and hands the code to text(), along
 * with the Lfe code that the channel text needs.
 */
#include "GmHdmiInfo.h"

#include "DeviceContext.h"

#include <QJSEngine>

#include <map>

GmHdmiInfo *GmHdmiInfo::instance()
{
    static GmHdmiInfo object;
    return &object;
}

GmHdmiInfo *GmHdmiInfo::create(QQmlEngine *, QJSEngine *)
{
    GmHdmiInfo *object = instance();
    // The object is a function-local static, so the QML engine must not take ownership and delete
    // it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

QString GmHdmiInfo::text(int index, int code, int lfeCode)
{
    using Table = std::map<int, const char *>;
    // The rows follow the order of HDMI_Info_Table_Index, whose values are the subscripts.
    static const Table tables[10] = {
        {{0, "480i"}, {1, "576i"}, {2, "480p"}, {3, "576p"}, {4, "720p"}, {5, "1080i"}, {6, "1080p"}, {7, "VGA"},
         {8, "4K"}, {126, "Unknown"}, {127, "No Signal"}},
        {{0, "24Hz"}, {1, "25Hz"}, {2, "30Hz"}, {3, "50Hz"}, {4, "60Hz"}, {127, "-"}},
        {{0, "RGB"}, {1, "YCbCr"}, {2, "xvYCC"}, {127, "No Signal"}},
        {{0, "4:2:2"}, {1, "4:4:4"}, {2, "4:2:0"}, {127, "-"}},
        {{0, "24bit"}, {1, "30bit"}, {2, "36bit"}, {127, "-"}},
        {{0, "SDR"}, {1, "HDR10"}, {2, "HLG"}, {126, "Unknown"}, {127, "No Signal"}},
        {{0, "44.1kHz"}, {1, "48kHz"}, {2, "88.2kHz"}, {3, "96kHz"}, {4, "176.4kHz"}, {5, "192kHz"}, {126, "Unknown"},
         {127, "-"}},
        {{0, "1ch"}, {1, "1ch"}, {126, "Unknown"}, {127, "No Signal"}},
        {{0, "No"}, {1, "Yes"}},
        {{0, "Off"}, {1, "On"}, {127, "No Signal"}},
    };
    if (index < 0 || index > 9)
        return {};
    // Built instead of looked up: code 5 gives "5.1ch" with lfeCode 1 and "5ch" with 0.
    if (index == AudioChannel && code >= 2 && code <= 7)
        return QString::number(code) + (lfeCode == 1 ? QStringLiteral(".1") : QString()) + QStringLiteral("ch");
    const auto it = tables[index].find(code);
    return it == tables[index].end() ? QString() : QString::fromLatin1(it->second);
}

QString GmHdmiInfo::current(int index) const
{
    const auto device = DeviceContext::current();
    if (!device || device->hdmi.size() < 10)
        return {};
    // Codes are signed: byte 0xFF becomes -1, which no table lists, so its text is empty.
    const auto code = [&device](int i) { return int(qint8(device->hdmi[i])); };
    return text(index, code(index), code(Lfe));
}
