// The plug-in of "com.korvan.kqframework" for programs that load the module from its folder. The
// module's registration includes the framework's names for the device model's accessors and
// identifiers (KQFrameworkNames.h); the plug-in links the device model that implements them.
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
    }
};

#include "KQFrameworkModulePlugin.moc"
