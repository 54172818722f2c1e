#include "levels/common/art/how_to_play.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "art/clues.h"
#include "art/places/place.h"
#include "art/texts.h"
#include "art/ui.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/inventory_strip.h"
#include "levels/common/art/panels.h"
#include "levels/common/tasks.h"
#include "movie/language.h"

namespace vantorels::levels {

using namespace art;

namespace {

constexpr Rect view{0, 0, 160, 150};  // of one illustration

Picture room(std::uint32_t wallpaper) {
    constexpr Rect wall{0, 0, view.w, 112};
    constexpr Rect floor{0, wall.h, view.w, view.h - wall.h};
    const Material paint = painted(wallpaper);
    Picture room;
    room.fill(box(wall), downwards(wall, paint.dark, paint.base));
    for (double x = 4; x < view.w; x += 20) room.fill(box({x, 0, 9, wall.h}), white.faded(0.05));
    return room.fill(box(floor), downwards(floor, walnut.base, oak.base))
        .solid(box({-2, wall.h - 7, view.w + 4, 7}), walnut, 1)
        .glow(around({66, 62}, 170), lamplight.faded(0.28));
}

// A dotted curve that ends in an arrowhead.
Picture trail(Point from, Point bend, Point to) {
    constexpr int dots = 8;
    Picture trail;
    for (int dot = 0; dot < dots; ++dot) {
        const double t = static_cast<double>(dot) / dots;
        trail.outlined(circle(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t), 2.2), ui::cream,
                       0.8);
    }
    const double heading = std::atan2(to.x - bend.x, bend.y - to.y) * 180 / std::numbers::pi;
    return trail.outlined(regularPolygon(to, 7, 3, heading), ui::cream, 1);
}

// Where the inventory lies in an illustration: down the right side, or along the foot.
Rect barIn(StripLayout strip) {
    return strip == StripLayout::Row ? Rect{0, 118, view.w, 32} : Rect{122, 0, 38, view.h};
}

// The middle of the inventory's first slot.
Point firstSlot(StripLayout strip) {
    return strip == StripLayout::Row ? Point{21, 134} : Point{141, 21};
}

// The inventory with a key in its first slot.
Picture sideBar(double keyAlpha, StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    const Rect bar = barIn(strip);
    Picture picture;
    picture.fill(box(bar), rgb(0x100C0A))
        .stroke(row ? line(bar.at(0, 0), bar.at(1, 0)) : line(bar.at(0, 0), bar.at(0, 1)), brass.base, 1.2);
    for (int slot = 0; slot < 4; ++slot) {
        const Rect cell =
            row ? bar.inset(2, 0).cell(slot, 4).inset(2.5, 4) : bar.inset(0, 2).cell(slot, 1, 4).inset(4, 2.5);
        const Path pocket = box(cell, 4);
        picture.fill(pocket, rgb(0x30271F)).stroke(pocket, rgb(0x62503A), 1);
    }
    const Point key = firstSlot(strip);
    return picture.add(icon("key", gold), Pose{key.x, key.y, 0.24, 0.24, 0, keyAlpha});
}

// The lock as a level draws it: its dials in a housing of its trim, and below them the handle, a spoked wheel.
constexpr Point wheelAt{0, 26};
constexpr double wheelScale = 0.52;

// A lock tries its dials when its handle is tapped: tried, the wheel stands turned. A right code whose lock opens only
// after a wait lights its dials green at once.
Picture safe(bool tried = false, bool right = false) {
    constexpr double side = 22;
    constexpr Rect bank = around({0, -14}, 3 * side, side * 1.26);
    Picture safe;
    safe.plate(around({}, 100, 88), iron, 6).stroke(box(around({}, 88, 76), 3), brass.base, 1.2);
    safe.dropShadow(box(bank.inset(-6), 6), 2).plate(bank.inset(-6), brass, 6).recess(bank.inset(-2), ebony, 4);
    for (int dial = 0; dial < 3; ++dial) {
        const Picture digit = Picture().text(std::string(1, "427"[dial]), around({}, 80), {.size = 76, .color = ink});
        const Picture face = dialFace(digit, DialStyle::Form::Drum, brass);
        const Point at = bank.cell(dial, 3).centre();
        if (right) {
            // The light hugs each dial as it does in play, fading outwards from its edge.
            const Picture halo = face.silhouette(rightColour);
            for (const auto& [reach, alpha] : {std::pair{6.5, 0.3}, {4.5, 0.45}, {2.5, 0.7}})
                for (int angle = 0; angle < 360; angle += 30)
                    safe.add(halo, Pose{at.x + polar(reach, angle).x, at.y + polar(reach, angle).y, side / 100,
                                        side / 100, 0, alpha});
        }
        safe.add(face, at, side / 100);
    }
    return safe.add(handleWheel(brass, tried), wheelAt, wheelScale);
}

// A tap on the lock's wheel, drawn on a lock at `lock` and `scale`: the finger on it, and an arrow round it the way it
// turns.
Picture tappingTheWheel(Point lock, double scale) {
    const Point hub = lock + wheelAt * scale;
    const double reach = 31 * wheelScale * scale;
    constexpr double from = -70, to = 40;
    return Picture()
        .stroke(arc(hub, reach, from, to), ui::cream, 1.6)
        .fill(regularPolygon(hub + polar(reach, to), 3.4, 3, to + 90), ui::cream)
        .add(ui::pointingHand(0.75 * scale), hub + Point{9, 9} * scale);
}

Picture looking() {
    constexpr Point lens{108, 48};
    const Picture enlarged = Picture().fill(box(view), rgb(0x3C7F86)).add(safe(), lens, 0.62);
    return room(0x25636B)
        .icon("wooden-chair", {98, 88, 50, 46}, oak)
        .add(safe(), {38, 74}, 0.44)
        .fill(polygon({{40, 56}, {92, 14}, {112, 85}, {56, 92}}), white.faded(0.14))
        .within(circle(lens, 38), enlarged)
        .stroke(circle(lens, 38), ink, 6)
        .stroke(circle(lens, 38), flatLit(gold, around(lens, 76)), 3.5)
        .add(ui::tapSign(), Point{38, 80});
}

Picture collecting(StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    return room(0x6B2F3A)
        .contactShadow({54, 134}, 70)
        .solid(box({22, 98, 7, 36}), walnut, 1.2)
        .solid(box({80, 98, 7, 36}), walnut, 1.2)
        .plate({14, 90, 81, 10}, oak, 2, 1.2)
        .glow(around({48, 72}, 70), lamplight.faded(0.6))
        .add(icon("key", gold), {48, 72}, 0.38)
        .add(sideBar(1, strip))
        .add(row ? trail({34, 68}, {14, 80}, {20, 118}) : trail({58, 48}, {74, 16}, {112, 20}))
        .add(ui::tapSign(), Point{54, 78});
}

// A place that wants an item, lit as the game lights one that is tapped or comes to want it: its chalk brightens from
// within, and nothing glows round it. Blue is kept for "this first".
Picture litPlace(const Picture& item) {
    return litHollowFor(item, placeTapColour);
}

// The door that a key is brought to, and the place on it where the key goes.
constexpr Point keyPlace{52, 66};
constexpr double keyScale = 0.34;

Picture door(std::uint32_t wallpaper) {
    return room(wallpaper)
        .solid(box({8, 14, 68, 98}), walnut, 1.2)
        .plate({12, 18, 60, 94}, oak, 0, 1.2)
        .recess({19, 26, 24, 34}, oak)
        .recess({19, 70, 24, 34}, oak);
}

Picture applying(StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    const Picture key = icon("key", gold);
    return door(0x39572F)
        .add(litPlace(key), keyPlace, keyScale)
        .add(sideBar(0.3, strip))
        .add(row ? trail({24, 120}, {4, 76}, {40, 70}) : trail({128, 22}, {70, 8}, {54, 50}))
        .add(key, row ? Point{16, 88} : Point{82, 24}, 0.32)
        .add(ui::pointingHand(0.92), row ? Point{20, 94} : Point{86, 30});
}

// An item once in its place is often worked where it stands: a second tap on it, here the key in its lock, turns it.
Picture tappingAgain(StripLayout strip) {
    constexpr double from = 200, to = 320;
    constexpr double reach = 22;
    const Point middle = keyPlace + hollowFor(icon("key", gold)).bounds().centre() * keyScale;
    return door(0x2F4F57)
        .add(icon("key", gold), keyPlace, keyScale)
        .add(sideBar(0, strip))
        .stroke(arc(middle, reach, from, to), ui::cream, 2)
        .fill(regularPolygon(middle + polar(reach, to), 4.5, 3, to + 90), ui::cream)
        .add(ui::tapSign(), middle + Point{4, 6});
}

// A code lock is tried by its handle: the dials set, a tap on the wheel below them.
Picture tryingALock() {
    constexpr Point lock{66, 62};
    constexpr double scale = 1.04;
    return room(0x5A4A2A).contactShadow({66, 112}, 100).add(safe(true), lock, scale).add(tappingTheWheel(lock, scale));
}

// A card as the hint box shows it, on its parchment.
Picture hintCard(const Rect& area, const Picture& hint) {
    return Picture()
        .dropShadow(box(area, 4), 2)
        .fill(box(area, 4), downwards(area, paper.light, paper.base))
        .stroke(box(area, 4), brass.base, 1.4)
        .fit(hint, area.inset(5));
}

// A tap on the bulb opens the box with a hint, which wears the bulb as its badge.
Picture askingForAHint() {
    constexpr Point bulb{126, 22};
    constexpr Rect box = around({62, 64}, 108, 56);
    const Picture key = icon("key", gold);
    return room(0x3B3F74)
        .contactShadow({40, 136}, 60)
        .add(safe(), {36, 116}, 0.44)
        .add(hintCard(box, bringHint(key, hollowFor(key))))
        .add(hintBulb(24), box.at(0.5, 0))
        .add(hintBulb(32), bulb)
        .add(ui::pointingHand(0.7), bulb + Point{6, 12});
}

// Where no hint waits on the screen, a tap on the bulb shows the way to the nearest screen where one does: a photograph
// of it, with the bulb in its corner, and the pointing hand on it.
Picture askingWhereAHintWaits() {
    constexpr Point bulb{126, 22};
    constexpr Rect box = around({60, 74}, 112, 76);
    const Path frame = art::box(view, 4);
    Picture photo = Picture().within(frame, door(0x39572F));
    photo.stroke(frame, paper.light, 10)
        .stroke(art::box(view.inset(-5), 7), ink, 3)
        .add(hintBulb(44), view.at(1, 0) + Point{-26, 26});
    return room(0x6B4A2F)
        .add(hintCard(box, tapHint(photo)))
        .add(hintBulb(24), box.at(0.5, 0))
        .add(hintBulb(32), bulb)
        .add(ui::pointingHand(0.7), bulb + Point{6, 12});
}

// ---- The signs, each on a small tile of its own

constexpr Rect tileView{0, 0, 160, 62};
// The ways have a word under each arrow, so their tile is wider.
constexpr Rect waysView{0, 0, 224, 62};

Picture tileGround(const Rect& area = tileView) {
    return Picture().fill(box(area), downwards(area, rgb(0x2E3A3C), rgb(0x1C2223)));
}

// A lock and the clue that opens it wear one badge; on the lock it is veiled while that clue is unseen.
Picture badgeTile() {
    const Picture motif = icon("anchor", ink);
    constexpr Rect note = around({122, 33}, 46, 40);
    constexpr Point lock{29, 27};
    constexpr double lockScale = 0.46;
    constexpr Point badge{64, 16};
    Picture tile = tileGround();
    // A try at the lock, made by a tap on its wheel, makes the badge pulse while the clue is unseen.
    tile.add(safe(true), lock, lockScale).add(tappingTheWheel(lock, lockScale));
    for (const auto& [ring, alpha] : {std::pair{17.0, 0.7}, {21.0, 0.35}})
        tile.stroke(circle(badge, ring), ui::cream.faded(alpha), 1.4);
    tile.add(veiledBadge(motif), badge, 0.32);
    for (int dot = 0; dot < 3; ++dot) tile.fill(circle({86.0 + dot * 6, 35}, 1.8), ui::cream);
    tile.dropShadow(box(note, 2), 2).fill(box(note, 2), paper.light);
    for (int line = 0; line < 3; ++line)
        tile.fill(box({note.x + 8, note.y + 14 + line * 8.0, 30, 2.4}), ink.faded(0.6));
    return tile.add(motifBadge(motif), {141, 15}, 0.3);
}

// An item that holds a secret wears a lens in its slot until it has been looked into.
Picture lensTile() {
    constexpr Rect pocket = around({56, 31}, 48, 48);
    Picture tile = tileGround();
    tile.fill(box(pocket, 8), radial(pocket.centre(), 40, rgb(0x4C3F33), rgb(0x261E19)))
        .stroke(box(pocket, 8), rgb(0x62503A), 1.5)
        .icon("envelope", around(pocket.centre(), 34), paper)
        .add(secretMark(), pocket.at(1, 0) + Point{-6, 8}, 0.62)
        .add(ui::tapSign(), pocket.centre() + Point{4, 6}, 0.8);
    return tile;
}

// A drop or a tap that is refused flashes red, and the item goes back.
Picture refusalTile() {
    const Picture key = icon("key", gold);
    const Picture bar = icon("crowbar", steel);
    constexpr Point place{108, 31};
    Picture tile = tileGround();
    tile.glow(around(place, 80, 64), refusalColour.faded(0.9));
    Picture rim;
    for (int angle = 0; angle < 360; angle += 45) rim.add(bar.silhouette(refusalColour), polar(10, angle));
    tile.add(rim, place, 0.46).add(hollowFor(bar), place, 0.46);
    tile.add(key, {46, 30}, 0.3, -20);
    for (int mark = 0; mark < 3; ++mark)
        tile.stroke(line({60.0 + mark * 3, 20.0 + mark * 8}, {70.0 + mark * 3, 18.0 + mark * 8}), ui::cream, 1.6);
    return tile;
}

// The right item let go before its time goes back, as in play, with no red, for it is the right place: the blue ring
// of "this first" where it was let go, on the empty place lit blue from within as a place that waits is, and beside it
// the blue bubble that shows what must come first, here a crowbar.
Picture firstTile() {
    const Picture key = icon("key", gold);
    constexpr Point place{92, 34};
    constexpr double placeScale = 0.4;
    constexpr Point turn{54, 32};
    constexpr Point bubble{132, 22};
    constexpr double bubbleScale = 17 / firstBubbleRadius;  // about 34 units across, whatever its size in play
    Picture tile = tileGround();
    tile.add(litHollowFor(key, placeLightColour), place, placeScale)
        .add(firstSign(), place, 0.62)
        .add(firstBubble(), bubble, bubbleScale)
        .fit(icon("crowbar", steel), around(bubble, firstBubbleRadius * 1.2 * bubbleScale))
        .add(key, {28, 40}, 0.3, -20)
        .stroke(arc(turn, 15, 205, 335), ui::cream, 1.6)
        .fill(regularPolygon(turn + polar(15, 205), 3.4, 3, 205 - 90), ui::cream);
    return tile;
}

// A tap on bare scenery, a window on a wall, opens a faint ring at the finger and nothing more: nothing is there. A tap
// on a key set in its lock, which has done its part, shows a tick: done.
Picture ringTile() {
    constexpr Rect window = around({24, 28}, 32, 36);
    constexpr Point tapped{56, 30};
    constexpr Rect plank = around({122, 31}, 56, 50);
    constexpr Point done{122, 30};
    Picture tile = tileGround();
    tile.fill(box(window, 2), downwards(window, rgb(0x6F8FA6), rgb(0x3E5566)))
        .stroke(box(window, 2), walnut.base, 3)
        .stroke(line(window.at(0.5, 0), window.at(0.5, 1)), walnut.base, 2)
        .stroke(line(window.at(0, 0.5), window.at(1, 0.5)), walnut.base, 2);
    tile.add(tapRing(), tapped, 0.8).add(ui::pointingHand(0.62), tapped + Point{4, 8});
    tile.plate(plank, oak, 3, 1.2).add(icon("key", gold), done + Point{-14, -12}, 0.26);
    return tile.add(doneSign(), done, 0.8).add(ui::pointingHand(0.62), done + Point{4, 8});
}

// While the screen goes on by itself, here a door that is still swinging open, a tap is not taken: the turning dots
// show where the finger was, as they do in play, until the screen is done.
Picture waitTile() {
    constexpr Rect doorway{32, 6, 40, 56};
    constexpr Point hinge = doorway.at(0, 0);
    constexpr Point tapped{108, 30};
    constexpr double signScale = 0.76;
    Picture tile = tileGround();
    tile.solid(box(doorway.inset(-4, -4)), walnut, 1.2)
        .fill(box(doorway), downwards(doorway, rgb(0x0C0908), rgb(0x241B15)));
    // The leaf turns on its hinge towards the room, half way: its free edge stands nearer, and so taller. The strokes
    // behind that edge say that it is still on its way.
    const Path leaf = polygon({hinge, {56, 2}, {56, 66}, hinge + Point{0, doorway.h}});
    tile.solid(leaf, oak, 1.2).fill(circle({52, 36}, 1.8), brass.base);
    for (int mark = 0; mark < 3; ++mark)
        tile.stroke(line({60.0 + mark * 2, 20.0 + mark * 12}, {66.0 + mark * 2, 20.0 + mark * 12}),
                    ui::cream.faded(0.7), 1.2);
    return tile.add(endingSign(), tapped, signScale)
        .add(endingSignMiddle(), tapped, signScale)
        .add(ui::pointingHand(0.6), tapped + Point{8, 12});
}

// A right code whose lock opens only after a wait: its dials light green at once.
Picture rightTile() {
    constexpr Point lock{80, 29};
    constexpr double lockScale = 0.58;
    return tileGround().add(safe(true, true), lock, lockScale).add(tappingTheWheel(lock, lockScale));
}

// Where more items are held than the inventory shows, a tab at its end says how many lie out of sight that way.
Picture moreTile(StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    const Rect bar = row ? Rect{0, 0, tileView.w, tileView.h} : Rect{44, 0, 76, tileView.h};
    Picture tile = tileGround();
    tile.fill(box(bar), rgb(0x100C0A));
    if (!row) tile.stroke(line(bar.at(0, 0), bar.at(0, 1)), brass.base, 1.2);
    const char* held[] = {"key", "envelope", "crowbar"};
    for (int slot = 0; slot < 3; ++slot) {
        const Rect cell = row ? Rect{32.0 + slot * 44, 8, 40, 46} : Rect{50, 28.0 + slot * 40, 64, 36};
        const Path pocket = box(cell, 3);
        tile.fill(pocket, rgb(0x30271F)).stroke(pocket, rgb(0x62503A), 1);
        tile.icon(held[slot], around(cell.centre(), 26), slot == 1 ? paper : gold);
    }
    // The tab stands on the strip's end, as it does in a level.
    const Point end = row ? Point{0, bar.centre().y} : Point{bar.centre().x, 0};
    return tile.add(moreTabShowing(row ? ui::Sign::Left : ui::Sign::Up, 2), end);
}

// The down arrow goes back the way the player came; a way on points where it leads, and one that goes down further in
// is a ladder.
Picture waysTile() {
    return tileGround(waysView)
        .add(passageArrow(ui::Sign::Down), Point{56, 31}, 0.66)
        .add(passageArrow(ui::Sign::Up), Point{150, 18}, 0.48)
        .add(passageArrow(ui::Sign::Right), Point{186, 18}, 0.48)
        .add(passageArrow(ui::Sign::ClimbDown), Point{168, 45}, 0.48);
}

}  // namespace

ClipArt howToPlay(StripLayout strip) {
    constexpr double top = -126;
    const std::pair<std::string_view, Picture> steps[] = {{"howto_look", looking()},
                                                          {"howto_collect", collecting(strip)},
                                                          {"howto_use", applying(strip)},
                                                          {"howto_again", tappingAgain(strip)},
                                                          {"howto_try", tryingALock()},
                                                          {"howto_hint", askingForAHint()},
                                                          {"howto_nohint", askingWhereAHintWaits()}};
    // The steps share the width of the signs below them.
    constexpr double gap = 4;
    constexpr double pitch = (670 + gap) / std::size(steps);
    constexpr double stepWidth = pitch - gap;
    constexpr double scale = stepWidth / view.w;
    ClipArt howTo;
    ClipArt row;
    row.className(std::string(movie::readingRowClass));
    int number = 0;
    for (const auto& [key, illustration] : steps) {
        const Point corner{-335 + pitch * number, top};
        const Path frame = box(view, 8);
        Picture card;
        card.within(frame, illustration)
            .stroke(frame, brass.base, 1.6)
            .add(ui::pill(around(view.at(0.5, 1), 24), ui::Emphasis::Primary))
            .text(std::to_string(++number), around(view.at(0.5, 1), 20), {.size = 15, .color = ink});
        const Picture shown = Picture().add(card, Point{(stepWidth - view.w * scale) / 2, 0}, scale);
        row.put(textClip(key, {0, view.h * scale + 9, stepWidth, 50}, {.size = 13, .wraps = true}, shown),
                "step" + std::to_string(number))
            .at(corner);
    }
    howTo.put(row);

    // Below the steps, the signs that every level uses, each with a word or two.
    // A row read from the right swaps its tiles end for end, which keeps them apart only where each pair is of one
    // width: the wider tile of the ways stands in the middle, where it stays.
    const std::pair<std::string_view, Picture> signs[] = {{"howto_badge", badgeTile()},
                                                          {"howto_red", refusalTile()},
                                                          {"howto_first", firstTile()},
                                                          {"howto_right", rightTile()},
                                                          {"", waysTile()},
                                                          {"howto_lens", lensTile()},
                                                          {"howto_more", moreTile(strip)},
                                                          {"howto_ring", ringTile()},
                                                          {"howto_wait", waitTile()}};
    static_assert(std::size(signs) % 2 == 1);
    // The tiles in the width of the steps above them.
    constexpr double tileGap = 4;
    double across = 0;
    for (const auto& [key, illustration] : signs) across += key.empty() ? waysView.w : tileView.w;
    const double tileScale = (670 - (std::size(signs) - 1) * tileGap) / across;
    // Below the steps' words.
    constexpr double signsTop = top + view.h * scale + 9 + 50 + 4;
    constexpr TextStyle caption{.size = 11, .color = brass.light, .wraps = true};
    ClipArt legend;
    legend.className(std::string(movie::readingRowClass));
    int place = 0;
    double left = -335;
    for (const auto& [key, illustration] : signs) {
        const Rect area = key.empty() ? waysView : tileView;
        const Path frame = box(area, 6);
        const Picture tile =
            Picture().add(Picture().within(frame, illustration).stroke(frame, brass.base, 1.2), Point{}, tileScale);
        const Rect below{0, area.h * tileScale + 2, area.w * tileScale, 56};
        ClipArt shown = key.empty() ? ClipArt() : textClip(key, below, caption, tile);
        if (key.empty()) {
            // Each way has its own word, under its own arrow.
            shown.put(tile);
            shown.put(textClip("howto_back", {0, below.y, below.w / 2, below.h}, caption));
            shown.put(textClip("howto_on", {below.w / 2, below.y, below.w / 2, below.h}, caption));
        }
        legend.put(shown, "sign" + std::to_string(++place)).at(Point{left, signsTop});
        left += below.w + tileGap;
    }
    howTo.put(legend);
    return howTo;
}

ClipArt howToPlayCard(StripLayout strip) {
    constexpr Rect area{7, 62, viewRect.w - 14, 336};
    const double middle = area.centre().x;
    ClipArt card;
    card.put(ui::panel(area).add(ui::roundButton(ui::Sign::Close, 34), area.at(1, 0) + Point{-44, 32}));
    card.put(textClip("howto_heading", around({middle, 94}, 400, 36), {.size = 24, .color = brass.light}));
    card.put(howToPlay(strip), "howto").at(Point{middle, 250});
    return card;
}

}  // namespace vantorels::levels
