#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The size that a PNG or JPEG file declares; nothing for other bytes or a size beyond reason.
std::optional<PixelSize> measureImage(std::string_view bytes);
/// The pixels of a file that `measureImage` accepts. Safe from any thread.
/// Where half its size each way is still `enough`, it may be halved as it is read, which takes far less memory.
std::optional<Bitmap> decodeImage(std::string_view bytes, std::optional<PixelSize> enough = {});

/// Both write the whole file or none of it, and drop alpha.
bool saveJpeg(const Bitmap& bitmap, const std::filesystem::path& file);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
