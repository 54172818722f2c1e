#include "levels/zik/level30/studio_art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {

using namespace art;

namespace {

constexpr Color safelight = rgb(0xFF5A3C);
const Material filmBase = painted(0x8A4A22);
const Material tapeYellow = painted(0xF2C230);

// A strip of film with its sprocket holes, `frames` pictures long, around the origin.
Picture strip(int frames, const Material& base, Color pictures) {
    const double width = 32.0 * frames;
    Picture film;
    film.solid(box(around({}, width, 44), 2), base, 1.5);
    for (int hole = 0; hole < frames * 3; ++hole) {
        const double x = -width / 2 + 6 + hole * (width - 12) / (frames * 3 - 1);
        film.fill(box(around({x, -17}, 5, 5), 1), ink.faded(0.8)).fill(box(around({x, 17}, 5, 5), 1), ink.faded(0.8));
    }
    for (int frame = 0; frame < frames; ++frame)
        film.fill(box(around({-width / 2 + 16 + 32.0 * frame, 0}, 26, 24), 2), pictures);
    return film;
}

Picture arm() {
    return Picture()
        .roller(box({-7, -92, 14, 92}, 7), steel, 1.5)
        .ball({0, -96}, 17, ruby, 1.5)
        .ball({}, 13, iron, 1.5);
}

}  // namespace

// ---- Places

Place landing() {
    return alley({.sky = Sky::Night, .seed = 3});
}

Place office() {
    return art::office({.wall = painted(0xC9B98F),
                        .wallPattern = Pattern::Stripes,
                        .trim = walnut,
                        .accent = painted(0x2F6F6A),
                        .seed = 2});
}

Place studio() {
    Interior room{.wall = {Pattern::Concrete, painted(0x8C8E90)},
                  .floor = {Pattern::Boards, ebony.lighter(0.25)},
                  .ceiling = Ceiling::Pipes,
                  .trim = iron,
                  .table = walnut,
                  .light = rgb(0xF4F1E6),
                  .gloom = 0.55};
    // The paper sweep that the sitters stand on, rolled down from its bar.
    room.dressing.plate({150, 58, 418, 12}, iron, 5)
        .fill(svg("M160 70H558V300Q558 332 590 342H128Q160 332 160 300Z"), painted(0xE6E1D2).base)
        .fill(svg("M160 70H558V96H160Z"), painted(0xCFC9B8).base);
    room.dressing.add(tripod(softbox()), {88, 330}, 0.95).add(tripod(softbox()), {632, 330}, 0.95, 0);
    // The sitter's chair, waiting on the sweep.
    room.dressing.add(chair(walnut, velvet).picture, {388, 336}, 0.9);
    room.lamps.glow(around({359, 200}, 460, 300), rgb(0xFFF6DD, 0.25));
    return interior(room);
}

Place darkroom() {
    Interior room{.wall = {Pattern::Tiles, painted(0x3B3436)},
                  .floor = {Pattern::Chequer, {rgb(0x4A3A3A), rgb(0x2E2426), rgb(0x171214)}},
                  .ceiling = Ceiling::Plain,
                  .dado = Finish{Pattern::Tiles, painted(0x2A2326)},
                  .trim = ebony,
                  .table = ebony,
                  .light = safelight,
                  .lamp = {359, 90},
                  .gloom = 0.85};
    // Prints hang to dry on a line across the room: views of the city, none of which can be taken.
    std::vector<Picture> prints;
    const std::array<std::pair<Sky, Distance>, 6> views{{{Sky::Day, Distance::City},
                                                         {Sky::Dusk, Distance::Sea},
                                                         {Sky::Day, Distance::Mountains},
                                                         {Sky::Night, Distance::City},
                                                         {Sky::Dusk, Distance::Forest},
                                                         {Sky::Day, Distance::Sea}}};
    for (unsigned index = 0; index < views.size(); ++index) {
        const Rect frame = around({0, 30}, 42, 50);
        Picture print;
        print.plate(frame, paper.darker(0.2), 1, 1);
        print.within(box(frame.inset(4)), landscape(views[index].first, views[index].second, frame.inset(4), index));
        prints.push_back(
            print.fill(box(frame.inset(4)), rgb(0x7A2A1A, 0.35)).icon("clothespin", around({0, 2}, 14), pine));
    }
    room.dressing.add(strung({140, 70}, {578, 70}, 16, 72, prints));
    room.lamps.add(hangingLamp(40, ruby, safelight), {359, 44}).glow(around({359, 96}, 300, 180), rgb(0xFF3A2A, 0.35));
    return interior(room);
}

// ---- Items

Picture clipboard(const Material& board, std::string_view emblem) {
    Picture clip;
    clip.solid(box(around({}, 70, 92), 6), board, 2).solid(box(around({0, 6}, 56, 70), 2), paper, 1);
    clip.add(handwriting(around({0, 20}, 44, 36), 4)).plate(around({0, -44}, 34, 14), silver, 4, 1.5);
    return clip.ball({0, -8}, 15, board.lighter(0.3), 1.5).icon(emblem, around({0, -8}, 20), ink);
}

Picture canister() {
    Picture can;
    can.column(box(around({0, 8}, 52, 66), 6), silver, 2).plate(around({0, -28}, 60, 12), iron, 4, 1.5);
    can.solid(svg("M26-4H44Q50-4 50 4V22Q50 30 44 30H26Z"), filmBase, 1.5);
    return can.icon("film-spool", around({0, 10}, 34), ink.faded(0.6));
}

Picture filmStrip() {
    return Picture()
        .add(strip(3, amber.darker(0.2), ink.faded(0.6)), {}, 1, -18)
        .icon("film-spool", around({28, 26}, 34), silver);
}

Picture negative(Stage stage) {
    switch (stage) {
        // Not yet developed, the film is dark all through: no picture shows on it, and it still curls off its spool.
        case Stage::Raw: {
            Picture raw = Picture().add(strip(3, painted(0x3A2418), rgb(0x1A100A)), {8, 0}, 1, 14);
            raw.column(box(around({-50, -10}, 22, 56), 4), ebony, 1.5).plate(around({-50, -10}, 10, 60), iron, 2, 1);
            return raw;
        }
        // Developed, each frame holds its picture, light and dark turned about, and the water still runs off it.
        case Stage::Bathed: {
            Picture wet = strip(3, filmBase.lighter(0.35), rgb(0xE9DCC0));
            for (int frame = 0; frame < 3; ++frame)
                wet.icon("hooded-figure", around({-32.0 + 32 * frame, 0}, 20), ink.faded(0.85));
            wet = Picture().add(wet, {}, 1, -14);
            for (const Point drop : {Point{-30, 30}, Point{6, 34}, Point{34, 26}})
                wet.solid(svg("M0-9Q7 0 7 4Q7 10 0 10Q-7 10-7 4Q-7 0 0-9Z"), glass, 1).add({}, drop);
            return wet;
        }
        // Dried and cut, it is still a strip of film, with its sprocket holes: never the square card that mounts it.
        case Stage::Dried: {
            Picture cut = strip(2, filmBase.lighter(0.15), rgb(0x2A1A10, 0.8));
            for (int frame = 0; frame < 2; ++frame)
                cut.icon("hooded-figure", around({-16.0 + 32 * frame, 0}, 20), paper.base.faded(0.6));
            return Picture().add(cut, {}, 1.3, -10);
        }
        case Stage::Mounted:
            return Picture()
                .solid(box(around({}, 86, 86), 4), paper, 2)
                .fill(box(around({}, 54, 42), 2), rgb(0x2A1A10, 0.85))
                .icon("hooded-figure", around({}, 32), paper.base.faded(0.65))
                .add(handwriting(around({0, 33}, 60, 10), 1));
    }
    return {};
}

Picture instantCameraArt() {
    Picture camera;
    camera.solid(box(around({0, 6}, 96, 66), 10), marble, 2);
    for (int band = 0; band < 4; ++band)
        camera.fill(box({-8.0 + band * 6, -26, 6, 64}), std::array{ruby, amber, lemon, sapphire}[band].base);
    camera.ball({-22, 8}, 21, ebony, 2).ball({-22, 8}, 11, glass, 1).plate(around({30, -14}, 22, 12), ebony, 2, 1);
    return camera.plate(around({0, 42}, 70, 10), ebony, 2, 1);
}

// The tab: a small blue digital camera seen from the front, with its grip, its flash and a lens that stands out from
// the body, so that it is not read as a phone or a tablet.
Picture tablet() {
    Picture camera;
    camera.solid(box(around({0, 4}, 100, 62), 10), sapphire, 2)
        .plate(around({-26, -30}, 30, 12), sapphire.darker(0.2), 3, 1.5);
    camera.plate(around({-40, 6}, 14, 52), rubber, 5, 1.5).plate(around({30, -22}, 20, 10), paper, 2, 1);
    camera.plate(around({30, -32}, 14, 6), silver, 2, 1);
    return camera.ball({6, 8}, 26, silver, 2)
        .ball({6, 8}, 18, ebony, 1.5)
        .ball({6, 8}, 11, glass, 1)
        .glow(around({1, 3}, 10), white.faded(0.5));
}

Picture pocketCameraArt() {
    return Picture()
        .solid(box(around({}, 92, 56), 8), rubber.lighter(0.15), 2)
        .plate(around({-30, -32}, 22, 8), silver, 2, 1)
        .ball({8, 2}, 22, silver, 2)
        .ball({8, 2}, 12, glass, 1)
        .fill(circle({36, -16}, 4), ruby.base);
}

Picture boxCameraArt() {
    Picture box;
    box.solid(svg("M-44-30H44V40H-44Z"), leather, 2).plate(around({0, -40}, 40, 14), brass, 3, 1.5);
    box.plate(around({0, 6}, 72, 60), leather.darker(0.2), 4, 1.5)
        .ball({0, 6}, 22, brass, 2)
        .ball({0, 6}, 13, glass, 1);
    return box.roller(art::box(around({32, -28}, 16, 8), 2), brass, 1);
}

Picture cableArt() {
    Picture cable = tube(svg("M-36 34Q-52 0-20-8Q20-18 4-34Q-4-44 18-40"), 7, sapphire);
    cable.solid(box(around({28, -40}, 26, 14), 2), silver, 1.5).solid(box(around({-36, 38}, 16, 20), 2), ebony, 1.5);
    return cable.plate(around({40, -40}, 12, 8), steel, 1, 1);
}

Picture memoryCard() {
    Picture card;
    card.solid(svg("M-26-36H14L26-24V36H-26Z"), sapphire, 2).plate(around({0, 10}, 40, 34), paper, 2, 1);
    for (int pin = 0; pin < 5; ++pin) card.fill(box({-20.0 + pin * 8, -32, 5, 12}), gold.base);
    return card.icon("photo-camera", around({0, 10}, 26), ink);
}

Picture adapterArt(bool holdsCard) {
    Picture adapter;
    adapter.solid(svg("M-40-30H30L40-20V30H-40Z"), ebony.lighter(0.2), 2);
    adapter.recess(around({-8, 0}, 46, 40), ebony.darker(), 2).plate(around({34, 0}, 10, 44), gold, 1, 1);
    if (holdsCard) adapter.add(memoryCard(), {-8, 0}, 0.55, 90);
    // Its plug stands out of its side, so that the reader is never taken for the card that it holds.
    return adapter.plate(around({52, 0}, 26, 30), silver, 2, 1.5).fill(box(around({54, 0}, 12, 6), 1), ink.faded(0.7));
}

// The lid carries no badge: a badge is what ties a clue to its lock, and neither laptop's clue is for a lock of that
// badge. The two are told apart by their shells and by the shape of their asset tags.
Picture laptopPicture(const Material& shell, const Material& tag, LaptopTag shape) {
    Picture computer;
    computer.solid(svg("M-42-34H42V22H-42Z"), shell, 2).recess(around({0, -6}, 72, 44), ebony.darker(), 2);
    computer.solid(svg("M-50 22H50L58 36H-58Z"), shell.darker(0.15), 2);
    if (shape == LaptopTag::Strip) return computer.plate(around({-24, 29}, 30, 6), tag, 2, 1);
    return computer.plate(around({34, 29}, 10, 6), tag, 1, 1).plate(around({-34, 29}, 10, 6), tag, 1, 1);
}

Picture print() {
    Picture photo;
    photo.solid(box(around({}, 84, 94), 2), paper, 2).fill(box(around({0, -6}, 70, 68)), painted(0x4A6A8A).base);
    photo.fill(box({-35, 10, 70, 18}), painted(0x2C3A48).base);
    return photo.icon("hooded-figure", around({4, -4}, 52), ink).icon("cut-diamond", around({-22, 12}, 16), glass);
}

Picture developerBottle() {
    return Picture()
        .solid(svg("M-12-48H12V-30Q30-20 30 0V40Q30 48 22 48H-22Q-30 48-30 40V0Q-30-20-12-30Z"), painted(0x6A4A1E), 2)
        .plate(around({0, -50}, 28, 10), rubber, 3, 1.5)
        .plate(around({0, 14}, 46, 34), paper, 3, 1.5)
        .icon("chemical-drop", around({0, 14}, 24), ink);
}

// ---- Props and fittings

Prop developingTank() {
    const Rect front{-190, -150, 380, 150};
    const Rect bath = around({0, -172}, 330, 54);
    Picture body;
    body.dropShadow(box(front, 8)).plate(front, steel.darker(0.2), 8).add(rivets(front.inset(12), steel));
    body.solid(ellipse(bath.inset(-14, -8)), steel, 2).fill(ellipse(bath), painted(0x5A3A1A).base);
    body.add(hazardStripes({front.x + 24, front.bottom() - 30, front.w - 48, 12}));
    Picture lid;
    lid.solid(ellipse(bath.inset(-10, -4)), iron, 2)
        .roller(box(around(bath.centre() + Point{0, -6}, 80, 14), 6), steel);
    // Raised, the lid shows its plain underside, held up on the two hinges at the back of the rim.
    Picture underside;
    underside.solid(ellipse(bath.inset(-10, -4)), iron.darker(0.25), 2)
        .stroke(ellipse(bath.inset(6, 8)), ink.faded(0.5), 1.5);
    for (const double x : {-90.0, 90.0}) underside.roller(box(around({x, bath.y - 2}, 30, 12), 5), steel, 1.5);
    return {.body = body,
            .contents = Picture().glow(bath.inset(20, 6), rgb(0xFFB060, 0.4)),
            .leaves = {lifting(lid, underside, 120)},
            .face = front.inset(40, 28),
            .faceOnLeaf = false,
            .cavity = around(bath.centre() + Point{0, -30}, 240, 110),
            .trim = steel};
}

Prop policeTape(const Rect& across) {
    Picture tape;
    const auto band = [&](Point from, Point to) {
        tape.stroke(line(from, to), ink, 30).stroke(line(from, to), tapeYellow.base, 26);
        // Blocks of black along it, as the printing on such tape reads from afar.
        for (double along = 0.1; along < 0.9; along += 0.1)
            tape.stroke(line(from + (to - from) * along, from + (to - from) * (along + 0.05)), ink, 12);
    };
    band(across.at(0, 0.22), across.at(1, 0.62));
    band(across.at(0, 0.66), across.at(1, 0.3));
    // Torn down, it shrinks to nothing, so that it no longer stands in the way of the door.
    return {.leaves = {{.picture = tape.hitArea(box(across)),
                        .hinge = across.at(0.5, 1),
                        .open = {.y = 40, .scaleX = 0, .scaleY = 0, .rotation = 30, .alpha = 0}}},
            .face = around(across.centre(), across.w * 0.6, across.h * 0.4),
            .cavity = around(across.centre(), across.w * 0.6, across.h * 0.4)};
}

Prop cameraBack(const Picture& camera, const Material& body) {
    const Rect door = around({60, 20}, 150, 120);
    Picture flap;
    flap.plate(door, body.darker(0.15), 8).stroke(box(door.inset(10), 4), ink.faded(0.5), 1.5);
    // A catch with a thumb tab at its free edge, and the hinge along the other, say that it swings open.
    flap.plate(around(door.at(1, 0.5) + Point{-4, 0}, 16, 40), silver, 5, 1.5)
        .fill(box(around(door.at(1, 0.5) + Point{-4, 0}, 6, 26), 3), ink.faded(0.6))
        .plate(around(door.at(1, 0.5) + Point{8, 0}, 12, 22), silver.lighter(0.2), 4, 1.5);
    flap.roller(box(around(door.at(0, 0.5) + Point{4, 0}, 10, door.h - 24), 4), silver, 1.5);
    return {.body = Picture().add(camera, {}, 3.6),
            .leaves = {swinging(flap, Side::Left, body.darker(0.4))},
            .face = door.inset(20),
            .cavity = door.inset(14),
            .trim = silver};
}

Picture tripod(const Picture& head) {
    Picture stand;
    stand.add(tube(svg("M0-150L-44 0M0-150L44 0M0-150V-4"), 5, iron));
    return stand.add(head, {0, -190}, 0.8);
}

Prop cameraTripod() {
    Picture stand = tripod({});
    stand.plate(around({0, -154}, 60, 10), iron, 3, 1.5);
    Prop prop = holder(stand);
    // The camera stands on the head of the tripod, not at its foot.
    const double top = 164 - Picture().fit(stand, around({}, 360, 300)).bounds().h;
    prop.cavity = {-80, top - 100, 160, 100};
    return prop;
}

Picture softbox() {
    Picture box;
    box.solid(svg("M-50-40H50L34 40H-34Z"), rubber, 2).fill(svg("M-42-32H42L28 32H-28Z"), rgb(0xFFF8E8));
    return box.glow(around({}, 130, 110), rgb(0xFFF6DD, 0.5));
}

Fitting wheels(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Rect bank = around(mount.area.centre() + Point{0, -18}, 250, 120);
        mount.clip.put(Picture().plate(bank.inset(-10), mount.trim, 12).recess(bank, ebony, 10));
        const Picture collar = Picture().ball({}, 26, mount.trim).outlined(circle({}, 20), ink);
        const ClipArt button =
            flipbook({Picture(collar).ball({}, 18, ruby), Picture(collar).ball({}, 15, ruby.darker())});
        for (int index = 0; index < code.size(); ++index) {
            const std::string number = std::to_string(index + 1);
            const Point at = bank.cell(index, code.size()).centre();
            std::vector<Picture> faces;
            for (const Picture& symbol : code.dials[index]) {
                faces.push_back(Picture().ball({}, 52, paper, 2).add(symbol, {}, 0.9));
            }
            mount.clip.put(flipbook(faces), "a" + number).at(at, 1);
            mount.clip.put(button, "b" + number).at(at + Point{0, 96});
        }
        // Veiled until the television has shown where the wheels stand.
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge).at(bank.at(0.5, 0.5), 0.36).untouchable();
        mount.hint = clueRow(code);
        // Both wheels turn through the same hours, which the close-up lists beside the box as it does a lock's.
        mount.listed.push_back({code.dials.front(), bank, 104});
    };
}

Fitting levers() {
    return [](Mount& mount) {
        const auto& places = mount.task<Sockets>().places;
        const int count = static_cast<int>(places.size());
        const Rect row = around(mount.area.centre(), 260, 200);
        for (int index = 0; index < count; ++index) {
            const Point at = row.cell(index, count).at(0.5, 0.62);
            mount.clip.put(
                Picture().plate(around(at, 56, 120), iron, 10).recess(around(at, 22, 96), ebony.darker(), 8));
            ClipArt part(Sockets::partFrames);
            part.put(arm()).at(Point{}, 1, -20).move(1, Sockets::partFrames, posed({}, 1, 200), Ease::QuadInOut);
            mount.clip.put(part, places[index].part).at(at + Point{0, 2});
        }
        mount.hint = Picture().add(arm(), {}, 0.8, -20).add(ui::pointingHand(1.5), {30, 10});
    };
}

}  // namespace vantorels::levels::zik::level30
