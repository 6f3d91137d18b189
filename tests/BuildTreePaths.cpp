/*
 * Sets PX_BUILD_BIN and PX_PLUGIN_DIR to the build's binary folder; an empty value counts as
 * unset.
 */
#include "BuildTreePaths.h"

#include <QByteArray>

void useBuildTreePaths()
{
    for (const char *name : {"PX_BUILD_BIN", "PX_PLUGIN_DIR"}) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, QByteArray(PX_BUILD_BIN_DIR));
    }
}
