/*
 * Turns key events and the on/off states of three effects into decisions for the caller. Press and
 * release work as a pair through m_marks, while the preset and selection functions depend on their
 * arguments alone. Preset steps are maps with an "op", listed in the order they are to be carried
 * out; nothing is executed here.
 */
#include "StreamDeckKeys.h"

#include <QVariantMap>

namespace {

QVariantMap switchStep(int effect, int value)
{
    return {{QStringLiteral("op"), QStringLiteral("switch")}, {QStringLiteral("effect"), effect},
            {QStringLiteral("value"), value}};
}

QVariantMap step(const char *op)
{
    return {{QStringLiteral("op"), QString::fromLatin1(op)}};
}

} // namespace

StreamDeckKeys::StreamDeckKeys(QObject *parent) : QObject(parent) {}

bool StreamDeckKeys::press(Key key, bool on)
{
    if (key < 0 || key >= NumberOfKeys || on)
        return false;
    // The mark makes the release of this same press do nothing. With the function off, a tap gives
    // press true and release false; with it on, press false and release true.
    m_marks[key] = true;
    return true;
}

bool StreamDeckKeys::release(Key key)
{
    if (key < 0 || key >= NumberOfKeys)
        return false;
    const bool acts = !m_marks[key];
    m_marks[key] = false;
    return acts;
}

bool StreamDeckKeys::marked(Key key) const
{
    return key >= 0 && key < NumberOfKeys && m_marks[key];
}

QVariantList StreamDeckKeys::presetKeySteps(bool px01, bool sameName, bool a, bool b, bool c)
{
    QVariantList steps;
    if (px01) {
        // The PX01 has three effect buttons; the key works on the first and frees it of the others.
        if (!sameName) {
            // With only b on, the steps are effect 1 off, effect 0 on, send, current. If a is
            // already on, b and c are left as they are.
            if (!a) {
                if (b)
                    steps << switchStep(1, 0);
                else if (c)
                    steps << switchStep(2, 0);
                steps << switchStep(0, 1);
            }
            steps << step("send") << step("current");
        } else if (!a) {
            steps << switchStep(0, 1) << step("current");
        } else if (b) {
            // One effect per key press: with all three on, successive presses clear effect 1, then
            // 2, then 0.
            steps << switchStep(1, 0);
        } else if (c) {
            steps << switchStep(2, 0);
        } else {
            steps << switchStep(0, 0);
        }
        return steps;
    }
    if (!sameName) {
        steps << step("send") << step("current");
        if (!a)
            steps << switchStep(0, 1);
        return steps;
    }
    const std::array<bool, 3> on{a, b, c};
    for (int effect = 0; effect < 3; ++effect) {
        // Here every active effect goes off at once; only when none was on does the key switch
        // effect 0 on.
        if (on[std::size_t(effect)])
            steps << switchStep(effect, 0);
    }
    if (steps.isEmpty())
        steps << switchStep(0, 1);
    return steps;
}

QString StreamDeckKeys::selection(bool a, bool b, bool c)
{
    const QString name = selector(a, b, c);
    return name.isEmpty() ? QStringLiteral("Off") : name;
}

QString StreamDeckKeys::selector(bool a, bool b, bool c)
{
    // The lowest active effect wins, so b and c together give "Game Effect 2".
    if (a)
        return QStringLiteral("Game Effect 1");
    if (b)
        return QStringLiteral("Game Effect 2");
    if (c)
        return QStringLiteral("Game Effect 3");
    return {};
}
