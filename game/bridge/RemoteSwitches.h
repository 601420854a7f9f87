#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cizora {

/// The switches by which the server steers ads and rewards, as they stood when they were loaded.
class RemoteSwitches {
public:
    /// Reads the "params_config" row of the content database.
    static RemoteSwitches load();

    /// False before the first load, and when the server has sent no such row.
    bool exist() const { return text_.has_value(); }

    /// "" when the switch is absent.
    std::string getValueFromConfig(std::string_view key) const;
    bool isOn(std::string_view key) const { return getValueFromConfig(key) == "1"; }
    int countOn(std::initializer_list<std::string_view> keys) const;
    /// The whole part of a value that is a number.
    std::optional<int> number(std::string_view key) const;

private:
    std::optional<std::string> text_;
};

}  // namespace cizora
