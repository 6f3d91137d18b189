#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// Reads the running main window: its state, its items by object name, the values its
/// parameter accessors draw from, what the home view and PXApplication show, and compares them
/// with what a unit holds.
class AppProbe
{
public:
    explicit AppProbe(QObject *mainWindow);

    QQuickWindow *window() const;
    QVariant property(const char *name) const;
    /// Evaluates an expression in the main document's context (PXApplication, bridge ...).
    QVariant eval(const QString &expression) const;

    bool ready() const { return property("ready").toBool(); }
    bool instanceValid() const { return property("instanceValid").toBool(); }
    bool contentReady() const { return property("contentReady").toBool(); }
    int viewIndex() const { return property("viewIndex").toInt(); }
    bool busy() const;
    /// The model the editor shows ("PX01", "PX02"), empty without a unit.
    QString shownModel() const;

    QObject *view(int index) const;
    /// The first object of that name under `root` (the whole window when null), items and
    /// popups included.
    QObject *find(const QString &name, QObject *root = nullptr) const;
    QList<QObject *> all(const std::function<bool(QObject *)> &accept, QObject *root = nullptr) const;
    /// The popups of the window that are open.
    QList<QObject *> openPopups() const;

    /// Where the views and PXApplication disagree with the unit's dump (its `state`): one line
    /// each. `accessors` is set to the number of bound parameter accessors compared.
    QStringList compare(const QJsonObject &state, int *accessors = nullptr) const;

private:
    QObject *m_main;
};
