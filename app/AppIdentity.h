#pragma once

// Fixed identity of the controller, set once at start-up.

namespace px::app {

// Names the single-instance guard. It names the first model only, yet is the same for both
// models, so one controller runs at a time whichever mixer is attached.
inline constexpr char kInstanceGuardName[] = "Korvan PX01 2649B091-A5AB-42DD-BA93-394A9E439627";

inline constexpr char kOrganizationName[] = "Korvan";
inline constexpr char kOrganizationDomain[] = "korvan.example";
inline constexpr char kApplicationName[] = "Korvan PX Controller";
inline constexpr char kApplicationVersion[] = "2.0.0.32";
inline constexpr char kMainDocument[] = "qrc:/main.qml";

// The title a later start looks for when it brings the running controller forward.
inline constexpr char kMainWindowTitle[] = "Korvan PX Controller";


} // namespace px::app
