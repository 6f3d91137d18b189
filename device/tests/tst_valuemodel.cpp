/*
 * Exercises the value layer inside the test process, without a virtual unit. Values are set as a
 * normalised number, an integer or text, and their signals are recorded; keys packed from four
 * numbers are registered, resolved and used to find values in a container. For text, a value asks
 * its representation, which gets the plug-in and the element from a fixed address. The event
 * driver test posts from a second thread and lets this thread's event loop deliver the calls. The
 * tests share no state and may run in any order.
 */
#include "MyEventDriver.h"
#include "MyValue.h"
#include "MyValueContainer.h"
#include "PluginFixture.h"
#include "PrmStringHandler.h"
#include "TagContainer.h"

#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"

#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Counts the events a driver hands over, and where.
class CountingHandler final : public MyEventHandler
{
public:
    void handle(MyEvent *) override
    {
        ++calls;
        threads.insert(QThread::currentThread());
    }
    // A plain int is enough as long as the calls arrive on one thread, which the set beside it
    // lets the test confirm.
    int calls = 0;
    QSet<QThread *> threads;
};

// The address behind one parameter value, for the text representation.
class FixedAddress final : public IParameterAddressing
{
public:
    // The plug-in is borrowed and has to outlive this object.
    FixedAddress(px::driver::IModelPlugin *plugin, std::uint16_t element) : m_plugin(plugin), m_element(element) {}
    // The key is ignored: each one leads to the same element with sub 0, so the value under test
    // needs no key of its own.
    bool addressOf(std::int32_t, std::uint16_t &element, std::uint16_t &sub) const override
    {
        element = m_element;
        sub = 0;
        return true;
    }
    px::driver::IModelPlugin *plugin() const override { return m_plugin; }

private:
    px::driver::IModelPlugin *m_plugin;
    std::uint16_t m_element;
};

} // namespace

// Values, their containers and keys, the text representation and the event driver.
class TestValueModel : public QObject
{
    Q_OBJECT

private slots:
    void normalisedValues_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("set");
        QTest::addColumn<int>("stored");
        QTest::addColumn<float>("normalised");
        // The number is scaled over the range: -10 + 0.5 * 20 gives 0, and (0 + 10) / 20 gives 0.5
        // again.
        QTest::newRow("centre of a symmetric range") << -10 << 10 << 7 << 0.5f << 0 << 0.5f;
        // 0.5 * 3 is 1.5 and loses its fraction, so 1 is stored and reads back as a third, not as
        // the 0.5 that was set.
        QTest::newRow("truncated") << 0 << 3 << 0 << 0.5f << 1 << 1.0f / 3.0f;
        // With equal limits there is no span to divide by; the normalised value is then 0.
        QTest::newRow("empty range") << 5 << 5 << 5 << 0.5f << 5 << 0.0f;
        // A number outside 0 to 1 is ignored and not clamped: clamping 1.5 would have stored 10,
        // but the 4 stays. The limit 1.0 itself is accepted, as the last row shows.
        QTest::newRow("above 1 leaves the value") << 0 << 10 << 4 << 1.5f << 4 << 0.4f;
        QTest::newRow("below 0 leaves the value") << 0 << 10 << 4 << -0.1f << 4 << 0.4f;
        QTest::newRow("top") << -60 << 10 << 0 << 1.0f << 10 << 1.0f;
    }

    void normalisedValues()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(float, set);
        QFETCH(int, stored);
        QFETCH(float, normalised);
        MyValue subject;
        subject.setMinimum(minimum);
        subject.setMaximum(maximum);
        // Set silently and before the spy exists, so the one change counted below belongs to
        // setNormalisedValue().
        subject.setValueSilently(value);
        QSignalSpy changes(&subject, &MyValue::notifyChange);
        subject.setNormalisedValue(set);
        QCOMPARE(subject.value(), stored);
        QCOMPARE(changes.count(), 1); // notified even when nothing was stored
        QCOMPARE(subject.normalisedValue(), normalised);
    }

    void notificationsInOrderAndGuarded()
    {
        MyValue subject;
        subject.setKey(TagContainer::keyOf(1, 7, 0, 2));
        QStringList order;
        connect(&subject, &MyValue::notifyChange1, this, [&](Korvan::IValue *value, Korvan::SINT32 key) {
            QCOMPARE(value, static_cast<Korvan::IValue *>(&subject));
            QCOMPARE(key, subject.key());
            order << QStringLiteral("notifyChange1");
        });
        connect(&subject, &MyValue::notifyChange, this, [&](Korvan::SINT32 value) {
            order << QStringLiteral("notifyChange %1").arg(value);
            // Without a guard in the value, this write from inside its own notification would
            // start the next one, and so on without end. The list checked below has two entries,
            // so the nested write notified nobody.
            subject.setValue(value, true); // a receiver writing the value back
        });
        subject.setValue(3, true);
        QCOMPARE(order, (QStringList{"notifyChange1", "notifyChange 3"}));
        order.clear();
        subject.setText("name", true);
        // A new text raises the same two signals in the same order, but the number passed is 0,
        // although 3 was set before.
        QCOMPARE(order, (QStringList{"notifyChange1", "notifyChange 0"}));
        order.clear();
        // With false as the second argument, neither signal is raised.
        subject.setValue(4, false);
        QVERIFY(order.isEmpty());
        QSignalSpy errors(&subject, &MyValue::notifyError);
        subject.reportError();
        QCOMPARE(errors.count(), 1);
    }

    void containerAndKeys()
    {
        // The key is 2 << 28 | 3 << 16 | 4 << 8 | 5.
        QCOMPARE(TagContainer::keyOf(2, 3, 4, 5), 0x20030405);
        TagContainer tags(TagContainer::Parameter);
        std::int32_t key = 0, again = 0;
        QVERIFY(tags.registerKey(12, 0, 1, key));
        QVERIFY(!tags.registerKey(12, 0, 1, again));
        // The refused second registration still hands out the existing key; the variable started
        // at 0, so it must have been written.
        QCOMPARE(again, key);
        std::uint16_t index = 0, channel = 0, sub = 0;
        QVERIFY(tags.resolve(key, index, channel, sub));
        QCOMPARE(index, std::uint16_t(12));
        QCOMPARE(sub, std::uint16_t(1));
        QVERIFY(!tags.resolve(TagContainer::keyOf(2, 12, 0, 1), index, channel, sub)); // a meter key
        // Index 13 was never registered, and a well-formed key alone does not resolve.
        QVERIFY(!tags.resolve(TagContainer::keyOf(1, 13, 0, 0), index, channel, sub));

        MyValueContainer container;
        QPointer<MyValue> first = new MyValue, second = new MyValue;
        container.insert(first, key, "first");
        // The same key may be inserted twice. Lookup by key then gives the earlier value, and the
        // later one can be reached by its position.
        container.insert(second, key, "second");
        QCOMPARE(container.find(key), first.data());
        QCOMPARE(container.item(1), second.data());
        QCOMPARE(container.item(2), nullptr);
        QCOMPARE(container.item(-1), nullptr);
        QCOMPARE(container.find(0), nullptr);
        container.destroy();
        // The container owns its values: destroy() also deletes the one that was hidden behind the
        // shared key.
        QVERIFY(first.isNull() && second.isNull());
        QCOMPARE(container.size(), 0);
    }

    void textThroughThePlugin()
    {
        PluginFixture plugin(px::protocol::Model::PX01);
        QVERIFY(plugin.isReady());
        const auto element = std::uint16_t(px::protocol::UnitMemory::kParameterElementBase
                                           + px::protocol::ParameterTable::parameterIndex("mic_eq_v2_1_G"));
        FixedAddress address(plugin.object(), element);
        PrmStringHandler handler(address);
        MyValue value;
        QVERIFY(!value.valueToText(nullptr, 0));
        char buffer[16];
        QVERIFY(!value.valueToText(buffer, sizeof buffer)); // no representation yet
        value.setRepresentation(&handler);
        value.setValueSilently(11);
        QVERIFY(value.valueToText(buffer, sizeof buffer));
        // Both conversions in this test fit value / 2 - 18: 11 gives -12.5, and the text 6 gives
        // 48.
        QCOMPARE(QByteArray(buffer), QByteArray("-12.5"));
        // The capacity includes the terminating zero, so 3 leaves room for two characters. The cut
        // still counts as success.
        QVERIFY(value.valueToText(buffer, 3));
        QCOMPARE(QByteArray(buffer), QByteArray("-1")); // cut to the capacity
        QSignalSpy changes(&value, &MyValue::notifyChange);
        QVERIFY(value.textToValue("6", true));
        QCOMPARE(value.value(), 48);
        QCOMPARE(changes.count(), 1);
        // Text that is no number is refused, and the count below stays at 1 because nothing is
        // notified.
        QVERIFY(!value.textToValue("loud", true));
        QCOMPARE(changes.count(), 1);
    }

    // Every post from another thread becomes one handler call on the driver's thread.
    void eventDriverHopsThreads()
    {
        // Declared before the driver that points to it, so it is destroyed after the driver.
        CountingHandler handler;
        MyEventDriver driver(&handler);
        QThread *poster = QThread::create([&driver] {
            for (int i = 0; i < 5; ++i)
                driver.post();
        });
        poster->start();
        // Blocks without running this thread's event loop, so the handler calls are still queued
        // when the poster ends. The poster uses the driver by reference and has to be finished
        // before the driver goes.
        QVERIFY(poster->wait(20000));
        delete poster;
        // Five posts must give five calls; they are not merged into one.
        QTRY_COMPARE_WITH_TIMEOUT(handler.calls, 5, 20000);
        QCOMPARE(handler.threads, QSet<QThread *>{QThread::currentThread()});
        // An event of another type, sent directly and therefore handled before the next line, must
        // not reach the handler.
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(&driver, &other);
        QCOMPARE(handler.calls, 5);
    }
};

QTEST_GUILESS_MAIN(TestValueModel)
#include "tst_valuemodel.moc"
