// The plug-in of "com.korvan.pxui": the module's types, and the artwork image provider for every
// engine that imports the module.
#include "ArtworkImageProvider.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>

extern void qml_register_types_com_korvan_pxui();

class PxUiPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit PxUiPlugin(QObject *parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the linker from dropping the module's registration.
        volatile auto registration = &qml_register_types_com_korvan_pxui;
        Q_UNUSED(registration);
    }

    void initializeEngine(QQmlEngine *engine, const char *) override
    {
        if (!engine->imageProvider(QLatin1String(ArtworkImageProvider::kName)))
            engine->addImageProvider(QLatin1String(ArtworkImageProvider::kName), new ArtworkImageProvider);
    }
};

#include "PxUiPlugin.moc"
