#include "KQFramework.h"

#include "KQScreen.h"

#include <QQmlApplicationEngine>
#include <QUrl>

void KQFramework::registerTypes(QGuiApplication *, QQmlApplicationEngine *engine, const QUrl &mainDocument)
{
    // The types themselves register with the module "com.korvan.kqframework" when a document
    // imports it; what needs the engine is done here.
    KQScreen::forEngine(engine)->followObjectCreation(engine, mainDocument);
}
