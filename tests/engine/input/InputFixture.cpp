/*
 * Feeds made-up keyboard and game controller input through SDL into a real input system. Key
 * events are pushed onto SDL's queue and pad changes are written to a virtual joystick; both reach
 * the input system when the event pump polls during a frame, so a test changes input, runs a frame
 * and then reads the result. The fixture also builds the game's action asset in code, and its
 * player template uses that asset for the players it joins.
 */
#include "tests/engine/input/InputFixture.h"

namespace VitrelTest {

using namespace Engine;

// Attaches a virtual controller to SDL and opens it. The vendor and product numbers decide what
// SDL takes the pad for: with 0x054c and 0x09cc the input system reports the DualShock4GamepadHID
// layout.
VirtualPad::VirtualPad(const char* name, Uint16 vendor, Uint16 product) {
    SDL_VirtualJoystickDesc d;
    // Clears the fields and callbacks not set below, which SDL would otherwise read as garbage.
    // The version must be filled in too, as SDL checks it.
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.vendor_id = vendor;
    d.product_id = product;
    d.name = name;
    // SDL hands this pointer back to OnRumble, so the object must stay at its address until it is
    // detached. That is why the class cannot be copied.
    d.userdata = this;
    d.Rumble = &VirtualPad::OnRumble;
    m_index = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(m_index, 0) << SDL_GetError();
    // The index only serves to open the pad. Everything later goes through the handle or the
    // instance ID, because indexes shift when devices come and go.
    m_joystick = SDL_JoystickOpen(m_index);
}

VirtualPad::~VirtualPad() {
    // Read first, because the ID comes from the handle that the next line closes.
    SDL_JoystickID id = instance();
    if (m_joystick) SDL_JoystickClose(m_joystick);
    // Looks for the current index by instance ID, as m_index may no longer belong to this pad once
    // others were attached or removed.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

// SDL calls a plain function, so the pad is recovered from the user data. Returning 0 tells SDL
// that the rumble succeeded.
int VirtualPad::OnRumble(void* self, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(self)->m_rumble.push_back({low, high});
    return 0;
}

// Only stores the new state; SDL turns it into an event at its next joystick update. A press and
// release with no frame in between would therefore leave nothing to see.
void VirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
}

// Takes raw joystick values from -32768 to 32767, for triggers too, where -32768 is released and 0
// is half pulled.
void VirtualPad::SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(m_joystick, axis, value);
}

// -1 is SDL's invalid instance ID, given when the pad could not be opened.
SDL_JoystickID VirtualPad::instance() const { return m_joystick ? SDL_JoystickInstanceID(m_joystick) : -1; }

// The pump refers to the input system, so the system is made first. The template comes last
// because its PlayerInput needs the asset.
InputFixture::InputFixture() {
    input = std::make_unique<InputSystem>(app);
    pump = std::make_unique<EventPump>(*input);
    // Events have to reach the input system before it works out the frame, or a pushed key would
    // be seen a frame late.
    app.AddFrameSystem(pump.get(), -1000);
    asset = MakeGameAsset();
    playerTemplate = GameObject::CreateTemplate("Player");
    playerTemplate->AddComponent<PlayerInput>()->SetActions(asset);
}

// The application holds a plain pointer to the pump and is destroyed after it, as members go in
// reverse order. The pump must be taken out here, while both exist.
InputFixture::~InputFixture() {
    app.RemoveFrameSystem(pump.get());
}

// Queues a key event for the next Frame. SDL copies the event, so the local may go out of scope.
// Only the scancode is filled in, so keys are known by position and not by character.
void InputFixture::Key(SDL_Scancode key, bool down) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}

// SDL finds a controller by instance ID only once it has been opened, so this gives null until a
// frame has let the input system see the pad. The match is by name, so pads in one test need
// different names.
std::shared_ptr<Gamepad> InputFixture::DeviceOf(const VirtualPad& pad) const {
    SDL_GameController* c = SDL_GameControllerFromInstanceID(pad.instance());
    const char* name = c ? SDL_GameControllerName(c) : nullptr;
    // A device that was unplugged may still be listed; added() leaves it out.
    for (const auto& g : input->gamepads())
        if (name && g->description() == name && g->added()) return g;
    return nullptr;
}

PlayerInput* InputFixture::Join(int index, const std::string& scheme,
                                std::vector<std::shared_ptr<InputDevice>> devices) {
    return PlayerInput::Instantiate(*playerTemplate, index, scheme, -1, std::move(devices));
}

// The content test compares this with the asset file entry by entry and in order. A binding added,
// moved or changed here needs the same change in the file.
std::shared_ptr<InputActionAsset> MakeGameAsset() {
    auto a = std::make_shared<InputActionAsset>();
    a->SetName("VitrelInputActions");
    // The flag marks an optional device: PC-Player1 needs a keyboard but can do without a mouse.
    a->AddControlScheme({"PC-Player1", "", {{"<Keyboard>", false}, {"<Mouse>", true}}});
    a->AddControlScheme({"PC-Player2", "", {{"<Keyboard>", false}}});
    // Before "Gamepad", so that a PlayStation pad picks its own scheme.
    a->AddControlScheme({"PlayStation",
                         "",
                         {{"<DualShock4GamepadHID>", true},
                          {"<DualSenseGamepadHID>", true},
                          {"<DualShock3GamepadHID>", true}}});
    a->AddControlScheme({"Gamepad", "", {{"<Gamepad>", false}}});
    using I = InputInteraction;
    // A binding can belong to several groups, separated by semicolons, and is then used by each of
    // those schemes.
    const std::string keys = "PC-Player1;PC-Player2";
    const std::string pads = "Gamepad;PlayStation";
    // The order up, down, left, right fixes both the index of each part and the display name,
    // which for the letters reads W/S/A/D.
    const std::vector<std::pair<std::string, std::string>> arrows = {{"up", "<Keyboard>/upArrow"},
                                                                     {"down", "<Keyboard>/downArrow"},
                                                                     {"left", "<Keyboard>/leftArrow"},
                                                                     {"right", "<Keyboard>/rightArrow"}};
    const std::vector<std::pair<std::string, std::string>> wasd = {
        {"up", "<Keyboard>/w"}, {"down", "<Keyboard>/s"}, {"left", "<Keyboard>/a"}, {"right", "<Keyboard>/d"}};

    InputActionMap& game = a->AddActionMap("Gameplay");
    InputAction& move = game.AddAction("Move", InputActionType::Value);
    move.AddCompositeBinding("2DVector", arrows, "PC-Player1");
    move.AddCompositeBinding("2DVector", wasd, "PC-Player2");
    move.AddBinding("<Gamepad>/leftStick", pads);
    {
        // The mouse's pixels made steering values.
        InputBinding mouse;
        mouse.path = "<Mouse>/delta";
        mouse.groups = "PC-Player1";
        // Six pixels of motion in a frame become 6 * 0.016 = 0.096.
        mouse.scale = {0.016f, 0.016f};
        game.AddAction("MouseMove", InputActionType::Value).AddBinding(std::move(mouse));
    }
    InputAction& gust = game.AddAction("Gust", InputActionType::Value);
    gust.AddBinding("<Mouse>/rightButton", "PC-Player1");
    gust.AddBinding("<Keyboard>/k", "PC-Player2");
    gust.AddBinding("<Gamepad>/rightTrigger", pads);
    InputAction& vortex = game.AddAction("Vortex", InputActionType::Value);
    vortex.AddBinding("<Mouse>/leftButton", "PC-Player1");
    vortex.AddBinding("<Keyboard>/j", "PC-Player2");
    vortex.AddBinding("<Gamepad>/leftShoulder", pads);
    InputAction& shield = game.AddAction("Shield", InputActionType::Value);
    shield.AddBinding("<Keyboard>/rightShift", "PC-Player1");
    shield.AddBinding("<Keyboard>/h", "PC-Player2");
    shield.AddBinding("<Gamepad>/leftTrigger", pads);
    // No type is given from here on, which makes these Button actions.
    InputAction& launch = game.AddAction("LaunchBall");
    launch.AddBinding("<Keyboard>/slash", "PC-Player1", I::Press);
    launch.AddBinding("<Keyboard>/space", "PC-Player2", I::Press);
    launch.AddBinding("<Gamepad>/buttonSouth", pads, I::Press);
    InputAction& score = game.AddAction("Score");
    // Fires on both edges, so holding Tab performs the action twice: once going down and once
    // coming up.
    score.AddBinding("<Keyboard>/tab", keys, I::PressAndRelease);
    score.AddBinding("<Gamepad>/select", pads, I::PressAndRelease);
    InputAction& pause = game.AddAction("Pause");
    pause.AddBinding("<Keyboard>/escape", "PC-Player1", I::Press);
    pause.AddBinding("<Gamepad>/start", pads, I::Press);
    InputAction& storm = game.AddAction("ShardStorm");
    // The right Ctrl key acts when let go, unlike the other two bindings of this action, which act
    // when pressed.
    storm.AddBinding("<Keyboard>/rightCtrl", "PC-Player1", I::Release);
    storm.AddBinding("<Keyboard>/y", "PC-Player2", I::Press);
    storm.AddBinding("<Gamepad>/buttonNorth", pads, I::Press);
    game.AddAction("Restart").AddBinding("<Keyboard>/r", keys, I::Press);
    // Has no binding but must exist, since the game looks it up by name. The same goes for Debug
    // in the UI map.
    game.AddAction("Debug");

    InputActionMap& ui = a->AddActionMap("UI");
    InputAction& uiMove = ui.AddAction("Move", InputActionType::Value);
    uiMove.AddCompositeBinding("2DVector", arrows, "PC-Player1");
    uiMove.AddCompositeBinding("2DVector", wasd, "PC-Player2");
    uiMove.AddBinding("<Gamepad>/leftStick", pads);
    uiMove.AddBinding("<Gamepad>/dpad", pads);
    InputAction& submit = ui.AddAction("Submit");
    submit.AddBinding("<Keyboard>/enter", "PC-Player1", I::Press);
    submit.AddBinding("<Keyboard>/space", "PC-Player2", I::Press);
    submit.AddBinding("<Gamepad>/buttonSouth", pads, I::Press);
    InputAction& cancel = ui.AddAction("Cancel");
    cancel.AddBinding("<Keyboard>/escape", "PC-Player1", I::Press);
    cancel.AddBinding("<Keyboard>/backspace", "PC-Player2", I::Press);
    cancel.AddBinding("<Gamepad>/buttonEast", pads, I::Press);
    // These actions share one pattern: one key for both keyboard players and one pad button, each
    // acting on press. Their order here is also their order in the map.
    const struct {
        const char* action;
        const char* key;
        const char* pad;
    } buttons[] = {
        {"PageDown", "<Keyboard>/pageDown", "<Gamepad>/rightTrigger"},
        {"PageUp", "<Keyboard>/pageUp", "<Gamepad>/leftTrigger"},
        {"TabLeft", "<Keyboard>/q", "<Gamepad>/leftShoulder"},
        {"TabRight", "<Keyboard>/e", "<Gamepad>/rightShoulder"},
        {"Detail", "<Keyboard>/i", "<Gamepad>/buttonNorth"},
        {"Pause", "<Keyboard>/p", "<Gamepad>/start"},
    };
    for (const auto& b : buttons) {
        InputAction& action = ui.AddAction(b.action);
        action.AddBinding(b.key, keys, I::Press);
        action.AddBinding(b.pad, pads, I::Press);
    }
    ui.AddAction("Debug");
    return a;
}

}  // namespace VitrelTest
