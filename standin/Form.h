#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace standin {

/// The parameters of a query or of a posted form, decoded from the bytes received.
class Form {
public:
    /// Of two parameters with one name, the first counts.
    explicit Form(std::string_view encoded);

    /// "" for a missing parameter.
    std::string text(const std::string& name) const;
    /// 0 for anything but a decimal number that fits.
    int integer(const std::string& name) const;

    /// Whether "signature" is that of the named parameters under the key.
    bool isSigned(const std::set<std::string>& names, const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace standin
