// Headless drawing through the SDL software renderer, read back as PNG: placement, opacity down the
// tree, rotation matching the scene's own transform, offscreen layers, culling, wrap modes, fills, text, effects.
#include <gtest/gtest.h>
#include <functional>
#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include "engine/bitmap.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/platform.h"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// Colours are packed as 0xAARRGGBB, the layout channelOf reads with shifts 16, 8 and 0 for red,
// green and blue.
constexpr AlphaColor Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF, Black = 0xFF000000;

int channelOf(AlphaColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

::testing::AssertionResult near(AlphaColor got, AlphaColor want, int tolerance = 6) {
    // Only red, green and blue are compared, each within tolerance, because the PNG read back is
    // checked against opaque colours and the alpha byte is not looked at.
    for (int shift : {16, 8, 0})
        if (std::abs(channelOf(got, shift) - channelOf(want, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    return ::testing::AssertionSuccess();
}

// The 2x2 picture  red green / blue white.
BitmapPtr quadrants() {
    // Pixel (x, y) is column x, row y, so the top row is red then green and the bottom row is blue
    // then white.
    auto b = std::make_shared<Bitmap>(2, 2);
    b->setPixel(0, 0, Red);
    b->setPixel(1, 0, Green);
    b->setPixel(0, 1, Blue);
    b->setPixel(1, 1, White);
    return b;
}

// One headless 200x120 Platform is shared by the whole suite, while each test builds its own scene
// under a fresh root and writes its own screenshot file.
class HeadlessDraw : public ::testing::Test {
protected:
    static inline std::unique_ptr<Platform> platform;
    static void SetUpTestSuite() {
        WindowOptions options;
        options.headless = true;
        options.width = 200;
        options.height = 120;
        // The Platform is built once in SetUpTestSuite and destroyed in TearDownTestSuite, so the
        // renderer and its cached textures carry over from one test to the next.
        platform = std::make_unique<Platform>(options);
    }
    static void TearDownTestSuite() { platform.reset(); }

    Layout root;
    // The process id in the file name keeps suites that run at the same time from overwriting each
    // other's screenshot.
    fs::path shotFile = fs::temp_directory_path() / ("zorlin_sdl_shot_" + std::to_string(::getpid()) + ".png");

    void SetUp() override {
        root.width = 200;
        root.height = 120;
    }
    void TearDown() override { fs::remove(shotFile); }

    // Draws the scene and reads it back the way --screenshot does.
    Bitmap shot(AlphaColor background = Black) {
        // Each shot goes the whole way: it draws the scene, writes a PNG and decodes it again, so
        // what is checked is what gets saved, not what is in memory.
        platform->renderer().draw(root, background);
        platform->renderer().savePng(shotFile.string());
        return Bitmap::loadPng(shotFile.string());
    }
    template <class T>
    T* place(Node& parent, float x, float y, float w, float h) {
        // The node belongs to its parent; the raw pointer stays valid as long as the parent keeps
        // the node.
        T* n = parent.add<T>();
        n->position = {x, y};
        n->width = w;
        n->height = h;
        return n;
    }
    Rectangle* solid(Node& parent, float x, float y, float w, float h, AlphaColor color) {
        auto* r = place<Rectangle>(parent, x, y, w, h);
        r->fill.color = color;
        // With the outline turned off, every covered pixel is the fill colour, which the
        // exact-edge probes depend on.
        r->strokeVisible = false;
        return r;
    }
    Image* image(Node& parent, float x, float y, float w, float h, BitmapPtr b) {
        auto* i = place<Image>(parent, x, y, w, h);
        i->setBitmap(std::move(b));
        return i;
    }
};

TEST_F(HeadlessDraw, OutputHasTheWindowSize) {
    EXPECT_EQ(platform->renderer().outputSize(), (SizeF{200, 120}));
    EXPECT_EQ(platform->windowSize(), (SizeF{200, 120}));
    // A headless platform reports no refresh rate and returns 0.
    EXPECT_EQ(platform->displayRefreshHz(), 0);
}

// The rectangle covers x 10 to 39 and y 10 to 29, with the right and bottom edges excluded, so
// (40,20) and (25,30) are outside it. The 40x40 image at (100,20) gives each of its 2x2 source
// pixels a 20x20 block: red at x 100 to 119, green from 120, blue from y 40, and white up to
// (139,59).
TEST_F(HeadlessDraw, RectangleAndImageLandWhereTheyArePlaced) {
    solid(root, 10, 10, 30, 20, Red);
    image(root, 100, 20, 40, 40, quadrants());
    const Bitmap s = shot();
    EXPECT_TRUE(near(s.pixel(25, 20), Red));
    EXPECT_TRUE(near(s.pixel(10, 10), Red));
    EXPECT_TRUE(near(s.pixel(39, 29), Red));
    EXPECT_TRUE(near(s.pixel(40, 20), Black));
    EXPECT_TRUE(near(s.pixel(25, 30), Black));
    EXPECT_TRUE(near(s.pixel(5, 5), Black));
    // Nearest-neighbour stretching: each source pixel becomes a hard-edged 20x20 block.
    EXPECT_TRUE(near(s.pixel(110, 30), Red));
    EXPECT_TRUE(near(s.pixel(119, 30), Red));
    EXPECT_TRUE(near(s.pixel(120, 30), Green));
    EXPECT_TRUE(near(s.pixel(110, 50), Blue));
    EXPECT_TRUE(near(s.pixel(139, 59), White));
    EXPECT_TRUE(near(s.pixel(140, 59), Black));
}

// White at 0.5 over black gives 0x80. The nested rectangle's 0.5 times its parent's 0.5 gives
// 0.25, that is 0x40, the same as the image at 0.25. Both an invisible parent and a parent at
// opacity 0 leave their children black.
TEST_F(HeadlessDraw, OpacityMultipliesDownTheTreeAndHiddenSubtreesDrawNothing) {
    solid(root, 0, 0, 20, 20, White)->opacity = 0.5f;
    auto* half = place<Layout>(root, 30, 0, 20, 20);
    half->opacity = 0.5f;
    solid(*half, 0, 0, 20, 20, White)->opacity = 0.5f;
    auto* hidden = place<Layout>(root, 60, 0, 20, 20);
    hidden->visible = false;
    solid(*hidden, 0, 0, 20, 20, White);
    auto* transparent = place<Layout>(root, 90, 0, 20, 20);
    transparent->opacity = 0;
    solid(*transparent, 0, 0, 20, 20, White);
    image(root, 120, 0, 20, 20, std::make_shared<Bitmap>(1, 1, White))->opacity = 0.25f;
    const Bitmap s = shot();
    EXPECT_TRUE(near(s.pixel(10, 10), 0xFF808080));
    EXPECT_TRUE(near(s.pixel(40, 10), 0xFF404040));
    EXPECT_TRUE(near(s.pixel(70, 10), Black));
    EXPECT_TRUE(near(s.pixel(100, 10), Black));
    EXPECT_TRUE(near(s.pixel(130, 10), 0xFF404040));
}

TEST_F(HeadlessDraw, RotatedAndScaledNodesFollowTheScenesTransform) {
    auto* arm = place<Layout>(root, 80, 30, 40, 20);
    arm->rotationAngle = 30;
    arm->scale = {1.5f, 1.5f};
    auto picture = std::make_shared<Bitmap>(2, 1);
    picture->setPixel(0, 0, Red);
    picture->setPixel(1, 0, Blue);
    auto* img = image(*arm, 0, 0, 40, 20, picture);
    img->rotationAngle = 90;
    img->opacity = 1;
    const Bitmap s = shot();
    struct Probe { PointF local; AlphaColor color; };
    // Probe points are given in the image's local units and mapped through localToAbsolute, so the
    // test checks the renderer against the scene's own transform instead of a second computation.
    // The 2x1 picture stretched over 40x20 is red for local x under 20 and blue above that.
    for (const Probe& p : {Probe{{8, 10}, Red}, Probe{{12, 4}, Red}, Probe{{30, 10}, Blue}, Probe{{34, 15}, Blue}}) {
        const PointF at = img->localToAbsolute(p.local);
        EXPECT_TRUE(near(s.pixel(static_cast<int>(at.x), static_cast<int>(at.y)), p.color)) << p.local.x << "," << p.local.y;
    }
    // Local (20,-6) lies just above the image's top edge, so after the transforms it must show
    // background.
    const PointF outside = img->localToAbsolute({20, -6});
    EXPECT_TRUE(near(s.pixel(static_cast<int>(outside.x), static_cast<int>(outside.y)), Black));
}

TEST_F(HeadlessDraw, RotatedTranslucentImageBlendsOnce) {
    auto* img = image(root, 60, 40, 40, 40, std::make_shared<Bitmap>(1, 1, White));
    img->rotationAngle = 45;
    img->opacity = 0.5f;
    // White at 0.5 over black should read 0x80 at the centre; blending a second time would darken
    // it to about 0x40.
    const PointF centre = img->localToAbsolute({20, 20});
    EXPECT_TRUE(near(shot().pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), 0xFF808080));
}

TEST_F(HeadlessDraw, OffscreenLayerIsDrawnAtItsOwnSizeThenScaledOnce) {
    solid(root, 0, 0, 200, 120, Green);
    auto* zone = place<Layout>(root, 20, 10, 40, 24);
    zone->renderOffscreen = true;
    zone->scale = {2.5f, 2.5f};
    // One-unit columns alternating red and blue: after one nearest scaling each is 2 or 3 pixels wide.
    auto stripes = std::make_shared<Bitmap>(40, 12);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 12; ++y) stripes->setPixel(x, y, x % 2 ? Blue : Red);
    image(*zone, 0, 0, 40, 12, stripes);
    solid(*zone, 30, 20, 30, 30, White);  // runs past the layer's edge: cut there
    const Bitmap s = shot();
    for (int column : {0, 3, 10, 39}) {
        // Column c is one unit wide, so after one 2.5x scaling its centre sits at (c + 0.5) * 2.5
        // past the layer's left edge at x 20. For column 3 that is floor(8.75) = 8, so x = 28,
        // which is blue because the column is odd.
        const int x = 20 + static_cast<int>(std::floor((column + 0.5f) * 2.5f));
        EXPECT_TRUE(near(s.pixel(x, 20), column % 2 ? Blue : Red)) << "column " << column;
    }
    // The layer's transparent part shows what lies under it; its content stops at its bounds.
    EXPECT_TRUE(near(s.pixel(30, 50), Green));
    // The white square starts at units (30,20) but the layer is only 40x24. Units (32,22) map to
    // (100,65) and show white, while units (45,22) map to x 132.5, past the layer's edge at 120,
    // and show the green behind.
    EXPECT_TRUE(near(s.pixel(20 + 32 * 2.5f, 10 + 22 * 2.5f), White));
    EXPECT_TRUE(near(s.pixel(20 + 45 * 2.5f, 10 + 22 * 2.5f), Green));
}

// The 80x48 layer at 2.5x covers the whole 200x120 window. The red square at units 10 to 14 lands
// on pixels 25 to 35, and (199,119) shows that the layer reaches the far corner.
TEST_F(HeadlessDraw, OpaqueOffscreenLayerStillShowsItsContent) {
    auto* zone = place<Layout>(root, 0, 0, 80, 48);
    zone->renderOffscreen = true;
    zone->scale = {2.5f, 2.5f};
    solid(*zone, 0, 0, 80, 48, Blue);
    solid(*zone, 10, 10, 4, 4, Red);
    zone->opacity = 1;
    const Bitmap s = shot();
    EXPECT_TRUE(near(s.pixel(5, 5), Blue));
    EXPECT_TRUE(near(s.pixel(30, 30), Red));
    EXPECT_TRUE(near(s.pixel(199, 119), Blue));
}

// The backdrop's kept picture and the skipped clears must never leave a stale pixel: every frame shows what
// the scene holds now, whether it changed since the frame before or not.
TEST_F(HeadlessDraw, KeptBackdropAndSkippedClearsShowEveryChange) {
    // The backdrop is 84 units wide, wider than the 80-unit layer, so moving it left by 4 still
    // covers the layer. Window probes are units times 2.5: the green square at units 40 to 44 and
    // 20 to 24 is always at (105,55).
    auto* zone = place<Layout>(root, 0, 0, 80, 48);
    zone->renderOffscreen = true;
    zone->scale = {2.5f, 2.5f};
    auto* backdrop = place<Layout>(*zone, 0, 0, 84, 48);
    backdrop->backdrop = true;
    auto* sky = solid(*backdrop, 0, 0, 84, 48, Blue);
    auto* hill = solid(*backdrop, 10, 10, 4, 4, Red);
    solid(*zone, 40, 20, 4, 4, Green);
    struct Step {
        std::function<void()> change;
        int hillX, hillY, skyX, skyY;  // window pixels where the hill shows and where the sky does
    };
    // Each step is traced in units times 2.5. The hill starts at 25 to 35. Moving it to x 20 puts
    // it at 50 to 60, and (30,30) becomes sky. Moving it to y 14 puts it at y 35 to 45. Moving the
    // backdrop to x -4 brings the hill to units 16 to 20, that is x 40 to 50. The last step checks
    // new colours, with sky probed at (100,100).
    const Step steps[] = {
        {[] {}, 30, 30, 60, 30},
        {[&] { hill->position.x = 20; }, 55, 30, 30, 30},
        {[&] { hill->position.y = 14; }, 55, 40, 55, 30},
        {[&] { backdrop->position.x = -4; }, 45, 40, 55, 40},
        {[&] { hill->fill.color = White; sky->fill.color = Red; }, 45, 40, 100, 100},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].change();
        // Three frames per step: the first draws the change, and the next two must keep showing it
        // even though nothing changed in between.
        for (int frame = 0; frame < 3; ++frame) {  // the frame of a change, then frames that keep it
            const Bitmap s = shot(Black);
            EXPECT_TRUE(near(s.pixel(105, 55), Green));
            EXPECT_TRUE(near(s.pixel(steps[i].hillX, steps[i].hillY), hill->fill.color));
            EXPECT_TRUE(near(s.pixel(steps[i].skyX, steps[i].skyY), sky->fill.color));
        }
    }
    // A backdrop that does not cover the layer is drawn as it is, over the window's background.
    sky->visible = false;
    for (int frame = 0; frame < 3; ++frame) {
        const Bitmap s = shot(White);
        EXPECT_TRUE(near(s.pixel(45, 40), White));
        EXPECT_TRUE(near(s.pixel(105, 55), Green));
        // (100,100) is inside the layer but no longer covered by the hidden sky, so the white
        // window background has to show there.
        EXPECT_TRUE(near(s.pixel(100, 100), White));
    }
    // Nothing covers the window any more: the clear comes back.
    zone->visible = false;
    // With the layer hidden, nothing lies over the window at (105,55) any more, so the black clear
    // has to reach it again.
    EXPECT_TRUE(near(shot(Black).pixel(105, 55), Black));
}

// The zone is drawn offscreen at 2.5x. Children marked windowResolution are drawn afterwards,
// directly at window scale, so detail thinner than one layer unit survives.
TEST_F(HeadlessDraw, WindowResolutionChildrenOfALayerAreDrawnAfterItAtFullSize) {
    auto* zone = place<Layout>(root, 0, 0, 80, 48);
    zone->renderOffscreen = true;
    zone->scale = {2.5f, 2.5f};
    solid(*zone, 0, 0, 80, 48, Blue);
    // A hairline 0.4 units thick: lost at layer resolution, one pixel at window resolution.
    auto* hud = place<Layout>(*zone, 0, 0, 80, 48);
    hud->windowResolution = true;
    solid(*hud, 10, 10, 20, 0.4f, White);
    solid(*zone, 10, 30, 20, 0.4f, Red)->windowResolution = false;  // after a marked sibling: also on top
    const Bitmap s = shot();
    // The white line at unit y 10 lands on window row 25 and the red one at unit y 30 on row 75;
    // rows 27 and 77, just below them, stay blue.
    EXPECT_TRUE(near(s.pixel(50, 25), White));
    EXPECT_TRUE(near(s.pixel(50, 75), Red));
    EXPECT_TRUE(near(s.pixel(50, 50), Blue));
    EXPECT_TRUE(near(s.pixel(50, 27), Blue));  // at layer resolution the line would be a 2.5-pixel band
    EXPECT_TRUE(near(s.pixel(50, 77), Blue));
}

TEST_F(HeadlessDraw, CullingNeverDropsVisibleNodes) {
    // A container far off screen whose child comes back on screen.
    auto* far = place<Layout>(root, -5000, -5000, 10, 10);
    // The child's absolute position is -5000 + 5010 = 10, so it covers pixels 10 to 20 even though
    // its parent lies far outside the window.
    solid(*far, 5010, 5010, 10, 10, Red);
    // Many off-screen siblings around one visible one.
    for (int i = 0; i < 200; ++i) solid(root, 300.f + i * 20, 10, 10, 10, Blue);
    solid(root, 40, 10, 10, 10, Green);
    // A clipping container cuts its children at its edges.
    auto* box = place<Layout>(root, 100, 60, 20, 20);
    box->clipChildren = true;
    // The child would reach x 140, but the clipping box ends at 120, so (115,75) is white and
    // (125,75) is background.
    solid(*box, 10, 10, 30, 30, White);
    const Bitmap s = shot();
    EXPECT_TRUE(near(s.pixel(15, 15), Red));
    EXPECT_TRUE(near(s.pixel(45, 15), Green));
    EXPECT_TRUE(near(s.pixel(115, 75), White));
    EXPECT_TRUE(near(s.pixel(125, 75), Black));
}

TEST_F(HeadlessDraw, ImageWrapModesAndSpriteSheetFrames) {
    auto wide = std::make_shared<Bitmap>(4, 2);
    for (int x = 0; x < 4; ++x) {
        wide->setPixel(x, 0, x < 2 ? Red : Green);
        wide->setPixel(x, 1, x < 2 ? Blue : White);
    }
    auto sheet = std::make_shared<Bitmap>(4, 1);
    for (int x = 0; x < 4; ++x) sheet->setPixel(x, 0, (AlphaColor[]){Red, Green, Blue, White}[x]);
    image(root, 0, 0, 40, 40, quadrants())->wrapMode = WrapMode::Tile;
    image(root, 50, 0, 40, 40, quadrants())->wrapMode = WrapMode::Original;
    image(root, 100, 0, 40, 40, wide)->wrapMode = WrapMode::Fit;
    place<Image>(root, 150, 0, 40, 40)->showFrame(sheet, RectF{2, 0, 3, 1});
    const Bitmap s = shot();
    struct Probe { int x, y; AlphaColor color; };
    // Tile repeats the 2x2 picture at its own size, so (38,39) is column 0, row 1: blue. Original
    // draws it once, so (55,5) is background. Fit scales the 4x2 picture by 10 to 40x20, centred
    // at y 10 to 30. The sheet frame RectF{2,0,3,1} is column 2 alone, blue, stretched over 40x40.
    const Probe probes[] = {
        {0, 0, Red}, {1, 0, Green}, {2, 0, Red}, {3, 1, White}, {38, 39, Blue},          // tiled
        {50, 0, Red}, {51, 1, White}, {55, 5, Black},                                     // original size
        {105, 5, Black}, {105, 15, Red}, {135, 15, Green}, {105, 25, Blue}, {105, 35, Black},  // fitted, centred
        {160, 20, Blue}, {189, 39, Blue},                                                 // one frame of the sheet
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(s.pixel(p.x, p.y), p.color)) << p.x << "," << p.y;
}

TEST_F(HeadlessDraw, RectangleGradientCornersOutlineAndPictureFill) {
    auto* gradient = place<Rectangle>(root, 0, 0, 40, 40);
    gradient->strokeVisible = false;
    gradient->fill.kind = FillKind::LinearGradient;
    gradient->fill.stops = {{Red, 0}, {Blue, 1}};
    auto* round = solid(root, 50, 0, 40, 40, Green);
    round->xRadius = round->yRadius = 12;
    auto* outlined = solid(root, 100, 0, 40, 40, White);
    outlined->strokeVisible = true;
    outlined->strokeColor = Red;
    outlined->strokeThickness = 4;
    auto* tiled = place<Rectangle>(root, 150, 0, 40, 40);
    tiled->strokeVisible = false;
    tiled->fill.kind = FillKind::Bitmap;
    tiled->fill.bitmap = quadrants();
    const Bitmap s = shot();
    // Sampled near the top and bottom edges: the linear gradient runs from red at the top to blue
    // at the bottom.
    const AlphaColor top = s.pixel(20, 1), bottom = s.pixel(20, 38);
    EXPECT_GT(channelOf(top, 16), 200);
    EXPECT_LT(channelOf(top, 0), 50);
    EXPECT_GT(channelOf(bottom, 0), 200);
    EXPECT_LT(channelOf(bottom, 16), 50);
    // (51,1) lies outside the 12-unit corner curve, so it shows background, while (70,1) on the
    // straight top edge is green.
    EXPECT_TRUE(near(s.pixel(51, 1), Black));
    EXPECT_TRUE(near(s.pixel(70, 20), Green));
    EXPECT_TRUE(near(s.pixel(70, 1), Green));
    // The 4-pixel red outline covers x 100 to 103 and 136 to 139; (120,20) is inside the white
    // fill.
    EXPECT_TRUE(near(s.pixel(101, 20), Red));
    EXPECT_TRUE(near(s.pixel(138, 20), Red));
    EXPECT_TRUE(near(s.pixel(120, 20), White));
    // A bitmap fill tiles the picture at its own size from the rectangle's corner, so (153,1)
    // falls on column 1, row 1 of the quadrants: white.
    EXPECT_TRUE(near(s.pixel(150, 0), Red));
    EXPECT_TRUE(near(s.pixel(153, 1), White));
}

// A repeating layer at a fractional zoom and offset: its copies meet edge to edge, with no line of the
// background between them, wherever the layer has scrolled to.
TEST_F(HeadlessDraw, TiledCopiesMeetWithoutSeamsAtAnyOffset) {
    auto green = std::make_shared<Bitmap>(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) green->setPixel(x, y, Green);
    auto* zone = place<Layout>(root, 0, 0, 80, 48);
    zone->scale = {2.5f, 2.5f};
    auto* layer = place<Rectangle>(*zone, 0, 0, 70, 10);
    layer->strokeVisible = false;
    layer->fill.kind = FillKind::Bitmap;
    layer->fill.bitmap = green;
    // Each offset moves the layer by a fraction of a unit, which at 2.5x gives positions between
    // pixels. Row 10 (unit 4) is checked across x 0 to 159, and any pixel that is not green counts
    // as a seam.
    for (const float offset : {0.f, 0.3f, 0.55f, 1.7f, 2.9f}) {
        layer->position.x = -offset;
        const Bitmap s = shot();
        int seams = 0;
        for (int x = 0; x < 160; ++x) seams += near(s.pixel(x, 10), Green) ? 0 : 1;
        EXPECT_EQ(seams, 0) << "offset " << offset;
    }
}

int countNear(const Bitmap& s, const RectF& area, AlphaColor color) {
    int count = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) count += near(s.pixel(x, y), color, 40) ? 1 : 0;
    return count;
}

TEST_F(HeadlessDraw, LabelsDrawInTheirColourInsideTheirBox) {
    auto* label = place<Label>(root, 10, 10, 150, 40);
    label->text = "Hello";
    label->fontSize = 20;
    label->color = Green;
    const Bitmap s = shot();
    // More than 30 green pixels inside the label's box, and none in the lower half of the window,
    // so the text is drawn and stays inside its box.
    EXPECT_GT(countNear(s, {10, 10, 160, 50}, Green), 30);
    EXPECT_EQ(countNear(s, {0, 60, 200, 120}, Green), 0);
    // Centred text starts further right than leading text.
    label->textAlign = TextAlign::Trailing;
    const Bitmap right = shot();
    // With trailing alignment, the left 50 pixels of the box are empty and the text sits in the
    // right 50.
    EXPECT_EQ(countNear(right, {10, 10, 60, 50}, Green), 0);
    EXPECT_GT(countNear(right, {110, 10, 160, 50}, Green), 30);
}

TEST_F(HeadlessDraw, MeasuredTextGrowsWithTextAndLineBreaks) {
    Renderer& r = platform->renderer();
    Label label;
    label.fontSize = 20;
    label.text = "Hello";
    const SizeF one = r.measureText(label);
    EXPECT_GT(one.width, 20);
    EXPECT_GT(one.height, 15);
    label.text = "Hello Hello";
    EXPECT_GT(r.measureText(label).width, one.width * 1.8f);
    label.text = "Hello\r\nHello";
    const SizeF two = r.measureText(label);
    // The CRLF pair counts as a single line break: the width stays that of one "Hello" and the
    // height doubles exactly.
    EXPECT_FLOAT_EQ(two.width, one.width);
    EXPECT_FLOAT_EQ(two.height, one.height * 2);
    label.text = "one two three four five six seven";
    label.wordWrap = true;
    label.width = 80;
    const SizeF wrapped = r.measureText(label);
    // Wrapping at 80 units keeps every line within the width and needs at least three lines for
    // the seven words.
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GE(wrapped.height, one.height * 3);
    label.fontFamily = "No Such Family";  // an unknown family falls back to a font that exists
    EXPECT_GT(r.measureText(label).width, 0);
    label.text.clear();
    // Empty text measures as a zero size.
    EXPECT_EQ(r.measureText(label), (SizeF{}));
}

TEST_F(HeadlessDraw, TextureFollowsTheBitmapsChanges) {
    auto picture = std::make_shared<Bitmap>(2, 2, Red);
    image(root, 0, 0, 20, 20, picture);
    EXPECT_TRUE(near(shot().pixel(10, 10), Red));
    // Editing the pixels in place, replacing the whole bitmap with assign, and dropping the
    // renderer's texture cache must each show the current pixels on the next draw.
    for (auto& p : picture->mutablePixels()) p = Green;
    EXPECT_TRUE(near(shot().pixel(10, 10), Green));
    picture->assign(Bitmap(1, 1, Blue));
    EXPECT_TRUE(near(shot().pixel(10, 10), Blue));
    platform->renderer().forgetCachedTextures();
    EXPECT_TRUE(near(shot().pixel(10, 10), Blue));
}

TEST_F(HeadlessDraw, ColourEffectsRecolourThePicture) {
    auto* filled = image(root, 0, 0, 20, 20, std::make_shared<Bitmap>(2, 2, Red));
    filled->add<FillRGBEffect>()->color = 0xFFFFFF00;
    auto* grey = image(root, 30, 0, 20, 20, std::make_shared<Bitmap>(2, 2, Red));
    grey->add<MonochromeEffect>();
    auto* off = image(root, 60, 0, 20, 20, std::make_shared<Bitmap>(2, 2, Red));
    off->add<MonochromeEffect>()->enabled = false;
    auto* button = solid(root, 90, 0, 20, 20, Blue);
    button->add<FillRGBEffect>()->color = White;
    const Bitmap s = shot();
    // FillRGBEffect replaces the picture's colour with its own. The monochrome pixel must have
    // red, green and blue equal, and red's grey must be brighter than 40. The disabled effect
    // leaves red, and the fill also works on a rectangle.
    EXPECT_TRUE(near(s.pixel(10, 10), 0xFFFFFF00));
    const AlphaColor g = s.pixel(40, 10);
    EXPECT_EQ(channelOf(g, 16), channelOf(g, 8));
    EXPECT_EQ(channelOf(g, 8), channelOf(g, 0));
    EXPECT_GT(channelOf(g, 16), 40);
    EXPECT_TRUE(near(s.pixel(70, 10), Red));
    EXPECT_TRUE(near(s.pixel(100, 10), White));
}

TEST_F(HeadlessDraw, GlowAndShadowReachPastTheNodeOnlyWhenEnabled) {
    const AlphaColor gold = 0xFFFFD700;
    auto* lit = image(root, 20, 20, 20, 20, std::make_shared<Bitmap>(4, 4, White));
    auto* glow = lit->add<GlowEffect>();
    glow->glowColor = gold;
    glow->softness = 0.8f;
    glow->opacity = 1;
    auto* unlit = image(root, 80, 20, 20, 20, std::make_shared<Bitmap>(4, 4, White));
    unlit->add<GlowEffect>()->enabled = false;
    auto* rect = solid(root, 140, 20, 20, 20, White);
    rect->add<GlowEffect>()->glowColor = gold;
    auto* shadowed = image(root, 20, 70, 20, 20, std::make_shared<Bitmap>(4, 4, White));
    shadowed->add<ShadowEffect>()->opacity = 1;
    // A mid-grey background lets the test see both a glow, which brightens it, and a shadow, which
    // darkens it.
    const Bitmap s = shot(0xFF808080);
    const auto goldish = [&](int x, int y) {
        const AlphaColor c = s.pixel(x, y);
        return channelOf(c, 16) > 140 && channelOf(c, 8) > 120 && channelOf(c, 0) < 110;
    };
    // (18,30) is two pixels left of the lit image's edge at x 20, and (30,42) is two pixels below
    // its edge at y 40; the centre stays white.
    EXPECT_TRUE(goldish(18, 30));
    EXPECT_TRUE(goldish(30, 42));
    EXPECT_TRUE(near(s.pixel(30, 30), White));
    EXPECT_TRUE(near(s.pixel(78, 30), 0xFF808080));
    // The rectangle's glow has only its colour set and still reaches (139,30), one pixel outside
    // its left edge.
    EXPECT_TRUE(goldish(139, 30));
    EXPECT_TRUE(near(s.pixel(150, 30), White));
    EXPECT_LT(channelOf(s.pixel(41, 91), 16), 0x70);   // the shadow falls down and to the right
    // (18,68) is up and to the left of the shadowed image, where no shadow should fall, so the
    // grey is unchanged there.
    EXPECT_TRUE(near(s.pixel(18, 68), 0xFF808080));
}

TEST_F(HeadlessDraw, InnerGlowLightsThePictureFromItsEdges) {
    auto* hit = image(root, 20, 20, 40, 40, std::make_shared<Bitmap>(8, 8, Blue));
    auto* flash = hit->add<InnerGlowEffect>();
    flash->glowColor = White;
    flash->softness = 2;
    flash->opacity = 0.9f;
    const Bitmap s = shot();
    const AlphaColor edge = s.pixel(21, 40);
    // The blue picture has no red, so any red channel above 80 one pixel inside its edge comes
    // from the white glow.
    EXPECT_GT(channelOf(edge, 16), 80);   // white mixed in
    EXPECT_TRUE(near(s.pixel(15, 40), Black));  // nothing outside
}

TEST_F(HeadlessDraw, PixelationShowsBlocksOfOneColourOnPlainAndOffscreenNodes) {
    for (const bool offscreen : {false, true}) {
        SCOPED_TRACE(offscreen ? "offscreen layer" : "plain node");
        // The second pass starts from an empty root, so the plain node from the first pass cannot
        // show through.
        root.deleteChildren();
        auto* zone = place<Layout>(root, 0, 0, 40, 20);
        zone->renderOffscreen = offscreen;
        zone->scale = {2, 2};
        auto stripes = std::make_shared<Bitmap>(40, 1);
        // Each column's red value is x * 6, from 0 to 234, so any two columns differ; a block of
        // one colour can only come from pixelation.
        for (int x = 0; x < 40; ++x) stripes->setPixel(x, 0, 0xFF000000u | static_cast<AlphaColor>(x * 6) << 16);
        image(*zone, 0, 0, 40, 20, stripes);
        auto* pixelate = zone->add<PixelateEffect>();
        pixelate->blockCount = 4;
        const Bitmap blocky = shot();
        // Four blocks across the zone's 80 window pixels are 20 pixels each; every pixel in a
        // block must equal the block's first pixel.
        for (int block = 0; block < 4; ++block)
            for (int x = block * 20; x < block * 20 + 20; ++x)
                EXPECT_EQ(blocky.pixel(x, 20), blocky.pixel(block * 20, 20)) << "x " << x;
        EXPECT_NE(blocky.pixel(0, 20), blocky.pixel(79, 20));
        pixelate->blockCount = 600;  // finer than the pixels: drawn plainly
        const Bitmap plain = shot();
        // Pixels 0 and 4 are 2 units apart, so their red differs by 12 and they only match if
        // pixelation still applies.
        EXPECT_NE(plain.pixel(0, 20), plain.pixel(4, 20));
        pixelate->blockCount = 4;
        pixelate->enabled = false;
        EXPECT_NE(shot().pixel(0, 20), shot().pixel(4, 20));
    }
}

TEST(HeadlessPlatform, FullScreenAndSizeChangesAreReportedAsResizes) {
    WindowOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 200;
    Platform platform(options);
    int resizedW = 0, resizedH = 0;
    PlatformEvents handlers;
    handlers.onResize = [&](int w, int h) { resizedW = w; resizedH = h; };
    // A size change becomes visible only after pollEvents, which reports it through onResize and
    // resizes the renderer's output to match.
    platform.setWindowSize(400, 240);
    platform.pollEvents(handlers);
    EXPECT_EQ(resizedW, 400);
    EXPECT_EQ(resizedH, 240);
    EXPECT_EQ(platform.renderer().outputSize(), (SizeF{400, 240}));
    EXPECT_FALSE(platform.fullscreen());
    platform.setFullscreen(true);
    platform.pollEvents(handlers);
    EXPECT_TRUE(platform.fullscreen());
    // In full screen the window takes the screen's size and that size is reported as a resize;
    // leaving full screen brings back 400x240.
    EXPECT_EQ(platform.windowSize(), platform.screenSize());
    EXPECT_EQ(static_cast<float>(resizedW), platform.screenSize().width);
    platform.setFullscreen(false);
    EXPECT_EQ(platform.windowSize(), (SizeF{400, 240}));
}

}  // namespace
