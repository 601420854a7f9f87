#include "engine/widgets/Control.h"
#include "engine/widgets/Sprite.h"
#include "tests/rig/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneTree : public rig::EngineTest {
protected:
    /// Writes what happens to it in the diary.
    struct Probe : Layer {
        Probe(std::vector<std::string>& diary, std::string name, TouchClaim claim)
            : diary(diary), name(std::move(name)), claim(claim) {}
        void onEnter() override { diary.push_back(name + " enters"); }
        void onExit() override { diary.push_back(name + " exits"); }
        void onTouchEnded(Vec2) override { diary.push_back(name + " released"); }
        TouchClaim onTouchBegan(Vec2) override {
            diary.push_back(name + " touched");
            return claim;
        }

        std::vector<std::string>& diary;
        std::string name;
        TouchClaim claim;
    };

    ~SceneTree() override { restart(); }

    auto probe(std::string name, TouchClaim claim = TouchClaim::Ignore) {
        return std::make_shared<Probe>(diary, std::move(name), claim);
    }
    auto note(std::string line) {
        return [this, line = std::move(line)] { diary.push_back(line); };
    }
    template <class T>
    auto control(Node& parent, Control::Handler handler) {
        auto made = parent.add(std::make_shared<T>("", "", std::move(handler)), kSpot);
        made->setSize({80, 80});
        return made;
    }

    static constexpr Vec2 kSpot{100, 100};
    std::vector<std::string> diary;
    std::shared_ptr<Layer> root = show(std::make_shared<Layer>());
};

TEST_F(SceneTree, TouchesGoFromTheTopDownUntilSwallowed) {
    root->add(probe("top", TouchClaim::Follow), 2);
    root->add(probe("bottom", TouchClaim::Swallow));
    root->add(probe("middle", TouchClaim::Swallow), 1)->add(probe("child"));
    diary.clear();
    tap(kSpot);
    EXPECT_THAT(diary,
                ElementsAre("top touched", "child touched", "middle touched", "top released", "middle released"));
}

TEST_F(SceneTree, HiddenAndDisabledControlsLetTouchesPass) {
    control<Button>(*root, note("reached"));
    control<Button>(*root, note("disabled"))->setEnabled(false);
    control<Button>(*root, note("hidden"))->setVisible(false);
    const auto hiddenParent = root->add(std::make_shared<Node>());
    hiddenParent->setVisible(false);
    control<MenuItem>(*hiddenParent, note("under a hidden parent"));
    tap(kSpot);
    EXPECT_THAT(diary, ElementsAre("reached"));
}

TEST_F(SceneTree, ButtonsFireOnTouchDownAndMenuItemsOnReleaseInside) {
    const auto button = control<Button>(*root, note("button"));
    drag(kSpot, {500, 500});
    button->removeFromParent();
    control<MenuItem>(*root, note("item"));
    drag(kSpot, {500, 500});
    EXPECT_THAT(diary, ElementsAre("button"));
    drag(kSpot, {110, 110});
    EXPECT_THAT(diary, ElementsAre("button", "item"));
}

TEST_F(SceneTree, AHandlerMayRemoveItsOwnParent) {
    Node* popup = root->add(std::make_shared<Layer>()).get();
    control<Button>(*popup, [&] {
        popup->removeFromParent();
        diary.emplace_back(popup->isRunning() ? "running" : "gone");
    });
    tap(kSpot);
    tap(kSpot);
    EXPECT_THAT(diary, ElementsAre("gone"));
}

TEST_F(SceneTree, APushPausesTheCoveredSceneAndAPopResumesIt) {
    const auto covered = root->add(probe("covered"));
    covered->timers().after("timer", 1s, note("timer"));
    covered->run(act::moveTo(1s, {100, 0}));
    wait(0.5s);
    diary.clear();

    stage().push(std::make_shared<Scene>());
    EXPECT_THAT(diary, IsEmpty()) << "not before the frame ends";
    wait(5s);
    EXPECT_NEAR(covered->x(), 50, 0.01);
    stage().pop();
    wait(0.5s);
    EXPECT_THAT(diary, ElementsAre("covered exits", "covered enters", "timer"));
    EXPECT_EQ(covered->x(), 100);

    stage().pop();
    settle();
    EXPECT_TRUE(covered->isRunning()) << "the last scene stays";
}

TEST_F(SceneTree, TimersStartWithTheirNodeAndEndWithIt) {
    const auto node = std::make_shared<Node>();
    node->timers().every("tick", 1s, note("tick"));
    node->timers().every("tick", 1s, note("twin"));
    wait(3s);
    root->add(node);
    wait(2s);
    node->removeFromParent();
    root->add(node);
    wait(2s);
    EXPECT_THAT(diary, ElementsAre("tick", "tick"));
}

TEST_F(SceneTree, ATimerMayCancelOrSetItself) {
    Timers& timers = root->timers();
    timers.every("once", 1s, [&] {
        timers.cancel("once");
        diary.emplace_back("once");
    });
    timers.after("again", 1s, [&] { timers.after("again", 1s, note("again")); });
    wait(5s);
    EXPECT_THAT(diary, ElementsAre("once", "again"));
}

TEST_F(SceneTree, SequencesCarryTimeOverAndRepeatFromWhereTheyStand) {
    const auto node = root->add(std::make_shared<Node>());
    node->run(act::forever(act::sequence({act::moveBy(0.025s, {1, 0}), act::call([] {})})));
    node->run(act::forever(act::call([] {})));
    wait(1s);
    EXPECT_NEAR(node->x(), 40, 0.01);

    node->stopActions();
    node->run(act::jumpTo(1s, {40, 0}, 30, 2));
    wait(0.25s);
    EXPECT_NEAR(node->y(), 30, 0.01);
    node->run(act::sequence({act::blink(1s, 3), act::fadeTo(1s, 0), act::removeSelf(), act::call(note("done"))}));
    wait(2s);
    EXPECT_EQ(node->position(), (Vec2{40, 0}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_THAT(diary, ElementsAre("done"));
}

}  // namespace
}  // namespace engine
