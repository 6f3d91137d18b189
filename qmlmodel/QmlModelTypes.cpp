#include "QmlModelTypes.h"

namespace px::qmlmodel {

void registerFrameworkNames()
{
    // Nothing is left to do at run time: "com.korvan.kqframework" declares these names itself
    // (KQFrameworkNames.h) and registers them whenever the module is imported.
}

} // namespace px::qmlmodel
