#include "levels/zik/level22/mill_art.h"

#include <cmath>

#include "art/props/parts.h"
#include "levels/common/art/fittings.h"

namespace vantorels::levels::zik::level22 {

using namespace art;

namespace {

// In the drive's close-up: the window onto the wheel, and the great spur wheel with its six places round it.
constexpr Rect wheelWindow{-212, -112, 168, 196};
constexpr Point spurCentre{100, 8};
constexpr double spurRadius = 58;
constexpr double ringRadius = 92;
constexpr Rect driveFace{-26, -126, 252, 268};
constexpr Point flourSpout{-12, -136};

Pose turned(Point at, double scale, double degrees) {
    return posed(at, scale, degrees);
}

// The race's pool, the mill's wall and the wheel's axle, in a view of that area.
struct Race {
    explicit Race(const Rect& area)
        : area(area),
          pool(area.y + area.h * 0.8),
          radius(area.w * 0.36),
          axle{area.right() - area.w * 0.34, pool - radius * 0.25} {}
    Rect area;
    double pool;
    double radius;
    Point axle;
};

Picture raceBehindTheWheel(const Race& race) {
    const Rect& area = race.area;
    Picture view = landscape(Sky::Dusk, Distance::Forest, area, 3);
    const Rect water{area.x, race.pool, area.w, area.bottom() - race.pool};
    view.fill(box(water), downwards(water, raceWater.base, raceWater.dark));
    view.stroke(line({area.x, race.pool + 6}, {area.right(), race.pool + 6}), white.faded(0.3), 1.5);
    // The mill's own wall, against which the wheel stands.
    return view.add(masonry({area.right() - area.w * 0.18, area.y, area.w * 0.18 + 2, area.h}, 2, 8, wetStone));
}

Point pinion(int index) {
    return spurCentre + polar(ringRadius, -90 + 60.0 * index);
}

// The still water of the race lies level in its wooden trough; once it runs, it spills over the end.
Picture flume(const Rect& area, double lip) {
    Picture trough;
    trough.plate({area.x, lip - 8, area.w, 30}, millOak.darker(0.25), 2, 1.5);
    trough.fill(box({area.x + 2, lip - 6, area.w - 4, 8}), raceWater.light.faded(0.7));
    for (double x = area.x + 18; x < area.right(); x += 34)
        trough.column(box({x, lip + 22, 8, area.bottom() - lip}), millOak.darker(0.35), 1);
    return trough;
}

Picture falling(Point from, double width, double drop) {
    Picture water;
    water.fill(box({from.x - width / 2, from.y, width, drop}, width / 3),
               downwards({from.x, from.y, 1, drop}, raceWater.light.faded(0.9), white.faded(0.5)));
    for (double x = -width / 2 + 4; x < width / 2; x += 7)
        water.stroke(line(from + Point{x, 6}, from + Point{x + 2, drop - 6}), white.faded(0.45), 1.4);
    return water.glow(around(from + Point{0, drop}, width * 2.6, 26), white.faded(0.5));
}

// A wheel is as large in its place as the cell of the drive's face that it stands in lets it be.
double wheelScale(const Mount& mount, int index) {
    const Rect cell = mount.area.cell(index, 3, 2).inset(4);
    return std::min({cell.w * 0.92, cell.h * 0.92, 105.0}) / 100;
}

}  // namespace

Picture waterwheel(double radius, const Material& wood) {
    Picture wheel;
    for (int paddle = 0; paddle < 16; ++paddle) {
        const double angle = 22.5 * paddle;
        wheel.add(Picture().plate(around({}, radius * 0.3, radius * 0.09), wood.darker(0.15), 1, 1.2),
                  polar(radius * 0.86, angle), 1, angle);
    }
    wheel.stroke(circle({}, radius * 0.72), wood.dark, radius * 0.1)
        .stroke(circle({}, radius * 0.72), wood.base, radius * 0.06);
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double angle = 45.0 * spoke + 10;
        wheel.add(tube(line(polar(radius * 0.14, angle), polar(radius * 0.7, angle)), radius * 0.06, wood));
    }
    return wheel.ball({}, radius * 0.16, iron, 1.5).ball({}, radius * 0.06, iron.darker(), 1);
}

Picture millRaceView(const Rect& area) {
    const Race race(area);
    return raceBehindTheWheel(race)
        .add(waterwheel(race.radius), race.axle)
        .add(flume({area.x, area.y, area.w * 0.5, area.h}, race.axle.y - race.radius - 4));
}

Picture millstones() {
    Picture stones;
    stones.contactShadow({0, 0}, 160);
    // The wooden case round the stones, its top edge seen from a little above.
    stones.plate({-74, -86, 148, 86}, millOak, 6, 2).add(planks({-70, -82, 140, 80}, 4, millOak.darker(0.1)));
    stones.fill(ellipse(around({0, -86}, 148, 26)), millOak.darker(0.3).base)
        .solid(ellipse(around({0, -88}, 124, 18)), stone.lighter(0.1), 1.5);
    stones.stroke(svg("M-40-90L-10-86M10-92L44-88M-20-82L18-84"), stone.dark.faded(0.6), 1.4);
    // The hopper on its horse, and the shoe that shakes the grain into the eye of the runner stone.
    stones.column(box({-56, -150, 8, 64}), millOak.darker(0.2), 1.2)
        .column(box({48, -150, 8, 64}), millOak.darker(0.2), 1.2);
    stones.solid(svg("M-46-170H46L14-118H-14Z"), millOak.lighter(0.05), 2);
    stones.fill(ellipse(around({0, -168}, 88, 12)), painted(0xC8A24E).base);
    stones.plate({-8, -120, 16, 26}, millOak.darker(0.3), 2, 1.2);
    // The spout at the front, and the flour that has drifted under it.
    stones.solid(svg("M40-30L66-18L62-8L36-20Z"), millOak.darker(0.2), 1.2);
    return stones.fill(ellipse(around({72, 2}, 60, 10)), flour.base.faded(0.8));
}

Picture mainShaft(double height) {
    Picture shaft;
    shaft.column(box({-16, 0, 32, height}), millOak.darker(0.2), 2);
    for (const double y : {height * 0.2, height * 0.55, height * 0.9})
        shaft.plate(around({0, y}, 38, 8), iron.darker(0.2), 2, 1.2);
    return shaft;
}

Picture flourSacks() {
    Picture sacks;
    sacks.contactShadow({0, 0}, 130);
    const Material cloth = painted(0xCDB88E);
    for (const auto& [x, lean] : {std::pair{-32.0, -6.0}, {30.0, 5.0}, {0.0, 0.0}}) {
        Picture sack;
        sack.add(padded(svg("M-28 0C-34-30-30-56-20-64L-12-70H12L20-64C30-56 34-30 28 0Z"), cloth));
        sack.stroke(svg("M-14-68Q0-62 14-68"), cloth.dark, 3).stroke(svg("M-8-76L0-68L8-78"), cloth.dark, 2.5);
        sack.fill(box({-18, -40, 36, 16}, 3), flour.base.faded(0.45));
        sacks.add(sack, {x, 0}, x == 0 ? 1.08 : 1, lean);
    }
    return sacks;
}

Prop millDrive() {
    const Rect wall{-232, -160, 464, 320};
    Prop drive{.face = driveFace, .cavity = around({-36, 40}, 100, 120), .trim = iron};
    drive.body.dropShadow(box(wall)).add(masonry(wall, 6, 8, stone.darker(0.1)));
    // The window onto the wheel outside.
    drive.body.recess(wheelWindow.inset(-10), stone.darker(0.4), 4, 1.5).fill(box(wheelWindow), ink);
    drive.body.within(box(wheelWindow), millRaceView(wheelWindow));
    drive.body.plate({wheelWindow.x - 14, wheelWindow.bottom() + 6, wheelWindow.w + 28, 12}, stone, 2, 1.5);
    // The oak frame that carries the drive, and the spur wheel on its shaft.
    drive.body.add(timber({-236, -164, 472, 28}, millOak.darker(0.1), 3))
        .add(timber({-236, 134, 472, 28}, millOak.darker(0.1), 4));
    drive.body.column(box({spurCentre.x - 14, -140, 28, 278}), millOak.darker(0.25), 2);
    drive.body.add(greatGear(spurRadius, millOak, 30), spurCentre);
    // The spout that brings the flour down from the stones above.
    drive.body.solid(svg("M-24-138H0V40L-6 52H-18L-24 40Z"), millOak.darker(0.15), 2);
    drive.body.fill(ellipse(around({-12, 128}, 70, 10)), flour.base.faded(0.5));
    return drive;
}

Fitting drivenByWater() {
    return [](Mount& mount) {
        std::vector<Point> places;
        for (int index = 0; index < 6; ++index) {
            const Point at = pinion(index);
            places.push_back({(at.x - mount.area.x) / mount.area.w, (at.y - mount.area.y) / mount.area.h});
        }
        // Each place is the wheel's own outline: a wheel set in covers it to the rim, as large as the places still
        // empty.
        const auto& sockets = mount.task<Sockets>().places;
        std::vector<Picture> wanted;
        for (int index = 0; index < static_cast<int>(sockets.size()); ++index) {
            const Picture& wheel = mount.items[sockets[index].items.front()];
            wanted.push_back(wheel);
            ClipArt part(Sockets::partFrames);
            part.put(snugPlace(wheel), std::string(emptyPlaceName)).on(1);
            part.put(wheel).at(posed({0, -26}, 1.3)).from(2).move(2, Sockets::partFrames, {}, Ease::QuadOut);
            mount.clip.put(part, sockets[index].part).at(posed(pinion(index), wheelScale(mount, index)));
        }
        mount.hint = inARow(wanted);
        const int first = mount.first;
        const int end = std::max(mount.end, first + 1);

        // The wheel outside turns and the water pours onto it.
        const Race race(wheelWindow);
        ClipArt outside(mount.clip.frameCount());
        outside.put(raceBehindTheWheel(race));
        outside.put(waterwheel(race.radius)).at(race.axle).move(first, end, turned(race.axle, 1, 150), Ease::QuadIn);
        outside.put(
            flume({wheelWindow.x, wheelWindow.y, wheelWindow.w * 0.5, wheelWindow.h}, race.axle.y - race.radius - 4));
        outside.put(falling({race.axle.x - race.radius * 0.62, race.axle.y - race.radius - 4}, 16, race.radius * 1.3))
            .fadeIn(first, first + 8);
        outside.window(wheelWindow);
        mount.clip.put(outside).from(first).synced();

        // Every wheel of the drive turns with it, each against its neighbour.
        mount.clip.put(greatGear(spurRadius, millOak, 30))
            .at(spurCentre)
            .from(first)
            .move(first, end, turned(spurCentre, 1, -120), Ease::QuadIn);
        for (int index = 0; index < 6; ++index) {
            const double scale = wheelScale(mount, index);
            const Pose place = posed(pinion(index), scale);
            const auto& wheel = mount.items[mount.task<Sockets>().places.at(index).items.front()];
            mount.clip.put(wheel).at(place).from(first).move(first, end, turned(place.position(), scale, 300),
                                                             Ease::QuadIn);
        }
        // The flour begins to run from the spout.
        const Picture stream = Picture()
                                   .fill(box({flourSpout.x - 5, 52, 10, 74}, 4),
                                         downwards({0, 52, 1, 74}, flour.light, flour.base.faded(0.6)))
                                   .glow(around({-12, 124}, 90, 30), flour.light.faded(0.7));
        mount.clip.put(stream).from(first).fadeIn(first + 12, first + 30);
    };
}

Prop grainHopper() {
    const Material corn = painted(0xD2A94E);
    Picture body;
    body.contactShadow({0, 0}, 300);
    // The trestle, braced crosswise, that holds the hopper over the hole in the floor.
    for (const double x : {-118.0, 102.0}) body.column(box({x, -170, 16, 170}), millOak.darker(0.3), 2);
    body.add(tube(svg("M-110-150L110-20M110-150L-110-20"), 9, millOak.darker(0.35)));
    // The hopper: a box of boards that narrows to its throat, heaped with corn.
    const Path box = svg("M-150-250H150L34-150H-34Z");
    body.solid(box, millOak, 2.5)
        .within(box, planks({-150, -250, 300, 100}, 4, millOak.lighter(0.05)))
        .stroke(box, millOak.dark, 2.5);
    body.plate({-158, -262, 316, 16}, millOak.darker(0.2), 3, 2);
    body.solid(svg("M-140-262Q-70-318 0-322Q70-318 140-262Z"), corn, 2)
        .add(speckles(around({0, -284}, 220, 40)))
        .fill(svg("M-60-300Q0-320 50-304Q0-312-60-300Z"), corn.light.faded(0.6));
    // The chute takes the corn down through the floor to the stones below.
    body.solid(svg("M-24-152H24L18 0H-18Z"), millOak.darker(0.15), 2);
    body.recess(around({0, -4}, 70, 14), ebony.darker(0.5), 6, 1);
    body.fill(ellipse(around({60, -4}, 90, 14)), corn.base.faded(0.7));
    return {.body = body};
}

Picture sackHoist(double drop) {
    const Material cloth = painted(0xCDB88E);
    Picture hoist;
    hoist.plate({-20, -6, 40, 26}, millOak.darker(0.3), 4, 1.5).ball({0, 8}, 9, iron, 1.2);
    hoist.add(tube(line({-4, 14}, {-4, drop}), 3, painted(0xB89A62)));
    hoist.add(tube(line({6, 14}, {6, drop + 40}), 3, painted(0xB89A62)));
    hoist.add(tube(svg("M-4 0q-10 8 0 16").transformed({.tx = 0, .ty = drop}), 4, iron));
    Picture sack;
    sack.add(padded(svg("M-6 0L-10 12C-30 22-36 52-28 70Q0 78 28 70C36 52 30 22 10 12L6 0Z"), cloth));
    sack.stroke(svg("M-11 12Q0 16 11 12"), painted(0xB89A62).dark, 3)
        .fill(box({-16, 38, 32, 14}, 3), flour.base.faded(0.5));
    return hoist.add(sack, {-4, drop + 14});
}

Prop sluiceGate() {
    Picture body;
    const Rect channel{-220, -260, 440, 260};
    body.add(masonry({-230, -280, 70, 280}, 1, 6, wetStone)).add(masonry({160, -280, 70, 280}, 1, 6, wetStone));
    body.fill(box({-160, -120, 320, 120}), downwards({-160, -120, 320, 120}, raceWater.dark, raceWater.base));
    body.stroke(svg("M-150-40Q-100-48-60-40T40-40T150-40"), white.faded(0.35), 2);
    // The gate's boards slide in grooves of the piers, shut down to the water; it drips where it leaks.
    body.add(planks({-160, -250, 320, 150}, 5, millOak.darker(0.1)));
    body.plate({-170, -266, 340, 22}, iron.darker(0.2), 3, 1.5);
    for (const double x : {-120.0, 120.0}) body.column(box({x - 8, -266, 16, 170}), iron.darker(0.3), 1.2);
    for (const double x : {-90.0, -20.0, 50.0, 110.0})
        body.stroke(line({x, -100}, {x + 2, -60}), raceWater.light.faded(0.6), 3);
    body.glow(around({0, -40}, 300, 40), raceWater.light.faded(0.3));
    return {.body = body.hitArea(box(channel))};
}

}  // namespace vantorels::levels::zik::level22
