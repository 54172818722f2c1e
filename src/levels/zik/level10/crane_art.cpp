#include "levels/zik/level10/crane_art.h"

#include <array>

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/zik/level10/crane.h"

namespace vantorels::levels::zik::level10 {
namespace {

using namespace art;

constexpr Material limestone = painted(0xD8CDB4);
constexpr Material gantryPaint = painted(0xD9A02B);
constexpr Rect blockBox = around({}, 32, 40);

Picture blockFace(int number) {
    Picture block;
    block.plate(blockBox, limestone, 3, 1.5);
    block.text(std::to_string(number), blockBox.inset(2, 6), {.size = 22, .color = ink});
    return block;
}

// What a grabber shows: its claws, with the block it carries or none.
ClipArt grabberClip() {
    std::vector<Picture> frames;
    for (int frame = 1; frame <= CraneYard::none; ++frame) {
        Picture grabber;
        if (frame != CraneYard::none) grabber.add(blockFace(frame), {0, 44});
        grabber.plate({-15, 10, 30, 10}, iron, 2, 1.5);
        for (const double side : {-1.0, 1.0})
            grabber.solid(polygon({{side * 15, 12}, {side * 19, 12}, {side * 19, 32}, {side * 14, 30}}), iron, 1.2);
        grabber.stroke(line({0, -2}, {0, 10}), ink, 3);
        frames.push_back(grabber);
    }
    return flipbook(frames);
}

ClipArt carriageClip() {
    ClipArt carriage;
    // The cables run up out of sight behind the beam.
    for (const double x : {-12.0, 12.0}) carriage.put(Picture().stroke(line({x, -300}, {x, -10}), ink, 2.2));
    carriage.put(Picture().plate({-40, -14, 80, 16}, gantryPaint, 4, 1.8).ball({0, -6}, 4, iron, 1));
    // Raised, each grabber drops a line to the top of the block beneath it, so that the two blocks it would take are
    // plain from any distance; behind the grabbers, so a block carried covers its upper end.
    const double blockTop = Crane::bayAt(1).y - (Crane::home.y - Crane::lift) - blockBox.h / 2;
    Picture plumb;
    for (int grabber = 1; grabber <= 2; ++grabber) {
        const double x = Crane::grabberAt(grabber).x;
        plumb.stroke(line({x, 34}, {x, blockTop - 7}), gantryPaint.dark, 2);
        plumb.solid(polygon({{x - 5, blockTop - 9}, {x + 5, blockTop - 9}, {x, blockTop - 2}}), gantryPaint, 1);
    }
    carriage.put(plumb, Crane::plumb).hidden();
    for (int grabber = 1; grabber <= 2; ++grabber)
        carriage.put(grabberClip(), Crane::grabberName(grabber))
            .at(Crane::grabberAt(grabber))
            .startsOn(CraneYard::none);
    return carriage;
}

Picture arrowButton(double rotation) {
    Picture button;
    button.dropShadow(circle({}, 24), 3).ball({}, 24, gantryPaint, 2);
    button.add(Picture().solid(svg("M-8-11L12 0L-8 11z"), iron, 1.2), {}, 1, rotation);
    return button.hitArea(box(around({}, 50)));
}

Picture updownButton() {
    Picture button;
    button.dropShadow(circle({}, 24), 3).ball({}, 24, gantryPaint, 2);
    button.solid(svg("M0-14L8-4H-8z"), iron, 1.2).solid(svg("M0 14L8 4H-8z"), iron, 1.2);
    return button.hitArea(box(around({}, 50)));
}

void drawYard(Mount& mount) {
    Picture ground;
    const Rect bed{Crane::bayAt(1).x - 24, Crane::bayAt(1).y + 20, Crane::pitch * CraneYard::bays + 12, 10};
    ground.plate(bed, stone, 3, 1.5);
    for (int bay = 1; bay <= CraneYard::bays; ++bay)
        ground.recess(around(Crane::bayAt(bay), 34, 42), stone.darker(0.35), 3, 1);
    mount.clip.put(ground);

    std::vector<Picture> faces;
    for (int number = 1; number < CraneYard::none; ++number) faces.push_back(blockFace(number));
    faces.emplace_back();
    const ClipArt bayClip = flipbook(faces);
    for (int bay = 1; bay <= CraneYard::bays; ++bay)
        mount.clip.put(bayClip, Crane::bayName(bay)).at(Crane::bayAt(bay)).startsOn(bay);
    mount.clip.put(carriageClip(), Crane::carriage).at(Crane::carriageAt(0, true));

    // The beam in front of the cables, which run up into it.
    mount.clip.put(Picture()
                       .plate({-236, -170, 472, 26}, gantryPaint, 3, 2.5)
                       .add(rivetRow({-226, -157}, {226, -157}, 20, iron, 2.5)));

    const double buttonsY = Crane::bayAt(1).y + 62;
    mount.clip.put(arrowButton(180), Crane::leftButton).at({-80, buttonsY});
    mount.clip.put(updownButton(), Crane::moveButton).at({0, buttonsY});
    mount.clip.put(arrowButton(0), Crane::rightButton).at({80, buttonsY});

    Picture goal;
    for (int bay = 1; bay <= CraneYard::bays; ++bay)
        goal.add(blockFace(CraneYard::goal.at(bay - 1)), {Crane::pitch * (bay - 6.5), 0});
    mount.goal = goal;
    mount.hint = lookHint(goal);
}

// ---- The rule, as the crane's paper draws it

// Two kinds of block, told apart by their marks as well as their shade.
Picture markedBlock(int kind) {
    const Rect face = around({}, 26, 32);
    Picture block;
    if (kind == 1) block.plate(face, limestone, 3, 1.2).stroke(circle({}, 6), ink, 2.2);
    if (kind == 2) block.plate(face, gantryPaint.lighter(0.2), 3, 1.2).fill(box(around({}, 14, 4)), ink);
    return block;
}

// The carriage over two bays, raised or lowered, with what its grabbers hold and what lies in the bays.
Picture craneState(bool lowered, std::array<int, 2> held, std::array<int, 2> laid) {
    Picture state;
    const double barY = lowered ? -6 : -40;
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? -18 : 18;
        // An empty bay is only its outline on the paper.
        state.stroke(box(around({x, 30}, 28, 34), 3), ink.faded(0.45), 1.5);
        if (laid[side] != 0) state.add(markedBlock(laid[side]), {x, 30});
        state.stroke(line({x, barY}, {x, barY + 10}), ink, 2);
        state.plate({x - 11, barY + 8, 22, 6}, iron, 2, 1);
        if (held[side] != 0) state.add(markedBlock(held[side]), {x, barY + 30});
    }
    state.stroke(line({0, -70}, {0, barY}), ink, 2);
    return state.plate({-34, barY - 6, 68, 10}, gantryPaint, 3, 1.2);
}

Picture thenArrow() {
    return Picture().fill(svg("M-14-5H4V-12L16 0L4 12V5H-14Z"), ink);
}

}  // namespace

Picture craneRule() {
    // Lowered over two blocks, it lifts them; lowered over two empty bays, it sets them down; lowered over two other
    // blocks, it trades.
    const std::array<std::array<Picture, 2>, 3> steps{{
        {craneState(true, {0, 0}, {1, 1}), craneState(false, {1, 1}, {0, 0})},
        {craneState(false, {1, 1}, {0, 0}), craneState(true, {0, 0}, {1, 1})},
        {craneState(false, {2, 2}, {1, 1}), craneState(false, {1, 1}, {2, 2})},
    }};
    Picture rule;
    for (int step = 0; step < 3; ++step) {
        const double x = -230 + 230.0 * step;
        rule.add(steps[step][0], {x - 50, 0}).add(thenArrow(), {x, 10}).add(steps[step][1], {x + 50, 0});
        if (step > 0) rule.stroke(line({x - 115, -60}, {x - 115, 60}), ink.faded(0.3), 1.5);
    }
    return rule;
}

Subject crane() {
    Prop gantry{.face = around({0, 10}, 460, 300), .faceOnLeaf = false, .cavity = around({0, -100}, 160, 70)};
    for (const double x : {-222.0, 222.0}) {
        gantry.body.column(box({x - 9, -150, 18, 300}), gantryPaint, 2);
        for (double y = -130; y < 140; y += 40)
            gantry.body.stroke(line({x - 9, y}, {x + 9, y + 40}), gantryPaint.dark, 2.5);
    }
    return {gantry, drawYard};
}

}  // namespace vantorels::levels::zik::level10
