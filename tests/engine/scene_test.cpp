/*
 * Builds scenes from small YAML templates, plays them frame by frame on a stage and compares what
 * the components did with what was expected. Spawn puts a template among the sample assets and
 * turns it into a live node. Probe is the component under observation: its hooks write to the
 * shared events list, and its event and action carry calls between nodes. Since events outlives a
 * single test, the fixture empties it before each one. Faults that the engine reports without
 * throwing are read from the log capture.
 */
#include <gmock/gmock.h>

#include "driver/sample_assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/tween/animate.h"
#include "support/log_capture.h"

namespace plinth::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At namespace scope because the stage makes probes from a registered name, which leaves no place
// to hand them a list.
std::vector<std::string> events;

class Probe final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Value("number", number);
        fields.OptionalLink("Friend", other);
        fields.Emits("poked", poked);
        fields.Action("Add", [this](int amount) { number += amount; });
    }

    int number = 0;
    int steps = 0;
    Ref<Probe> other;
    Event poked;
    std::function<void()> whenDestroyed;

private:
    void Note(const char* hook) const { events.push_back(Object().Name() + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { ++steps; }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        if (whenDestroyed) whenDestroyed();
    }
};

struct Roster final : Component {
    void Describe(Fields& fields) override { fields.Link("Members", members); }

    std::vector<Ref<Probe>> members;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        RegisterComponent<Probe>("Probe");
        RegisterComponent<Roster>("Roster");
        events.clear();
    }

    Node& Spawn(const std::string& yaml) {
        // Taken from the count before the new source goes in: T0 for a test's first template, T1
        // if one such as Kit is there already. The spawned node bears this name, hence T0 in
        // expected events.
        const std::string name = "T" + std::to_string(assets.sources.size());
        assets.sources[name] = yaml;
        return stage.Spawn(name);
    }
    void Frames(int count) {
        while (count-- > 0) stage.Advance(Stage::kFixedStep);
    }

    LogCapture log;
    SampleAssets assets;
    // Declared after assets, which it reads from, so it is destroyed before them.
    Stage stage{assets};
};

TEST_F(SceneTest, CallsTheHooksInOrderAndHiddenComponentsOnlyWhenShown) {
    Node& node = Spawn("{Probe: , /Hidden: {shown: false, Probe: }}");
    // Children are created before their parent, hidden ones included; only enabling waits for
    // Show. The exchange empties the list, so the next check sees new events alone.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Hidden created", "T0 created", "T0 enabled"));
    Frames(2);
    node.Get("Hidden").Show();
    Frames(1);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("T0 first", "Hidden enabled", "Hidden first"));
    EXPECT_EQ(node.Get<Probe>().steps, 3);
    EXPECT_EQ(node.Get<Probe>("Hidden").steps, 1);

    node.Destroy();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("T0 disabled", "Hidden disabled", "Hidden destroyed", "T0 destroyed"));
}

TEST_F(SceneTest, StepsByScaledTimeAndCatchesUpOnlySoFar) {
    const Probe& probe = Spawn("Probe:").Get<Probe>();
    stage.timeScale = 2.5f;
    // Sixty frames of 1/60 s at scale 2.5 make 2.5 s, which is 100 steps of 0.025 s.
    for (int i = 0; i < 60; ++i) stage.Advance(1.0f / 60);
    EXPECT_EQ(probe.steps, 100);
    // At this scale 30 s would hold 3000 steps; a single Advance runs just 10.
    stage.Advance(30);
    EXPECT_EQ(probe.steps, 110);
}

TEST_F(SceneTest, PlacesNodesByAnchorPivotScaleAndRotation) {
    Node& panel = Spawn(R"(
        {at: [100, 0], size: [400, 200], scale: 2, rotation: 90,
         /Corner: {anchor: top-right, at: [-10, -20]},
         /Half: {anchor: [0, 0, 0.5, 1], size: -20, pivot: left}})");
    // The panel's top right is [200, 100] from its centre; the offset gives [190, 80], the scale
    // [380, 160], the quarter turn [-160, 380], and the panel's own place [-60, 380].
    EXPECT_NEAR((panel.Get("Corner").WorldPosition() - Vec2{-60, 380}).Length(), 0, 1e-3f);
    Node& half = panel.Get("Half");
    // The anchors span the left half, 200 by 200, and size -20 takes 20 off each way. The left
    // pivot puts the origin at the middle of the left edge.
    EXPECT_EQ(half.Bounds(), (Rect{{0, -90}, {180, 90}}));
    EXPECT_TRUE(half.Contains({100, -100}));
    EXPECT_FALSE(half.Contains({100, 100}));
    half.SetWorldPosition({7, 9});
    EXPECT_NEAR((half.WorldPosition() - Vec2{7, 9}).Length(), 0, 1e-3f);
}

TEST_F(SceneTest, TemplatesIncludeOverrideRemoveAndRepeat) {
    assets.sources["Kit"] = "/Box: {size: 50, Probe: {number: 1}, /Inner: {at: [1, 2], Probe: {number: 2}}, /Spare: }";
    Node& node = Spawn(R"(
        Roster:
        /A: {use: Kit/Box, Probe: {poked: [Add(10), B.Add(20)]}, /Spare: remove}
        /A/Inner: {Probe: {number: 7, Friend: B}}
        /B: {use: Kit/Box}
        /Members:
          /Seat: {repeat: 3, at: [5, 0], step: [10, 0], Probe: {number: 1$i}})");
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(node.Get("A").Children().size(), 1u);
    EXPECT_EQ(node.Get("A/Inner").position, (Vec2{1, 2}));
    EXPECT_EQ(node.Get<Probe>("A/Inner").number, 7);
    EXPECT_EQ(node.Get<Probe>("B/Inner").number, 2);
    EXPECT_EQ(node.Get<Probe>("A/Inner").other, &node.Get<Probe>("B"));

    const Probe& last = *node.Get<Roster>().members.at(2);
    // $i counts from 0, so the third seat reads 1$i as 12 and stands at 5 + 2 * 10 = 25.
    EXPECT_EQ(last.number, 12);
    EXPECT_EQ(last.Object().position.x, 25);

    node.Get<Probe>("A").poked.Emit();
    EXPECT_EQ(node.Get<Probe>("A").number, 11);
    EXPECT_EQ(node.Get<Probe>("B").number, 21);
}

TEST_F(SceneTest, TheCheckNamesTheFileAndLineOfEachFault) {
    assets.sources["Part"] = "\n\nProbe: {number: many}";
    const std::pair<const char*, const char*> cases[] = {
        {"Prob:", "Bad.yaml:2: there is no component or property 'Prob'"},
        {"Probe: {numbr: 1}", "Bad.yaml:2: Probe has no field 'numbr'"},
        {"Roster:", "Bad.yaml:2: the field 'Members' of Roster is not bound"},
        {"Probe: {Friend: Nobody}", "Bad.yaml:2: there is nothing of the wanted kind at 'Nobody'"},
        {"Probe: {poked: Run}", "Bad.yaml:2: no component here or above has the action 'Run'"},
        {"Probe: {poked: Add}", "Bad.yaml:2: the action 'Add' takes an argument"},
        {"use: Part", "Part.yaml:3: 'many' is not a whole number"},
        {"use: Part/Nothing", "Bad.yaml:2: there is no template 'Part/Nothing'"},
        {"use: Bad", "a template uses itself"},
        {"/A/B: {}", "Bad.yaml:2: there is no child '/A' to change"},
        {"size: 2", "Bad.yaml:2: 'size' is given twice"},
        {"at: [1, 2}", "Bad.yaml:2: "},
    };
    for (const auto& [line, fault] : cases) {
        assets.sources["Bad"] = std::string("size: 1\n") + line;
        // One matcher in ElementsAre demands exactly one fault, with no follow-on reports. A new
        // Blueprints each time reads the source just put in.
        EXPECT_THAT(Blueprints(assets).CheckTemplate("Bad"), ElementsAre(HasSubstr(fault)));
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SceneTest, ACopyLinksToItsOwnPartsAndToTheSameOutsiders) {
    Node& node =
        Spawn("{/Out: {Probe: }, /Row: {Probe: {Friend: In}, /In: {Probe: {Friend: Out, poked: Row.Add(1)}}}}");
    node.Get<Probe>("Row").number = 5;
    Node& copy = node.Get("Row").Copy();

    Probe& inner = copy.Get<Probe>("In");
    EXPECT_EQ(copy.Get<Probe>().other, &inner);
    // Out lies outside Row, so the copy shares it; In and the target of Row.Add lie within, so
    // they lead to the copy's own parts.
    EXPECT_EQ(inner.other, &node.Get<Probe>("Out"));
    inner.poked.Emit();
    EXPECT_EQ(copy.Get<Probe>().number, 6);
    EXPECT_EQ(node.Get<Probe>("Row").number, 5);
}

Routine CountThenFail(int& count) {
    // count goes up when a wait is over, not before it: one frame gives 1, the second gives 2 and
    // then the throw.
    for (int i = 0; i < 2; ++i, ++count) co_await NextFrame{};
    throw std::runtime_error("broken");
}

Routine Outer(int& count) {
    co_await CountThenFail(count);
    count = -1;
}

TEST_F(SceneTest, ARoutineWaitsForTheOneItAwaitsAndEndsWithItsFailure) {
    int count = 0;
    Spawn("Probe:").Get<Probe>().Run(Outer(count));
    Frames(1);
    EXPECT_EQ(count, 1);
    Frames(5);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(log.errors, ElementsAre("broken"));
}

// call is taken by value because the routine must keep it across the wait. Once it has destroyed
// the probe, the loop still adds to number before waiting again, so the probe must last until
// then; a later turn would touch a dead object.
Routine CallThenCount(std::function<void()> call, Probe& probe) {
    co_await NextFrame{};
    call();
    for (;; co_await NextFrame{}) ++probe.number;
}

TEST_F(SceneTest, WhatDestroysItselfLeavesNothingDangling) {
    using Way = std::function<void(Probe&, std::function<void()>)>;
    const Way ways[] = {
        [](Probe& probe, auto call) { probe.poked.Connect(probe, call), probe.poked.Emit(); },
        [](Probe& probe, auto call) { probe.After(0.05f, call); },
        [](Probe& probe, auto call) { Animate::MoveX(probe, 1, 0.05f).OnDone(call); },
        [](Probe& probe, auto call) { probe.Run(CallThenCount(call, probe)); },
    };
    Signal<> outside;
    for (const Way& way : ways) {
        Probe& probe = Spawn("/Child: {Probe: }").Get<Probe>("Child");
        const Ref<Probe> ref = probe;
        // The timer and the tween are due after 20 of the 40 frames below, and outside is emitted
        // after those, so whatever outlives the probe fails the test.
        probe.After(0.5f, [] { ADD_FAILURE(); });
        Animate::Value(probe, probe.number, 99, 0.5f).OnDone([] { ADD_FAILURE(); });
        outside.Connect(probe, [] { ADD_FAILURE(); });
        // A node added in the middle of destruction must go too, or it would stay behind under the
        // root.
        probe.whenDestroyed = [&probe] { probe.Object().AddChild("Late").Add<Probe>(); };
        way(probe, [&probe, ref] {
            probe.Parent().Destroy();
            probe.Object().Destroy();
            EXPECT_TRUE(ref);
        });
        Frames(40);
        outside.Emit();
        EXPECT_FALSE(ref);
        EXPECT_THROW(ref->Hide(), std::logic_error);
        EXPECT_THAT(stage.Root().OwnedChildren(), IsEmpty());
    }
    EXPECT_EQ(std::ranges::count(events, "Late destroyed"), 4);
}

TEST_F(SceneTest, GoingBackToAPoolEndsLeasesButNotRefs) {
    Node& node = Spawn("{Probe: {Friend: Child}, /Child: {Probe: }}");
    Probe& child = node.Get<Probe>("Child");
    const Lease<Probe> lease = child;
    // Started before EndLeases on the parent, so it must be cancelled; the one started afterwards
    // runs when 0.1 s, four frames, is over.
    child.After(0.1f, [] { ADD_FAILURE(); });
    node.EndLeases();
    child.After(0.1f, [&child] { child.number = 1; });
    Frames(4);
    EXPECT_FALSE(lease);
    EXPECT_EQ(node.Get<Probe>().other->number, 1);
}

TEST_F(SceneTest, ASceneChangeSparesOnlyWhatIsKept) {
    assets.sources["First"] = "{/Kept: {Probe: }, /Old: {Probe: }}";
    assets.sources["Second"] = "{/A: {Probe: }, /B: {Probe: }}";
    stage.LoadScene("First");
    Frames(1);
    stage.Find("Kept")->KeepAcrossScenes();
    Probe& old = *stage.Find<Probe>("Old");
    old.whenDestroyed = [this] { stage.Root().AddChild("Straggler"); };

    std::vector<float> progress;
    events.clear();
    // Old itself runs the load that destroys it, so the load has to carry on after its runner is
    // gone.
    old.Run(stage.LoadSceneInSteps("Second", [&](float fraction) { progress.push_back(fraction); }));
    Frames(4);
    EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));
    // Both new nodes are created before either is enabled. Kept adds nothing, as it is neither
    // disabled nor made anew.
    EXPECT_THAT(events, ElementsAre("Old disabled", "Old destroyed", "A created", "B created", "A enabled", "B enabled",
                                    "A first", "B first"));
    EXPECT_TRUE(stage.Find("Kept"));
    EXPECT_FALSE(stage.Find("Straggler"));

    stage.LoadScene("Third");
    Frames(1);
    EXPECT_EQ(stage.SceneName(), "Second");
    EXPECT_THAT(log.errors, ElementsAre("Scene not found: Third"));
    EXPECT_THAT(log.lines, testing::Contains("Scene loaded: Second"));
}

}  // namespace
}  // namespace plinth::engine
