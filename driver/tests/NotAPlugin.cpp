// A shared library without the plug-in entry points, for the plug-in loader to refuse.
extern "C" __attribute__((visibility("default"))) int pxSomethingElse()
{
    return 42;
}
