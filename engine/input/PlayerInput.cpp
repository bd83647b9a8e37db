/*
 * Sets up players: each gets its own action asset, an index, an input user with paired devices,
 * and a binding mask for its control scheme. Instantiate passes its arguments through a static
 * pending record, which Awake moves into m_init and OnEnable consumes. OnEnable then registers the
 * player in a shared list, pairs devices, applies the scheme and enables the maps. OnDisable
 * undoes the registration, the pairing and the enabled maps. The pending record and the player
 * list are unguarded statics, so all of this belongs on one thread.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {
// Enabled players in the order they were enabled. The pointers do not own: OnEnable adds them, and
// both OnDisable and the destructor take them out.
std::vector<PlayerInput*>& Players() {
    static std::vector<PlayerInput*> s_all;
    return s_all;
}
// Set up by Instantiate for the player it is creating; taken when it wakes.
struct Pending {
    bool set = false;
    int playerIndex = -1;
    std::string controlScheme;
    int splitScreenIndex = -1;
    std::vector<std::shared_ptr<InputDevice>> devices;
};
Pending s_pending;
// devices() returns a reference, so a player without a user needs a lasting empty list to refer
// to.
const std::vector<std::shared_ptr<InputDevice>> kNoDevices;
}  // namespace

// Index, user and m_init keep their defaults. m_ownCopy also stays false, so the copy shares the
// source's asset only until its own Awake clones it.
PlayerInput::PlayerInput(const PlayerInput& other)
    : Cloneable<PlayerInput>(other),
      m_actions(other.m_actions),
      m_defaultControlScheme(other.m_defaultControlScheme),
      m_defaultActionMap(other.m_defaultActionMap) {}

// Repeats the clean-up of OnDisable, so no dangling pointer stays in the list whichever way the
// player ends. After a normal disable the erase finds nothing and m_user is already null.
PlayerInput::~PlayerInput() {
    auto& p = Players();
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
    if (m_actions && m_ownCopy) m_actions->Disable();
    if (m_user) m_user->UnpairDevicesAndRemoveUser();
}

// Only an own copy is disabled here, because an asset not yet cloned may be in use elsewhere.
// Clearing m_ownCopy lets a later Awake clone the new asset.
void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> asset) {
    if (m_actions && m_ownCopy) m_actions->Disable();
    m_actions = std::move(asset);
    m_ownCopy = false;
}

const std::vector<std::shared_ptr<InputDevice>>& PlayerInput::devices() const {
    return m_user ? m_user->pairedDevices() : kNoDevices;
}

// Tries 0, 1, 2 and so on against the registered players. With indices 0 and 2 taken it returns 1.
// Disabled players are not in the list, so their indices count as free.
int PlayerInput::FreeIndex() {
    for (int i = 0;; ++i) {
        bool used = false;
        for (PlayerInput* p : Players()) used = used || p->m_playerIndex == i;
        if (!used) return i;
    }
}

void PlayerInput::Awake() {
    if (s_pending.set) {
        // Cleared at once so that only the first player to wake takes the record; Spawn also reads
        // the flag to learn whether it was taken.
        s_pending.set = false;
        m_init = Init{s_pending.playerIndex, std::move(s_pending.controlScheme), s_pending.splitScreenIndex,
                      std::move(s_pending.devices)};
    }
    // Every player reads its own copy, so maps enabled for one stay off for others.
    if (m_actions && !m_ownCopy) {
        m_actions = m_actions->Clone();
        m_ownCopy = true;
    }
}

void PlayerInput::OnEnable() {
    Init init = m_init ? std::move(*m_init) : Init{};
    // Must be worked out before m_init is reset and an index is assigned, as both feed it. A
    // player enabled again with its old index and no new set-up is not fresh.
    bool fresh = m_init.has_value() || m_playerIndex < 0;
    m_init.reset();
    // An index from an earlier enable is kept unless the set-up names another one. FreeIndex runs
    // before this player joins the list below.
    if (m_playerIndex < 0 || init.playerIndex >= 0)
        m_playerIndex = init.playerIndex >= 0 ? init.playerIndex : FreeIndex();
    m_splitScreenIndex = init.splitScreenIndex;
    Players().push_back(this);

    std::vector<std::shared_ptr<InputDevice>> devices = init.devices;
    // An empty list on a fresh player means every unpaired device, so the first player enabled
    // this way can leave none for the next.
    if (devices.empty() && fresh)
        if (InputSystem* system = InputSystem::current()) devices = system->GetUnpairedInputDevices();
    Pair(devices);
    ApplyScheme(init.controlScheme.empty() ? m_defaultControlScheme : init.controlScheme);

    if (!m_actions) return;
    m_actions->SetUser(m_user);
    // With no default map named, the whole asset is enabled; an unknown name logs an error and
    // enables nothing here.
    if (m_defaultActionMap.empty()) {
        m_actions->Enable();
    } else if (InputActionMap* map = m_actions->FindActionMap(m_defaultActionMap)) {
        map->Enable();
    } else {
        Debug::LogError("PlayerInput: no action map '" + m_defaultActionMap + "'");
    }
}

void PlayerInput::OnDisable() {
    auto& p = Players();
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
    if (m_actions) m_actions->Disable();
    // Removing the user makes it invalid, so the pointer is dropped and the next enable creates a
    // new one through Pair.
    if (m_user) m_user->UnpairDevicesAndRemoveUser();
    m_user.reset();
}

// Replaces the pairings rather than adding to them. A valid user is kept and only emptied, so its
// id survives a change of devices.
void PlayerInput::Pair(const std::vector<std::shared_ptr<InputDevice>>& devices) {
    if (m_user && m_user->valid()) {
        m_user->UnpairDevices();
    } else {
        // A null device creates a user with nothing paired, so the player has one even when the
        // device list is empty.
        m_user = InputUser::PerformPairingWithDevice(nullptr);
    }
    for (const auto& d : devices) m_user = InputUser::PerformPairingWithDevice(d, m_user);
    if (m_actions) m_actions->SetUser(m_user);
}

// The mask limits bindings to the scheme's group. An empty name, or one the asset does not hold,
// sets an empty mask instead.
void PlayerInput::ApplyScheme(const std::string& scheme) {
    m_currentControlScheme = scheme;
    if (!m_actions) return;
    const InputControlScheme* s = scheme.empty() ? nullptr : m_actions->FindControlScheme(scheme);
    m_actions->SetBindingMask(s ? InputBindingMask::MaskByGroup(s->group()) : InputBindingMask{});
}

void PlayerInput::SwitchCurrentControlScheme(const std::vector<std::shared_ptr<InputDevice>>& devices) {
    // The first scheme that fits wins, so the order of schemes in the asset matters when several
    // use all the devices.
    std::string scheme;
    if (m_actions)
        for (const InputControlScheme& s : m_actions->controlSchemes())
            if (s.UsesAll(devices)) {
                scheme = s.name;
                break;
            }
    Pair(devices);
    ApplyScheme(scheme);
}

bool PlayerInput::SwitchCurrentControlScheme(const std::string& scheme,
                                             const std::vector<std::shared_ptr<InputDevice>>& devices) {
    // Checked before Pair, which would already have dropped the current devices. An empty name
    // passes even without an asset.
    if (!scheme.empty() && (!m_actions || !m_actions->FindControlScheme(scheme))) {
        Debug::LogError("PlayerInput: no control scheme '" + scheme + "'");
        return false;
    }
    Pair(devices);
    ApplyScheme(scheme);
    return true;
}

PlayerInput* PlayerInput::Instantiate(const GameObject& original, int playerIndex, std::string controlScheme,
                                      int splitScreenIndex, std::vector<std::shared_ptr<InputDevice>> pairWithDevices) {
    return Spawn(original, [&] { return Object::Instantiate(original); }, playerIndex, std::move(controlScheme),
                 splitScreenIndex, std::move(pairWithDevices));
}

PlayerInput* PlayerInput::Instantiate(const Template& playerTemplate, int playerIndex, std::string controlScheme,
                                      int splitScreenIndex, std::vector<std::shared_ptr<InputDevice>> pairWithDevices) {
    if (!playerTemplate.root()) {
        Debug::LogError("PlayerInput.Instantiate: the template '" + playerTemplate.name() + "' is empty");
        return nullptr;
    }
    return Spawn(*playerTemplate.root(), [&] { return playerTemplate.Instantiate(); }, playerIndex,
                 std::move(controlScheme), splitScreenIndex, std::move(pairWithDevices));
}

// Both Instantiate overloads end here and differ only in the clone callback. The original is
// checked first, so nothing is cloned when it holds no player.
PlayerInput* PlayerInput::Spawn(const GameObject& original, const std::function<GameObject*()>& clone,
                                int playerIndex, std::string controlScheme, int splitScreenIndex,
                                std::vector<std::shared_ptr<InputDevice>> pairWithDevices) {
    if (!original.GetComponentInChildren<PlayerInput>(true)) {
        Debug::LogError("PlayerInput.Instantiate: the template '" + original.name() + "' holds no PlayerInput");
        return nullptr;
    }
    // The arguments are copied, not moved, because they are needed again below if no player wakes
    // during the clone.
    s_pending = Pending{true, playerIndex, controlScheme, splitScreenIndex, pairWithDevices};
    GameObject* copy = clone();
    // Read before the reset, which clears the flag in either case. The reset keeps an untaken
    // record from reaching some unrelated player that wakes later.
    bool taken = !s_pending.set;
    s_pending = Pending{};
    PlayerInput* player = copy ? copy->GetComponentInChildren<PlayerInput>(true) : nullptr;
    // An inactive template does not wake: the player keeps its set-up for
    // when it is enabled.
    if (player && !taken)
        player->m_init = Init{playerIndex, std::move(controlScheme), splitScreenIndex, std::move(pairWithDevices)};
    return player;
}

const std::vector<PlayerInput*>& PlayerInput::all() { return Players(); }

// Searches registered players only, so a disabled player is not found and the result may be null.
PlayerInput* PlayerInput::GetPlayerByIndex(int playerIndex) {
    for (PlayerInput* p : Players())
        if (p->m_playerIndex == playerIndex) return p;
    return nullptr;
}

}  // namespace Engine
