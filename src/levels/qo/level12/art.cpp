// Birds are vanishing from a misty lake. At dawn Qo breaks into the poacher's cabin, finds the net gun that
// catches them, and takes it away in his own truck.
#include "levels/qo/level12/art.h"

#include <cmath>
#include <map>
#include <numbers>

#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/level12/room.h"

namespace vantorels::levels::qo::level12 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Material sand = painted(0xD8C08A);

// Each is named after the thing that it opens.
struct Codes {
    Code drawer, cup, loftDrawer, workDrawer, bricks, keys;
};

Codes codesOf(const LevelArt& art) {
    return {.drawer = art.code("zoom7", tallies(5), icon("wax-seal", ruby)),
            // A bare crescent, with no ring round it, and open away from the corner where a veiled badge wears its
            // "?": so that the two never run together into a coil.
            .cup = art.code("zoom11", moonPhases(8),
                            Picture().solid(svg("M-12-42A42 42 0 1 1-12 42A52 52 0 0 0-12-42z"), lemon, 2)),
            .loftDrawer = art.code("zoom26", numbers(10), icon("lighthouse", amber)),
            .workDrawer = art.code("zoom35", weather(10), icon("umbrella", sapphire)),
            .bricks = art.code("zoom38", iconSymbols({"fishing-hook", "anchor"}, {silver, iron}), icon("anchor", iron)),
            .keys = sequenceOf(art, "zoom24", iconSymbols({"heron", "frog", "duck", "swan", "owl", "fox-head", "deer"}),
                               icon("audio-cassette", amber))};
}

// The moons of the cup's code as its lock lays out its dials, two over two, each numbered as its dial is, with the
// badge beside them: a ring read round would give the last two the other way about.
Picture asTheLock(const Code& code) {
    Picture picture;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{(dial % 2 - 0.5) * 150, (dial / 2 - 0.5) * 150};
        const Path ground = circle(at, 62);
        picture.dropShadow(ground)
            .outlined(ground, paper.lighter(0.4).light, 3)
            .add(code.symbol(dial), at, 0.9)
            .add(dialNumber(dial), at + Point{-56, -56}, 0.8);
    }
    return picture.add(motifBadge(code.motif), Point{-250, 0}, 0.9);
}

Picture chalked(const Path& path) {
    return Picture().stroke(path, ink.faded(0.4), 6).stroke(path, rgb(0xEEE2C0), 3);
}

// The faces of the hammer's head, where its picture draws them: the striking face and the eye. Its claw is plain in
// its outline.
Picture hammerHeadLines() {
    return Picture().add(chalked(box(around({-38, 0}, 14, 34), 4))).add(chalked(box(hammerEye, 3)));
}

// The inner lines of the things whose bare outline reads as something else, such as a hammer as a T. Each is drawn
// where the item's picture draws those parts.
Picture innerLines(const Item& item) {
    if (item.id == hammer.id)
        return Picture()
            .add(chalked(line({0, -10}, {0, 40})), Pose{.rotation = 40})
            .add(hammerHeadLines(), hammerHeadOnHandle);
    if (item.id == hammerHead.id) return hammerHeadLines();
    if (item.id == sawHandle.id)
        return Picture().add(Picture()
                                 .add(chalked(svg(sawGripHole)))
                                 .add(chalked(line({-34, -40}, {-34, 40})))
                                 .add(chalked(circle({-25, -30}, 4)))
                                 .add(chalked(circle({-25, -2}, 4)))
                                 .add(chalked(circle({-25, 26}, 4))),
                             Pose{.rotation = -24});
    if (item.id == scraper.id) return chalked(svg("M-28-40H20L14-14H-22z"));
    if (item.id == tong.id) return chalked(circle({0, 40}, 8));
    if (item.id == greenHandle.id)
        return Picture().add(chalked(circle({-16, -38}, 4))).add(chalked(circle({-16, 38}, 4)));
    // The grip's ball in its own red and the collar over the foot, so that the rod reads as the lever and not as a
    // spanner with a ring at either end.
    if (item.id == lever.id)
        return Picture().add(Picture()
                                 .ball({0, -42}, 16, ruby)
                                 .add(chalked(circle({0, -42}, 16)))
                                 .add(chalked(line({0, -24}, {0, 22})))
                                 .add(chalked(box({-9, 24, 18, 14}, 2))),
                             Pose{.rotation = 45});
    // The record's fine grooves and its label, so that it reads as no roll of tape.
    if (item.id == musicPlate.id) {
        Picture record;
        for (const double groove : {41.0, 36.0, 31.0, 26.0})
            record.stroke(circle({}, groove), ink.faded(0.4), 2.5).stroke(circle({}, groove), rgb(0xEEE2C0), 1.2);
        return record.add(chalked(circle({}, 17)));
    }
    // The candle's flat top, so that its outline reads as no bottle with a neck, and its bare black wick as the
    // candle in hand has it: the place wants the candle as it is found, never burnt, and no wax runs down its side,
    // nor does a flame stand over it, as if it had to be lit before it is set in.
    if (item.id == candle.id)
        return Picture().add(chalked(ellipse(around({0, -30}, 32, 8)))).stroke(svg("M0-32C0-40 3-44 1-48"), ink, 3.5);
    if (item.id == tape.id) return Picture().add(chalked(circle({}, 33))).add(chalked(circle({}, 18)));
    // The rod's reel, its line and the hook at its end, so that it reads as no bar or crowbar.
    if (item.id == fishingRod.id)
        return Picture()
            .add(chalked(circle(rodReel, 11)))
            .add(chalked(line(rodTip, rodHook)))
            .add(chalked(svg("M0 0V14A8 8 0 0 1-16 14")), rodHook);
    // The flames over the pail's embers, and the stripes of the towel with the water that runs from it when wet, so
    // that the dry one plainly will not do.
    if (item.id == bowl.id)
        return chalked(svg("M0-26C8-14 12-6 10 2A10 10 0 0 1-10 2C-12-6-6-12 0-26z"))
            .add(chalked(svg("M-42-12Q-44-58 0-60Q44-58 42-12")));
    if (item.id == cloth.id)
        return Picture().add(chalked(line({-30, 21}, {30, 21}))).add(chalked(line({-31, 30}, {31, 30})));
    if (item.id == wetCloth.id) {
        const Path drop = svg("M0-12C5-4 8 1 8 5A8 8 0 0 1-8 5C-8 1-5-4 0-12z");
        return Picture()
            .add(chalked(line({-30, 21}, {30, 21})))
            .add(chalked(line({-31, 30}, {31, 30})))
            .add(chalked(drop), Point{-20, 70})
            .add(chalked(drop), Point{4, 80})
            .add(chalked(drop), Point{24, 68});
    }
    // Both pots' places show the thick clay lip that no pail has. The empty pot's shows its open mouth, dark and
    // bare down to the clay of its far wall; the sand pot's a heap of sand, in the sand's colour, piled high over the
    // lip with grains about it, so that neither reads as the other or as the pail with its bail.
    if (item.id == pot.id || item.id == sandPot.id) {
        const Path lip = ellipse(around({0, -20}, 72, 16));
        Picture place = Picture().stroke(lip, ink.faded(0.4), 9).stroke(lip, clay.light, 5);
        if (item.id == pot.id)
            return place.solid(ellipse(around({0, -20}, 60, 10)), ebony.darker(0.3))
                .fill(svg("M-28-22A28 6 0 0 1 28-22A28 3 0 0 0-28-22z"), clay.dark);
        place.solid(svg("M-34-20C-32-34-24-40-16-38C-12-52 2-56 8-48C16-54 30-44 26-34C32-32 34-26 34-20z"), sand, 1.5);
        for (const Point grain :
             {Point{-18, -30}, Point{-2, -42}, Point{12, -34}, Point{4, -26}, Point{-10, -24}, Point{20, -26}})
            place.ball(grain, 2.5, sand.darker(0.3));
        return place;
    }
    if (item.id == weight.id)
        return Picture().text("5", {-30, -18, 60, 64}, {.size = 46, .color = rgb(0xEEE2C0), .outline = ink});
    return {};
}

// The chalk-rimmed hollow of an item, with its inner lines chalked in, so that the place says which thing it wants.
Picture placeFor(const LevelArt& art, const Item& item) {
    static const std::map<int, std::string_view> icons{{slideMagnet.id, "magnet"},
                                                       {collarMagnet.id, "horseshoe"},
                                                       {cuttingPlier.id, "bolt-cutter"},
                                                       {lighter.id, "lighter"}};
    Picture place = hollowFor(art.picture(item));
    if (const auto found = icons.find(item.id); found != icons.end()) place.add(chalkedIcon(found->second));
    // The inner lines are drawn in the units of the item's picture as it was drawn, before it was fitted.
    return place.add(innerLines(item), art.pictureFit(item));
}

Fitting placeOf(const LevelArt& art, const Item& item) {
    return inlay(0, 120, placeFor(art, item));
}

// Where a tool acts, the chalk outline of that tool, which goes as the tool does its work.
Fitting toolFor(const LevelArt& art, Motion motion, const Item& item, Picture work = {}) {
    return tool(motion, work.add(placeFor(art, item), {}, 0.9));
}

// Two brass chevrons, pointing up: what is under the button that they stand over rises at its press.
Picture raisedBy(double size) {
    Picture chevrons;
    for (const double y : {6.0, -6.0}) {
        const Path chevron = svg("M-10 5L0-5L10 5").transformed(Pose{.y = y}.matrix());
        chevrons.stroke(chevron, ink.faded(0.5), 6).stroke(chevron, brass.light, 3);
    }
    return Picture().add(chevrons, Pose{0, 0, size / 24, size / 24});
}

// Two coiled springs, each from a bracket above `cover` down to its top edge, pressed together as the cover rises at
// the press: so that a cover seen shut again when its thing is come back to reads as pulled shut by them.
void springsOver(Mount& mount, Rect cover) {
    const auto coil = [](Point top, double length) {
        std::vector<Point> turns{top};
        for (int turn = 1; turn < 12; ++turn) turns.push_back(top + Point{turn % 2 ? -7.0 : 7.0, length * turn / 12});
        turns.push_back(top + Point{0, length});
        return Picture()
            .stroke(polyline(turns), ink.faded(0.5), 5)
            .stroke(polyline(turns), steel.light, 2.5)
            .plate(around(top, 22, 8), steel, 2, 1);
    };
    for (const double x : {cover.x + cover.w * 0.2, cover.x + cover.w * 0.8}) {
        const Point bracket{x, cover.y - 34};
        mount.clip.put(coil(bracket, 34)).until(mount.first).untouchable();
        mount.clip.put(coil(bracket, 8)).from(mount.first).until(mount.end).untouchable();
    }
}

// The box's reels lie behind a shutter, which its button raises. Reels and shutter are reset whenever the box is
// come back to, so the shutter is seen down again over them: it hangs from two springs that pull it down, the
// chevrons on it over the button say that the press raises it, and it is seen to slide up at each press.
Fitting shutterAndButton(const Material& metal) {
    return [metal](Mount& mount) {
        const Rect face = mount.area;
        const Rect shutter{face.x + face.w * 0.04, face.y, face.w * 0.92, face.h * 0.52};
        Picture slats = Picture().dropShadow(box(shutter, 6), 3).plate(shutter, metal.darker(0.2), 6, 1.5);
        for (int slat = 1; slat < 5; ++slat) {
            const double y = shutter.y + shutter.h * slat / 5;
            slats.stroke(line({shutter.x + 8, y}, {shutter.right() - 8, y}), ink.faded(0.45), 2.5);
        }
        slats.add(raisedBy(shutter.h * 0.34), Point{shutter.centre().x, shutter.bottom() - shutter.h * 0.2});
        Pose up = posed({});
        up.y = -shutter.h * 0.8;
        up.alpha = 0;
        mount.clip.put(slats).until(mount.end).move(mount.first, mount.first + 8, up).untouchable();
        springsOver(mount, shutter);
        mount.area = Rect{face.x, shutter.bottom(), face.w, face.bottom() - shutter.bottom()};
        bigButton().draw()(mount);
        mount.area = face;
    };
}

// How a pane is held: up for good once pressed open, or on springs that pull it shut whenever the thing is left.
enum class Pane { StaysUp, SpringsShut };

// The place of what goes in shows from the start, faint behind a pane of glass, and the button beside it slides the
// pane away: so the place is seen before it can be reached, and the press is seen to open it. A pane that is seen shut
// again when the thing is come back to hangs under two coiled springs, which are pressed together as it rises: so that
// it reads as pushed shut by them, and a press on the machine is seen to open it anew each time.
Fitting paneAndButton(const Picture& place, Pane hold = Pane::StaysUp) {
    return [place, hold](Mount& mount) {
        const Rect face = mount.area;
        // As large, and where, as the next phase chalks it.
        const double size = std::min({face.w * 0.92, face.h * 0.92, 120.0});
        mount.clip.put(place).at(face.centre(), size / 100).until(mount.end).untouchable();
        const Rect pane = around(face.centre(), size + 18, size + 18);
        Picture glass = Picture()
                            .fill(box(pane, 8), rgb(0xCFE6F0).faded(0.3))
                            .stroke(line(pane.at(0.12, 0.5), pane.at(0.42, 0.12)), rgb(0xF4FBFF).faded(0.55), 4)
                            .stroke(line(pane.at(0.24, 0.56), pane.at(0.54, 0.18)), rgb(0xF4FBFF).faded(0.4), 3)
                            .stroke(box(pane, 8), ink.faded(0.5), 6)
                            .stroke(box(pane, 8), brass.light, 3);
        Pose away = posed({});
        away.y = -pane.h * 0.6;
        away.alpha = 0;
        if (hold == Pane::SpringsShut) springsOver(mount, pane);
        // Over the button, the chevrons that say its press slides the pane up.
        glass.add(raisedBy(22), Point{face.right() - 44, face.bottom() - 96});
        mount.clip.put(glass).until(mount.end).move(mount.first, mount.first + 8, away).untouchable();
        mount.area = around({face.right() - 44, face.bottom() - 44}, 72, 72);
        bigButton().draw()(mount);
        mount.area = face;
    };
}

// The crate's first lock, with the place of what its second takes already waiting beside it, drawn as the second's
// tool will draw it there: so both are seen to be needed from the start.
Fitting withSecondPlace(const Fitting& first, Rect firstPart, const Picture& secondPlace, Rect secondPart) {
    return Fitting([first, firstPart, secondPlace, secondPart](Mount& mount) {
               const Rect face = mount.area;
               mount.area = Rect{face.x + face.w * firstPart.x, face.y + face.h * firstPart.y, face.w * firstPart.w,
                                 face.h * firstPart.h};
               first.draw()(mount);
               const Rect second{face.x + face.w * secondPart.x, face.y + face.h * secondPart.y, face.w * secondPart.w,
                                 face.h * secondPart.h};
               mount.area = face;
               Pose place = fitting(secondPlace.bounds(), second);
               if (place.scaleX > 1) place = posed(second.centre() - secondPlace.bounds().centre());
               mount.clip.put(secondPlace).at(place).until(mount.end);
           })
        .kept();
}

// A fitting drawn over one part of the face, given in fractions of it, which stays through the phases after it: as
// the stool set down on the floor before the door, or the first of two locks, left open.
Fitting keptOn(const Fitting& fitting, Rect part) {
    return Fitting([fitting, part](Mount& mount) {
               const Rect face = mount.area;
               mount.area = Rect{face.x + face.w * part.x, face.y + face.h * part.y, face.w * part.w, face.h * part.h};
               fitting.draw()(mount);
               mount.area = face;
           })
        .kept();
}

// The hammer's blows knock the steel plate off the boards, and it is left lying on the ground at their foot, face
// up with its four nails bent out of it: so what the hammer did stays in sight, and the boards are bare for the saw.
Fitting knockedOff(const Fitting& knock) {
    return Fitting([knock](Mount& mount) {
               knock.draw()(mount);
               const Rect face = mount.area;
               Picture plate = Picture().plate(around({}, 160, 104), steel, 8, 2);
               for (const Point nail : {Point{-56, -32}, Point{56, -32}, Point{-56, 32}, Point{56, 32}})
                   plate.ball(nail, 8, steel.darker(0.3))
                       .stroke(line(nail, nail + Point{nail.x > 0 ? 10.0 : -10.0, -16}), iron.base, 3);
               const Pose lying{
                   .x = face.right() + 70, .y = face.bottom() + 74, .scaleX = 0.8, .scaleY = 0.34, .rotation = -6};
               Picture shadow = Picture().fill(ellipse(around({0, 20}, 180, 60)), ink.faded(0.3));
               mount.clip.put(shadow.add(plate))
                   .at(lying)
                   .from(mount.acted)
                   .fadeIn(mount.acted, mount.end)
                   .untouchable();
           })
        .kept();
}

Prop pictureOf(const Picture& thing) {
    return holder(thing);
}

// A little lock plate on the cabin door, for its own close-up.
Prop lockPlate() {
    const Rect plate = around({}, 200, 300);
    return {
        .body =
            Picture().plate(plate, brass, 18, 3).ball({0, -100}, 12, brass.darker()).ball({0, 100}, 12, brass.darker()),
        .face = plate.inset(30),
        .cavity = plate.inset(40),
        .trim = brass};
}

// A case whose front fades away once what is on it is done.
Prop puzzleCase(const Material& wood, double width) {
    const Rect front = around({0, 4}, width, 300);
    const Rect carcass = front.inset(-14);
    return {.body = Picture().add(feet(carcass, 6, brass)).plate(carcass, wood, 8, 2.5),
            .contents = compartment(front, velvet),
            .leaves = {{.picture = Picture().plate(front, wood.darker(0.2), 4),
                        .hinge = front.at(0.5, 0),
                        .open = Pose{.alpha = 0}}},
            .face = front.inset(4),
            .cavity = front.inset(40),
            .trim = brass};
}

// A brass plate of a dial's symbols in the order that a tap turns them, each after a small arrow, for the drawer's
// front under the dials: so that the player knows which way round the marks go before turning any.
Picture dialCycle(const Code& code, const Rect& plate) {
    const Symbols& symbols = code.dials.front();
    const int count = static_cast<int>(symbols.size());
    Picture strip = Picture().plate(plate, brass, 6, 1.5).recess(plate.inset(4), paper, 4);
    const Rect row = plate.inset(6, 4);
    for (int index = 0; index < count; ++index) {
        const Rect cell = row.cell(index, count);
        strip.fit(symbols[index], around(cell.centre() + Point{2, 0}, cell.w - 4, cell.h));
        if (index > 0)
            strip.add(Picture().fill(svg("M-1-3L3 0L-1 3z"), ink.faded(0.3)), Point{cell.x, cell.centre().y});
    }
    return strip;
}

// The sixteen bricks as they must stand, row by row, on a card, each as large as the card allows, under the badge.
Picture brickGrid(const Code& code) {
    Picture card = Picture().plate(around({0, 10}, 290, 284), paper, 10, 2);
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{-99 + 66.0 * (dial % 4), -64 + 60.0 * (dial / 4)};
        card.stroke(box(around(at, 62, 56), 6), ink.faded(0.25), 1.5).add(code.symbol(dial), at, 0.54);
    }
    return card.add(motifBadge(code.motif), {0, -110}, 0.26);
}

Prop bigPicture(const Picture& thing, double scale, const Rect& cavity) {
    return {.body = Picture().add(thing, {}, scale), .cavity = cavity};
}

// The net gun up close, the evidence: out of its muzzle hangs the end of its net, with grey heron feathers caught in
// the mesh, so that the view shows plainly what it has been used for.
Picture netGunUpClose() {
    const Path net = svg("M100-62C180-60 230 0 240 90C222 130 186 146 150 138C158 90 146 40 100 50z");
    Picture mesh;
    for (double x = 60; x <= 300; x += 18) mesh.stroke(line({x, -90}, {x - 110, 170}), paper.dark, 2.5);
    for (double x = -40; x <= 260; x += 18) mesh.stroke(line({x, -90}, {x + 110, 170}), paper.dark, 2.5);
    Picture up;
    up.within(net, mesh).stroke(net, paper.dark.faded(0.8), 3).add(netGunPicture(), Pose{-40, 0, 3.4, 3.4});
    for (const Pose feather : {Pose{186, 40, 0.62, 0.62, 30}, Pose{170, 108, 0.5, 0.5, -20}})
        up.add(Picture().icon("feather", around({}, 80), painted(0xC9CDD2)), feather);
    return Picture().add(up, Pose{-20, -40});
}

// A block of ice on the bucket: a clear blue cube, lit on its top, shaded on its side, with cracks and bubbles
// inside and frost along its edges, in a breath of cold.
Picture iceBlock() {
    const Color frost = rgb(0xF4FBFF);
    const Path front = box(Rect{-72, -180, 118, 78}, 6);
    const Path top = polygon({{-72, -180}, {46, -180}, {72, -200}, {-46, -200}});
    const Path side = polygon({{46, -180}, {72, -200}, {72, -124}, {46, -102}});
    Picture ice;
    ice.glow(around({0, -150}, 230, 150), rgb(0xCFEFFF).faded(0.35))
        .fill(front, rgb(0x9CCFE4).faded(0.72))
        .fill(side, rgb(0x6FA8C4).faded(0.78))
        .fill(top, rgb(0xE2F5FC).faded(0.9))
        .glow(around({-20, -150}, 70, 44), frost.faded(0.5));
    // The cracks and the facets that catch the light inside it.
    ice.stroke(svg("M-60-170L-30-146L-38-118M-30-146L10-156L30-128M10-156L22-176"), frost.faded(0.75), 2)
        .stroke(svg("M52-170L66-150L58-128"), frost.faded(0.6), 2);
    for (const Point bubble : {Point{-48, -126}, Point{-6, -132}, Point{28, -116}, Point{-20, -168}})
        ice.stroke(circle(bubble, 3.5), frost.faded(0.8), 1.5);
    for (const Path& edge : {front, top, side}) ice.stroke(edge, ink.faded(0.25), 3).stroke(edge, frost, 1.5);
    // Frost lies thick along the top edges and in the corners.
    for (double x = -66; x <= 40; x += 13) ice.fill(circle({x, x / 40 - 181}, 3.2), frost);
    for (const Point flake : {Point{-70, -104}, Point{-64, -108}, Point{44, -104}, Point{70, -198}, Point{62, -194},
                              Point{-44, -198}, Point{72, -128}})
        ice.fill(circle(flake, 3.5), frost);
    return ice;
}

// What the ice has melted to: water standing in the bucket's mouth, with the light on it.
Picture meltWater() {
    const Rect surface{-116, -72, 232, 62};
    return Picture()
        .fill(ellipse(surface), downwards(surface, rgb(0x7FB8D0), rgb(0x3E6E86)))
        .stroke(ellipse(surface.inset(16)), rgb(0xE2F5FC).faded(0.6), 2)
        .stroke(ellipse(surface.inset(40)), rgb(0xE2F5FC).faded(0.45), 2)
        .stroke(ellipse(surface), ink.faded(0.3), 2);
}

// The ice stands on the bucket while the embers are brought; set under it, they melt it away, and the bucket is seen
// to hold its water from then on.
Fitting meltedBy(const Fitting& place) {
    return Fitting([place](Mount& mount) {
               ClipArt placed(mount.clip.frameCount());
               const Mount onBucket = drawApart(mount, placed, place);
               // The hint shows the ice on the bucket, as it stands there, with the place for the embers marked.
               mount.mark = Picture().add(iceBlock()).add(markedPlace({}, mount.area, onBucket.mark));
               mount.clip.put(meltWater()).from(mount.acted).fadeIn(mount.acted, mount.end).untouchable();
               mount.clip.put(iceBlock())
                   .until(mount.end)
                   .move(mount.acted, mount.end, Pose{.y = 40, .scaleY = 0.3, .alpha = 0})
                   .untouchable();
               mount.clip.put(placed).synced().until(mount.end - 1).fadeOut(mount.acted, mount.end);
           })
        .kept();
}

// The fish tank, whose glass the hammer smashes high up, over the fish: the water runs out down to the hole's foot,
// and the hole and the cracks round it show over what is left, in which both fish still swim.
Prop smashedTank() {
    Prop tank = aquarium(ebony, jade);
    const Rect depths{-198, -84, 396, 224};
    const Picture water = Picture()
                              .fill(box(depths), downwards(depths, jade.light, jade.dark))
                              .stroke(line(depths.at(0, 0), depths.at(1, 0)), white.faded(0.7), 3);
    // It sinks to the hole's foot, where water can run out no further, and stays, its top lit as before.
    tank.leaves = {{.picture = water, .hinge = depths.at(0.5, 1), .open = {.scaleY = 150.0 / 224}}};
    // What the hammer leaves stays where it fell, and does not sink with the water.
    tank.faceOnLeaf = false;
    tank.front.icon("clownfish", around({-104, 78}, 50), amber).icon("tropical-fish", around({102, 84}, 46), lemon);
    const Point hit{-120, -50};
    const Color shine = rgb(0xF4FBFF);
    const Path hole = polygon({{-152, -70},
                               {-128, -84},
                               {-116, -66},
                               {-92, -72},
                               {-98, -48},
                               {-80, -30},
                               {-108, -30},
                               {-120, -10},
                               {-134, -34},
                               {-160, -40}});
    Picture broken = Picture().fill(hole, ink.faded(0.55)).stroke(hole, shine.faded(0.85), 2.5);
    for (const double angle : {-160.0, -110.0, -60.0, -10.0, 30.0, 75.0, 120.0, 170.0}) {
        const double radians = angle * std::numbers::pi / 180;
        const Point out{std::cos(radians), std::sin(radians)};
        const Point bend = hit + out * 70 + Point{-out.y, out.x} * 10;
        broken.stroke(polyline({hit + out * 34, bend, hit + out * 130}), shine.faded(0.7), 2);
    }
    tank.contents.within(box({-196, -84, 392, 200}), broken);
    return tank;
}

// What ran out of the smashed tank: a trickle down the glass from the hole's foot, and a pool on the bench in front
// of it, in the tank's coordinates.
Picture spill() {
    const Color water = rgb(0x8FC8D8);
    Picture wet;
    wet.fill(ellipse(around({-86, 172}, 250, 24)), water.faded(0.55))
        .stroke(ellipse(around({-86, 172}, 250, 24)), rgb(0xE2F5FC).faded(0.6), 2)
        .fill(ellipse(around({-150, 176}, 60, 8)), rgb(0xE2F5FC).faded(0.5));
    const Path trickle = svg("M-122-10C-116 30-126 70-118 100S-114 140-116 160");
    wet.stroke(trickle, water.faded(0.7), 7).stroke(trickle, rgb(0xE2F5FC).faded(0.6), 2);
    for (const Point drop : {Point{-30, 168}, Point{20, 174}, Point{-190, 170}})
        wet.fill(circle(drop, 4), water.faded(0.7));
    return wet;
}

// The hammer's blow leaves the water that ran out lying on the bench from then on.
Fitting spilling(const Fitting& strike) {
    return Fitting([strike](Mount& mount) {
               strike.draw()(mount);
               mount.clip.put(spill()).from(mount.acted).fadeIn(mount.acted, mount.end).untouchable();
           })
        .kept();
}

// The tape deck's lamps are four, one for each key of the tune that its clue plays, and all alike, so that they
// name no key; they light when the tune is right.
Prop tapeDeck() {
    const auto lamps = [](bool lit) {
        Picture row = Picture().plate({-212, -104, 114, 24}, lakeBlue, 6, 1.5);
        for (int lamp = 0; lamp < 4; ++lamp) row.add(pilotLamp({-199.0 + 29 * lamp, -92}, 8, amber, lit));
        return row;
    };
    Prop deck = machine(lakeBlue, brass);
    deck.body.add(lamps(false));
    deck.contents.add(lamps(true));
    return deck;
}

// ---- Scenes

void drawLakeside(LevelArt& art, const Codes& codes) {
    Picture far;
    for (const double x : {40.0, 120.0, 620.0, 690.0})
        far.add(firTree(foliage.darker(0.35), static_cast<unsigned>(x)), {x, 330}, 0.8);
    Picture front;
    front.add(puddle(300, moonlight), {600, 326}).add(logFire(), {60, 400}, 0.8).add(fern(moss), {700, 470}, 1.2);
    ScreenArt& scene = art.scene(
        "main1", exterior({.sky = Sky::Dusk,
                           .distance = Distance::Mountains,
                           .ground = {Pattern::Grass, moss.darker(0.2)},
                           .facades = {{{Pattern::Logs, oak.darker(0.2)}, 190, 470, 150, Roof::Gable, oak.darker(0.4)}},
                           .pavement = 18,
                           .light = firelight,
                           .lamp = {120, 360},
                           .behind = far,
                           .dressing = front,
                           .lamps = Picture().add(litWindow(walnut, 50, 60), {240, 240})}));

    scene.onFloor("House1", {330, 330}, 150, door(oak.darker(0.1), iron));
    scene.onFloor("zoom5", {330, 330}, 150,
                  {boardedHole(pine, oak.darker(0.2)), knockedOff(knockedLoose(steel, placeFor(art, hammer))),
                   toolFor(art, Motion::Cut, saw)});
    scene.passage("main2", {330, 270}, Sign::Up, {290, 200, 80, 120});
    // The saw handle hangs from the hook by its grip, so it reads as a thing hung up to be taken, and the hook as the
    // plate's own.
    Prop hookPlate = wallHook(oak, iron);
    hookPlate.face = hookPlate.cavity = around({14, 6}, 120, 104);
    scene.onWall("zoom4", {228, 230}, 50, hookPlate);
    // The hammer head lies loose on the stump's cut top, not on its side where it would read as a latch.
    Prop stumpTop = pictureOf(Picture().add(Furniture(stump(oak)).picture));
    stumpTop.face = stumpTop.cavity = around({0, -8}, 240, 96);
    scene.onFloor("zoom1", {200, 462}, 80, stumpTop);
    scene.onFloor("zoom2", {440, 336}, 70, holder(icon("wood-pile", oak)));
    scene.onFloor("zoom3", {420, 462}, 100, {crate(pine, iron), placeOf(art, sawHandle)});
    scene.on("zoom6", scene.add(stump(oak.darker(0.2)), {80, 476}, 0.9)[0], 0.5, 80,
             {envelope(paper, ruby, false).showing(clueStrings(codes.drawer)),
              hollows({{0.2, 0.3}, {0.8, 0.3}, {0.2, 0.7}, {0.8, 0.7}})});
    scene.onFloor("zoom8", {140, 345}, 90, {stove(iron.darker(0.1), steel, true), toolFor(art, Motion::Reach, tong)});
    scene.onFloor("zoom28", {540, 468}, 80, {emblem("sitting-dog", bronze, fieldstone), placeOf(art, slideMagnet)});
    scene.onFloor("zoom40", {676, 472}, 70, {dirtMound(sand), placeOf(art, pot)});
    // Two locks: the copper key turns in the left one and stays there, the sand goes into the right one, whose place
    // shows from the start.
    scene.onFloor(
        "zoom42", {305, 470}, 80,
        {crate(driftwood, iron),
         withSecondPlace(keyhole(), {0, 0, 0.5, 1}, Picture().add(placeFor(art, sandPot), {}, 0.9), {0.5, 0, 0.5, 1}),
         keptOn(toolFor(art, Motion::Pour, sandPot), {0.5, 0, 0.5, 1})});
    scene.onFloor("zoom41", {610, 370}, 170,
                  {Prop{.body = Picture().add(vintageCar(rust), {}, 1.38),
                        // On the driver's door, where its handle is.
                        .face = around({-56, -92}, 90, 56),
                        .cavity = around({50, -10}, 140, 70)},
                   Fitting{}, keyhole(KeyLies::AsDrawn)});
}

void drawMainRoom(LevelArt& art, const Codes& codes) {
    const Place room = cabin({.accent = rust, .light = firelight});
    ScreenArt& scene = art.scene("main2", room);
    const auto shelf = scene.add(wallShelf(oak, 150), {170, 150});
    const auto table = scene.add(roundTable(oak), {430, 470}, 0.8);
    scene.add(fireplace(fieldstone, true), {600, 340}, 0.7);

    // The stool's place is on the floor before the door, right under the ventilator, as a stool stands to be climbed:
    // so that it is seen to be for reaching the vent, not for the door.
    // It stands on the floor, not on the door, and stays there as the door swings open.
    scene.onFloor("main2_door", {330, 330}, 150, {door(oak, iron), keptOn(inlay(), {0.1, 1.0, 0.8, 0.62}).onBody()});
    scene.passage("main3", {330, 270}, Sign::Up, {290, 200, 80, 120});
    // Up close, the seat of the stool that it is reached from stands at the foot of the view.
    const Picture stoolBelow = Picture().add(room.wall).add(art.picture(stool), {359, viewRect.h + 30}, 3.2);
    // The ventilator is in sight from the first, high over the door: out of reach until the stool stands below it.
    const Subject ventilator(vent(steel), knockedLoose(steel, placeFor(art, hammer)).kept(),
                             toolFor(art, Motion::Reach, fishingRod));
    const Picture ventSeen = ventilator.prop.closed();
    const Rect ventDrawn = ventSeen.bounds();
    const double ventScale = 60 / std::max(ventDrawn.w, ventDrawn.h);
    // Until then it is a child of the room's own, which a tap answers as out of reach.
    scene.extras()
        .put(ventSeen, std::string(ventOutOfReach))
        .at(Point{330, 110} - ventDrawn.centre() * ventScale, ventScale);
    scene.onWall("zoom14", {330, 110}, 60, ventilator.against(stoolBelow));
    scene.onWall("zoom15", {372, 300}, 40, {lockPlate(), keyhole()});

    scene.onWall("zoom12", {560, 150}, 70, {puzzlePanel(iron, brass), ringBoard()});
    Prop drawer = drawers(walnut);
    drawer.body.add(dialCycle(codes.drawer, around({0, 60}, 120, 42)));
    scene.onFloor("zoom7", {130, 460}, 110, {drawer, dials(codes.drawer)});
    scene.onWall("zoom9", {460, 190}, 60,
                 {photoFrame(silver).showing(icon("heron", ink)), toolFor(art, Motion::Pry, scraper)});
    scene.on("zoom10", shelf[0], 0.3, 50, {jewelBox(brass).showing(asTheLock(codes.cup)), keyhole()});
    scene.on("zoom18", shelf[0], 0.75, 62, tray(iron, rust));
    scene.on("zoom11", table[0], 0.5, 70, {strongbox(copper, brass), shutterAndButton(copper), dials(codes.cup)});
    scene.onFloor("zoom13", {230, 470}, 70, holder(sacks(birch.darker(0.2))));
    scene.onWall("zoom27", {482, 292}, 80, {fuseBox(moss, steel), placeOf(art, greenHandle), leversBoard()});
    scene.onWall("zoom29", {90, 250}, 60, pegboard(pine));
    scene.onFloor("zoom36", {520, 470}, 90,
                  {radio(oak, brass), paneAndButton(placeFor(art, musicPlate)), placeOf(art, musicPlate),
                   placeOf(art, lever), Fitting{}});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawWorkroom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", workshop({.accent = lakeBlue}));
    const auto bench = scene.add(workbench(oak, 240), {250, 380});
    const auto rack = scene.add(metalRack(steel.darker(), 150, 2), {560, 340});

    scene.onWall("zoom23", {250, 130}, 80, {carvedPanel(stone, brass), hollows()});
    scene.onWall("zoom22", {620, 130}, 80, {puzzleCase(walnut, 474), bridgesBoard()});
    scene.onWall("zoom20", {440, 130}, 70, {grime().showing(art.goal("zoom22")), toolFor(art, Motion::Wipe, wetCloth)});
    scene.on("zoom16", bench[0], 0.2, 100, {smashedTank(), spilling(toolFor(art, Motion::Strike, hammer))});
    scene.on("zoom24", bench[0], 0.6, 70,
             {badged(tapeDeck(), codes.keys, {-20, -91}, 56).showing(clueSlip(codes.loftDrawer)),
              paneAndButton(placeFor(art, tape), Pane::SpringsShut), placeOf(art, tape), keyBoard(codes.keys)});
    scene.on("zoom31", bench[0], 0.88, 44, tray(brass, moss));
    scene.on("zoom25", rack[0], 0.3, 60, {barrel(oak, iron), toolFor(art, Motion::Pry, scraper), Fitting{}});
    scene.on("zoom37", rack[0], 0.75, 60,
             {badged(locker(moss, steel), codes.bricks, {-112, -10}, 76).showing(brickGrid(codes.bricks)), Fitting{},
              keyhole()});
    scene.onFloor("zoom19", {120, 460}, 90,
                  {bucket(steel), meltedBy(placeOf(art, bowl)), toolFor(art, Motion::Hold, cloth)});
    scene.onFloor("zoom35", {430, 470}, 100,
                  {badged(cabinet(walnut, brass), codes.workDrawer, {0, -164}, 64), dials(codes.workDrawer)});
    scene.onWall("zoom17", {90, 250}, 60, wallHook(oak, iron));
    scene.passage("main4", {660, 300}, Sign::Right, {620, 220, 90, 120});
    scene.passage("main2", wayBack, Sign::Down);
}

void drawLoft(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", attic({.accent = lakeBlue, .light = moonlight}));
    scene.add(lifebuoy(), {660, 200})
        .add(ladder(220, driftwood), {40, 470})
        .add(crateStack(pine.darker(0.3), 2), {690, 470}, 0.8);
    scene.onWall("zoom34", {200, 140}, 80, blackboard(pine).showing(clueRow(codes.workDrawer)));
    // The sixteen bricks' dials are set over the whole patch of wall, so that each is large enough to be read.
    Prop bricks = looseBricks(redBrick);
    bricks.face = around({}, 400, 276);
    scene.onWall("zoom38", {520, 150}, 90, {bricks, Fitting{}, dials(codes.bricks, {.columns = 4})});
    // The weight that levels the beam is seen on the high pan once it has gone in.
    const Weighed levelled{.left = Picture().fit(art.picture(weight), around({}, 76))};
    scene.onWall("zoom30", {360, 180}, 60, {scales(brass, walnut, levelled), placeOf(art, weight)});
    scene.onFloor("zoom26", {110, 460}, 100, {drawers(oak), dials(codes.loftDrawer)});
    scene.onFloor("zoom32", {270, 470}, 90, {hatch(lakeBlue, brass), keyhole(), placeOf(art, collarMagnet)});
    scene.onFloor("zoom33", {560, 470}, 120, {puzzleCase(mahogany, 474), disksBoard(plateMotif())});
    scene.passage("main3", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The head's place is at the top of the stick, across it, where the hammer has its head.
    const Rect headOn = around(hammerHeadOnHandle.position(), 100, 93);
    art.view("iner1", {remade(art.picture(hammerWood), headOn),
                       inlay(hammerHeadOnHandle.rotation, 120,
                             Picture().add(placeFor(art, hammerHead), Pose{.rotation = hammerHeadOnHandle.rotation}))});
    art.view("iner2", {dustyMirror(gold).showing(art.goal("zoom12")), toolFor(art, Motion::Pry, scraper)});
    art.view("iner3",
             bigPicture(art.picture(cassettePlayer), 4.2, around({0, -34}, 320, 96)).showing(clueRow(codes.keys)));
    art.view("iner5", {holder(art.picture(chainWeight)), tool(Motion::Cut, chains(steel, "bolt-cutter"))});
    // What the ladle holds lies down in its pan, small enough to stay inside the rim, not stood up on it.
    Prop ladle = holder(art.picture(moldingCup));
    ladle.cavity = around({8, 82}, 100, 36);
    art.view("iner6", ladle);
    // The plate is as large as the view allows, and its engraving fills it, so that each piece on it can be told.
    art.view("iner7", Prop{.body = Picture().solid(circle({}, 188), silver, 3).stroke(circle({}, 174), silver.dark, 3),
                           .cavity = around({0, 6}, 336, 196)}
                          .showing(art.goal("zoom33")));
    art.view("iner9", bigPicture(netGunUpClose(), 1, around({-40, 0}, 200, 100)));
    art.view("iner10", {chest(walnut, brass), inlay(), placeOf(art, candle), toolFor(art, Motion::Turn, lighter)});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawLakeside(art, codes);
    drawMainRoom(art, codes);
    drawWorkroom(art, codes);
    drawLoft(art, codes);
    drawInnerViews(art, codes);
    // The twin disks' goal is engraved on the plate: the hint shows the plate in the side bar, and what it bears.
    art.hint(23, inARow({slotHint(art.picture(plate)), lookHint(art.goal("zoom33"))}));
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level12
