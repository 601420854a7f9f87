/*
 * Signs request parameters: a filtered copy is joined into one line, the hashed key is appended,
 * and the whole is hashed again.
 */
#include "game/app/SignUtil.h"

#include "game/app/GameConstants.h"
#include "game/app/Md5Util.h"

namespace cizora {
namespace {

// Taken by value, so the erasing leaves the caller's map whole.
SignUtil::Parameters paraFilter(SignUtil::Parameters parameters) {
    for (const char* name : {"", GameConstants::SIGN_PARAM_NAME, "signMethod"}) parameters.erase(name);
    return parameters;
}

std::string createLinkString(const SignUtil::Parameters& parameters) {
    std::string link;
    for (const auto& [name, value] : parameters) {
        // The map's order decides the text: b=2 and a=1 become "a=1&b=2".
        if (!link.empty()) link += '&';
        link.append(name).append("=").append(value);
    }
    return link;
}

std::string md5Summary(const std::string& text) {
    // Empty text stays empty instead of becoming the digest of no bytes.
    return text.empty() ? text : md5(text);
}

}  // namespace

std::string SignUtil::getSign(const Parameters& parameters, const std::string& key) {
    return md5Summary(createLinkString(paraFilter(parameters)) + "&" + md5Summary(key));
}

}  // namespace cizora
