#pragma once

#include <string>

// HTML pages that describe the game as it is played against the stand-in, and nothing more.
namespace standin {

std::string privacyPolicyPage();
std::string userAgreementPage();

}  // namespace standin
