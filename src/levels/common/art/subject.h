// The subject of a close-up: a prop, and what is fitted onto it for each of its phases.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "art/clip_art.h"
#include "art/code.h"
#include "art/props/prop.h"
#include "levels/common/room.h"

namespace vantorels::levels {

// The picture of each item, 100 units across around the origin.
class ItemPictures {
public:
    void set(const Item& item, const art::Picture& picture);
    const art::Picture& operator[](const Item& item) const;  // throws if it has none
    // How the picture as it was drawn was fitted to those 100 units: for lines drawn in the picture's own units, such
    // as those that its place adds to its outline.
    const Pose& fitted(const Item& item) const;  // throws if it has none

private:
    std::map<int, art::Picture> pictures_;
    std::map<int, Pose> fits_;
};

// A set of faces that a lock's dials hold, where its fitting had no room to list them over the dials, or holds more
// than one set: the close-up lists each set beside the prop, near the dials that hold it, its faces no larger than
// the dials are.
struct ListedFaces {
    art::Symbols faces;
    Rect dials;  // the dials that hold them, in the prop's coordinates
    double dialSide = 0;
};

// Where one phase is drawn, in the prop's coordinates.
struct Mount {
    art::ClipArt& clip;  // it has the fixture's frames, and moves with the leaf that carries it
    Rect area;
    const Phase& phase;
    const ItemPictures& items;
    art::Material trim;

    // The clip waits on `rest`. The fitting acts from `first`, as a rule the next frame, until `acted`, which it may
    // move; then the prop opens, until `end`.
    int rest = 0;
    int first = 0;
    int acted = 0;
    int end = 0;

    art::Picture hint;  // for the fitting to fill in: the item needed, the answer or the goal
    art::Picture goal;  // if there is one, it is shown on a card beside the prop
    art::Picture rule;  // how the board is played, where its goal alone does not say: the card shows it under the goal
    // The badge that the goal shares with the clue that gives it away: the card shows it veiled, by its "?", until the
    // clue is found, so that the player knows what to look for. The fitting puts it on the goal too.
    art::Picture badge;
    art::Picture mark;  // what a hint draws on the prop where the task is done; a chalk ring if none
    std::vector<ListedFaces> listed;
    // The tap that it waits for is cued from the start, and not only once the player hesitates (see `cueTap`).
    bool cuesAtOnce = false;

    // The same place and timing in another clip, to draw a fitting apart from the prop and then set it where it
    // belongs.
    Mount onto(art::ClipArt& other) const {
        return {.clip = other,
                .area = area,
                .phase = phase,
                .items = items,
                .trim = trim,
                .rest = rest,
                .first = first,
                .acted = acted,
                .end = end,
                .cuesAtOnce = cuesAtOnce};
    }

    template <typename Kind>
    const Kind& task() const {
        if (const auto* task = std::get_if<Kind>(&phase.task)) return *task;
        throw std::invalid_argument("a fitting does not suit its task");
    }

    template <typename Kind>
    const Kind& puzzle() const {
        if (const auto* puzzle = dynamic_cast<const Kind*>(task<Solve>().puzzle.get())) return *puzzle;
        throw std::invalid_argument("a board does not suit its puzzle");
    }
};

// Draws one phase: dials, a keyhole, sockets, a board. Any function of a Mount is one. With none, the task gets its
// plainest look.
class Fitting {
public:
    Fitting() = default;
    template <std::invocable<Mount&> Draw>
    Fitting(Draw draw) : draw_(std::move(draw)) {}

    // On this part of the prop, in place of its face or its inside.
    Fitting in(const Rect& area) const;
    // It stays when the next phase's fitting appears. Otherwise it makes way.
    Fitting kept() const;
    // On the prop's body, even where its face rides on a leaf: it stays where it is as the prop opens, like a weight
    // in its bed on a case whose glass lifts.
    Fitting onBody() const;

    const std::function<void(Mount&)>& draw() const { return draw_; }
    const std::optional<Rect>& area() const { return area_; }
    bool stays() const { return stays_; }
    bool onTheBody() const { return onBody_; }

private:
    std::function<void(Mount&)> draw_;
    std::optional<Rect> area_;
    bool stays_ = false;
    bool onBody_ = false;
};

// Draws the fitting on a layer apart from the prop, in the mount's place and timing, for the layer to be set where
// it belongs. The mount takes on when the fitting has acted and what its hint shows; the rest that the fitting tells is
// in the mount returned.
inline Mount drawApart(Mount& mount, art::ClipArt& layer, const Fitting& fitting) {
    Mount apart = mount.onto(layer);
    fitting.draw()(apart);
    mount.acted = apart.acted;
    mount.hint = apart.hint;
    mount.listed = apart.listed;
    return apart;
}

struct Subject {
    template <std::convertible_to<Fitting>... Fittings>
    Subject(art::Prop prop, Fittings... fittings) : prop(std::move(prop)), fittings{Fitting(std::move(fittings))...} {}

    // The prop opens in this phase, counted from 1, and later ones are fitted inside it. Otherwise it opens in the
    // last.
    Subject opensIn(int phase) const;
    // Its close-up has this behind it, in place of what its scene would give.
    Subject against(art::Picture picture) const;

    art::Prop prop;
    std::vector<Fitting> fittings;  // by phase
    int opening = 0;
    art::Picture backdrop;
};

}  // namespace vantorels::levels
