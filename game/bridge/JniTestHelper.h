#pragma once

#include <string>

/// What the Java side calls: the native methods of its class of this name. A host calls them on the main thread,
/// with "" for a null string.
namespace cizora::JniTestHelper {

void requestNextRewardVideo();

// `reward` is "1" when it was earned.
void gdtRewardVideoWillShow();
void gdtRewardVideoFinished(const std::string& reward);
void budRewardVideoWillShow();
void budRewardVideoFinished(const std::string& reward);

void gdtInterstitialWillShow();
void gdtInterstitialFinished();
void budScreenVideoWillShow();
void budScreenVideoFinished();

/// WeChat's authorisation code, or "" when there is none.
void winXinLoginOnResp(const std::string& code);

}  // namespace cizora::JniTestHelper
