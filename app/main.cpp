/*
 * Enters the controller and returns its result as exit code.
 */
#include "Startup.h"

int main(int argc, char *argv[])
{
    return px::app::runController(argc, argv);
}
