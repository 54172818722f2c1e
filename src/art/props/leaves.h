// The ways in which a part of a prop gets out of the way.
#pragma once

#include "art/props/parts.h"
#include "art/props/prop.h"

namespace vantorels::art::inline props {

// A door that swings out past edge-on, so that `reverse` shows beside the opening. It comes out past its hinge by at
// most `reach` of its own width: a cabinet's door, which stands beside what the cabinet stands among, is seen turned
// only a little past square to the front, at its hinge, and never out over its neighbours.
Leaf swinging(const Picture& door, Side hinge, const Picture& reverse, double reach = 0.5);
// The same with a plain braced back.
Leaf swinging(const Picture& door, Side hinge, const Material& inside, double reach = 0.5);
// How much taller than its hinged edge a door's free edge is seen once it has swung round towards the player: as
// much as the close-up has room for above and below it, with what the door sags as it swings, and no more than
// `share` of its height or `most`. A wooden door is seen only a little taller; a clear pane, which shows nothing else
// of its turn, more.
double swungFlare(const Rect& door, double share = 0.05, double most = 9);
// `part`, which lies within `door`, as it is seen on the door swung round: widening away from the hinge, by `by` above
// and below at the door's free edge. A back, or a pane, drawn so reads as turned out towards the player.
Path swungPart(const Rect& part, const Rect& door, Side hinge, double by);
// The same, for a front that has no room beside it to swing into: it swings open until it stands nearly edge-on over
// the margin by its hinge, `reach` across, still facing the player, so that what is fitted on it is seen to go with
// it. It never comes out past the frame round it, nor over the opening.
Leaf swingingAside(const Picture& door, Side hinge, double reach);
// A door that swings away from the player.
Leaf swingingIn(const Picture& door, Side hinge);
// Hinged along its top edge; when open it stands `height` above that edge.
Leaf lifting(const Picture& lid, const Picture& reverse, double height);
Leaf sliding(const Picture& slider, Point by, double rotation = 0);
// A drawer's front, pulled towards the player: it comes down to the foot of `room`, the plain part of the carcass that
// it may lie over once out, and grows a little as it comes, never past the sides of `room`, so that it lies over no
// other drawer and no part of the frame round it.
Leaf pulled(const Picture& front, const Rect& room);
// Squeezed towards `edge` to the fractions given: a shutter, a curtain.
Leaf gathered(const Picture& picture, Point edge, double across, double down);
// Sinks into its own sill.
Leaf sinking(const Picture& slab);
Leaf falling(const Picture& piece, Point by, double rotation);
Leaf fading(const Picture& cover);

// A box seen from the front and above, without its front: `lid` covers `top`, which is lined and holds the cavity.
// `outline` is the lid's own shape, without what stands on it or hangs from it: what the lid shows of itself once it
// is thrown back. `marks` are what runs over the lid and round its edge, its straps, bands and planks, in the lid's own
// coordinates: the lid thrown back carries them over its underside, foreshortened with it, so that it is plainly the
// lid that was shut.
Prop liddedBox(const Rect& top, const Picture& lid, const Path& outline, const Material& shell, const Material& lining,
               const Picture& marks = {});
// The inside of a pulled drawer, whose slot is `slot`.
Picture drawerTray(const Rect& slot, const Material& material);

}  // namespace vantorels::art::inline props
