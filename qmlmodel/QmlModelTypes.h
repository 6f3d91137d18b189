#pragma once

namespace px::qmlmodel {

/// Publishes the device model's accessors and identifiers under the framework's names
/// (KQParameterAccessor, KQMeterDataAccessor, KQParamID, KQMeterID in "com.korvan.kqframework"
/// 1.0). The framework module's plug-in calls it; a program that links the modules directly
/// calls it before its engine starts. Safe to call again.
void registerFrameworkNames();

} // namespace px::qmlmodel
