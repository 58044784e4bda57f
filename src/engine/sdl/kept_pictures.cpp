/*
 * Decides, by comparing each frame's passes and surface stamps with copies from before, whether a
 * kept picture can be shown again or must first be redrawn. The two classes with a Next method
 * count steady frames and expect one call a frame; a result marked due obliges the caller to draw
 * the picture then, as later frames take it as drawn.
 */
#include "engine/sdl/kept_pictures.h"

#include <algorithm>

namespace plinth::engine {
namespace {

bool IsSame(const Pass& one, const Pass& other) {
    const auto sameBatches = [](const Batch& a, const Batch& b) { return a.brush == b.brush && a.quads == b.quads; };
    return one.size == other.size && one.blur == other.blur &&
           std::ranges::equal(one.batches, other.batches, sameBatches) && one.vertices == other.vertices;
}

}  // namespace

// The pieces point into the passes, which must outlive them unchanged. Batches of 2 and 3 quads
// get vertices 0 to 7 and 8 to 19 of their pass.
std::vector<Piece> Piece::Of(std::span<const Pass> passes) {
    std::vector<Piece> pieces;
    for (const Pass& pass : passes) {
        const Vertex* vertices = pass.vertices.data();
        for (const Batch& batch : pass.batches) {
            pieces.push_back({&pass, &batch, {vertices, batch.quads * 4}});
            vertices += batch.quads * 4;
        }
    }
    return pieces;
}

bool Piece::IsSame(const Piece& other) const {
    return pass->size == other.pass->size && batch->brush == other.batch->brush &&
           std::ranges::equal(vertices, other.vertices);
}

SDL_Texture* KeptBlur::Find(const Pass& pass, const std::vector<std::uint64_t>& stamps) const {
    return _blurred && _stamps == stamps && IsSame(_pass, pass) ? _blurred : nullptr;
}

void KeptBlur::Keep(const Pass& pass, std::vector<std::uint64_t> stamps, SDL_Texture* blurred) {
    _pass = pass;
    _stamps = std::move(stamps);
    _blurred = blurred;
}

KeptUnder::Use KeptUnder::Next(std::span<const Pass> under, std::vector<std::uint64_t> stamps, const SDL_Rect& hidden,
                               SDL_Point size) {
    const bool same = _size.x == size.x && _size.y == size.y && SDL_RectEquals(&_hidden, &hidden) &&
                      _stamps == stamps && std::ranges::equal(under, _passes, IsSame);
    // This frame counts as the first steady one. With a threshold of 2, the next equal frame is
    // shown and due, and those after it are only shown.
    if (!same) {
        _passes.assign(under.begin(), under.end());
        _stamps = std::move(stamps);
        _hidden = hidden;
        _size = size;
        _steadyFrames = 1;
        _kept = false;
        return {};
    }
    if (_kept) return {.shown = true};
    if (++_steadyFrames < kSteadyFramesBeforeKeeping) return {};
    _kept = true;
    return {.shown = true, .due = true};
}

void KeptUnder::Forget() {
    _passes.clear();
    _stamps.clear();
    _steadyFrames = 0;
    _kept = false;
}

KeptLayer::Run KeptLayer::Next(std::span<const Pass> over, std::vector<std::uint64_t> stamps, SDL_Point size,
                               bool keepsAddedLight) {
    const std::vector<Piece> pieces = Piece::Of(over);
    // These look into the passes of the last frame, so those may be replaced only after the last
    // comparison.
    const std::vector<Piece> before = Piece::Of(_passes);
    const bool aligned = _size.x == size.x && _size.y == size.y;
    const std::size_t comparable = aligned ? std::min(pieces.size(), before.size()) : 0;
    const auto same = [&](std::size_t i) {
        return _stamps[i] == stamps[i] && pieces[i].IsSame(before[i]) &&
               (keepsAddedLight || !pieces[i].batch->brush.additive);
    };

    // A run in use is checked only against its own batches, at the same indices, so changes before
    // or after it do no harm as long as the indices hold.
    bool valid = _run.end > _run.first && _run.end <= comparable;
    for (std::size_t i = _run.first; valid && i < _run.end; ++i) valid = same(i);
    if (valid) {
        _run.due = false;
    } else {
        // What follows the run may come and go, as sparks do.
        std::size_t first = 0;
        while (first < comparable && !same(first)) ++first;
        std::size_t end = first;
        while (end < comparable && same(end)) ++end;
        // If batch 0 moves, 1 to 3 rest and 4 moves, the stretch is {1, 4}. Seen in two frames
        // running, it becomes the run and is due; a stretch with other bounds starts again at 1.
        _steadyFrames = first == _steady.first && end == _steady.end ? _steadyFrames + 1 : 1;
        _steady = {first, end};
        _run = end > first && _steadyFrames >= kSteadyFramesBeforeKeeping ? Run{first, end, true} : Run{};
    }

    // Spares copying the passes when the run spans every batch and all are unchanged.
    const bool allSame = valid && _run.first == 0 && _run.end == pieces.size() && pieces.size() == before.size();
    if (!allSame) _passes.assign(over.begin(), over.end());
    _stamps = std::move(stamps);
    _size = size;
    return _run;
}

void KeptLayer::Forget() {
    // With no passes left to compare, the next frame finds no batch the same, whatever its size.
    _passes.clear();
    _stamps.clear();
    _run = _steady = {};
    _steadyFrames = 0;
}

}  // namespace plinth::engine
