#include "game/launch/AgreementLayer.h"

#include <fmt/core.h>

#include "engine/widgets/RichText.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/ui/ScrollingText.h"

namespace cizora {
namespace {

constexpr auto kNoticeMarkup =
    "<font face='{}' size='34' color='#9a5e00' line-height='50'>请您充分阅读并理解决我们的"
    "<a href='{}'>《用户协议》</a>、<a href='{}'>《隐私政策》</a>及上述权限内容，并同意的情况下，使用本产品。</font>";

constexpr auto kPermissions =
    "【权限-存储】：您使用本产品时，为了缓存数据信息，我们需要您授权存储权限；\n\n"
    "【权限-获取设备信息】：您下载并打开本产品时，为了实现风控目的，我们为防止机器人恶意盗刷金币，"
    "我们需要您提供设备权限，以便我们获取您的设备信息；\n\n"
    "【权限-地理位置】：基于不同的地域展现不同的活动及实现风控需要，基于您的明确同意，我们需要收集您的地理位置信息。";

}  // namespace

AgreementLayer::AgreementLayer(AgreementLayerDelegate& delegate)
    : ColourLayer(engine::kBlack.withAlpha(128)), delegate_(delegate) {}

void AgreementLayer::init() {
    creatMenuUI();
    createScrollView();
}

void AgreementLayer::creatMenuUI() {
    panel_ = add(picture("agreement_bg.png"), screen().at(0.5, 0.55));
    const Size panel = panel_->size();
    panel_->add(boldText("隐私政策提示", 40, kBrown), panel.at(0.5, 0.95), 1);

    const auto markup =
        fmt::format(kNoticeMarkup, kGameFont, GameConstants::USER_AGREEMENT_URL, GameConstants::PRIVACY_POLICY_URL);
    panel_->add(std::make_shared<engine::RichText>(markup, panel.part(0.8, 0.3), 10), panel.at(0.5, 0.23), 1);

    const Vec2 row = panel_->at(0, -0.42);
    const auto refuse = menuItem({"agreement_refuse_btn.png", "agreement_refuse_on_btn.png"}, [this] { toCancel(); });
    const auto accept = menuItem({"agreement_ok_btn.png", "agreement_ok_on_btn.png"}, [this] { toOK(); });
    add(refuse, row - refuse->size().at(0.6, 0), 1);
    add(accept, row + accept->size().at(0.6, 0), 1);
}

void AgreementLayer::createScrollView() {
    add(scrollingText(kPermissions, panel_->size().part(0.9, 0.55)), panel_->at(-0.45, -0.15), 1);
}

void AgreementLayer::toOK() {
    GameSoundUtil::playSound(Sound::Click);
    delegate_.agreementLayerOK();
    removeFromParent();
}

void AgreementLayer::toCancel() {
    GameSoundUtil::playSound(Sound::Click);
    delegate_.agreementLayerCancel();
    removeFromParent();
}

}  // namespace cizora
