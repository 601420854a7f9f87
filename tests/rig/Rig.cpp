/*
 * Runs the engine frame by frame under a test's control: touches go to the stage, and a tick then
 * lets their effects happen. Time moves only in `wait`, while `settle` ticks with the clock at
 * rest. Lookups walk the visible nodes in drawing order, so searching from the back finds what
 * lies on top. The recorders belong to the rig and outlast each runtime, which `restart` replaces.
 */
#include "tests/rig/Rig.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"

namespace rig {
using namespace engine;
namespace {

// What the game sets when it launches, for tests that show a single layer.
constexpr double kScreenWidth = 768;
constexpr double kContentScale = 2.1866667;

// Adds a parent before its children, and leaves out the whole subtree of a hidden node.
void collectShown(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    nodes.push_back(node);
    for (const auto& child : node->children()) collectShown(child.get(), nodes);
}

// Gives an empty name for nodes that are neither sprites nor controls.
std::string_view pictureOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->pictureName();
    const auto* control = dynamic_cast<const Control*>(node);
    return control ? control->pictureName() : std::string_view();
}

Node& required(Node* node, std::string_view what) {
    if (!node) throw std::logic_error(fmt::format("the screen does not show \"{}\"", what));
    return *node;
}

}  // namespace

Rig::Rig(PixelSize frame) : assetFolder(programFolder() / "assets"), display(frame) {
    dataFolder = folder_.path();
    // Installed before the first runtime starts, so that lines logged during its start are kept
    // too.
    setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    restart();
}

Rig::~Rig() {
    // The runtime goes while the sink still works. The sink is then cleared because it captures
    // this rig.
    runtime_.reset();
    setLogSink({});
}

void Rig::restart() {
    // The old runtime is destroyed before the new one is built on the same recorders. Hanging
    // requests go in between, so that no completion from the old run is called in the next.
    runtime_.reset();
    http.dropHanging();
    runtime_.emplace(Platform{clock, display, audio, http, java, analytics, assetFolder, folder()});
    // The width is fixed and the height follows the frame's shape: 540 by 960 pixels give 768 by
    // about 1365.3.
    stage().setSize({kScreenWidth, kScreenWidth * display.frameSize().height / display.frameSize().width});
    pictures().setContentScale(kContentScale);
}

void Rig::showScene(std::shared_ptr<Scene> scene) {
    stage().replace(std::move(scene));
    settle();
}

void Rig::wait(Seconds duration) {
    // The last step is cut short to fit: at a frame interval of 0.04 s, a wait of 0.1 s winds
    // 0.04, 0.04 and 0.02. The tolerance keeps a rounding remainder from costing one more frame.
    for (; duration > kTimeTolerance; duration -= runtime_->frameInterval()) {
        clock.wind(std::min(duration, runtime_->frameInterval()));
        runtime_->tick();
    }
}

void Rig::settle() {
    runtime_->tick();
}

void Rig::awaitReplies() {
    // Measured on the real steady clock, since the wound one stands still here and would never
    // reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + 2 * kHttpTimeout;
    // A frame runs before the first check, so requests it sends are counted. Later frames take in
    // replies, which may send more.
    for (settle(); http.inFlight() > 0; settle()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a reply never came");
        std::this_thread::sleep_for(1ms);
    }
}

// No frame runs between press and release, so the tap has no duration on the wound clock.
void Rig::tap(Vec2 point) {
    stage().touchBegan(point);
    stage().touchEnded(point);
    settle();
}

void Rig::tapPicture(std::string_view name) {
    tap(required(findPicture(name), name));
}

void Rig::tapText(std::string_view text) {
    tap(required(findText(text), text));
}

void Rig::drag(Vec2 from, Vec2 to) {
    stage().touchBegan(from);
    stage().touchMoved(to);
    // The finger rests before it lifts, so nothing is flung.
    wait(0.1s);
    stage().touchEnded(to);
    settle();
}

void Rig::type(std::string_view text) {
    // Text goes to whichever field has the focus, so a field must have been tapped or focused
    // beforehand.
    if (!stage().focus()) throw std::logic_error("the keyboard is closed");
    stage().focus()->insert(text);
}

std::vector<Node*> Rig::shownNodes() const {
    std::vector<Node*> nodes;
    collectShown(stage().runningScene(), nodes);
    // The overlay comes after the scene, so its nodes count as lying above the scene's.
    collectShown(&stage().overlay(), nodes);
    return nodes;
}

std::vector<std::string> Rig::texts() const {
    std::vector<std::string> found;
    for (const Label* label : all<Label>()) found.push_back(label->text());
    return found;
}

Node* Rig::findText(std::string_view text) const {
    const auto labels = all<Label>();
    // Searched from the back, so of several labels with the same text the topmost is returned.
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [&](auto* label) { return label->text() == text; });
    return found == labels.rend() ? nullptr : *found;
}

Node* Rig::findPicture(std::string_view name) const {
    const auto nodes = shownNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](auto* node) { return pictureOf(node) == name; });
    return found == nodes.rend() ? nullptr : *found;
}

const Bitmap& Rig::screenshot() {
    auto& renderer = runtime_->service<Renderer>();
    // Brings the frame up to date before it is read. The caller gets a reference, not a copy, so
    // it should not be kept across a restart.
    renderer.refresh();
    return renderer.frame();
}

void Rig::savePng(const std::filesystem::path& file) {
    // The qualification is needed because the member of the same name hides the engine's function.
    if (!engine::savePng(screenshot(), file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace rig
