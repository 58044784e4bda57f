#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/surface.h"

namespace plinth::engine {

struct Vertex {
    /// In pixels from the top left.
    Vec2 position;
    Picture::Pixel color;
    /// In fractions of the surface.
    Vec2 source;

    bool operator==(const Vertex&) const = default;
};

/// All that has to be alike for quads to be drawn in one call.
struct Brush {
    bool operator==(const Brush&) const = default;

    /// Null for plain colour.
    Surface* surface = nullptr;
    int halvings = 0;
    bool additive = false;
    /// What it cuts from the surface is opaque.
    bool opaque = false;
    /// In pixels.
    Rect clip;
    /// Added light that is drawn this many times halved each way, then stretched over its place: for soft light that
    /// covers much of the screen and is turned, which the software renderer draws far more slowly than a plain copy.
    /// Other renderers draw it as it is.
    int shrinks = 0;
};

struct Batch {
    Brush brush;
    std::size_t quads = 0;
};

/// What one view shows, ready for the device. It is good until the scene next changes.
struct Pass {
    /// In pixels.
    Vec2 size;
    int blur = 0;
    /// It and the passes before it lie under a mask, over which the passes after it are drawn.
    bool covered = false;
    /// Four to a quad, going round it.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace plinth::engine
