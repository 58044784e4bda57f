/*
 * Pins down the numeric edges of the vector, box and ground-plane helpers: which inputs throw,
 * whether shapes that merely touch count as meeting, and which results must come out exact. Each
 * test builds its own values and shares nothing with the others. The ground plane is x and z, with
 * y as height.
 */
#include <gmock/gmock.h>

#include "core/geometry/bound3.h"
#include "core/geometry/math_helper.h"

namespace plinth {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The divisor is compared with its sign, so -2 is refused along with 0 and 9e-6, while 1e-5 itself
// still passes.
TEST(Vec3, RefusesDivisorsBelowEpsilonEvenNegativeOnes) {
    for (const float divisor : {0.0f, 9e-6f, -2.0f}) {
        EXPECT_THAT([=] { return Vec3::one / divisor; },
                    ThrowsMessage<std::domain_error>(StrEq("Vec3 can't divide by zero!!!")));
    }
    EXPECT_NO_THROW(Vec3::one / 1e-5f);
}

TEST(Vec3, NormalizesOnlyWhatIsADirection) {
    EXPECT_EQ((Vec3{3, 0, 4}.Normalized()), (Vec3{0.6f, 0, 0.8f}));
    EXPECT_THAT([] { Vec3{}.Normalize(); },
                ThrowsMessage<std::domain_error>(StrEq("Vec3 magnitude is almost zero!!!")));

    EXPECT_TRUE((Vec3{0.001f, 0, 0}.Valid()));
    EXPECT_FALSE(Vec3::zero.Valid());
    EXPECT_FALSE((Vec3{INFINITY, 0, 0}.Valid()));
}

TEST(Vec3, MeasuresAndPrints) {
    EXPECT_EQ(Vec3::DistanceXZ({0, 5, 0}, {3, -7, 4}), 5);
    EXPECT_EQ(Vec3::Cross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ((Vec3{1, -0.5f, 0.1f}.ToString()), "(1,-0.5,0.1)");
    EXPECT_THROW(Vec3::one[3], std::out_of_range);
    EXPECT_THROW(Vec3::Lerp({}, {}, 1.1f), std::domain_error);
}

TEST(Bound3, IncludesItsFaces) {
    const Bound3 box{{}, {2, 4, 6}};
    EXPECT_EQ(box.Min(), (Vec3{-1, -2, -3}));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1, 2.01f, 3}));
    // Touching counts as meeting: this box starts at x = 2 - 1 = 1, just where the first one ends.
    // The next ends at z = -4.01 + 1 = -3.01 and misses the face at -3.
    EXPECT_TRUE(box.Intersects({{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(box.Intersects({{0, 0, -4.01f}, {2, 2, 2}}));
}

TEST(MathHelper, TurnsAndMeasuresAnglesInTheGroundPlane) {
    EXPECT_EQ(MathHelper::Rotate90({1, 2, 3}, true), (Vec3{-3, 2, 1}));
    EXPECT_EQ(MathHelper::Rotate90({1, 2, 3}, false), (Vec3{3, 2, -1}));
    EXPECT_EQ(MathHelper::CalIncludedAngleCos({1, 0, 0}, {-1, 0, 0}), -1);
    EXPECT_EQ(MathHelper::CalIncludedAngleCos({0, 1, 0}, {0, 1, 0}), 0);
    EXPECT_EQ(MathHelper::CalIncludedAngleCos({}, {}), 0);
    // A single zero vector yields NaN, unlike the pair of zeros above, so a caller comparing the
    // result must expect both.
    EXPECT_TRUE(std::isnan(MathHelper::CalIncludedAngleCos({}, {1, 0, 0})));
}

TEST(MathHelper, IntersectsShapes) {
    using namespace MathHelper;
    EXPECT_TRUE(SegmentIntersectRectangle({-1, 0, 1}, {1, 0, 1}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}));
    // The bounding boxes overlap, but the segment lies on x + z = -1 and passes outside the corner
    // at the origin.
    EXPECT_FALSE(SegmentIntersectRectangle({-2, 0, 1}, {1, 0, -2}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}));
    EXPECT_EQ(RectangleCirclePushBack({}, {1, 0, 1}, {2, 0, 0}, 1), std::nullopt);
    // The second argument is half the size: the rectangle reaches x = 1 and the circle 1.5 - 1 =
    // 0.5, hence a push of 0.5. With the centre inside, as in the next case, it is 0.5 to the
    // nearest side plus the radius.
    EXPECT_EQ(RectangleCirclePushBack({}, {1, 0, 1}, {1.5f, 0, 0}, 1), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(RectangleCirclePushBack({}, {1, 0, 1}, {0, 0, -0.5f}, 1), (Vec3{0, 0, -1.5f}));
    EXPECT_EQ(Point2Line({3, 0, 7}, TwoPointForm2GeneralForm({}, {0, 0, 2})), 3);
    EXPECT_EQ(ResolveVector({3, 0, 4}, {2, 0, 0}).across, (Vec3{0, 0, 4}));
    // The point drops along y, not along the normal: on x + y - 3 = 0, x = 1 gives y = 2.
    EXPECT_EQ(PointFallOnPlane({1, 9, 0}, {{1, 1, 0}, -3}), (Vec3{1, 2, 0}));
}

}  // namespace
}  // namespace plinth
