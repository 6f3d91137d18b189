#pragma once

namespace px::qmlmodel {

/// Nothing left to do: "com.korvan.kqframework" declares the framework's names for the device
/// model's accessors and identifiers and for the firmware updater itself (KQFrameworkNames.h) and
/// registers them whenever it is imported. Kept for the programs that call it before their engine
/// starts; new code need not.
void registerFrameworkNames();

} // namespace px::qmlmodel
