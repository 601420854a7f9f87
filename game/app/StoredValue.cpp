/*
 * Maps the typed values onto the settings store: numbers and flags under key plus suffix, texts
 * and times under the bare key. StoredTime works through StoredText, and add through get and set,
 * so they share the flush.
 */
#include "game/app/StoredValue.h"

#include "engine/Runtime.h"
#include "engine/storage/Settings.h"
#include "game/app/Saturating.h"

namespace cizora {

using engine::settings;

int StoredInt::get(const std::string& suffix) const {
    return settings().getInt(key + suffix, fallback);
}

void StoredInt::set(int value, const std::string& suffix) const {
    settings().setInt(key + suffix, value);
    settings().flush();
}

// A missing key counts from the fallback. The sum stops at the ends of int: 2147483647 plus 1
// stays as it is.
void StoredInt::add(int delta, const std::string& suffix) const {
    set(saturatingAdd(get(suffix), delta), suffix);
}

bool StoredFlag::get(const std::string& suffix) const {
    return settings().getBool(key + suffix, fallback);
}

void StoredFlag::set(bool value, const std::string& suffix) const {
    settings().setBool(key + suffix, value);
    settings().flush();
}

std::string StoredText::get() const {
    return settings().getString(key);
}

void StoredText::set(const std::string& value) const {
    settings().setString(key, value);
    settings().flush();
}

std::int64_t StoredTime::get() const {
    // Text after the digits is ignored, so "12x" reads as 12.
    return leadingInt64(StoredText{key}.get());
}

void StoredTime::set(std::int64_t milliseconds) const {
    StoredText{key}.set(std::to_string(milliseconds));
}

}  // namespace cizora
