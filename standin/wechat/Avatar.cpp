#include "standin/wechat/Avatar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <png.h>

#include "standin/Digest.h"

// Places run from 0 to 1, rightwards and downwards.
namespace standin {
namespace {

constexpr int kSide = 160;
constexpr double kHorizon = 0.6;
constexpr double kSunRadius = 0.13;
constexpr double kGlowRadius = 0.34;
constexpr double kMistDepth = 0.45;

using Rgb = std::array<double, 3>;

struct Palette {
    Rgb zenith, horizon, sun, ink;
};

constexpr auto kPalettes = std::to_array<Palette>({
    {{250, 226, 184}, {255, 246, 226}, {226, 72, 50}, {26, 92, 96}},     // Jade
    {{244, 140, 112}, {255, 224, 168}, {255, 250, 228}, {108, 44, 78}},  // Dusk
    {{30, 48, 104}, {126, 160, 206}, {255, 240, 186}, {16, 28, 66}},     // Night
    {{126, 196, 226}, {232, 247, 238}, {255, 252, 232}, {34, 116, 84}},  // Spring
    {{248, 184, 196}, {255, 238, 228}, {232, 88, 96}, {104, 70, 130}},   // Blossom
    {{252, 200, 100}, {255, 242, 204}, {222, 66, 40}, {140, 62, 30}},    // Autumn
    {{196, 216, 236}, {248, 248, 244}, {232, 92, 64}, {30, 66, 132}},    // Porcelain
    {{116, 98, 184}, {252, 196, 184}, {255, 244, 214}, {50, 38, 104}},   // Dawn
});

struct Ridge {
    double level;
    double strength;  ///< 1 for the nearest, which is pure ink.
    double frequency;
    double phase;

    double crestAt(double x) const {
        const double angle = frequency * x + phase;
        return level - 0.07 * std::sin(angle) - 0.03 * std::sin(2.3 * angle + phase);
    }
};

Rgb mix(Rgb under, const Rgb& over, double share) {
    for (std::size_t i = 0; i < under.size(); ++i) under[i] = std::lerp(under[i], over[i], std::clamp(share, 0.0, 1.0));
    return under;
}

/// How much of a pixel is covered when its centre lies that far inside a shape.
double coverage(double depth) {
    return depth * kSide + 0.5;
}

class Landscape {
public:
    explicit Landscape(std::uint32_t seed) : palette_(kPalettes[seed % kPalettes.size()]) {
        std::mt19937 random(seed);
        const auto between = [&](double low, double high) {
            return std::lerp(low, high, static_cast<double>(random()) / std::mt19937::max());
        };
        sunX_ = between(0.32, 0.68);
        sunY_ = between(0.26, 0.34);
        for (const auto& [level, strength] : {std::pair{0.53, 0.4}, {0.67, 0.7}, {0.82, 1.0}}) {
            ridges_.push_back({level, strength, between(5, 9), between(0, 2 * std::numbers::pi)});
        }
    }

    Rgb colourAt(double x, double y) const {
        Rgb colour = skyAt(x, y);
        for (const Ridge& ridge : ridges_) {
            const double depth = y - ridge.crestAt(x);
            const double mist = (1.2 - ridge.strength) * depth / kMistDepth;
            colour = mix(colour, mix(palette_.horizon, palette_.ink, ridge.strength - mist), coverage(depth));
        }
        return colour;
    }

private:
    Rgb skyAt(double x, double y) const {
        const double fromSun = std::hypot(x - sunX_, y - sunY_);
        const Rgb sky = mix(palette_.zenith, palette_.horizon, y / kHorizon);
        const Rgb glowing = mix(sky, palette_.sun, 0.3 * (1 - fromSun / kGlowRadius));
        return mix(glowing, palette_.sun, coverage(kSunRadius - fromSun));
    }

    Palette palette_;
    double sunX_;
    double sunY_;
    std::vector<Ridge> ridges_;
};

std::string encodePng(const std::vector<std::uint8_t>& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = kSide, .height = kSide, .format = PNG_FORMAT_RGB};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    const bool written = png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr) != 0;
    file.resize(written ? size : 0);
    return file;
}

}  // namespace

std::string paintAvatar(const std::string& openid) {
    const Landscape landscape(seedFrom("avatar " + openid));
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            for (const double channel : landscape.colourAt((column + 0.5) / kSide, (row + 0.5) / kSide)) {
                pixels.push_back(static_cast<std::uint8_t>(std::lround(channel)));
            }
        }
    }
    return encodePng(pixels);
}

}  // namespace standin
