#pragma once

/// Points a program run by hand from the build tree (a benchmark) at the build's executables and
/// model plug-in, unless the environment already names them (as the test runs do).
void useBuildTreePaths();
