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

// ---- Woodwork

// Stands, 410x290, face 280x145; domed lid.
Prop chest(const Material& wood = oak, const Material& trim = brass);
// Stands, 380x290, face 280x125; lid.
Prop crate(const Material& wood = pine, const Material& trim = iron);
// Stands, 360x340, face 280x130 below its double doors.
Prop cabinet(const Material& wood = mahogany, const Material& trim = brass);
// Hangs, 380x325, face 270x160; door.
Prop wallCabinet(const Material& wood = oak, const Material& trim = brass);
// Stands, 400x325, face 290x135; the top drawer pulls out.
Prop drawers(const Material& wood = walnut, const Material& trim = brass);

// ---- Ways through: the cavity is the passage, and small

// Stands, 290x340, face 190x150; swings in.
Prop door(const Material& wood = oak, const Material& trim = brass);
// Stands, 320x340, face 210x150; slides up.
Prop steelDoor(const Material& metal = steel, const Material& trim = brass);
// Stands, 400x340, face 200x130; swings in.
Prop gate(const Material& bars = iron, const Material& piers = stone);

// ---- For puzzles

// Stands, 380x340, face 300x280; door.
Prop puzzleBox(const Material& wood = mahogany, const Material& trim = gold);
// Hangs, 400x335, face 310x285; slides up.
Prop puzzlePanel(const Material& metal = iron, const Material& trim = brass);

// ---- Machines

// Stands, 470x335, face 280x190; no leaves: its lamps and its tray light up. Small.
Prop machine(const Material& enamel = painted(0x3F7370), const Material& trim = brass);

// ---- Things to read: no leaves, and the face is the cavity

// Lies, 410x300, 330x160. Pale.
Prop note(const Material& material = paper);
// Hangs, 350x330, 290x180. Pale.
Prop poster(const Material& colour = painted(0xA83A2C));
// Hangs, 450x300, 370x180.
Prop blackboard(const Material& wood = pine, const Material& slate = painted(0x27423A));

// ---- Covers

// Hangs, 370x320, face 280x200 (the canvas); swings aside.
Prop painting(const Picture& subject = {}, const Material& frame = gold);
// Hangs, 400x325, face 260x150; the dust wipes away. Pale.
Prop dustyMirror(const Material& frame = brass);
// Hangs, 400x270, face 280x160; the dirt wipes off the tiles. Pale.
Prop grime(const Material& dirt = painted(0x57482C), const Material& tiles = marble);
// Stands, 440x270, face 240x140; the cloth is pulled off.
Prop coveredHeap(const Material& fabric = painted(0x7C8B6A));
// Lies, 460x280, face 130x130 (the seal); unrolls. Pale.
Prop scroll(const Material& material = paper, const Material& ribbon = ruby);
// Lies, 460x190, face 120x120 (the cork); the cork flies and the glass breaks. Pale.
Prop bottle(const Material& material = emerald);

// ---- Holders of something in plain view: no leaves, and the face is the cavity

// Stands, 450x160, 260x130.
Prop tray(const Material& metal = silver, const Material& cloth = painted(0x7A1F33));
// Hangs, 260x320, 160x160. Small.
Prop wallHook(const Material& wood = oak, const Material& metal = brass);
// Hangs, 440x300, 220x190.
Prop pegboard(const Material& material = pine);
// Stands, 290x330, 170x120. Small.
Prop bucket(const Material& metal = steel);

}  // namespace vantorels::art::inline props
