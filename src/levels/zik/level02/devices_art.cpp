#include "levels/zik/level02/devices_art.h"

#include <numeric>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level02/devices.h"

namespace vantorels::levels::zik::level02 {
namespace {

using namespace art;

// The outline of a missing part. The part itself belongs to the next phase, which fades in over it.
Fitting gapFor(const Picture& part, const Pose& pose) {
    return [=](Mount& mount) {
        emptyPlace(mount.clip, part).at(pose);
        mount.acted = mount.first;
        mount.hint = mount.items[mount.task<Drop>().items.front()];
    };
}

// Both point up from a pivot at the origin.
Picture hand() {
    return Picture()
        .solid(svg("M0-78L13-50L4-46L5 22H-5L-4-46L-13-50z"), sapphire.darker(0.2))
        .solid(sector({0, 28}, 4, 10), sapphire.darker(0.2))
        .ball({}, 10, gold);
}

// A lever's empty place leans as the lever does in the side bar: upright, its hollow would read as a keyhole.
constexpr double leverPlaceTilt = 40;

Picture handle(const Material& grip, double length) {
    return Picture().column(box({-6, -length, 12, length}), steel).ball({}, 13, steel).ball({0, -length}, 19, grip, 2);
}

// The hint for a show, which says to tap it. The answer is left to the hint of its lock.
Picture pressOn(const Material& cap) {
    return pushButton(cap);
}

Point pivotOf(int socket) {
    return {100.0 * socket - 250, 44};
}

Rect tubeOf(int socket) {
    return around({pivotOf(socket).x, -104}, 40, 92);
}

Picture pumpHandle() {
    return handle(jade, 68);
}

Picture organHandle() {
    return handle(amethyst, 46);
}

Picture asItem(const Picture& handle) {
    return Picture().fit(Picture().add(handle, {}, 1, leverPlaceTilt), around({}, 100));
}

// A full gauge pushes its handle up out of the socket, lit as a thing to take, and the next socket, whose place
// waits for it, is ringed in gold. No arrow runs between them: the handle is not dragged there but taken, and then
// brought from the side bar, as any item is.
Picture pushedOut(int socket) {
    const Point from = pivotOf(socket);
    const Point to = pivotOf(socket + 1);
    return Picture()
        .glow(around(from + Point{0, -50}, 150, 190), lemon.light)
        .add(pumpHandle(), from + Point{0, -22})
        .glow(around(to, 110), lemon.light.faded(0.5))
        .stroke(circle(to, 34), lemon.light, 6);
}

Picture drapes(const Rect& area) {
    return draped(box(area), velvet.lighter(0.1), 6);
}

}  // namespace

Picture watchHand() {
    return Picture().fit(Picture().add(hand(), {}, 1, 45), around({}, 100));
}

Picture pumpHandleItem() {
    return asItem(pumpHandle());
}

Picture organLeverItem() {
    return asItem(organHandle());
}

Picture ivyLeaf() {
    return icon("vine-leaf", emerald);
}

Subject barrelOrgan(const Code& code) {
    const Rect window{-214, -6, 310, 150};
    const Point pivot{170, 66};
    // A lamp for each pull that winds it, and a last, green one for the pull that plays the tune.
    const auto lampAt = [](int index) { return Point{-203 + 31.0 * index, -34}; };
    const auto lastLamp = [&](bool lit) { return pilotLamp(lampAt(organFrames - 1), 10, emerald, lit); };
    Picture body;
    for (int pipe = -6; pipe <= 6; ++pipe) {
        const double top = -168 + 11 * std::abs(pipe);
        body.column(box({pipe * 32 - 28.0, top, 27, -50 - top}, 5), brass)
            .fill(archway({pipe * 32 - 21.0, -80, 13, 13}, 8), ink);
    }
    body.contactShadow({0, 166}, 480)
        .add(timber({-232, -56, 470, 214}, mahogany))
        .add(feet({-232, 150, 470, 8}, 12, brass))
        .recess({-220, -49, 408, 30}, ebony, 15)
        .plate(window.inset(-7), gold, 6)
        .add(sheet(box(window), paper))
        .solid(circle(pivot, 60), walnut)
        .stroke(arc(pivot, 50, 20, 320), gold.base, 3);
    for (int index = 0; index < organFrames - 1; ++index) body.add(pilotLamp(lampAt(index), 10, amber, false));
    body.add(lastLamp(false));
    Picture cover;
    cover.plate(window, painted(0x24545C))
        .add(pinstripe(window.inset(10), gold))
        .icon("musical-notes", around(window.centre(), 96), gold);
    const Prop organ{
        .body = body, .leaves = {sinking(cover)}, .face = window, .faceOnLeaf = false, .cavity = window.inset(10)};

    const Picture lever = organHandle();
    const auto wind = [=](Mount& mount) {
        ClipArt drum(organFrames);
        for (int index = 0; index < organFrames - 1; ++index)
            drum.put(pilotLamp(lampAt(index), 10, amber, true)).from(index + 2);
        // Fully wound, the organ waits for one more pull: the crank and the tune's panel light up, the green lamp is
        // still dark beside the wound ones, and an arrow round the crank asks for the turn.
        drum.put(Picture()
                     .glow(around(window.centre(), 170, 120), gold.light)
                     .icon("musical-notes", around(window.centre(), 96), lemon)
                     .glow(around(pivot, 100), gold.light)
                     .stroke(arc(pivot, 56, 0, 360), lemon.light, 6)
                     .add(icon("clockwise-rotation", lemon).silhouette(lemon.light), pivot, 0.9))
            .from(organFrames);
        drum.put(Picture(lever).hitArea(circle({}, 66)), "lever")
            .at(pivot)
            .move(1, organFrames, posed(pivot, 1, 332), Ease::Linear);
        mount.clip.put(drum, "lvr").during(1, mount.rest);
        // Once it has played its tune, every lamp stays lit.
        Picture played;
        for (int index = 0; index < organFrames - 1; ++index) played.add(pilotLamp(lampAt(index), 10, amber, true));
        played.add(lastLamp(true));
        mount.clip.put(played.add(lever, pivot)).from(mount.first);
    };
    return {organ.showing(clueRow(code)), gapFor(lever, posed(pivot, 1, leverPlaceTilt)), wind};
}

Subject greatWatch(const Code& code) {
    const Point centre{0, 28};
    const Point crown{0, -136};
    constexpr double parked = 45;
    const auto quarter = [](int key) { return 90.0 * (key - 1); };
    Picture body;
    body.dropShadow(circle(centre, 142), 8)
        .add(tube(circle(crown + Point{0, -6}, 34), 8, gold))
        .column(box({-12, -128, 24, 22}), brass)
        .ball(centre, 142, gold, 2.5)
        .solid(circle(centre, 124), paper.lighter(0.4));
    for (double angle = 0; angle < 360; angle += 7.5)
        body.stroke(line(centre + polar(117, angle), centre + polar(123, angle)), ink, 1.5);
    for (int key = 1; key <= 4; ++key) body.add(code.dials.front().at(key - 1), centre + polar(90, quarter(key)), 0.5);
    body.add(motifBadge(code.motif), centre + polar(84, 225), 0.4).ball(crown, 20, brass.darker());

    const auto point = [=](Mount& mount) {
        const int each = (mount.end - mount.rest - 12) / code.size();
        for (int step = 0; step < code.size(); ++step) {
            const Point at = centre + polar(90, quarter(code.answer[step]));
            mount.clip.put(Picture().stroke(circle(at, 31), ruby.base, 5))
                .during(mount.rest + step * each + 12, mount.rest + (step + 1) * each);
        }
        Layer layer = mount.clip.put(hand()).at(centre, 0.82, parked);
        double angle = parked;
        const auto turnTo = [&](double bearing, int from) {
            while (bearing <= angle) bearing += 360;
            layer.move(from, from + 12, posed(centre, 0.82, angle = bearing));
        };
        for (int step = 0; step < code.size(); ++step) turnTo(quarter(code.answer[step]), mount.rest + step * each);
        turnTo(parked, mount.end - 12);
        // Once the hand has gone round, the order stays written on the face.
        Picture order;
        for (int step = 0; step < code.size(); ++step) {
            const Point at = centre + polar(54, quarter(code.answer[step]));
            order.ball(at, 14, ruby, 1.5)
                .text(std::to_string(step + 1), around(at + Point{0, -1}, 22, 26),
                      {.size = 19, .color = white, .face = Face::Sans});
        }
        mount.clip.put(order, "order");
        mount.clip
            .put(Picture()
                     .glow(around(crown, 110), lamplight.faded(0.6))
                     .ball(crown, 23, ruby, 2)
                     .hitArea(circle(crown, 36)),
                 "watchbtn")
            .until(mount.rest);
        mount.hint = pressOn(ruby);
    };
    // With no hand, the face shows the bare arbor in its hollow: a hand drawn there, even a dark one, reads as the
    // watch's own.
    const Fitting arbor = [=](Mount& mount) {
        emptyPlace(mount.clip, Picture().fill(circle({}, 50), ink)).at(centre, 0.44);
        mount.clip.put(Picture().ball({}, 7, brass, 1.5)).at(centre).untouchable();
        mount.acted = mount.first;
        mount.hint = mount.items[mount.task<Drop>().items.front()];
    };
    return {Prop{.body = body, .face = around(centre, 200)}, arbor, point};
}

Subject snowGlobe(const Code& code) {
    const Point centre{0, -38};
    const Point socket{0, 124};
    const Path ball = circle(centre, 130);
    Picture winter;
    winter.fill(ball, downwards(ball.bounds(), rgb(0x1C2F6B), rgb(0x7FA6DA)))
        .add(firTree(), {-70, 56}, 0.42)
        .add(firTree(foliage, 2), {76, 58}, 0.34)
        .icon("church", around({4, 6}, 104), marble)
        .fill(ellipse({-150, 46, 300, 110}), snowdrift.light);
    Picture body;
    body.contactShadow({0, 166}, 300)
        .within(ball, winter)
        .add(sheen(ball))
        .stroke(ball, glass.light, 3)
        .column(tapered({-136, 78, 272, 88}, 34), mahogany)
        .roller(box({-110, 70, 220, 14}, 6), gold)
        .add(bothSides(flourish({76, 126}, 64, gold)));

    const Picture button = pushButton(ruby);
    const auto shake = [=](Mount& mount) {
        Scatter scatter(4);
        Path flakes;
        for (int flake = 0; flake < 150; ++flake)
            flakes.append(circle(polar(scatter.between(20, 104), scatter.between(0, 360)), scatter.between(1.5, 4.5)));
        ClipArt globe(mount.end);
        const auto whileShaken = [&](Layer layer, int lag) {
            layer.from(mount.first)
                .fadeIn(mount.first + lag, mount.first + lag + 10)
                .fadeOut(mount.end - 12, mount.end);
        };
        ClipArt whirl(mount.end);
        whirl.put(Picture().fill(flakes, white)).move(mount.first, mount.end, posed({}, 1, 600), Ease::QuadOut);
        whileShaken(globe.put(whirl).synced().at(centre), 0);
        whileShaken(globe.put(Picture().fit(clueCards(code), around(centre + Point{0, -8}, 210, 150))), 16);
        globe.put(button, "redbtn").at(socket, 0.66);
        // Once shaken, the cards stay standing in the snow.
        mount.clip.put(Picture().fit(clueCards(code), around(centre + Point{0, -8}, 210, 150)), "found");
        mount.clip.put(globe, "ball1").synced();
        mount.hint = pressOn(ruby);
    };
    return {Prop{.body = body, .face = ball.bounds()}, gapFor(button, posed(socket, 0.66)), shake};
}

Subject toyTheatre(const Code& code) {
    const Rect stage{-196, -112, 392, 164};
    const Rect bay{-196, 72, 260, 84};
    const Point socket{140, 114};
    const Material paint = painted(0x23456E);
    Picture body;
    body.contactShadow({0, 166}, 470)
        .solid(svg("M-228-124Q-120-132-60-160Q0-184 60-160Q120-132 228-124z"), paint)
        .plate({-228, -128, 456, 294}, paint, 4)
        .add(bothSides(
            Picture().column(box({200, -118, 22, 176}), gold).add(drapes({0, stage.y, stage.w / 2, stage.h}))))
        .roller(box({-234, 52, 468, 13}, 5), gold)
        .roller(box({-234, -128, 468, 16}, 5), gold)
        .add(motifBadge(code.motif), {0, -142}, 0.52)
        .recess(bay, ebony, 8)
        .ball(socket, 38, brass, 2)
        .ball(socket, 29, emerald.darker(0.65));
    Picture lid;
    lid.plate(bay, brass, 8).icon("power-lightning", around(bay.centre(), 56), ebony).add(rivets(bay.inset(12), brass));
    const Prop theatre{.body = body, .leaves = {falling(lid, {0, 50}, 6)}, .face = bay, .cavity = bay};

    const auto perform = [=](Mount& mount) {
        std::vector<int> all(code.size());
        std::iota(all.begin(), all.end(), 0);
        const Picture litStage = Picture().fill(box(stage), radial(stage.centre(), 230, amber.light, mahogany.base));
        // Once the show has played, the stage stays open on its last scene.
        Picture shown = Picture(litStage).fit(cluePart(code, all), stage.inset(16, 8));
        for (const double side : {-1.0, 1.0})
            shown.add(drapes({-stage.w / 2, stage.y, stage.w / 2, stage.h}),
                      Pose{.x = side * stage.w / 2, .scaleX = side * 0.06});
        mount.clip.put(shown, "shown");
        mount.clip.put(litStage).from(mount.first);
        std::vector<int> entered;
        for (int step = 0; step < code.size(); ++step) {
            entered.push_back(step);
            const int from = mount.first + (step == 0 ? 0 : 12 + 12 * step);
            mount.clip.put(Picture().fit(cluePart(code, entered), stage.inset(16, 8)))
                .during(from, step + 1 < code.size() ? mount.first + 23 + 12 * step : mount.end);
        }
        for (const double side : {-1.0, 1.0}) {
            const Pose shut{.x = side * stage.w / 2, .scaleX = side};
            const Pose open{.x = shut.x, .scaleX = side * 0.06};
            mount.clip.put(drapes({-stage.w / 2, stage.y, stage.w / 2, stage.h}))
                .at(shut)
                .from(mount.first)
                .move(mount.first, mount.first + 14, open)
                .move(mount.end - 12, mount.end, shut);
        }
        mount.clip
            .put(Picture().glow(around(socket, 130), emerald.light.faded(0.6)).ball(socket, 31, emerald, 2), "btn2")
            .until(mount.rest);
        mount.hint = pressOn(emerald);
    };
    return Subject(theatre, Fitting{}, hollows().kept(), Fitting(perform).in(stage)).opensIn(1);
}

Subject timedShutter(const Code& code) {
    constexpr int run = 200;
    const Rect mouth{-214, -104, 344, 230};
    const Point timer{186, 10};
    const Picture knob =
        Picture().ball({}, 30, ruby, 2).plate(around({}, 14, 62), marble, 6).fill(circle({0, -22}, 4), ink);
    Picture body;
    body.dropShadow(box({-234, -152, 476, 298}), 8)
        .add(timber({-234, -152, 476, 298}, walnut))
        .add(compartment(mouth, velvet))
        .roller(box({-222, -140, 360, 36}, 10), brass)
        .ball(timer, 44, brass, 2)
        .add(knob, timer)
        .icon("hourglass", around(timer + Point{0, -84}, 56), gold);
    const Prop cupboard{
        .body = body,
        .leaves = {sinking(
            Picture().plate(mouth, painted(0x24545C)).add(pinstripe(mouth.inset(48, 12).moved({20, 0}), gold)))},
        .face = {-160, -70, 276, 170},
        .cavity = mouth.inset(30)};

    const auto prop = [=](Mount& mount) {
        const Picture rod =
            Picture().column(box({-10, -104, 20, 208}, 4), copper).column(box({-15, -110, 30, 20}, 4), copper);
        const Pose upright = posed({mouth.x + 28, mouth.centre().y + 14}, 0.9);
        // Down, the shutter is barred with iron straps and hides the rod's place: only the copper cup on the sill,
        // where the rod's foot will stand, shows that something props it once it is up.
        Picture bars;
        for (const double at : {0.3, 0.7})
            bars.roller(box({-6, mouth.h * at - 9, mouth.w + 12, 18}, 4), iron, 1.5)
                .add(rivets(Rect{6, mouth.h * at - 4, mouth.w - 12, 8}, brass));
        const Point sill{upright.x, mouth.y + mouth.h + 9};
        mount.clip.put(Picture().roller(box(around(sill, 34, 14), 4), copper).fill(ellipse(around(sill, 16, 6)), ink))
            .untouchable();
        // Up, it shows the rod's place: a groove down the back with two open clips, and in it the rod's hollow.
        const Point slot = upright.position();
        mount.clip.put(Picture().recess(around(slot, 52, 204), walnut, 14)).untouchable();
        emptyPlace(mount.clip, rod).at(upright).until(mount.rest);
        mount.clip.put(rod)
            .at(posed(slot + Point{50, 0}, 0.9, 20))
            .from(mount.first)
            .move(mount.first, mount.acted, upright);
        Picture clips;
        for (const double y : {-62.0, 62.0}) {
            for (const double side : {-1.0, 1.0})
                clips.plate(around(slot + Point{side * 16, y}, 9, 26), brass, 3)
                    .ball(slot + Point{side * 16, y}, 3, iron);
        }
        mount.clip.put(clips).untouchable();

        Picture slats;
        for (int slat = 0; slat < 10; ++slat)
            slats.roller(box(Rect{0, 0, mouth.w, mouth.h}.cell(slat, 1, 10), 3), oak, 1.5);
        slats.add(bars).fit(motifBadge(code.motif), around({mouth.w / 2, mouth.h / 2}, 70));
        const Pose down{.x = mouth.x, .y = mouth.y};
        const Pose up{.x = mouth.x, .y = mouth.y, .scaleY = 0.06};
        mount.clip.put(slats).at(up).from(mount.first);

        ClipArt shutter(run);
        shutter.put(slats).at(down).move(1, shutterOpen, up).move(run - 6, run, down, Ease::QuadIn);
        mount.clip.put(shutter, "s2").on(mount.rest);
        ClipArt button(run);
        button.put(Picture(knob).hitArea(circle({}, 38)))
            .at(timer)
            .move(1, 8, posed(timer, 1, 300))
            .move(8, run, posed(timer), Ease::Linear);
        mount.clip.put(button, "s1").on(mount.rest);
        mount.hint = inARow({knob, icon("hourglass", gold), mount.items[mount.task<Drop>().items.front()]});
    };
    return {cupboard, Fitting(prop).kept().onBody(), dials(code)};
}

Subject heatingPump() {
    const Rect bay{-130, 76, 260, 84};
    Picture body;
    body.contactShadow({0, 166}, 450)
        .plate({-214, -168, 428, 334}, painted(0x2F5A48), 22)
        .add(rivets({-198, -152, 396, 302}, brass));
    body.add(tube(svg("M-150-104H150"), 10, copper)).add(compartment(bay, iron));
    for (int socket = 1; socket <= std::ssize(gauges); ++socket) {
        body.plate(tubeOf(socket).inset(-7), brass, 9).recess(tubeOf(socket), ebony, 4);
        const int marks = gauges.at(socket - 1).full - 1;
        for (int mark = 0; mark < marks; ++mark)
            body.fill(box(tubeOf(socket).inset(2).cell(mark, 1, marks).inset(1.5), 2), iron.base);
        body.ball(pivotOf(socket), 23, brass, 2).outlined(circle(pivotOf(socket), 12), ink);
    }
    Picture lid;
    lid.plate(bay, copper, 6)
        .icon("power-lightning", around(bay.centre(), 56), lemon)
        .add(rivets(bay.inset(12), copper));
    const Prop pump{.body = body, .leaves = {sinking(lid)}, .face = bay, .faceOnLeaf = false, .cavity = bay};

    const Picture lever = pumpHandle();
    // The handle is worked in that socket, if any, and is then wanted in the next.
    const auto working = [=](int socket) {
        const auto draw = [=](Mount& mount) {
            mount.acted = mount.first;
            if (socket < std::ssize(gauges))
                emptyPlace(mount.clip, lever).at(pivotOf(socket + 1), 1, leverPlaceTilt).until(mount.end - 1);
            if (socket == 0) return;
            const int full = gauges.at(socket - 1).full;
            std::vector<Picture> strokes;
            std::vector<Picture> levels(1);
            for (int frame = 1; frame <= full; ++frame) {
                const double tilt = frame == 1 || frame == full ? 0 : frame % 2 ? -20 : 20;
                Picture stroke;
                if (frame == full && socket < std::ssize(gauges))
                    stroke.add(pushedOut(socket));
                else
                    stroke.add(lever, pivotOf(socket), 1, tilt);
                strokes.push_back(stroke.hitArea(box(around(pivotOf(socket) + Point{0, -34}, 88, 116))));
                if (frame == full) continue;
                const Rect mark = tubeOf(socket).inset(2).cell(full - 1 - frame, 1, full - 1).inset(1.5);
                levels.push_back(Picture(levels.back()).fill(box(mark, 2), flatLit(amber.lighter(), mark)));
            }
            mount.clip.put(flipbook(levels), "q" + std::to_string(socket)).until(mount.rest);
            mount.clip.put(levels.back()).from(mount.first);
            mount.clip.put(flipbook(strokes), "lever" + std::to_string(socket)).until(mount.rest);
            if (socket == std::ssize(gauges)) mount.clip.put(strokes.back()).from(mount.first);
            if (socket > 1) return;
            Picture tendril;
            tendril.add(tube(svg("M-58 34Q-20 26 12 4Q26-10 0-12Q-26-12-10 6Q20 26 50 36"), 6, foliage))
                .add(ivyLeaf(), {-30, 2}, 0.46, -30)
                .add(ivyLeaf(), {30, 14}, 0.4, 40);
            mount.clip.put(tendril, "mcCatch").at(pivotOf(socket) + Point{0, -32}).until(mount.rest).untouchable();
        };
        return Fitting(draw).kept();
    };
    return {pump, working(0), working(1), working(2), working(3), working(4)};
}

Picture pumpHandingOn() {
    const int full = gauges.front().full;
    Picture lit = heatingPump().prop.closed();
    for (int mark = 0; mark < full - 1; ++mark) {
        const Rect place = tubeOf(1).inset(2).cell(mark, 1, full - 1).inset(1.5);
        lit.fill(box(place, 2), flatLit(amber.lighter(), place));
    }
    return lit.add(pushedOut(1));
}

// A leaf of the vine is a button set into the painting: a brass collar lit along its upper edge, the leaf on its cap.
// Pressed, the cap sinks and the leaf turns gold.
Picture leafButton(double lean, bool pressed) {
    const Material cap = painted(0x2F5A48);
    Picture button;
    button.dropShadow(circle({}, 36), pressed ? 1.5 : 5).ball({}, 36, brass, 2);
    if (pressed)
        return button.solid(circle({1.5, 2}, 29), cap.darker(0.35)).add(icon("vine-leaf", lemon), {1.5, 3}, 0.5, lean);
    return button.solid(circle({}, 29), cap)
        .stroke(arc({}, 32.5, 200, 290), lemon.light.faded(0.8), 3)
        .add(ivyLeaf(), {0, 1}, 0.54, lean);
}

Subject clockworkVine() {
    const Rect frame = around({}, 420, 330);
    // The sign over the vine: six buds, which bloom one at each press of a leaf, and the pump that they set free.
    const Rect sign{-168, -151, 336, 58};
    const auto budAt = [sign](int index) { return Point{sign.x + 26 + 31.0 * index, sign.centre().y}; };
    const Point pump{sign.x + sign.w - 50, sign.centre().y + 1};
    Path laths;
    for (double x = -560; x < 240; x += 56)
        laths.append(line({x, -165}, {x + 330, 165})).append(line({-x, -165}, {-x - 330, 165}));
    const auto leafAt = [](int index) {
        return Point{index % 2 ? 112.0 - index * 6 : -106.0 + index * 6, 112 - 78.0 * (index / 2)};
    };
    Picture body;
    body.dropShadow(box(frame), 8)
        .fill(box(frame), painted(0x23382E).base)
        .within(box(frame), Picture().stroke(laths, driftwood.base, 7))
        .add(moulding(frame, 14, marble))
        .add(tube(svg("M0 152Q-16 100 0 50T0-96"), 13, bronze));
    for (int index = 0; index < leafCount; ++index)
        body.add(tube(line({0, leafAt(index).y + 34}, leafAt(index)), 7, bronze));
    // Painted flat on enamel, as a sign is: the buds are the meter that the presses fill, the pump is the one in the
    // music room whose lever the vine holds. An arrow leads from the one to the other.
    body.plate(sign, brass, 10, 2).plate(sign.inset(4), painted(0xE9E0C6), 8, 1);
    for (int index = 0; index < leafCount; ++index) body.stroke(circle(budAt(index), 13), bronze.base, 1.5);
    const Point arrow{budAt(leafCount - 1).x + 30, sign.centre().y};
    body.stroke(line(arrow, arrow + Point{14, 0}), ink, 4)
        .fill(polygon({arrow + Point{22, 0}, arrow + Point{12, -8}, arrow + Point{12, 8}}), ink)
        .add(heatingPump().prop.closed(), pump, 0.14);

    const auto leaves = [=](Mount& mount) {
        ClipArt buds(leafCount + 1);
        for (int index = 0; index < leafCount; ++index) {
            buds.put(icon("bud", rose.darker(0.2).base)).at(budAt(index), 0.22).until(index + 1);
            buds.put(Picture().glow(around({}, 150), lemon.light.faded(0.6)).add(icon("daisy", rose.lighter())))
                .at(budAt(index), 0.3)
                .from(index + 2);
            const double lean = index % 2 ? 50 : -50;
            mount.clip
                .put(flipbook({Picture(leafButton(lean, false)).hitArea(circle({}, 38)),
                               Picture(leafButton(lean, true)).hitArea(circle({}, 38))}),
                     "N" + std::to_string(index + 1))
                .at(leafAt(index));
        }
        buds.put(icon("padlock", iron.lighter())).at(pump + Point{26, 10}, 0.28).until(leafCount);
        buds.put(Picture().glow(around({}, 260), lemon.light.faded(0.7)).add(icon("padlock-open", gold)))
            .at(pump + Point{26, 10}, 0.28)
            .on(leafCount + 1);
        mount.clip.put(buds, "mcBuds");
        // Balanced about the leaf, on which the hint's pointing hand stands.
        mount.hint = Picture()
                         .hitArea(box(around({-118, 0}, 110, 100)))
                         .add(leafButton(-50, false))
                         .text("× 6", around({118, 0}, 110, 100), {.size = 64, .color = ink});
    };
    return {Prop{.body = body, .face = frame}, leaves};
}

}  // namespace vantorels::levels::zik::level02
