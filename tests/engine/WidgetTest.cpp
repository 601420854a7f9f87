#include "engine/graphics/ImageFile.h"
#include "engine/scene/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextField.h"
#include "tests/rig/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const Font kFont{"fonts/SourceHanSansCN-Normal.ttf", 10};
constexpr Colour kRed{255, 0, 0};

class Widgets : public rig::EngineTest {
protected:
    Colour colourAt(Vec2 point) {
        const double scale = screenshot().size().width / stage().size().width;
        return screenshot().colourAt(static_cast<int>(point.x * scale),
                                     static_cast<int>((stage().size().height - point.y) * scale));
    }

    std::shared_ptr<Layer> root = show(std::make_shared<ColourLayer>(kWhite));
};

std::string wrapped(std::string_view text, double width) {
    const TextLayout layout = layOut(text, kFont, {.width = width});
    std::u32string result;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.pen.x == 0 && !result.empty()) result += U'/';
        result += glyph.character;
    }
    return encodeUtf8(result);
}

TEST_F(Widgets, LinesBreakAsAReaderOfChineseExpects) {
    EXPECT_EQ(wrapped("一二三四五六七", 30), "一二三/四五六/七");
    EXPECT_EQ(wrapped("一二三，四五", 30), "一二/三，四/五");
    EXPECT_EQ(wrapped("一二《三》。", 30), "一二/《三》/。") << "only where nothing else fits";
    EXPECT_EQ(wrapped("一二《三》四", 30), "一二/《三》/四");
    EXPECT_EQ(wrapped("huà shé tiān", 40), "huà shé /tiān");
    EXPECT_EQ(wrapped("一\n\n二", 0), "一/二");
    EXPECT_EQ(wrapped("一二", 1), "一/二");
    EXPECT_DOUBLE_EQ(layOut("一\n\n二", kFont, {.lineSpacing = 5}).size.height, 3 * 12 + 2 * 5);
}

TEST_F(Widgets, BrokenTextAndMissingGlyphsAreSurvived) {
    for (const char* text : {"\xFF\xFE", "成\xE8\xAF", "\xF0\x9F\x98\x80\xED\xA0\x80", "\xC0"}) {
        EXPECT_GT(root->add(std::make_shared<Label>(text, LabelStyle{kFont, kRed}), {100, 100})->width(), 0);
    }
    root->add(std::make_shared<Label>("成语", LabelStyle{{"no such font", 10}}), {100, 100});
    screenshot();
    EXPECT_EQ(decodeUtf8("成\xE8\xAF"), U"成\uFFFD");
}

TEST_F(Widgets, ATableBuildsOnlyTheRowsInViewAndADragIsNoTap) {
    std::vector<std::size_t> filled;
    std::vector<std::size_t> tapped;
    const TableSource source{[] { return 10'000; }, [&](Node&, std::size_t index) { filled.push_back(index); },
                             [&](std::size_t index) { tapped.push_back(index); }};
    const auto table = root->add(std::make_shared<TableView>(Size{200, 300}, 100, source));
    table->reload();
    drag({50, 200}, {50, 100});
    EXPECT_EQ(table->scrolled(), 0) << "not past the top";
    drag({50, 100}, {50, 250});
    tap({50, 290});
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(tapped, ElementsAre(1));

    stage().turnWheel({50, 50}, 1e9);
    tap({50, 10});
    EXPECT_EQ(tapped.back(), 9999);
    EXPECT_EQ(table->content().children().size(), 3);
}

TEST_F(Widgets, ALinkOpensInTheBrowser) {
    const auto text = root->add(
        std::make_shared<RichText>(
            "<font face='" + kFont.file + "' size='30'>请读<a href='http://a/'>协议</a>。</font>", Size{400, 100}, 0),
        {300, 300});
    tap({110, 300});
    ASSERT_EQ(text->areasOf("http://a/").size(), 2);
    tap(text->toScreen().apply(text->areasOf("http://a/")[1]).centre());
    EXPECT_THAT(display.openedUrls, ElementsAre("http://a/"));
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAndTakesTheKeyboardAlong) {
    const auto field = root->add(std::make_shared<TextField>("提示", LabelStyle{kFont}));
    field->openKeyboard();
    type("成语\n接龙");
    field->eraseLast();
    EXPECT_EQ(field->text(), "成语接");
    field->removeFromParent();
    EXPECT_FALSE(display.keyboardShown);
    EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(Widgets, OnlyChangesAreDrawnAndTheyLeaveNoTrace) {
    auto& renderer = runtime().service<Renderer>();
    const auto box = root->add(std::make_shared<ColourLayer>(kRed, Size{50, 50}), {100, 100});
    const auto label =
        root->add(std::make_shared<Label>("成语", LabelStyle{{kFont.file, 60, true}, kBlack}), {130, 130});
    EXPECT_TRUE(renderer.refresh());
    wait(1s);
    EXPECT_FALSE(renderer.refresh());

    box->setPosition({300, 100});
    label->setText("字");
    const Bitmap patched = screenshot();
    renderer.invalidate();
    EXPECT_TRUE(std::equal(patched.data(), patched.data() + patched.byteCount() / 4, screenshot().data()));
    EXPECT_EQ(colourAt({320, 120}), kRed);
}

TEST_F(Widgets, ClipsCutWhatTheyShould) {
    const auto clip = root->add(std::make_shared<HoleClip>());
    clip->setHole({100, 100, 100, 100});
    clip->add(std::make_shared<ColourLayer>(kBlack));
    root->add(std::make_shared<ScrollView>(Size{50, 50}), {400, 400})
        ->content()
        .add(std::make_shared<ColourLayer>(kRed));
    EXPECT_EQ(colourAt({150, 150}), kWhite);
    EXPECT_EQ(colourAt({90, 150}), kBlack);
    EXPECT_EQ(colourAt({420, 420}), kRed);
    EXPECT_EQ(colourAt({460, 420}), kBlack);
}

TEST_F(Widgets, PicturesShrinkSmoothlyWithoutDarkFringes) {
    Bitmap stripes({100, 100});
    for (int x = 0; x < 100; x += 2) stripes.fill({x, 0, 1, 100}, kWhite);
    const Colour middle = stripes.resized({10, 10}).colourAt(5, 5);
    EXPECT_NEAR(middle.alpha, 128, 16);
    EXPECT_EQ(middle.red, middle.alpha);
}

TEST_F(Widgets, APngIsHalvedOnlyWhereThatIsEnoughAndKeepsItsLastRow) {
    Bitmap flag({41, 51});
    flag.fill(flag.area(), kWhite);
    flag.fill({0, 50, 41, 1}, kRed);
    ASSERT_TRUE(engine::savePng(flag, folder() / "flag.png"));
    const std::string bytes = readFile(folder() / "flag.png").value();

    EXPECT_EQ(decodeImage(bytes, PixelSize{20, 26}).value().size(), flag.size());
    const Bitmap half = decodeImage(bytes, PixelSize{20, 25}).value();
    ASSERT_EQ(half.size(), (PixelSize{21, 26}));
    for (int y = 0; y < 25; ++y) EXPECT_EQ(half.colourAt(20, y), kWhite) << y;
    EXPECT_LT(half.colourAt(20, 25).green, 128);
    EXPECT_FALSE(decodeImage(bytes.substr(0, bytes.size() / 2)));
}

TEST_F(Widgets, AnInterlacedPngWithAPaletteIsRead) {
    // Two pixels each way, chequered in half-transparent red and in blue.
    constexpr char kFile[] =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x03"
        "\x00\x00\x01\x32\x6F\xCD\x80\x00\x00\x00\x06\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x6C\xA1\xFD\x8E\x00"
        "\x00\x00\x01\x74\x52\x4E\x53\x80\xAD\x5E\x5B\x46\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x60"
        "\x04\x42\x00\x00\x0D\x00\x03\x78\x82\xB6\x45\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
    const Bitmap picture = decodeImage({kFile, sizeof(kFile) - 1}).value();
    EXPECT_EQ(picture.colourAt(0, 1), (Colour{0, 0, 255, 255}));
    EXPECT_EQ(picture.colourAt(1, 1), (Colour{128, 0, 0, 128}));
}

TEST_F(Widgets, TheRasterCacheStaysWithinItsBudget) {
    const Picture picture("square", {10, 10}, Bitmap({10, 10}));
    RasterCache cache;
    for (int side = 20; side < 60; ++side) {
        cache.prepare(std::array{RasterRequest{&picture, {side, side}, {side, side}}}, 40'000);
        EXPECT_LE(cache.byteCount(), 40'000);
    }
}

TEST_F(Widgets, ACapturedNodeSurvivesAsAJpegAndAnInsaneFileIsRefused) {
    const auto card = std::make_shared<ColourLayer>(kRed, Size{100, 50});
    card->setScale(0.5);
    ASSERT_TRUE(saveJpeg(capture(*card), folder() / "card.jpg"));
    const std::string bytes = readFile(folder() / "card.jpg").value();
    const auto decoded = decodeImage(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (PixelSize{219, 109}));
    EXPECT_NEAR(decoded->colourAt(200, 100).red, 255, 4);
    EXPECT_NEAR(decoded->colourAt(200, 100).blue, 0, 4);

    EXPECT_FALSE(saveJpeg(capture(*card), folder() / "no such folder/card.jpg"));
    EXPECT_FALSE(decodeImage(bytes.substr(0, 30)));
    EXPECT_FALSE(decodeImage("<html>"));
    EXPECT_FALSE(measureImage(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0", 24)));
}

TEST_F(Widgets, AFileCannotSlipUnboundedWorkPastItsDeclaredSize) {
    ASSERT_TRUE(engine::savePng(Bitmap({8, 8}), folder() / "small.png"));
    ASSERT_TRUE(saveJpeg(Bitmap({8, 8}), folder() / "small.jpg"));
    const std::string png = readFile(folder() / "small.png").value();
    constexpr std::size_t kHeaderStart = 8;
    constexpr std::size_t kHeaderEnd = 33;

    const std::string decoy(
        "\0\0\0\x08"
        "abCd"
        "\0\0\0\1\0\0\0\1"
        "csum",
        20);
    EXPECT_FALSE(measureImage(std::string(png).insert(kHeaderStart, decoy)));

    // The decoder stops at a chunk that it must know and doesn't, so this one cannot have reached it.
    const std::string unknown(
        "\0\0\0\0"
        "ABCD"
        "csum",
        12);
    EXPECT_TRUE(decodeImage(std::string(png).insert(kHeaderEnd, unknown)));

    std::string jpeg = readFile(folder() / "small.jpg").value();
    const std::string scan = jpeg.substr(jpeg.rfind("\xFF\xDA"));
    for (int copy = 0; copy < 100; ++copy) jpeg += scan;
    EXPECT_FALSE(decodeImage(jpeg));
}

/// A small phone and a dense one: the stroke of "一" keeps its proportion, and its edges stay one pixel wide.
class ScreenOfWidth : public testing::TestWithParam<int> {};

TEST_P(ScreenOfWidth, DrawsTextAtItsOwnPixels) {
    const int width = GetParam();
    rig::Rig rig({width, width * 16 / 9});
    const auto label = rig.show(std::make_shared<ColourLayer>(kWhite))
                           ->add(std::make_shared<Label>("一", LabelStyle{{kFont.file, 100}, kBlack}), {384, 600});
    const Bitmap& shot = rig.screenshot();
    const auto column = static_cast<int>(label->screenBounds().centre().x * width / stage().size().width);
    int ink = 0;
    int edge = 0;
    for (int y = 0; y < shot.size().height; ++y) {
        const int red = shot.colourAt(column, y).red;
        ink += red < 32;
        edge += red >= 32 && red < 224;
    }
    EXPECT_NEAR(ink, width / 98.0, 1);
    EXPECT_LE(edge, 2) << "a picture of the text enlarged would blur its edges";
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenOfWidth, testing::Values(270, 2160));

}  // namespace
}  // namespace engine
