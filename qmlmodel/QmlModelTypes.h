#pragma once

namespace px::qmlmodel {

/// Publishes the device model's accessors and identifiers under the framework's names
/// (KQParameterAccessor, KQMeterDataAccessor, KQParamID, KQMeterID in "com.korvan.kqframework"
/// 1.0). The rest of the device model registers itself with "com.korvan.kpx" 1.0.
void registerFrameworkNames();

} // namespace px::qmlmodel
