#pragma once
// The title screen. It stands posed on the first frame of its animation
// until the localised logo has loaded, then starts the menu music and the
// title animation, tells the menu background (OnAnimationStart) and plays
// the assemble sound a moment later. From then on Submit and Cancel run the
// content's lists while the screen is activated.
#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/runtime/Ref.h"
#include "shell/audio/AudioId.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"
#include "ui/screens/data/StartScreenData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::Audio {
class IAudioController;
}

namespace Vitrel::UI {

class StartScreen final
    : public Engine::Cloneable<StartScreen,
                               Mirel::UI::UIController<Data::Content::StartScreenData, UIContext>> {
public:
    // Raised each time the title animation starts; the background listens
    // without holding a screen.
    static inline Base::Event<> OnAnimationStart;

    void Activate() override { m_inputActive = true; }
    void Deactivate(Mirel::UI::Data::DeactivateMode) override { m_inputActive = false; }

    bool InputActive() const { return m_inputActive; }
    // True once the screen has subscribed to Submit and Cancel.
    bool Listening() const { return m_listening; }

    // Authored.
    Engine::Ref<VitrelLocaliseAssetBundleImage> m_logo;
    Audio::AudioId m_startAudio = Audio::AudioId::UIPressStartAssemble;
    Audio::AudioId m_startMusic = Audio::AudioId::MusicMenu;
    float m_soundStartDelay = 0.35f;
    Engine::Ref<Engine::Animation> m_startAnimation;

protected:
    void OnIniting(std::shared_ptr<Data::Content::StartScreenData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;

private:
    Base::Routine TitleRoutine();
    void OnSubmit();
    void OnCancel();
    void Listen(bool listen);

    IUIInput* _input = nullptr;
    Audio::IAudioController* m_audioController = nullptr;
    bool m_inputActive = false;
    bool m_listening = false;
};

}  // namespace Vitrel::UI
