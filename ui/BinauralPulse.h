#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The breathing of the chat space's selected point: a brightness that rises from 0 to 1 and
/// falls back in `halfPeriod` ms each way, endlessly, while running.
///
/// It advances in steps of `stepInterval` ms rather than every frame: each step redraws the whole
/// window, which on software GL is what the scene costs at rest. The default of 400 ms (dark,
/// half, full, half, dark again) keeps the chat-space screen under 5 % of a core there; a step
/// every 100 ms would cost four times that.
class BinauralPulse : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int halfPeriod READ halfPeriod WRITE setHalfPeriod NOTIFY halfPeriodChanged)
    Q_PROPERTY(int stepInterval READ stepInterval WRITE setStepInterval NOTIFY stepIntervalChanged)
    Q_PROPERTY(double brightness READ brightness NOTIFY brightnessChanged)

public:
    static constexpr int kHalfPeriod = 800;
    static constexpr int kStepInterval = 400;

    explicit BinauralPulse(QObject *parent = nullptr);

    bool running() const { return m_timer.isActive(); }
    void setRunning(bool running);
    int halfPeriod() const { return m_halfPeriod; }
    void setHalfPeriod(int ms);
    int stepInterval() const { return m_timer.interval(); }
    void setStepInterval(int ms);
    double brightness() const { return m_brightness; }

    /// The brightness `ms` after a pulse began: 0 at the start, 1 after one half period, 0 again
    /// after two; negative or non-finite times give 0.
    Q_INVOKABLE static double brightnessAt(double ms, int halfPeriod = kHalfPeriod);

    /// Begins again from dark (another point was selected).
    Q_INVOKABLE void restart();

signals:
    void runningChanged();
    void halfPeriodChanged();
    void stepIntervalChanged();
    void brightnessChanged();

private:
    void step();
    void setBrightness(double brightness);

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_halfPeriod = kHalfPeriod;
    double m_brightness = 0.0;
};
