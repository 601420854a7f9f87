#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The size that a PNG or JPEG file declares; nothing for other bytes or a size beyond reason.
std::optional<PixelSize> measureImage(std::string_view bytes);
/// The pixels of a file that `measureImage` accepts. Safe from any thread.
std::optional<Bitmap> decodeImage(std::string_view bytes);

/// Both write the whole file or none of it, and drop alpha.
bool saveJpeg(const Bitmap& bitmap, const std::filesystem::path& file);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
