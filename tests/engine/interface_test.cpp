/*
 * Drives a sample screen the way a finger, a wheel, keys and an input method would, and checks how
 * buttons, lists, fields, layouts and text respond. The fixture loads the gallery scene afresh for
 * each test, runs some frames so that it is laid out, and notes the name of a button when it
 * clicks. Tests act through the driver and read back clicks, positions or letters; those on line
 * breaking and shrinking mostly lay text out directly, without a node.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "driver/driver.h"
#include "driver/sample_assets.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/log_capture.h"

namespace plinth::engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

// A size of -24 on a node that fills its parent makes it 24 smaller, so a label in a button 300
// wide has 276 for its text.
constexpr char kKit[] = R"(
/Label: {anchor: fill, size: -24, Text: {size: 44, outline: "#1d1a30"}}
/Button: {size: [300, 120], Image: {sprite: Frame, color: "#45aef5"}, Button: , /Label: {use: Kit/Label}}
)";

// The tests lean on these numbers: changing a size, spacing, padding or count here moves the
// positions and scroll limits they expect.
constexpr char kGallery[] = R"(
/Camera: {Camera: {halfHeight: 10, lastLayer: Default, blur: 6}}
/World:
  /Ground: {anchor: centre, size: 30, Image: {color: "#174657"}}
  /Tile: {repeat: 6, at: [-6, -10], step: [1.8, 3.2], scale: 4, SpriteView: {sprite: Quarters}}
/Canvas:
  Canvas: {layer: UI}
  /Title: {at: [0, 920], Text: {text: "AVATAR Victory 第7段", font: display, size: 104, color: "#ffe07a", outline: "#1d1a30"}}
  /Buttons:
    at: [0, 760]
    RowLayout: {spacing: 20, hug: true}
    /Ok: {use: Kit/Button, /Label: {Text: {text: Match, font: display, size: 56}}}
    /Grey: {use: Kit/Button, Button: {interactable: false}, /Label: {Text: {text: Far too long a label}}}
    /Switch:
      use: Kit/Button
      Button: remove
      Toggle:
      /On: {size: 60, Image: {sprite: Quarters}}
  /Prose:
    at: [0, 480]
    size: [1000, 380]
    Image: {color: "#fbf2df"}
    /English:
      {anchor: [0, 0, 0.5, 1], size: -40,
       Text: {size: 36, color: "#5a3420", wrap: true, tags: true, align: left,
              text: "Takes <color=#2f9e1e>30% less</color> damage from arrows, and other missiles: 0123456789 × é ñ Ж."}}
    /Chinese:
      {anchor: [0.5, 0, 1, 1], size: -40,
       Text: {size: 36, color: "#5a3420", wrap: true, align: left, text: "受到的远程伤害降低30%，持续8秒。解锁红龙雕像，连续挑战！"}}
  /Name:
    {at: [0, 200], size: [700, 110], Image: {sprite: Frame}, TextField: {limit: 6},
     /Label: {anchor: fill, size: -60, Text: {size: 48, color: "#1d1a30", align: left}},
     /Placeholder: {Text: {text: Your name, color: "#a9b0c2"}}}
  /List:
    at: [-270, -250]
    size: [500, 600]
    Image: {color: "#0b2231"}
    ScrollView: {vertical: true}
    /Content:
      anchor: top
      pivot: top
      ColumnLayout: {hug: true, spacing: 30, padding: 15}
      /Row: {repeat: 10, use: Kit/Button, /Label: {Text: {text: Row $i}}}
  /Grid:
    at: [280, -250]
    size: [460, 600]
    GridLayout: {cell: 140, spacing: 20, align: [0.5, 1]}
    /Cell: {repeat: 5, Image: {sprite: Quarters, fill: 0.$i9}}
  /Mask: {shown: false, anchor: fill, Image: {color: "#00000080"}, TouchArea: }
)";

class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() {
        SortingLayer::Define({{"Default", "UI"}});
        assets.sources = {{"Kit", kKit}, {"Gallery", kGallery}};
        driver.TheStage().LoadScene("Gallery");
        driver.Frames();
        // Only the buttons there now are wired, toggles among them. A scene that a test loads
        // later makes new ones, whose clicks are not noted.
        for (Button* button : driver.Get("Canvas").FindAll<Button>())
            button->click.Connect([this, button] { clicks.push_back(button->Object().Name()); });
    }
    // Runs while the members still live, so an error logged during the test body fails that test.
    ~InterfaceTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void PressKey(Key key) { driver.Send({.kind = Kind::Key, .key = key}); }
    /// The lines that a text breaks into in a box of that width.
    static std::vector<std::u32string> LinesOf(std::string_view text, float width,
                                               TextFormat::Align align = TextFormat::Align::Left) {
        std::vector<std::u32string> lines;
        float baseline = INFINITY;
        TextFormat format{.size = 100, .wrap = true, .shrink = false};
        format.align = align;
        for (const auto& letter : TextLayout::Of(text, format, {{}, {width, 0}}, Fonts::Current()).letters) {
            // A new baseline starts a line, and INFINITY matches no letter, so the first one
            // starts a line too. Spaces are dropped below, so "one two" comes back as onetwo.
            if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
            if (letter.character > U' ') lines.back() += letter.character;
        }
        return lines;
    }

    LogCapture log;
    SampleAssets assets;
    Driver driver{assets};
    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, AButtonClicksOnlyWhenTheFingerLiftsOnItUncovered) {
    driver.Tap("Ok");
    driver.Tap("Grey");
    driver.Drag(driver.Centre("Ok"), driver.Centre("Switch"));
    driver.Press(driver.Centre("Ok"));
    EXPECT_TRUE(driver.Get<Button>("Ok").IsPressed());
    // A lost finger takes its press with it, so the release that follows must not click.
    driver.Send({Kind::Lost});
    driver.Release();
    EXPECT_THAT(clicks, ElementsAre("Ok"));

    driver.Tap("Switch");
    EXPECT_TRUE(driver.Get<Toggle>("Switch").IsOn());
    EXPECT_TRUE(driver.Sees("Switch/On"));

    driver.TheStage().Find("Mask")->Show();
    // The mask now covers the button. Tap refuses a control that cannot be reached, while TapAt
    // touches the place regardless, and the mask has to swallow that touch.
    EXPECT_THROW(driver.Tap("Ok"), std::runtime_error);
    driver.TapAt(driver.Centre("Ok"));
    EXPECT_THAT(clicks, ElementsAre("Ok", "Switch"));
}

TEST_F(InterfaceTest, AControlMayVanishUnderTheFinger) {
    Button& ok = driver.Get<Button>("Ok");
    // Destroys the whole row, the clicked button with it, from inside the button's own click.
    ok.click.Connect(ok, [&ok] { ok.Parent().Destroy(); });
    driver.Tap("Ok");
    EXPECT_FALSE(driver.Sees("Buttons"));

    driver.Press(driver.Centre("Row1"));
    // The row under the finger goes with its scene, and the move and release that follow must cope
    // with its absence and click nothing.
    driver.TheStage().LoadScene("Gallery");
    driver.MoveTo({-270, 0});
    driver.Release();
    EXPECT_THAT(clicks, ElementsAre("Ok"));
}

TEST_F(InterfaceTest, ListenersHearTheFingerWhileTheyRun) {
    Text& title = driver.Get<Text>("Title");
    std::vector<Vec2> travels;
    Input::Current().fingerUp.ConnectWhileRunning(title,
                                                  [&](const Finger& finger) { travels.push_back(finger.Travel()); });
    driver.Drag({0, -800}, {200, -900});
    title.Hide();
    driver.TapAt({0, -800});
    // Travel tells half of the 200 by -100 units dragged, so it does not count in the driver's
    // units. The tap after hiding adds nothing, since the listener hears only while the title
    // runs.
    EXPECT_THAT(travels, ElementsAre(Vec2{100, -50}));
}

TEST_F(InterfaceTest, AListScrollsByDragFlingAndWheelWithinItsLimits) {
    // Ten rows of 120, nine gaps of 30 and a padding of 15 at both ends make 1500. The list shows
    // 600 of that, so scrolling ends at 900.
    float& scrolled = driver.Get("Content").position.y;
    int reports = 0;
    driver.Get<ScrollView>("List").scroll.Connect([&reports] { ++reports; });
    EXPECT_THROW(driver.Tap("Row5"), std::runtime_error);

    const Vec2 start = driver.Centre("Row3");
    driver.Drag(start, start + Vec2{0, 400});
    driver.Wait(1);
    EXPECT_NEAR(scrolled, 400, 1);
    EXPECT_GT(reports, 0);
    driver.Tap("Row5");
    EXPECT_THAT(clicks, ElementsAre("Row5"));

    driver.Press(start);
    // Starting from 400, the drag brings the list to 700, and its speed at release carries it on
    // to the limit.
    driver.MoveTo(start + Vec2{0, 300}, 0.1f);
    driver.Release();
    driver.Wait(2);
    EXPECT_NEAR(scrolled, 900, 0.01f);

    driver.Send({.kind = Kind::Wheel, .position = start, .notches = 2});
    driver.Wait(1);
    // A notch is 150 units, so two of them go from 900 back to 600.
    EXPECT_NEAR(scrolled, 600, 0.01f);

    scrolled = -500;
    driver.Frames();
    EXPECT_NEAR(scrolled, 0, 0.01f);
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersAndWaitsForTheInputMethod) {
    TextField& field = driver.Get<TextField>("Name");
    driver.Type("no");
    driver.Tap("Name");
    // The line break is dropped. Left then puts the caret between the last two characters, and
    // Backspace takes 小 whole, though it is three bytes in UTF-8.
    driver.Type("a小\n满");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    driver.Send({.kind = Kind::Composing, .text = "qing"});
    // While text is being composed, keys belong to the input method, so this removes nothing.
    PressKey(Key::Backspace);
    EXPECT_EQ(field.String(), "a满");
    EXPECT_EQ(field.label->String(), "aqing满");
    EXPECT_FALSE(driver.Sees("Placeholder"));
    driver.Press(driver.Centre("Row0"));
    driver.Release();
    EXPECT_EQ(field.label->String(), "a满");

    driver.Tap("Name");
    driver.Type("青石12345");
    // The caret is back at the end, and the limit of 6 counts characters, not bytes: four more fit
    // after the two already there.
    EXPECT_EQ(field.String(), "a满青石12");
    driver.Send({.kind = Kind::Composing, .text = "qing"});
    driver.Screenshot("gallery");
}

TEST_F(InterfaceTest, LayoutsPlaceOnlyWhatIsShown) {
    // Three buttons of 300 with gaps of 20 are 940 wide, so the first centre is -470 + 150. With
    // one hidden the row is 620 wide, and that centre is -310 + 150.
    EXPECT_EQ(driver.Centre("Ok"), (Vec2{-320, 760}));
    driver.Get("Grey").Hide();
    driver.Frames();
    EXPECT_EQ(driver.Centre("Ok"), (Vec2{-160, 760}));
    EXPECT_EQ(driver.Get("Buttons").Width(), 620);
    EXPECT_EQ(driver.Centre("Cell2"), (Vec2{440, -20}));
    // The grid holds three cells of 140 across. The last two sit centred in a row of their own,
    // 300 wide around x 280, so the first of them is at 280 - 150 + 70.
    EXPECT_EQ(driver.Centre("Cell3"), (Vec2{200, -180}));
}

TEST_F(InterfaceTest, TextBreaksShrinksAndReadsTagsOnlyWhenAsked) {
    EXPECT_THAT(LinesOf("one two three\nx", 420), ElementsAre(U"onetwo", U"three", U"x"));
    // Chinese breaks between the words of a dictionary, and inside one only when it has to.
    EXPECT_THAT(LinesOf("皇家卫士", 330), ElementsAre(U"皇家", U"卫士"));
    EXPECT_THAT(LinesOf("这些雕像就是你的军队", 530), ElementsAre(U"这些雕像", U"就是你的", U"军队"));
    EXPECT_THAT(LinesOf("这些雕像就是你的军队", 730, TextFormat::Align::Centre),
                ElementsAre(U"这些雕像就是", U"你的军队"));
    // Three characters would fit the first line, but then the comma would open the next, so 三 goes
    // down with it.
    EXPECT_THAT(LinesOf("一二三，四（五）", 330), ElementsAre(U"一二", U"三，四", U"（五）"));

    Text& label = driver.Get<Text>("Grey/Label");
    EXPECT_LT(label.Layout().size, 44);
    EXPECT_LE(label.Layout().extent.x, 276.1f);

    label.SetText("<color=#ff0000>a</color>b");
    // Read as it stands, and too long for the button, so cut short.
    EXPECT_EQ(label.Layout().letters.front().character, U'<');
    EXPECT_EQ(label.Layout().letters.back().character, U'\u2026');
    // The text is not set again; turning tags on has to be enough to lay it out anew.
    label.tags = true;
    ASSERT_EQ(label.Layout().letters.size(), 2u);
    EXPECT_EQ(label.Layout().letters[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label.Layout().letters[1].color, std::nullopt);
}

TEST_F(InterfaceTest, ALabelThatWouldShrinkPastReadingIsCutShortWithAnEllipsis) {
    constexpr float kReadable = 28;
    const auto charactersOf = [](const TextLayout& layout) {
        std::u32string characters;
        for (const auto& letter : layout.letters) characters += letter.character;
        return characters;
    };
    const struct {
        std::string_view text;
        bool wrap;
        bool whole;
    } cases[] = {
        {"Pipkin", false, true},
        {"Marigold the Very Long-Winded Conqueror", false, false},
        // Shrunk, but still large enough to read.
        {"击败天梯的全部守关者即可", false, true},
        {"击败天梯的全部守关者即可晋级，击败天梯的全部守关者", false, false},
        // Text over several lines shrinks on, since cutting it would lose what it says.
        {"Marigold the Very Long-Winded Conqueror\nof the Far Hills", false, true},
        {"Marigold the Very Long-Winded Conqueror of the Far Hills and the Near Ones", true, true},
    };
    // A Chinese character is about as wide as its size, so twelve of them fit the 400 at a size of
    // 33, above the readable 28. The 25 of the longer text would need 16, so it is cut instead.
    for (const auto& [text, wrap, whole] : cases) {
        const TextFormat format{.size = 38, .wrap = wrap};
        const TextLayout layout = TextLayout::Of(text, format, {{-200, -30}, {200, 30}}, Fonts::Current());
        std::u32string characters;
        for (std::string_view rest = text; !rest.empty();) characters += TakeCodePoint(rest);
        EXPECT_LE(layout.extent.x, 400.01f) << text;
        if (whole) {
            EXPECT_EQ(charactersOf(layout), characters) << text;
        } else {
            EXPECT_GE(layout.size, kReadable) << text;
            const std::u32string cut = charactersOf(layout);
            ASSERT_GT(cut.size(), 3u) << text;
            EXPECT_EQ(cut.back(), U'\u2026') << text;
            // What is left must be the start of the text, with only the ellipsis added.
            EXPECT_TRUE(characters.starts_with(cut.substr(0, cut.size() - 1))) << text;
        }
    }
}

TEST_F(InterfaceTest, EvenDigitsKeepACountInItsPlaceAsItChanges) {
    // Where the middle of each character stands, in a centred box. The display font's digits differ in width.
    const auto middles = [](std::string_view text, bool evenDigits) {
        TextFormat format{.font = Font::Display, .size = 100};
        format.evenDigits = evenDigits;
        std::vector<float> found;
        // Advance is taken per unit of size, so at size 100 half a character's width is 50 times
        // it.
        for (const auto& letter : TextLayout::Of(text, format, {{-500, -60}, {500, 60}}, Fonts::Current()).letters)
            found.push_back(letter.pen.x + Fonts::Current().Advance(format.font, letter.character, 0) * 50);
        return found;
    };
    // Shows that the digits do move without evenDigits, or the check below would prove nothing.
    EXPECT_NE(middles("01:11:11", false), middles("00:00:00", false));
    for (const char* count : {"01:11:11", "08:47:59", "10:00:00"}) {
        const std::vector<float> these = middles(count, true), those = middles("00:00:00", true);
        ASSERT_EQ(these.size(), those.size());
        for (std::size_t i = 0; i < these.size(); ++i) EXPECT_NEAR(these[i], those[i], 0.01f) << count << " at " << i;
    }
}

TEST_F(InterfaceTest, TextKeepsTheWordsItIsGivenWholeUnlessOneAloneOverflows) {
    constexpr std::string_view kWords[] = {"守关者", "皇家卫士", "Old Captain"};
    // The words are not tied to one layout and hold until replaced, so the empty list further down
    // has to take them back before other tests lay out text.
    TextLayout::KeepWhole(kWords);
    const struct {
        std::string_view text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"击败天梯的全部守关者即可晋级", 830, {U"击败天梯的全部", U"守关者即可晋级"}},
        {"解锁皇家卫士", 430, {U"解锁", U"皇家卫士"}},
        {"皇家卫士", 330, {U"皇家", U"卫士"}},
        {"击败 Old Captain", 600, {U"击败", U"OldCaptain"}},
        // Only where it stands apart from the letters around it.
        {"the Old Captains sail", 500, {U"theOld", U"Captains", U"sail"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text;

    TextLayout::KeepWhole({});
    // Without the kept words the same text breaks inside the name, between two words of the
    // dictionary.
    EXPECT_THAT(LinesOf("解锁皇家卫士", 430), ElementsAre(U"解锁皇家", U"卫士"));
}

TEST_F(InterfaceTest, TextAtAChangingScaleIsCutOnlyAFewTimes) {
    Text& title = driver.Get<Text>("Title");
    title.SetText("W");
    // Draws the new letter once first, so that the cuts for its present scale are not counted.
    driver.TheEngine().Draw();
    const std::size_t before = Fonts::Current().CutCount();
    // Less than a doubling, which meets at most two powers of two whatever the window's size: two cuts of the face
    // and two of its outline.
    for (int i = 0; i < 30; ++i) {
        title.Object().SetScale(0.3f + 0.01f * i);
        driver.TheEngine().Draw();
    }
    EXPECT_LE(Fonts::Current().CutCount() - before, 4u);
}

}  // namespace
}  // namespace plinth::engine
