/*
 * Halves, blurs and decodes pictures, and colours the clear pixels along edges. HalveRows serves
 * both Halved, which has the whole picture, and DecodePng, which for half detail holds just two
 * full rows at a time. Halving and BleedEdges weigh colours by alpha through WeightedColor, while
 * Blur averages them unweighted and leaves alpha alone. Odd sides round up when halved, the last
 * row or column standing in for its missing partner.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/png_reader.h"

namespace plinth::engine {
namespace {

using Pixel = Picture::Pixel;

struct WeightedColor {
    unsigned r = 0, g = 0, b = 0, weight = 0;

    void Add(Pixel pixel) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        weight += pixel.a;
    }

    // Divides by the weight, so something not wholly clear must have been added; both users check
    // that first. Half the weight is added to round to the nearest.
    Pixel Mean(unsigned alpha) const {
        const auto mean = [this](unsigned sum) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
        return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
    }
};

/// Above or below the picture, the nearest row.
const Pixel* Row(const Picture& picture, int y) {
    return picture.pixels.data() + static_cast<std::size_t>(std::clamp(y, 0, picture.height - 1)) * picture.width;
}

// Each pixel counts by its opacity, so edges keep their colour.
void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* out) {
    for (int left = 0; left < width; left += 2, ++out) {
        const int right = left + 1 < width ? left + 1 : left;
        // Leaves the output pixel as it was, so it has to start out clear.
        if ((upper[left].a | upper[right].a | lower[left].a | lower[right].a) == 0) continue;

        // One opaque pixel with red 255 among three clear ones sums to 255 * 255 at weight 255:
        // red stays 255 and alpha becomes 257 / 4 = 64.
        WeightedColor sum;
        sum.Add(upper[left]);
        sum.Add(upper[right]);
        sum.Add(lower[left]);
        sum.Add(lower[right]);
        *out = sum.Mean((sum.weight + 2) / 4);
    }
}

Picture Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

}  // namespace

Picture Halved(const Picture& picture) {
    Picture half = Blank((picture.width + 1) / 2, (picture.height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        HalveRows(Row(picture, 2 * y), Row(picture, 2 * y + 1), picture.width, &half.pixels[y * half.width]);
    return half;
}

// A box of each width in turn is moved along every row, then every column, by a running sum. Each sum is divided by the
// box's width as multiplying it by the width's inverse in fixed point does, exactly for any sum that a box can hold.
void Blur(Picture& picture, float spread) {
    constexpr int kBoxes = 3;
    if (spread < 0.5f || picture.pixels.empty()) return;
    const float variance = spread * spread;
    // Three boxes in a row come close to a Gaussian. Widths are odd, so that each box has a middle
    // pixel, and two neighbouring widths are mixed to approach the variance. A spread of 2 gives
    // the root of 17, so 4, made 3; then narrowBoxes is 1.5, rounded to two boxes of 3 and one of
    // 5.
    int narrow = static_cast<int>(std::sqrt(12 * variance / kBoxes + 1));
    if (narrow % 2 == 0) --narrow;
    const float narrowBoxes =
        (12 * variance - kBoxes * narrow * narrow - 4.0f * kBoxes * narrow - 3.0f * kBoxes) / (-4.0f * narrow - 4);
    const int narrowCount = static_cast<int>(std::lround(narrowBoxes));

    std::vector<Pixel> line;
    const auto box = [&](Pixel* first, int count, int stride, int radius) {
        // The line, with its end pixels once more for each step that the box reaches past them, and one to spare.
        const int width = 2 * radius + 1;
        line.resize(static_cast<std::size_t>(count + width));
        std::fill_n(line.begin(), radius, first[0]);
        // Working from a copy lets the results be written in place without feeding into later
        // sums.
        for (int i = 0; i < count; ++i) line[radius + i] = first[i * stride];
        std::fill(line.begin() + radius + count, line.end(), first[(count - 1) * stride]);
        const std::uint64_t inverse = ((std::uint64_t{1} << 32) + width - 1) / width;
        const auto mean = [&](unsigned sum) { return static_cast<std::uint8_t>(((sum + width / 2) * inverse) >> 32); };
        unsigned sum[3] = {};
        for (int i = 0; i < width; ++i) {
            sum[0] += line[i].r;
            sum[1] += line[i].g;
            sum[2] += line[i].b;
        }
        // The sum starts out centred on the first pixel. It moves on after each one, even the
        // last, which is what reads the spare pixel at the end of the line.
        for (int i = 0; i < count; ++i) {
            Pixel& pixel = first[i * stride];
            pixel = {mean(sum[0]), mean(sum[1]), mean(sum[2]), pixel.a};
            const Pixel in = line[i + width];
            const Pixel out = line[i];
            // The difference may be negative; unsigned arithmetic wraps round and the sum still
            // comes out right.
            sum[0] += in.r - out.r;
            sum[1] += in.g - out.g;
            sum[2] += in.b - out.b;
        }
    };
    for (int pass = 0; pass < kBoxes; ++pass) {
        const int radius = ((pass < narrowCount ? narrow : narrow + 2) - 1) / 2;
        // A box one pixel wide would change nothing.
        if (radius == 0) continue;
        for (int y = 0; y < picture.height; ++y) box(&picture.pixels[y * picture.width], picture.width, 1, radius);
        for (int x = 0; x < picture.width; ++x) box(&picture.pixels[x], picture.height, picture.width, radius);
    }
}

Picture DecodePng(ByteView file, Detail detail) {
    PngReader png(file);
    const int width = png.Width();
    const int height = png.Height();

    if (detail == Detail::Full) {
        Picture picture = Blank(width, height);
        for (int y = 0; y < height; ++y) png.ReadRow(&picture.pixels[y * width]);
        return picture;
    }

    Picture half = Blank((width + 1) / 2, (height + 1) / 2);
    std::vector<Pixel> upper(width), lower(width);
    for (int y = 0; y < half.height; ++y) {
        png.ReadRow(upper.data());
        // Rows can only be read in turn, and none past the end may be asked for. A height of 5
        // makes 3 rows, the third from row 4 paired with itself.
        const bool paired = 2 * y + 1 < height;
        if (paired) png.ReadRow(lower.data());
        HalveRows(upper.data(), paired ? lower.data() : upper.data(), width, &half.pixels[y * half.width]);
    }
    return half;
}

// In place: the pixels that it changes stay clear, so they weigh nothing as neighbours.
void BleedEdges(Picture& picture) {
    Pixel* pixel = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        // At the top and bottom the outermost row stands in for the missing one and so counts
        // twice, while at the sides the missing column is left out.
        const Pixel* rows[] = {Row(picture, y - 1), Row(picture, y), Row(picture, y + 1)};
        const auto columnShows = [&rows](int x) { return (rows[0][x].a | rows[1][x].a | rows[2][x].a) != 0; };
        for (int x = 0; x < picture.width; ++x, ++pixel) {
            const int left = x > 0 ? x - 1 : x;
            const int right = x + 1 < picture.width ? x + 1 : x;
            // Passes over pixels that show and those with no neighbour that does, which also keeps
            // the weight above 0. The rest take their neighbours' colour but stay clear, so
            // filtering across the edge mixes in a fitting colour.
            if (pixel->a != 0 || !(columnShows(left) || columnShows(x) || columnShows(right))) continue;

            WeightedColor sum;
            for (const Pixel* row : rows) {
                for (int column = left; column <= right; ++column) sum.Add(row[column]);
            }
            *pixel = sum.Mean(0);
        }
    }
}

}  // namespace plinth::engine
