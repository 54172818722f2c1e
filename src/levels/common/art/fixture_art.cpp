#include "levels/common/art/fixture_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

#include "art/warp.h"
#include "levels/common/art/fittings.h"

namespace vantorels::levels {
namespace {

using art::ClipArt;
using art::Picture;

// The light round a thing to take, warm and bright enough to show on a pale ground as on a dark one, and pale, so
// that it reads as light and never as the colour of the thing.
constexpr art::Color haloColour = art::rgb(0xFFE39A);

// A leaf seen no wider than this share of itself is turned nearly edge-on.
constexpr double nearlyEdgeOn = 0.45;

const std::string* targetOf(const Task& task) {
    if (const auto* click = std::get_if<Click>(&task)) return &click->target;
    if (const auto* drop = std::get_if<Drop>(&task)) return &drop->target;
    return nullptr;
}

// Whether an empty place stands on the frame, in the clip or anywhere in a clip of its own there.
bool holdsPlace(const movie::Timeline& timeline, std::optional<int> frame = std::nullopt) {
    return std::ranges::any_of(timeline.children, [frame](const movie::Placement& child) {
        if (frame && (child.firstFrame > *frame || child.lastFrame < *frame)) return false;
        if (child.name == emptyPlaceName) return true;
        const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol);
        return inner && *inner && holdsPlace(**inner);
    });
}

// The box round the empty places that the clip draws on the frame.
Rect placesDrawn(const movie::Timeline& timeline, int frame) {
    Rect drawn;
    for (const movie::Placement& child : timeline.children) {
        if (child.name != emptyPlaceName || child.firstFrame > frame || child.lastFrame < frame) continue;
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol); shape && *shape)
            drawn = drawn.united(child.poseAt(frame).matrix()((*shape)->extent()));
    }
    return drawn;
}

// As large as an inlay's hollow would be in the same place, and never so small that the item is not read in it.
double wantedScale(const Rect& area) {
    return std::clamp(std::min(area.w, area.h) * 0.8, 72.0, 110.0) / 100;
}

// How much of a phase its fitting has to itself before the prop opens.
int usualAction(const Task& task, int frames) {
    if (std::holds_alternative<Drop>(task)) return frames * 3 / 5;
    return std::holds_alternative<Click>(task) ? 0 : frames / 4;
}

class FixtureBuilder {
public:
    FixtureBuilder(const Fixture& fixture, const Subject& subject, const ItemPictures& items, Screen::Kind on)
        : fixture_(fixture),
          subject_(subject),
          prop_(subject.prop),
          items_(items),
          on_(on),
          count_(static_cast<int>(fixture.phases.size())),
          opening_((subject.opening > 0 ? subject.opening : count_) - 1),
          result_{ClipArt(fixture.last.frame)},
          face_(fixture.last.frame),
          inside_(fixture.last.frame),
          beside_(fixture.last.frame) {
        // A clue and a reward that lie in one cavity share it, so the reward never hides part of the clue.
        const bool rewarded =
            std::ranges::any_of(fixture.phases, [](const Phase& phase) { return !phase.rewards.empty(); });
        if (prop_.shown.empty() || !rewarded) return;
        const Rect& cavity = prop_.cavity;
        shown_.fit(prop_.shown, {cavity.x, cavity.y, cavity.w * 0.64, cavity.h});
        rewardRoom_ = {cavity.x + cavity.w * 0.64, cavity.y, cavity.w * 0.36, cavity.h};
    }

    FixtureArt build() {
        if (std::ssize(subject_.fittings) > count_)
            throw std::invalid_argument(fixture_.clip + " has too many fittings");
        ClipArt& clip = result_.clip;
        if (count_ == 0) {
            clip.put(prop_.opened().closed());
            return result_;
        }
        for (int index = 0; index < count_; ++index) fit(index);
        label();

        const bool onLeaf = prop_.faceOnLeaf && !prop_.leaves.empty();
        clip.put(prop_.body);
        putContents();
        putRewards(Layering::Coming);
        clip.put(inside_).synced();
        // The leaf that carries the fittings goes on last, so that the other half of a double door does not cover them.
        for (std::size_t index = onLeaf ? 1 : 0; index < prop_.leaves.size(); ++index) {
            const auto riding = riding_.find(index);
            putLeaf(prop_.leaves[index], riding != riding_.end() ? &riding->second : nullptr);
        }
        if (onLeaf) putLeaf(prop_.leaves.front(), &face_);
        if (!prop_.front.empty()) clip.put(prop_.front);
        if (!onLeaf) clip.put(face_).synced();
        clip.put(beside_).synced();
        putRewards(Layering::Offered);
        return result_;
    }

private:
    enum class Layering { Coming, Offered };

    int end(int index) const { return fixture_.phases[index].end(); }

    // The layer of the leaf that a fitting placed there rides on, where it lies within what a leaf carries.
    std::optional<std::reference_wrapper<ClipArt>> ridingOn(const std::optional<Rect>& area) {
        if (!area) return std::nullopt;
        for (std::size_t index = prop_.faceOnLeaf ? 1 : 0; index < prop_.leaves.size(); ++index) {
            const Rect& carries = prop_.leaves[index].carries;
            if (carries.empty() || !carries.contains(area->centre())) continue;
            return riding_.try_emplace(index, fixture_.last.frame).first->second;
        }
        return std::nullopt;
    }

    // The leaf that a fitting placed there would go with: one whose part carries it, or else the leaf that carries
    // the face. None where the face lies on the body.
    const art::Leaf* leafUnder(const std::optional<Rect>& area) const {
        if (!area) return nullptr;
        for (std::size_t index = prop_.faceOnLeaf ? 1 : 0; index < prop_.leaves.size(); ++index) {
            const Rect& carries = prop_.leaves[index].carries;
            if (!carries.empty() && carries.contains(area->centre())) return &prop_.leaves[index];
        }
        return prop_.faceOnLeaf && !prop_.leaves.empty() ? &prop_.leaves.front() : nullptr;
    }

    // What is kept in a place of its own beside the face goes on the body where its place does not lie on the leaf, or
    // where the leaf only fades away: set in a socket beside a cabinet's door, or in a rack's front that gave way, the
    // item went with the leaf as the prop opened, and the player took it for used up.
    bool keptOffItsLeaf(const Fitting& fitting) const {
        // A prop made into something else takes what was set in it along: the view shows only what it became.
        if (!fitting.stays() || !fitting.area() || remade()) return false;
        const art::Leaf* leaf = leafUnder(fitting.area());
        // A place within the face is the face's own, such as a hole of its board, and goes with it.
        const Point at = fitting.area()->centre();
        return leaf && !prop_.face.contains(at) && (leaf->open.alpha == 0 || !leaf->picture.bounds().contains(at));
    }

    void fit(int index) {
        const Phase& phase = fixture_.phases[index];
        const Fitting fitting = index < std::ssize(subject_.fittings) ? subject_.fittings[index] : Fitting{};
        const bool inside = index > opening_;
        ClipArt drawn(fixture_.last.frame);
        // A level may fix a later frame to play from; those before it are never seen.
        const int unplayed = std::max(phase.rest.frame, phase.playFrom.frame - 1);
        Mount mount{.clip = drawn,
                    .area = fitting.area().value_or(inside ? prop_.cavity : prop_.face),
                    .phase = phase,
                    .items = items_,
                    .trim = prop_.trim,
                    .rest = phase.rest.frame,
                    .first = unplayed + 1,
                    .acted = unplayed + usualAction(phase.task, phase.end() - unplayed),
                    .end = phase.end(),
                    .cuesAtOnce = index == 0 && showsItsClueAtATap()};
        (fitting.draw() ? fitting : plainest(phase.task)).draw()(mount);
        // A place is filled the moment its item is taken: its outline goes on the first frame of the deed, and is
        // never drawn round the item as it is set down, where it reads as a place still waiting.
        if (std::holds_alternative<Drop>(phase.task)) drawn.endBy(emptyPlaceName, mount.first - 1);
        // What the thing is touched on covers all that is drawn of its place, and a little round it, so that an item
        // let go anywhere on the outline is taken, though the outline is drawn larger than the thing's area.
        if (const std::string* target = targetOf(phase.task);
            target && !target->empty() && !drawn.has(target->substr(0, target->find('.')))) {
            const Rect place = placesDrawn(*drawn.timeline(), mount.rest);
            const Rect takes = place.empty() ? mount.area : mount.area.united(place.inset(-6));
            drawn.put(Picture().hitArea(art::box(takes)), *target).on(mount.rest);
        }
        // A place that waits for an item, with no empty place to show it, keeps the item's chalked outline hidden over
        // its middle, for a tap to bring up, unless its fitting keeps one of its own. The outline stays within the
        // place: a long item on a narrow drawer front is drawn smaller.
        if (const auto* drop = std::get_if<Drop>(&phase.task); drop && !drop->items.empty() &&
                                                               !holdsPlace(*drawn.timeline(), mount.rest) &&
                                                               !drawn.has(std::string(wantedName))) {
            const Picture outline = hollowFor(items_[drop->items.front()]);
            const Rect bounds = outline.bounds();
            const double within =
                0.92 * std::min(mount.area.w / std::max(bounds.w, 1.0), mount.area.h / std::max(bounds.h, 1.0));
            drawn.put(outline, std::string(wantedName))
                .at(posed(mount.area.centre(), std::min(wantedScale(mount.area), within)))
                .on(mount.rest)
                .hidden()
                .untouchable();
        }
        // A tool that went says so for as long as its deed is the last one done, past the work that it took away.
        if (const auto* drop = std::get_if<Drop>(&phase.task); drop && drawn.has(toolGoneName(drop->flag)))
            beside_.put(Picture(), toolGoneName(drop->flag)).from(mount.end).hidden().untouchable();
        acted_.push_back(std::clamp(mount.acted, mount.rest, mount.end - 1));
        result_.hints.push_back(phase.hint == 0 ? mount.hint : withSign(phase, mount, inside, drawn));
        result_.goals.push_back(mount.goal);
        result_.rules.push_back(mount.rule);
        result_.comesIn.push_back(index > 0 ? std::pair{acted_[index - 1] + 1, end(index - 1)}
                                            : std::pair{mount.rest, mount.rest});
        result_.badges.push_back(mount.badge);
        result_.cuesItsTap.push_back(drawn.has(tapCueName) || drawn.has(openingCueName));
        result_.cuesAtOnce.push_back(!prop_.leaves.empty() || mount.cuesAtOnce);
        result_.placed.push_back(fitting.area());
        // Where its deed is done, but for one inside where a door or lid lies over it: the copy does not show it there.
        Rect doneAt = fitting.area()                             ? *fitting.area()
                      : std::holds_alternative<Drop>(phase.task) ? placesDrawn(*drawn.timeline(), mount.rest)
                                                                 : Rect{};
        if (inside && std::ranges::any_of(prop_.leaves, [&](const art::Leaf& leaf) {
                return leaf.picture.bounds().contains(doneAt.centre());
            }))
            doneAt = {};
        result_.doneAt.push_back(doneAt);
        result_.listed.push_back(mount.listed);

        ClipArt& layers = inside ? (fitting.area() ? beside_ : inside_)
                          : fitting.onTheBody() || keptOffItsLeaf(fitting)
                              ? beside_
                              : ridingOn(fitting.area()).value_or(std::ref(face_)).get();
        art::Layer layer = layers.put(drawn).synced();
        if (index == opening_ + 1 && fitting.area() && !prop_.leaves.empty()) {
            // What waits in a place of its own inside is behind the leaves while they swing, and comes to light as
            // they uncover it; laid over them from the first, it was seen on the door still closing it off.
            inside_.put(drawn).synced().from(acted_[opening_] + 1).until(end(opening_) - 1);
            layer.from(end(opening_));
        } else if (index > 0) {
            layer.from(acted_[index - 1] + 1).fadeIn(acted_[index - 1], end(index - 1));
        }
        const bool makesWay = index + 1 < count_ ? index != opening_ : inside && !phase.rewards.empty();
        // What makes way is gone by the time what it uncovers is half in, so that the two are never seen one
        // through the other.
        if (makesWay && !fitting.stays())
            layer.until(mount.end - 1).fadeOut(acted_[index], acted_[index] + (mount.end - acted_[index] + 1) / 2);
    }

    // The prop as the player finds it for this phase: what the fittings before it have left on it, and what this
    // one shows as it waits, such as a hatch that stands open on its place. Cues, shines and outlines that only a
    // tap brings up are left out.
    Picture standing(const ClipArt& drawn, int rest, bool inside) const {
        static const std::set<std::string, std::less<>> cues{
            std::string(tapCueName), std::string(openingCueName), std::string(offerShineName),
            std::string(wantedName), std::string(tapRingName),    std::string(Solve::askedCard)};
        const art::StillFrame shown = [](const std::string& name, int asBuilt) -> std::optional<int> {
            if (cues.contains(name)) return std::nullopt;
            return asBuilt;
        };
        Picture prop = inside ? prop_.opened().closed() : prop_.closed();
        std::vector<const ClipArt*> all{inside ? &inside_ : &face_, &beside_, &drawn};
        if (!inside)
            for (const auto& [leaf, riding] : riding_) all.push_back(&riding);
        for (const ClipArt* layers : all)
            if (layers->timeline()) prop.add(art::stillOf(*layers->timeline(), rest, shown));
        return prop;
    }

    // Each step of a hint says which of three things it means, and where.
    Picture withSign(const Phase& phase, const Mount& mount, bool inside, const ClipArt& drawn) const {
        const Picture prop = standing(drawn, mount.rest, inside);
        switch (phase.sign()) {
            case HintSign::Tap:
                return tapHint(mount.hint.empty() ? markedPlace(prop, mount.area, mount.mark) : mount.hint);
            case HintSign::Bring:
                return bringHint(mount.hint.empty() ? wantedItems(phase) : mount.hint,
                                 markedPlace(prop, mount.area, mount.mark));
            case HintSign::Look: break;
        }
        return mount.hint.empty() ? mount.hint : lookHint(mount.hint);
    }

    Picture wantedItems(const Phase& phase) const {
        std::vector<Picture> wanted;
        if (const auto* drop = std::get_if<Drop>(&phase.task)) wanted.push_back(items_[drop->items.front()]);
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places)
                if (!socket.items.empty()) wanted.push_back(items_[socket.items.front()]);
        }
        return inARow(wanted);
    }

    void label() {
        const auto mark = [this](const Mark& mark) {
            if (!mark.label.empty()) result_.clip.label(mark.label, mark.frame);
        };
        for (const Phase& phase : fixture_.phases) {
            mark(phase.rest);
            if (phase.playFrom.label != phase.rest.label) mark(phase.playFrom);
        }
        mark(fixture_.last);
    }

    // What the last phase brings to light is simply there when leaves uncover it, and otherwise fades in.
    art::Layer bringToLight(const art::Figure& picture, const Pose& pose, int index, const std::string& name = {}) {
        art::Layer layer = result_.clip.put(picture, name).at(pose).from(acted_[index] + 1);
        if (index != opening_ || prop_.leaves.empty()) layer.fadeIn(acted_[index], end(index));
        return layer;
    }

    void putContents() {
        if (!prop_.contents.empty()) bringToLight(prop_.contents, {}, opening_);
        if (!prop_.light.empty() && bringsToLight()) bringToLight(prop_.light, {}, opening_);
        if (prop_.shown.empty()) return;
        art::Layer shown = bringToLight(shown_.empty() ? prop_.shown : shown_, {}, count_ - 1);
        // Leaves that fade away uncover nothing until they are nearly gone: seen through them, a clue lay under a
        // panel's buttons as they faded.
        const bool fadeAway =
            std::ranges::all_of(prop_.leaves, [](const art::Leaf& leaf) { return leaf.open.alpha == 0; });
        if (count_ - 1 == opening_ && !prop_.leaves.empty() && fadeAway) {
            const int first = acted_[opening_];
            const int last = end(opening_);
            shown.fadeIn(first + (last - first) * 2 / 3, last);
        }
    }

    // Whether the fixture's one deed, in a view, is a tap that gives nothing to take: on a paper, a coin, a board or a
    // photo, the tap that opens or turns it is there only to show what it says. A page that shows nothing until then
    // was taken for a blank and left, so its tap is cued at once, as a folded paper's opening is, however the tap
    // opens or turns it. A tap that may uncover a find still waits for the player to hesitate.
    bool showsItsClueAtATap() const {
        if (on_ == Screen::Kind::Scene || count_ != 1) return false;
        const Phase& first = fixture_.phases.front();
        const auto* click = std::get_if<Click>(&first.task);
        return click && click->target.empty() && first.needs.empty() && first.rewards.empty();
    }

    // Whether anything comes to light in the cavity as the prop opens or after: a clue shown there, a reward, or the
    // fittings of the phases that follow inside it.
    bool bringsToLight() const {
        if (!prop_.shown.empty() || opening_ + 1 < count_) return true;
        return std::any_of(fixture_.phases.begin() + opening_, fixture_.phases.end(),
                           [](const Phase& phase) { return !phase.rewards.empty(); });
    }

    // A reward is behind the leaves while they move, and in front of everything once it can be taken.
    void putRewards(Layering layering) {
        int total = 0;
        for (const Phase& phase : fixture_.phases) total += static_cast<int>(phase.rewards.size());
        int place = 0;
        for (int index = 0; index < count_; ++index) {
            for (const Reward& reward : fixture_.phases[index].rewards) {
                // A lone thing that the prop has been made into lies as large as the prop was.
                const Pose pose = total == 1 && prop_.rewardScale > 0 ? madePose(items_[reward.item].bounds())
                                  : total == 1 && prop_.hook
                                      ? lyingPose(prop_, items_[reward.item], 0, 1)
                                      : rewardPose(rewardRoom_.empty() ? prop_.cavity : rewardRoom_, place++, total);
                const ClipArt picture = onOffer(items_[reward.item]);
                if (layering == Layering::Coming) {
                    art::Layer coming =
                        bringToLight(picture, pose, index, comingName(reward.child)).until(end(index) - 1);
                    if (const int lifted = liftedOver(); index == opening_ && lifted > 0)
                        coming.fadeIn(lifted - 1, std::min(lifted + 2, end(index)));
                    if (index == opening_ && remade()) coming.fadeIn(changesAt(), end(index));
                    continue;
                }
                if (on_ != Screen::Kind::InnerView) {
                    result_.clip.put(picture, reward.child).at(pose).from(end(index));
                    continue;
                }
                // What an item has become looks as if it were held already: once the player hesitates, the hand shows
                // that it is to be taken, with its fingertip on the item itself.
                ClipArt offered;
                offered.put(picture);
                offered.put(tapCue(), std::string(tapCueName))
                    .at(posed(seenLying(items_[reward.item]).paintedNear({24, 24}), 1 / pose.scaleX))
                    .hidden()
                    .untouchable();
                result_.clip.put(offered, reward.child).at(pose).from(end(index));
            }
        }
    }

    // The frame from which a lid or a case's front that swings up over the cavity, towards the player, has risen past
    // edge-on and shows its other side: what lies in the cavity comes to light from then, so that it is never seen cut
    // across by the front still rising over it, as if it lay in front of the cavity. None, 0, where nothing lifts.
    int liftedOver() const {
        const int first = acted_[opening_];
        const int last = end(opening_);
        int from = 0;
        for (const art::Leaf& leaf : prop_.leaves) {
            if (leaf.reverse.empty() || leaf.open.scaleY >= 0) continue;
            int turned = last;
            for (int frame = last; frame > first; --frame)
                if (blend(posed(leaf.hinge), leaf.open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)))
                        .scaleY < 0)
                    turned = frame;
            from = std::max(from, turned);
        }
        return from;
    }

    // Whether the prop is a thing that becomes another as it opens, such as a magnet that a rope is tied to: it fades
    // away, and what it has been made into comes where it stood. The two are never seen one through the other, which
    // reads as two things drawn over one another: the one is gone before the other comes.
    bool remade() const {
        return prop_.rewardScale > 0 && !prop_.leaves.empty() &&
               std::ranges::all_of(prop_.leaves, [](const art::Leaf& leaf) { return leaf.open.alpha == 0; });
    }

    // The frame of the opening by which the thing that is made into another has gone, and from which the other comes.
    int changesAt() const { return (acted_[opening_] + end(opening_) + 1) / 2; }

    // Where the thing stood, as large as it was; a thing of another shape is made smaller, and moved, so far as it
    // takes to stay in the room that the prop gives it.
    Pose madePose(const Rect& drawn) const {
        const Rect& room = prop_.madeRoom;
        double scale = prop_.rewardScale;
        if (!room.empty()) scale = std::min({scale, room.w / drawn.w, room.h / drawn.h});
        Point at = prop_.cavity.centre();
        if (!room.empty()) {
            const Rect lying{at.x + drawn.x * scale, at.y + drawn.y * scale, drawn.w * scale, drawn.h * scale};
            at.x += std::max(room.x - lying.x, std::min(0.0, room.right() - lying.right()));
            at.y += std::max(room.y - lying.y, std::min(0.0, room.bottom() - lying.bottom()));
        }
        return posed(at, scale);
    }

    void putLeaf(const art::Leaf& leaf, const ClipArt* carried) {
        const int first = acted_[opening_];
        const int last = end(opening_);
        const Pose closed = posed(leaf.hinge);
        Pose open = leaf.open;
        open.x += leaf.hinge.x;
        open.y += leaf.hinge.y;

        int turned = fixture_.last.frame + 1;
        for (int frame = last; frame > first && !leaf.reverse.empty(); --frame) {
            const Pose pose = blend(closed, open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)));
            if (pose.scaleX * pose.scaleY < 0) turned = frame;
        }
        ClipArt moving(fixture_.last.frame);
        const double flare = turnedFlare(leaf);
        if (flare > 0 && turned > first + 1) {
            // Turning towards the player, its free edge comes nearer and is seen taller, steadily, from the first
            // frame of the swing until it stands as tall as its other side shows it once past edge-on: the leaf is
            // seen turning all the way round, not squeezed flat at one height until its back comes.
            moving.put(leaf.picture).at(-leaf.hinge).until(first);
            for (int frame = first + 1; frame < turned; ++frame) {
                const Pose pose = blend(closed, open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)));
                moving.put(taperedLeaf(leaf, flareAt(flare, pose.scaleX, open.scaleX))).at(-leaf.hinge).on(frame);
            }
        } else if (leaf.nearing > 0 && turned > first + 1) {
            // Swinging up towards the player, its free edge is seen wider as it comes nearer, most of all edge-on.
            moving.put(leaf.picture).at(-leaf.hinge).until(first);
            for (int frame = first + 1; frame < std::min(turned, last + 1); ++frame) {
                const Pose pose = blend(closed, open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)));
                const double towards = std::sqrt(std::max(0.0, 1 - pose.scaleY * pose.scaleY));
                moving.put(nearerLeaf(leaf, leaf.nearing * towards)).at(-leaf.hinge).on(frame);
            }
            if (turned > last) moving.put(leaf.picture).at(-leaf.hinge).from(last + 1).until(turned - 1);
        } else {
            moving.put(leaf.picture).at(-leaf.hinge).until(turned - 1);
        }
        if (carried) {
            // A leaf that only fades away takes its fittings with it; one that swings or slides is a door.
            ClipArt marked = *carried;
            const Pose& to = leaf.open;
            const bool moves =
                to.x != 0 || to.y != 0 || to.scaleX != 1 || to.scaleY != 1 || to.rotation != 0 || to.shear != 0;
            if (moves && to.alpha > 0) marked.put(Picture(), std::string(doorFittingsName)).hidden().untouchable();
            art::Layer fittings = moving.put(marked).synced().at(-leaf.hinge).until(turned - 1);
            // On a leaf that ends edge-on they would be a smear. They turn with it for as long as it is seen
            // broadly, and go only over the last of its turn: faded from its first frame, the dials of a door
            // swinging in were gone while the door still faced the player.
            if (leaf.reverse.empty() && !leaf.keepsFittings && std::abs(open.scaleX * open.scaleY) < 0.3) {
                int steep = last;
                for (int frame = last; frame > first; --frame) {
                    const Pose pose = blend(closed, open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)));
                    if (std::abs(pose.scaleX * pose.scaleY) < nearlyEdgeOn) steep = frame;
                }
                fittings.until(last - 1).fadeOut(steep - 1, last);
            }
        }
        moving.put(leaf.reverse).at(-leaf.hinge).from(turned);

        // What the prop is made into takes its place only once it has gone: it is gone by halfway.
        const int gone = remade() ? changesAt() : last;
        art::Layer layer = result_.clip.put(moving).synced().at(closed).move(first, gone, open, leaf.ease);
        if (open.alpha == 0) layer.until(gone - 1);
        if (!leaf.reverse.empty() && open.scaleX < 0) putEdge(leaf, closed, open, first, last);
    }

    // How much taller than its hinged edge a leaf's free edge is seen once it has swung round: what its other side
    // is drawn taller by, above and below, than the leaf itself. None for a leaf that does not swing past edge-on,
    // and none for one seen only a little taller, as a wooden door is, whose turn its back and its edge show well
    // enough: each frame of a turn in depth is a drawing of its own, worth it for a pane of glass, which shows
    // nothing else of its turn.
    static double turnedFlare(const art::Leaf& leaf) {
        if (leaf.reverse.empty() || leaf.open.scaleX >= 0) return 0;
        const double height = leaf.picture.bounds().h;
        const double flare = (leaf.reverse.bounds().h - height) / 2;
        return flare > height * 0.08 ? flare : 0;
    }

    // The flare of a leaf whose free edge is seen `across` from its hinge, as a share of its width, on its way to
    // `ends` across: it grows as the leaf turns from facing the player, and is whole by where its turn ends, or by
    // edge-on.
    static double flareAt(double flare, double across, double ends) {
        const auto turn = [](double share) { return std::sqrt(std::max(0.0, 1 - share * share)); };
        return flare * std::min(1.0, turn(across) / std::max(turn(ends), 0.1));
    }

    // The leaf as it is seen turned part way round towards the player: its hinged edge as it is, and the rest of it
    // taller the further it lies from the hinge, by `flare` above and below at its free edge.
    static Picture taperedLeaf(const art::Leaf& leaf, double flare) {
        const Rect door = leaf.picture.bounds();
        const bool hingedLeft = leaf.hinge.x - door.x < door.right() - leaf.hinge.x;
        const double free = hingedLeft ? door.right() : door.x;
        const double half = door.h / 2;
        return art::warped(leaf.picture, [&](Point point) {
            const double away = std::clamp((point.x - leaf.hinge.x) / (free - leaf.hinge.x), 0.0, 1.0);
            return Point{point.x, leaf.hinge.y + (point.y - leaf.hinge.y) * (1 + flare / half * away)};
        });
    }

    // The leaf as it is seen swung part way up on its top edge towards the player: its hinged edge as it is, and the
    // rest of it wider the further it lies from the hinge, by `widening` of its width each side at its free edge.
    static Picture nearerLeaf(const art::Leaf& leaf, double widening) {
        const Rect lid = leaf.picture.bounds();
        const double free = lid.bottom() - leaf.hinge.y;
        if (free <= 0) return leaf.picture;
        return art::warped(leaf.picture, [&](Point point) {
            const double away = std::clamp((point.y - leaf.hinge.y) / free, 0.0, 1.0);
            return Point{leaf.hinge.x + (point.x - leaf.hinge.x) * (1 + 2 * widening * away), point.y};
        });
    }

    // A door that swings out past edge-on shows its thickness as it turns, so that it never thins to nothing: a strip
    // of its own frame along its free edge, as wide as the door is thick times how far it has turned from facing the
    // player, on the side away from the hinge. The frame is taken from the hinge's side, where no handle is.
    void putEdge(const art::Leaf& leaf, const Pose& closed, const Pose& open, int first, int last) {
        const Rect door = leaf.picture.bounds();
        const bool hingedLeft = leaf.hinge.x - door.x < door.right() - leaf.hinge.x;
        const double free = hingedLeft ? door.right() : door.x;
        const double hinged = hingedLeft ? door.x : door.right();
        const double rim = std::max(4.0, door.w / 20);
        const double thickness = std::clamp(door.w * 0.07, 5.0, 14.0);
        const double flare = turnedFlare(leaf);
        // The stile, a little in shade, with its outer edge on the origin and the rest of it towards the middle. The
        // shade keeps to the door's own outline: a door with rounded corners leaves no dark square ends beside it.
        const Rect slice{hingedLeft ? hinged : hinged - rim, door.y, rim, door.h};
        const Picture edge = Picture().add(Picture()
                                               .within(art::box(slice), leaf.picture)
                                               .within(art::box(slice), leaf.picture.silhouette(art::ink.faded(0.3))),
                                           Point{-hinged, -leaf.hinge.y});
        const auto at = [&](int frame) {
            const Pose pose = blend(closed, open, eased(leaf.ease, 1.0 * (frame - first) / (last - first)));
            const double turned = std::sqrt(std::max(0.0, 1 - pose.scaleX * pose.scaleX));
            // As tall as the free edge is seen, turned towards the player.
            const double taller = 1 + flareAt(flare, pose.scaleX, open.scaleX) / (door.h / 2);
            return Pose{.x = pose.x + pose.scaleX * (free - leaf.hinge.x),
                        .y = pose.y + pose.shear * (free - leaf.hinge.x),
                        .scaleX = thickness * std::max(turned, 0.01) / rim,
                        .scaleY = pose.scaleY * taller};
        };
        art::Layer layer = result_.clip.put(edge).synced().at(at(first)).from(first);
        for (int frame = first + 1; frame <= last; ++frame) layer.move(frame - 1, frame, at(frame), Ease::Linear);
    }

    const Fixture& fixture_;
    const Subject& subject_;
    const art::Prop& prop_;
    Picture shown_;    // the shown clue, where a reward lies beside it
    Rect rewardRoom_;  // where rewards lie, when not the whole cavity
    const ItemPictures& items_;
    Screen::Kind on_;
    int count_;
    int opening_;
    FixtureArt result_;
    // The fittings up to the opening, and those after it: behind the leaves, or in a place of their own before them.
    // One fixed to the body lies before the leaves too, from the first.
    ClipArt face_;
    std::map<std::size_t, ClipArt> riding_;  // what rides on a leaf other than the face's, by the leaf
    ClipArt inside_;
    ClipArt beside_;
    std::vector<int> acted_;
};

}  // namespace

FixtureArt drawFixture(const Fixture& fixture, const Subject& subject, const ItemPictures& items, Screen::Kind on) {
    return FixtureBuilder(fixture, subject, items, on).build();
}

// From the hook, by the thing's own hanging point and turned so that its middle hangs straight down from it, or by
// the middle of its top edge.
Pose lyingPose(const art::Prop& prop, const Picture& item, int index, int count) {
    const Pose lies = rewardPose(prop.cavity, index, count);
    if (!prop.hook || count != 1) return lies;
    const Rect drawn = item.bounds();
    const Point by = item.hangsBy().value_or(drawn.at(0.5, 0));
    const Point down = drawn.centre() - by;
    const double rotation =
        item.hangsBy() && std::hypot(down.x, down.y) > 1 ? 90 - std::atan2(down.y, down.x) * 180 / std::numbers::pi : 0;
    const Point held = posed({}, lies.scaleX, rotation).matrix()(by);
    return posed(*prop.hook - held, lies.scaleX, rotation);
}

Pose rewardPose(const Rect& cavity, int index, int count) {
    const auto cellOf = [&](int at, int of) {
        const int rows = of > 2 && cavity.w < cavity.h * of / 2 ? 2 : 1;
        return cavity.cell(at, (of + rows - 1) / rows, rows);
    };
    // Two that share a cavity lie as large as three would, each in its own half: one kind of thing, two in one box
    // and three in another like it, is drawn at one size in both.
    const Rect sized = cellOf(0, count == 2 ? 3 : count);
    return posed(cellOf(index, count).centre(), std::clamp(std::min(sized.w, sized.h) * 0.88, 48.0, 125.0) / 100);
}

// Its light hugs its edge as well as spreading round it, so that it shines on a pale wall or floor too, where the
// spread light alone is lost. The light lies behind the thing and round its outline only: a thin rim, finer than the
// strokes of a key or a rod, and a faint spread beyond, so that a slender dark thing keeps its own colours and is
// the same thing in the side bar.
ClipArt onOffer(const Picture& item, double reach) {
    Picture shine;
    shine.glow(around({}, 170), art::lamplight.faded(0.4));
    constexpr int steps = 16;
    for (const auto& [spread, strength] : {std::pair{7.0, 0.05}, std::pair{4.0, 0.08}, std::pair{2.2, 0.22}}) {
        const Picture halo = item.silhouette(haloColour.faded(strength));
        for (int step = 0; step < steps; ++step) {
            const double angle = 2 * std::numbers::pi * step / steps;
            shine.overlay(halo, {spread * std::cos(angle), spread * std::sin(angle)});
        }
    }
    ClipArt offered;
    offered.put(shine, std::string(offerShineName)).untouchable();
    offered.put(seenLying(item).hitArea(art::box(around({}, std::max(reach, 100.0)))));
    return offered;
}

Picture seenLying(const Picture& item) {
    return Picture().overlay(item.silhouette(art::black.faded(0.35)), {4, 6}).add(item);
}

}  // namespace vantorels::levels
