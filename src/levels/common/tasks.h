// How each kind of task is played, and how its clip looks before and after.
#pragma once

#include "levels/common/play.h"

namespace vantorels::levels {

// Both act on `play.clip()`, which may be a scene's copy.
void showWaiting(const Task& task, const Play& play);
// At rest once it has played, or as it sets off.
void showDone(const Task& task, const Play& play, bool atRest);
// As a skipped puzzle plays on.
// A lock whose right answer opens it only after `wait`: its dials light in the colour of a right answer meanwhile.
void showRight(const Task& task, Play& play, stage::Millis wait);
void showSkipped(const Task& task, const Play& play);

// Then showing the one as done would disturb the other.
bool mayShareChildren(const Task& one, const Task& other);

void arm(const Task& task, Board& board);

// An open lock whose frame still shows its dials answers as a closed one does: they turn, and the right answer at the
// handle sounds the opening once more. Where they are not drawn, it does nothing.
void armOpened(const Task& task, Play& play, const std::string& sound);

// The flash of whatever says no: a refused drop, a tap on what may not move.
inline constexpr movie::Color refusalColour = movie::rgb(0xFF4B3A);
// A place is a recess hatched in pale chalk: a place that is wanted first, before the item let go on another, lights
// from within in blue chalk, a colour that no other sign uses.
inline constexpr movie::Color placeLightColour = movie::rgb(0x4FB6EC);
// The light of what is wanted first: it wants a thing, not a tap. A thing, a badge, a slot or a place lights in the
// same blue, so that "yes, but this first" has one colour wherever it is said, as How to Play shows it: lit in pale
// chalk on the things around a place, it was read as another sign.
inline constexpr movie::Color wantColour = placeLightColour;
// The light of a place that is tapped: its chalk brightens, with the item that it wants shown faint within it. It is
// never the blue of "this first", for the two say different things, and the player must tell them apart.
inline constexpr movie::Color placeTapColour = movie::rgb(0xFFF6DA);
// The light of a thing tapped while a move plays: the tap is taken, and is made as soon as the move ends.
inline constexpr movie::Color heldColour = movie::rgb(0x8FE3FF);
// The light of what asks for a tap once a deed is done, as a lever set in its place to be pulled. A place that comes to
// want one thing more lights in the blue of `wantColour`, never in this gold, which would read as a thing to take.
inline constexpr movie::Color nextWantColour = movie::rgb(0xFFE08A);
// The light of a right answer that opens its lock only after a wait: the dials say at once that they are right.
inline constexpr movie::Color rightColour = movie::rgb(0x7CE08A);
// Answers a tap on a place that waits for an item: its rim glows twice. Two short flashes; with `holds`, the light then
// stays on until that time has passed since the first, and goes out then, or where it `fades`, dims over its last
// `ringFades`, as the signs of the screen do.
void pulse(stage::Scope& scope, const stage::Clip& place, movie::Color color = wantColour,
           stage::Millis holds = stage::Millis{0}, bool fades = false);

// The answer of a lock whose clue is unseen to any try, right or wrong: its badge says what is missing, plainly at any
// size of lock, and still in a picture taken a moment after. Its "?" swells and brightens, a ring goes out from the
// badge again and again, and the badge lights and jerks from `home`, all in the blue of "this first", never in the red
// of a no. A badge drawn without the bright "?" and the ring only lights and jerks.
void answerByBadge(stage::Scope& scope, const stage::Clip& badge, Point home);
inline constexpr stage::Millis badgeAnswers{1500};

// Ends a thing's light at once, and what is left of its flashes.
void putOut(const stage::Clip& thing);
// Whether it is lit in that colour now, also as the light dims.
bool litIn(const stage::Clip& thing, movie::Color color);

// How many flashes have been started so far: a tap that started none, and changed nothing else, was answered by
// nothing.
int flashesStarted();

// Lights the rim of a place that waits for an item, as `pulse` does, but from within its outline: the chalk brightens
// and nothing glows round it, as round a thing to take.
void lightRim(stage::Scope& scope, const stage::Clip& place, movie::Color color = wantColour,
              stage::Millis holds = stage::Millis{0}, bool fades = false);
// The light of that rim, which nothing else wears: no deeper than the rim of a hollow drawn by the kit, in its own
// units, and than `rimBlur` on the stage; and never shallower on the stage than `rimLeast`, however small the place
// is drawn.
inline constexpr double rimBlur = 6;
inline constexpr double rimWidth = 4;
inline constexpr double rimLeast = 3.5;

// A short jerk to and fro, that ends where it began: what may not move says no. It reaches as far on the stage
// wherever the thing is drawn.
inline constexpr double jiggleReach = 9;
void jiggle(stage::Scope& scope, const stage::Clip& clip, Point home);

// For a screen's `onShow`: the clip, a door or a scene's copy of a close-up that does not open yet, answers a tap until
// `opened`: as any thing that is not ready, it jerks and lights, with no red, and `opener`, what opens it, glows, so
// that the player sees where to go first.
std::function<void(Play&)> shutUntil(std::string clip, Needs opened, std::string opener);

// Steps a dial on. Its last frame is never left showing.
void turnDial(const stage::Clip& dial);

}  // namespace vantorels::levels
