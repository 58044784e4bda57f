#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace plinth::engine {
class Image;
}

namespace plinth {

/// A scene's stack of popups, with a mask that dims all that lies below the top one. It is hidden while empty.
class MonoPopupRoot final : public engine::Component {
public:
    static constexpr float ANIM_DURATION = 0.25f;
    static constexpr float DEFAULT_ALPHA = 0.78125f;

    /// That of the running scene. Throws std::logic_error in a scene without one.
    static MonoPopupRoot& Instance();

    void Describe(engine::Fields& fields) override;

    /// A press outside a panel that is not `modal` pops it. `mask` is the mask's alpha while the panel is on top.
    void PushSubPanel(engine::Node& subPanel, bool modal, bool animator, float mask);
    /// Destroys the panel, if it is in the stack.
    void PopSubPanel(engine::Node& subPanel);
    /// Pops the top panel, if there is one.
    void PopSubPanel();
    /// On an empty stack everything counts as on top.
    bool IsOnTop(const engine::Node& subPanel) const;
    bool IsEmpty() const { return _panels.empty(); }

private:
    struct Panel {
        engine::Ref<engine::Node> node;
        bool modal = false;
        float mask = 0;
    };

    void OnCreated() override;
    void PointerOutside();
    void SetupSubPanel();

    engine::Ref<engine::Image> _mask;
    /// Bottom first.
    std::vector<Panel> _panels;
};

}  // namespace plinth
