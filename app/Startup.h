#pragma once

namespace px::app {

/// Runs the controller from process start to exit: the single-instance guard, the Qt environment,
/// registrations, fonts, translations and the main document. Always returns 0.
int runController(int &argc, char **argv);

} // namespace px::app
