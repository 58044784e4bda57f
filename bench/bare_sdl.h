#pragma once

// The floor that the game's figures are read against: the least that a program on this machine's drawing does for a
// screen or a start, without the engine.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

namespace plinth::bare {

/// An unseen window of the test driver's size, drawn into as the game is.
class Window {
public:
    static constexpr int kWidth = 576;
    static constexpr int kHeight = 1024;

    Window() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
        _window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, 0);
        if (!_window) Fail("no window");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!_renderer) Fail("no renderer");
    }
    ~Window() {
        for (SDL_Texture* texture : _textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }

    /// A texture of stripes, clear round the edge when `clearEdge` is set.
    SDL_Texture* Texture(int width, int height, bool clearEdge) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                pixels[y * width + x] = clearEdge && edge ? 0 : 0xff000000u | ((x * 7 + y * 3) & 0xff) * 0x10101u;
            }
        SDL_Texture* texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        _textures.push_back(texture);
        return texture;
    }

    /// Waits until all that has been sent has been drawn, as the game's benchmarks do.
    void Finish() const {
        std::uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<SDL_Texture*> _textures;
};

/// A background and 400 blended sprites, in one call for the sprites.
class QuadsFrame {
public:
    static constexpr int kQuads = 400;

    QuadsFrame()
        : _background(_window.Texture(Window::kWidth, Window::kHeight, false)), _sprite(_window.Texture(64, 64, true)) {
        SDL_SetTextureBlendMode(_background, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(_sprite, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < kQuads; ++i) {
            const float x = static_cast<float>(i % 20 * 28);
            const float y = static_cast<float>(i / 20 * 50);
            const SDL_Color white{255, 255, 255, 255};
            const float corners[4][2] = {{x, y}, {x + 64, y}, {x + 64, y + 64}, {x, y + 64}};
            const float texels[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int corner = 0; corner < 4; ++corner)
                _vertices.push_back(
                    {{corners[corner][0], corners[corner][1]}, white, {texels[corner][0], texels[corner][1]}});
            for (const int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(i * 4 + index);
        }
    }

    void Draw() {
        SDL_Renderer* renderer = _window.Renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, _background, nullptr, nullptr);
        SDL_RenderGeometry(renderer, _sprite, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        _window.Finish();
    }

private:
    Window _window;
    SDL_Texture* _background;
    SDL_Texture* _sprite;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

/// Processor time of the whole process, all threads, in milliseconds: a software renderer draws on several.
inline double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The mean processor time of a bare frame, over `frames` of them.
inline double QuadsFrameMilliseconds(int frames) {
    QuadsFrame frame;
    frame.Draw();
    const double start = ProcessorMilliseconds();
    for (int i = 0; i < frames; ++i) frame.Draw();
    return (ProcessorMilliseconds() - start) / frames;
}

/// From nothing to a first frame of a background read back, in milliseconds of wall time.
inline double FirstFrameMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    {
        Window window;
        SDL_RenderCopy(window.Renderer(), window.Texture(Window::kWidth, Window::kHeight, false), nullptr, nullptr);
        window.Finish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace plinth::bare
