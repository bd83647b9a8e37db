/*
 * Tests the Animator on controllers assembled in code. A controller holds parameters and layers,
 * each layer holds states with clips, and the animator keeps its own current state and time per
 * layer. Tests change state through triggers, Play or cross-fades, move time by app frames or by
 * Update, then read the child transforms and the state info. Several use Update(0), which writes
 * the pose without moving time, to see the effect of a change alone.
 */
#include <gtest/gtest.h>

#include "AnimationFixtures.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

using namespace AnimationTest;

namespace {

// Layer 0 loops "Idle" (x of child "Body" 0 -> 10 over 1 s); layer 1 waits in
// "Rest" until the trigger "Hit" sends it to "Flash" (x of child "Fx").
std::shared_ptr<AnimatorController> TwoLayers() {
    auto c = std::make_shared<AnimatorController>();
    c->SetName("TwoLayers");
    c->parameters.push_back({"Hit", AnimatorControllerParameterType::Trigger});
    AnimatorControllerLayer base;
    base.name = "Base";
    // With no default state named, a layer starts in the first one listed, so the order of these
    // pushes matters.
    base.states.push_back(State("Idle", MoveClip("IdleClip", "Body", 0.0f, 10.0f, 1.0f, true)));
    AnimatorControllerLayer effects;
    effects.name = "Effects";
    // This clip has no curves, so "Fx" stays at 0 until the layer reaches "Flash".
    effects.states.push_back(State("Rest", EmptyClip("RestClip", 1.0f, true)));
    effects.states.push_back(State("Flash", MoveClip("FlashClip", "Fx", 5.0f, 6.0f, 1.0f)));
    // An any-state transition also applies while in "Flash" itself, so a trigger that stayed set
    // would keep restarting it.
    effects.anyStateTransitions.push_back(OnTrigger("Flash", "Hit"));
    // The layers are copied here, so they must be complete by now.
    c->layers = {base, effects};
    return c;
}

// The animated object with the two children that the clips address by name.
struct Rig {
    GameObject* root;
    Transform* body;
    Transform* fx;
    Animator* animator;
};

// The children are in place before the controller is set, and their names must match the clip
// paths "Body" and "Fx".
Rig MakeRig(std::shared_ptr<RuntimeAnimatorController> controller) {
    GameObject* root = GameObject::Create("Rig");
    Transform* body = GameObject::Create("Body", root->transform())->transform();
    Transform* fx = GameObject::Create("Fx", root->transform())->transform();
    auto* animator = root->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return {root, body, fx, animator};
}

}  // namespace

TEST(Animator, TriggerMovesOneLayerWhileTheOtherKeepsPlaying) {
    Application app;
    Rig rig = MakeRig(TwoLayers());
    app.RunFrames(2, 0.1);
    EXPECT_NEAR(rig.body->localPosition().x, 2.0f, 1e-4f);
    // Without the trigger the second layer stays in its first state, however long the first one
    // plays.
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(1).IsName("Rest"));

    rig.animator->SetTrigger("Hit");
    app.RunFrames(1, 0.1);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(1).IsName("Flash"));
    // A state answers to its short name and to the path made of layer name and state name.
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(1).IsName("Effects.Flash"));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    EXPECT_NEAR(rig.body->localPosition().x, 3.0f, 1e-4f);
    // The transition is taken within this frame and "Flash" starts at time 0, so x is 5.0 and not
    // yet 5.1.
    EXPECT_NEAR(rig.fx->localPosition().x, 5.0f, 1e-4f);
    // The trigger was used up: the layer is not sent back to the start of Flash.
    app.RunFrames(5, 0.1);
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-4f);
    // A trigger that has been used reads as false.
    EXPECT_FALSE(rig.animator->GetBool("Hit"));
}

TEST(Animator, NormalisedTimeSamplingPlacesTheNodeAlongItsPath) {
    Application app;
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Base";
    auto clip = std::make_shared<AnimationClip>("Pit");
    // The path runs from the animator's object down through child names separated by slashes.
    clip->SetCurve("Visual/Turning", "Transform", "localPosition.x", AnimationCurve::Linear(0.0f, -40.0f, 2.0f, 40.0f));
    clip->SetCurve("Visual/Turning", "Transform", "localPosition.y", AnimationCurve::Constant(0.0f, 2.0f, -3.0f));
    clip->SetCurve("Visual/Turning", "Transform", "localEulerAngles.z",
                   AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 90.0f));
    layer.states.push_back(State("Move", clip));
    c->layers.push_back(layer);
    GameObject* bat = GameObject::Create("Bat");
    GameObject* visual = GameObject::Create("Visual", bat->transform());
    Transform* node = GameObject::Create("Turning", visual->transform())->transform();
    auto* animator = bat->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    // With speed 0 only Play moves the time, so each case below is exact.
    animator->SetSpeed(0.0f);

    struct Case {
        float normalizedTime;
        float x;
        float angle;
    };
    // Normalised time is a share of the 2 s clip: 0.5 is 1 s, where x is -40 + 80 * 0.5 = 0 and
    // the angle is 45.
    for (Case k : {Case{0.0f, -40.0f, 0.0f}, Case{0.5f, 0.0f, 45.0f}, Case{1.0f, 40.0f, 90.0f}}) {
        animator->Play("Move", 0, k.normalizedTime);
        // Play only selects the state and time. The zero step then writes the pose.
        animator->Update(0.0f);
        EXPECT_NEAR(node->localPosition().x, k.x, 1e-4f) << k.normalizedTime;
        EXPECT_NEAR(node->localPosition().y, -3.0f, 1e-4f);
        EXPECT_NEAR(node->localEulerAngles().z, k.angle, 1e-3f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, k.normalizedTime, 1e-6f);
    }
    // Speed 0 holds the pose through later frames.
    app.RunFrames(3, 0.1);
    EXPECT_NEAR(node->localPosition().x, 40.0f, 1e-4f);
    // The length of 2 s comes from the curves' last keys, as none was set.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip->length(), 2.0f);
}

TEST(Animator, UnscaledAnimatorsAdvanceWhileTimeStandsStill) {
    Application app;
    Rig scaled = MakeRig(TwoLayers());
    Rig unscaled = MakeRig(TwoLayers());
    unscaled.animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Frames still run with the scale at 0 but carry no scaled time. Only the animator on unscaled
    // time moves, by 4 * 0.1 = 0.4.
    Time::SetTimeScale(0.0f);
    app.RunFrames(4, 0.1);
    EXPECT_NEAR(unscaled.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    EXPECT_NEAR(unscaled.body->localPosition().x, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scaled.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The scale is set through a static call and not on an object of this test, so it is put back.
    Time::SetTimeScale(1.0f);
}

TEST(Animator, SpeedScalesTheStateAndPastTheEndKeepsGrowing) {
    Application app;
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states.push_back(State("Once", MoveClip("OnceClip", "", 0.0f, 1.0f, 1.0f), 2.0f));
    c->layers.push_back(layer);
    GameObject* go = GameObject::Create("Once");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    // The animator's speed multiplies the state's own speed of 2, so the two together play at the
    // normal rate.
    animator->SetSpeed(0.5f);
    animator->Update(0.25f);  // 0.25 * 0.5 * 2
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    animator->Update(1000.0f);
    // Normalised time is not clamped for a clip that does not loop, although the pose is. This
    // lets code tell that a state has finished.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-5f);  // the pose holds at the end
    // The default time continues a state already playing; 0 restarts it.
    animator->Play("Once");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    animator->Play("Once", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(Animator, ExitTimeTransitionsFollowTheClipAndConditions) {
    Application app;
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"Power", AnimatorControllerParameterType::Float});
    c->parameters.push_back({"Count", AnimatorControllerParameterType::Int});
    AnimatorControllerLayer layer;
    layer.name = "Base";
    AnimatorState intro = State("Intro", EmptyClip("IntroClip", 0.5f));
    AnimatorStateTransition toLoop;
    toLoop.destinationState = "Loop";
    toLoop.hasExitTime = true;
    // Exit time is normalised: 1.0 of the 0.5 s clip is reached on the fifth frame of 0.1 s.
    toLoop.exitTime = 1.0f;
    intro.transitions.push_back(toLoop);
    AnimatorState loop = State("Loop", EmptyClip("LoopClip", 1.0f, true));
    AnimatorStateTransition toHigh;
    toHigh.destinationState = "High";
    // All conditions must hold together. Neither is a trigger, so nothing is used up when the
    // transition is taken.
    toHigh.conditions = {{AnimatorConditionMode::Greater, "Power", 0.5f}, {AnimatorConditionMode::Equals, "Count", 2.0f}};
    loop.transitions.push_back(toHigh);
    // States are copied into the layer, so their transitions have to be added before this line.
    layer.states = {intro, loop, State("High", EmptyClip("HighClip", 1.0f))};
    c->layers.push_back(layer);
    GameObject* go = GameObject::Create("States");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);

    app.RunFrames(4, 0.1);
    // Four frames reach 0.4 s, which is 0.8 of the clip and short of the exit time.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Intro"));
    app.RunFrames(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    animator->SetFloat("Power", 0.75f);
    app.RunFrames(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Loop"));  // Count is not 2 yet
    animator->SetInteger("Count", 2);
    app.RunFrames(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("High"));
}

TEST(Animator, UnknownNamesWarnAndChangeNothing) {
    Application app;
    Rig rig = MakeRig(TwoLayers());
    // Done before the log is captured. The half-way time gives the failed calls below something to
    // disturb.
    rig.animator->Play("Idle", 0, 0.5f);
    Engine::ScopedLogCapture log;
    rig.animator->Play("Missing");
    // The state exists but the layer index does not. Had the call gone through, it would have
    // reset the time to 0.
    rig.animator->Play("Idle", 7, 0.0f);
    rig.animator->Play("Flash", 0, 0.0f);  // exists, but on another layer
    rig.animator->SetFloat("Nope", 1.0f);
    rig.animator->SetBool("Hit", true);  // a trigger, not a bool
    rig.animator->SetLayerWeight(9, 1.0f);
    // One warning for each of the six calls above.
    EXPECT_EQ(log.Count(LogType::Warning), 6);
    EXPECT_NE(log.Text().find("'Missing' could not be found"), std::string::npos);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FALSE(rig.animator->GetBool("Hit"));
    // No controller at all: still only a warning.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->Play("Idle");
    bare->Update(1.0f);
    // Only Play adds a warning. Update without a controller stays silent.
    EXPECT_EQ(log.Count(LogType::Warning), 7);
}

TEST(Animator, PlayByLayerSearchAndHash) {
    Application app;
    Rig rig = MakeRig(TwoLayers());
    // Layer -1 searches the layers for the state, and the hash stands in for its name.
    rig.animator->Play(Animator::StringToHash("Flash"), -1, 0.5f);  // found on layer 1
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(1).IsName("Flash"));
    rig.animator->Update(0.0f);
    // Half of the clip's way from 5 to 6.
    EXPECT_NEAR(rig.fx->localPosition().x, 5.5f, 1e-4f);
    EXPECT_EQ(rig.animator->GetLayerIndex("Effects"), 1);
    // HasState looks only at the layer it is given, so the same hash is found on 1 and not on 0.
    EXPECT_TRUE(rig.animator->HasState(1, Animator::StringToHash("Rest")));
    EXPECT_FALSE(rig.animator->HasState(0, Animator::StringToHash("Rest")));
}

// Each case plays one way on the two-layer controller, from layer 1 resting.
TEST(Animator, StatesAreFoundByShortNameFullPathAndHash) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, which keeps the table
        // simple.
        void (*play)(Animator&);
        bool reachesFlash;
        int warnings;
    };
    // Names, paths and hashes should all lead to the same state. A path carries its own layer
    // name, so it fails when that layer lacks the state or when the index given names a different
    // layer.
    const Case cases[] = {
        {"short name", [](Animator& a) { a.Play("Flash", 1, 0.5f); }, true, 0},
        {"short name, any layer", [](Animator& a) { a.Play("Flash", -1, 0.5f); }, true, 0},
        {"full path", [](Animator& a) { a.Play("Effects.Flash", -1, 0.5f); }, true, 0},
        {"full path hash", [](Animator& a) { a.Play(Animator::StringToHash("Effects.Flash"), 1, 0.5f); }, true, 0},
        {"short hash", [](Animator& a) { a.Play(Animator::StringToHash("Flash"), -1, 0.5f); }, true, 0},
        {"cross-fade by path", [](Animator& a) { a.CrossFade("Effects.Flash", 0.0f, -1, 0.5f); }, true, 0},
        {"path on the wrong layer", [](Animator& a) { a.Play("Base.Flash"); }, false, 1},
        {"path given another layer", [](Animator& a) { a.Play("Effects.Flash", 0, 0.5f); }, false, 1},
        {"unknown path", [](Animator& a) { a.Play("Effects.Missing"); }, false, 1},
        {"cross-fade to an unknown path", [](Animator& a) { a.CrossFade("Effects.Missing", 0.2f); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app;
        Rig rig = MakeRig(TwoLayers());
        // One frame puts "Body" at 1.0, a value that the checks below expect to find unchanged.
        app.RunFrames(1, 0.1);
        // Opened after the setup, so that only the call under test is counted.
        Engine::ScopedLogCapture log;
        c.play(*rig.animator);
        rig.animator->Update(0.0f);
        EXPECT_EQ(log.Count(LogType::Warning), c.warnings);
        EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(1).IsName("Flash"), c.reachesFlash);
        EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // At time 0.5 "Flash" puts the node at 5.5. If it was not reached, nothing has written the
        // node and it is still at 0.
        EXPECT_NEAR(rig.fx->localPosition().x, c.reachesFlash ? 5.5f : 0.0f, 1e-4f);
        // The zero step passes no time, and playing on the other layer must leave this one alone.
        EXPECT_NEAR(rig.body->localPosition().x, 1.0f, 1e-4f);
    }
    Application app;
    Rig rig = MakeRig(TwoLayers());
    EXPECT_TRUE(rig.animator->HasState(1, "Effects.Rest"));
    EXPECT_TRUE(rig.animator->HasState(1, Animator::StringToHash("Effects.Rest")));
    EXPECT_FALSE(rig.animator->HasState(0, "Effects.Rest"));
    // The layer part of the path has to match too, even though "Rest" exists on the layer asked.
    EXPECT_FALSE(rig.animator->HasState(1, "Base.Rest"));
}

TEST(Animator, CrossFadeBlendsFromTheStateLeftUntilTheFadeEnds) {
    Application app;
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Menu";
    // Both clips hold a constant x, 0 here and 10 in the next, so the position shows the fade
    // weight directly.
    layer.states.push_back(State("Still", MoveClip("StillClip", "Body", 0.0f, 0.0f, 1.0f, true)));
    layer.states.push_back(State("Away", MoveClip("AwayClip", "Body", 10.0f, 10.0f, 2.0f)));
    c->layers.push_back(layer);
    Rig rig = MakeRig(c);
    app.RunFrames(1, 0.1);
    EXPECT_FALSE(rig.animator->IsInTransition(0));

    rig.animator->CrossFade("Menu.Away", 0.5f);  // half of Away's 2 s
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    // The state being entered counts as current from the start of the fade, not from its end.
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Away"));
    rig.animator->Update(0.25f);
    // The fade lasts 1 s, so after 0.25 s the weight is a quarter: 0.25 * 10 = 2.5.
    EXPECT_NEAR(rig.body->localPosition().x, 2.5f, 1e-4f);
    rig.animator->Update(0.5f);
    EXPECT_NEAR(rig.body->localPosition().x, 7.5f, 1e-4f);
    rig.animator->Update(0.25f);
    EXPECT_NEAR(rig.body->localPosition().x, 10.0f, 1e-4f);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    // The new state has played during the whole fade: 1 s of its 2 s.
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    // Play during a fade drops it at once; fixed time is in seconds.
    rig.animator->CrossFadeInFixedTime("Still", 0.4f);
    rig.animator->Update(0.1f);
    // A quarter of the 0.4 s has passed, so three quarters of the old state's 10 remain.
    EXPECT_NEAR(rig.body->localPosition().x, 7.5f, 1e-4f);
    rig.animator->Play("Away", 0, 0.0f);
    rig.animator->Update(0.0f);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    // Without the fade the new state has full weight at once, even on a zero step.
    EXPECT_NEAR(rig.body->localPosition().x, 10.0f, 1e-4f);
}

TEST(Animator, LayerWeightBlendsOverTheLayersBelow) {
    Application app;
    auto c = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base, top;
    base.name = "Base";
    base.states.push_back(State("A", MoveClip("AClip", "", 0.0f, 0.0f)));
    top.name = "Top";
    top.defaultWeight = 0.25f;
    auto field = std::make_shared<AnimationClip>("FieldClip");
    field->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 8.0f));
    // Curves can drive a component's registered field as well as a transform, addressed by
    // component name and property name.
    field->SetCurve("", "EventRecorder", "m_field", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f));
    top.states.push_back(State("B", field));
    c->layers = {base, top};
    GameObject* go = GameObject::Create("Blend");
    auto* recorder = go->AddComponent<EventRecorder>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    animator->Update(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 1e-5f);  // 0 blended a quarter toward 8
    // The base layer does not write this field, so the blend starts from the value 0 it already
    // had. The curve is at 2 after half a second.
    EXPECT_NEAR(recorder->field, 0.5f, 1e-5f);                     // 0 blended a quarter toward 2
    animator->SetLayerWeight(1, 1.0f);
    // No time passes, so the changes below come from the weight alone.
    animator->Update(0.0f);
    EXPECT_NEAR(go->transform()->localPosition().x, 8.0f, 1e-5f);
    EXPECT_NEAR(recorder->field, 2.0f, 1e-5f);
}

TEST(Animator, OverrideControllerSwapsClipsAndKeepsTheStates) {
    Application app;
    auto base = TwoLayers();
    auto player2 = std::make_shared<AnimatorOverrideController>(base);
    // The key is the name of the clip being replaced, not of the state that plays it.
    player2->SetOverride("IdleClip", MoveClip("Idle2", "Body", 100.0f, 200.0f, 1.0f, true));
    Rig rig = MakeRig(player2);
    app.RunFrames(5, 0.1);
    // Half a second into the replacement clip: 100 + 0.5 * 100.
    EXPECT_NEAR(rig.body->localPosition().x, 150.0f, 1e-3f);
    EXPECT_EQ(rig.animator->GetCurrentAnimatorClipInfo(0).at(0).clip->name(), "Idle2");
    rig.animator->SetRuntimeAnimatorController(base);  // back to player 1
    app.RunFrames(1, 0.1);
    // Setting a controller starts its states afresh: one frame gives 1.0, not a continuation from
    // 0.5 s.
    EXPECT_NEAR(rig.body->localPosition().x, 1.0f, 1e-3f);
    // An override of itself has no controller to run and does not hang.
    auto loop = std::make_shared<AnimatorOverrideController>();
    loop->SetRuntimeAnimatorController(loop);
    // The chain of overrides never reaches a real controller, so the result is null.
    EXPECT_EQ(loop->controller(), nullptr);
    loop->SetRuntimeAnimatorController(nullptr);  // break the cycle so it can be freed
}

TEST(Animator, InstantiatedCopiesRunTheirOwnStates) {
    Application app;
    Rig rig = MakeRig(TwoLayers());
    rig.animator->Play("Idle", 0, 0.5f);
    GameObject* copy = Object::Instantiate(*rig.root);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    // Both animators share one controller object, which therefore must not hold any playback
    // state.
    EXPECT_EQ(copied->runtimeAnimatorController(), rig.animator->runtimeAnimatorController());
    app.RunFrames(1, 0.1);
    // The copy starts from the beginning of the default state and does not take over the
    // original's 0.5. After one frame the two stand at 0.1 and 0.6.
    EXPECT_NEAR(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
}
