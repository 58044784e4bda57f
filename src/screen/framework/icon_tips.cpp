/*
 * Drives a scene's single tooltip, which opens by growing from zero width to its laid-out width.
 * Show places the box, keeps it on the screen, aims the tail and fills the contents, which stay
 * hidden until the growth tween ends. The longer Show builds on the shorter one and adds a card's
 * statue.
 */
#include "screen/framework/icon_tips.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

/// How near the tail may come to a corner of the box.
constexpr float kTailMargin = 56;

engine::Ref<IconTips> current;

}  // namespace

IconTips& IconTips::Instance() { return *current; }

void IconTips::Describe(engine::Fields& fields) {
    fields.Link("Title", _title);
    fields.Link("Content", _content);
    fields.Link("Icon", _icon);
    fields.Link("Photo", _photo);
    fields.Link("Tail", _tail);
}

void IconTips::OnCreated() {
    current = this;
    // The width has to be read here, before a Show sets it to zero for the growth.
    _fullWidth = Object().size.x;
    Hide();
}

void IconTips::Show(engine::Vec2 position, std::string_view title, std::string_view content, engine::SpriteRef sprite,
                    engine::Vec2 spriteSize) {
    // A growth still running from an earlier Show would go on changing the width that is set next.
    _growth.Cancel();
    engine::Node& box = Object();
    // The full width must be back before the boundary check, which measures the box as it is now.
    box.size.x = _fullWidth;
    box.position = position;
    MonoUtils::ScreenBoundaryConstraint(box);
    const float reach = _fullWidth / 2 - kTailMargin;
    // The difference is how far the box was pushed aside. With a full width of 400 the tail stays
    // within 144 of the centre, so an icon 180 to the right puts it at 144.
    _tail->position.x = std::clamp(position.x - box.position.x, -reach, reach);

    _title->SetText(title);
    _content->SetText(content);
    _icon->sprite = std::move(sprite);
    _icon->Object().size = spriteSize;
    ShowContents(false);
    _photo->Hide();
    box.Show();

    const engine::Vec2 fullSize = box.size;
    box.size.x = 0;
    _growth = engine::Animate::Resize(box, fullSize, SHOW_DURATION).OnDone([this] { ShowContents(true); });
}

void IconTips::Show(engine::Vec2 position, std::string_view title, std::string_view content, engine::SpriteRef sprite,
                    engine::Vec2 spriteSize, const CardTableData& cardTableData, float localScale, float photoOffsetY) {
    Show(position, title, content, std::move(sprite), spriteSize);
    MonoUtils::SetStatueSprite(*_photo, cardTableData, localScale);
    _photo->Object().position = {0, photoOffsetY};
    _growth.OnDone([this] { _photo->Show(); });
}

void IconTips::ShowContents(bool shown) {
    _title->Show(shown);
    _content->Show(shown);
    // An icon without a sprite stays hidden even when the other contents appear.
    _icon->Show(shown && _icon->sprite);
    _tail->Show(shown);
}

}  // namespace plinth
