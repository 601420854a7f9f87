#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/Database.h"

namespace engine {

/// Typed values by key. A key that is missing, or holds another type, reads as the fallback.
/// What has been flushed survives a kill; what cannot be stored is logged, kept in memory and tried again.
class Settings {
public:
    /// A damaged file is set aside under another name, and the store starts empty.
    explicit Settings(const std::filesystem::path& file);
    ~Settings() { flush(); }

    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, std::int64_t{value}); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    void flush();

private:
    Database::Status load(const std::filesystem::path& file, std::string_view locking = "normal");
    Database::Status storeChanges();
    void set(std::string_view key, Database::Value value);

    template <class T>
    T get(std::string_view key, T fallback) const;

    Database database_;
    std::map<std::string, Database::Value, std::less<>> values_;
    std::set<std::string> changed_;
};

}  // namespace engine
