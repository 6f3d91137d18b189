#pragma once

namespace px::qmlmodel {

/// Publishes what the modules cannot declare themselves: the device model's accessors and
/// identifiers under the framework's names (KQParameterAccessor, KQMeterDataAccessor, KQParamID,
/// KQMeterID in "com.korvan.kqframework" 1.0), and the application-owned singletons GmHdmiInfo
/// and GmUtility in "com.korvan.kpx" 1.0. The rest of the device model registers itself with
/// "com.korvan.kpx".
void registerTypes();

} // namespace px::qmlmodel
