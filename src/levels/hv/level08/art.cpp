// The eighth night: down from the clock tower into the churchyard, where the family's tomb stands open by a hand's
// breadth, through the mausoleum to the catacombs under it, until four seals open the crypt door.
#include "levels/hv/framework/art.h"

#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/menus/scenery.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/fittings.h"
#include "levels/hv/level08/room.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/shift.h"

namespace vantorels::levels::hv::level08 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material graveStone = painted(0x7A7A78);
constexpr Material darkStone = painted(0x4A4A52);
constexpr Material lichen = painted(0xA8B060);
constexpr Material moss = painted(0x4A6A32);
constexpr Material yewGreen = painted(0x1E3A2A);
constexpr Material turf = painted(0x2E4A2E);
constexpr Material graveEarth = painted(0x4A3626);
constexpr Material tombMarble = painted(0xB8B4C4);
constexpr Material mausoleumStone = painted(0x5E5470);
constexpr Material bone = painted(0xE2D6B4);
constexpr Material sextonOak = painted(0x4A3422);
constexpr Material tombBronze = painted(0x8A6A3A);
constexpr Material catacombRock = painted(0x8A7058);
constexpr Material vellum = painted(0xE8DDBE);
constexpr Material registerCalf = painted(0x5A2A22);
constexpr Material sealWax = painted(0x8A2A3A);
constexpr Color mist = rgb(0xB8B0D0);
constexpr Color lanternLight = rgb(0xFFC878);

struct Codes {
    Code chest, gate, ossuary, sarcophagus;
};

// ---- Items

// The sexton's spade: an ash shaft with a crossbar grip, and a broad iron blade with treads on its shoulders.
const Path spadeOutline =
    svg("M-66-20H-56V-4H-10V4H-56V20H-66z"
        "M-10-6H8L10-26H52Q66-26 66-12V12Q66 26 52 26H10L8 6H-10z");

Picture sextonSpade() {
    return Picture()
        .roller(box({-68, -22, 12, 44}, 5), pine.darker(0.1), 1.6)
        .roller(box({-58, -5, 60, 10}, 4), pine.darker(0.1), 1.6)
        .solid(svg("M-4-7H10V7H-4z"), nightIron, 1.4)
        .solid(svg("M8-6L10-26H52Q66-26 66-12V12Q66 26 52 26H10L8 6z"), steel.darker(0.15), 1.8)
        .stroke(line({14, -20}, {14, 20}), steel.dark, 3)
        .stroke(line({30, -18}, {58, -18}), steel.light.faded(0.6), 2);
}

// Where the spade goes into the mound: its hollow, its grip, shaft and blade chalked in.
Picture spadePlace() {
    return hollowFor(sextonSpade()).add(chalkedLines(spadeOutline, 3));
}

// The burial register: a calf-bound book with a cross on its cover.
Picture burialRegister() {
    return Picture().icon("book-cover", around({}, 96), registerCalf).icon("family-tree", around({4, -2}, 40), gold);
}

// A key carved from bone, its bow a little skull.
Picture boneKeyPicture() {
    return Picture()
        .roller(box({-16, -5, 72, 10}, 4), bone, 1.6)
        .solid(svg("M44 4H52V18H44zM30 4H38V14H30z"), bone, 1.4)
        .solid(circle({-30, 0}, 24), bone, 1.8)
        .fill(circle({-38, -4}, 5), ink.faded(0.8))
        .fill(circle({-22, -4}, 5), ink.faded(0.8))
        .fill(svg("M-30 4L-34 12H-26z"), ink.faded(0.7));
}

// The churchyard lantern: black iron and glass, dark or lit.
Picture lanternPicture(bool lit) {
    Picture lamp;
    if (lit) lamp.glow(around({0, -6}, 100, 120), lanternLight.faded(0.7));
    lamp.stroke(svg("M-14-54Q0-72 14-54"), ink, 5)
        .solid(svg("M-26-44H26L20-54H-20z"), nightIron, 1.6)
        .fill(box({-22, -44, 44, 70}), lit ? radial({0, -8}, 40, rgb(0xFFF0C0), rgb(0xE8902A)) : Paint(rgb(0x2A2838)))
        .stroke(box({-22, -44, 44, 70}), nightIron.base, 4)
        .stroke(line({0, -44}, {0, 26}), nightIron.base, 3)
        .solid(svg("M-30 26H30L24 40H-24z"), nightIron, 1.6);
    if (lit)
        lamp.solid(svg("M0-22Q-8-8 0 6Q8-8 0-22z"), amber, 1);
    else
        lamp.fill(box({-3, -4, 6, 10}), paper.base);
    return lamp;
}

// Where a lantern hangs: its hollow under a hook, its ring, cage and flame chalked in.
// The flame lights a cold lantern, and the stair's bracket wants a burning one: the stair's outline burns, with rays.
Picture lanternPlace(bool lit) {
    Picture place = hollowFor(lanternPicture(lit))
                        .add(chalkedLines(svg("M-14-54Q0-72 14-54M-22-44H22V26H-22zM0-44V26M-30 26H30L24 40H-24z"), 3));
    if (lit)
        place.add(chalkedLines(svg("M0-22Q-8-8 0 6Q8-8 0-22zM-34-30L-46-38M34-30L46-38M-38-4H-52M38-4H52M-34 20L-46 28"
                                   "M34 20L46 28"),
                               3));
    return place;
}

// A wrought bracket on a wall, its arm reaching out to a hook at `hook`, relative to where it is fixed.
Picture bracket(Point hook) {
    const std::string arm = "M0 0H" + std::to_string(hook.x) + "V" + std::to_string(hook.y - 10);
    return Picture()
        .plate({-8, -20, 16, 40}, nightIron, 3)
        .stroke(svg(arm), ink, 8)
        .stroke(svg(arm), nightIron.base, 5)
        .stroke(svg("M0 16Q" + std::to_string(hook.x * 0.5) + " 16 " + std::to_string(hook.x * 0.8) + " 0"),
                nightIron.base, 3)
        .stroke(svg("M" + std::to_string(hook.x) + " " + std::to_string(hook.y - 12) + "q-8 0-8 8"), nightIron.base, 3);
}

// A bar of old iron, bent a little at one end: a railing torn from a grave.
Picture ironBarPicture() {
    return Picture()
        .add(tube(svg("M-62 10L44-6Q58-8 64-20"), 10, nightIron))
        .solid(svg("M-70 4L-56 2L-54 18L-68 20z"), nightIron.darker(0.2), 1.4);
}

// One of the family's seals: a bronze disc with its emblem, and a ring of wax round it.
Picture seal(std::string_view emblem, const Material& metal) {
    return Picture()
        .solid(circle({}, 46), sealWax, 2)
        .solid(circle({}, 36), metal, 2)
        .icon(emblem, around({}, 52), ink.faded(0.85));
}

const Material moonMetal = silver;
const Material roseMetal = copper;
const Material batMetal = painted(0x8A8AA0);
const Material ravenMetal = gold;
// The raven of the seal, perched side-on with its beak out: the one bird whose chalked outline in the crypt door's
// hollow reads as a raven at the mausoleum's size, where the standing raven's read as a plug.
constexpr const char* sealRaven = "vulture";

void drawItems(LevelArt& art) {
    art.item(spade, sextonSpade());
    art.item(register_, burialRegister());
    art.item(boneKey, boneKeyPicture());
    art.item(darkLantern, lanternPicture(false));
    art.item(litLantern, lanternPicture(true));
    art.item(ironBar, ironBarPicture());
    art.item(moonSeal, seal("moon", moonMetal));
    art.item(roseSeal, seal("rose", roseMetal));
    art.item(batSeal, seal("evil-bat", batMetal));
    art.item(ravenSeal, seal(sealRaven, ravenMetal));
}

// ---- The churchyard

// A headstone's outline in its area: 0 round-headed, 1 pointed, 2 with shoulders, 3 with a cross on top.
Path headstoneOutline(const Rect& area, int shape) {
    switch (shape) {
        case 0: return archway(area, area.w * 0.45);
        case 1: return lancet(area);
        case 2: return chamfered(area, area.w * 0.18);
        default: {
            const double middle = area.x + area.w / 2;
            return polygon({{area.x, area.bottom()},
                            {area.x, area.y + area.h * 0.36},
                            {middle - area.w * 0.16, area.y + area.h * 0.36},
                            {middle - area.w * 0.16, area.y},
                            {middle + area.w * 0.16, area.y},
                            {middle + area.w * 0.16, area.y + area.h * 0.36},
                            {area.right(), area.y + area.h * 0.36},
                            {area.right(), area.bottom()}});
        }
    }
}

// An old headstone, leaning a little, with moss at its foot and lichen on its face.
Picture headstone(const Rect& area, int shape, const Material& rock, unsigned seed) {
    Picture stone;
    stone.contactShadow({area.x + area.w / 2, area.bottom()}, area.w * 1.3)
        .solid(headstoneOutline(area, shape), rock, 2.2)
        .add(engraved(headstoneOutline(area.inset(10), shape), 1.6));
    for (unsigned k = 0; k < 5; ++k) {
        const double x = area.x + 14 + ((seed * 37 + k * 53) % 100) / 100.0 * (area.w - 40);
        const double y = area.y + area.h * 0.3 + ((seed * 71 + k * 29) % 100) / 100.0 * area.h * 0.6;
        stone.fill(blob(around({x, y}, 18 + k * 3, 12 + k * 2), seed + k), lichen.base.faded(0.45));
    }
    for (int tuftAt = 0; tuftAt < 4; ++tuftAt)
        stone.add(tuft({area.x + 8 + tuftAt * area.w / 3.4, area.bottom() + 2}, 16 + (seed + tuftAt) % 3 * 6, moss));
    return stone;
}

// The inscription of one headstone: the lines of its epitaph, and among them the
// one letter that is picked out in gilt. The lock's badge is cut under it.
Picture epitaph(const Code& code, int place, const Rect& area) {
    Picture text;
    const double middle = area.x + area.w / 2;
    text.fill(box(area, 6), graveStone.lighter(0.2).base.faded(0.55));
    for (int row = 0; row < 2; ++row)
        text.stroke(line({area.x + 16, area.y + 56 + row * 14.0}, {area.right() - 16, area.y + 56 + row * 14.0}),
                    ink.faded(0.3), 3);
    const Rect gilt = around({middle, area.y + area.h * 0.6}, 84, 84);
    text.fill(box(gilt, 4), gold.light.faded(0.75))
        .add(engraved(box(gilt.inset(4), 3), 1.4))
        .fit(code.symbol(place), gilt.inset(10));
    text.stroke(line({area.x + 16, area.bottom() - 40}, {area.right() - 16, area.bottom() - 40}), ink.faded(0.3), 3);
    return text.add(motifBadge(code.motif), {middle, area.bottom() - 18}, 0.32);
}

// The moulding cut round an inscription, with its number in a roundel at the top: it lies over the lettering, so that
// even where the lettering cannot be read from afar the stone plainly bears an inscription, not a hollow for a thing.
Picture carvedFrame(const Rect& panel, const Material& rock, int place) {
    const double middle = panel.x + panel.w / 2;
    return Picture()
        .stroke(box(panel, 6), rock.darker(0.35).base, 9)
        .stroke(box(panel.inset(-5), 8), rock.lighter(0.15).base, 2)
        .add(engraved(box(panel.inset(6), 4), 1.6))
        .ball({middle, panel.y + 4}, 18, darkStone, 1.4)
        .text(std::to_string(place + 1), around({middle, panel.y + 4}, 30), {.size = 24, .color = white});
}

// One of the four old headstones in the grass, its epitaph among its lichen.
Prop grave(const Code& code, int place, int shape, const Material& rock) {
    const Rect stone{-120, -160, 240, 306};
    Picture body;
    body.fill(ellipse(around({0, 150}, 340, 44)), turf.darker(0.2).base)
        .add(headstone(stone, shape, rock, static_cast<unsigned>(place + 2)));
    // On the cross the panel starts below its arms, so that none of it stands out against the sky.
    const double top = shape == 3 ? -36 : -70;
    const Rect panel{-84, top, 168, 130 - top};
    Prop gravestone = Prop{.body = body, .face = panel, .cavity = panel}.showing(epitaph(code, place, panel));
    gravestone.front = carvedFrame(panel, rock, place);
    return gravestone;
}

// A table tomb of the family, its slab green with moss, and on its side a carved panel with half a year: the day the
// tomb by the yew was sealed, spread over two tombs.
Prop tableTomb(const Code& code, std::vector<int> dials, const Material& rock, std::string_view carving) {
    Picture body;
    body.contactShadow({0, 160}, 470)
        .add(masonry({-220, -60, 440, 220}, 4, 3, rock))
        .stroke(box({-220, -60, 440, 220}), ink, 2)
        .solid(box({-236, -96, 472, 40}, 4), rock.lighter(0.08), 2.2)
        .fill(blob(around({-140, -90}, 140, 22), 3), moss.base.faded(0.7))
        .fill(blob(around({150, -86}, 100, 16), 5), moss.base.faded(0.6))
        .icon(carving, around({-170, 40}, 60), rock.darker(0.35))
        .icon(carving, around({170, 40}, 60), rock.darker(0.35));
    for (const double x : {-214.0, 214.0}) body.add(tuft({x, 160}, 28, moss));
    body.plate({-120, -40, 240, 170}, tombBronze, 6, 2);
    const Rect figures{-100, -20, 200, 130};
    Prop tomb = Prop{.body = body, .face = figures, .cavity = figures}.showing(cluePart(code, dials));
    tomb.front.stroke(box({-112, -32, 224, 154}, 4), tombBronze.base, 12)
        .stroke(box({-120, -40, 240, 170}, 6), ink, 2)
        .add(rivets({-112, -32, 224, 154}, tombBronze.darker(0.2), 5));
    return tomb;
}

// The sexton's chest by the church wall, oak bound in iron, where his tools and register are kept.
Prop sextonsChest() {
    return chest(sextonOak, nightIron);
}

// The fresh mound under the yew, where something was buried not long ago.
Prop turnedEarth() {
    Prop mound = dirtMound(graveEarth);
    mound.body.add(
        Picture().column(box({-8, -150, 16, 110}), sextonOak, 1.6).column(box({-40, -126, 80, 14}), sextonOak, 1.6),
        {150, 0});
    return mound;
}

// The mausoleum's wrought-iron gate, standing open by a hand's breadth but chained shut round its bars.
Prop mausoleumGate() {
    return gate(nightIron, tombMarble.darker(0.2));
}

// Mist that lies low among the graves.
Picture groundMist(double width, unsigned seed) {
    Picture low;
    for (unsigned k = 0; k < 7; ++k) {
        const double x = -width / 2 + ((seed * 41 + k * 67) % 100) / 100.0 * width;
        low.glow(around({x, ((seed + k) % 3) * 8.0}, 200 + k * 14, 46), mist.faded(0.34));
    }
    return low;
}

// A yew, dark and ragged, its trunk split.
Picture yew(unsigned seed) {
    return Picture().add(firTree(yewGreen, seed), {}, 1).add(groundMist(200, seed), {0, 10});
}

void drawChurchyard(LevelArt& art, const Codes& codes) {
    Picture behind;
    // The church's flank at the back, two dark lancets in it, and the mausoleum's pediment on the right.
    behind.solid(svg("M-10 330V120H300V330z"), violetStone.darker(0.45), 2);
    for (const double x : {70.0, 190.0})
        behind.fill(lancet({x, 160, 44, 100}), downwards({x, 160, 44, 100}, rgb(0x3A2A5A), rgb(0x1A1426)))
            .stroke(line({x + 22, 170}, {x + 22, 260}), violetStone.darker(0.3).base, 2)
            .stroke(lancet({x, 160, 44, 100}), violetStone.base, 3);
    behind.solid(polygon({{300, 120}, {150, 60}, {-10, 120}}), violetStone.darker(0.5), 2);
    Picture mausoleum;
    mausoleum.solid(box({440, 150, 250, 180}), mausoleumStone, 2)
        .solid(polygon({{420, 150}, {565, 96}, {710, 150}}), mausoleumStone.lighter(0.1), 2)
        .icon("raven", around({565, 130}, 36), tombMarble.darker(0.6));
    for (const double x : {460.0, 670.0}) mausoleum.add(pillar(mausoleumStone.lighter(0.2), 180), {x, 330}, 0.6);
    mausoleum.add(ivy(90, 120, moss, 2), {640, 150}).add(ivy(60, 80, moss, 7), {470, 150});
    for (int step = 0; step < 3; ++step)
        mausoleum.plate({480 + step * 8.0, 316 + step * 6.0, 170 - step * 16.0, 8}, mausoleumStone.darker(0.1), 1, 1);
    behind.add(mausoleum);
    Picture dressing;
    dressing.add(groundMist(760, 3), {380, 330});
    for (const double x : {40.0, 330.0, 720.0}) dressing.add(railings(120, 60, nightIron.darker(0.2)), {x, 340});
    ScreenArt& scene = art.scene("main1", exterior({.sky = Sky::Night,
                                                    .distance = Distance::Forest,
                                                    .ground = {Pattern::Grass, turf},
                                                    .light = moonGlow,
                                                    .lamp = {560, 200},
                                                    .horizon = 330,
                                                    .behind = behind,
                                                    .dressing = dressing,
                                                    .openGround = true}));
    scene.add(yew(4), {330, 350}, 0.7);
    scene.add(groundMist(760, 8), {380, 470});
    scene.add(groundMist(500, 5), {300, 380});
    scene.onFloor("zoom1", {56, 452}, 96, grave(codes.chest, 0, 0, graveStone));
    scene.onFloor("zoom2", {176, 470}, 90, grave(codes.chest, 1, 3, graveStone.darker(0.1)));
    scene.onFloor("zoom18", {560, 468}, 92, grave(codes.chest, 2, 1, graveStone.darker(0.05)));
    scene.onFloor("zoom19", {672, 452}, 96, grave(codes.chest, 3, 2, darkStone.lighter(0.25)));
    scene.onFloor("zoom3", {230, 356}, 110,
                  {sextonsChest(), dials(codes.chest, {.listsFaces = DialStyle::Listing::OverDials})});
    scene.onFloor("zoom4", {370, 440}, 140, Subject(turnedEarth(), inlay(-60, 120, spadePlace())));
    scene.onFloor("zoom5", {110, 330}, 90, tableTomb(codes.gate, {0, 1}, graveStone.darker(0.1), "raven"));
    scene.onFloor("zoom6", {440, 350}, 90, tableTomb(codes.gate, {2, 3}, darkStone.lighter(0.2), "evil-bat"));
    scene.onFloor("zoom7", {565, 330}, 110, {mausoleumGate(), dials(codes.gate)});
    scene.passage("main2", {565, 262}, Sign::Up, {530, 230, 70, 90});
    art.screen("zoom7").passage("main2", {359, 200}, Sign::Up, {280, 100, 160, 200});
}

// ---- The mausoleum

// A band of carved skulls over the ossuary, each with its number under it and over it a rune cut into the band above.
// The skulls are the frieze's own; only the band of runes is what has to be read close to.
Prop skullFrieze(const Code& code) {
    Picture body;
    body.dropShadow(box({-230, -110, 460, 220}, 4), 6).plate({-230, -110, 460, 220}, tombMarble.darker(0.2), 4);
    for (int place = 0; place < 4; ++place) {
        const double x = -165 + place * 110.0;
        Picture skull;
        skull.solid(svg("M-40-10Q-40-72 0-72Q40-72 40-10Q40 10 26 16V38H-26V16Q-40 10-40-10z"), bone, 2)
            .fill(ellipse(around({-16, 0}, 22, 20)), ink.faded(0.85))
            .fill(ellipse(around({16, 0}, 22, 20)), ink.faded(0.85))
            .fill(svg("M0 10L-6 22H6z"), ink.faded(0.7));
        for (const double tooth : {-13.0, 0.0, 13.0}) skull.stroke(line({tooth, 28}, {tooth, 38}), ink.faded(0.6), 2);
        body.add(skull, {x, 24}, 0.8)
            .ball({x, 82}, 13, darkStone, 1.2)
            .text(std::to_string(place + 1), around({x, 82}, 22), {.size = 17, .color = white});
    }
    const Rect band{-214, -100, 428, 52};
    Picture runes;
    runes.fill(box(band, 4), tombMarble.darker(0.35).base);
    for (int place = 0; place < 4; ++place)
        runes.fit(code.symbol(place), around({-165 + place * 110.0, band.y + band.h / 2}, 40, 40));
    runes.add(motifBadge(code.motif), {0, band.y + band.h / 2}, 0.3);
    Prop frieze{.body = body, .face = {-210, -90, 420, 180}, .cavity = band};
    frieze = frieze.showing(runes);
    frieze.front.stroke(box(band.inset(-3), 5), tombMarble.darker(0.5).base, 6)
        .add(engraved(box(band.inset(-8), 6), 1.6));
    return frieze;
}

// The ossuary: a stone chest with carved skulls at its corners, locked with a keyhole shaped for bone. Open, it holds
// only the lantern: no loose bones lie in it to be taken for something to pick up.
Prop ossuaryChest() {
    Prop chest = reliquary(tombMarble.darker(0.1), nightIron);
    for (const double x : {-150.0, 150.0}) chest.body.icon("death-skull", around({x, 100}, 40), bone.darker(0.2));
    return chest;
}

// The lamp that burns for ever before the tomb, a bronze bowl on a column, with a hook for a lantern beside it.
Prop eternalFlame() {
    Picture body;
    body.contactShadow({0, 166}, 240)
        .column(box({-26, -20, 52, 186}), tombMarble.darker(0.1), 2)
        .plate({-44, 140, 88, 26}, tombMarble.darker(0.2), 3)
        .solid(svg("M-70-60H70Q60-10 0-10Q-60-10-70-60z"), tombBronze, 2)
        .glow(around({0, -110}, 200, 200), firelight.faded(0.6))
        .solid(svg("M0-150Q-26-100 0-62Q26-100 0-150z"), amber, 1.2)
        .solid(svg("M0-130Q-10-96 0-70Q10-96 0-130z"), lemon, 0.8)
        .add(bracket({110, -20}), {30, -130});
    return {.body = body,
            .face = around({140, -70}, 110, 120),
            .faceOnLeaf = false,
            .cavity = around({140, -70}, 110, 120)};
}

// The stair down to the catacombs, a black mouth in the floor behind a low arch, with a bracket for a lantern. Lit,
// its steps come out of the dark.
Prop catacombStair() {
    Picture body;
    body.add(masonry({-230, -160, 460, 320}, 6, 6, tombMarble.darker(0.45)))
        .fill(archway({-130, -110, 260, 270}, 90), rgb(0x06050A))
        .stroke(archway({-130, -110, 260, 270}, 90), tombMarble.base, 6)
        .add(bracket({60, 20}), {116, -56});
    Picture steps;
    steps.fill(archway({-130, -110, 260, 270}, 90), rgb(0x2A1C12));
    for (int step = 0; step < 6; ++step)
        steps.plate({-120 + step * 10.0, 130 - step * 34.0, 240 - step * 20.0, 26}, stone.darker(0.2 + step * 0.08), 2,
                    1.2);
    steps.glow(around({0, 40}, 260, 260), lanternLight.faded(0.4));
    return {.body = body,
            .contents = steps,
            .leaves = {fading(Picture().fill(archway({-130, -110, 260, 270}, 90), rgb(0x06050A)))},
            .face = around({176, 10}, 100, 120),
            .faceOnLeaf = false,
            .cavity = around({0, 60}, 180, 120)};
}

// The nine squares of the founder's arms: a shield with the raven between the moon and the rose, on the tomb's lid.
Picture foundersArms() {
    Picture arms;
    arms.fill(box({0, 0, 300, 300}), radial({150, 120}, 220, tombMarble.light, tombMarble.dark))
        .stroke(box({0, 0, 300, 300}), tombBronze.base, 10)
        .solid(svg("M60 40H240V150Q240 240 150 276Q60 240 60 150z"), violetStone, 3)
        .stroke(svg("M60 150H240M150 40V276"), gold.base, 4)
        .icon("raven", around({150, 110}, 110), ink)
        .icon("moon", around({100, 200}, 60), silver)
        .icon("rose", around({200, 200}, 60), ruby)
        .icon("crown", around({150, 20}, 60, 36), gold);
    // A jewel of its own colour in each corner, so that the four corner squares, alike but for where their shield
    // edge runs, read apart at a glance.
    const std::pair<Point, Material> jewels[] = {
        {{30, 30}, emerald}, {{270, 30}, sapphire}, {{30, 270}, lemon}, {{270, 270}, ruby}};
    for (const auto& [corner, jewel] : jewels) arms.ball(corner, 17, jewel, 2.5);
    return arms;
}

Symbols lidSquares() {
    return cutUp(foundersArms(), 3, 3, tombMarble);
}

// The founder's tomb: a marble chest whose lid carries his arms in nine squares, its lip cracked open at the left
// where a bar can be set in to prise it. Open, the raven seal lies on the shroud inside.
Prop foundersTomb(const Shift& lidPuzzle) {
    Picture body;
    body.contactShadow({0, 166}, 470)
        .add(masonry({-220, 70, 440, 96}, 5, 2, tombMarble.darker(0.15)))
        .stroke(box({-220, 70, 440, 96}), ink, 2);
    for (const double x : {-150.0, 150.0})
        body.add(carved("death-skull", around({x, 118}, 50, 50), tombMarble.darker(0.15)));
    body.add(carved("hourglass", around({0, 118}, 50, 50), tombMarble.darker(0.15)));
    Picture inside;
    inside.recess({-200, 36, 400, 40}, ebony, 3).fill(box({-190, 42, 380, 30}), painted(0xD8D0C0).base.faded(0.6));
    // The lid is tall enough for the arms' squares to be read, and the arms lie just where the board lays them.
    const Rect face{-150, -186, 300, 234};
    Picture lid;
    lid.solid(box({-230, -196, 460, 252}, 6), tombMarble, 2.4)
        .add(engraved(box({-218, -184, 436, 228}, 4), 2))
        .recess(face.inset(-2), tombMarble.darker(0.3), 4)
        .add(Picture().fit(foundersArms(), shiftGrid(lidPuzzle, face)))
        .solid(box({-236, 52, 472, 20}, 3), tombMarble.darker(0.1), 2);
    for (const double x : {-190.0, 190.0})
        lid.add(carved("rose", around({x, -110}, 50, 50), tombMarble))
            .add(carved("moon", around({x, -20}, 46, 46), tombMarble));
    // The crack under the lip, where the bar goes in.
    lid.fill(svg("M-226 66L-120 60L-116 70L-226 72z"), ink);
    return {.body = body,
            .contents = inside,
            .leaves = {sliding(lid, {0, -52})},
            .face = face,
            .cavity = around({0, 56}, 200, 36)};
}

// The crypt door at the back of the mausoleum: bronze, with the family's four seals to be set in a ring round its
// raven. Open, steps go down into a violet light.
Prop cryptDoor() {
    return cryptDoorway(Picture()
                            .solid(circle({0, -10}, 112), tombBronze.darker(0.15), 2)
                            .icon("raven", around({0, -10}, 70), ink.faded(0.7)),
                        mausoleumStone.darker(0.2), tombBronze, tombMarble.darker(0.1));
}

void drawMausoleum(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, mausoleumStone},
                  .floor = {Pattern::Chequer, painted(0x4A4458)},
                  .ceiling = Ceiling::Vault,
                  .trim = tombMarble.darker(0.2),
                  .table = tombMarble.darker(0.2),
                  .light = moonGlow,
                  .lamp = {359, 120},
                  .gloom = 0.84};
    room.leftWall.add(window({.kind = WindowKind::Arched, .width = 40, .height = 110, .frame = nightIron}), {70, 150});
    room.rightWall.add(cobweb(60), {0, 60});
    room.lamps.add(lightShaft(160, {200, 470}, moonGlow), {80, 150});
    ScreenArt& scene = art.scene("main2", interior(room));
    scene.add(banner("raven", plum, 120), {160, 120});
    scene.add(banner("raven", plum, 120), {560, 120});
    // Urns on pedestals either side of the crypt door, with a mourning angel carved over each.
    for (const double x : {250.0, 468.0}) {
        scene.add(carved("angel-wings", around({x, 150}, 60, 50), mausoleumStone));
        scene.add(Picture()
                      .contactShadow({0, 0}, 70)
                      .column(box({-18, -70, 36, 70}), mausoleumStone.lighter(0.15), 1.6)
                      .plate({-26, -78, 52, 10}, mausoleumStone.lighter(0.25), 2)
                      .add(amphora(tombMarble.darker(0.1)), {0, -112}, 0.8),
                  {x, 330});
    }
    scene.add(candles(), {268, 360}, 0.8);
    scene.add(candles(), {500, 368}, 0.7);
    scene.add(ivy(60, 90, moss, 4), {40, 130});
    scene.onWall("zoom13", {359, 206}, 170,
                 {cryptDoor(), hollows({{0.5, 0.14}, {0.86, 0.5}, {0.5, 0.86}, {0.14, 0.5}}, 0, 92,
                                       {"moon", "rose", "evil-bat", sealRaven})});
    scene.onWall("zoom8", {170, 200}, 100, skullFrieze(codes.ossuary));
    scene.onFloor("zoom9", {170, 400}, 130, {ossuaryChest(), keyhole(-90), dials(codes.ossuary)});
    scene.onFloor("zoom10", {600, 390}, 110, Subject(eternalFlame(), tool(Motion::Hold, lanternPlace(false))));
    scene.onFloor("zoom12", {380, 440}, 190,
                  {foundersTomb(art.puzzle<Shift>("zoom12")), shiftBoard(lidSquares()),
                   Fitting(inlay(-4, 130)).in(around({-168, 64}, 150, 46))});
    scene.onWall("zoom11", {620, 220}, 110, Subject(catacombStair(), inlay(0, 100, lanternPlace(true))));
    scene.passage("main3", {620, 250}, Sign::Down, {580, 190, 80, 90});
    scene.passage("main1", {40, 300}, Sign::Left, {10, 240, 60, 120});
    art.screen("zoom11").passage("main3", {359, 290}, Sign::Down, {260, 180, 200, 200});
}

// ---- The catacombs

// A wall of twelve burial niches, each closed by a plaque face to the wall; the families' plaques turn to show their
// emblems, and the wall's keystone niche opens when all four families are found.
Prop nicheWall() {
    Picture body;
    body.add(masonry({-236, -166, 472, 332}, 8, 7, catacombRock.darker(0.2)))
        .fill(archway({-226, -166, 452, 300}, 60), ink.faded(0.55))
        .stroke(archway({-226, -166, 452, 300}, 60), catacombRock.darker(0.45).base, 4);
    Picture keystone;
    keystone.plate({-40, 120, 80, 44}, catacombRock, 3).icon("death-skull", around({0, 142}, 30), bone.darker(0.2));
    return {.body = body,
            .contents = compartment({-40, 120, 80, 44}, ebony),
            .leaves = {sinking(keystone)},
            .face = {-220, -150, 440, 260},
            .faceOnLeaf = false,
            .cavity = around({0, 142}, 80, 44)};
}

// The old plan of the catacombs, cut in dark stone: pale passages from the stair at the top left, by the chamber of
// the skull, the candle and the bones, to the chamber of the rose at the right.
Picture passagePlan() {
    Picture plan;
    plan.fill(box({0, 0, 300, 300}),
              radial({150, 150}, 230, catacombRock.darker(0.3).base, catacombRock.darker(0.6).base));
    const Path tunnels = svg("M40 50H250M150 50V250M150 150H250M150 250H50M50 50V150");
    plan.stroke(tunnels, ink, 36).stroke(tunnels, bone.darker(0.15).base, 26);
    const std::pair<Point, double> chambers[] = {
        {{40, 50}, 34}, {{250, 50}, 28}, {{50, 150}, 28}, {{250, 150}, 38}, {{50, 250}, 28}};
    for (const auto& [centre, radius] : chambers)
        plan.fill(circle(centre, radius + 5), ink).fill(circle(centre, radius), bone.darker(0.15).base);
    plan.glow(around({250, 150}, 110, 110), ruby.light.faded(0.5))
        .icon("stairs", around({40, 50}, 44), ink.faded(0.8))
        .icon("rose", around({250, 150}, 60), ruby)
        .icon("death-skull", around({50, 250}, 40), ink.faded(0.8))
        .icon("candle-flame", around({250, 50}, 40), amber.darker(0.2))
        .icon("spider-web", around({150, 250}, 56), ink.faded(0.45))
        .icon("crossed-bones", around({50, 150}, 40), ink.faded(0.7));
    return plan.stroke(box({0, 0, 300, 300}), tombBronze.base, 8);
}

Symbols planTiles() {
    Symbols tiles = cutUp(passagePlan(), 3, 3, catacombRock);
    tiles[8] = Picture();
    return tiles;
}

// The slab of the plan, set into the floor; laid whole, its rose chamber gives up what was kept there.
Prop planSlab() {
    Picture body;
    body.contactShadow({0, 160}, 440).plate({-180, -160, 360, 320}, catacombRock.darker(0.3), 6);
    return {.body = body,
            .contents = Picture(),
            .face = {-150, -150, 300, 300},
            .faceOnLeaf = false,
            .cavity = around({100, 0}, 90, 90)};
}

// The sarcophagus of the lord's grandmother in the catacombs, her family's shapes cut round its dials.
Prop grandmothersSarcophagus() {
    Prop coffin = stoneChest(catacombRock.lighter(0.1), nightIron);
    coffin.body.icon("evil-bat", around({-180, 100}, 40), catacombRock.darker(0.4))
        .icon("evil-bat", around({180, 100}, 40), catacombRock.darker(0.4));
    return coffin;
}

// Bones heaped in a low niche, and laid across them an iron bar. The torch beside it lights the niche's back, so that
// the dark bar stands out against the stone, seen from across the catacombs.
Prop boneNiche() {
    const Path hollow = archway({-180, -100, 360, 250}, 80);
    Picture body;
    body.add(masonry({-230, -150, 460, 300}, 6, 5, catacombRock.darker(0.25)))
        .fill(hollow, downwards(around({0, 25}, 360, 250), catacombRock.darker(0.2).base, rgb(0x2A1E16)));
    for (int k = 0; k < 9; ++k)
        body.icon(k % 3 == 0 ? "death-skull" : "crossed-bones", around({-140 + k * 34.0, 110 - (k % 2) * 14.0}, 50),
                  bone.darker(0.15 + (k % 3) * 0.1));
    return {.body = body, .face = around({0, 20}, 300, 140), .cavity = around({0, 20}, 320, 140)};
}

void drawCatacombs(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::RoughStone, catacombRock},
                  .floor = {Pattern::Earth, graveEarth},
                  .ceiling = Ceiling::Vault,
                  .trim = catacombRock.darker(0.3),
                  .table = catacombRock.darker(0.3),
                  .light = lanternLight,
                  .lamp = {120, 180},
                  .gloom = 0.86};
    room.rightWall.add(cobweb(60), {0, 60});
    room.leftWall.add(hangingRoots(100, 100, 3), {20, 40});
    // The lantern hung at the foot of the stair throws its warm light across the bones.
    room.lamps.add(Picture().glow(around({150, 200}, 420, 320), lanternLight.faded(0.28)));
    room.lamps.add(Picture().glow(around({700, 190}, 140, 140), firelight.faded(0.3)));
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.add(stairs(stone, 6).picture, {80, 330});
    scene.add(lanternPicture(true), {130, 140}, 0.6);
    scene.add(cobweb(70), {600, 100});
    // The walls are lined with the bones of the old dead: skulls in rows on shelves of their stacked long bones.
    for (int row = 0; row < 2; ++row) {
        Picture rank;
        rank.recess({0, 0, 252, 38}, catacombRock.darker(0.6), 3);
        for (int k = 0; k < 9; ++k)
            rank.icon(k % 2 == row ? "death-skull" : "crossed-bones", around({14 + k * 28.0, 20}, 28),
                      bone.darker(0.25 + 0.05 * (k % 3)));
        rank.plate({-6, 36, 264, 8}, catacombRock.darker(0.2), 2, 1.2);
        scene.add(rank, {330, 250 + row * 46.0});
    }
    scene.add(hangingRoots(120, 80, 6), {420, 40});
    scene.add(wallTorch(), {700, 180}, 0.8);
    scene.onWall("zoom14", {250, 200}, 160,
                 {nicheWall(), pairBoard(iconSymbols({"hourglass", "dove", "candlebright", "scythe"},
                                                     {sandstone, paper, amber, steel}),
                                         4, icon("death-skull", bone), catacombRock)});
    scene.flat("zoom15", {410, 430}, 160, {planSlab(), tileBoard({.faces = planTiles(), .columns = 3})});
    scene.onFloor("zoom16", {560, 390}, 150, {grandmothersSarcophagus(), dials(codes.sarcophagus)});
    scene.onWall("zoom17", {580, 196}, 130, boneNiche());
    scene.passage("main2", {80, 220}, Sign::Up, {40, 170, 90, 100});
}

// ---- Inner views

// The burial register open at the family's page: the tree of four generations from the founder, each with the shape
// on his shield.
Picture familyTree(const Code& code) {
    Picture tree;
    tree.add(motifBadge(code.motif), {-150, -60}, 0.3);
    tree.stroke(line({-120, 0}, {120, 0}), ink.faded(0.6), 3);
    for (int place = 0; place < 4; ++place) {
        const double x = -120 + place * 80.0;
        tree.ball({x, 0}, 32, vellum.darker(0.1), 1.6)
            .fit(code.symbol(place), around({x, 0}, 44, 44))
            .text(std::to_string(place + 1), around({x, 48}, 24), {.size = 18, .color = ink});
    }
    return tree;
}

Prop registerPages(const Code& code) {
    return book(registerCalf, gold).showing(familyTree(code)).opened();
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", registerPages(codes.sarcophagus));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.chest = art.code("zoom3", letters("ADELMORSTU"), icon("tombstone", graveStone)),
                      .gate = art.code("zoom7", digits(10), icon("hourglass", sandstone)),
                      .ossuary = art.code("zoom9", runes(8), icon("death-skull", bone)),
                      .sarcophagus = art.code("zoom16", shapes(8), icon("family-tree", moss))};
    drawChurchyard(art, codes);
    drawMausoleum(art, codes);
    drawCatacombs(art, codes);
    drawInnerViews(art, codes);
    art.hint(12, firstMoveHint(planTiles(), art.puzzle<GapSlide>("zoom15").rules().start, 3, 8, 9, art.goal("zoom15")));
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level08
