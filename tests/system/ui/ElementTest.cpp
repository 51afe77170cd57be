/*
 * Builds element trees from XML snippets and checks them from layout down to pixels: bounds,
 * lookup by name, drawn colours, hit tests and the cost of a frame. Positions are in canvas units,
 * not screen pixels; the canvas is at least 2048 by 1536 and grows along one side to match the
 * window's shape. Tests change an element or the window, let the host or the ui produce a frame,
 * and then probe points chosen just inside or outside an expected edge.
 */
#include "support/AllocationCounter.h"
#include "system/ui/UITest.h"

namespace tobrik::test {
namespace {

using ElementTest = UITest;

// A 1280 by 720 window keeps the height of 1536, and 1536 * 1280 / 720 = 2730.67 is cut to 2730.
// The scale is then taken from the cut width, 1280 / 2730, and not from the height. The nested
// element shows that a resize reaches children sized in percent.
TEST_F(ElementTest, CanvasKeepsOneSideAndStretchesTheOther) {
    const std::tuple<int, int, Rectangle> cases[] = {
        {1280, 720, {0, 0, 2730, 1536}}, {600, 800, {0, 0, 2048, 2730}}, {512, 384, {0, 0, 2048, 1536}}};
    const auto outer = add(R"(<element width="100%" height="100%"><element width="100%" height="100%"/></element>)");
    for (const auto& [width, height, canvas] : cases) {
        host.resize(width, height);
        host.tick();
        EXPECT_EQ(outer->getChildAt(0)->bounds(), canvas);
        EXPECT_EQ(ui.scale(), width / canvas.width);
    }
    Rectangle area{10, 10, 41, 41};
    ui.scaleRectangleToScreen(area);
    // At a scale of 0.25 the area spans 2.5 to 12.75 on both axes. The result, from 2 to 14,
    // covers it whole, so no partly touched pixel is lost.
    EXPECT_EQ(area, (Rectangle{2, 2, 12, 12}));
}

TEST_F(ElementTest, LaysOutByAlignmentMarginsAndScale) {
    // Bounds are in canvas units after the parent's scale. In the first case x is (2048 - 600) / 2
    // = 724 and y is 1536 - 150 - 50 = 1336. In the third, margins come off the size, even a fixed
    // one: 500 - 10 - 20 = 470 wide and 100 - 5 = 95 high, with x at 1000 - 20 - 470 = 510; a
    // valign that names no vertical side falls back to the top. The last parent has no size, so
    // its child is centred on the parent's x: 30 - 5 = 25.
    const struct {
        std::string parent;
        std::string child;
        Rectangle bounds;
    } cases[] = {
        {R"(width="100%" height="100%")",
         R"(width="600" height="150" halign="center" valign="bottom" y="-50")",
         {724, 1336, 600, 150}},
        {R"(width="1838" height="1378")", R"(width="100%" height="100%" margin="50")", {50, 50, 1738, 1278}},
        {R"(width="1000" height="800")",
         R"(width="50%" height="100" marginLeft="10" marginRight="20" marginTop="5"
                                            halign="right" valign="right")",
         {510, 5, 470, 95}},
        {R"(x="100" width="800" height="800" scale=".5")",
         R"(x="40" y="20" width="100" height="50%")",
         {120, 10, 50, 200}},
        {R"(x="30" y="40")", R"(width="10" height="10" halign="center")", {25, 40, 10, 10}},
    };
    for (const auto& [parent, child, bounds] : cases) {
        const auto box = add("<element " + parent + "><element " + child + "/></element>");
        EXPECT_EQ(box->getChildAt(0)->bounds(), bounds) << child;
        EXPECT_EQ(box->getChildAt(0)->canvasBounds(), bounds) << child;
    }
}

TEST_F(ElementTest, FindsNearerChildrenFirstAndOnlyOfTheAskedKind) {
    const auto tree = add(R"(<group><group name="a"><text name="x"/><text name="y"/></group>
                                    <group name="b"><text name="y"/></group><button name="x"/></group>)");
    EXPECT_EQ(tree->find("x"), tree->getChildAt(2));
    // The nearest "x" is the button, and the typed search gives up there instead of going on to
    // the deeper text of that name.
    EXPECT_EQ(tree->findText("x"), nullptr);
    EXPECT_EQ(tree->find("y"), tree->getByName("a.x")->getNextChild());
    EXPECT_EQ(tree->getByName("b.x"), nullptr);

    // Adding an element that already has a parent moves it, so the total below stays at 6: two
    // groups, three texts and the button, without the root.
    tree->find("b")->addChildAt(tree->getByName("a.x"), 0);
    EXPECT_EQ(tree->getByName("b.x"), tree->find("b")->getChildAt(0));
    EXPECT_EQ(tree->getTotalNumChildren(), 6);
}

TEST_F(ElementTest, ScreenLandsWhereItShouldOnAnyStageAndSurvivesALostContext) {
    const auto screen = open(R"(
        <image image="frame" nss="16, 16, 16, 32" width="1000" height="600" halign="center" valign="center">
            <text template="tFont" text="ab ba" x="100" y="100" textcolor1="0xFFFF00" textcolor2="0xFF00FF"/>
        </image>
        <button name="corner" template="tButton" halign="right" valign="bottom"/>)");

    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720)}) {
        host.resize(width, height);
        const double right = ui.bounds().width;
        // Ten units in from the canvas's bottom right corner, which must hit the button on both
        // window shapes.
        tap(right - 10, 1526);

        // From the panel's corner: its left border is 16 wide, its right one 32.
        const std::tuple<double, double, std::uint32_t> probes[] = {
            {-6, 300, BLACK},  {8, 300, RED},          {60, 300, GREEN},       {920, 300, GREEN},
            {974, 300, RED},   {1006, 300, BLACK},     {500, 8, RED},          {500, 560, GREEN},
            {500, 590, RED},   {150, 150, 0xFFFFFF00}, {250, 150, 0xFFFF00FF}, {450, 150, GREEN},
            {350, 250, GREEN}, {150, 250, 0xFFFF00FF}, {250, 250, 0xFFFFFF00},
        };
        for (const auto& [x, y, color] : probes) {
            // The panel is centred, so its corner is at (right - 1000) / 2 and (1536 - 600) / 2 =
            // 468. The probes inside the text find "ab" on one line and "ba" on the next, with
            // each letter in its own colour.
            EXPECT_LE(difference(colorAt((right - 1000) / 2 + x, 468 + y), color), 2)
                << width << ": " << x << ", " << y;
        }
        // The mask ignores the other colour channels. Together with the next probe it puts the
        // button's left edge between 290 and 310 units from the right.
        EXPECT_EQ(colorAt(right - 290, 1500) & GREEN, GREEN);
        EXPECT_EQ(colorAt(right - 310, 1500), BLACK);
    }
    EXPECT_THAT(screen->clicks, testing::ElementsAre("corner", "corner"));

    const auto before = frame();
    host.loseGpuContext();
    // The frame must come back identical, so whatever was lost with the context has to be restored
    // before drawing.
    EXPECT_EQ(difference(*before, *frame()), 0);
}

TEST_F(ElementTest, EveryChangeShowsInTheVeryNextFrame) {
    const auto box = add(R"(<element width="200" height="200">
                                <image name="fill" image="white" width="100%" height="100%"/></element>)");
    XImage& fill = *box->findImage("fill");
    EXPECT_EQ(colorAt(190, 190), WHITE);

    box->setWidth(400);
    host.tick();
    EXPECT_EQ(colorAt(390, 190), WHITE);
    box->setScale(2);
    EXPECT_EQ(colorAt(790, 390), WHITE);
    box->setY(100);
    fill.setColor(0xFF0000);
    EXPECT_EQ(colorAt(790, 490), RED);
    EXPECT_EQ(colorAt(790, 90), BLACK);

    box->setColorOffset(0x0000FF);
    box->setAlpha(0.5);
    // The red picture plus the blue offset gives magenta, and half of that over black is 0x80 in
    // both channels.
    EXPECT_LE(difference(colorAt(400, 300), 0xFF800080), 1);
    fill.setTransform(M3D().createScaleMatrix(0.5));
    EXPECT_EQ(colorAt(190, 300), BLACK);
    // The box covers x from 0 to 800, and the halved picture shrinks about its centre to 200 to
    // 600. Hit tests follow the transform: 190 falls through to the box, 210 still meets the
    // picture.
    EXPECT_EQ(XUIManager::findInBounds(ui, 190, 300), box.get());
    EXPECT_EQ(XUIManager::findInBounds(ui, 210, 300), &fill);
}

TEST_F(ElementTest, NegativeScaleMirrorsAPictureAndItsChildren) {
    add<XImage>(R"(<image image="halves" x="400" width="200" height="100" scaleX="-2">
                       <image image="white" x="10" width="20" height="20"/></image>)");
    add<XImage>(R"(<image image="frame" nss="16, 16, 16, 32" x="400" y="200" width="-400" height="200"/>)");
    // Scaled by -2, the picture runs leftwards from 400 to 0, so its left half, red, lies on the
    // right. The child at 10 to 30 lands on 340 to 380.
    EXPECT_EQ(colorAt(300, 50), RED);
    EXPECT_EQ(colorAt(100, 50), BLUE);
    EXPECT_EQ(colorAt(360, 10), WHITE);
    // Mirrored by its negative width, the frame has its 32 wide border on the left; 26 would be
    // past the 16 wide one. Such an element is drawn, yet the hit test below does not find it.
    EXPECT_EQ(colorAt(26, 300), RED);
    EXPECT_EQ(colorAt(360, 300), GREEN);
    EXPECT_EQ(XUIManager::findInBounds(ui, 200, 300), nullptr);
}

TEST_F(ElementTest, SteadyFramesAllocateNothingAndSkipWhatIsTransparent) {
    const auto screen = open(R"(<button template="tButton" text="IDS_AB" wobble="true"/>
                                <image name="picture" image="halves"/><image name="file" image="picture.atf"/>
                                <text name="long" template="tFont" text="aaaaaaaaaa bbbbbbbbbb aaaaaaaaaa"/>)");
    screen->findButton("")->setFocus();
    // Whatever is allocated on first use has to be done before the counter starts below.
    play(100);
    EXPECT_EQ(drawCallsOfAFrame(), 4);

    const AllocationCounter allocations;
    screen->findImage("picture")->setImage("halves");
    screen->findImage("file")->setImage("picture.atf");
    // The text has 32 characters, too many for the inline buffer of the common std::string
    // implementations, so a needless copy would show up as an allocation.
    screen->findText("long")->setText("aaaaaaaaaa bbbbbbbbbb aaaaaaaaaa");
    screen->findText("uiLabel")->setText("IDS_AB");
    // Unlike the calls above, which set the values already in place, this is a real change, and it
    // must not allocate either.
    screen->findText("long")->setX(5);
    ui.update(0.016);
    ui.draw();
    EXPECT_EQ(allocations.count(), 0u);

    screen->setAlpha(0);
    EXPECT_EQ(drawCallsOfAFrame(), 0);
}

} // namespace
} // namespace tobrik::test
