// What is fitted onto a prop for the stock tasks. Each shows what it wants, acts when it gets it, and gives its hint.
#pragma once

#include <optional>
#include <vector>

#include "art/code.h"
#include "art/items.h"
#include "art/people.h"
#include "levels/common/art/subject.h"
#include "levels/common/room.h"

namespace vantorels::levels {

// What a task gets when its level chooses nothing. Locks and puzzles have no such look.
Fitting plainest(const Task& task);

// ---- Locks

struct DialStyle {
    // A drum rolls its symbols past a window, a knob turns them, and a cell, a six-sided cup of wax, turns them
    // like a knob inside its rim. A button, a big coat button, turns them inside the ring of its four thread holes.
    enum class Form { Drum, Knob, Cell, Button };

    Form form = Form::Drum;
    int columns = 0;         // 0: as many as suit the face
    std::vector<int> start;  // the values that they show at first; all 1 unless given
    // Where the faces that each dial holds are listed in the order a tap turns them, so that a player who counts taps
    // does not go wrong: on a strip over the dials, or on one beside the prop in its close-up. Unless the level says,
    // every set of three or more is listed, numerals and letters as well as shapes, gems, pips or the moon's phases,
    // since a reel may hold fewer than its run: over the dials, where they all share it and the lock has room for the
    // strip, and otherwise beside the prop, a strip for each set, by the dials that hold it. A level that says lists
    // every set that its dials hold, even one of two.
    enum class Listing { OverDials, Beside, Unlisted };
    std::optional<Listing> listsFaces;
    // Dials that stand in more than one row each bear their number in reading order, by their top left corner, so
    // that a clue given in one row is not read down the columns; unless the prop's own picture numbers them already.
    bool numberedByProp = false;
};

Fitting dials(art::Code code, DialStyle style = {});

// ---- Drops

// How the picture of a key lies: as the stock key does, along the diagonal, bow up; standing on its bit, bow up; or
// as a drawing of its own, such as a winding key or a bunch of keys, draws it.
enum class KeyLies { Diagonal, Upright, AsDrawn };

// The key goes in and turns, seen from the front as the player faces the lock: its blade goes into the hole, and only
// its bow and collar stand out, on the hole and within the plate, the bow turning a quarter from upright to level.
// That is where its picture says how it lies; a key drawn as a thing of its own, such as a winding key or a bunch of
// keys, is set over the hole as it is drawn, and turns there.
Fitting keyhole(KeyLies lies = KeyLies::Diagonal);
// The same for a single key of a drawing of its own, whose bow lies `bowAt` degrees clockwise from straight up.
Fitting keyhole(double bowAt);

// A hollow of the item's outline, turned as the item stands once in. The item settles over it, turns by so many degrees
// into it, and stays. An item whose hollow would read as something else (a wheel's openwork as a star) can have its
// place drawn instead: `place`, at the item's size and unturned, then stands for the hollow and is turned with it.
Fitting inlay(double turn = 0, double size = 120, art::Picture place = {});
// The same for an item of two parts, such as a lever in its housing: it settles whole, and then only its turning part
// turns, about its pivot, while the rest stays put.
Fitting inlay(art::Jointed item, double turn, double size = 120, art::Picture place = {});

// A lever's place on a bolted plate, upright, with the lever's outline on it: the lever is set on the plate, as in an
// inlay, and thrown over about the bolt in its housing. The plate stays. `place`, where given, is drawn for the
// outline.
Fitting leverSeat(art::Jointed lever, double turn, double size = 120, art::Picture place = {});

// A loose push-button's seat: a bolted plate with a round socket for the button's cap, and under it two terminals, red
// and blue, with the ends of the wires that the button's own are joined to once it is in. The plate stays; the socket
// is the place, with `emblem`, where given, chalked in it to say which button it waits for. The bare outline of a
// loose button, a round cap over a stub and two wires, reads as a magnifying glass.
Fitting buttonSeat(std::string_view emblem = {}, double size = 100);

// The item settles into its place as in an inlay, and then fades into it where it lies, spent, as a coin into a
// machine; the place then shows `after`, what is left of it once it has taken its item.
Fitting spentIn(double size, art::Picture place, art::Picture after);

enum class Motion { Turn, Strike, Wipe, Pry, Reach, Cut, Pour, Hold };

// The item is seen at work on `work`, which then falls away. `work` is fitted to the face; it may be empty when the
// prop itself says what is wanted. Where the work holds the item's own outline, the item is set down on it, as large
// and as turned as the outline, and works from there: `outline` is where that outline lies in the work's units, by
// default where the work was given it. Where there is no work and the fitting has drawn the item's hollow itself,
// `outline` is where that hollow lies, from the middle of the face: the item is set down on it in the same way, and a
// held item stays there. Every stroke starts on the place and comes back to it. Where the work holds no outline of the
// item, `outline`, if given, is where the item itself is set down on the work, at its own size. Wherever nothing drawn
// is the item's outline, the outline that a tap brings up lies where the item will be set down, at its size and turn.
Fitting tool(Motion motion, art::Picture work = {}, std::optional<Pose> outline = {});

// The prop with the badge of a code, large, on its body: it holds that code's lock or clue.
art::Prop badged(art::Prop prop, const art::Code& code, Point at, double size = 56);

// A brass plate, 240 by 100, engraved too finely to read without the magnifier.
art::Picture finelyEngraved();
// The magnifier is held over the prop, and `clue` stands out on it from then on. The clue is the child `clue`,
// drawn from the phase's rest: the level shows it with the drop's flag (`shows("<clip>.clue", flag)`).
Fitting magnified(art::Picture clue);
// The same for any item that brings out what is on the prop, such as a spray that raises hidden ink: the item is seen
// at work with `motion`, and `clue` shows from then on. An icon chalked into the item's outline tells apart two items
// of one shape, such as a spray that is full and one that is empty.
Fitting revealed(Motion motion, art::Picture clue, std::string_view icon = {});

// The fitting, with the badge of a clue beside it, at `at` from the centre of its area in fractions of the area, as
// a lock wears it: veiled until the clue is found, which the phase names (`waitsForClue`), and lit from then on, so
// that the place says which clue it waits for before it takes anything.
Fitting withClueBadge(Fitting fitting, art::Picture motif, Point at);

// A board whose goal waits for a paper found elsewhere: the goal bears the paper's badge in its corner, and the card
// beside the board shows that badge by its "?" until the paper is read, so that the card plainly asks for something
// to be found and is not taken for the goal itself.
Fitting badgedBoard(Fitting board, art::Picture badge);

// Work for tools.
art::Picture bolts(const art::Material& plate = art::steel);
art::Picture screws(const art::Material& plate = art::steel);
// A plate nailed over the whole face at its four corners, for a hammer: each blow knocks two nails out, the plate
// sags from the other two and then tips forward off the wall, gone within the face's frame, and its nail holes stay
// in the face's corners, clear of what it uncovers. Keep it so that they stay through the next phase. The hammer's
// chalk outline is drawn on the plate, `place` if given, and a tap on it makes its rim pulse, so that the plate says
// what knocks it off.
Fitting knockedLoose(const art::Material& plate = art::steel, art::Picture place = {});
art::Picture planks(const art::Material& wood = art::pine);
// Rope tied in a cross. If named, what cuts it is chalked as a hollow over the knot, so that the knot says what it
// wants.
art::Picture ropes(std::string_view cutter = {});
// No lock holds them: a chalk line marks the link to cut, and over them, if named, the hollow of what cuts it. A chain
// that is struck apart where it crosses, not cut, goes without the chalked link.
art::Picture chains(const art::Material& metal = art::steel, std::string_view cutter = {}, bool chalkedLink = true);

// ---- Sockets

// A hollow for each item, and a button that stays down for each place that wants none: in a row, or at these
// fractions of the face. Where items of one shape bear different emblems, `emblems` chalks each one's emblem into
// its hollow, so that the hollow says which of them it waits for. An item that stands in its place otherwise than it
// lies in the side bar, as a pipe that stands upright in an organ, has its hollow turned by `standing` degrees.
Fitting hollows(std::vector<Point> places = {}, double turn = 0, double size = 105,
                std::vector<std::string> emblems = {}, double standing = 0);

// ---- Clicks

// Something lying over the prop's face, which a tap drags off: it is seen to go, and lies at `aside`, in the prop's
// coordinates, so that the tap plainly did it. `size` is its longer side over the face.
Fitting draggedOff(art::Picture cover, double size, Point aside);

// A button, whose press cues itself once the player hesitates; or, `atOnce`, as the player comes to it and for as long
// as it waits, as a shut lid does: where the button is all that a machine shows of its working, with no lock, badge or
// outline beside it, the machine is otherwise passed by as scenery.
Fitting bigButton(const art::Material& material = art::ruby, bool atOnce = false);

// A thing that opens at a touch, as a ball that parts or a folder that falls open, with nothing on it that says so: the
// pointing hand does, on the middle of the thing itself, and the whole of its area takes the tap. The prop does the
// rest, opening at once.
Fitting tapToOpen();

// The item of the drop before stands where it went in, and a tap works it: it swings by `turn` degrees about `pivot`,
// in the item's own units, as a lever is pulled down, and the prop opens. It stands as the drop's `inlay` of `size`
// left it, so that the item that went in is plainly what the tap is for.
Fitting worked(art::Picture item, double turn, Point pivot, double size = 120);
// The same for an item of two parts: only its turning part swings, about its own pivot.
Fitting worked(art::Jointed item, double turn, double size = 120);

// A row of buttons, each of which raises a shutter from one symbol of the code.
Fitting shutters(art::Code code, const art::Material& material = art::ruby);

// ---- Endings

// One who takes part in a case's last scene, drawn as `look`, at `size` of its own scale. It stands at `at` from the
// start, or, if it `enters`, walks there from that pose over the fitting's first `walk` frames. Frames are counted
// from the fitting's first. Where it `becomes` another look (untied, hands up) it does so on frame `change`, and
// what it `leaves` stays where it was from then on, such as the chair that it was tied to, while the new look steps
// `aside` by so many units; where it `appears`, it fades in from that frame.
struct Actor {
    art::Picture look;
    Point at;
    double size = 0.9;
    std::optional<Pose> enters;
    int walk = 16;
    Ease ease = Ease::QuadOut;
    art::Picture becomes;
    int change = 0;
    art::Picture leaves;
    double aside = 0;
    int appears = 0;
};

// One tied to a chair at `at`, freed on frame `change`: worried while tied, then glad, up with their arms raised, and
// stepping `aside` from the chair, which stays where it stood, empty, with the cut rope round its feet.
Actor freedFromChair(const art::people::Person& person, Point at, int change, double size = 0.9, double aside = 80);

// A line said in a bubble over `area`, its tail towards the speaker, fading in from frame `said`.
struct Line {
    std::string_view key;
    Rect area;
    Point towards;
    int said = 0;
};

// A case's last scene: the cast in order from back to front, and the lines over them.
Fitting closingScene(std::vector<Actor> cast, std::vector<Line> lines);
// The whole of a close-up as the stage of a last scene, so that its cast is placed in the view's own coordinates.
art::Prop wholeCloseUp();

// ---- For fittings of a level's own

// The sign that a tap is wanted, for a clip named as the tap cue: a hand that taps over and over, with a ring where its
// fingertip lands, so that it asks for a tap and cannot be taken for a thing to bring.
art::ClipArt tapCue();
// Puts the tap cue on the fitting's clip at `at`: it waits hidden on the clip's rest frame for the screen to show it,
// or, where the mount cues its tap at once, shows from the start; it takes no tap itself.
void cueTap(Mount& mount, Point at);
// The sign that a drag is wanted: a hand that presses at `from`, glides to `to` and lifts, over and over, so that it
// cannot be taken for a sign to tap. The points are in the coordinates of the clip that it is put on, at its origin.
// With `carried`, drawn as it lies at `from`, a pale ghost of it goes along under the hand: the thing is carried.
art::ClipArt dragCue(Point from, Point to, const art::Picture& carried = {});
// One dial, 100 units across, and a lock's handle, which turns on its frame 2.
art::ClipArt dialClip(const art::Symbols& symbols, DialStyle::Form form, const art::Material& trim);
art::ClipArt handleClip(const art::Material& trim);
// The same, as pictures drawn into another: a dial, 100 units across, showing one symbol, and the handle at rest or
// as a try leaves it, turned.
art::Picture dialFace(const art::Picture& symbol, DialStyle::Form form, const art::Material& trim);
art::Picture handleWheel(const art::Material& trim, bool turned = false);
// The faces that a lock's dials share, in the order a tap turns them, each to the next, on a strip of the lock's trim
// around the origin: in a row, or `downwards` in a column, each face `side` across, on so many lines read one after
// the other as writing is. Each face is a clip of its own, "face1" and on, whose frames are all the faces, stopped on
// its own, so that they can be held apart as a dial's are.
art::ClipArt facesInTurn(const art::Symbols& faces, double side, bool downwards, int lines, const art::Material& trim);
// The box of that strip, around the origin.
Rect facesStrip(int count, double side, bool downwards, int lines);
// The one way to draw a place that waits for an item: a hollow of its outer outline, the ground seen through it sunk
// in shadow, within a broken line of chalk edged in ink so that it reads on any ground; never a pale body that reads as
// the item lying there, nor a dark blob. As a clip of its own, a tap on it makes the rim pulse. 100 units across
// around the origin.
art::Layer emptyPlace(art::ClipArt& clip, const art::Picture& item);
// The same hollow, for a picture that is drawn into another; it cannot pulse.
art::Picture hollowFor(const art::Picture& item);
// That hollow with its rim lit from within in `light`, as a tap on a place lights it, for a picture of the game.
art::Picture litHollowFor(const art::Picture& item, art::Color light);
// An item once set down in its place is drawn as `fittedName` (room.h): where the place is turned to face the player,
// as on a scene's copy of a prop that lies flat, what is set in it is turned with it.
// The hollow drawn within the item's own edge rather than with its rim past it, for a place drawn for an item (an
// inlay's or a socket's `place`): the item once set in covers it to the rim, and is seen as large as its place.
art::Picture snugPlace(const art::Picture& item);
// The lines of an icon in chalk at the weight of a hollow's rim, where `icon(name, ...)` draws it. Laid over the hollow
// of an item that is drawn as that icon, they give back the inner shapes that a bare outline loses, such as a torch's
// lens and switch.
art::Picture chalkedIcon(std::string_view name);
// An icon chalked in solid, ringed in ink, 100 units across: the emblem on a place that says which of several items of
// one shape it waits for, such as a suit or a sign of the zodiac on a medallion's place.
art::Picture chalkedEmblem(std::string_view name);
// The chalk of an empty place's rim, of the marks of a hint and of every chalked mark.
inline constexpr art::Color chalkWhite = art::rgb(0xEEE2C0);
// The same chalk, along a level's own lines: for an item drawn in code whose bare outline could be another thing's.
art::Picture chalkedLines(const art::Path& lines, double width = 5);
// The place of a spoked hand wheel drawn as `valveWheel` draws it: its rim, spokes and hub chalked on a round hollow,
// where a bare outline of its openwork reads as a disc with holes, or as a coat button.
art::Picture wheelPlace(int spokes);
// ---- Hints. The framework gives each step of a hint the sign that its phase says; a level's own hint uses these.

// Tap here: the place, with the pointing hand on it.
art::Picture tapHint(const art::Picture& place);
// Bring this item here: the item in its slot of the side bar, its way from there, and its place.
art::Picture bringHint(const art::Picture& item, const art::Picture& place);
// Tap this item in the side bar: it in its slot, ringed, with the pointing hand on it.
art::Picture slotHint(const art::Picture& item);
// Look here for the answer: what is to be found, under a magnifying glass.
art::Picture lookHint(const art::Picture& answer);
// The place of a phase in a hint: the prop, with a chalk ring round where the task is done, or the fitting's own mark
// there, such as the hollow that the item fills.
art::Picture markedPlace(const art::Picture& prop, const Rect& area, const art::Picture& mark = {});

// A tick, drawn as a stroke, ringed in ink, so that it reads as a tick on any ground, where a font may draw its glyph
// as a root sign: about 30 units across, around the origin.
art::Picture tickMark(art::Color colour = chalkWhite);
// The way of a drag as the drag cue lays it in chalk: dots from `from` and an arrowhead at `to`, drawn over whatever
// lies beneath; `size` scales its dots, and with `bend` it curves towards that point. For a board that shows its drag
// once, or a card that draws one.
art::Picture dragTrail(Point from, Point to, art::Color colour = chalkWhite, double size = 1,
                       std::optional<Point> bend = {});

// Pictures side by side, for a hint.
art::Picture inARow(const std::vector<art::Picture>& pictures);

}  // namespace vantorels::levels
