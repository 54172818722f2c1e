// A cut-scene may draw a prop of the room's last still anew, where its story has moved on since the close-up.
#include <gtest/gtest.h>

#include "art/kit.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/level_art.h"
#include "levels/common/statement.h"
#include "render/rasterise.h"

namespace vantorels::levels {
namespace {

constexpr std::uint32_t bodyColour = 0xFF20A040;
constexpr std::uint32_t insideColour = 0xFFF000C0;

Room shedRoom() {
    return {.number = 1, .saveFile = "shed.conf", .screens = {scene("main1"), closeUp("zoom1", "main1")}};
}

// A box whose open mouth shows what stands in it, or nothing.
art::Prop box(bool occupied) {
    const Rect mouth = around({}, 200, 140);
    art::Prop prop{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(bodyColour & 0xFFFFFF)),
                   .cavity = mouth};
    prop.contents.fill(art::box(mouth), art::rgb((occupied ? insideColour : bodyColour) & 0xFFFFFF));
    return prop;
}

std::uint32_t colourAt(const art::Picture& still, Point at) {
    return render::rasterise(*still.shape(), around(at, 2), 1, 1).pixels.front();
}

TEST(EndStill, APropDrawnAnewStandsWhereTheOldOneStoodAndNothingElseChanges) {
    LevelArt art(shedRoom());
    // A plain place, with no light over it, so that the still shows the props' own colours.
    const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
    ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
    shed.onWall("zoom1", {400, 200}, 150, box(true));

    const art::Picture before = shed.stillAtEnd();
    const art::Picture after = shed.stillAtEnd({{"zoom1", box(false)}});
    EXPECT_EQ(colourAt(before, {400, 200}), insideColour);
    EXPECT_EQ(colourAt(after, {400, 200}), bodyColour);
    for (const Point elsewhere : {Point{400 - 70, 200}, Point{100, 300}, Point{700, 100}})
        EXPECT_EQ(colourAt(before, elsewhere), colourAt(after, elsewhere));

    EXPECT_THROW(shed.stillAtEnd({{"zoom2", box(false)}}), std::invalid_argument);
}

// A lock's dial is a clip of its own, turned by play: the still shows it where play leaves it, and leaves out what play
// has hidden or taken by then.
TEST(EndStill, AClipsStillShowsEachChildOnTheFrameThatItIsLeftOn) {
    const auto square = [](std::uint32_t colour) {
        return art::Picture().fill(art::box(around({}, 40)), art::rgb(colour & 0xFFFFFF));
    };
    const art::ClipArt dial = art::flipbook({square(bodyColour), square(insideColour)});
    art::ClipArt lock;
    lock.put(dial, "dial1").at(Point{100, 100});
    lock.put(square(insideColour), "taken").at(Point{200, 100});
    lock.put(square(insideColour)).at(Point{300, 100});
    const art::StillFrame leftAsPlayLeavesIt = [](const std::string& name, int asBuilt) -> std::optional<int> {
        if (name == "taken") return std::nullopt;
        return name == "dial1" ? 2 : asBuilt;
    };

    const art::Picture built = art::stillOf(*lock.timeline(), 1);
    const art::Picture left = art::stillOf(*lock.timeline(), 1, leftAsPlayLeavesIt);
    EXPECT_EQ(colourAt(built, {100, 100}), bodyColour);
    EXPECT_EQ(colourAt(left, {100, 100}), insideColour);
    EXPECT_EQ(colourAt(built, {200, 100}), insideColour);
    EXPECT_EQ(colourAt(left, {200, 100}) >> 24, 0U);
    EXPECT_EQ(colourAt(left, {300, 100}), insideColour);
}

// What comes and goes with progress stands in the still as play leaves it once the level is done: a lamp of the prop's
// fitting that a deed lights, and the glow in front of the room, are lit where a deed of the table sets their flag, and
// a tag that the deed takes away is gone; what waits for a flag that nothing sets stays as it was at first.
TEST(EndStill, WhatIndicatorsShowStandsAsTheFlagsLeaveIt) {
    const auto square = [](std::uint32_t colour) {
        return art::Picture().fill(art::box(around({}, 40)), art::rgb(colour & 0xFFFFFF));
    };
    for (const bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        Statement box = closeUp("zoom1", "main1", "boxmc");
        if (lit) box.click("lamp_lit");
        Room room{.number = 1,
                  .saveFile = "shed.conf",
                  .screens = {scene("main1").shows("glow", "lamp_lit"),
                              box.shows("boxmc.lamp", "lamp_lit").hides("boxmc.tag", "lamp_lit")}};
        if (!lit) room.screens[1].fixtures.front().phases.push_back({.task = Click{"shut"}});
        LevelArt art(room);
        const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
        ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
        const Fitting lamps = [&](Mount& mount) {
            mount.clip.put(square(insideColour), "lamp").at(Point{-100, 0});
            mount.clip.put(square(bodyColour), "tag").at(Point{100, 0});
        };
        shed.onWall(
            "zoom1", {400, 200}, 150,
            {art::Prop{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(0x505050))}, lamps});
        shed.extras().put(square(insideColour), "glow").at(Point{600, 100});

        const art::Picture still = shed.stillAtEnd();
        EXPECT_EQ(colourAt(still, {600, 100}) == insideColour, lit) << "the glow";
        EXPECT_EQ(colourAt(still, {350, 200}) == insideColour, lit) << "the lamp";
        EXPECT_EQ(colourAt(still, {450, 200}) == bodyColour, !lit) << "the tag";
    }
}

// What is said at the end is of its moment: the still, which stands behind the completion panel, leaves the bubble out,
// which would show there without its words and cut by the panel.
TEST(EndStill, LeavesOutWhatIsSaid) {
    const auto stillOfShed = [](bool saying) {
        LevelArt art(Room{.number = 1,
                          .saveFile = "shed.conf",
                          .screens = {scene("main1"), closeUp("zoom1", "main1", "boxmc").click("thanked")}});
        const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
        ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
        const Fitting says = [saying](Mount& mount) {
            if (saying) mount.clip.put(speech("mystery_solved", around({}, 200, 80), {0, 100}), "txt1");
        };
        shed.onWall("zoom1", {400, 200}, 150,
                    {art::Prop{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(0x505050))}, says});
        return render::rasterise(*shed.stillAtEnd().shape(), art::viewRect, 180, 120).pixels;
    };
    EXPECT_TRUE(stillOfShed(true) == stillOfShed(false)) << "the bubble is in the still";
}

// A board stands solved in the still, as its own puzzle lays out its goal, whatever its kind: a piece turned to its
// goal's face and one that the goal takes away.
TEST(EndStill, ABoardStandsAsItsPuzzleLaysOutItsGoal) {
    struct Flip final : Puzzle {
        void showGoal(const stage::Clip& clip) const override {
            clip.find("piece").gotoAndStop(2);
            clip.find("loose").hide();
        }
        void play(Board& /*board*/) const override {}
    };
    const auto square = [](std::uint32_t colour) {
        return art::Picture().fill(art::box(around({}, 40)), art::rgb(colour & 0xFFFFFF));
    };
    const Room room{.number = 1,
                    .saveFile = "shed.conf",
                    .screens = {scene("main1"), closeUp("zoom1", "main1", "boxmc").puzzle(Flip{}, {.solved = "done"})}};
    LevelArt art(room);
    const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
    ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
    const Fitting pieces = [&](Mount& mount) {
        mount.clip.put(art::flipbook({square(bodyColour), square(insideColour)}), "piece").at(Point{-100, 0});
        mount.clip.put(square(insideColour), "loose").at(Point{100, 0});
    };
    shed.onWall("zoom1", {400, 200}, 150,
                {art::Prop{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(0x505050))}, pieces});

    const art::Picture still = shed.stillAtEnd();
    EXPECT_EQ(colourAt(still, {350, 200}), insideColour) << "the piece at its goal";
    EXPECT_NE(colourAt(still, {450, 200}), insideColour) << "the piece that the goal takes away";
}

// A set of places stands filled in the still, though not how it was filled: two places that each take either of two
// items show one each, and never the same.
TEST(EndStill, EachPlaceOfASetShowsAnItemThatNoOtherShows) {
    constexpr Item red{.id = 1, .name = "gem", .flag = "red_taken"};
    constexpr Item pink{.id = 2, .name = "gem", .flag = "pink_taken"};
    const auto place = [](const std::string& name) {
        return Socket{.items = {red, pink}, .flag = name + "_set", .part = name};
    };
    const Room room{
        .number = 1,
        .saveFile = "shed.conf",
        .screens = {scene("main1"), closeUp("zoom1", "main1", "boxmc").sockets({.places = {place("p1"), place("p2")}})},
        .otherItems = {red, pink}};
    LevelArt art(room);
    art.item(red, art::icon("key", art::ruby));
    art.item(pink, art::icon("key", art::gold));
    const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
    ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
    const auto part = [] {
        art::ClipArt filled(Sockets::partFrames);
        for (const std::uint32_t colour : {bodyColour, insideColour}) {
            art::ClipArt face(Sockets::partFrames);
            face.put(art::Picture().fill(art::box(around({}, 40)), art::rgb(colour & 0xFFFFFF)))
                .on(Sockets::partFrames);
            filled.put(face, Socket::faceName(colour == bodyColour ? 0 : 1)).synced();
        }
        return filled;
    };
    const Fitting places = [&](Mount& mount) {
        mount.clip.put(part(), "p1").at(Point{-100, 0});
        mount.clip.put(part(), "p2").at(Point{100, 0});
    };
    shed.onWall("zoom1", {400, 200}, 150,
                {art::Prop{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(0x505050))}, places});

    const art::Picture still = shed.stillAtEnd();
    EXPECT_EQ(colourAt(still, {350, 200}), bodyColour);
    EXPECT_EQ(colourAt(still, {450, 200}), insideColour);
}

// A clue that must be looked at in its close-up reads on the scene's copy as it does there, at the scene's size: its
// symbols in their own colour, the prop bare between them. A soft or faded copy was read as a clue not yet revealed.
TEST(EndStill, AClueOnTheScenesCopyIsDrawnCrisp) {
    constexpr std::uint32_t glyphColour = 0xFFD02020;
    const Room room{.number = 1,
                    .saveFile = "shed.conf",
                    .screens = {scene("main1"), closeUp("zoom1", "main1").marks("clue_seen")}};
    LevelArt art(room);
    const art::Picture plain = art::Picture().fill(art::box(art::viewRect), art::rgb(0x303030));
    ScreenArt& shed = art.scene("main1", {.backdrop = plain, .wall = plain, .ground = plain});
    const art::Picture glyphs = art::Picture()
                                    .fill(art::box(around({-60, 0}, 40)), art::rgb(glyphColour & 0xFFFFFF))
                                    .fill(art::box(around({60, 0}, 40)), art::rgb(glyphColour & 0xFFFFFF));
    const art::Prop board{.body = art::Picture().fill(art::box(around({}, 300, 240)), art::rgb(bodyColour & 0xFFFFFF)),
                          .cavity = around({}, 160, 40)};
    shed.onWall("zoom1", {400, 200}, 300, board.showing(glyphs));

    const art::Picture scene = art::stillOf(*shed.finish().timeline(), 1);
    EXPECT_EQ(colourAt(scene, {400, 200}), bodyColour) << "bare prop between the symbols";
    EXPECT_EQ(colourAt(scene, {340, 200}), glyphColour) << "the symbol in its own colour";
    EXPECT_EQ(colourAt(scene, {460, 200}), glyphColour) << "the symbol in its own colour";
}

}  // namespace
}  // namespace vantorels::levels
