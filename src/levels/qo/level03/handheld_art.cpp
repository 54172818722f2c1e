// The things that the player takes out of the inventory to look at.
#include "levels/qo/level03/art.h"
#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {

using namespace art;

Prop foldedSheet(const Picture& drawing, const GoalPaper& goal, const Material& seal) {
    const Rect page = around({}, 340, 320);
    const Picture left = sheet(box(page.cell(0, 2, 1)), goal.paper);
    const Picture right = sheet(box(page.cell(1, 2, 1)), goal.paper);
    const Picture sealed = Picture(right)
                               .add(handwriting({40, -110, 100, 60}, 3))
                               .ball({34, 0}, 30, seal)
                               .icon(goal.emblem, around({34, 0}, 38), seal.dark);
    return Prop{.body = sheet(box(page), goal.paper.lighter()),
                .leaves = {swinging(left, Side::Left, left), swinging(sealed, Side::Right, right)},
                .cavity = page.inset(16)}
        .showing(drawing);
}

Prop printedBill(const Code& code) {
    Picture slip = sheet(ragged(around({}, 290, 336), 3), marble);
    const std::string_view goods[]{"tiara", "drop-earrings", "diamond-ring"};
    for (int row = 0; row < 3; ++row) {
        const double y = -126 + 50.0 * row;
        slip.icon(goods[row], around({-104, y}, 40), ink.faded(0.75)).add(handwriting({-68, y - 10, 190, 20}, 1));
    }
    slip.stroke(line({-126, 10}, {126, 10}).append(line({-126, 16}, {126, 16})), ink, 2);
    return {.body = slip.fit(clueRow(code), {-128, 30, 256, 120})};
}

Subject tapePlayer(const Code& code) {
    const Rect shell = around({0, 22}, 460, 280);
    const Rect bay{-60, 14, 200, 132};
    const Rect display{-206, -102, 412, 102};
    Picture body;
    body.add(carryHandle({0, shell.y}, 280, 44, rubber, silver))
        .plate(shell, peacockBlue, 20, 2.5)
        .recess(display, ebony, 8);
    body.ball({-142, 80}, 66, silver, 2).ball({-142, 80}, 56, rubber).ball({-142, 80}, 20, iron).recess(bay, iron, 8);
    const Picture flap = Picture().plate(bay, steel, 8).recess(bay.inset(34, 36), glass.darker(0.5), 20);
    Symbols tune{motifBadge(code.motif)};
    for (int dial = 0; dial < code.size(); ++dial) tune.push_back(code.symbol(dial));
    const Prop player =
        Prop{.body = body, .leaves = {sinking(flap)}, .cavity = display.inset(3), .trim = silver}.showing(
            Picture().solid(box(display.inset(3), 6), paper.lighter()).fit(inARow(tune), display.inset(16, 12)));
    return Subject(player, bigButton().in(around({185, 80}, 72)), inlay().in(bay)).opensIn(1);
}

Subject billPrinter() {
    const Rect shell{-190, -30, 380, 190};
    Picture body;
    body.roller(box({-90, -74, 180, 60}, 14), marble)
        .solid(tapered(shell, 22), ivory, 2.5)
        .recess({-110, -18, 220, 14}, ebony, 6);
    body.add(buttons({-150, 22, 190, 120}, 4, 3, iron));
    const Prop printer{.body = body,
                       .contents = pilotLamp({110, 28}, 11, emerald, true),
                       .face = around({110, 96}, 96),
                       .cavity = around({0, -52}, 104)};
    return {printer, bigButton(emerald)};
}

Subject goldScale() {
    static constexpr Rect pan{-215, -160, 430, 130};
    static constexpr Rect lamps{-190, 50, 170, 40};
    const Rect tray{14, 22, 180, 122};
    Picture body;
    body.hitArea(box(pan))
        .column(box({-30, -24, 60, 36}), steel)
        .solid(tapered({-225, 4, 450, 156}, 16), peacockBlue, 2.5);
    body.roller(box({-230, -36, 460, 18}, 9), silver)
        .recess(lamps.inset(-8), ebony, 12)
        .icon("weight", around({-105, 126}, 44), gold);
    for (int place = 0; place < 5; ++place) body.add(pilotLamp(lamps.cell(place, 5, 1).centre(), 12, emerald, false));
    Subject scale{Prop{
        .body = body,
        .contents = compartment(tray, iron),
        .leaves = {sinking(
            Picture().plate(tray, silver, 6).add(accessCard(amethyst).silhouette(silver.dark), tray.centre(), 0.9))},
        .face = pan,
        .faceOnLeaf = false,
        .cavity = tray}};
    for (int place = 0; place < 5; ++place) {
        const auto lay = [place](Mount& mount) {
            const Picture& biscuit = mount.items[biscuit1];
            const auto onPan = [](int index) { return Point{pan.cell(index, 5, 1).centre().x, -86}; };
            // A bare bar's outline read as a blank card: each place has the bar's lotus and fineness chalked in, so
            // that it asks for the bars that lie in the showroom's cabinet.
            const Picture marks = Picture()
                                      .add(chalkedLines(box(around({}, 48, 86), 7), 2.5))
                                      .fit(chalkedIcon("lotus"), around({0, -14}, 36))
                                      .text("999", around({0, 22}, 44, 24), {.size = 19, .color = chalkWhite});
            for (int index = 0; index < 5 && place == 0; ++index) {
                emptyPlace(mount.clip, biscuit).at(onPan(index), 0.92);
                mount.clip.put(marks).at(onPan(index), 0.92).untouchable();
            }
            mount.clip.put(biscuit)
                .at(onPan(place) - Point{0, 40})
                .from(mount.first)
                .move(mount.first, mount.first + 8, posed(onPan(place)), Ease::QuadIn);
            mount.clip.put(pilotLamp(lamps.cell(place, 5, 1).centre(), 12, emerald, true)).from(mount.first + 9);
        };
        scale.fittings.push_back(Fitting(lay).kept());
    }
    return scale;
}

Picture clueShare(const Code& code, const std::vector<int>& dials, int share, int shares, const Picture& rest) {
    Picture card = cluePart(code, dials);
    const Rect all = card.bounds();
    const Rect tag = around({all.right() - 44, all.y + 39}, 76, 44);
    card.plate(tag, paper.darker(0.08), 22, 2)
        .text(std::to_string(share) + "/" + std::to_string(shares), tag,
              {.size = 30, .color = ink, .face = Face::Sans});
    if (rest.bounds().w <= 0) return card;
    // Over the places that it leaves blank, where the others are to be read.
    const Rect blanks{all.x + all.w / 3, all.y + all.h * 0.3, all.w * 2 / 3, all.h * 0.42};
    return card.fit(rest, blanks.inset(12));
}

ClipArt jewelPamphlet(const Code& code, const Picture& poster) {
    constexpr int turn = 8;
    const Rect page = around({}, 420, 320);
    const auto leaf = [&](const Material& ground) {
        return Picture().plate(page, ground, 6).add(pinstripe(page.inset(14), gold));
    };

    std::vector<Picture> pages{leaf(plum).add(code.motif, {0, -30}, 1.6).add(flourish({0, 96}, 220, gold))};
    for (const std::string_view piece : {"emerald-necklace", "drop-earrings", "big-diamond-ring", "gem-pendant"})
        pages.push_back(leaf(paper)
                            .solid(cuspedArch({-186, -126, 190, 250}), peacockBlue)
                            .icon(piece, around({-91, 20}, 128), gold)
                            .add(handwriting({26, -100, 150, 180}, 7)));
    pages.push_back(
        leaf(paper).fit(poster, around({-40, 0}, 230)).icon("magnifying-glass", around({116, 20}, 100), brass));

    ClipArt book(2 + 4 * turn);
    book.put(Picture().dropShadow(box(page), 8));
    const auto restOf = [](int index) { return index == 0 ? 1 : 2 + (index - 1) * turn; };
    for (int index = static_cast<int>(pages.size()) - 1; index >= 0; --index) {
        const int rest = restOf(index);
        book.label("s" + std::to_string(index + 1), rest);
        Layer layer = book.put(Picture().add(pages[index], {-page.x, 0})).at(Point{page.x, 0});
        if (index == 0) layer.on(1);
        if (index == 0 || index == 5) continue;
        layer.until(rest + turn - 1).move(rest, rest + turn, {.x = page.x, .scaleX = 0.02}, Ease::QuadIn);
        book.label("p" + std::to_string(index + 1), rest + 1);
    }
    book.put(leaf(paper).fit(clueShare(code, {1, 2}, 2, 2), page.inset(36)), "pencilled")
        .on(book.frameCount())
        .hidden();
    book.put(Picture()
                 .add(ui::roundButton(ui::Sign::Right, 52, ui::Emphasis::Primary), page.at(1, 0.5) + Point{8, 0})
                 .hitArea(box(page)),
             "oc");
    return book;
}

Subject fruitMachine(const Code& code) {
    static constexpr Rect reels{-150, -74, 300, 120};
    Prop toy = crested(ruby.darker(0.15), code.motif, 340, 240);
    toy.body.plate(reels.inset(-8), gold, 10);
    // Until the button is pressed the reels stand bare: a question mark would say that a clue is missing.
    const auto spin = [code](Mount& mount) {
        for (int reel = 0; reel < code.size(); ++reel) {
            const Rect window = reels.cell(reel, code.size(), 1).inset(3);
            const Symbols& symbols = code.dials[reel];
            const int stops = 18 + 8 * reel;
            mount.clip.put(Picture().roller(box(window, 6), paper.lighter()));
            for (int frame = mount.first; frame < stops; ++frame) {
                mount.clip.put(symbols[(frame / 2 + reel) % symbols.size()])
                    .at(window.centre() + Point{0, frame % 2 == 0 ? -18.0 : 18.0}, 0.7)
                    .on(frame);
            }
            mount.clip.put(code.symbol(reel)).at(window.centre(), 0.8).from(stops);
        }
        // Once the reels have turned, they stay on their fruit as the toy rests.
        Picture found;
        for (int reel = 0; reel < code.size(); ++reel) {
            const Rect window = reels.cell(reel, code.size(), 1).inset(3);
            found.roller(box(window, 6), paper.lighter()).add(code.symbol(reel), window.centre(), 0.8);
        }
        mount.clip.put(found, "found").on(mount.rest);
        bigButton(lemon).draw()(mount);
    };
    return {toy, Fitting(spin).in(around({0, 98}, 80))};
}

}  // namespace vantorels::levels::qo::level03
