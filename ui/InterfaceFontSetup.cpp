/*
 * Registers the fonts through a function-local static, so a failed first attempt is not retried.
 */
#include "InterfaceFontSetup.h"

#include "InterfaceFonts.h"

InterfaceFontSetup::InterfaceFontSetup(QObject *parent) : QObject(parent) {}

bool InterfaceFontSetup::prepare()
{
    static const bool present = px::platform::registerInterfaceFonts();
    return present;
}
