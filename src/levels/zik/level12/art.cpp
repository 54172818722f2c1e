// The strongman has missed his cue. Zik follows his scattered weights from the fairground, through the big top and the
// dressing room, to the menagerie, where a jealous juggler has shut him in a cage.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/zik/level12/circus_art.h"
#include "levels/zik/level12/locks.h"
#include "levels/zik/level12/puzzle_art.h"
#include "levels/zik/level12/room.h"

namespace vantorels::levels::zik::level12 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person strongman{.build = people::Build::Heavy,
                                   .skin = people::tanSkin,
                                   .hair = people::Hair::Bald,
                                   .hairColor = ebony,
                                   .whiskers = people::Whiskers::Moustache,
                                   .coat = people::Coat::Jersey,
                                   .coatColor = tentCream,
                                   .trousers = rubber,
                                   .trim = tentRed};
constexpr people::Person juggler{.hairColor = amber,
                                 .eyewear = people::Eyewear::Mask,
                                 .hat = people::Hat::Bowler,
                                 .hatColor = amethyst,
                                 .coatColor = amethyst,
                                 .trim = lemon};

// The keys of the symbol panel, by their numbers: the first ten spell its word.
constexpr std::string_view panelKeys = "TRAMPOLINEBCDFGHJKQSUVWXYZ23456789";

struct Codes {
    Code trunk, till, panel, suitcase, locker, cycle, keySafe, plates, weights;
};

// ---- Sums of weights

// A weight's number can be read only in its inner view. The charts name it by its emblem.
struct Load {
    Item item;
    std::string_view emblem;
    Material paint;
    int number = 0;
};

constexpr std::array plateLoads{Load{plate1, "elephant", ruby, 3}, Load{plate2, "horse-head", jade, 6}};
constexpr std::array weightLoads{Load{weight1, "hearts", ruby, 1}, Load{weight2, "spades", sapphire, 3},
                                 Load{weight3, "diamonds", amber, 4}, Load{weight4, "clubs", emerald, 6}};

Picture numeral(const std::string& text, double size, Color color = ink) {
    return Picture().text(text, around({}, size * 1.4), {.size = size, .color = color});
}

Picture plateOf(const Load& load, bool numbered = false) {
    Picture plate;
    plate.ball({}, 50, load.paint).stroke(circle({}, 42), load.paint.dark, 2.5);
    plate.solid(sector({}, 4, 8), silver, 1).fill(circle({}, 4), ink).icon(load.emblem, around({0, -24}, 31), white);
    if (!numbered) return plate.add(unreadFigure(around({0, 24}, 30, 34), white));
    return plate.add(numeral(std::to_string(load.number), 28, white), {0, 24});
}

Picture kettlebell(const Load& load, bool numbered = false) {
    Picture bell = tube(svg("M-19-10L-29-34Q-32-45-19-45H19Q32-45 29-34L19-10"), 10, load.paint.darker(0.15));
    bell.plate({-21, 42, 42, 9}, load.paint.darker(), 3, 1.5)
        .ball({0, 13}, 36, load.paint)
        .icon(load.emblem, around({0, numbered ? -5.0 : 14.0}, numbered ? 22 : 40), white);
    return numbered ? bell.add(numeral(std::to_string(load.number), 34, white), {0, 26}) : bell;
}

struct Term {
    Picture picture;
    int value = 0;
};

// One line for each dial: its two terms, added or taken from each other as the answer needs, and the dial itself.
Picture sumsFor(const Code& code, const std::vector<std::pair<Term, Term>>& lines) {
    Picture chart;
    for (int dial = 0; dial < code.size(); ++dial) {
        const auto& [left, right] = lines.at(dial);
        const bool adds = left.value + right.value == code.answer[dial];
        if (!adds && left.value - right.value != code.answer[dial])
            throw std::invalid_argument("the weights do not make their lock's answer");
        const double y = 108.0 * dial;
        chart.add(left.picture, {0, y}).add(numeral(adds ? "+" : "−", 70), {90, y}).add(right.picture, {180, y});
        chart.add(numeral("=", 70), {270, y});
        // The lock's windows in a row, each numbered as the lock's places are: the one that the line gives is lit and
        // its number ringed; the others stand open and empty, so that no window reads as a value.
        for (int place = 0; place < code.size(); ++place) {
            const Point at{345 + 58.0 * place, y - 10};
            const bool given = place == dial;
            if (given)
                chart.plate(around(at, 50, 60), lemon, 7);
            else
                chart.stroke(box(around(at, 46, 56), 7), ink.faded(0.45), 3);
            if (given) chart.stroke(circle(at + Point{0, 50}, 17), ink, 3);
            chart.text(std::to_string(place + 1), around(at + Point{0, 50}, 34, 34),
                       {.size = 26, .color = given ? ink : ink.faded(0.5), .face = Face::Sans});
        }
    }
    return chart.add(motifBadge(code.motif), {-125, 54.0 * (code.size() - 1)}, 1.1);
}

Picture plateSums(const Code& code) {
    const auto line = [&](int dial) {
        const int rest = code.answer[dial] - plateLoads[dial].number;
        return std::pair{Term{plateOf(plateLoads[dial]), plateLoads[dial].number},
                         Term{numeral(std::to_string(rest), 76), rest}};
    };
    return sumsFor(code, {line(0), line(1)});
}

Picture weightSums(const Code& code) {
    const auto term = [](int index) { return Term{kettlebell(weightLoads[index]), weightLoads[index].number}; };
    return sumsFor(code, {{term(3), term(2)}, {term(0), term(1)}, {term(2), term(0)}});
}

// ---- Items

// The two globes differ in their marks as in their paint, so that the empty place of each on the bar, drawn in chalk,
// shows which of them it takes.
Picture globe(const Material& paint, double socket) {
    Picture ball = Picture().roller(box(around({socket * 44, 0}, 18, 24), 3), gold, 1.5).ball({}, 42, paint, 2);
    if (socket > 0) return ball.icon("moon", around({}, 46), gold);
    return ball.solid(star({}, 10, 24, 5), gold, 1);
}

Picture barbellOf(double reach) {
    return Picture()
        .roller(box(around({}, 2 * reach, 13)), silver, 1.5)
        .add(globe(showBlue, 1), {-reach, 0})
        .add(globe(tentRed, -1), {reach, 0});
}

// The badges of the locker and of the key safe. Lying level, each reads at a badge's size as what it is: the bar runs
// out past both globes to its collars, and the key shows its crown and its bit side by side. Stood upright, they read
// as a signal's two lamps and as a torch.
Picture barbellMotif() {
    return Picture()
        .roller(box(around({}, 240, 14), 4), silver, 1.5)
        .roller(box(around({-112, 0}, 12, 30), 3), iron, 1.5)
        .roller(box(around({112, 0}, 12, 30), 3), iron, 1.5)
        .add(globe(showBlue, 1), {-58, 0})
        .add(globe(tentRed, -1), {58, 0});
}

Picture keyMotif(const Picture& key) {
    return Picture().add(key, {}, 1, 45);
}

// A clue's letter, sealed with the emblem of its clue: the side bar shows it as its inner view does.
struct Letter {
    Material stock, wax;
    std::string_view emblem;

    Prop envelope() const { return props::envelope(stock, wax, false, emblem); }
    Picture item() const { return Picture().fit(envelope().closed(), around({}, 100)); }
    // Once read, the side bar shows it open, with its letter out, as its view left it.
    Picture read() const { return Picture().fit(envelope().opened().closed(), around({}, 100)); }
};

constexpr Letter panelLetter{amethyst.lighter(0.4), gold, "jester-hat"};
constexpr Letter caseLetter{rose.lighter(0.5), showBlue, "top-hat"};
constexpr Letter cycleLetter{glass, tentRed, "unicycle"};

Picture pennant(const Material& cloth, std::string_view emblem) {
    return Picture()
        .solid(svg("M-44-46H44L0 50z"), cloth, 2.5)
        .plate({-47, -50, 94, 11}, tentCream, 3, 1.5)
        .fill(circle({0, -15}, 22), white)
        .icon(emblem, around({0, -15}, 33), ink);
}

void drawItems(LevelArt& art) {
    art.items({symbol1, symbol2}, tile(Outline::Diamond, amethyst, "jester-hat"));
    // Each globe, with the stub by which it fits the bar, lies whole within its slot.
    art.item(leftGlobe, Picture().fit(globe(showBlue, 1), around({}, 86)));
    art.item(rightGlobe, Picture().fit(globe(tentRed, -1), around({}, 86)));
    art.item(barbell, Picture().add(barbellOf(58), {}, 1, -32));
    art.items({star1, star2, star3}, gem(gold, Outline::Star));
    art.item(trunkKey, key(copper, Bow::Heart));
    art.item(cabinetKey, key(silver, Bow::Diamond));
    art.item(cageKey, key(gold, Bow::Crown));
    for (const auto& [letter, clue] :
         {std::pair{panelLetter, panelClue}, std::pair{caseLetter, caseClue}, std::pair{cycleLetter, cycleClue}}) {
        art.item(clue, letter.item());
        art.laterLook(clue, letter.read());
    }
    art.item(knife, icon("bowie-knife", silver));
    art.item(scroll, icon("tied-scroll", paper));
    for (const Load& load : plateLoads) art.item(load.item, plateOf(load));
    for (const Load& load : weightLoads) art.item(load.item, kettlebell(load));
    art.items({greyTriangle1, greyTriangle2}, pennant(silver, "moon"));
    art.items({yellowTriangle1, yellowTriangle2}, pennant(lemon, "sun"));
    art.item(orangeTriangle, pennant(amber, "flame"));
    art.item(blueTriangle, pennant(sapphire, "crown"));
    art.item(brownTriangle, pennant(leather.lighter(), "horseshoe"));
}

// ---- Subjects of this level's own

// A show bill with room for a clue or a picture.
Prop bill(const Material& border, const Picture& shown, double width = 470, double height = 320) {
    const Rect page = around({}, width, height);
    Prop prop{.cavity = page.inset(40)};
    prop.body.dropShadow(box(page)).solid(box(page, 3), border).add(sheet(box(page.inset(26), 10), paper));
    Path stars;
    for (int index = 0; index <= 10; ++index) {
        for (const double side : {0.0, 1.0}) stars.append(star(page.inset(13).at(index / 10.0, side), 3.5, 8.5, 5));
    }
    prop.body.fill(stars, gold.light);
    return prop.showing(shown);
}

Picture sunburst(const Rect& area, const Material& color) {
    Picture rays;
    rays.fill(box(area), color.base);
    for (double angle = 0; angle < 360; angle += 24) rays.fill(sector({}, 0, 220, angle, angle + 12), color.light);
    return Picture().within(box(area, 8), rays);
}

Prop showBill(const Picture& act, const Material& border, const Material& rays) {
    const Rect page = around({}, 250, 320);
    return bill(border, sunburst(page, rays).fit(act, page.inset(16)), 270, 330);
}

Picture hulking(people::Stance stance, people::Mood mood) {
    return Picture().add(people::figure(strongman, {.stance = stance, .mood = mood}), Pose{.scaleX = 1.2});
}

Picture shoulderingHisBarbell() {
    return Picture().add(barbellOf(185), {0, -262}, 0.9).add(hulking(people::Stance::HandsUp, people::Mood::Happy));
}

Prop onATub(const Material& paint) {
    return {.body = circusTub(paint, 340, 190), .cavity = around({0, -238}, 280, 135)};
}

Subject barbellStand() {
    const Rect room = around({0, -203}, 420, 130);
    const Picture post =
        Picture().column(box({82, -190, 16, 116}), iron).add(tube(svg("M74-214q0 24 16 24t16-24"), 7, gold));
    // Dashed rings tell that the dark globes are only places.
    Path dashes;
    for (double angle = 0; angle < 360; angle += 30) dashes.append(arc(room.at(0.9, 0.5), 62, angle + 7, angle + 23));
    const Leaf bar{.picture = bothSides(Picture().stroke(dashes, tentCream.base, 4))
                                  .roller(box(around(room.centre(), 270, 15), 4), silver),
                   .hinge = room.centre(),
                   .open = {.y = 90, .scaleX = 0.3, .scaleY = 0.3, .alpha = 0}};
    const Prop stand{.body = circusTub(tentRed, 420, 76).add(bothSides(post)).hitArea(box(room)),
                     .leaves = {bar},
                     .face = room,
                     .cavity = around({0, -112}, 150)};
    return {stand, hollows({{0.1, 0.5}, {0.9, 0.5}})};
}

Subject starPicture(const Picture& card) {
    const Rect canvas = around({}, 280, 200);
    const Picture act = sunburst(canvas, sapphire).icon("juggler", around({0, 50}, 92), tentCream);
    return {painting(act).showing(card), hollows({{0.17, 0.42}, {0.5, 0.25}, {0.83, 0.42}})};
}

Prop conjurersHat() {
    Picture hat;
    hat.column(svg("M-92-170H92L80-12Q0 14-80-12z"), rubber).column(svg("M-91-158H91L88-112Q0-90-88-112z"), tentRed);
    hat.solid(ellipse(around({0, -172}, 310, 76)), rubber.lighter(0.1))
        .solid(ellipse(around({0, -174}, 176, 40)), velvet.darker());
    return {.body = hat, .cavity = around({0, -226}, 130)};
}

Prop stageDoor() {
    const Rect opening{-78, -330, 156, 330};
    const Material paint = painted(0x2A5A52);
    Picture leaf;
    leaf.add(timber(opening, paint))
        .add(fieldedPanel({-58, -306, 116, 140}, paint))
        .add(fieldedPanel({-58, -126, 116, 102}, paint));
    leaf.add(motifBadge(knobMotif()), {0, -236}, 0.86);
    // The bolt is worked from the knobs on the wall beside it.
    leaf.roller(box({-92, -153, 74, 16}, 4), steel).plate({-58, -159, 14, 28}, brass, 3);
    return {.body = Picture().plate({-94, -346, 188, 346}, brass.darker(0.25), 4),
            .contents = Picture().within(box(opening), landscape(Sky::Night, Distance::Forest, opening)),
            .leaves = {swingingIn(leaf, Side::Right)},
            .cavity = opening};
}

Subject buntingBoard() {
    Prop board = puzzlePanel(showTeal, gold);
    std::vector<Point> places;
    for (int index = 0; index < 4; ++index) places.push_back({0.14 + 0.24 * index, 0.3});
    for (int index = 0; index < 3; ++index) places.push_back({0.26 + 0.24 * index, 0.72});
    board.leaves.front().picture.solid(box(board.face), tentCream.darker(0.15), 1);
    for (const double row : {0.185, 0.605})
        board.leaves.front().picture.add(tube(line(board.face.at(0, row), board.face.at(1, row)), 4, tentRed));
    return {board, hollows(places)};
}

// The keys lie in the order of the alphabet, whatever their numbers.
Fitting letterKeys(const Code& code) {
    std::vector<Point> places;
    for (const char key : panelKeys) {
        const int index = key >= 'A' ? key - 'A' : key - '2' + 26;
        places.push_back(Rect{0, 0, 1, 1}.cell(index, 7, 5).centre());
    }
    return keyBoard(code, {.places = places, .size = 43});
}

// The upper part of its inside shows one card of the key safe's code; what it gives lies beneath.
Prop withCard(Prop prop, const Picture& card) {
    const Rect whole = prop.cavity.inset(-16, -24);
    prop.shown.fit(card, {whole.x, whole.y, whole.w, whole.h * 0.58});
    prop.cavity = {whole.x, whole.y + whole.h * 0.58, whole.w, whole.h * 0.42};
    return prop;
}

Prop vanityMirror(const Picture& card) {
    const Rect pane = around({}, 370, 250);
    Prop mirror{.cavity = pane.inset(22)};
    mirror.body.dropShadow(box(pane.inset(-34), 18)).plate(pane.inset(-34), tentCream, 18);
    mirror.body.solid(box(pane, 8), glass).add(sheen(box(pane, 8)));
    for (int index = 0; index < 20; ++index) {
        const Rect rim = pane.inset(-17);
        const Point at =
            index < 14 ? rim.at(index % 7 / 6.0, index < 7 ? 0 : 1) : rim.at(index < 17 ? 0 : 1, (index % 3 + 1) / 4.0);
        mirror.body.glow(around(at, 70), lamplight.faded(0.7)).ball(at, 11, lemon.lighter(0.6), 1);
    }
    return mirror.showing(card);
}

Subject cage() {
    const Rect gate = around(wagonCage.centre(), 152, wagonCage.h);
    const Rect lockPlate = around(gate.at(0.9, 0.62), 74, 100);
    const auto captive = [](people::Stance stance, people::Mood mood) {
        return Picture().add(hulking(stance, mood), {-20, -76}, 0.64);
    };
    Picture door = cageBars(gate);
    door.roller(box({gate.x, gate.y, gate.w, 9}), steel).roller(box({gate.x, gate.bottom() - 30, gate.w, 9}), steel);
    const Picture sides = bothSides(cageBars({gate.right(), gate.y, wagonCage.right() - gate.right(), gate.h}));
    // He waits as a leaf of his own, which is gone the moment the door stirs.
    const Leaf waiting{.picture = captive(people::Stance::Standing, people::Mood::Worried),
                       .open = {.alpha = 0},
                       .ease = Ease::ExpoOut};
    const Prop prop{.body = wagon(tentRed).add(sides),
                    .contents = captive(people::Stance::HandsUp, people::Mood::Happy),
                    .leaves = {swingingIn(door.plate(lockPlate, iron, 8), Side::Right), waiting},
                    .face = lockPlate,
                    .cavity = gate,
                    .trim = gold};
    return {prop, keyhole()};
}

Subject curtainCall() {
    using people::Facing, people::Mood, people::Stance;
    const Fitting bow = closingScene(
        {{.look = people::figure(juggler, {.stance = Stance::HandsUp, .mood = Mood::Shocked, .facing = Facing::Left}),
          .at = {556, 452},
          .size = 0.62},
         {.look = people::figure(people::policeman,
                                 {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}),
          .at = {672, 462},
          .size = 0.68},
         {.look = people::figure(people::zik, {.mood = Mood::Happy}), .at = {70, 462}, .size = 0.88},
         {.look = shoulderingHisBarbell(),
          .at = {335, 466},
          .size = 0.95,
          .enters = posed({335, 430}, 0.7),
          .walk = 18,
          .ease = Ease::BackOut}},
        {{"rescued", {30, 62, 270, 80}, {300, 185}, 14}});
    return Subject(wholeCloseUp(), bow).against(afterTheShow().backdrop);
}

// ---- Scenes

void drawFairground(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", fairground());
    const auto booth = scene.add(counter(tentRed.darker(0.1), 250, tentCream), {150, 362}, 0.8);

    scene.onWall("zoom2", {56, 178}, 84, bill(tentRed, clueRow(codes.trunk)));
    const Prop gallery = bill(showBlue, clueCounted(codes.till, "plastic-duck", amber, 1), 590, 310);
    scene.onWall("zoom4", {153, 178}, 92, gallery);
    scene.onWall("zoom7", {250, 182}, 76, {puzzlePanel(showBlue, gold), sumGrid()});
    scene.on("zoom5", booth[0], 0.25, 62, {cashRegister(), dials(codes.till)});
    scene.on("zoom8", booth[0], 0.76, 58, basket(pine, showBlue));
    scene.onFloor("zoom1", {385, 372}, 66, onATub(tentRed));
    scene.onFloor("zoom6", {250, 456}, 165, barbellStand());
    scene.onFloor("zoom3", {625, 452}, 118, {chest(showBlue, gold), dials(codes.trunk).in({-178, 40, 356, 110})});
    scene.passage("main2", {520, 300}, Sign::Up, {476, 226, 88, 108});
}

void drawBigTop(LevelArt& art, const Codes& codes) {
    const Place place = bigTop();
    ScreenArt& scene = art.scene("main2", place);

    const Prop panel = puzzlePanel(painted(0xA878D0), gold);
    scene.onWall("zoom9", {245, 172}, 84, {panel, hollows(), letterKeys(codes.panel)});
    scene.onWall("zoom10", {245, 172}, 84, panel);
    const Prop cupboard = wallCabinet(showTeal, gold);
    scene.onWall("zoom16", {245, 268}, 72, {cupboard, dials(codes.locker, {.form = DialStyle::Form::Knob})});
    scene.onWall("zoom21", {245, 268}, 72, cupboard);
    const Prop chart = bill(showTeal, sumGridClue(), 350, 344);
    const Prop booth = curtain(tentRed).showing(chart.opened().closed());
    art.view("zoom19", Subject(chart).against(place.wall), Stance::Hangs);
    scene.onWall("zoom18", {478, 168}, 92, {booth, tool(Motion::Cut, ropes())});
    scene.onWall("zoom19", {478, 168}, 92, booth.opened());

    scene.onWall("zoom32", {52, 168}, 80, showBill(shoulderingHisBarbell(), tentRed, amber));
    const Prop loadChart = bill(emerald.darker(), plateSums(codes.plates), 560, 300);
    scene.onWall("zoom13", {144, 168}, 92, loadChart);
    scene.onWall("zoom39", {574, 162}, 78, bill(amber.darker(0.2), knobClue()));
    scene.onWall("zoom17", {664, 180}, 84, Prop{.body = targetWheel(), .cavity = around({}, 150)});
    scene.onWall("zoom20", {470, 266}, 72,
                 {withCard(wallSafe(tentRed, gold), cluePart(codes.keySafe, {0})), cycleLock(codes.cycle)});
    scene.onWall("zoom22", {566, 258}, 72, {hatch(iron, gold), dials(codes.keySafe)});
    scene.onFloor("zoom23", {86, 388}, 134, ballMachine());
    scene.onFloor("zoom14", {662, 350}, 72, still(sideDrum()));
    scene.onFloor("zoom15", {275, 408}, 72, onATub(showBlue));
    scene.onFloor("zoom11", {190, 470}, 108, {chest(tentRed.darker(0.15), brass), keyhole()});
    scene.onFloor("zoom12", {478, 432}, 92, {suitcase(painted(0x5E3585), gold), dials(codes.suitcase)});
    scene.onFloor("zoom42", {625, 468}, 135, still(cannon()));
    scene.passage("main3", {359, 290}, Sign::Up, {317, 180, 84, 150});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawDressingRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", dressingRoom());
    const auto vanity = scene.add(desk(tentCream.darker(0.2), 200), {195, 350});

    const Picture glare = people::figure(
        juggler, {.stance = people::Stance::Holding, .mood = people::Mood::Sly, .held = art.picture(cageKey)});
    const Prop safe = wallSafe(showTeal, gold);
    scene.onWall("zoom34", {200, 150}, 112, vanityMirror(cluePart(codes.keySafe, {2})));
    scene.onWall("zoom33", {318, 118}, 80, starPicture(cluePart(codes.keySafe, {1})));
    scene.onWall("zoom24", {420, 122}, 74, {safe, dials(codes.plates)});
    scene.onWall("zoom25", {420, 122}, 74, safe);
    scene.onWall("zoom27", {345, 200}, 76, buntingBoard());
    scene.onWall("zoom36", {483, 226}, 66, {puzzlePanel(iron, brass).showing(icon("padlock-open", gold)), knobLock()});
    scene.onWall("zoom30", {106, 140}, 66, showBill(glare, amethyst.darker(), jade));
    scene.on("zoom31", vanity[0], 0.2, 62, conjurersHat());
    scene.on("zoom26", vanity[0], 0.8, 56, jewelBox(tentRed));
    scene.onFloor("doorMc", {580, 332}, 215, stageDoor());
    scene.passage("main4", {578, 270}, Sign::Up, {530, 160, 96, 170});
    scene.onFloor("zoom29", {385, 352}, 104, {cabinet(), keyhole()});
    scene.onFloor("zoom28", {120, 458}, 108, {scales(), dials(codes.weights)});
    const Prop dropped = note().showing(cluePart(codes.keySafe, {3}));
    scene.flat("zoom35", {605, 425}, 84, dropped);
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawMenagerie(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", menagerie());
    const auto performer = [](std::string_view name, const Material& hide, const Material& tub) {
        return still(circusTub(tub, 260, 110).icon(name, around({0, -215}, 230), hide));
    };
    scene.onFloor("zoom37", {359, 385}, 300, cage());
    scene.onFloor("zoom40", {70, 462}, 120, performer("juggling-seal", steel, showBlue));
    scene.onFloor("zoom41", {645, 464}, 130, performer("elephant", stone.lighter(), tentRed));
    scene.onFloor("zoom43", {190, 448}, 62, bucket(copper));
    // The juggler dropped his clubs as he ran.
    const Subject clubs = still(Picture().icon("juggling-clubs", around({}, 300), lemon));
    scene.flat("zoom44", {510, 430}, 84,
               clubs.against(texture({Pattern::Grass, turf.darker()}, viewRect).add(vignette())));
    scene.passage("main3", {359, 446}, Sign::Down);
    art.view("zoom38", curtainCall(), Stance::StandsOnFloor);
}

template <std::size_t Count>
void drawLoads(LevelArt& art, const std::string& label, const std::string& name, const std::array<Load, Count>& loads,
               Picture (*draw)(const Load&, bool)) {
    const Rect rack = around({}, 580, 250);
    const double scale = Count > 2 ? 1.3 : 1.8;
    // Each piece has a hollow of its own in the rack, so that two found together are not read as one thing; one not
    // yet found leaves a pale trace, which no one takes for a place to put something.
    Picture empty;
    empty.dropShadow(box(rack, 14)).plate(rack, oak, 14);
    ClipArt found;
    for (int index = 0; index < std::ssize(loads); ++index) {
        const Rect hollow = rack.inset(12).cell(index, Count).inset(4);
        const Point at = hollow.centre();
        empty.recess(hollow, showTeal.darker(0.2), 8);
        empty.add(draw(loads[index], false).silhouette(showTeal.darker(0.05).base), at, scale);
        found.put(draw(loads[index], true), clipOf(loads[index].item)).at(at, scale);
    }
    art.view(label, still(empty)).extras().put(found, name).at(Point{viewRect.w / 2, 232});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    Picture collars = Picture().add(barbellOf(185), {}, 1.3);
    for (int dial = 0; dial < codes.locker.size(); ++dial) {
        const Point at{104.0 * (dial - 1), 0};
        collars.ball(at, 46, gold).solid(circle(at, 39), paper, 1).add(codes.locker.symbol(dial), at, 0.58);
    }
    art.view("iner1", still(collars));
    art.view("iner2", panelLetter.envelope().showing(clueRow(codes.panel)));
    art.view("iner3", caseLetter.envelope().showing(clueShuffled(codes.suitcase)));
    drawLoads(art, "iner4", "mci4", plateLoads, plateOf);
    art.view("iner6", props::scroll().showing(weightSums(codes.weights)));
    drawLoads(art, "iner7", "mci7", weightLoads, kettlebell);
    art.view("iner8", cycleLetter.envelope().showing(clueStrings(codes.cycle)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Symbols parade = iconSymbols(
        {"lion", "elephant", "horse-head", "monkey", "juggling-seal", "bear-head", "parrot-head", "rabbit"});
    const Symbols acts = iconSymbols({"top-hat", "balloons", "drum", "popcorn", "ticket", "clown"});
    const Codes codes{.trunk = art.code("zoom3", parade, icon("trumpet", gold)),
                      .till = art.code("zoom5", numbers(9), icon("plastic-duck", lemon)),
                      .panel = sequenceOf(art, "zoom9", letters(panelKeys), icon("jester-hat", amethyst)),
                      .suitcase = art.code("zoom12", chess(6), icon("top-hat", rubber)),
                      .locker = art.code("zoom16", gems(5), barbellMotif()),
                      .cycle = art.code("zoom20", std::vector(3, fruit(6)), {cycleAnswer.begin(), cycleAnswer.end()},
                                        icon("unicycle", ruby)),
                      .keySafe = art.code("zoom22", acts, keyMotif(art.picture(cageKey))),
                      .plates = art.code("zoom24", numbers(12), icon("weight-lifting-up", showBlue)),
                      .weights = art.code("zoom28", numbers(9), icon("scales", brass))};
    drawFairground(art, codes);
    drawBigTop(art, codes);
    drawDressingRoom(art, codes);
    drawMenagerie(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level12
