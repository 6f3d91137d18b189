/*
 * Looks into the running interface from inside and checks what it shows against a unit's state
 * given as JSON. Objects are found by walking the object and item trees from the top-level
 * windows; values come from Qt properties or from QML expressions evaluated in the main window's
 * context. The comparison builds on both: it goes through the bound accessors first, then the
 * preset records, and last the home view and the current presets, which are checked only once the
 * content is ready. Each difference becomes one readable line, so an empty list means that nothing
 * compared was found to differ.
 */
#include "AppProbe.h"

#include "ParameterAccessor.h"
#include "PresetNameAccessor.h"
#include "protocol/ParameterTable.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

// Goes depth first, parents before children, and follows both QObject children and visual child
// items, since an item's visual parent need not be its QObject parent. Many items are reachable
// both ways, so `seen` keeps each from being visited twice and also ends any cycle. A visit that
// returns false leaves out everything below that object.
void walk(QObject *object, QSet<QObject *> &seen, const std::function<bool(QObject *)> &visit)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (!visit(object))
        return;
    for (QObject *child : object->children())
        walk(child, seen, visit);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            walk(child, seen, visit);
    }
}

// A plain value counts as a list of one, so callers can pass a channel without knowing which form
// the state uses: for [3, 5] sub 1 gives 5 and sub 2 gives null; for a plain 7 sub 0 gives 7 and
// sub 1 gives null. A missing value stays undefined at sub 0.
QJsonValue valueAt(const QJsonValue &value, int sub)
{
    if (value.isArray()) {
        const QJsonArray values = value.toArray();
        return sub >= 0 && sub < values.size() ? values.at(sub) : QJsonValue();
    }
    return sub == 0 ? value : QJsonValue();
}

// Gives an empty string when the record is missing or is no object.
QString recordName(const QJsonObject &current, const char *tag, int sub)
{
    return valueAt(current.value(QLatin1String(tag)), sub).toObject().value(QStringLiteral("name")).toString();
}

// Indexed by the paramID of a PresetNameAccessor, so the order here has to follow that numbering.
const char *const kNameTags[] = {"mic_eq_name", "pre_vic_name", "game_fx_name", "mon_eq_name"};

} // namespace

AppProbe::AppProbe(QObject *mainWindow) : m_main(mainWindow)
{
}

QQuickWindow *AppProbe::window() const
{
    return qobject_cast<QQuickWindow *>(m_main);
}

QVariant AppProbe::property(const char *name) const
{
    return m_main->property(name);
}

// The main window is also the scope object, so an expression sees the names that the document
// itself sees. A script error gives an invalid QVariant, which callers then read as false or as an
// empty string.
QVariant AppProbe::eval(const QString &expression) const
{
    QQmlExpression script(qmlContext(m_main), m_main, expression);
    const QVariant result = script.evaluate();
    return script.hasError() ? QVariant() : result;
}

// Either sign is enough: the application's command block or a running indicator with the object
// name "busy". An indicator that is not found counts as not running.
bool AppProbe::busy() const
{
    QObject *overlay = find(QStringLiteral("busy"));
    return eval(QStringLiteral("PXApplication.blockAllCommand")).toBool()
           || (overlay && overlay->property("running").toBool());
}

QString AppProbe::shownModel() const
{
    if (!instanceValid())
        return {};
    return eval(QStringLiteral("Style.current.modelName")).toString();
}

// Gives null for an index outside the list. Passed on as the root of find() or all(), null means a
// search through all windows, not an empty one.
QObject *AppProbe::view(int index) const
{
    const QVariantList views = property("views").toList();
    return index >= 0 && index < views.size() ? views.at(index).value<QObject *>() : nullptr;
}

// With a root only its own tree is searched; without one, the main window and every top-level
// Quick window are. The roots overlap, so they share one `seen` set and each object is found at
// most once.
QList<QObject *> AppProbe::all(const std::function<bool(QObject *)> &accept, QObject *root) const
{
    QList<QObject *> found;
    QSet<QObject *> seen;
    QList<QObject *> roots;
    if (root) {
        roots << root;
    } else {
        roots << m_main;
        // The meter window and any other top-level window of the document.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            // A window is no item, so walk() does not go through its child items; the content item
            // has to be a root of its own.
            if (auto *quick = qobject_cast<QQuickWindow *>(window))
                roots << quick << quick->contentItem();
        }
        if (window())
            roots << window()->contentItem();
    }
    for (QObject *start : roots) {
        walk(start, seen, [&](QObject *object) {
            if (accept(object))
                found << object;
            // Goes on below accepted objects too, so nested matches are found as well.
            return true;
        });
    }
    return found;
}

// If several objects carry the name, the first in walk order wins, with the main window's tree
// searched first.
QObject *AppProbe::find(const QString &name, QObject *root) const
{
    const QList<QObject *> found = all([&](QObject *object) { return object->objectName() == name; }, root);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QObject *> AppProbe::openPopups() const
{
    // Compares class names because the popup types have no public C++ header. A type defined in
    // QML has a generated name of its own, hence the climb through the base classes. It runs from
    // derived to base, so a tool tip is recognised before its base QQuickPopup is reached.
    return all([](QObject *object) {
        for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
            // Tool tips come and go with the pointer; they hold nothing up.
            if (qstrcmp(type->className(), "QQuickToolTip") == 0)
                return false;
            if (qstrcmp(type->className(), "QQuickPopup") == 0)
                return object->property("visible").toBool();
        }
        return false;
    });
}

// `state` holds the unit's values by tag under "current" and its model under "model". `accessors`
// may be null; otherwise it receives the number of accessors compared, which tells a clean result
// from one where nothing could be compared.
QStringList AppProbe::compare(const QJsonObject &state, int *accessors) const
{
    using px::protocol::ParameterTable;
    QStringList mismatches;
    const QJsonObject current = state.value(QStringLiteral("current")).toObject();
    auto unitValue = [&](const QString &tag, int sub) { return valueAt(current.value(tag), sub); };

    // Every bound accessor of the views, the main window and the link: what the controls draw.
    int compared = 0;
    QSet<QString> reported;
    for (QObject *object : all([](QObject *o) { return qobject_cast<ParameterAccessor *>(o) != nullptr; })) {
        const auto *accessor = static_cast<ParameterAccessor *>(object);
        if (!accessor->isActive())
            continue;
        const int id = int(accessor->paramID());
        if (id < 0 || id >= ParameterTable::kParameterCount)
            continue;
        const QString tag = QLatin1String(ParameterTable::parameter(id).tag);
        const QJsonValue held = unitValue(tag, accessor->channelNo());
        // Undefined means the state lacks the tag, null that it has no such channel; neither can
        // be judged. Objects are preset records, which are compared by name further down.
        if (held.isUndefined() || held.isNull() || held.isObject())
            continue;
        ++compared;
        if (accessor->currentValue() != held.toInt()) {
            const QString line = QStringLiteral("%1[%2]: shown %3, unit %4")
                                     .arg(tag)
                                     .arg(accessor->channelNo())
                                     .arg(accessor->currentValue())
                                     .arg(held.toInt());
            // Several controls may be bound to one parameter. If the unit holds 36 and three of
            // them show 40, 40 and 38, two lines are reported, while the count grows by three.
            if (!reported.contains(line)) {
                reported.insert(line);
                mismatches << line;
            }
        }
    }
    if (accessors)
        *accessors = compared;

    // The preset records the views read.
    for (QObject *object : all([](QObject *o) { return qobject_cast<PresetNameAccessor *>(o) != nullptr; })) {
        auto *accessor = static_cast<PresetNameAccessor *>(object);
        const int id = int(accessor->paramID());
        if (id < 0 || id >= int(std::size(kNameTags)))
            continue;
        const QJsonValue held = current.value(QLatin1String(kNameTags[id]));
        // A record missing from the state still gets one pass, with an empty unit name, so a name
        // that the interface shows without one in the unit is reported.
        const int count = held.isArray() ? int(held.toArray().size()) : 1;
        for (int sub = 0; sub < count; ++sub) {
            const QVariant shown = accessor->name(sub);
            // An accessor with no valid name or with type 0 has no preset to show and is passed
            // over.
            if (!shown.isValid() || accessor->type(sub) == 0)
                continue;
            const QString unit = recordName(current, kNameTags[id], sub);
            // Both names are filled in by one call, after the numbers, so that a percent sequence
            // inside a preset name is not taken for a placeholder.
            const QString line = QStringLiteral("%1[%2] record: shown \"%3\", unit \"%4\"")
                                     .arg(QLatin1String(kNameTags[id]))
                                     .arg(sub)
                                     .arg(shown.toString(), unit);
            if (shown.toString() != unit && !reported.contains(line)) {
                reported.insert(line);
                mismatches << line;
            }
        }
    }

    // The list returned here covers the accessors and records only.
    if (!contentReady())
        return mismatches;

    // The home view: its effect buttons and the names under the game effect buttons.
    auto flag = [&](const char *tag) { return unitValue(QLatin1String(tag), 0).toInt() != 0; };
    // A button that is missing or hidden is no mismatch: only what can be seen is held against the
    // unit.
    auto expectOn = [&](const char *name, bool on) {
        QObject *button = find(QLatin1String(name), view(0));
        if (!button || !button->property("visible").toBool())
            return;
        if (button->property("onValue").toBool() != on)
            mismatches << QStringLiteral("home %1: shown %2, unit %3")
                              .arg(QLatin1String(name), button->property("onValue").toBool() ? "on" : "off", on ? "on" : "off");
    };
    const bool px02 = state.value(QStringLiteral("model")).toString() == QLatin1String("PX02");
    if (!px02) {
        expectOn("voiceButton1", flag("pre_vic_on1"));
        // While mic_func2 is set, the second voice button is not held to pre_vic_on2.
        if (!flag("mic_func2"))
            expectOn("voiceButton2", flag("pre_vic_on2"));
        expectOn("gameButton1", flag("game_fx_a"));
        expectOn("gameButton2", flag("game_fx_b"));
        expectOn("gameButton3", flag("game_fx_c"));
    } else {
        if (QObject *voice = find(QStringLiteral("voiceState"), view(0))) {
            const QString wanted = flag("pre_vic_on1") ? QStringLiteral("ON") : QStringLiteral("OFF");
            if (voice->property("text").toString() != wanted)
                mismatches << QStringLiteral("home voiceState: shown %1, unit %2").arg(voice->property("text").toString(), wanted);
        }
        // One button stands for all three effects here: with only game_fx_b on, it is expected to
        // be on.
        expectOn("gameButton", flag("game_fx_a") || flag("game_fx_b") || flag("game_fx_c"));
    }

    // The current presets where the unit records one: PXApplication and the home view's names.
    struct Name
    {
        const char *tag;
        int sub;
        const char *application;
        // Object name of the label in the home view, or null where there is none to check for this
        // model.
        const char *homeLabel;
    };
    const Name names[] = {
        {"game_fx_name", 0, "gameFxEffect1Preset", px02 ? "gameName" : "gameName1"},
        {"game_fx_name", 1, "gameFxEffect2Preset", px02 ? nullptr : "gameName2"},
        {"game_fx_name", 2, "gameFxEffect3Preset", px02 ? nullptr : "gameName3"},
        {"pre_vic_name", 0, "micEffectVo1CurrentPreset", px02 ? "voicePreset" : nullptr},
        {"mon_eq_name", 0, "hpMonitorCurrentPreset", nullptr},
        {"mic_eq_name", 0, "micSettingsCurrentPreset", nullptr},
    };
    for (const Name &name : names) {
        const QJsonValue record = valueAt(current.value(QLatin1String(name.tag)), name.sub);
        if (!record.isObject())
            continue;
        const QString unit = record.toObject().value(QStringLiteral("name")).toString();
        // Without a recorded name there is nothing to hold the interface to.
        if (unit.isEmpty())
            continue;
        // A failed expression gives an empty string here, and as the unit's name is not empty, it
        // is reported as a mismatch.
        const QString shown = eval(QStringLiteral("PXApplication.%1").arg(QLatin1String(name.application))).toString();
        if (shown != unit)
            mismatches << QStringLiteral("PXApplication.%1: \"%2\", unit %3[%4] \"%5\"")
                              .arg(QLatin1String(name.application), shown, QLatin1String(name.tag))
                              .arg(name.sub)
                              .arg(unit);
        if (!name.homeLabel)
            continue;
        QObject *label = find(QLatin1String(name.homeLabel), view(0));
        if (label && label->property("text").toString() != unit)
            mismatches << QStringLiteral("home %1: \"%2\", unit %3[%4] \"%5\"")
                              .arg(QLatin1String(name.homeLabel), label->property("text").toString(),
                                   QLatin1String(name.tag))
                              .arg(name.sub)
                              .arg(unit);
    }
    return mismatches;
}
