#pragma once

namespace platform {

enum class Device { Desktop, Android, IOS };

/// The kind of device that this build is for.
#if defined(__ANDROID__)
inline constexpr Device kDevice = Device::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr Device kDevice = Device::IOS;
#else
inline constexpr Device kDevice = Device::Desktop;
#endif

}  // namespace platform
