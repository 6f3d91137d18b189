#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

/// The Stream Deck keys' rules: press tracking, so that a key held down and released acts once
/// (the press that switches a function on marks the key, and its release then only clears the
/// mark), the game effect preset key, and the name of the game effect selection.
class StreamDeckKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Key {
        VoiceChanger,
        VoiceChangerPreset,
        GameEffect,
        GameEffectPreset,
        PanelMicMute,
        NumberOfKeys
    };
    Q_ENUM(Key)

    explicit StreamDeckKeys(QObject *parent = nullptr);

    /// The key went down while its function was `on`. True: switch it on (the key is marked).
    Q_INVOKABLE bool press(Key key, bool on);
    /// The key came up. True: the release acts (it was not marked); the mark is cleared.
    Q_INVOKABLE bool release(Key key);
    Q_INVOKABLE bool marked(Key key) const;

    /// The steps of the game effect preset key's release, in order, for a key whose preset
    /// `sameName` as the current one, with effects A, B, C `on`. Each step is a map:
    /// {"op": "switch", "effect": 0|1|2, "value": 0|1}, {"op": "send"} (tell the plug-in the
    /// preset of "Game Effect 1") or {"op": "current"} (make the key's preset the current one).
    Q_INVOKABLE static QVariantList presetKeySteps(bool px01, bool sameName, bool a, bool b, bool c);

    /// "Game Effect 1", "2" or "3" for the first effect that is on, "Off" when none is.
    Q_INVOKABLE static QString selection(bool a, bool b, bool c);
    /// As `selection`, but empty when none is on.
    Q_INVOKABLE static QString selector(bool a, bool b, bool c);

private:
    std::array<bool, NumberOfKeys> m_marks{};
};
