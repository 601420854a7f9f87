#pragma once

/// The values given to the build; cmake/Settings.cmake describes them.
namespace cizora::BuildSettings {

extern const char* const kApiHost;
extern const char* const kWebHost;
extern const char* const kPackageId;
extern const char* const kSignKey;
extern const char* const kWxAppId;
extern const char* const kWxAppSecret;
extern const char* const kRightsHolder;
extern const char* const kSupportEmail;

/// False while the API host is the example name that it has by default.
bool hasApiHost();

}  // namespace cizora::BuildSettings
