#pragma once

#include <cstdint>
#include <string>

// The kinds of value in the settings store. Each names its key, and every write is flushed at once.
// Where one key stands for a family, such as a counter for each day, the suffix picks the member.
namespace cizora {

struct StoredInt {
    const char* key;
    int fallback = 0;

    int get(const std::string& suffix = {}) const;
    void set(int value, const std::string& suffix = {}) const;
    void add(int delta, const std::string& suffix = {}) const;
};

struct StoredFlag {
    const char* key;
    bool fallback = false;

    bool get(const std::string& suffix = {}) const;
    void set(bool value, const std::string& suffix = {}) const;
};

struct StoredText {
    const char* key;

    std::string get() const;
    void set(const std::string& value) const;
};

/// Milliseconds since the Unix epoch, kept as decimal text; 0 when there is none.
struct StoredTime {
    const char* key;

    std::int64_t get() const;
    void set(std::int64_t milliseconds) const;
};

}  // namespace cizora
