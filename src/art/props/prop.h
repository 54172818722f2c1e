// A prop: a thing in a scene that the player looks at closely. It knows how it looks and how it opens. What it takes
// to open it (dials, a keyhole, sockets, a puzzle) is fitted onto its face by the level.
#pragma once

#include <optional>
#include <vector>

#include "art/picture.h"

namespace vantorels::art {

// A part that moves when the prop opens: a door, a lid, a drawer, a cloth.
struct Leaf {
    Picture picture;  // where it lies when closed, in the prop's coordinates
    Point hinge;      // it scales and turns about this point
    Pose open;        // x and y are how far it moves; with alpha 0 it fades away
    // For a leaf whose scale passes through zero: its other side, drawn where the leaf lies when closed. It takes the
    // place of the picture, and of what is fitted on it, from the moment the leaf is seen edge-on.
    Picture reverse;
    Ease ease = Ease::QuadInOut;
    // What is fitted on it stays in sight on it once it is open, however steeply it then stands: a board goes with the
    // door that carries it. Otherwise it fades from a leaf that ends nearly edge-on, where it would be a smear.
    bool keepsFittings = false;
    // For a leaf that swings up on its top edge towards the player, as a standing case's front does: how much wider
    // its free edge is seen, each side, for its width, when it stands edge-on and that edge is nearest. Drawn as wide
    // at every height, it read as a front drawn up into its hinge, or dropping off the case, not as one turning on it.
    double nearing = 0;
    // What a level fits within this part of the leaf rides on it, rather than on the leaf that carries the face: a
    // scale's pan carries what is set on it as the beam tips.
    Rect carries;
};

// A prop is drawn around the origin at the size it has in its close-up: at most 480 wide and 340 high, also when
// open. Its scene shows the same drawing at about a fifth of that.
struct Prop {
    Picture body;
    Picture contents;  // uncovered by the leaves; with no leaves it lights up instead
    // A glow in the cavity as the prop opens, which comes up only where something is brought to light there: an
    // empty hollow that lit up would ask to have something put into it.
    Picture light;
    std::vector<Leaf> leaves;
    Picture shown;  // what `showing` has put into the cavity; it comes to light last of all
    Picture front;  // over the leaves

    Rect face;               // free room for fittings
    bool faceOnLeaf = true;  // they move with the first leaf, if there is one
    Rect cavity;             // where rewards lie and clues are shown; in plain sight once it is open
    Material trim = brass;   // what fittings are made of
    // A lone reward lies this large in the middle of the cavity, where it is the thing that the prop has been made
    // into, though never beyond `madeRoom`; otherwise as large as the cavity has room for.
    double rewardScale = 0;
    Rect madeRoom;
    // Where a lone reward hangs, as from a hook: by its own hanging point, turned so that it hangs straight down from
    // it, or else by the middle of its top edge.
    std::optional<Point> hook;

    // With a clue, or any picture, fitted into its cavity.
    Prop showing(const Picture& picture) const;
    // As it is when open, for a view where there is nothing to do.
    Prop opened() const;
    // As it is before anything has happened.
    Picture closed() const;
};

// A prop that never opens, such as a plate on a wall or a shelf of jars: only its picture.
Prop still(const Picture& picture);

// Where the leaf's picture lies when it is open.
Matrix openMatrix(const Leaf& leaf);

}  // namespace vantorels::art
