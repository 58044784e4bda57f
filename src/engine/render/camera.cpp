/*
 * Keeps the cameras in order of creation, and finds the first that fits when a layer or the screen
 * needs one.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace plinth::engine {
namespace {

std::vector<Camera*> cameras;

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    return found == cameras.end() ? nullptr : *found;
}

const Camera* Camera::Showing(SortingLayer layer) {
    for (const Camera* camera : cameras)
        if (camera->IsRunning() && !camera->target && camera->Sees(layer)) return camera;
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Value("halfHeight", halfHeight);
    fields.Value("tallest", tallest);
    fields.Value("firstLayer", firstLayer);
    fields.Value("lastLayer", lastLayer);
    fields.Value("blur", blur);
}

bool Camera::Sees(SortingLayer layer) const {
    // A missing limit is replaced by the layer itself, so that side always passes.
    return layer >= firstLayer.value_or(layer) && layer <= lastLayer.value_or(layer);
}

Affine Camera::WorldToScreen() const {
    // A halfHeight of 8 gives 2048 / 2 / 8 = 128 screen units to one world unit.
    float zoom = kScreenSize.y / 2 / halfHeight;
    // Zooms in further where needed, so that the screen never shows more than `tallest` world
    // units of height.
    if (tallest) zoom = std::max(zoom, Screen::Size().y / *tallest);
    return {{zoom, 0}, {0, zoom}, -Object().WorldPosition() * zoom};
}

void Camera::OnCreated() { cameras.push_back(this); }

void Camera::OnDestroyed() { std::erase(cameras, this); }

}  // namespace plinth::engine
