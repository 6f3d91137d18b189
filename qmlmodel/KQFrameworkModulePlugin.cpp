// The plug-in of "com.korvan.kqframework" for programs that load the module from its folder: the
// framework's names for the device model's accessors and identifiers are implemented here, in the
// device model, so the plug-in registers them along with the framework's own types.
#include "QmlModelTypes.h"

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_com_korvan_kqframework();

class KQFrameworkModulePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    explicit KQFrameworkModulePlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
    }

    // Runs while the engine accepts registrations for this module's namespace only.
    void registerTypes(const char *) override
    {
        qml_register_types_com_korvan_kqframework();
        px::qmlmodel::registerFrameworkNames();
    }
};

#include "KQFrameworkModulePlugin.moc"
