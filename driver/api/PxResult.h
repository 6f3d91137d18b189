#pragma once

#include <cstdint>

namespace px::driver {

/// Result of every driver-package operation: negative means failure.
using PxResult = std::int32_t;

constexpr PxResult kOk = 0;
/// Success with a negative answer ("no", "nothing yet").
constexpr PxResult kFalse = 1;
constexpr PxResult kFail = std::int32_t(0x80004005u);
constexpr PxResult kInvalidArgument = std::int32_t(0x80070057u);
constexpr PxResult kNoInterface = std::int32_t(0x80004002u);
constexpr PxResult kPointer = std::int32_t(0x80004003u);
constexpr PxResult kOutOfMemory = std::int32_t(0x8007000Eu);
/// The element, sub-value or position does not exist on this unit.
constexpr PxResult kNotFound = std::int32_t(0x80070490u);
/// The object has no unit model yet, or no message handler to send through.
constexpr PxResult kNotReady = std::int32_t(0x80070015u);
/// No object of that class can be made.
constexpr PxResult kClassNotAvailable = std::int32_t(0x80040111u);
/// The data is damaged or of an unknown version.
constexpr PxResult kInvalidData = std::int32_t(0x8007000Du);

constexpr bool succeeded(PxResult result) { return result >= 0; }
constexpr bool failed(PxResult result) { return result < 0; }

} // namespace px::driver
