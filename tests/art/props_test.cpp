#include "art/props/props.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "art/places/decor.h"
#include "art/props/leaves.h"
#include "render/rasterise.h"

namespace vantorels::art {
namespace {

std::vector<std::pair<std::string, Prop>> catalogue() {
#define PROP(name, ...) \
    { #name, name(__VA_ARGS__) }
    return {PROP(wallSafe),
            PROP(floorSafe),
            PROP(strongbox),
            PROP(locker),
            PROP(toolbox),
            PROP(fuseBox),
            PROP(hatch),
            PROP(vent),
            PROP(vaultDoor),
            PROP(chest),
            PROP(crate),
            PROP(cabinet),
            PROP(wallCabinet),
            PROP(drawers),
            PROP(grandfatherClock),
            PROP(wallClock),
            PROP(suitcase),
            PROP(briefcase),
            PROP(jewelBox),
            PROP(locket),
            PROP(barrel),
            PROP(sack),
            PROP(urn),
            PROP(vase),
            PROP(flowerPot),
            PROP(basket),
            PROP(glassCase),
            PROP(aquarium),
            PROP(mailbox),
            PROP(birdhouse),
            PROP(birdcage),
            PROP(well),
            PROP(treeHollow),
            PROP(dirtMound),
            PROP(rocks),
            PROP(stoneChest),
            PROP(sarcophagus),
            PROP(statue),
            PROP(emblem, "owl"),
            PROP(niche),
            PROP(looseBricks),
            PROP(door),
            PROP(steelDoor),
            PROP(gate),
            PROP(stoneDoor),
            PROP(trapdoor),
            PROP(trapdoor, oak, iron, false),
            PROP(manhole),
            PROP(puzzleBox),
            PROP(puzzlePanel),
            PROP(machine),
            PROP(boiler),
            PROP(stove),
            PROP(fridge),
            PROP(cashRegister),
            PROP(atm),
            PROP(vendingMachine),
            PROP(scales),
            PROP(fan),
            PROP(radio),
            PROP(telephone),
            PROP(television),
            PROP(computer),
            PROP(laptop),
            PROP(handheld),
            PROP(keypad),
            PROP(note),
            PROP(poster),
            PROP(blackboard),
            PROP(treasureMap),
            PROP(photoFrame),
            PROP(plaque),
            PROP(stoneTablet),
            PROP(painting),
            PROP(hingedPainting),
            PROP(dustyMirror),
            PROP(grime),
            PROP(coveredHeap),
            PROP(scroll),
            PROP(bottle),
            PROP(book),
            PROP(envelope),
            PROP(folder),
            PROP(boardedHole),
            PROP(curtain),
            PROP(rug),
            PROP(cushion),
            PROP(tray),
            PROP(wallHook),
            PROP(pegboard),
            PROP(bucket),
            PROP(holder, icon("guitar", oak)),
            {"glassCase on a tall base", glassCase(walnut, brass, 140)}};
#undef PROP
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.inset(-0.01).contains(inner.at(0, 0)) && outer.inset(-0.01).contains(inner.at(1, 1));
}

bool coversPartOf(const Picture& picture, const Rect& area) {
    constexpr int side = 12;
    for (int cell = 0; cell < side * side; ++cell)
        if (picture.shape()->touchedAt(area.cell(cell, side, side).centre())) return true;
    return false;
}

// Soft glows of a colour of their own, at any depth: a wash of light, or a stain drawn as one.
int tintedGlows(const movie::Shape& shape) {
    int count = 0;
    for (const movie::Mark& mark : shape.marks()) {
        if (const auto* group = std::get_if<movie::Group>(&mark)) count += tintedGlows(*group->shape);
        const auto* fill = std::get_if<movie::Fill>(&mark);
        const auto* glow = fill ? std::get_if<movie::RadialGradient>(&fill->paint) : nullptr;
        if (!glow || glow->stops.empty() || glow->stops.back().color.a != 0) continue;
        const Color inner = glow->stops.front().color;
        if (std::max({inner.r, inner.g, inner.b}) - std::min({inner.r, inner.g, inner.b}) > 24) ++count;
    }
    return count;
}

// The wear of a thing of metal, its rust and its scuffs, is drawn as marks with edges of their own. A tinted glow on
// it, with no lamp by it, was read as a spot of light that hid something, and tapped and searched.
TEST(Props, MetalWearsNoTintedGlowThatReadsAsASpotOfLight) {
    for (const auto& [name, prop] : catalogue()) {
        static const std::set<std::string> metal{"wallSafe", "floorSafe", "strongbox", "locker",  "toolbox", "fuseBox",
                                                 "hatch",    "vent",      "vaultDoor", "manhole", "bucket"};
        if (metal.contains(name)) {
            EXPECT_EQ(tintedGlows(*prop.closed().shape()), 0) << name;
        }
    }
}

TEST(Props, FitACloseUpWhetherClosedOrOpen) {
    const Rect closeUp = around({}, 480, 340).inset(-4);  // outlines may stand out
    for (const auto& [name, prop] : catalogue()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(holds(closeUp, prop.closed().bounds()));
        EXPECT_TRUE(holds(closeUp, prop.opened().closed().bounds()));
        EXPECT_TRUE(holds(closeUp, prop.face));
    }
}

TEST(Props, OpenOnACavityThatIsRoomyAndInPlainSight) {
    for (const auto& [name, prop] : catalogue()) {
        SCOPED_TRACE(name);
        EXPECT_GE(prop.cavity.w, 130);
        EXPECT_GE(prop.cavity.h, 110);
        const Prop movingParts{.leaves = prop.leaves, .front = prop.front};
        EXPECT_FALSE(coversPartOf(movingParts.opened().closed(), prop.cavity));
    }
}

TEST(Props, KeepTheirFittingsClearOfWhatIsInFrontAndOfTheCavity) {
    for (const auto& [name, prop] : catalogue()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(coversPartOf(prop.front, prop.face));
        const bool fittingsStay = !prop.leaves.empty() && !prop.faceOnLeaf;
        EXPECT_FALSE(fittingsStay && prop.face.overlaps(prop.cavity));
    }
}

// The taller base is taken from the glass: the case keeps its outline, and only the face on the base grows.
TEST(Props, AGlassCaseOnATallerBaseKeepsItsOutlineAndGrowsItsFace) {
    const Prop plain = glassCase();
    const Prop tall = glassCase(walnut, brass, 140);
    const Rect outline = plain.closed().bounds();
    EXPECT_TRUE(holds(outline.inset(-1), tall.closed().bounds()));
    EXPECT_TRUE(holds(tall.closed().bounds().inset(-1), outline));
    EXPECT_GE(tall.face.h, plain.face.h + 40);
    EXPECT_LE(tall.cavity.bottom(), tall.face.y);
}

// A drawn-out drawer lies over its own carcass, within its sides, a trapdoor's lid thrown open stands on its
// own kerb, and a puzzle panel's door swung open stands within its own flange: none is drawn past the prop, over the
// floor or over what stands beside it, nor fades away, as the panel's front once did with the board on it. Nor past
// the prop's own outline where its box is wider: the panel's door stood out over the flange's cut-off corners, and
// the telephone's door out past the phone's sloping side.
TEST(Props, OpenDrawersAndLidsStayOverTheirOwnProp) {
    const std::vector<std::pair<std::string, Prop>> opening{
        {"drawers", drawers()},         {"trapdoor", trapdoor()},   {"plain trapdoor", trapdoor(oak, iron, false)},
        {"puzzlePanel", puzzlePanel()}, {"puzzleBox", puzzleBox()}, {"telephone", telephone()}};
    for (const auto& [name, prop] : opening) {
        SCOPED_TRACE(name);
        const Rect whole = prop.closed().bounds();
        for (const Leaf& leaf : prop.leaves) {
            EXPECT_GT(leaf.open.alpha, 0);
            const Rect open = Prop{.leaves = {leaf}}.opened().closed().bounds();
            EXPECT_TRUE(holds(whole, open))
                << "open over " << open.x << ", " << open.y << ", " << open.w << " by " << open.h << " past " << whole.x
                << ", " << whole.y << ", " << whole.w << " by " << whole.h;
            const Picture swung = Prop{.leaves = {leaf}}.opened().closed();
            const Picture outline = prop.closed();
            for (int cell = 0; cell < 64 * 64; ++cell) {
                const Point at = open.cell(cell, 64, 64).centre();
                const bool past = swung.shape()->touchedAt(at) &&
                                  !std::ranges::any_of(std::vector<Point>{{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}},
                                                       [&](Point by) { return outline.shape()->touchedAt(at + by); });
                if (!past) continue;
                ADD_FAILURE() << "open past the prop's outline at " << at.x << ", " << at.y;
                break;
            }
            // A drawer grows as it comes out at the player, which tells it from a front that drops.
            const Rect shut = leaf.picture.bounds();
            if (name == "drawers") {
                EXPECT_GE(open.w, shut.w * 1.03);
                EXPECT_LE(open.w, whole.w - 10);
                // What lies in the drawer stands above its front's top edge, not drawn over the front.
                EXPECT_LE(prop.cavity.bottom(), open.y);
            }
        }
    }
}

// A cabinet's door swung open stands at its hinge, turned a little past square to the front: it comes out past the
// carcass by a door's edge, not by half its width, where it lay over the things that stand beside the cabinet.
TEST(Props, ACabinetsOpenDoorsStandAtTheirHinges) {
    for (const auto& [name, prop] : std::vector<std::pair<std::string, Prop>>{
             {"cabinet", cabinet()}, {"wallCabinet", wallCabinet()}, {"puzzleBox", puzzleBox()}}) {
        SCOPED_TRACE(name);
        const Rect carcass = Picture().add(prop.body).add(prop.contents).bounds();
        for (const Leaf& leaf : prop.leaves) {
            const Rect open = Prop{.leaves = {leaf}}.opened().closed().bounds();
            EXPECT_GE(open.x, carcass.x - 20);
            EXPECT_LE(open.right(), carcass.right() + 20);
            EXPECT_GE(open.w, 20) << "squeezed into a line";
        }
    }
}

// A lid, a case's front or a radio's cloth, once open, is still there to be seen: not faded away, not squeezed into a
// sliver, and still joined to the prop it opened from. Nor does it come down past the prop's own foot, towards the way
// back under the close-up: a case's front that fell open lay there as a flat strip under the arrow.
TEST(Props, OpenLidsAndFrontsStayInSightOnTheirProp) {
    const std::vector<std::pair<std::string, Prop>> opening{{"chest", chest()},         {"crate", crate()},
                                                            {"strongbox", strongbox()}, {"toolbox", toolbox()},
                                                            {"jewelBox", jewelBox()},   {"stoneChest", stoneChest()},
                                                            {"reliquary", reliquary()}, {"suitcase", suitcase()},
                                                            {"briefcase", briefcase()}, {"radio", radio()}};
    for (const auto& [name, prop] : opening) {
        SCOPED_TRACE(name);
        const Rect rest = Picture().add(prop.body).add(prop.contents).bounds();
        const Rect lid = Prop{.leaves = {prop.leaves.front()}}.opened().closed().bounds();
        EXPECT_GE(std::min(lid.w, lid.h), 40) << lid.w << " by " << lid.h;
        EXPECT_TRUE(rest.inset(-1).overlaps(lid));
        // What shows a lid's depth as it turns goes with the lid.
        for (const Leaf& leaf : prop.leaves) {
            EXPECT_GT(leaf.open.alpha, 0);
            const Rect open = Prop{.leaves = {leaf}}.opened().closed().bounds();
            EXPECT_TRUE(rest.inset(-1).overlaps(open) || lid.inset(-1).overlaps(open));
            EXPECT_LE(open.bottom(), prop.closed().bounds().bottom() + 0.5);
            EXPECT_GE(open.y, -170) << "thrown up past the close-up's top";
        }
    }
}

// A case's front thrown open shows its depth in walls that turn with it; none of them is wider than the front, or a
// thin dark line sticks out past the case on either side at its hinge.
TEST(Props, ACaseThrownOpenShowsNothingPastItsFront) {
    for (const auto& [name, prop] :
         std::vector<std::pair<std::string, Prop>>{{"suitcase", suitcase()}, {"briefcase", briefcase()}}) {
        SCOPED_TRACE(name);
        const Rect front = Prop{.leaves = {prop.leaves.front()}}.opened().closed().bounds();
        for (const Leaf& leaf : prop.leaves) {
            const Rect open = Prop{.leaves = {leaf}}.opened().closed().bounds();
            EXPECT_GE(open.x, front.x);
            EXPECT_LE(open.right(), front.right());
        }
    }
}

// Thrown back, a lid stands hinged on the back edge of its box and is seen from below: it is no wider than that edge,
// its foot meets it from corner to corner, and nothing of what stands on its outside shows. Drawn as its own outline
// turned upside down, a domed lid read as a bowl hanging over the box, and a music box's lid hung its dancers' shoes
// from its underside.
TEST(Props, ALidThrownBackStandsOnTheBackEdgeOfItsBox) {
    const Path dome = svg("M-150 0C-150-40-140-70-120-76H120C140-70 150-40 150 0z");
    const Picture lid = Picture().solid(dome, oak).ball({0, -100}, 24, gold);
    const Rect top{-140, -60, 280, 100};
    const Leaf thrown = liddedBox(top, lid, dome, oak, ruby).leaves.front();
    const Rect open = Prop{.leaves = {thrown}}.opened().closed().bounds();
    const double backEdge = top.w - 2 * 22;
    EXPECT_NEAR(open.bottom(), top.y, 2);
    EXPECT_GE(open.h, 60);
    EXPECT_LE(open.w, backEdge + 3);
    const Picture standing = Prop{.leaves = {thrown}}.opened().closed();
    for (const double across : {-0.48, 0.0, 0.48})
        EXPECT_TRUE(standing.shape()->touchedAt({across * backEdge, top.y - 2})) << across;
    EXPECT_FALSE(standing.shape()->touchedAt({0, open.y - 10}));
}

// A glass case's pane swung open stands on the line of the base's top, as it stood shut: seen nearer, it rises above
// its hinged edge, and its near corner does not come down over the base.
TEST(Props, AGlassCasesOpenPaneStandsOnItsBase) {
    for (const double base : {98.0, 140.0}) {
        SCOPED_TRACE(base);
        const Leaf pane = glassCase(walnut, brass, base).leaves.front();
        const Rect open = Prop{.leaves = {pane}}.opened().closed().bounds();
        EXPECT_LE(open.bottom(), pane.picture.bounds().bottom() + 0.5);
        EXPECT_GE(open.y, -174) << "risen past the close-up's top";
    }
}

// Swung out past edge-on, a door is seen turned towards the player: its free edge, the nearer, is the taller. A glass
// case's pane drawn as the same rectangle, only narrower, read as half a pane.
TEST(Props, ASwungDoorIsSeenTallerAtItsFreeEdge) {
    for (const auto& [name, prop] :
         std::vector<std::pair<std::string, Prop>>{{"glassCase", glassCase()},
                                                   {"glassCase on a tall base", glassCase(walnut, brass, 140)},
                                                   {"cabinet", cabinet()}}) {
        SCOPED_TRACE(name);
        const Leaf& leaf = prop.leaves.front();
        const Picture open = Prop{.leaves = {leaf}}.opened().closed();
        const Rect area = open.bounds();
        const auto heightAt = [&](double x) {
            double top = area.bottom(), bottom = area.y;
            for (double y = area.y; y <= area.bottom(); y += 0.5) {
                if (!open.shape()->touchedAt({x, y})) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            return bottom - top;
        };
        const bool hingedLeft = leaf.hinge.x < leaf.picture.bounds().centre().x;
        const double hinged = heightAt(hingedLeft ? area.right() - 4 : area.x + 4);
        const double free = heightAt(hingedLeft ? area.x + 4 : area.right() - 4);
        EXPECT_GE(free, hinged + 8) << free << " against " << hinged;
    }
}

// A clock case's door is glazed: the pendulum and the weights hang in the case behind its glass, seen through it when
// it is shut, and stay there when it opens. They went with the door, and the case stood empty.
TEST(Props, AClockCaseKeepsItsWorksWhenItsDoorOpens) {
    const Prop clock = grandfatherClock();
    const Rect area = around({}, 480, 340);
    const auto gold = [&](const Picture& picture, Point at) {
        const render::Image image = render::rasterise(*picture.shape(), area, 480, 340);
        const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(at.y - area.y) * 480 + (at.x - area.x)];
        const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
        return red > 150 && green > 100 && blue < red - 60;
    };
    for (const Point works : {Point{0, 98}, Point{-40, 60}, Point{40, 78}}) {
        SCOPED_TRACE(works.x);
        EXPECT_TRUE(gold(clock.closed(), works)) << "not seen through the glass";
        EXPECT_TRUE(gold(clock.opened().closed(), works)) << "gone with the door";
    }
}

// How pale a figure is where it is drawn within the area, painted a pixel a unit, and how many pixels it covers.
std::pair<double, int> paleness(const Picture& picture, const Rect& area) {
    const render::Image image = render::rasterise(*picture.shape(), area, int(area.w), int(area.h));
    double sum = 0;
    int count = 0;
    for (const std::uint32_t pixel : image.pixels)
        if ((pixel >> 24 & 0xFF) > 200) {
            sum += 0.3 * (pixel >> 16 & 0xFF) + 0.59 * (pixel >> 8 & 0xFF) + 0.11 * (pixel & 0xFF);
            ++count;
        }
    return {count ? sum / count : 0, count};
}

// A pale figure over a plinth's chalked places was read as one more place: one on a pale plinth is hewn dark, and so
// is one on a pedestal, as the quarry's and the villa's busts stand.
TEST(Props, AStatueOnAPalePlinthIsNotDrawnInAPlacesPaleChalk) {
    for (const char* figure : {"philosopher-bust", "stone-bust", "colombian-statue"}) {
        SCOPED_TRACE(figure);
        const auto [pale, count] = paleness(statue(marble, figure).closed(), around({0, -80}, 60, 60));
        ASSERT_GT(count, 600) << "the figure stands there";
        EXPECT_LT(pale, 150);
    }
    const auto [pale, count] = paleness(monument("philosopher-bust", marble), around({0, -128}, 50, 50));
    ASSERT_GT(count, 400) << "the bust stands on its pedestal";
    EXPECT_LT(pale, 100) << "a pale bust, even shaded, is drawn there as pale as the chalk's hatching";
}

}  // namespace
}  // namespace vantorels::art
