#pragma once

class QGuiApplication;
class QQmlApplicationEngine;
class QUrl;

/// The framework's registration step at start-up.
class KQFramework
{
public:
    /// Publishes the framework's QML types and makes the engine's screen object, which follows every
    /// object the engine creates.
    static void registerTypes(QGuiApplication *app, QQmlApplicationEngine *engine, const QUrl &mainDocument);
};
