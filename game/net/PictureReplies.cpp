#include "engine/graphics/ImageFile.h"
#include "engine/storage/Files.h"
#include "game/app/CustomStringUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/Saturating.h"
#include "game/net/Replies.h"

// A download that isn't stored is announced to nobody: a row that heard of it would find no file, and ask again
// without end.
namespace cizora {
namespace {

// Far more than a head picture takes. Decoding holds up the frame, and a file can inflate a thousandfold.
constexpr std::size_t kLargestPicture = 1 << 20;
// Head pictures are at most 640 across. Decoding one twice this size takes a frame's time; a few bytes of a flat
// picture 4096 across take a dozen frames, each time a row shows it.
constexpr int kLongestSide = 1024;

bool isHeadPictureSize(const std::string& bytes) {
    const auto size = engine::measureImage(bytes);
    return size && size->width <= kLongestSide && size->height <= kLongestSide;
}

/// The file stays for good, so an error page must never become one.
bool storePicture(const std::string& name, const std::string& bytes) {
    if (bytes.size() > kLargestPicture || !isHeadPictureSize(bytes)) return false;
    return engine::decodeImage(bytes) && engine::writeFile(engine::files().writable(name), bytes);
}

}  // namespace

void headImageParse(const Reply& reply) {
    if (!storePicture(GameConstants::USER_HEAD_IMAGE_FILE, reply.body)) return;
    if (auto* listener = reply.client.weiXinBinding().getDelegate()) listener->managerDidRecvUserImageResponse();
}

void netImageParse(const Reply& reply) {
    const auto pieces = CustomStringUtil::splitStr(reply.tag, "#");
    if (pieces.size() != 3) return;
    const int imageId = leadingInt(pieces[1]);
    const bool isDecimal = std::to_string(imageId) == pieces[1];
    if (!isDecimal || !storePicture(HttpRequestUtil::netImageFile(imageId), reply.body)) return;
    if (auto* listener = reply.client.getDelegate()) listener->dataRequestCompletedForImageLoad(leadingInt(pieces[2]));
}

}  // namespace cizora
