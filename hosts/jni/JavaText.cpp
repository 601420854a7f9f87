/*
 * Carries texts between Java's UTF-16 and the game's UTF-8, in both directions by way of whole
 * UTF-32 characters. That middle step is where surrogate pairs are joined or split.
 */
#include "hosts/jni/JavaText.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace cizora::jni {
namespace {

// A character beyond the first plane is two surrogates of ten bits each.
constexpr char32_t kSecondPlane = 0x10000;
constexpr char32_t kLead = 0xD800;
constexpr char32_t kTrail = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t kind, char32_t unit) {
    return unit >= kind && unit < kind + kSurrogatesOfAKind;
}

std::u32string decodeUtf16(const std::vector<jchar>& units) {
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bounds are checked before the next unit is read, so a lead at the very end counts as
        // a lone half.
        if (isSurrogate(kLead, unit) && i + 1 < units.size() && isSurrogate(kTrail, units[i + 1])) {
            // D83D and DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment skips the
            // trail, which is used up here.
            const char32_t paired = kSecondPlane + (unit - kLead) * kSurrogatesOfAKind + (units[++i] - kTrail);
            characters += paired;
        } else {
            // Only the lone half is replaced; the unit after it is read afresh in the next round.
            characters += isSurrogate(kLead, unit) || isSurrogate(kTrail, unit) ? kReplacement : unit;
        }
    }
    return characters;
}

std::u16string encodeUtf16(std::u32string_view characters) {
    std::u16string units;
    for (const char32_t character : characters) {
        if (character < kSecondPlane) {
            units += static_cast<char16_t>(character);
        } else {
            // The reverse: 0x1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower
            // ten 0x200 give DE00.
            units += static_cast<char16_t>(kLead + (character - kSecondPlane) / kSurrogatesOfAKind);
            units += static_cast<char16_t>(kTrail + (character - kSecondPlane) % kSurrogatesOfAKind);
        }
    }
    return units;
}

}  // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jsize length = env.GetStringLength(text);
    std::vector<jchar> units(length);
    env.GetStringRegion(text, 0, length, units.data());
    return engine::encodeUtf8(decodeUtf16(units));
}

jstring toJava(JNIEnv& env, std::string_view text) {
    const std::u16string units = encodeUtf16(engine::decodeUtf8(text));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace cizora::jni
