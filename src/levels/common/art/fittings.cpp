#include "levels/common/art/fittings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "art/clues.h"
#include "art/icons.h"
#include "art/places/place.h"
#include "art/ui.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fixture_art.h"
#include "render/rasterise.h"

namespace vantorels::levels {
namespace {

using namespace art;

// The badge's answer finds the children that the badge is drawn with.
static_assert(std::string_view(Lock::badgeAsk) == badgeAskName && std::string_view(Lock::badgeRing) == badgeRingName);

const Picture& wanted(Mount& mount) {
    const Picture& item = mount.items[mount.task<Drop>().items.front()];
    mount.hint = item;
    return item;
}

double scaleFor(const Rect& area, double largest) {
    return std::min({area.w * 0.92, area.h * 0.92, largest}) / 100;
}

// The item comes down onto its place from just above it, at the place's own size: drawn larger as it came, it was
// seen standing out past its outline and off it, as if it did not fit.
Layer setDown(ClipArt& clip, const Picture& item, const Pose& place, int first, int last) {
    Pose held = place;
    held.y -= 8 * place.scaleY;
    return clip.put(item, std::string(fittedName)).at(held).from(first).move(first, last, place, Ease::QuadOut);
}

Pose turned(Pose pose, double degrees) {
    pose.rotation += degrees;
    return pose;
}

// The layer, at `seated`, swings by `turn` degrees about `pivot` in its own units, over the frames from `first` to
// `last`. In short steps, so that it keeps to its pivot and does not slide along the chord of the swing.
void swing(Layer layer, const Pose& seated, Point pivot, double turn, int first, int last) {
    constexpr int steps = 4;
    const double scale = seated.scaleX;
    for (int step = 1; step <= steps; ++step) {
        const Point held = posed({}, 1, turn * step / steps).matrix()(pivot);
        Pose pose = turned(seated, turn * step / steps);
        pose.x += scale * (pivot.x - held.x);
        pose.y += scale * (pivot.y - held.y);
        layer.move(first + (last - first) * (step - 1) / steps, first + (last - first) * step / steps, pose,
                   step == 1       ? Ease::QuadIn
                   : step == steps ? Ease::QuadOut
                                   : Ease::Linear);
    }
}

// The poses that a tool goes through at work: each starts on its place, as large and as turned as its outline, and
// comes back to it once its work is done. A cut snips about the place itself, the blades over what they cut: drawn
// off to one side, shears were seen to cut the air below and left of a planter.
std::vector<Pose> strokesOf(Motion motion) {
    const auto at = [](double x, double y, double rotation) { return posed({x, y}, 1.35, rotation); };
    const Pose on = at(0, 0, 0);
    switch (motion) {
        case Motion::Turn: return {at(20, 10, -30), at(20, 10, 45), at(20, 10, -30), at(20, 10, 45), at(20, 10, -30)};
        // A blow is raised from the place and comes down on it, twice.
        case Motion::Strike: return {at(20, 0, -35), at(70, -50, 35), at(20, 0, -35), at(70, -50, 35), at(20, 0, -35)};
        case Motion::Wipe:
            return {at(-70, -40, -10), at(70, -25, 10), at(-70, 20, -10), at(70, 40, 10), at(-70, -40, -10)};
        case Motion::Pry:
            return {at(70, 20, 0), at(35, 10, 0), at(40, 20, 35), at(35, 10, 5), at(45, 30, 55), at(70, 20, 0)};
        // A reach goes in about its place, and is drawn out of it as the tool is lifted away.
        case Motion::Reach: return {on, at(20, 20, 10), at(-10, -5, -15), on};
        case Motion::Cut: return {on, at(-10, 8, -12), on, at(-10, 8, -12), on};
        case Motion::Pour: return {at(55, -55, 0), at(35, -65, -70), at(35, -65, -85), at(55, -55, 0)};
        case Motion::Hold: break;
    }
    return {on, on};
}

const Rect fastened = around({}, 190, 130);

Point fastenerAt(int corner) {
    return fastened.inset(-26, -10).inset(5).cell(corner, 2, 2).centre();
}

Picture fastenedPlate(const Material& material, const Picture& head) {
    Picture picture;
    picture.dropShadow(box(fastened, 8)).plate(fastened, material, 8);
    for (double y = -18; y <= 18; y += 18) picture.recess(around({0, y}, 70, 7), material, 3, 1);
    for (int corner = 0; corner < 4; ++corner) picture.add(head, fastenerAt(corner), 1, corner * 25);
    return picture;
}

const Picture& screwHead() {
    static const Picture head =
        Picture().ball({}, 14, silver).stroke(line({-9, 0}, {9, 0}).append(line({0, -9}, {0, 9})), ink, 3.5);
    return head;
}

Point placed(const Pose& pose, Point point) {
    return {pose.x + point.x * pose.scaleX, pose.y + point.y * pose.scaleY};
}

// The seat of a loose fitting, in the fitting's own units: a bolted steel plate, and under its socket two terminals,
// red and blue, with the ends of the wires that the fitting's own are joined to once it is in.
Picture wiredSeat() {
    const Rect plate = around({2, 8}, 104, 118);
    Picture seat;
    seat.dropShadow(box(plate, 10), 3).plate(plate, steel, 10);
    for (const Point bolt : {plate.at(0.1, 0.07), plate.at(0.9, 0.07), plate.at(0.1, 0.93), plate.at(0.9, 0.93)})
        seat.ball(bolt, 3.5, brass, 1);
    // The two wires come out of the work through a grommet and run to their terminals.
    const Point grommet{-26, 56};
    seat.ball(grommet, 6, ebony, 1);
    for (const auto& [end, wire, sag] :
         {std::tuple{Point{40, 54}, ruby, 12.0}, std::tuple{Point{14, 62}, sapphire, 6.0}}) {
        Path course;
        course.moveTo(grommet).curveTo(grommet + Point{8, sag}, end + Point{-10, sag}, end);
        seat.stroke(course, wire.dark, 4).ball(end, 5, brass, 1.2).fill(circle(end, 2), ink);
    }
    return seat;
}

// A place for one item: its hollow, into which it is set down, drawn within the item's edge so that the item once
// set fills it and is not seen smaller than the outline that waited for it.
// A place that takes any of several items has a face for each, of which it shows the one it was given.
ClipArt awaited(const std::vector<Picture>& items, std::string_view emblem = {}) {
    ClipArt part(Sockets::partFrames);
    // A loose fitting waits on its seat, in a socket for its face alone.
    const Picture* face = items.front().seatedBy();
    if (face) part.put(wiredSeat());
    // The hollow is filled as the item is taken: it is gone from the first frame of the filling.
    part.put(snugPlace(face ? *face : items.front()), std::string(emptyPlaceName)).on(1);
    // The emblem that tells this place from another is chalked in solid on the hollow, rimmed in ink: a bare line of a
    // bird read as a horse's head where a scene shows it small.
    if (!emblem.empty())
        part.put(chalkedEmblem(emblem))
            .at(face ? face->bounds().centre() : Point{}, 0.42)
            .until(Sockets::partFrames - 1)
            .untouchable();
    if (items.size() == 1) {
        setDown(part, items.front(), {}, 2, Sockets::partFrames);
        return part;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        ClipArt face(Sockets::partFrames);
        setDown(face, items[index], {}, 2, Sockets::partFrames);
        part.put(face, Socket::faceName(index)).synced();
    }
    return part;
}

// A place that wants no item is a button, which stays down once pressed.
ClipArt pressedIn(const Material& trim) {
    ClipArt part(Sockets::partFrames);
    part.put(Picture().dropShadow(circle({}, 42), 4).ball({}, 42, trim, 2).outlined(circle({}, 33), ink));
    part.put(Picture().ball({}, 30, ruby, 2)).on(1);
    // Once pressed it stays down, dark, ringed in gold and ticked, so that no press goes unseen.
    part.put(Picture()
                 .ball({}, 26, ruby.darker(0.55), 2)
                 .stroke(circle({}, 36), gold.light, 4)
                 .add(tickMark(gold.light)))
        .from(2);
    return part;
}

// What a picture covers, as drawn at `matrix`: a turned part's own box would stand for it turned, corners and all, and
// make a turned key seem longer than it is.
Rect drawnBounds(const movie::Shape& shape, const Matrix& matrix) {
    Rect covered;
    for (const movie::Mark& mark : shape.marks()) {
        const Rect box = std::visit(
            movie::Overloaded{[&](const movie::Fill& fill) { return fill.path.transformed(matrix).bounds(); },
                              [&](const movie::Stroke& stroke) {
                                  return stroke.path.transformed(matrix).bounds().inset(-stroke.width / 2);
                              },
                              [](const movie::Text&) { return Rect{}; },
                              [&](const movie::Group& group) {
                                  return group.intangible ? Rect{} : drawnBounds(*group.shape, matrix * group.matrix);
                              }},
            mark);
        covered = covered.united(box);
    }
    return covered;
}

// How far down a key standing bow up its bow reaches, as a share of its length: the first line across it, below the
// bow's widest, that is no wider than its shank. A big ring or a clover of loops reaches further down than a small
// bow, and a cut at one share for all cut through it.
double bowEnd(const Picture& standing, const Rect& whole) {
    constexpr int rows = 96;
    constexpr int across = 64;
    const render::Image image = render::rasterise(*standing.silhouette(rgb(0x000000)).shape(), whole, across, rows);
    std::vector<int> widths(rows);
    for (int y = 0; y < rows; ++y) {
        int first = across, last = -1;
        for (int x = 0; x < across; ++x)
            if ((image.row(y)[x] >> 24) >= 128) first = std::min(first, x), last = x;
        widths[y] = last >= first ? last - first + 1 : 0;
    }
    // The shank is what most of the key's lower half is as wide as; its bits stand out only near the end.
    std::vector<int> lower(widths.begin() + rows / 2, widths.begin() + rows * 9 / 10);
    std::ranges::nth_element(lower, lower.begin() + lower.size() / 2);
    const int shank = lower[lower.size() / 2];
    const int widest =
        static_cast<int>(std::ranges::max_element(widths.begin(), widths.begin() + rows / 2) - widths.begin());
    int end = widest;
    while (end < rows * 2 / 3 && widths[end] > shank * 1.25 + 1) ++end;
    return std::clamp(double(end) / rows, 0.2, 0.62);
}

// A key as it stands in its lock, seen from the front: its blade runs into the hole, straight away from the player,
// and is out of sight; its bow stands out from the hole on a short stub of its shank. The key's picture is set bow up
// and cut off `stub` below where its bow ends, so that the bow is whole and `bowHeight` tall; the cut is on the origin,
// the hole, so that the head turns about the hole in place, its bow swinging round it.
Picture keyHead(const Picture& standing, const Rect& whole, double bowHeight, double stub) {
    const double bowBottom = whole.y + whole.h * bowEnd(standing, whole);
    const double scale = bowHeight / (bowBottom - whole.y + 4);
    const double cut = std::min(bowBottom + stub / scale, whole.bottom());
    const Rect head{whole.x - 4, whole.y - 4, whole.w + 8, cut - whole.y + 4};
    const Point into{head.centre().x * scale, cut * scale};
    const Rect shown{head.x * scale - into.x, head.y * scale - into.y, head.w * scale, head.h * scale};
    return Picture().within(box(shown), Picture().add(standing, Point{-into.x, -into.y}, scale));
}

// The metal of a key standing bow up, as the middle of its shank shows it a little below the bow: what the collar that
// stands in the hole is made of.
Material shankMetal(const Picture& standing, const Rect& whole) {
    constexpr int rows = 96, across = 64;
    const render::Image image = render::rasterise(*standing.shape(), whole, across, rows);
    const int from = static_cast<int>(rows * bowEnd(standing, whole)) + 3;
    double sum[3] = {}, count = 0;
    for (int y = from; y < std::min(rows, from + rows / 6); ++y) {
        int first = across, last = -1;
        for (int x = 0; x < across; ++x)
            if ((image.row(y)[x] >> 24) >= 250) first = std::min(first, x), last = x;
        if (last < first) continue;
        const std::uint32_t pixel = image.row(y)[(first + last) / 2];
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel >> (16 - 8 * channel) & 255;
        ++count;
    }
    if (count == 0) return steel;
    const auto channel = [&](int at) { return static_cast<std::uint8_t>(sum[at] / count + 0.5); };
    const Color base{channel(0), channel(1), channel(2), 255};
    return {mix(base, rgb(0xFFF6E0), 0.45), base, mix(base, rgb(0x0A0810), 0.45)};
}

// Where the key's bow lies in its picture, in degrees from straight up; none where it is set over the hole as drawn.
Fitting keyholeFor(std::optional<double> bowAt) {
    return [bowAt](Mount& mount) {
        const Picture& key = wanted(mount);
        const double scale = scaleFor(mount.area, 125);
        const Rect plate = around({}, 62, 100);
        // A key that stands in its hole stands up from it, bow up, as a key hangs by its bow: the hole is low on the
        // plate, with room above it for the whole head, and the disc that shows the key is above it. One set over
        // the hole as it is drawn has the hole high on the plate and the disc beneath it.
        const bool standsIn = bowAt.has_value();
        const Point hole{0, standsIn ? 16.0 : -20.0};
        const Point disc{0, standsIn ? -24.0 : 27.0};
        // The plate, and its hole apart from it: a key that is in its hole covers it, and no open hole is seen below
        // or beside it.
        Picture escutcheon;
        escutcheon.dropShadow(box(plate, 28), 4).plate(plate, mount.trim, 28);
        mount.clip.put(escutcheon, "keyPlate").at(mount.area.centre(), scale);
        const int in = mount.first + 5;
        mount.clip
            .put(Picture().fill(circle(hole, 10).append(polygon({hole + Point{-4, 2}, hole + Point{4, 2},
                                                                 hole + Point{8, 24}, hole + Point{-8, 24}})),
                                ink))
            .at(mount.area.centre(), scale)
            .until(in)
            .untouchable();
        // The outline that a tap brings up is the key's, on the plate and within it, so that it says what the hole
        // wants without spilling over what is round it.
        const Picture outline = hollowFor(key);
        const Pose onPlate = fitting(outline.bounds(), plate.inset(4, 6));
        mount.clip.put(outline, std::string(wantedName))
            .at(posed(mount.area.centre() + onPlate.position() * scale, onPlate.scaleX * scale))
            .on(mount.rest)
            .hidden()
            .untouchable();

        // In the lock the key is seen from the front, as a player faces the lock: its blade is in the hole, which the
        // collar of its shank fills, and its bow stands out from there on a stub of the shank, foreshortened, as a bow
        // seen a little from aside is, with its shadow on the plate. The quarter turn is the bow's, about the hole.
        // A key of a drawing of its own is set over the hole as it is drawn.
        constexpr double bowHeight = 32;
        constexpr double stub = 21;
        constexpr double collar = 6.5;
        constexpr double foreshortened = 0.8;
        const Picture standing = Picture().add(key, Point{}, 1, -bowAt.value_or(0));
        const Rect whole = drawnBounds(*standing.shape(), Matrix{});
        const Picture inLock = standsIn ? keyHead(standing, whole, bowHeight, stub) : key;
        const Point holeAt = mount.area.centre() + Point{hole.x, hole.y} * scale;
        Pose inserted =
            standsIn ? posed(holeAt, scale) : posed(mount.area.centre() + Point{0, -14 * scale}, 0.85 * scale);
        // It goes in with its bow level, pointing to the right, and turns a quarter back, to stand bow up: the plate
        // has room above the hole for the whole head, and not beside it. Turned on, to hang from the hole, its bow
        // stood upside down, a crown's points and a heart's lobes down.
        if (standsIn) {
            inserted.scaleX *= foreshortened;
            inserted = turned(inserted, 90);
        }
        // The key is in and turned within a third of a second, and then stays turned in plain sight, still, for a
        // second before what it unlocks opens or comes up over it; where the phase is too short for that, until a
        // third of a second before its end, which the prop keeps to open in. A glance that comes late still sees the
        // key that worked.
        const int turnedBy = mount.first + 11;
        mount.acted = std::clamp(mount.end - 10, turnedBy, turnedBy + movie::framesPerSecond);
        // The key that fits is shown on an enamel disc beside the hole until it is in, when the key itself says it.
        mount.clip.put(Picture().outlined(circle(disc, 17), paper.light, 1).fit(key, around(disc, 24)))
            .at(mount.area.centre(), scale)
            .until(in);
        // It comes from the player's hand, a little larger, and stays in the lock, turned, so that the lock is plainly
        // open.
        Pose held = inserted;
        held.y -= 12 * scale;
        held.scaleX *= 1.3;
        held.scaleY *= 1.3;
        if (standsIn) {
            // A head standing out of its hole casts its shadow on the plate, down and to the right of it whichever
            // way it is turned: the shadow turns with the head, and keeps to the same side of it.
            const auto cast = [&](Pose pose) {
                pose.x += 3 * scale;
                pose.y += 4 * scale;
                return pose;
            };
            mount.clip.put(inLock.silhouette(ink.faded(0.45)), "keyShadow")
                .at(cast(held))
                .from(mount.first)
                .move(mount.first, in, cast(inserted), Ease::QuadOut)
                .move(in, turnedBy, cast(turned(inserted, -90)))
                .untouchable();
        }
        mount.clip.put(inLock, "keyInLock")
            .at(held)
            .from(mount.first)
            .move(mount.first, in, inserted, Ease::QuadOut)
            .move(in, turnedBy, turned(inserted, -90));
        if (!standsIn) return;
        // Once in, the shank's collar stands in the hole, in the shadow of its rim, and covers it: the stub of the
        // shank runs into it, and the bow stands out from there.
        const Material metal = shankMetal(standing, whole);
        mount.clip
            .put(Picture().fill(circle({0.5, 0.5}, collar + 2.5), ink.faded(0.5)).ball({}, collar, metal, 1.5),
                 "keyCollar")
            .at(posed(holeAt, scale))
            .from(in)
            .untouchable();
    };
}

}  // namespace

Fitting plainest(const Task& task) {
    if (std::holds_alternative<Drop>(task)) return inlay();
    if (std::holds_alternative<Sockets>(task)) return hollows();
    if (std::holds_alternative<Lock>(task) || std::holds_alternative<Solve>(task))
        throw std::invalid_argument("a lock needs its dials, and a puzzle its board");
    if (const auto* click = std::get_if<Click>(&task); click && !click->target.empty()) return bigButton();
    return [](Mount&) {};
}

Fitting keyhole(KeyLies lies) {
    switch (lies) {
        case KeyLies::Diagonal: return keyholeFor(45);
        case KeyLies::Upright: return keyholeFor(0);
        case KeyLies::AsDrawn: break;
    }
    return keyholeFor(std::nullopt);
}

Fitting keyhole(double bowAt) {
    return keyholeFor(bowAt);
}

namespace {

// The item's outline lies round it by its rim: an item drawn at its outline's pose is seen smaller than the outline
// that waited for it. `covering` draws it as large as the outline, about the same middle, and `uncovering` finds the
// outline's pose for an item drawn so.
double rimGrowth(const Picture& item) {
    const Rect drawn = item.bounds();
    const Rect outline = hollowFor(item).bounds();
    if (drawn.w <= 0 || drawn.h <= 0) return 1;
    return std::min(outline.w / drawn.w, outline.h / drawn.h);
}

Pose regrown(const Picture& item, Pose pose, double by) {
    const Point middle = item.bounds().centre();
    const Point before = pose.matrix()(middle);
    pose.scaleX *= by;
    pose.scaleY *= by;
    const Point after = pose.matrix()(middle);
    pose.x += before.x - after.x;
    pose.y += before.y - after.y;
    return pose;
}

Pose covering(const Picture& item, const Pose& outline) {
    return regrown(item, outline, rimGrowth(item));
}

Pose uncovering(const Picture& item, const Pose& drawn) {
    return regrown(item, drawn, 1 / rimGrowth(item));
}

}  // namespace

Fitting inlay(double turn, double size, Picture drawn) {
    return [turn, size, drawn = std::move(drawn)](Mount& mount) {
        const Picture& item = wanted(mount);
        const Pose place = posed(mount.area.centre(), scaleFor(mount.area, size));
        const int in = mount.first + std::min(8, (mount.acted - mount.first) / 2 + 1);
        const Picture hollow = drawn.empty() ? hollowFor(item) : drawn;
        // The place is the item's outline as it stands once in, turned as far as the item turns. It is filled the
        // moment the item is taken, and goes then: no rim of it is left round the item as it is set down and turns.
        const Pose seated = turned(place, turn);
        if (turn == 0) mount.acted = std::min(mount.acted, in + 6);
        mount.clip.put(hollow, std::string(emptyPlaceName)).at(seated).until(mount.first - 1);
        mount.mark = Picture().add(hollow, seated);
        // Set in its own outline, it fills the outline to its rim, and is not seen smaller than the place that waited.
        const auto filling = [&](const Pose& pose) { return drawn.empty() ? covering(item, pose) : pose; };
        Layer layer = setDown(mount.clip, item, filling(place), mount.first, in);
        if (turn != 0) layer.move(in, mount.acted, filling(seated));
    };
}

Fitting inlay(Jointed item, double turn, double size, Picture drawn) {
    return [item = std::move(item), turn, size, drawn = std::move(drawn)](Mount& mount) {
        const Pose place = posed(mount.area.centre(), scaleFor(mount.area, size));
        const int in = mount.first + std::min(8, (mount.acted - mount.first) / 2 + 1);
        const Picture hollow = drawn.empty() ? hollowFor(wanted(mount)) : drawn;
        mount.clip.put(hollow, std::string(emptyPlaceName)).at(place).until(mount.first - 1);
        mount.mark = Picture().add(hollow, place);
        setDown(mount.clip, wanted(mount), place, mount.first, in).until(in);
        mount.acted = std::max(mount.acted, in + 5);
        mount.clip.put(item.still).at(place).from(in + 1);
        swing(mount.clip.put(item.turning).at(place).from(in + 1), place, item.pivot, turn, in + 1, mount.acted);
    };
}

Fitting leverSeat(Jointed lever, double turn, double size, Picture place) {
    return [fitted = inlay(std::move(lever), turn, size, std::move(place)), size](Mount& mount) {
        const Rect plate = around({-2, 4}, 112, 104);
        Picture seat;
        seat.dropShadow(box(plate, 10), 3).plate(plate, steel, 10);
        for (const Point bolt :
             {plate.at(0.08, 0.08), plate.at(0.92, 0.08), plate.at(0.08, 0.92), plate.at(0.92, 0.92)})
            seat.ball(bolt, 3.5, brass, 1);
        mount.clip.put(seat).at(posed(mount.area.centre(), scaleFor(mount.area, size)));
        fitted.draw()(mount);
    };
}

Fitting buttonSeat(std::string_view emblem, double size) {
    Picture socket = snugPlace(Picture().ball({-4, -10}, 38, steel));
    if (!emblem.empty()) socket.add(chalkedEmblem(emblem), {-4, -10}, 0.42);
    return [fitted = inlay(0, size, socket.outliningAnItem()), size](Mount& mount) {
        const double scale = std::min({mount.area.w * 0.92, mount.area.h * 0.92, size}) / 100;
        mount.clip.put(wiredSeat()).at(posed(mount.area.centre(), scale));
        fitted.draw()(mount);
    };
}

Fitting spentIn(double size, Picture drawn, Picture after) {
    return [size, drawn = std::move(drawn), after = std::move(after)](Mount& mount) {
        const Picture& item = wanted(mount);
        const Pose place = posed(mount.area.centre(), scaleFor(mount.area, size));
        const int in = mount.first + std::min(8, (mount.acted - mount.first) / 2 + 1);
        mount.acted = std::max(mount.acted, in + 6);
        const Picture hollow = drawn.empty() ? hollowFor(item) : drawn;
        mount.clip.put(hollow, std::string(emptyPlaceName)).at(place).until(mount.first - 1);
        mount.clip.put(after).at(place).from(in + 1);
        mount.mark = Picture().add(hollow, place);
        // It fades where it lies, as large as it landed: shrunk as it went, it read as another, smaller thing.
        Pose gone = place;
        gone.alpha = 0;
        setDown(mount.clip, item, place, mount.first, in).move(in, mount.acted, gone, Ease::QuadIn).until(mount.acted);
    };
}

Picture finelyEngraved() {
    Picture plate = Picture().plate(around({}, 240, 100), brass, 6, 1.5);
    for (int row = 0; row < 3; ++row)
        plate.stroke(line({-96, -24.0 + 24 * row}, {96, -24.0 + 24 * row}), brass.dark.faded(0.4), 1.5);
    return plate;
}

Fitting magnified(Picture clue) {
    return revealed(Motion::Hold, std::move(clue));
}

Fitting revealed(Motion motion, Picture clue, std::string_view icon) {
    return [motion, clue = std::move(clue), icon = std::string(icon)](Mount& mount) {
        mount.clip.put(clue, "clue")
            .at(fitting(clue.bounds(), around(mount.area.centre(), 224, 88)))
            .from(mount.rest)
            .untouchable();
        // The chalk outline of the item over the prop says what brings the clue out, and goes as the item is used.
        Picture place = hollowFor(wanted(mount));
        if (!icon.empty()) place.add(chalkedIcon(icon), {}, 0.5);
        tool(motion, place, Pose{}).draw()(mount);
    };
}

Fitting withClueBadge(Fitting fitting, Picture motif, Point at) {
    return [fitting = std::move(fitting), motif = std::move(motif), at](Mount& mount) {
        // A badge that stands for no clue would be lit from the first.
        if (mount.phase.badge.empty())
            throw std::invalid_argument("a clue's badge stands on a place that waits for no clue");
        const Point place = mount.area.centre() + Point{mount.area.w * at.x, mount.area.h * at.y};
        mount.clip.put(clueBadge(motif), Lock::clueBadge).at(place, 0.6).from(mount.rest).untouchable();
        fitting.draw()(mount);
    };
}

Fitting tool(Motion motion, Picture work, std::optional<Pose> outlined) {
    // A tool whose outline is drawn on its work is set down where the work has it, unless the level says otherwise.
    const std::optional<Pose> outline = outlined || !work.outlinesAnItem() ? outlined : work.outlineAt();
    return [motion, work = std::move(work), outline](Mount& mount) {
        const Picture& item = wanted(mount);
        if (!work.empty()) {
            Pose place = fitting(work.bounds(), mount.area);
            if (place.scaleX > 1) place = posed(mount.area.centre() - work.bounds().centre());
            Pose fallen = turned(place, 12);
            fallen.y += 70;
            fallen.alpha = 0;
            const int gone = std::min(mount.acted + 4, mount.end);
            // Where the work is drawn as the tool's outline, it is named as a hollow is, so that what lights the
            // place's want lights this. Other work says what is to be done but not with what: the place keeps the
            // tool's outline hidden over it, for a tap to bring up.
            Layer drawn =
                mount.clip.put(work, std::string(work.outlinesAnItem() ? emptyPlaceName : workName)).at(place);
            // A tool brought to its own outline answers it: the outline goes as the tool comes, and leaves no rim of
            // it round the tool as it works. The rest of the work stays under the tool until it falls away.
            if (work.outlinesAnItem()) {
                drawn.until(mount.first - 1);
                if (const Picture rest = work.withoutOutlines(); !rest.empty())
                    mount.clip.put(rest)
                        .at(place)
                        .from(mount.first)
                        .move(mount.acted - 4, gone, fallen, Ease::QuadIn)
                        .until(gone - 1);
            } else {
                drawn.move(mount.acted - 4, gone, fallen, Ease::QuadIn).until(gone - 1);
            }
            // The hint shows the place as it is found, with what the tool is for still on it.
            mount.mark = Picture().add(work, place).add(markedPlace({}, mount.area));
        }

        std::vector<Pose> strokes = strokesOf(motion);
        // Where the tool's place is given, it is set down on it, as large and as turned as the place's outline, and
        // works from there: the strokes keep their reach and their turns about that pose, at the outline's scale.
        const auto workFrom = [&](const Pose& seated) {
            const Pose reference = strokes.front();
            const double reach = seated.scaleX / reference.scaleX;
            for (Pose& stroke : strokes)
                stroke = posed(seated.position() + (stroke.position() - reference.position()) * reach, seated.scaleX,
                               seated.rotation + stroke.rotation - reference.rotation);
        };
        if (const std::optional<Pose>& on = outline; on && !work.empty()) {
            Pose workPlace = fitting(work.bounds(), mount.area);
            if (workPlace.scaleX > 1) workPlace = posed(mount.area.centre() - work.bounds().centre());
            // Where the outline is not drawn on the work, the pose is the tool's own, as the level sets it.
            const Pose given = posed(workPlace.matrix()(on->position()) - mount.area.centre(),
                                     workPlace.scaleX * on->scaleX, workPlace.rotation + on->rotation);
            workFrom(work.outlinesAnItem() ? covering(item, given) : given);
        } else if (on) {
            // The level has drawn the tool's place itself, at `outline` from the middle of the face.
            workFrom(covering(item, *on));
        } else if (motion == Motion::Turn && item.grip() && work.grip()) {
            // A tool that takes hold of one bolt turns about it, its jaw on the bolt's head, through the same turns.
            Pose workPlace = fitting(work.bounds(), mount.area);
            if (workPlace.scaleX > 1) workPlace = posed(mount.area.centre() - work.bounds().centre());
            const Point bolt = workPlace.matrix()(*work.grip()) - mount.area.centre();
            for (Pose& stroke : strokes) {
                const Point jaw = posed({}, stroke.scaleX, stroke.rotation).matrix()(*item.grip());
                stroke.x = bolt.x - jaw.x;
                stroke.y = bolt.y - jaw.y;
            }
        }
        const auto pose = [&](std::size_t index) {
            Pose stroke = strokes[index];
            stroke.x += mount.area.centre().x;
            stroke.y += mount.area.centre().y;
            return stroke;
        };
        // Where nothing on the face is the tool's own outline, the outline that a tap brings up lies where the tool
        // will be set down, as large and as turned as it will lie there: brought up at the middle of the face, it
        // was met by a tool set down larger, turned and off it, and read as a miss.
        if (!work.outlinesAnItem() && !(outline && work.empty()))
            mount.clip.put(hollowFor(item), std::string(wantedName))
                .at(uncovering(item, pose(0)))
                .on(mount.rest)
                .hidden()
                .untouchable();
        // The strokes share the time until the work is done, and the tool stays solid through them all: only then
        // is it lifted away as its work falls away, spent, so that it is seen to go.
        const int first = mount.first;
        const int done = mount.acted - 2;
        const int count = static_cast<int>(strokes.size()) - 1;
        const int lifted = std::max(mount.acted, mount.end - 1);
        Layer layer = mount.clip.put(item).at(pose(0)).during(first, lifted);
        for (int index = 1; index <= count; ++index)
            layer.move(first + (done - first) * (index - 1) / count, first + (done - first) * index / count,
                       pose(index));
        // A lent tool is not lifted away: it waits where it worked until its flight home takes it from there.
        const Drop* drop = std::get_if<Drop>(&mount.phase.task);
        if (!drop || !drop->lent) {
            Pose away = pose(count);
            away.y -= 80;
            away.alpha = 0;
            layer.move(done, lifted, away, Ease::QuadIn);
        }
        // A tool that is only lent flies back to its slot from where it stood once its work was done.
        mount.clip.put(item, std::string(toolAtWorkName))
            .at(pose(count))
            .during(done, mount.end)
            .hidden()
            .untouchable();
        // A tool that works and is lifted away leaves nothing set in the thing: a later tap there meets what is left,
        // not a thing that its item is seen done in.
        if (drop && motion != Motion::Hold) mount.clip.put(Picture(), toolGoneName(drop->flag)).hidden().untouchable();
    };
}

Fitting badgedBoard(Fitting board, Picture badge) {
    return [board = std::move(board), badge = std::move(badge)](Mount& mount) {
        board.draw()(mount);
        mount.badge = badge;
        if (!mount.goal.empty()) mount.goal.fit(badge, around(mount.goal.bounds().at(1, 0), 64));
    };
}

Prop badged(Prop prop, const Code& code, Point at, double size) {
    // A badge on a door goes with the door, and is neither hidden by it nor left behind when it opens.
    for (Leaf& leaf : prop.leaves) {
        if (!leaf.picture.bounds().contains(at)) continue;
        leaf.picture.fit(motifBadge(code.motif), around(at, size));
        return prop;
    }
    // One on the clue that the prop shows stands over it, and is not lost among the clue's own marks.
    Picture& on = !prop.shown.empty() && prop.shown.bounds().contains(at) ? prop.front : prop.body;
    on.fit(motifBadge(code.motif), around(at, size));
    return prop;
}

// A spanner takes the upper right bolt: its handle then lies over the plate.
Picture bolts(const Material& plate) {
    return fastenedPlate(plate, Picture().solid(regularPolygon({}, 19, 6), brass).ball({}, 8, brass.darker(0.15), 1))
        .gripping(fastenerAt(1));
}

Picture screws(const Material& plate) {
    return fastenedPlate(plate, screwHead());
}

namespace {

// A nail driven flush: a domed head, nothing to turn.
const Picture& nailHead() {
    static const Picture head = Picture().ball({}, 12, iron.lighter(0.2)).ball({-3, -3}, 4, iron.lighter(0.5), 0);
    return head;
}

// A sheet nailed over the whole of a face, at its corners, so that the holes that its nails leave stand clear of what
// it covered. It is drawn in units of `unit` of the face's, in which its nails are as large as those of the plates
// above, and never larger.
Rect nailedSheet(const Rect& face, double& unit) {
    unit = std::min(1.0, std::min(face.w / fastened.w, face.h / fastened.h));
    return around({}, face.w / unit, face.h / unit);
}

Point nailAt(const Rect& sheet, int corner) {
    const Rect inner = sheet.inset(20);
    return {corner % 2 == 0 ? inner.x : inner.right(), corner < 2 ? inner.y : inner.bottom()};
}

Picture sheetPlate(const Rect& sheet, const Material& material, const Picture& head) {
    Picture picture;
    picture.dropShadow(box(sheet, 8)).plate(sheet, material, 8);
    for (double y = -18; y <= 18; y += 18) picture.recess(around({0, y}, sheet.w * 0.36, 7), material, 3, 1);
    for (int corner = 0; corner < 4; ++corner) picture.add(head, nailAt(sheet, corner), 1, corner * 25);
    return picture;
}

// Where a layer drawn at `pose` stands once turned by `degrees` and squeezed to `squash` of its height about `pivot`,
// in its own units, so that the pivot stays where it was.
Pose about(const Pose& pose, Point pivot, double degrees, double squash = 1) {
    Pose moved = pose;
    moved.rotation = degrees;
    moved.scaleY = pose.scaleY * squash;
    const Point held = moved.matrix()(pivot);
    const Point was = pose.matrix()(pivot);
    moved.x += was.x - held.x;
    moved.y += was.y - held.y;
    return moved;
}

}  // namespace

Fitting knockedLoose(const Material& material, Picture drawn) {
    return [material, drawn = std::move(drawn)](Mount& mount) {
        double unit = 1;
        const Rect sheet = nailedSheet(mount.area, unit);
        const Picture plate = sheetPlate(sheet, material, Picture().ball({}, 7, ebony));
        const Pose place = posed(mount.area.centre(), unit);
        // The hammer's two blows land at the second and the fourth of its poses.
        const int each = (mount.acted - 3 - mount.first) / 3;
        const int firstBlow = mount.first + each;
        const int secondBlow = mount.first + 3 * each;
        const int gone = std::min(mount.acted + 4, mount.end);

        // Where the plate was: only its four nail holes, in the corners of the face, so that nothing like the plate
        // is left there and nothing that it uncovered is marked.
        Picture scar;
        for (int corner = 0; corner < 4; ++corner) {
            const Point hole = nailAt(sheet, corner);
            scar.ball(hole, 7, ebony).stroke(circle(hole, 9), ink.faded(0.5), 2);
        }
        mount.clip.put(scar).at(place).from(secondBlow).fadeIn(secondBlow, gone);

        // After the first blow the plate hangs from its right-hand nails, its left side dropped a little; after the
        // second it tips forward off the wall from its foot and is gone, within the face's frame, so that it lies
        // over nothing that it uncovered and over nothing round it. Its four empty holes say that it is off.
        const Pose sagging = about(place, nailAt(sheet, 1), -2);
        Pose fallen = about(sagging, {0, sheet.bottom()}, -2, 0.08);
        fallen.alpha = 0;
        mount.clip.put(plate)
            .at(place)
            .move(firstBlow, firstBlow + 3, sagging, Ease::QuadOut)
            .move(secondBlow, gone, fallen, Ease::QuadIn)
            .untouchable();
        for (int corner = 0; corner < 4; ++corner) {
            const bool left = corner % 2 == 0;
            const int blow = left ? firstBlow : secondBlow;
            const Point at = placed(place, nailAt(sheet, corner));
            Pose out = posed(at + Point{left ? -20.0 : 20.0, -16} * unit, unit * 1.2, corner * 25 + 200);
            out.alpha = 0;
            mount.clip.put(nailHead())
                .at(posed(at, unit, corner * 25))
                .move(blow, blow + 4, out, Ease::QuadOut)
                .until(blow + 4);
        }
        // The hammer's outline, chalked across the plate, goes as the hammer is taken.
        const Picture hollow = drawn.empty() ? hollowFor(wanted(mount)) : drawn;
        const Pose onPlate = posed(place.position(), unit * 0.8);
        mount.clip.put(hollow, std::string(emptyPlaceName)).at(onPlate).until(mount.first - 1);
        tool(Motion::Strike).draw()(mount);
        mount.mark = Picture().add(sheetPlate(sheet, material, nailHead()), place).add(hollow, onPlate);
        mount.mark.add(markedPlace({}, mount.area));
    };
}

Picture planks(const Material& wood) {
    const Rect board = around({}, 260, 40);
    Picture plank;
    plank.dropShadow(box(board, 3)).plate(board, wood, 3);
    plank.stroke(svg("M-110-8q60 5 120 0t100 2M-100 8q50-4 110 1t95-3"), wood.dark.faded(0.5), 1.2);
    for (const double x : {-112.0, 112.0}) plank.ball({x, -8}, 4, steel, 1).ball({x, 9}, 4, steel, 1);
    return Picture().add(plank, {0, -52}, 1, 7).add(plank, {0, 54}, 1, 4).add(plank, {}, 1, -9);
}

Picture ropes(std::string_view cutter) {
    Picture rope;
    rope.roller(box(around({}, 250, 16), 8), pine, 1.5);
    Path twist;
    for (double x = -118; x < 116; x += 10) twist.append(line({x, 7}, {x + 7, -7}));
    rope.stroke(twist, pine.dark, 1.5);
    Picture tied = Picture().add(rope, {}, 1, 22).add(rope, {}, 1, -22).ball({}, 16, pine).ball({9, 6}, 10, pine);
    if (cutter.empty()) return tied;
    // Laid along the knot's upper side, where its blade would go in.
    const Picture blade = icon(cutter, steel);
    return tied.add(Picture().add(hollowFor(blade)).add(chalkedIcon(cutter)), {0, -44}, 1.0, -45);
}

// Heavy chain, riveted where it crosses: there is no lock to open, only a link to cut, and that one is chalked.
Picture chains(const Material& metal, std::string_view cutter, bool chalkedLink) {
    Picture chain;
    for (double x = -108; x <= 108; x += 36) {
        const Path link = box(around({x, 0}, 30, 20), 10);
        chain.stroke(link, ink, 11)
            .stroke(link, metal.base, 7)
            .stroke(box(around({x, -1.5}, 26, 14), 7), metal.light, 1.5);
    }
    for (double x = -90; x <= 90; x += 36) chain.roller(box(around({x, 0}, 26, 10), 5), metal, 2);
    Path cut;
    for (double y = -30; y < 30; y += 12) cut.append(line({72, y}, {72, y + 7}));
    Picture marked = chain;
    if (chalkedLink) marked.stroke(cut, ink.faded(0.4), 6).stroke(cut, chalkWhite, 3.5);
    Picture crossed = Picture().add(chain, {}, 1, -24).add(marked, {}, 1, 24);
    if (!cutter.empty()) {
        // Over the crossing, the cutter's chalk-rimmed hollow, as any tool's place is drawn.
        const Picture place = Picture().add(hollowFor(icon(cutter, steel))).add(chalkedIcon(cutter));
        crossed.add(place, {0, -74}, 0.8);
    }
    crossed.ball({}, 21, metal.darker(0.25), 2);
    for (int rivet = 0; rivet < 4; ++rivet) crossed.ball(polar(12, 45 + rivet * 90), 3.5, metal.lighter(), 1);
    return crossed;
}

Fitting hollows(std::vector<Point> places, double turn, double size, std::vector<std::string> emblems,
                double standing) {
    return [places = std::move(places), turn, size, emblems = std::move(emblems), standing](Mount& mount) {
        const auto& sockets = mount.task<Sockets>().places;
        const int count = static_cast<int>(sockets.size());
        const int rows = count > 3 && mount.area.w < mount.area.h * count / 2 ? 2 : 1;
        const int columns = (count + rows - 1) / rows;
        std::vector<Picture> items;
        for (int index = 0; index < count; ++index) {
            const Rect cell = mount.area.cell(index, columns, rows);
            const Point centre = places.empty() ? cell.centre() : mount.area.at(places.at(index).x, places.at(index).y);
            const std::vector<Item>& wanted = sockets[index].items;
            std::vector<Picture> faces;
            for (const Item& item : wanted) faces.push_back(mount.items[item]);
            if (!wanted.empty()) items.push_back(faces.front());
            const ClipArt part = wanted.empty()
                                     ? pressedIn(mount.trim)
                                     : awaited(faces, emblems.empty() ? std::string_view{} : emblems.at(index));
            // An item stood up in its place is as large as its place lets it be when standing, as a pipe among pipes.
            double scale = scaleFor(cell.inset(4), size);
            if (standing != 0 && !faces.empty()) {
                const Rect upright = posed({}, 1, standing).matrix()(faces.front().bounds());
                scale = std::min({(cell.w - 8) * 0.92 / upright.w, (cell.h - 8) * 0.92 / upright.h, size / 100});
            }
            const Pose place = posed(centre, scale, standing);
            Layer layer = mount.clip.put(part, sockets[index].part).at(place);
            if (turn == 0) continue;
            mount.acted = (mount.first + mount.end) / 2;
            layer.move(mount.first - 1, mount.acted, turned(place, index % 2 == 0 ? turn : -turn));
        }
        mount.hint = inARow(items);
    };
}

Fitting draggedOff(Picture cover, double size, Point aside) {
    return Fitting([cover = std::move(cover), size, aside](Mount& mount) {
               const double across = std::max(cover.bounds().w, cover.bounds().h);
               const Pose over = posed(mount.area.centre(), size / across);
               const Pose lying = posed(aside, size / across * 0.42, 14);
               mount.acted = mount.rest + std::max(6, mount.phase.frames / 2);
               mount.clip.put(cover).at(over).move(mount.first, mount.acted, lying, Ease::QuadInOut);
               cueTap(mount, mount.area.centre() + Point{10, 10});
               // A hint shows the cover where it sits, on the thing it covers, so that the player knows which to tap.
               mount.mark = Picture().add(cover, over);
           })
        .kept();
}

Fitting bigButton(const Material& material, bool atOnce) {
    return [material, atOnce](Mount& mount) {
        const Pose up = posed(mount.area.centre(), scaleFor(mount.area, 80));
        const Picture cap = Picture().ball({}, 36, material, 2);
        const Picture collar =
            Picture().dropShadow(circle({}, 50), 4).ball({}, 50, mount.trim, 2).outlined(circle({}, 40), ink);
        mount.clip.put(collar).at(up);
        mount.clip.put(cap, mount.task<Click>().target).at(up).until(mount.rest);
        // Pressed, it is plainly down: sunk into its collar, in shade and darker, with its ring lit round it, so that
        // a glance from across the room tells it from one still waiting.
        const Picture pressed = Picture()
                                    .glow(around({}, 120), material.light.faded(0.35))
                                    .fill(circle({}, 40), ink.faded(0.85))
                                    .stroke(circle({}, 37), material.light, 4)
                                    .add(Picture().ball({}, 29, material.darker(0.45), 2), Point{1.5, 2.5});
        mount.clip.put(pressed).at(up).from(mount.first);
        // A press on the whole thing is cued by its screen already.
        if (!mount.task<Click>().target.empty()) {
            const Point at = mount.area.centre() + Point{10, 10};
            if (atOnce && mount.phase.needs.empty())
                mount.clip.put(tapCue(), std::string(openingCueName)).at(at).on(mount.rest).untouchable();
            else
                cueTap(mount, at);
        }
        mount.acted = mount.rest + mount.phase.frames / 4;
        mount.hint = Picture().add(collar).add(cap);
    };
}

Fitting tapToOpen() {
    return [](Mount& mount) {
        if (const std::string& target = mount.task<Click>().target; !target.empty())
            mount.clip.put(Picture().hitArea(box(mount.area)), target).until(mount.rest);
        cueTap(mount, mount.area.centre() + Point{10, 10});
        mount.acted = mount.first + 2;
        mount.hint = Picture().hitArea(box(mount.area));
    };
}

Fitting worked(Picture item, double turn, Point pivot, double size) {
    return worked(Jointed{.turning = std::move(item), .pivot = pivot}, turn, size);
}

Fitting worked(Jointed item, double turn, double size) {
    return [item = std::move(item), turn, size](Mount& mount) {
        const Pose seated = posed(mount.area.centre(), scaleFor(mount.area, size));
        constexpr int frames = 8;
        if (!item.still.empty()) mount.clip.put(item.still).at(seated);
        swing(mount.clip.put(item.turning).at(seated), seated, item.pivot, turn, mount.first, mount.first + frames);
        mount.acted = std::min(mount.first + frames + 2, mount.end - 1);
        mount.mark = Picture().add(item.whole(), seated);
        cueTap(mount, mount.area.centre() + Point{10, 10});
    };
}

Fitting shutters(Code code, const Material& material) {
    return [code = std::move(code), material](Mount& mount) {
        const auto& buttons = mount.task<Sockets>().places;
        const int count = static_cast<int>(buttons.size());
        const Rect window{-44, -84, 88, 96};
        const Point button{0, 56};
        for (int index = 0; index < count; ++index) {
            ClipArt part(Sockets::partFrames);
            part.put(Picture()
                         .plate(window.inset(-4), mount.trim, 8)
                         .recess(window, paper.lighter(), 5)
                         .fit(code.symbol(index), window.inset(10))
                         .ball(button, 31, mount.trim, 2)
                         .ball(button, 21, material.darker(0.45)));
            part.put(Picture().ball(button, 24, material.lighter(0.1), 2)).on(1);
            part.put(Picture().plate({window.x, 0, window.w, window.h}, mount.trim.darker(0.35), 5))
                .at(Point{0, window.y})
                .move(1, Sockets::partFrames, {.y = window.y, .scaleY = 0.06});
            const Rect cell = mount.area.cell(index, count, 1);
            mount.clip.put(part, buttons[index].part).at(cell.centre(), std::min(cell.w / 104, cell.h / 180));
        }
    };
}

Fitting closingScene(std::vector<Actor> cast, std::vector<Line> lines) {
    return [cast = std::move(cast), lines = std::move(lines)](Mount& mount) {
        const int first = mount.first;
        for (const Actor& actor : cast) {
            const bool changes = !actor.becomes.empty();
            Layer layer = mount.clip.put(actor.look);
            if (actor.enters) {
                Pose from = *actor.enters;
                layer.at(from).move(first, first + actor.walk, posed(actor.at, actor.size), actor.ease);
            } else {
                layer.at(actor.at, actor.size);
            }
            if (actor.appears > 0) layer.fadeIn(first + actor.appears, first + actor.appears + 10);
            if (!changes) continue;
            const int change = first + actor.change;
            layer.until(change - 1);
            if (!actor.leaves.empty()) mount.clip.put(actor.leaves).at(actor.at, actor.size).from(change);
            Layer changed = mount.clip.put(actor.becomes).at(actor.at, actor.size).from(change);
            if (actor.aside != 0)
                changed.move(change + 2, change + 12, posed(actor.at + Point{actor.aside, 0}, actor.size),
                             Ease::QuadOut);
        }
        for (const Line& line : lines) {
            mount.clip.put(speech(line.key, line.area, line.towards), "txt" + std::to_string(&line - lines.data() + 1))
                .fadeIn(first + line.said, first + line.said + 8);
        }
    };
}

Actor freedFromChair(const art::people::Person& person, Point at, int change, double size, double aside) {
    using enum art::people::Stance;
    return {.look = art::people::figure(person, {.stance = TiedToChair, .mood = art::people::Mood::Worried}),
            .at = at,
            .size = size,
            .becomes = art::people::figure(person, {.stance = HandsUp, .mood = art::people::Mood::Happy}),
            .change = change,
            .leaves = art::people::emptyChair(person),
            .aside = aside};
}

Prop wholeCloseUp() {
    return {.body = Picture().hitArea(box({60, 60, 598, closeUpFloor - 60}))};
}

ClipArt tapCue() {
    constexpr Pose raised = posed({8, 9});
    Pose spread = posed({}, 2.6);
    spread.alpha = 0;
    ClipArt tap(36);
    tap.put(Picture().overlay(Picture().stroke(circle({}, 10), white.faded(0.9), 2.5)))
        .at(posed({}, 0.6))
        .during(11, 26)
        .move(11, 26, spread, Ease::QuadOut);
    tap.put(Picture().overlay(ui::tapSign()))
        .at(raised)
        .move(4, 11, posed({}, 0.94), Ease::QuadIn)
        .move(14, 22, raised);
    return tap.autoplay();
}

void cueTap(Mount& mount, Point at) {
    Layer cue = mount.clip.put(tapCue(), std::string(mount.cuesAtOnce ? openingCueName : tapCueName));
    cue.at(at).on(mount.rest).untouchable();
    if (!mount.cuesAtOnce) cue.hidden();
}

Picture dragTrail(Point from, Point to, Color colour, double size, std::optional<Point> bend) {
    Picture trail;
    const Point mid = bend.value_or((from + to) * 0.5);
    const auto at = [&](double t) { return from * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + to * (t * t); };
    // The curve is walked in small steps, so that its dots lie evenly along it, however it bends.
    constexpr int steps = 200;
    std::vector<Point> points;
    std::vector<double> walked{0};
    for (int step = 0; step <= steps; ++step) points.push_back(at(static_cast<double>(step) / steps));
    for (int step = 1; step <= steps; ++step)
        walked.push_back(walked.back() + distance(points[step - 1], points[step]));
    const double length = walked.back();
    if (length <= 1) return trail;
    const double gap = 16 * size;
    std::size_t step = 0;
    const Point straight = (to - from) * (1 / std::max(distance(from, to), 1e-6));
    for (double along = 6 * size; along < length - 18 * size; along += gap) {
        while (step < steps && walked[step + 1] < along) ++step;
        trail.fill(circle(bend ? points[step] : from + straight * along, 3.5 * size), colour.faded(0.85));
    }
    const Point last = bend ? points[steps - 4] : from;
    const Point along = (to - last) * (1 / std::max(distance(to, last), 1e-6));
    const Point across{-along.y, along.x};
    trail.fill(
        polygon({to, to - along * (20 * size) + across * (11 * size), to - along * (20 * size) - across * (11 * size)}),
        colour.faded(0.9));
    return Picture().overlay(trail);
}

ClipArt dragCue(Point from, Point to, const Picture& carried) {
    Pose lifted = posed(from + Point{8, 9});
    lifted.alpha = 0;
    Pose gone = posed(to + Point{8, 9});
    gone.alpha = 0;
    ClipArt drag(60);
    // The way itself lies in chalk the whole time, so that a glance at any moment, with the hand anywhere along it or
    // gone, reads as a drag to there and not as a tap.
    if (distance(from, to) > 1) drag.put(dragTrail(from, to));
    if (!carried.empty()) {
        Pose left = posed(to);
        left.alpha = 0;
        drag.put(carried.silhouette(chalkWhite.faded(0.55)))
            .at(posed(from))
            .during(10, 46)
            .move(12, 40, posed(to), Ease::QuadInOut)
            .move(40, 46, left, Ease::QuadIn);
    }
    drag.put(Picture().overlay(Picture().stroke(circle({}, 10), white.faded(0.9), 2.5)))
        .at(posed(from))
        .during(8, 42)
        .move(12, 40, posed(to), Ease::QuadInOut);
    drag.put(Picture().overlay(ui::pointingHand(1.1)))
        .at(lifted)
        .move(1, 8, posed(from), Ease::QuadOut)
        .move(12, 40, posed(to), Ease::QuadInOut)
        .move(44, 52, gone, Ease::QuadIn);
    return drag.autoplay();
}

namespace {

// The small gaps that an item's outline encloses, such as the holes of a net's mesh or of a chain's links, as cells
// that fill them: where a gap is narrower than twice `reach`, it is closed. A gap open to the outside, and a wide one
// such as a ring's, stays open.
Path enclosedGaps(const Picture& item, const Rect& bounds, double reach) {
    constexpr int across = 64;
    const double cell = std::max(bounds.w, bounds.h) / across;
    const int radius = std::max(1, static_cast<int>(std::ceil(reach / cell)));
    const int margin = radius + 2;
    const int width = static_cast<int>(std::ceil(bounds.w / cell)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(bounds.h / cell)) + 2 * margin;
    const Rect area{bounds.x - margin * cell, bounds.y - margin * cell, width * cell, height * cell};
    const render::Image image = render::rasterise(*item.silhouette(rgb(0x000000)).shape(), area, width, height);
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<char> solid(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) solid[at(x, y)] = (image.row(y)[x] >> 24) >= 128;
    std::vector<Point> disc;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius) disc.push_back({double(dx), double(dy)});
    // Grown by the reach and shrunk back: what that fills in was a narrow gap.
    const auto grown = [&](const std::vector<char>& from, bool grows) {
        std::vector<char> to(from.size(), !grows);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (const Point step : disc) {
                    const int sx = x + static_cast<int>(step.x), sy = y + static_cast<int>(step.y);
                    const bool there = sx >= 0 && sy >= 0 && sx < width && sy < height && from[at(sx, sy)];
                    if (there == grows) {
                        to[at(x, y)] = grows;
                        break;
                    }
                }
        return to;
    };
    const std::vector<char> closed = grown(grown(solid, true), false);
    // What the outside reaches, over the cells that the item leaves bare.
    std::vector<char> outside(solid.size());
    std::vector<std::pair<int, int>> frontier;
    for (int x = 0; x < width; ++x) frontier.insert(frontier.end(), {{x, 0}, {x, height - 1}});
    for (int y = 0; y < height; ++y) frontier.insert(frontier.end(), {{0, y}, {width - 1, y}});
    while (!frontier.empty()) {
        const auto [x, y] = frontier.back();
        frontier.pop_back();
        if (x < 0 || y < 0 || x >= width || y >= height || solid[at(x, y)] || outside[at(x, y)]) continue;
        outside[at(x, y)] = 1;
        frontier.insert(frontier.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    // Each gap's cells, a cell wider on every side so that their steps lie under the item's own edge.
    const auto gap = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && !solid[at(x, y)] && !outside[at(x, y)] &&
               closed[at(x, y)];
    };
    const auto filled = [&](int x, int y) {
        return gap(x, y) || gap(x - 1, y) || gap(x + 1, y) || gap(x, y - 1) || gap(x, y + 1);
    };
    Path cells;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!filled(x, y)) continue;
            const int first = x;
            while (x + 1 < width && filled(x + 1, y)) ++x;
            cells.append(box(Rect{area.x + first * cell, area.y + y * cell, (x - first + 1) * cell, cell}));
        }
    return cells;
}

// The width of a place's chalk rim, and of the item's own lines chalked within it, in the units of an item drawn 100
// across.
constexpr double placeRim = 3.0;
constexpr double placeLine = 1.5;

// The edges of every part of a picture and the line of every stroke, chalked in the picture's own units: its drawing
// with no paint, cut where a part's clip cuts it. Light and shade, hit areas, faint glazes and parts too small to be
// told apart at a place's size are left out.
Picture linesOf(const movie::Shape& shape, const Matrix& to, double alpha, double least) {
    const auto seen = [&](const Paint& paint) {
        if (const Color* colour = std::get_if<Color>(&paint)) return colour->a * alpha >= 96;
        return alpha >= 0.4;
    };
    Path lines;
    Picture drawn;
    const auto keep = [&](const Path& path) {
        const Path line = path.transformed(to);
        const Rect box = line.bounds();
        if (std::max(box.w, box.h) >= least) lines.append(line);
    };
    for (const movie::Mark& mark : shape.marks())
        std::visit(movie::Overloaded{[&](const movie::Fill& fill) {
                                         if (seen(fill.paint)) keep(fill.path);
                                     },
                                     [&](const movie::Stroke& stroke) {
                                         if (seen(stroke.paint)) keep(stroke.path);
                                     },
                                     [](const movie::Text&) {},
                                     [&](const movie::Group& group) {
                                         if (group.intangible || alpha * group.alpha < 0.4) return;
                                         const Picture inner =
                                             linesOf(*group.shape, to * group.matrix, alpha * group.alpha, least);
                                         // What a part's clip hides is no line of the item's.
                                         if (group.clip)
                                             drawn.within(group.clip->transformed(to), inner);
                                         else
                                             drawn.add(inner);
                                     }},
                   mark);
    if (!lines.verbs().empty()) drawn.stroke(lines, chalkWhite.faded(0.8), placeLine);
    return drawn;
}

// The edge of a picture's silhouette, traced where its cover crosses one half on a grid of a hundred and sixty cells
// across its longer side: closed loops, each with the picture on its left, so that a hole's loop winds against its
// outer one. With `within`, the edge is traced that far inside the silhouette, in the picture's units.
std::vector<std::vector<Point>> edgeLoops(const Picture& picture, const Rect& bounds, double within = 0) {
    constexpr int across = 160;
    const double cell = std::max({bounds.w, bounds.h, 1.0}) / across;
    const int width = static_cast<int>(std::ceil(bounds.w / cell)) + 4;
    const int height = static_cast<int>(std::ceil(bounds.h / cell)) + 4;
    const Rect area{bounds.x - 2 * cell, bounds.y - 2 * cell, width * cell, height * cell};
    const render::Image image = render::rasterise(*picture.silhouette(rgb(0x000000)).shape(), area, width, height);
    const auto raw = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0;
        return (image.row(y)[x] >> 24) / 255.0;
    };
    const int reach = static_cast<int>(std::lround(within / cell));
    std::vector<double> worn(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double least = raw(x, y);
            for (int dy = -reach; dy <= reach && least > 0; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (dx * dx + dy * dy <= reach * reach) least = std::min(least, raw(x + dx, y + dy));
            worn[static_cast<std::size_t>(y) * width + x] = least;
        }
    const auto cover = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0;
        return worn[static_cast<std::size_t>(y) * width + x];
    };
    const auto centre = [&](double x, double y) { return Point{area.x + (x + 0.5) * cell, area.y + (y + 0.5) * cell}; };
    // A crossing is named by the cell edge it lies on: the edge from (x, y) rightwards, or downwards.
    const auto key = [&](int x, int y, bool down) { return ((y + 1) * (width + 2) + (x + 1)) * 2 + (down ? 1 : 0); };
    std::map<int, std::pair<int, Point>> next;  // from a crossing, the one its segment runs to, and where it lies
    for (int y = -1; y < height; ++y)
        for (int x = -1; x < width; ++x) {
            // The square's corners clockwise, and the edges between them.
            const std::array<std::pair<int, int>, 4> corner{{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}};
            const std::array<int, 4> edge{key(x, y, false), key(x + 1, y, true), key(x, y + 1, false), key(x, y, true)};
            std::array<double, 4> value{};
            for (int index = 0; index < 4; ++index) value[index] = cover(corner[index].first, corner[index].second);
            std::array<Point, 4> at{};
            std::array<int, 4> kind{};  // 1 where the way round enters the picture, -1 where it leaves it
            for (int index = 0; index < 4; ++index) {
                const double from = value[index], to = value[(index + 1) % 4];
                if ((from >= 0.5) == (to >= 0.5)) continue;
                kind[index] = from < 0.5 ? 1 : -1;
                const double t = (0.5 - from) / (to - from);
                const auto [ax, ay] = corner[index];
                const auto [bx, by] = corner[(index + 1) % 4];
                at[index] = centre(ax + (bx - ax) * t, ay + (by - ay) * t);
            }
            for (int index = 0; index < 4; ++index) {
                if (kind[index] != 1) continue;
                for (int step = 1; step < 4; ++step) {
                    const int other = (index + step) % 4;
                    if (kind[other] != -1) continue;
                    next[edge[index]] = {edge[other], at[other]};
                    break;
                }
            }
        }
    std::vector<std::vector<Point>> loops;
    while (!next.empty()) {
        const int first = next.begin()->first;
        std::vector<Point> loop;
        for (int at = first; next.contains(at);) {
            const auto [to, point] = next[at];
            next.erase(at);
            loop.push_back(point);
            at = to;
        }
        if (loop.size() >= 4) loops.push_back(std::move(loop));
    }
    return loops;
}

// Where along each loop its outline runs close beside another stretch of outline: the two edges of a rod, a thread or
// a hook's shank. A point is close where a point of its own loop lies within `close` of it that is not its neighbour
// along the loop, more than half as far again away round it. For each point, how far off the nearest such point lies,
// the part's width there; zero where nothing is close. The rim of a hole, close beside the outline round it, keeps its
// broken chalk, as a ring's or a handcuff's does.
std::vector<std::vector<double>> thinStretches(const std::vector<const std::vector<Point>*>& loops, double close) {
    struct Spot {
        Point at;
        std::size_t loop;
        double along;
    };
    std::vector<std::vector<double>> alongs(loops.size());
    std::vector<double> lengths(loops.size());
    std::map<std::pair<long, long>, std::vector<Spot>> grid;
    const auto cellOf = [&](Point at) {
        return std::pair<long, long>{std::lround(std::floor(at.x / close)), std::lround(std::floor(at.y / close))};
    };
    for (std::size_t nth = 0; nth < loops.size(); ++nth) {
        const std::vector<Point>& loop = *loops[nth];
        double along = 0;
        for (std::size_t index = 0; index < loop.size(); ++index) {
            alongs[nth].push_back(along);
            grid[cellOf(loop[index])].push_back({loop[index], nth, along});
            along += distance(loop[index], loop[(index + 1) % loop.size()]);
        }
        lengths[nth] = along;
    }
    std::vector<std::vector<double>> thin(loops.size());
    for (std::size_t nth = 0; nth < loops.size(); ++nth) {
        const std::vector<Point>& loop = *loops[nth];
        for (std::size_t index = 0; index < loop.size(); ++index) {
            const Point at = loop[index];
            const auto [cx, cy] = cellOf(at);
            double nearest = close;
            for (long dy = -1; dy <= 1; ++dy)
                for (long dx = -1; dx <= 1; ++dx) {
                    const auto cell = grid.find({cx + dx, cy + dy});
                    if (cell == grid.end()) continue;
                    for (const Spot& spot : cell->second) {
                        const double apart = distance(spot.at, at);
                        if (spot.loop != nth || apart >= nearest) continue;
                        const double along = std::abs(spot.along - alongs[nth][index]);
                        if (std::min(along, lengths[nth] - along) <= close * 1.5) continue;
                        nearest = apart;
                    }
                }
            thin[nth].push_back(nearest < close ? std::max(nearest, 1e-3) : 0.0);
        }
    }
    return thin;
}

// The part of a loop from `start` to `end` along it, walked from its first point; `end` may run past the loop's
// length, round again.
std::vector<Point> stretchOf(const std::vector<Point>& loop, double start, double end) {
    std::vector<Point> drawn;
    double before = 0;
    for (std::size_t index = 0; index < 2 * loop.size(); ++index) {
        const Point from = loop[index % loop.size()];
        const Point to = loop[(index + 1) % loop.size()];
        const double span = std::max(distance(from, to), 1e-9);
        const auto along = [&](double at) { return from + (to - from) * (std::clamp(at - before, 0.0, span) / span); };
        if (before + span >= start) {
            if (drawn.empty()) drawn.push_back(along(start));
            drawn.push_back(along(end));
        }
        if (before + span >= end) break;
        before += span;
    }
    return drawn;
}

// A stretch of outline, each point moved `by` to the right of the way it runs: out of the place, as its loops run with
// the place on their left.
Path offsetLine(const std::vector<Point>& points, bool closed, double by) {
    std::vector<Point> moved;
    const std::size_t count = points.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The way the line runs here, from its points a little before and after, for a smooth edge.
        const std::size_t before = closed ? (index + count - 2) % count : index - std::min<std::size_t>(index, 2);
        const std::size_t after = closed ? (index + 2) % count : std::min(index + 2, count - 1);
        const Point way = points[after] - points[before];
        const double span = std::hypot(way.x, way.y);
        moved.push_back(span > 1e-9 ? points[index] + Point{-way.y, way.x} * (by / span) : points[index]);
    }
    return closed ? polygon(moved) : polyline(moved);
}

// The chalk of a place's rim: strokes broken round its outline, and the stretches along its thin parts, each drawn
// unbroken, with whether it closes round.
struct Chalk {
    struct Stretch {
        std::vector<Point> points;
        bool closed;
        double width;  // the thin part's, from one side to the other
    };
    Path broken;
    std::vector<Stretch> thin;
};

// A line broken into strokes along each loop, spaced evenly so that no stroke is cut short where the loop closes, for
// a place `size` units across. Where the outline's two sides run close, along a rod, a thread or a handle, strokes
// broken on each side apart from the other staggered into a row of links, so that a plunger's handle read as a chain:
// there the two edges are drawn as thin unbroken lines, the hollow dark between them, so that the part reads as one
// rod. At the rim's full weight they filled a thin part pale, as the thing itself lying there.
Chalk dashed(const std::vector<std::vector<Point>>& loops, double size) {
    const double period = std::max(size * 0.18, 9.0);
    // The small holes of a coil or a grille are left to the shadow's own edge: chalked, they scatter into crumbs that
    // hide the thing's outline.
    std::vector<const std::vector<Point>*> chalked;
    for (const std::vector<Point>& loop : loops) {
        double length = 0;
        for (std::size_t index = 0; index < loop.size(); ++index)
            length += distance(loop[index], loop[(index + 1) % loop.size()]);
        if (length >= size * 0.6) chalked.push_back(&loop);
    }
    const std::vector<std::vector<double>> widths = thinStretches(chalked, period);
    Chalk chalk;
    for (std::size_t nth = 0; nth < chalked.size(); ++nth) {
        const std::vector<Point>& loop = *chalked[nth];
        // The loop in runs, each thin or open, from where it starts along the loop to where it ends.
        struct Run {
            double start, end;
            bool thin;
        };
        std::vector<Run> runs;
        std::vector<double> alongs;
        double length = 0;
        for (std::size_t index = 0; index < loop.size(); ++index) {
            alongs.push_back(length);
            const double next = length + distance(loop[index], loop[(index + 1) % loop.size()]);
            const bool thin = widths[nth][index] != 0;
            if (runs.empty() || runs.back().thin != thin)
                runs.push_back({length, next, thin});
            else
                runs.back().end = next;
            length = next;
        }
        // A run that crosses the loop's start is one run, starting before it.
        const auto merge = [&] {
            std::vector<Run> merged;
            for (const Run& run : runs)
                if (!merged.empty() && merged.back().thin == run.thin)
                    merged.back().end = run.end;
                else
                    merged.push_back(run);
            if (merged.size() > 1 && merged.front().thin == merged.back().thin) {
                merged.front().start = merged.back().start - length;
                merged.pop_back();
            }
            runs = std::move(merged);
        };
        merge();
        // A thin run shorter than a stroke and its gap is a pinch, not a rod; an open one shorter than two, such as a
        // rod's tip or the notch between a key's teeth, belongs to the thin part round it.
        for (const auto& [isThin, least] : {std::pair{true, period}, std::pair{false, 2 * period}}) {
            if (runs.size() > 1)
                for (Run& run : runs)
                    if (run.thin == isThin && run.end - run.start < least) run.thin = !isThin;
            merge();
        }
        // Along a thin part, one unbroken line on each side; a loop thin all round, such as a wire's, closes.
        for (const Run& run : runs) {
            if (!run.thin) continue;
            const double round = run.start < 0 ? length : 0;
            // The part's width, the mean of its points' that face the other side.
            double sum = 0;
            int count = 0;
            for (std::size_t index = 0; index < loop.size(); ++index) {
                const double at = alongs[index] < run.start + round ? alongs[index] + length : alongs[index];
                if (at - round <= run.end && widths[nth][index] != 0) sum += widths[nth][index], ++count;
            }
            if (auto drawn = stretchOf(loop, run.start + round, run.end + round); drawn.size() >= 2)
                chalk.thin.push_back({std::move(drawn), runs.size() == 1, count > 0 ? sum / count : period});
        }
        // Elsewhere the strokes fall where they would round a loop open all round, cut short where a thin part begins.
        const int count = std::max(3, static_cast<int>(std::lround(length / period)));
        const double step = length / count;
        for (int index = 0; index < count; ++index)
            for (const Run& run : runs) {
                if (run.thin) continue;
                for (const double round : {0.0, length}) {
                    const double from = std::max(index * step, run.start + round);
                    const double to = std::min(index * step + step * 0.4, run.end + round);
                    if (to - from < step * 0.1) continue;
                    if (const auto drawn = stretchOf(loop, from, to); drawn.size() >= 2)
                        chalk.broken.append(polyline(drawn));
                }
            }
    }
    return chalk;
}

// The hollow, and where `light` is given, its rim lit from within in that colour, as a tap on a place lights it.
Picture hollowLit(const Picture& item, std::optional<Color> light) {
    const Rect bounds = item.bounds();
    const double size = std::max({bounds.w, bounds.h, 1.0});
    // An item is drawn 100 units across and its place shown at about half that to its full size, so a rim of a few of
    // the item's units is as wide on the screen for a crowbar as for a box, and wide enough where a room shows the
    // place small. Along a thin part it stays thin, and a handle's loop wider than the rim stays open.
    const double chalkRim = placeRim;
    const double inkRim = chalkRim + 1.4;
    // The recess is the item's outer outline, at the item's own size, so that the item fills it and only the rim lies
    // outside it: the gaps that the rim would all but close anyway, such as a net's mesh or a chain's links, are
    // closed, so that a thin item's place is no lace of chalk; a wider gap is the item's own shape and stays open.
    const Picture body =
        Picture().add(item.silhouette(rgb(0x000000))).fill(enclosedGaps(item, bounds, chalkRim), rgb(0x000000));
    // Within, the ground itself sunk in shadow, darker from the upper left where the recess's wall hides the light:
    // a hole waiting for the thing, never a pale body that reads as the thing already lying there.
    const std::vector<std::vector<Point>> edges = edgeLoops(body, bounds);
    Path outline;
    for (const std::vector<Point>& loop : edges) outline.append(polygon(loop));
    Picture hollow = Picture().add(body.silhouette(rgb(0x0C0806)), Pose{.alpha = 0.42});
    const Rect area = bounds.inset(-inkRim);
    hollow.within(outline, Picture().fill(box(area), gradient(area.at(0, 0), area.at(1, 1), rgb(0x0C0806).faded(0.3),
                                                              rgb(0x0C0806).faded(0))));
    // Round it, a broken line of chalk, each stroke edged in ink so that it reads on any ground: the chalk on a dark
    // one, the ink on a pale one. Unbroken, the outline read as the thing's own edge.
    const Chalk chalk = dashed(edges, size);
    const double chalkLine = chalkRim + 1;
    // Along a thin part each edge is a narrower line, set out on the rim so that little of it lies in the hollow, and
    // edged within in ink: the hollow shows dark between the two, never filled with chalk. Along a part narrower than
    // two such lines, such as a pendulum's rod, each is a fine line wholly on the rim, the part's hollow bare between.
    Path thinChalk, fineChalk, thinShade;
    for (const auto& [points, closed, width] : chalk.thin) {
        if (width < 7) {
            fineChalk.append(offsetLine(points, closed, 1.1));
            continue;
        }
        thinChalk.append(offsetLine(points, closed, 0.5));
        thinShade.append(offsetLine(points, closed, -1.2));
    }
    const double thinLine = chalkLine * 0.9, fineLine = chalkLine * 0.5;
    hollow.stroke(chalk.broken, ink, chalkLine + 1.6)
        .stroke(thinChalk, ink, thinLine + 1.2)
        .stroke(fineChalk, ink, fineLine + 1.2)
        .stroke(thinShade, ink.faded(0.6), 2)
        .stroke(chalk.broken, chalkWhite, chalkLine)
        .stroke(thinChalk, chalkWhite, thinLine)
        .stroke(fineChalk, chalkWhite, fineLine);
    if (light) hollow.within(outline, Picture().stroke(outline, light->faded(0.85), 2 * chalkLine));
    // The item's own lines, faint in the chalk: the edges of its parts and its marks, so that two items of one shape,
    // a plain nut and one with a gear on it, wait in outlines that differ. Lines only, never its colours or shading,
    // so the place never reads as the thing.
    // Those along the outline itself are left to the broken chalk, which they would join up again.
    Path inside;
    for (const std::vector<Point>& loop : edgeLoops(body, bounds, chalkRim)) inside.append(polygon(loop));
    return hollow.within(inside, linesOf(*item.shape(), Matrix{}, 0.75, size * 0.06)).outliningAnItem();
}

}  // namespace

Picture hollowFor(const Picture& item) {
    return hollowLit(item, std::nullopt);
}

Picture litHollowFor(const Picture& item, Color light) {
    return hollowLit(item, light);
}

Picture chalkedEmblem(std::string_view name) {
    Picture emblem;
    const Picture inked = icon(name, ink);
    for (int angle = 0; angle < 360; angle += 45) emblem.add(inked, polar(4, angle));
    return emblem.add(icon(name, chalkWhite)).outliningAnItem();
}

Picture chalkedIcon(std::string_view name) {
    const Path path = iconPath(name);
    // At the weight of a hollow's rim once fitted, so that the icon's outline lies on the rim and its inner lines read
    // as more of the same chalk, not as a drawing of its own.
    const Rect bounds = path.bounds();
    const double chalk = std::max(bounds.w, bounds.h) * 0.035;
    return Picture()
        .fit(Picture().stroke(path, ink, chalk * 1.7).stroke(path, chalkWhite, chalk), around({}, 100))
        .outliningAnItem();
}

Picture chalkedLines(const Path& lines, double width) {
    return Picture().stroke(lines, Color{}, width * 1.6).stroke(lines, chalkWhite, width).outliningAnItem();
}

Picture wheelPlace(int spokes) {
    Path lines = circle({}, 42);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const double angle = 360.0 * spoke / spokes;
        lines.append(line(polar(15, angle), polar(40, angle)));
    }
    lines.append(circle({}, 15));
    return hollowFor(Picture().fill(circle({}, 49), ruby.base)).add(chalkedLines(lines));
}

Picture snugPlace(const Picture& item) {
    const Picture hollow = hollowFor(item);
    const Rect edge = item.bounds();
    const Rect rim = hollow.bounds();
    // The rim is as wide along a thin item as across it, so one scale for both would leave a long item standing out
    // past the ends of its outline: each way is scaled on its own, and the outline ends where the item ends.
    const double across = edge.w / rim.w;
    const double down = edge.h / rim.h;
    return Picture()
        .add(hollow, Pose{.x = edge.centre().x - rim.centre().x * across,
                          .y = edge.centre().y - rim.centre().y * down,
                          .scaleX = across,
                          .scaleY = down})
        .outliningAnItem();
}

Layer emptyPlace(ClipArt& clip, const Picture& item) {
    return clip.put(hollowFor(item), std::string(emptyPlaceName));
}

Picture tapHint(const Picture& place) {
    Picture hint;
    hint.fit(place, around({}, 160));
    return hint.add(ui::pointingHand(1.5), Point{14, 12});
}

namespace {

// The slot is drawn as the side bar draws it, so that the player knows where to look.
Picture inSlot(const Picture& item) {
    const Rect slot = around({0, 0}, 116, 116);
    return Picture()
        .dropShadow(box(slot, 14), 3)
        .fill(box(slot, 14), radial({}, 75, rgb(0x4C3F33), rgb(0x261E19)))
        .stroke(box(slot, 14), rgb(0x62503A), 3)
        .fit(item, slot.inset(10));
}

}  // namespace

Picture slotHint(const Picture& item) {
    Picture hint = inSlot(item);
    hint.stroke(circle({}, 80), ink, 9).stroke(circle({}, 80), chalkWhite, 5);
    return hint.add(ui::pointingHand(1.5), Point{14, 12});
}

Picture bringHint(const Picture& item, const Picture& place) {
    Picture hint = inSlot(item);
    const Path way = svg("M70-10C120-60 180-60 222-18");
    hint.stroke(way, ink, 11).stroke(way, chalkWhite, 6);
    hint.fill(polygon({{238, -2}, {204, -10}, {228, -36}}), chalkWhite)
        .outlined(polygon({{238, -2}, {204, -10}, {228, -36}}), ink, 2);
    hint.fit(place, around({340, 0}, 190, 190));
    return hint;
}

Picture lookHint(const Picture& answer) {
    Picture hint;
    const Rect bounds = answer.bounds();
    hint.add(answer);
    const double lens = std::clamp(bounds.h * 0.8, 70.0, 150.0);
    const Rect glass = around(bounds.at(1, 1) + Point{lens * 0.1, -lens * 0.1}, lens);
    return hint.fill(circle(glass.centre(), lens * 0.42), paper.light).icon("magnifying-glass", glass, brass);
}

Picture markedPlace(const Picture& prop, const Rect& area, const Picture& mark) {
    if (!mark.empty()) return Picture(prop).add(mark);
    const double radius = std::clamp(std::min(area.w, area.h) * 0.45, 18.0, 80.0);
    return Picture(prop)
        .stroke(circle(area.centre(), radius), ink, 9)
        .stroke(circle(area.centre(), radius), chalkWhite, 5);
}

Picture tickMark(Color colour) {
    const Path tick = svg("M-12 0l8 9l16-18");
    return Picture().stroke(tick, ink, 8).stroke(tick, colour, 4.5);
}

Picture inARow(const std::vector<Picture>& pictures) {
    Picture row;
    double x = 0;
    for (const Picture& picture : pictures) {
        const Rect bounds = picture.bounds();
        if (bounds.empty()) continue;
        const double width = std::max(100.0, 100 * bounds.w / bounds.h);
        row.fit(picture, {x, 0, width, 100});
        x += width + 24;
    }
    return row;
}

}  // namespace vantorels::levels
