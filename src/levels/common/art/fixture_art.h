// Builds a fixture's clip from its subject: the frames, labels and children that its phases need.
#pragma once

#include <optional>

#include "levels/common/art/subject.h"

namespace vantorels::levels {

// The tap cue of a shut lid or door that opens at a tap, or of a paper whose clue a tap brings to light: unlike the
// others, it shows from the start.
inline constexpr std::string_view openingCueName = "openCue";

struct FixtureArt {
    art::ClipArt clip;                // in the prop's coordinates; the close-up and the scene's copy alike
    std::vector<art::Picture> hints;  // by phase
    std::vector<art::Picture> goals;
    std::vector<art::Picture> rules;  // by phase: what its card shows under the goal, if anything
    // By phase: the frame from which its fitting is in sight, and the one by which it has faded fully in, where a
    // deed before it brings it.
    std::vector<std::pair<int, int>> comesIn;
    std::vector<art::Picture> badges;  // of the goals, by phase
    std::vector<bool> cuesItsTap;      // by phase: its fitting draws a tap cue of its own, on the part to be tapped
    // By phase: its tap is cued from the start, and not only once the player hesitates: a shut lid or door, whose only
    // way on is that tap, and a paper or a board whose clue the tap brings to light.
    std::vector<bool> cuesAtOnce;
    // By phase: the part of the prop that its fitting was set on, where the level chose one, in place of its face or
    // its inside. A tap that the fitting does not cue itself is cued there.
    std::vector<std::optional<Rect>> placed;
    // By phase: where its deed is done, in the prop's coordinates: the part that the level set its fitting on, or else
    // the place drawn for the item that it takes; empty where neither tells it apart from the rest of the prop.
    std::vector<Rect> doneAt;
    std::vector<std::vector<ListedFaces>> listed;  // by phase: a lock's sets of faces for the close-up to list
};

FixtureArt drawFixture(const Fixture& fixture, const Subject& subject, const ItemPictures& items, Screen::Kind on);

// Where one of several items lies in a cavity.
Pose rewardPose(const Rect& cavity, int index, int count);
// Where one of several items lies in a prop: a lone one hangs from the prop's hook, if it has one.
Pose lyingPose(const art::Prop& prop, const art::Picture& item, int index, int count);
// An item that waits to be picked up: it shines, and is easy to hit, within `reach` round its middle where that is
// larger. The shine is a child of its own (`offerShineName`).
art::ClipArt onOffer(const art::Picture& item, double reach = 100);
// The same item where it is only seen: with its shadow, and without the shine.
art::Picture seenLying(const art::Picture& item);

}  // namespace vantorels::levels
