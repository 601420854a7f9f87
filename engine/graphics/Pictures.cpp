/*
 * Finds packaged pictures by name and reads just the head of a file to learn its size; the pixels
 * are left for Picture to decode. find() keeps each answer in byName_, while masked() builds a new
 * picture on each call. Sizes are divided by the content scale at loading and not worked out
 * again, so the scale has to be set before the first find().
 */
#include "engine/graphics/Pictures.h"

#include <fstream>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Packaged pictures carry no metadata ahead of their size.
constexpr std::size_t kHeaderBytes = 1024;

std::string headerOf(const std::filesystem::path& file) {
    std::string bytes(kHeaderBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file under 1024 bytes puts the stream in a failed state, yet gcount() still tells how much
    // was read; it is 0 for a file that did not open.
    bytes.resize(in.read(bytes.data(), kHeaderBytes).gcount());
    return bytes;
}

}  // namespace

std::shared_ptr<const Picture> Pictures::find(std::string_view name) {
    auto found = byName_.find(name);
    // A null is stored as well, which keeps a missing picture from being searched for and logged
    // again, and lets missing() list it.
    if (found == byName_.end()) found = byName_.emplace(name, load(name)).first;
    return found->second;
}

std::shared_ptr<const Picture> Pictures::load(std::string_view name) const {
    const auto file = files().asset(name);
    const auto pixels = measureImage(headerOf(file));
    if (!pixels) {
        log("no picture named {}", name);
        return nullptr;
    }
    const Size size{pixels->width / contentScale_, pixels->height / contentScale_};
    return std::make_shared<Picture>(std::string(name), size, file);
}

std::vector<std::string> Pictures::missing() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : byName_) {
        if (!picture) names.push_back(name);
    }
    return names;
}

std::shared_ptr<const Picture> Pictures::masked(const std::filesystem::path& file, std::string_view mask) {
    const auto shape = find(mask);
    const auto image = decodeImage(readFile(file).value_or(""));
    if (!shape || !image) return nullptr;

    // For a mask of 200 by 100 pixels, an image of 100 by 1000 would grow to a height of 2000, is
    // held to 400, and is drawn at y = -150 to stay centred.
    const PixelSize size{static_cast<int>(std::lround(shape->size().width * contentScale_)),
                         static_cast<int>(std::lround(shape->size().height * contentScale_))};
    // A sliver of a picture would otherwise be blown up to a huge height.
    const int height = std::min(image->size().height * size.width / image->size().width, 4 * size.height);
    Bitmap result(size);
    result.draw(image->resized({size.width, height}), 0, (size.height - height) / 2, result.area());
    result.cutTo(shape->render(size));
    return std::make_shared<Picture>(file.filename().string(), shape->size(), std::move(result));
}

}  // namespace engine
