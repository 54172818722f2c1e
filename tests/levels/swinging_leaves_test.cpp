// A door as it swings open: seen at every moment of its swing, edge-on too.
#include <functional>

#include <gmock/gmock.h>

#include "art/props/leaves.h"
#include "art/props/props.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "render/painter.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

// A blue cabinet that opens by `leaf`, which covers `door`, over a phase `lasts` frames long, as its close-up draws it.
FixtureArt opening(const art::Leaf& leaf, const Rect& door, int lasts) {
    const art::Prop cabinet{.body = art::Picture().fill(art::box({-100, -120, 200, 240}), art::rgb(0x1020C0)),
                            .leaves = {leaf},
                            .face = door.inset(20),
                            .cavity = door.inset(20)};
    const Room room =
        resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").click("opened").lasts(lasts)}});
    return drawFixture(room.screens[1].fixtures.front(), Subject(cabinet), ItemPictures{}, Screen::Kind::CloseUp);
}

// A red door on a blue cabinet, hinged on either side: at no frame of its swing does the door, its edge or its back
// vanish, as a leaf drawn only by its face did for the frames in which it was edge-on.
TEST(SwingingLeaves, ADoorIsSeenAtEveryFrameOfItsSwing) {
    const art::Color red = art::rgb(0xE01010);
    // Around the origin, as a prop is drawn; the stage shows it at (200, 200).
    const Rect door{-60, -100, 120, 200};
    const art::Picture face = art::Picture().fill(art::box(door), red);
    for (const art::Side hinge : {art::Side::Left, art::Side::Right})
        // Phases of these lengths bring the door to a frame where it stands edge-on.
        for (const int lasts : {22, 32}) {
            SCOPED_TRACE((hinge == art::Side::Left ? "hinged left, " : "hinged right, ") + std::to_string(lasts));
            const FixtureArt drawn = opening(art::swinging(face, hinge, face), door, lasts);
            stage::Stage stage;
            const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
            box.setPosition({200, 200});
            render::Painter painter{int(stageWidth), int(stageHeight)};
            for (int frame = 0; frame < drawn.clip.frameCount(); ++frame) {
                box.gotoAndStop(frame + 1);
                painter.paint(stage);
                int reds = 0;
                for (int y = 100; y < 300; ++y)
                    for (int x = 0; x < 400; ++x) {
                        const std::uint32_t pixel = painter.image().row(y)[x];
                        reds += (pixel >> 16 & 255) > 100 && (pixel & 255) < 60;
                    }
                // A door 200 high, at least 4 across.
                EXPECT_GT(reds, 800) << "frame " << frame + 1;
            }
        }
}

// A pane whose back is drawn turned out towards the player, its free edge much the taller, is seen turning all the way
// round: as it swings from facing the player to edge-on, its free edge comes nearer and stands steadily taller than
// its hinged one, as it does once past edge-on, not squeezed flat at one height until its back comes.
TEST(SwingingLeaves, APaneIsSeenInPerspectiveBeforeItIsEdgeOn) {
    const art::Color red = art::rgb(0xE01010);
    const Rect door{-60, -100, 120, 200};
    const art::Picture face = art::Picture().fill(art::box(door), red);
    for (const art::Side hinge : {art::Side::Left, art::Side::Right}) {
        SCOPED_TRACE(hinge == art::Side::Left ? "hinged left" : "hinged right");
        const art::Picture back = art::Picture().fill(art::swungPart(door, door, hinge, 24), art::rgb(0x10C010));
        const FixtureArt drawn = opening(art::swinging(face, hinge, back), door, 32);
        stage::Stage stage;
        const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
        box.setPosition({200, 200});
        render::Painter painter{int(stageWidth), int(stageHeight)};
        int seen = 0;
        double before = 0;
        for (int frame = 0; frame < drawn.clip.frameCount(); ++frame) {
            box.gotoAndStop(frame + 1);
            painter.paint(stage);
            const auto redsIn = [&](int x) {
                int reds = 0;
                for (int y = 60; y < 340; ++y) {
                    const std::uint32_t pixel = painter.image().row(y)[x];
                    reds += (pixel >> 16 & 255) > 100 && (pixel >> 8 & 255) < 60 && (pixel & 255) < 60;
                }
                return reds;
            };
            int from = 400, to = -1;
            for (int x = 0; x < 400; ++x)
                if (redsIn(x) > 0) from = std::min(from, x), to = x;
            // Part way round, its face still towards the player; past edge-on, only its back is seen.
            const int across = to - from + 1;
            if (across < 30 || across > 110) continue;
            const bool left = hinge == art::Side::Left;
            const double taller = redsIn(left ? to - 2 : from + 2) - redsIn(left ? from + 2 : to - 2);
            EXPECT_GE(taller, 3) << "frame " << frame + 1 << ": the free edge is not seen nearer";
            EXPECT_GE(taller, before - 1) << "frame " << frame + 1 << ": the free edge shrinks as the door turns";
            before = taller;
            ++seen;
        }
        EXPECT_GE(seen, 3) << "too few frames part way round";
    }
}

// A lid that lifts up over the cavity towards the player, as a case's front does: what the prop gives comes to light
// only once the lid has risen past edge-on and shows its underside. Seen while the lid's face still rose over it, it
// was cut across by the lid, as if it stood in front of the box.
TEST(SwingingLeaves, WhatALidRisesOverComesToLightOnceItHasRisenPast) {
    constexpr Item key{.id = 1, .name = "key", .flag = "key_taken"};
    const Rect top{-100, -60, 200, 120};
    const auto plate = [&](std::uint32_t colour) { return art::Picture().fill(art::box(top), art::rgb(colour)); };
    const art::Prop box{.body = art::Picture().fill(art::box(top.inset(-10)), art::rgb(0x808080)),
                        .leaves = {art::lifting(plate(0x1010E0), plate(0x10C010), 80)},
                        .cavity = top.inset(30, 20)};
    ItemPictures items;
    items.set(key, art::Picture().fill(art::box(around({}, 100)), art::rgb(0xE01010)));
    const Room room =
        resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").click("opened").lasts(24).gives(key)}});
    const FixtureArt drawn = drawFixture(room.screens[1].fixtures.front(), Subject(box), items, Screen::Kind::CloseUp);
    stage::Stage stage;
    const stage::Clip clip = stage.root().add(drawn.clip.timeline(), "box");
    clip.setPosition({200, 240});
    render::Painter painter{int(stageWidth), int(stageHeight)};
    bool seen = false;
    for (int frame = 0; frame < drawn.clip.frameCount(); ++frame) {
        clip.gotoAndStop(frame + 1);
        painter.paint(stage);
        int reds = 0, blues = 0;
        for (int y = 100; y < 380; ++y)
            for (int x = 60; x < 340; ++x) {
                const std::uint32_t pixel = painter.image().row(y)[x];
                const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
                reds += red > 120 && green < 60 && blue < 60;
                blues += blue > 120 && red < 60 && green < 60;
            }
        EXPECT_TRUE(blues == 0 || reds == 0) << "frame " << frame + 1 << ": seen under the rising lid";
        seen = seen || reds > 0;
    }
    EXPECT_TRUE(seen);
}

// A standing case's front swings up on its top edge towards the player, and so its free edge is seen wider as it comes
// nearer: drawn as wide at every height as it rose, it read as a front drawn up into its hinge or dropping off the
// case.
TEST(SwingingLeaves, ACaseFrontSwingsUpTowardsThePlayerWiderAtItsFreeEdge) {
    for (const art::Prop& shut : {art::suitcase(), art::briefcase()}) {
        const Room room =
            resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "case").click("opened").lasts(30)}});
        const FixtureArt drawn =
            drawFixture(room.screens[1].fixtures.front(), Subject(shut), ItemPictures{}, Screen::Kind::CloseUp);
        stage::Stage stage;
        const stage::Clip clip = stage.root().add(drawn.clip.timeline(), "case");
        clip.setPosition({400, 260});
        render::Painter painter{int(stageWidth), int(stageHeight)};
        // The widest row of the case that is painted, on the black of the empty stage.
        const auto widest = [&](int frame) {
            clip.gotoAndStop(frame);
            painter.paint(stage);
            int most = 0;
            for (int y = 0; y < int(stageHeight); ++y) {
                int first = -1, last = -1;
                for (int x = 0; x < int(stageWidth); ++x)
                    if ((painter.image().row(y)[x] & 0xFFFFFF) != 0) first = first < 0 ? x : first, last = x;
                most = std::max(most, last - first);
            }
            return most;
        };
        const int closed = widest(1);
        int swinging = 0;
        for (int frame = 2; frame < drawn.clip.frameCount(); ++frame) swinging = std::max(swinging, widest(frame));
        EXPECT_GT(swinging, closed + 12) << "its free edge is never seen nearer";
    }
}

// Counts the pixels of the stage that the test picks, as painted at each frame of the clip drawn at (200, 200).
std::vector<int> countedAtEachFrame(const FixtureArt& drawn, const std::function<bool(int, int, int)>& picked) {
    stage::Stage stage;
    const stage::Clip box = stage.root().add(drawn.clip.timeline(), "box");
    box.setPosition({200, 200});
    render::Painter painter{int(stageWidth), int(stageHeight)};
    std::vector<int> counts;
    for (int frame = 0; frame < drawn.clip.frameCount(); ++frame) {
        box.gotoAndStop(frame + 1);
        painter.paint(stage);
        int count = 0;
        for (int y = 60; y < 340; ++y)
            for (int x = 60; x < 340; ++x) {
                const std::uint32_t pixel = painter.image().row(y)[x];
                count += picked(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255);
            }
        counts.push_back(count);
    }
    return counts;
}

bool isRed(int red, int green, int blue) {
    return red > 150 && green < 60 && blue < 60;
}

bool isGreen(int red, int green, int blue) {
    return green > 150 && red < 60 && blue < 60;
}

// What is fitted on a door turns with it: a green plate on a red door that swings in, towards edge-on, is seen whole
// on it for as long as the door is seen at half its width or more, as dials are, and not faded out from the door's
// first move, as if it fell off the door while the door still faced the player.
TEST(SwingingLeaves, WhatIsFittedOnADoorTurnsWithItUntilItIsNearlyEdgeOn) {
    const Rect door{-60, -100, 120, 200};
    const art::Picture face = art::Picture().fill(art::box(door), art::rgb(0xE01010));
    const Fitting plate([](Mount& mount) {
        mount.clip.put(art::Picture().fill(art::box(around(mount.area.centre(), 40, 80)), art::rgb(0x10E010)));
    });
    for (const art::Side hinge : {art::Side::Left, art::Side::Right}) {
        SCOPED_TRACE(hinge == art::Side::Left ? "hinged left" : "hinged right");
        const art::Prop cabinet{.body = art::Picture().fill(art::box({-100, -120, 200, 240}), art::rgb(0x1020C0)),
                                .leaves = {art::swingingIn(face, hinge)},
                                .face = door.inset(20),
                                .cavity = door.inset(20)};
        const Room room =
            resolved({.screens = {scene("main1"), closeUp("zoom1", "main1", "box").click("opened").lasts(32)}});
        const FixtureArt drawn = drawFixture(room.screens[1].fixtures.front(), Subject(cabinet, plate), ItemPictures{},
                                             Screen::Kind::CloseUp);
        const std::vector<int> reds = countedAtEachFrame(drawn, isRed);
        const std::vector<int> greens = countedAtEachFrame(drawn, isGreen);
        // Shut, the door is 120 by 200 less the plate, 40 by 80.
        const int shut = greens.front();
        ASSERT_GT(shut, 2500);
        int broad = 0;
        for (std::size_t frame = 0; frame < reds.size(); ++frame) {
            if (reds[frame] + greens[frame] < 12000) continue;  // narrower than half the door
            ++broad;
            EXPECT_GT(greens[frame], (reds[frame] + greens[frame]) * shut / 24000 * 0.8) << "frame " << frame + 1;
        }
        EXPECT_GE(broad, 5);
    }
}

// What waits inside in a place of its own, a board or a lever fitted into the cavity for after the door, is behind
// the door while it swings open: at no frame does it cover any of the door, its face, its edge or its back, that the
// same door draws over an empty cavity; and once the door is open it is seen.
TEST(SwingingLeaves, WhatWaitsInsideInAPlaceOfItsOwnIsBehindTheSwingingDoor) {
    const Rect door{-60, -100, 120, 200};
    const art::Picture face = art::Picture().fill(art::box(door), art::rgb(0xE01010));
    const auto opened = [&](art::Side hinge, bool fitted) {
        const art::Prop cabinet{.body = art::Picture().fill(art::box({-100, -120, 200, 240}), art::rgb(0x1020C0)),
                                .leaves = {art::swinging(face, hinge, face)},
                                .face = door.inset(20),
                                .cavity = door.inset(20)};
        // The same board, once drawn and once only touched: the door is drawn alike over both.
        const Fitting board = Fitting([fitted](Mount& mount) {
                                  mount.clip.put(fitted ? art::Picture().fill(art::box(mount.area), art::rgb(0x10E010))
                                                        : art::Picture().hitArea(art::box(mount.area)));
                              }).in(door.inset(10));
        const Room room = resolved(
            {.screens = {
                 scene("main1"),
                 closeUp("zoom1", "main1", "box").click("opened").lasts(32).click("pressed", "board").lasts(8)}});
        return drawFixture(room.screens[1].fixtures.front(), Subject(cabinet, Fitting(), board).opensIn(1),
                           ItemPictures{}, Screen::Kind::CloseUp);
    };
    for (const art::Side hinge : {art::Side::Left, art::Side::Right}) {
        SCOPED_TRACE(hinge == art::Side::Left ? "hinged left" : "hinged right");
        // Only a line of pixels along its edge, which the board shows through, may differ; seen through a board
        // laid over it, the door is tinted all over.
        const auto deepRed = [](int red, int green, int blue) { return red > 150 && green < 25 && blue < 60; };
        const std::vector<int> bare = countedAtEachFrame(opened(hinge, false), deepRed);
        const FixtureArt withBoard = opened(hinge, true);
        const std::vector<int> reds = countedAtEachFrame(withBoard, deepRed);
        const std::vector<int> greens = countedAtEachFrame(withBoard, isGreen);
        ASSERT_EQ(reds.size(), bare.size());
        for (std::size_t frame = 0; frame < reds.size(); ++frame)
            EXPECT_GE(reds[frame], bare[frame] - 300) << "frame " << frame + 1 << ": drawn over the door";
        EXPECT_GT(greens.back(), 100 * 180 * 0.9);
    }
}

}  // namespace
}  // namespace vantorels::levels
