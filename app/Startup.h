#pragma once

namespace px::app {

/// Runs the controller from process start to exit: the single-instance guard, the Qt environment,
/// registrations, fonts, translations and the main document. Always returns 0.
int runController(int &argc, char **argv);

/// The application's names (settings file, version) and the languages with English in force, as
/// the controller has them; for programs that load its documents (tests, tools) as well.
void applyIdentity();
void setUpLanguages();

} // namespace px::app
