// The last night: through the crypt door into the vault under the mausoleum, the family's hidden chapel beside it and
// the lord's tomb beyond, where the Violet Heart is set whole again and Silas, who came back for it, is found out.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "art/texts.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/fixture_art.h"
#include "levels/hv/level09/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::hv::level09 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material vaultStone = painted(0x4A4060);
constexpr Material chapelStone = painted(0x6A5A84);
constexpr Material tombMarble = painted(0xC4BCD4);
constexpr Material tombBronze = painted(0x8A6A3A);
constexpr Material heartViolet = painted(0x8A3AC8);
constexpr Material altarCloth = painted(0x5A1E4A);
constexpr Material nightSky = painted(0x1E1A4A);
constexpr Material waxRed = painted(0x9A2A3A);
constexpr Material vaultFloorStone = painted(0x3A3448);
constexpr Color candleLight = rgb(0xFFD08A);
constexpr Color violetLight = rgb(0xB070F0);

// Silas Holvane, the lord's nephew: dark-coated, his hair slicked back, his look sly.
constexpr people::Person silas{.build = people::Build::Slim,
                               .hair = people::Hair::Short,
                               .hairColor = ebony,
                               .whiskers = people::Whiskers::Moustache,
                               .coat = people::Coat::Suit,
                               .coatColor = painted(0x1E1A2A),
                               .trousers = painted(0x1A1624),
                               .trim = painted(0x6A2A8A)};

struct Codes {
    Code strongbox, altar, reliquary, tomb, door;
};

// A clue on its prop, with the badge that it shares with its lock on the prop's front, clear of the haze that hides
// the clue from across the room: from there it reads as a clue to go and look at, and for which lock. The badge's
// place and size are in the clue's own units.
Prop showingBadged(const Prop& prop, const Picture& clue, const Code& code, Point badge, double size) {
    const Pose into = fitting(clue.bounds(), prop.cavity);
    Prop shown = prop.showing(clue);
    shown.front.fit(motifBadge(code.motif), around(into.matrix()(badge), size * into.scaleX));
    return shown;
}

// A clue of the chapel painted on a pale panel of its own within a gilt frame, on a ground that is not paper: from
// across the room the panel in shade is what shows, framed as it is in the close-up, and not a blank over the ground.
// `room` is how far the panel reaches past the clue on each side: left, top, right, bottom.
Prop showingPanelled(Prop prop, const Picture& clue, const Code& code, Point badge, double size, Rect room) {
    const Rect drawn = clue.bounds();
    const Rect area{drawn.x - room.x, drawn.y - room.y, drawn.w + room.x + room.w, drawn.h + room.y + room.h};
    const Picture panel = Picture().fill(box(area, 6), paper.light).add(clue);
    const Pose into = fitting(panel.bounds(), prop.cavity);
    const Point from = into.matrix()(Point{area.x, area.y});
    const Point to = into.matrix()(Point{area.right(), area.bottom()});
    prop.body.stroke(box(Rect{from.x, from.y, to.x - from.x, to.y - from.y}.inset(-5), 8), gold.base, 6);
    return showingBadged(prop, panel, code, badge, size);
}

// The code for a clue picture that draws no badge of its own, where the prop wears the badge instead.
Code unbadged(Code code) {
    code.motif = {};
    return code;
}

// ---- Items

// The taper's flame, over its wick.
const Path taperFlame = svg("M0-92Q-12-72 0-58Q12-72 0-92z");
constexpr Point taperWick{0, -60};

// The taper on its brass drip pan, and, lit, its flame without the light that it sheds.
Picture taperShape(bool lit) {
    Picture candle;
    candle.roller(box({-9, -50, 18, 110}, 4), paper.darker(0.05), 1.6)
        .stroke(line({0, -50}, taperWick), ink, 2.4)
        .solid(svg("M-24 60H24L18 72H-18z"), brass, 1.4);
    if (lit) candle.solid(taperFlame, amber, 1);
    return candle;
}

Picture taperPicture(bool lit) {
    Picture candle;
    if (lit) candle.glow(around({0, -66}, 90, 76), candleLight.faded(0.7));
    return candle.add(taperShape(lit));
}

Picture chapelKeyPicture() {
    return Picture()
        .roller(box({-20, -5, 80, 10}, 4), nightIron, 1.6)
        .solid(svg("M48 4H56V20H48zM34 4H42V14H34z"), nightIron, 1.4)
        .solid(lancet(around({-34, 0}, 40, 50)), nightIron, 1.8)
        .fill(lancet(around({-34, 2}, 18, 26)), ink.faded(0.8));
}

Picture tombKeyPicture() {
    return Picture()
        .roller(box({-18, -5, 80, 10}, 4), gold, 1.6)
        .solid(svg("M50 4H58V22H50zM36 4H44V14H36z"), gold, 1.4)
        .solid(circle({-32, 0}, 24), gold, 1.8)
        .icon("coffin", around({-32, 0}, 30), ink.faded(0.8));
}

Picture signetPicture() {
    return Picture()
        .stroke(circle({0, 16}, 34), gold.dark, 14)
        .stroke(circle({0, 16}, 34), gold.base, 9)
        .solid(box({-28, -52, 56, 44}, 8), gold, 2)
        .icon("raven", around({0, -30}, 34), ink.faded(0.8));
}

Picture crownPicture() {
    return Picture().icon("jewel-crown", around({}, 130), gold).ball({0, -6}, 10, heartViolet, 1);
}

Picture sceptrePicture() {
    return Picture().icon("winged-scepter", around({}, 140), gold).ball({0, -40}, 9, heartViolet, 1);
}

Picture gemPicture() {
    return Picture()
        .glow(around({}, 140, 140), violetLight.faded(0.6))
        .solid(svg("M0 56L-52-6L-30-44H30L52-6z"), heartViolet, 2)
        .stroke(svg("M-52-6H52M-30-44L0-6L30-44M0-6V56M-14-6L0 56L14-6"), heartViolet.light.faded(0.7), 2);
}

// The pendant's heart of gold, and the socket in its middle where the gem sits.
const Path heartOutline = svg("M0 62L-58 0Q-76-30-56-52Q-28-74 0-44Q28-74 56-52Q76-30 58 0z");
const Path heartSocket = svg("M0 40L-38 0Q-50-20-36-34Q-18-48 0-26Q18-48 36-34Q50-20 38 0z");

// The ring at the heart's cleft that it hangs by, half behind the lobes that it passes between.
Picture bail() {
    return Picture().stroke(circle({0, -60}, 16), gold.dark, 9).stroke(circle({0, -60}, 16), gold.base, 5);
}

// The empty setting of the pendant: a gold heart of claws on its ring, its middle an open socket.
Picture settingPicture() {
    return Picture().add(bail()).solid(heartOutline, gold, 2.2).fill(heartSocket, ink.faded(0.85));
}

// The Violet Heart: the great gem set in its heart of gold.
Picture heartPicture() {
    return Picture()
        .glow(around({0, -6}, 180, 180), violetLight.faded(0.7))
        .add(bail())
        .solid(heartOutline, gold, 2.2)
        .solid(heartSocket, heartViolet, 1.6)
        .stroke(svg("M-30-20L0 34L30-20M0-26V34"), heartViolet.light.faded(0.7), 2);
}

void drawItems(LevelArt& art) {
    art.item(taper, taperPicture(false));
    art.item(litTaper, taperPicture(true));
    art.item(chapelKey, chapelKeyPicture());
    art.item(signet, signetPicture());
    art.item(crown, crownPicture());
    art.item(sceptre, sceptrePicture());
    art.item(tombKey, tombKeyPicture());
    art.item(violetGem, gemPicture());
    art.item(heartSetting, settingPicture());
    art.item(violetHeart, heartPicture());
}

// ---- The crypt vault

// A relief of the pendant cut in the vault's wall, each of its four facets set with a coloured stone and numbered.
Prop facetRelief(const Code& code) {
    Picture body;
    body.dropShadow(box({-220, -150, 440, 300}, 6), 6).plate({-220, -150, 440, 300}, tombMarble.darker(0.25), 6);
    Picture face;
    face.solid(svg("M0 130L-150-10Q-190-80-140-120Q-70-160 0-90Q70-160 140-120Q190-80 150-10z"), tombMarble.darker(0.1),
               2.4)
        .add(engraved(svg("M0 110L-126-10Q-160-70-120-100Q-64-132 0-70Q64-132 120-100Q160-70 126-10z"), 2));
    const Point places[] = {{-96, -60}, {-32, -20}, {32, -20}, {96, -60}};
    for (int place = 0; place < 4; ++place) {
        face.ball(places[place], 30, tombMarble.lighter(0.1), 1.4)
            .fit(code.symbol(place), around(places[place], 44, 44))
            .ball(places[place] + Point{0, 46}, 12, vaultStone, 1.2)
            .text(std::to_string(place + 1), around(places[place] + Point{0, 46}, 20), {.size = 16, .color = white});
    }
    return showingBadged({.body = body, .face = {-210, -140, 420, 280}, .cavity = {-210, -140, 420, 280}}, face, code,
                         {0, 72}, 52);
}

// The family's strongbox, iron bound in gold; its lock is sealed until the lord's ring is pressed into it.
Prop vaultStrongbox() {
    return strongbox(nightIron, gold);
}

// The ring's place in the strongbox's lock: its hollow, large on the box's front, with the raven of its bezel chalked
// in, so that across the vault it reads as a signet ring's and not as a padlock's.
Picture signetPlace() {
    const Picture ring = signetPicture();
    const Pose asItem = fitting(ring.bounds(), around({}, 100));
    return Picture()
        .add(hollowFor(Picture().add(ring, asItem)))
        .add(chalkedIcon("raven"), asItem.matrix()(Point{0, -30}), 0.36 * asItem.scaleX);
}

// The mosaic of the vault's floor: the raven in a ring of the family's violet under a crown.
Picture floorMosaic() {
    Picture mosaic;
    mosaic.fill(box({0, 0, 300, 300}), radial({150, 150}, 220, chapelStone.light, vaultFloorStone.dark))
        .stroke(circle({150, 150}, 120), heartViolet.base, 14)
        .stroke(circle({150, 150}, 120), gold.base, 3)
        .icon("raven", around({150, 160}, 140), ink)
        .icon("crown", around({150, 58}, 70, 44), gold)
        .icon("moon", around({60, 250}, 50), silver)
        .icon("rose", around({240, 250}, 50), ruby)
        .icon("bat", around({60, 50}, 50), painted(0x8A8AA0))
        .icon("gem-pendant", around({240, 50}, 50), heartViolet)
        // The ring's sides carry motifs of their own, so that its two side slabs are not taken for each other.
        .icon("hourglass", around({50, 150}, 44), gold)
        .icon("fleur-de-lys", around({250, 150}, 44), silver);
    return mosaic.stroke(box({0, 0, 300, 300}), tombBronze.base, 8);
}

Symbols floorSlabs() {
    return cutUp(floorMosaic(), 3, 3, vaultFloorStone);
}

Prop floorPanel() {
    Picture body;
    body.contactShadow({0, 160}, 440).plate({-180, -160, 360, 320}, vaultFloorStone.darker(0.2), 6);
    return {.body = body,
            .contents = compartment(around({0, 0}, 90, 90), ebony),
            .face = {-150, -150, 300, 300},
            .faceOnLeaf = false,
            .cavity = around({0, 0}, 90, 90)};
}

// A recess in the vault's wall where a taper was left on an iron pricket.
Prop taperNiche() {
    Picture body;
    body.add(masonry({-200, -150, 400, 300}, 5, 5, vaultStone))
        .fill(archway({-110, -110, 220, 230}, 90), rgb(0x120C1A))
        .plate({-120, 100, 240, 16}, vaultStone.lighter(0.15), 2);
    return {.body = body, .face = around({0, 10}, 200, 160), .cavity = around({0, 30}, 160, 140)};
}

// The low door to the hidden chapel, set in a pointed arch of the vault's stone: the chapel that it leads to is carved
// in the arch's head, over the door, as a mason marks a way.
Prop chapelDoor() {
    Prop doorway = door(painted(0x3A2A22), nightIron);
    const Material archStone = vaultStone.lighter(0.3);
    Picture arch;
    arch.solid(svg("M-184 170V-170Q-184-290 0-340Q184-290 184-170V170z"), archStone, 3)
        .add(engraved(svg("M-184-170H184M-184-60H-148M148-60H184M-184 50H-148M148 50H184"), 1.5))
        .solid(svg("M-158-172Q-158-272 0-312Q158-272 158-172z"), archStone.lighter(0.15), 2)
        .add(carved("church", around({0, -236}, 100, 84), archStone));
    doorway.body = arch.add(doorway.body);
    return doorway;
}

// The last door out of the crypt, the family's bronze door with a hollow cut to the heart's shape in its head and a
// panel below for its six bosses.
Prop lastDoorProp() {
    return cryptDoorway(Picture()
                            .solid(circle({0, -100}, 50), tombBronze.darker(0.15), 2)
                            .add(engraved(box({-130, -56, 260, 182}, 8), 1.6)),
                        vaultStone.darker(0.1), tombBronze, tombMarble.darker(0.1), 250);
}

// The closing words over the open door.
ClipArt closingWords() {
    const Rect strip = around({}, 520, 110);
    return textClip("closing_hv9", strip.inset(10), {.size = 20, .color = paper.light, .wraps = true},
                    Picture().dropShadow(box(strip, 10), 4).plate(strip, plum, 10, 1.6));
}

Symbols doorBosses() {
    return iconSymbols({"raven", "moon", "rose", "bat", "crown", "gem-pendant"},
                       {painted(0x2A2238), silver, ruby, painted(0x8A8AA0), gold, heartViolet});
}

// The old dead of the family on the vault's side walls: two shelves of walled-up niches, each with its skull carved.
Picture buriedShelves() {
    Picture shelves;
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 2; ++k) {
            const Rect slot{k * 52.0, row * 70.0, 44, 56};
            shelves.recess(slot, vaultStone.darker(0.4), 3)
                .plate(slot.inset(5), tombMarble.darker(0.35), 2, 1)
                .icon("death-skull", around(slot.centre(), 20), tombMarble.darker(0.6));
        }
    }
    return shelves;
}

void drawVault(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Brick, vaultStone},
                  .floor = {Pattern::Flagstones, vaultFloorStone},
                  .ceiling = Ceiling::Vault,
                  .trim = tombMarble.darker(0.3),
                  .table = tombMarble.darker(0.3),
                  .light = violetLight,
                  .lamp = {359, 150},
                  .gloom = 0.86};
    room.rightWall.add(cobweb(60), {0, 60});
    room.leftWall.add(buriedShelves(), {30, 150});
    room.rightWall.add(buriedShelves(), {30, 150});
    // The violet light of the last door. No flame burns down here: the only one to light the taper by is the
    // sanctuary lamp in the chapel.
    room.lamps.add(Picture().glow(around({360, 200}, 420, 300), violetLight.faded(0.25)));
    ScreenArt& scene = art.scene("main1", interior(room));
    for (const double x : {232.0, 486.0}) scene.add(pillar(vaultStone.lighter(0.2), 250), {x, 330}, 0.9);
    scene.add(banner("raven", plum, 110), {150, 110});
    scene.add(banner("gem-pendant", plum, 110), {570, 110});
    scene.onWall(
        "zoom6", {359, 196}, 180,
        {lastDoorProp(), Fitting(inlay(0, 70)).in(around({0, -100}, 80, 80)).kept(),
         Fitting(keyBoard(codes.door,
                          {.form = KeyBoard::Form::Round, .columns = 3, .size = 58, .keys = tombBronze, .lamps = true}))
             .in({-120, -50, 240, 170})});
    scene.onWall("zoom1", {160, 210}, 100, facetRelief(codes.strongbox));
    scene.onFloor("zoom2", {560, 400}, 120, {vaultStrongbox(), inlay(0, 125, signetPlace()), dials(codes.strongbox)});
    scene.flat("zoom3", {330, 430}, 150, {floorPanel(), tileBoard({.faces = floorSlabs(), .columns = 3})});
    scene.onWall("zoom4", {590, 220}, 80, taperNiche());
    scene.onFloor("zoom5", {86, 384}, 172, {chapelDoor(), keyhole(-90)});
    scene.passage("main2", {90, 250}, Sign::Left, {50, 200, 80, 140});
    art.screen("zoom5").passage("main2", {359, 200}, Sign::Up, {260, 100, 200, 200});
    // Once the door has opened, the Violet Heart stands on the step beyond it, at home.
    art.screen("zoom6").extras().put(heartPicture(), "homed").at({viewRect.w / 2, 224}, 0.5).untouchable();
    art.screen("zoom6").extras().put(closingWords(), "closing").at({viewRect.w / 2, 360});
}

// ---- The hidden chapel

// The badge of the chapel's heavens: three gold stars on a disc of the ceiling's night blue. Gold stars on the badge's
// own pale ground ran together, seen across the chapel, into a sun or a cog.
Picture heavensMotif() {
    return Picture()
        .solid(circle({}, 50), nightSky, 2)
        .solid(star({-10, -8}, 13, 32, 5), gold.lighter(0.2), 1.6)
        .solid(star({24, 18}, 7, 18, 5, 12), gold.lighter(0.2), 1.4)
        .solid(star({-14, 30}, 5, 13, 5, -10), gold.lighter(0.2), 1.2);
}

// The chapel's painted ceiling: four signs of the heavens among gold stars, in the order that the ribs number them.
Prop zodiacCeiling(const Code& code) {
    Picture body;
    body.plate({-230, -150, 460, 300}, nightSky, 6);
    for (int star = 0; star < 24; ++star)
        body.icon("star-formation", around({-210.0 + (star * 73) % 420, -130.0 + (star * 47) % 260}, 14),
                  gold.light.faded(0.5));
    // The badge stands over the signs, as on a crest.
    const Picture signs = clueRow(unbadged(code));
    const Rect row = signs.bounds();
    return showingPanelled({.body = body, .face = {-200, -120, 400, 240}, .cavity = {-200, -120, 400, 240}}, signs,
                           code, {row.centre().x, row.y - 44}, 66, {18, 84, 18, 18});
}

// The family's arms carved over the reliquary: four quarters, each with its shape, numbered as they are read.
Prop coatOfArms(const Code& code) {
    Picture body;
    body.dropShadow(box({-200, -160, 400, 320}, 6), 6).plate({-200, -160, 400, 320}, chapelStone, 6);
    Picture shield;
    shield.solid(svg("M-130-120H130V10Q130 110 0 150Q-130 110-130 10z"), violetStone, 3)
        .stroke(svg("M-130 0H130M0-120V150"), gold.base, 4);
    const Point places[] = {{-62, -60}, {62, -60}, {-62, 56}, {62, 56}};
    for (int place = 0; place < 4; ++place)
        shield.fit(code.symbol(place), around(places[place], 64, 64))
            .ball(places[place] + Point{-44, -38}, 12, plum, 1)
            .text(std::to_string(place + 1), around(places[place] + Point{-44, -38}, 20), {.size = 16, .color = white});
    // The badge is set in the shield's foot.
    return showingPanelled({.body = body, .face = {-180, -150, 360, 300}, .cavity = {-170, -136, 340, 272}}, shield,
                           code, {0, 112}, 44, {16, 40, 16, 4});
}

// The chapel's altar: a stone table under a violet cloth, its front a locked panel.
Prop chapelAltar() {
    const Material rock = painted(0x8A6A9A);
    Prop altar = stoneChest(rock, gold);
    altar.body.icon("star-formation", around({-160, 90}, 40), gold).icon("star-formation", around({160, 90}, 40), gold);
    return altar;
}

// The sanctuary lamp, which has burned since the chapel was walled up; the lit taper stands in its bowl.
const Rect lampBowl = around({0, -90}, 140, 120);

Prop sanctuaryLamp() {
    Picture body;
    body.contactShadow({0, 166}, 220)
        .column(box({-22, -20, 44, 186}), tombMarble.darker(0.1), 2)
        .solid(svg("M-64-60H64Q54-10 0-10Q-54-10-64-60z"), tombBronze, 2)
        .glow(around({0, -110}, 200, 200), violetLight.faded(0.5))
        .solid(svg("M0-150Q-26-100 0-62Q26-100 0-150z"), amber, 1.2);
    return {.body = body, .face = lampBowl, .faceOnLeaf = false, .cavity = lampBowl};
}

// The taper is brought up from the right and tipped until its wick is in the lamp's flame, never over the flame; it
// catches there, and is stood up lit in the bowl, where it lies as the lit taper that the player takes.
Fitting litAtTheLamp() {
    return [](Mount& mount) {
        mount.hint = mount.items[taper];
        // It keeps the size at which the lit taper lies in the bowl, drawn from its own picture as the item is.
        const Pose lies = rewardPose(lampBowl, 0, 1);
        const Pose asItem = fitting(taperPicture(true).bounds(), around({}, 100));
        const Pose stood =
            posed({lies.x + lies.scaleX * asItem.x, lies.y + lies.scaleX * asItem.y}, lies.scaleX * asItem.scaleX);
        constexpr Point inTheFlame{0, -78};
        constexpr double tipped = -42;
        const Point wick = posed({}, stood.scaleX, tipped).matrix()(taperWick);
        const Pose lighting = posed(inTheFlame - wick, stood.scaleX, tipped);
        Pose brought = lighting;
        brought.x += 80;
        brought.y += 70;

        const int first = mount.first, reached = first + 8, caught = first + 12, raised = first + 15;
        mount.clip.put(taperPicture(false))
            .at(brought)
            .from(first)
            .move(first, reached, lighting, Ease::QuadOut)
            .until(caught);
        mount.clip.put(taperPicture(true))
            .at(lighting)
            .from(reached + 1)
            .fadeIn(reached + 1, caught)
            .move(raised, mount.acted, stood)
            .until(mount.end - 1);
    };
}

// A prie-dieu before the altar, where the lord's ring was dropped in haste.
Prop prieDieu() {
    Picture body;
    body.contactShadow({0, 150}, 300)
        .plate({-110, -40, 220, 24}, painted(0x3A2A22), 3)
        .column(box({-100, -16, 24, 166}), painted(0x3A2A22), 2)
        .column(box({76, -16, 24, 166}), painted(0x3A2A22), 2)
        .plate({-120, 110, 240, 30}, altarCloth, 6);
    return {.body = body, .face = around({0, 60}, 220, 120), .cavity = around({0, 90}, 200, 60)};
}

// The grille to the lord's tomb, its lock plate marked with a coffin.
Prop tombGate() {
    Prop gateway = gate(nightIron, chapelStone.darker(0.2));
    // The passage beyond is no taller than the gateway, under its piers' caps.
    gateway.contents.fill(box({-90, -112, 180, 262}), rgb(0x120C1A))
        .glow(around({0, 40}, 160, 220), violetLight.faded(0.3));
    return gateway;
}

void drawChapel(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Plaster, painted(0xB8A8C8)},
                  .floor = {Pattern::Chequer, painted(0x8A7A9A)},
                  .ceiling = Ceiling::Vault,
                  .dado = Finish{Pattern::Panelling, painted(0x4A2A22)},
                  .trim = gold,
                  .table = tombMarble.darker(0.2),
                  .light = candleLight,
                  .lamp = {359, 200},
                  .gloom = 0.78};
    room.leftWall.add(window({.kind = WindowKind::Arched, .width = 40, .height = 110, .frame = nightIron}), {70, 150});
    room.rightWall.add(banner("gem-pendant", plum, 110), {100, 190});
    room.lamps.add(Picture().glow(around({359, 280}, 460, 260), candleLight.faded(0.3)));
    ScreenArt& scene = art.scene("main2", interior(room));
    // A lancet of violet glass stands behind the altar, and the walled-up chapel's painted saints either side.
    scene.add(Picture()
                  .fill(lancet({322, 150, 76, 130}), downwards({322, 150, 76, 130}, rgb(0x9A5AD0), rgb(0x3A1A5A)))
                  .stroke(line({360, 160}, {360, 280}), gold.dark, 3)
                  .stroke(line({326, 220}, {394, 220}), gold.dark, 3)
                  .stroke(lancet({322, 150, 76, 130}), gold.base, 4));
    for (const double x : {270.0, 450.0}) scene.add(hangingLantern(60, candleLight), {x, 40}, 0.8);
    scene.onWall("zoom7", {359, 70}, 150, zodiacCeiling(codes.altar));
    scene.onFloor("zoom8", {359, 380}, 170, {chapelAltar(), dials(codes.altar)});
    // Candles burn on the flags at the altar's feet, one cluster at each of its front corners.
    scene.add(candles(), {258, 386}, 0.7);
    scene.add(candles(), {460, 386}, 0.7);
    scene.onWall("zoom9", {180, 190}, 100, coatOfArms(codes.reliquary));
    scene.onFloor("zoom10", {180, 400}, 110, {reliquary(gold.darker(0.1), heartViolet), dials(codes.reliquary)});
    scene.onFloor("zoom11", {520, 370}, 110, Subject(sanctuaryLamp(), litAtTheLamp()));
    scene.onFloor("zoom12", {470, 450}, 90, prieDieu());
    scene.onFloor("zoom13", {640, 360}, 150, {tombGate(), keyhole(-90)});
    scene.passage("main3", {640, 260}, Sign::Right, {600, 200, 80, 120});
    scene.passage("main1", {359, 446}, Sign::Down);
    art.screen("zoom13").passage("main3", {359, 200}, Sign::Right, {280, 100, 160, 200});
}

// ---- The lord's tomb

// A bronze plaque of the eight nights: for each, the emblem of that night over the sign that it left, for the dials
// of the tomb from left to right.
Prop nightsPlaque(const Code& code, std::vector<int> dials) {
    Picture body;
    body.dropShadow(box({-220, -140, 440, 280}, 6), 6).plate({-220, -140, 440, 280}, tombBronze, 6, 2);
    // The badge stands before the nights, at the left.
    const Picture nights = cluePart(unbadged(code), dials);
    const Rect rows = nights.bounds();
    return showingBadged({.body = body, .face = {-200, -120, 400, 240}, .cavity = {-200, -120, 400, 240}}, nights, code,
                         {rows.x - 56, rows.centre().y}, 86);
}

// The lord's tomb, a marble chest. What it holds lies at the back of its hollow, clear of the reels that stand over
// the front's top edge.
Prop lordsTomb() {
    Prop tomb = stoneChest(tombMarble, tombBronze);
    tomb.cavity.h = -36 - tomb.cavity.y;
    return tomb;
}

// The red wax that seals its lid, which only a flame melts away, and under it, on the tomb's front, the chalked outline
// of the lit taper held up to it, its flame in the wax: the place is the taper's, on the marble, and the wax is what it
// works on, so that the red is never taken for the red of a refusal. Around the taper's middle, where it is held.
const Rect waxSealArea = around({0, 45}, 140, 170);

Picture waxSeal() {
    // The size and the place at which the lit taper is held to the wax, from its picture as an item: the outline is
    // just what the taper then covers.
    constexpr double scale = 0.77;
    const Picture wax = Picture()
                            .fill(blob(around({}, 130, 70), 4), waxRed.base)
                            .solid(ellipse(around({}, 64, 40)), waxRed.lighter(0.1), 2);
    // Chalked rays round the flame, so that the outline reads as a lit taper's from across the tomb too.
    Path rays;
    for (const double angle : {-150.0, -115.0, -65.0, -30.0}) {
        const double a = angle * std::numbers::pi / 180;
        const Point centre{0, -75};
        rays.append(line(centre + Point{std::cos(a) * 26, std::sin(a) * 26},
                         centre + Point{std::cos(a) * 44, std::sin(a) * 44}));
    }
    return Picture()
        .add(wax, {0, -62})
        .add(hollowFor(taperShape(true)), {0, -10}, scale)
        .add(chalkedLines(rays, 5), {0, -10}, scale);
}

// A jeweller's case on the tomb's ledge, lined in violet velvet: the crown and the sceptre lie at its ends, and between
// them the pendant's setting is worked on three rings of stones.
Prop settingStand() {
    Picture body;
    body.contactShadow({0, 160}, 460)
        .plate({-236, -150, 472, 310}, painted(0x3A2A22), 10)
        .recess({-222, -136, 444, 282}, painted(0x4A2A6A), 8)
        .add(rivets({-228, -142, 456, 294}, gold, 4));
    for (const double x : {-176.0, 176.0}) body.fill(ellipse(around({x, 0}, 90, 200)), painted(0x5A3A7A).base);
    return {.body = body,
            .contents = Picture(),
            .face = {-226, -136, 452, 272},
            .faceOnLeaf = false,
            .cavity = around({0, 0}, 100, 100)};
}

// The setting's three rings, each with a button to turn it clockwise and one to turn it back, side by side outside it.
Subject settingSubject() {
    constexpr double radius = 50;
    const double across = radius * std::sqrt(3.0) / 2;
    const RingBoard board{
        .faces = counters(iconSymbols({"gem-pendant", "crystal-earrings", "pearl-necklace", "fire-gem", "gems"},
                                      {heartViolet, amethyst, paper, ruby, emerald}),
                          gold),
        .rings = {{{0, -radius + 6}, radius, 180, {64, -96}, amethyst, Point{-64, -96}},
                  {{across, radius / 2 + 6}, radius, 300, {122, 86}, paper, Point{66, 116}},
                  {{-across, radius / 2 + 6}, radius, 60, {-66, 116}, ruby, Point{-122, 86}}},
        .size = 32};
    // The crown and the sceptre lie in the middles of their ovals, each within its own.
    constexpr double oval = (226.0 - 176) / 452;
    return Subject(settingStand(), Fitting(hollows({{oval, 0.5}, {1 - oval, 0.5}}, 0, 70)).kept(),
                   Fitting(ringBoard(board)).in(around({0, 0}, 290, 272)));
}

// Silas in the shadows of the tomb's far arch, come back for the pendant.
Prop silasInShadow() {
    Picture body;
    body.add(masonry({-220, -160, 440, 320}, 5, 6, vaultStone.darker(0.2)))
        .fill(archway({-120, -130, 240, 290}, 100), rgb(0x0A0812))
        .add(people::bust(silas, {.mood = people::Mood::Sly}), {0, 150}, 0.8)
        .glow(around({0, 0}, 200, 260), rgb(0x0A0812).faded(0.3));
    return {.body = body, .face = around({0, 0}, 240, 280), .cavity = around({0, 0}, 240, 280)};
}

// What Silas says from the dark, under his arch.
ClipArt silasWords() {
    const Rect strip = around({}, 520, 90);
    return textClip("silas_hv9", strip.inset(10), {.size = 20, .color = paper.light, .wraps = true},
                    Picture().dropShadow(box(strip, 10), 4).plate(strip, plum, 10, 1.6));
}

void drawTomb(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, tombMarble.darker(0.35)},
                  .floor = {Pattern::Chequer, painted(0x3A3448)},
                  .ceiling = Ceiling::Coffered,
                  .trim = tombBronze,
                  .table = tombMarble.darker(0.3),
                  .light = moonGlow,
                  .lamp = {359, 330},
                  .gloom = 0.88};
    room.rightWall.add(cobweb(60), {0, 60});
    for (Picture* wall : {&room.leftWall, &room.rightWall}) wall->add(sconce(firelight), {70, 150});
    // A cold light falls from a grating high over the tomb.
    room.lamps.add(lightShaft(120, {359, 470}, moonGlow), {359, 20});
    ScreenArt& scene = art.scene("main3", interior(room));
    for (const double x : {260.0, 458.0}) scene.add(pillar(tombMarble.darker(0.2), 260), {x, 330}, 0.9);
    scene.onWall("zoom14", {160, 170}, 100, nightsPlaque(codes.tomb, {0, 1, 2, 3}));
    scene.onWall("zoom15", {560, 170}, 100, nightsPlaque(codes.tomb, {4, 5, 6, 7}));
    scene.onFloor("zoom16", {359, 420}, 220,
                  {lordsTomb(), Fitting(tool(Motion::Hold, waxSeal())).in(waxSealArea),
                   Fitting(dials(codes.tomb, {.columns = 4, .listsFaces = DialStyle::Listing::Beside}))
                       .in(around({0, 77}, 300, 150))});
    scene.onFloor("zoom17", {600, 440}, 110, settingSubject());
    scene.onWall("zoom18", {359, 180}, 120, silasInShadow());
    art.screen("zoom18").extras().put(silasWords(), "words").at({viewRect.w / 2, 352});
    scene.passage("main2", {359, 446}, Sign::Down);
}

// ---- Inner views

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", Prop{.body = Picture().add(settingPicture(), {}, 2.6),
                           .face = around({}, 260, 260),
                           .cavity = around({}, 200, 200)});
    // The back of the pendant, turned over: plain gold, engraved with the order of the last door's bosses.
    Picture back;
    back.dropShadow(svg("M0 200L-190 10Q-240-90-180-150Q-100-214 0-120Q100-214 180-150Q240-90 190 10z"), 8)
        .solid(svg("M0 200L-190 10Q-240-90-180-150Q-100-214 0-120Q100-214 180-150Q240-90 190 10z"), gold, 3)
        .add(engraved(svg("M0 176L-168 8Q-212-82-160-130Q-92-186 0-98Q92-186 160-130Q212-82 168 8z"), 2))
        // Its loop for the chain, caught in the notch between its lobes.
        .stroke(circle({0, -148}, 24), gold.dark, 11)
        .stroke(circle({0, -148}, 24), gold.base, 6)
        .fill(box({-214, -74, 428, 140}, 12), gold.light.faded(0.9))
        .add(engraved(box({-208, -68, 416, 128}, 10), 1.6));
    art.view("iner2", Prop{.body = back, .face = {-206, -66, 412, 124}, .cavity = {-206, -66, 412, 124}}.showing(
                          clueRow(codes.door)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.strongbox = art.code("zoom2", gems(8), icon("gem-pendant", heartViolet)),
                      .altar = art.code("zoom8", zodiac(12), heavensMotif()),
                      .reliquary = art.code("zoom10", shapes(8), icon("raven", violetStone)),
                      .tomb = art.code("zoom16",
                                       std::vector<Symbols>{moonPhases(8), clockHands(12), romanNumerals(8), arrows(8),
                                                            tallies(9), dicePips(6), tools(6), letters("ADELMORSTU")},
                                       icon("coffin", tombMarble)),
                      .door = sequenceOf(art, "zoom6", doorBosses(), heartPicture())};
    drawVault(art, codes);
    drawChapel(art, codes);
    drawTomb(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level09
