#include "ResourceBundles.h"

#include <QtGlobal>

// The bundles live in a static library, so nothing would pull their objects into a program unless
// something refers to them; Q_INIT_RESOURCE does, and it must be used outside any namespace.
static void registerGeneratedBundles()
{
    Q_INIT_RESOURCE(updatedata);
}

namespace px::resources {

void registerBundles()
{
    static const bool registered = (registerGeneratedBundles(), true);
    Q_UNUSED(registered);
}

} // namespace px::resources
