// The catalogue of props. Each comment gives how the prop is placed, its size, the size of its face, and how it
// opens. A cavity is dark and at least 220x110 unless the comment says "pale" (symbols can go straight onto it) or
// "small" (at least 130x110: room for a reward, but not for a long clue).
#pragma once

#include <string_view>

#include "art/props/prop.h"

namespace vantorels::art::inline props {

// ---- Safes and steelwork

// Hangs, 370x300, face 280x190; door.
Prop wallSafe(const Material& metal = iron, const Material& trim = brass);
// Stands, 370x335, face 280x160; door.
Prop floorSafe(const Material& enamel = painted(0x2F5A48), const Material& trim = gold);
// Stands, 380x290, face 280x145; lid.
Prop strongbox(const Material& metal = iron, const Material& trim = steel);
// Stands, 350x335, face 190x160; the wide door of two opens. Small.
Prop locker(const Material& enamel = painted(0x4C7391), const Material& trim = steel);
// Stands, 400x290, face 280x140; lid.
Prop toolbox(const Material& enamel = painted(0xB8352C), const Material& trim = steel);
// Hangs, 350x335, face 280x150; door.
Prop fuseBox(const Material& enamel = painted(0x7D8A80), const Material& trim = steel);
// Hangs, 390x290, face 280x150; door.
Prop hatch(const Material& metal = painted(0x5B7A78), const Material& trim = brass);
// Hangs, 380x250, face 300x170 (the grille, which falls away).
Prop vent(const Material& metal = steel);
// Stands, 400x340, face 240x150; the round door swings out.
Prop vaultDoor(const Material& metal = steel, const Material& trim = brass);

// ---- Woodwork

// Stands, 410x290, face 280x145; domed lid.
Prop chest(const Material& wood = oak, const Material& trim = brass);
// Stands, 380x290, face 280x125; lid.
Prop crate(const Material& wood = pine, const Material& trim = iron);
// Stands, 360x340, with glass double doors. Its face, 136x116, is on the left door by its free edge, and swings open
// with it: what keeps the doors shut is on them. For places that stand in a row on the panel below the doors, where
// there is room for them, or for a row of dials whose faces need more room than a door has, `CabinetFace::Below`
// puts the face there, 280x130.
enum class CabinetFace { OnDoors, Below };
Prop cabinet(const Material& wood = mahogany, const Material& trim = brass, CabinetFace face = CabinetFace::OnDoors);
// Hangs, 380x325, face 270x160; door.
Prop wallCabinet(const Material& wood = oak, const Material& trim = brass);
// Stands, 400x325, face 290x135; the top drawer pulls out.
Prop drawers(const Material& wood = walnut, const Material& trim = brass);
// The time that a clock's hands show. A clock that is only furniture keeps the one time that every such clock shows,
// both hands together at twelve: a single hand upright, which reads as no time in particular, and so as no code.
struct ClockTime {
    int hour = 12;
    int minute = 0;
};
// Stands, 230x340, face 160x140; door. Small.
Prop grandfatherClock(const Material& wood = mahogany, const Material& trim = gold, ClockTime shows = {});
// Hangs, 330x335, face 190x130; the dial swings out. Small.
Prop wallClock(const Material& wood = oak, const Material& trim = brass, ClockTime shows = {});

// ---- Luggage and finery

// Stands, 420x300, face 280x150; the front swings up and over, and stands open above it.
Prop suitcase(const Material& hide = leather, const Material& trim = brass);
// Stands, 400x300, face 280x150; the front swings up and over, and stands open above it.
Prop briefcase(const Material& shell = rubber, const Material& trim = silver);
// Stands, 380x300, face 270x125; lid.
Prop jewelBox(const Material& enamel = painted(0x2C4C9A), const Material& trim = gold);
// Lies, 240x330, face 150x140; opens to the left. Pale, small.
Prop locket(const Material& metal = gold, const Material& jewel = ruby);

// ---- Vessels

// Stands, 330x330, face 240x130; the head is lifted off and stays leant against its side.
Prop barrel(const Material& wood = oak, const Material& hoops = iron);
// Stands, 340x330, face 200x130; slumps open. Small.
Prop sack(const Material& fabric = painted(0xB0925E));
// Stands, 320x335, face 190x120; shatters.
Prop urn(const Material& material = clay, const Material& pattern = ebony);
// Stands, 240x335, face 160x120; shatters.
Prop vase(const Material& material = marble, const Material& pattern = sapphire);
// Stands, 300x335, face 160x100; the plant is lifted out. Small.
Prop flowerPot(const Material& pot = clay, const Material& petals = rose);
// Stands, 400x300, face 260x120; the cloth is pulled off.
Prop basket(const Material& wicker = pine, const Material& cloth = ruby);
// Stands, 390x335, face 280x90 on its base; the frosted glass lifts away. A taller `base`, up to 140, takes its height
// from the glass, and the face grows with it, so that dials on it can be read and turned.
Prop glassCase(const Material& wood = walnut, const Material& trim = brass, double base = 98);
// Stands, 420x310, face 280x150; the water drains.
Prop aquarium(const Material& frame = ebony, const Material& water = jade);

// ---- Out of doors

// Stands, 340x340, face 260x140; door.
Prop mailbox(const Material& enamel = painted(0xB8352C), const Material& trim = brass);
// Hangs, 360x335, face 200x120; door. Small.
Prop birdhouse(const Material& wood = pine, const Material& roof = painted(0xA83A2C));
// Stands, 310x340, face 150x110; door. Small.
Prop birdcage(const Material& metal = brass, const Material& bird = lemon);
// Stands, 400x340, face 260x110 on its wall; the bucket comes up. Small. One that waits for its winding wheel has no
// crank on its post: its face is then the end of the windlass, at `wellWinder`, where the wheel goes.
Prop well(const Material& wall = stone, const Material& roof = clay, bool cranked = true);
inline constexpr Point wellWinder{139, -84};
// Stands, 420x340, face 170x150; the ivy falls from the hollow. Small.
Prop treeHollow(const Material& bark = painted(0x6A4A2E), const Material& leaves = painted(0x3F7F3A));
// Stands, 440x210, face 220x130; is dug away.
Prop dirtMound(const Material& soil = painted(0x6B4A2C));
// Stands, 450x260, face 220x140; the boulders roll apart.
Prop rocks(const Material& rock = stone);

// ---- Stonework

// Stands, 430x290, face 280x130; the slab slides off.
Prop stoneChest(const Material& rock = stone, const Material& trim = bronze);
// Stands, 350x290, face 220x120; its stepped stone roof is thrown back.
Prop reliquary(const Material& rock = stone, const Material& trim = bronze);
// Stands, 230x340, face 150x130; the lid slides aside. Small.
Prop sarcophagus(const Material& metal = gold, const Material& inlay = sapphire);
// Stands, 330x340, face 260x125; the front of the plinth sinks. A figure on a pale plinth, such as marble, is hewn from
// a warm dark stone: pale, it would read as the chalk of a place.
Prop statue(const Material& rock = marble, std::string_view figure = "philosopher-bust");
// The stone that a figure on a plinth of that rock is hewn from: the rock itself, or for a pale one a warm dark stone.
Material figureStone(const Material& rock);
// The same with any icon, on a plinth of any material: the quick way to a prop of anything.
Prop emblem(std::string_view iconName, const Material& material = gold, const Material& plinth = walnut);
// Hangs, 380x335, face 240x150; the slab, with the icon carved on it, sinks.
Prop niche(const Material& rock = sandstone, std::string_view carving = "eye-of-horus");
// Hangs, 420x290, face 240x140; the bricks fall out.
Prop looseBricks(const Material& brick = clay);

// ---- Ways through: the cavity is the passage, and small

// Stands, 290x340, face 190x150; swings in.
Prop door(const Material& wood = oak, const Material& trim = brass);
// Stands, 320x340, face 210x150; slides up.
Prop steelDoor(const Material& metal = steel, const Material& trim = brass);
// Stands, 400x340, face 200x130; swings in.
Prop gate(const Material& bars = iron, const Material& piers = stone);
// Stands, 390x340, face 220x170; slides up.
Prop stoneDoor(const Material& rock = sandstone, const Material& trim = bronze);
// Lies, 400x300, face 260x150; door. Not small. Without its ring, only the staple that takes one is left at (146, -6).
Prop trapdoor(const Material& wood = oak, const Material& metal = iron, bool ringed = true);
// Lies, 330x330, face 200x130; the cover is dragged off. Not small.
Prop manhole(const Material& metal = iron);

// ---- For puzzles

// Stands, 380x340, face 300x280; door.
Prop puzzleBox(const Material& wood = mahogany, const Material& trim = gold);
// Hangs, 400x335, face 310x285; door, hinged on the left. A wider door, for a board that is wider than tall, makes
// the panel as much wider.
Prop puzzlePanel(const Material& metal = iron, const Material& trim = brass, double width = 326);
// The same panel, fixed shut: it never opens, so what is fitted on its face stays in sight once it is solved.
Prop fixedPanel(const Material& metal = iron, const Material& trim = brass);
// Hangs, 60 wider than its face by 340, face `width` x 280; the slab sinks.
Prop carvedPanel(const Material& rock = sandstone, const Material& trim = gold, double width = 310);

// ---- Machines

// Stands, 470x335, face 280x190; no leaves: its lamps and its tray light up. Small.
Prop machine(const Material& enamel = painted(0x3F7370), const Material& trim = brass);
// Stands, 450x340, face 240x150 on its tank; the firebox opens. Small.
Prop boiler(const Material& metal = copper, const Material& trim = brass);
// The boiler's firebox door, for what holds the firebox itself shut.
inline constexpr Rect boilerFireboxDoor{58, 12, 148, 126};
// Stands, 380x335, face 270x135; the oven door drops. A bare one has no kettle and no knobs, for a scene where they
// would look as if they did something.
Prop stove(const Material& enamel = painted(0xE4DCC4), const Material& trim = steel, bool bare = false);
// Stands, 270x340, face 190x150; door. Pale, small.
Prop fridge(const Material& enamel = painted(0x9CCFC4), const Material& trim = silver);
// Stands, 400x335, face 280x130; the drawer pulls out.
Prop cashRegister(const Material& metal = brass, const Material& wood = walnut);
// Stands, 340x340, face 260x130 (the screen); the shutter rises. Small.
Prop atm(const Material& enamel = painted(0x35588C), const Material& trim = steel);
// Stands, 370x340, face 140x170; the flap lifts. Small.
Prop vendingMachine(const Material& enamel = painted(0xB8352C), const Material& trim = steel);
// What a balance shows once it has weighed: where its beam comes to rest, in degrees with the right pan down, and
// what then lies on each pan, drawn centred above the dish.
struct Weighed {
    double beam = 0;
    Picture left, right;
};
// Stands, 440x340, face 280x115; the beam levels and the front of the base sinks. A beam that comes to rest tipped
// stands tipped the other way until then.
Prop scales(const Material& metal = brass, const Material& wood = walnut, const Weighed& weighed = {});
// Where a thing stands on the left (-1) or right (1) pan as the scales are found: a fitting placed there rides on that
// pan as the beam tips.
Rect scalesPan(double side, const Weighed& weighed = {});
// Stands, 300x340, face 220x100; the blades whirl and the front of the base sinks. Small.
Prop fan(const Material& enamel = painted(0x4E8C86), const Material& metal = brass);
// Stands, 420x320, face 270x135; the front sinks.
Prop radio(const Material& wood = oak, const Material& trim = brass);
// Stands, 420x300, face 230x130; door.
Prop telephone(const Material& shell = painted(0xA82A26), const Material& trim = brass);

// ---- Screens: the face is on the dark screen, which lights up and is then a pale cavity

// Stands, 430x335, face 270x170.
Prop television(const Material& wood = oak, const Material& trim = brass);
// Stands, 400x335, face 290x160. Switched off, it shows a dark power switch in place of its lamp.
Prop computer(const Material& plastic = painted(0xCFC6AC), bool switchedOn = true);
// Stands, 450x310, face 300x180.
Prop laptop(const Material& shell = steel);
// Lies, 450x280, face 270x160.
Prop handheld(const Material& shell = amber);
// Hangs, 380x300, face 280x140; has keys and a slot for a card.
Prop keypad(const Material& metal = steel);
// Hangs, 380x300, face 280x140; a keypad's case whose only keys are those fitted on its screen, and no slot.
Prop buttonPanel(const Material& metal = steel);

// ---- Things to read: no leaves, and the face is the cavity

// Lies, 410x300, 330x160. Pale.
Prop note(const Material& material = paper);
// Hangs, 350x330, 290x180. Pale.
Prop poster(const Material& colour = painted(0xA83A2C));
// Hangs, 450x300, 370x180.
Prop blackboard(const Material& wood = pine, const Material& slate = painted(0x27423A));
// Lies, 440x310, 290x160. Pale.
Prop treasureMap(const Material& material = paper);
// Stands, 380x300, 270x170. Pale.
Prop photoFrame(const Material& frame = silver);
// Hangs, 430x260, 310x140. Pale.
Prop plaque(const Material& metal = brass, const Material& wood = walnut);
// Stands, 380x335, 280x170. Pale.
Prop stoneTablet(const Material& rock = sandstone);

// ---- Covers

// Hangs, 370x320, face 280x200 (the canvas); swings aside.
Prop painting(const Picture& subject = {}, const Material& frame = gold);
// The same, hung as a door: hinges on its left edge, a catch on its right, and a gap where it stands off the wall.
Prop hingedPainting(const Picture& subject = {}, const Material& frame = gold);
// Hangs, 400x325, face 260x150; the dust wipes away. Pale.
Prop dustyMirror(const Material& frame = brass);
// Hangs, 400x270, face 280x160; the dirt wipes off the tiles. Pale.
Prop grime(const Material& dirt = painted(0x57482C), const Material& tiles = marble);
// Stands, 440x270, face 240x140; the cloth is pulled off.
Prop coveredHeap(const Material& fabric = painted(0x7C8B6A));
// Lies, 460x280, face 130x130 (the seal); unrolls. Pale.
Prop scroll(const Material& material = paper, const Material& ribbon = ruby);
// Lies, 410x160, the face all of it, and what it says under the fold, 318x106: a note folded in half, its upper half
// turned down over its lower with a corner turned up, which opens at a tap anywhere on it. `mark`, about 60 across,
// stands on the outside of the fold and, once open, in the upper right corner. Pale.
Prop foldedNote(const Material& material = paper, const Picture& mark = {});
// Lies, 460x190, face 120x120 (the cork); the cork flies and the glass breaks. Pale.
Prop bottle(const Material& material = emerald);
// Lies, 350x290, face 240x150; the cover opens. Pale.
Prop book(const Material& binding = painted(0x7A2430), const Material& trim = gold);
// Lies, 390x230, face 150x120 (the seal); the letter comes out. Pale. An unwritten letter bears only what it shows, so
// that no line of writing is taken for a clue. Its seal bears the emblem named.
Prop envelope(const Material& material = paper, const Material& wax = ruby, bool written = true,
              std::string_view seal = "fleur-de-lys");
// Lies, 380x300, face 260x140; the cover opens. Pale.
Prop folder(const Material& card = painted(0xD2A75C));
// Hangs, 420x290, face 280x170; the boards fall.
Prop boardedHole(const Material& wood = pine, const Material& wall = stone);
// Hangs, 440x330, face 240x160; is drawn apart.
Prop curtain(const Material& fabric = painted(0x8C2236), const Material& trim = gold);
// Lies, 460x290, face 190x150; is folded back from a hole in the floor. Small.
Prop rug(const Material& wool = painted(0x8C2236), const Material& pattern = gold);
// Lies, 380x290, face 220x140; is thrown aside.
Prop cushion(const Material& fabric = painted(0x5A3A8C), const Material& trim = gold);

// ---- Holders of something in plain view: no leaves, and the face is the cavity

// Stands, 450x160, 260x130.
Prop tray(const Material& metal = silver, const Material& cloth = painted(0x7A1F33));
// Hangs, 260x320, 160x160. Small.
Prop wallHook(const Material& wood = oak, const Material& metal = brass);
// Hangs, 440x300, 220x190: a bare pegboard, its pegs ready for what the level hangs on it; a lone thing hangs from
// a peg.
Prop pegboard(const Material& material = pine);
// Hangs, 440x300: a bare pegboard for things of the level's own, which hang along its top, 380x130, with what it
// gives lying below them.
Prop hangingBoard(const Material& material = pine);
// Stands, 290x330, 170x120. Small.
Prop bucket(const Material& metal = steel);
// Any picture, 360x300 at most, standing; the cavity, 170x130, is in front of its foot. Small.
Prop holder(const Picture& thing);
// A holder whose things are fitted onto it and stay, such as keys on a board or balls on a tray, with what it gives
// lying clear of them: they keep to the first `share` of its face, above or to the left, and what it gives lies in
// the rest.
Prop givesBelow(Prop prop, double share = 0.56);
Prop givesBeside(Prop prop, double share = 0.64);
// An item held in an inner view, drawn as `holder` draws it, that another is fitted to, to make a new one: the thing
// fades away as the last phase plays, and what it has become lies in its place, as large, to be taken. What is fitted
// to it goes over the whole of it, or at `fittedAt`, given in the item's own units: where its part is missing.
Prop remade(const Picture& item, const Rect& fittedAt = {});

}  // namespace vantorels::art::inline props
