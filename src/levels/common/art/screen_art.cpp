#include "levels/common/art/screen_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "art/clues.h"
#include "art/props/parts.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/level_art.h"
#include "stage/node.h"
#include "stage/stage.h"

namespace vantorels::levels {
namespace {

using namespace art;
using Stance = ScreenArt::Stance;

constexpr double smallestHotspot = 44;
constexpr double foreshortening = 0.55;
constexpr Rect belowHud{0, buttonsFoot, viewRect.w, stageHeight - buttonsFoot};
// The rule round the dark cloth that an inner view lies on, which a thing keeps clear of; and how far a thing may
// reach past the frame that it is fitted to, as a stroke does.
constexpr Rect clothFrame = viewRect.inset(22, 60);
constexpr double frameSlack = 3;
constexpr double clothMargin = 8;

// A close-up's subject has the middle of the view, less a column on the right for a goal or a puzzle's buttons.
constexpr Rect subjectRoom{60, 60, 598, closeUpFloor - 60};
constexpr Rect puzzleRoom{24, 60, 496, closeUpFloor - 60};
constexpr Rect goalCard{532, 116, 172, 172};
constexpr Point firstPuzzleButton{618, 322};
constexpr Point hintAt{682, 82};
constexpr Point backAt{viewRect.w / 2, 446};
// How far a thing may reach under the rim of a button.
constexpr double buttonMargin = 4;

// Its buttons tell from its table alone; its goals only once it has been drawn.
bool needsColumn(const Fixture& fixture, const FixtureArt* drawn) {
    const auto hasButtons = [](const Phase& phase) {
        const auto* solve = std::get_if<Solve>(&phase.task);
        return phase.video() != 0 || (solve && (!solve->skip.empty() || !solve->reset.empty()));
    };
    return std::ranges::any_of(fixture.phases, hasButtons) ||
           (drawn && !std::ranges::all_of(drawn->goals, &Picture::empty));
}

// A prop shows what it holds unless a task opens it: one with no leaves, one that something lies in, and, on a screen
// where there is nothing to do, an item's inner view or a prop that shows a clue, which would otherwise stay shut. A
// clue on a scene's copy is as crisp as in its close-up, at the scene's size: a soft copy was read as a clue not yet
// revealed, and passed by. Its lock waits for the close-up all the same, and says so with its badge.
Picture stillOf(const Prop& prop, const Screen& screen) {
    const bool idle = screen.fixtures.empty() && (screen.kind == Screen::Kind::InnerView || !prop.shown.empty());
    const bool shut = !prop.leaves.empty() && screen.lying.empty() && !idle;
    return shut ? prop.closed() : prop.opened().closed();
}

// Nothing else tells a thing that opens at a tap from one that is only to be looked at, or that needs a tool. A fitting
// that cues its own tap, on the part to be tapped (a cap, a cover), is left the only cue. A shut lid or door, whose
// only way on is that tap, and a paper whose clue the tap brings to light, say so at once and for as long as they
// wait, so that a glance tells them from a thing that is only to be looked at; any other thing cues its tap once the
// player hesitates, as what is tapped may be a find. A fitting that the level set on a part of the prop, such as a
// button beside a plate, has its tap cued on that part, and not on the middle of the face, where a fitting kept from
// an earlier step may stand and seem to want it. `scale` is the prop's on the screen: the hand is drawn at its own
// size however small the prop is drawn, as beside another prop in a view.
void cueClicks(FixtureArt& drawn, const Fixture& fixture, const Prop& prop, double scale) {
    const Point middle =
        prop.closed().paintedNear((prop.face.empty() ? prop.closed().bounds() : prop.face).at(0.6, 0.6));
    for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
        const Phase& phase = fixture.phases[index];
        const auto* click = std::get_if<Click>(&phase.task);
        if (!click || !click->target.empty() || !phase.needs.empty() || drawn.cuesItsTap[index]) continue;
        const std::optional<Rect>& placed = drawn.placed[index];
        const Point at = placed ? placed->at(0.6, 0.6) : middle;
        const bool atOnce = drawn.cuesAtOnce[index];
        art::Layer cue = drawn.clip.put(tapCue(), std::string(atOnce ? openingCueName : tapCueName));
        cue.at(at, 1 / scale).on(phase.rest.frame).untouchable();
        if (!atOnce) cue.hidden();
    }
}

// The goal, and under it the board's rule on a plate of its own, no wider than the goal and less than half as tall as
// the goal's longer side: as wide as a square goal, the rule took nearly half of the card, and the goal was drawn at
// half its size. Under a long row, whose card is as wide as it can be, the rule costs the goal nothing.
Picture withRule(const Picture& goal, const Picture& rule) {
    if (rule.empty()) return goal;
    const Rect above = goal.bounds();
    const Rect drawn = rule.bounds().inset(-14);
    const double scale = std::min(above.w / drawn.w, 0.45 * std::max(above.h, above.w) / drawn.h);
    const Picture plate = Picture().plate(drawn, paper.darker(0.1), 10, 1.5).add(rule);
    return Picture(goal).add(plate, Point{above.centre().x, above.bottom() + 12 * scale} - drawn.at(0.5, 0) * scale,
                             scale);
}

// The card is shaped to its goal, so that the goal fills it and leaves no wide margins: a goal wider than it is tall
// widens the card to the left as far as `leftmost`, and the card is no taller than the goal needs. It keeps within
// the view's frame, with its right edge where the square card's is.
constexpr double cardMargin = 13;

Rect cardFor(const Picture& goal, double leftmost, double rightmost) {
    const double right = std::min(goalCard.right(), rightmost);
    const Rect drawn = goal.bounds();
    const double room = std::max(goalCard.w, right - leftmost) - 2 * cardMargin;
    const double scale = std::min(room / drawn.w, (goalCard.h - 2 * cardMargin) / drawn.h);
    // Never so small that the "?" of the card that asks is lost.
    const double width = std::max(drawn.w * scale + 2 * cardMargin, 44.0);
    const double height = std::max(drawn.h * scale + 2 * cardMargin, 44.0);
    return {right - width, goalCard.y, width, height};
}

// A lock's faces that have no room over its dials are listed on a strip in the free space of its close-up: to the left
// or the right of the prop in a column, or over or under it in a row, or so beside a strip already listed for it, clear
// of them, of the buttons and of the cards,
// with its faces as large as the room allows, up to most of a dial's size within these, and as near the dials as it can
// stand.
constexpr double largestListedFace = 48;
constexpr double plainListedFace = 30;
constexpr double smallestListedFace = 18;
constexpr double stripGap = 10;

struct FacesPlace {
    Rect strip;
    double side = 0;
    bool downwards = false;
    int lines = 1;
};

std::optional<FacesPlace> placeFaces(int count, double largest, double plain, const Rect& dials,
                                     const std::vector<Rect>& beside, const Rect& frame,
                                     const std::vector<Rect>& clear) {
    const Rect room = frame.inset(6);
    const Point aim = dials.centre();
    // A long set goes on two lines where one would hold its faces at less than `plain`.
    for (const double least : {plain, smallestListedFace}) {
        for (double side = largest; side >= least; side -= 1) {
            std::optional<FacesPlace> best;
            double nearest = 0;
            for (const int lines : {1, 2}) {
                if (best || (lines == 2 && least == plain)) break;
                for (const bool downwards : {true, false}) {
                    const Rect size = facesStrip(count, side, downwards, lines);
                    for (const Rect& prop : beside)
                        for (const bool before : {true, false}) {
                            // Its middle across the way it runs: hard by the prop, on one side of it.
                            const double across =
                                downwards
                                    ? (before ? prop.x - stripGap - size.w / 2 : prop.right() + stripGap + size.w / 2)
                                    : (before ? prop.y - stripGap - size.h / 2 : prop.bottom() + stripGap + size.h / 2);
                            // Along the way it runs, it slides off the dials' middle as little as it must.
                            const double low = downwards ? room.y + size.h / 2 : room.x + size.w / 2;
                            const double high = downwards ? room.bottom() - size.h / 2 : room.right() - size.w / 2;
                            if (low > high) continue;
                            const double wanted = std::clamp(downwards ? aim.y : aim.x, low, high);
                            for (double off = 0; off <= high - low; off += 4) {
                                bool found = false;
                                for (const double along : {wanted - off, wanted + off}) {
                                    if (along < low || along > high) continue;
                                    const Point centre = downwards ? Point{across, along} : Point{along, across};
                                    const Rect strip = around(centre, size.w, size.h);
                                    if (strip.united(room) != room) continue;
                                    if (std::ranges::any_of(clear,
                                                            [&](const Rect& other) { return strip.overlaps(other); }))
                                        continue;
                                    const double away = distance(centre, aim);
                                    if (!best || away < nearest)
                                        best = FacesPlace{strip, side, downwards, lines}, nearest = away;
                                    found = true;
                                    break;
                                }
                                if (found) break;
                            }
                        }
                }
            }
            if (best) return best;
        }
    }
    return std::nullopt;
}

Picture shadowOf(const Rect& bounds, Stance stance) {
    if (stance == Stance::Hangs || stance == Stance::Lies) {
        const double depth = std::max(bounds.w, bounds.h) * 0.04;
        return Picture().glow(bounds.inset(-bounds.w * 0.2, -bounds.h * 0.2).moved({depth, depth * 1.5}),
                              black.faded(0.6));
    }
    return Picture().contactShadow(bounds.at(0.5, 1), bounds.w);
}

Picture backdropOf(const Place& place, Stance stance) {
    switch (stance) {
        case Stance::Hangs: return place.wall;
        case Stance::StandsOnFloor: return place.ground;
        case Stance::StandsOnFurniture: return place.shelf;
        case Stance::Lies: break;
    }
    return place.tabletop;
}

// A clip, inside as many named clips as its path has dots.
Layer putAtPath(ClipArt& clip, const std::string& path, const Figure& figure) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return clip.put(figure, path);
    ClipArt holder;
    holder.put(figure, path.substr(dot + 1));
    return putAtPath(clip, path.substr(0, dot), holder);
}

Matrix linearOf(const Pose& pose) {
    Matrix matrix = pose.matrix();
    matrix.tx = matrix.ty = 0;
    return matrix;
}

// The pose that draws as `matrix` does, turned as near to `like` as it can be, so that a move between two keys still
// takes the short way round.
Pose poseOf(const Matrix& matrix, const Pose& like) {
    const double scaleY = std::hypot(matrix.c, matrix.d);
    const double sin = -matrix.c / scaleY;
    const double cos = matrix.d / scaleY;
    const double turn = std::atan2(sin, cos) * 180 / std::numbers::pi;
    Pose pose = like;
    pose.x = matrix.tx;
    pose.y = matrix.ty;
    pose.scaleX = cos * matrix.a + sin * matrix.b;
    pose.scaleY = scaleY;
    pose.shear = cos * matrix.b - sin * matrix.a;
    pose.rotation = turn + 360 * std::round((like.rotation - turn) / 360);
    return pose;
}

Point middleOf(const movie::Symbol& symbol) {
    const auto* shape = std::get_if<movie::ShapePtr>(&symbol);
    return shape ? (*shape)->bounds().centre() : Point{};
}

// What shows a want, a hollow, a tool's work or the outline that a tap brings up, is drawn about its middle as if the
// clip were seen undistorted, so that on a prop drawn foreshortened it keeps the silhouette of what it wants. `undo`
// takes the clip's coordinates as they are seen to those in which they would be seen undistorted. Null if nothing in it
// shows a want.
movie::TimelinePtr facingThePlayer(const movie::Timeline& timeline, const Matrix& undo) {
    std::shared_ptr<movie::Timeline> turned;
    const auto own = [&]() -> movie::Timeline& {
        if (!turned) turned = std::make_shared<movie::Timeline>(timeline);
        return *turned;
    };
    for (std::size_t index = 0; index < timeline.children.size(); ++index) {
        const movie::Placement& child = timeline.children[index];
        if (child.name == emptyPlaceName || child.name == workName || child.name == wantedName ||
            child.name == fittedName) {
            movie::Placement& faced = own().children[index];
            if (faced.keys.empty()) faced.keys.push_back({});
            const Point middle = middleOf(child.symbol);
            for (movie::Key& key : faced.keys) {
                const Matrix seen = key.pose.matrix();
                Matrix upright = undo * linearOf(key.pose);
                const Point drift = seen(middle) - upright(middle);
                upright.tx = drift.x;
                upright.ty = drift.y;
                key.pose = poseOf(upright, key.pose);
            }
            continue;
        }
        const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol);
        if (!inner) continue;
        const Matrix placed = linearOf(child.keys.empty() ? Pose{} : child.keys.front().pose);
        if (movie::TimelinePtr faced = facingThePlayer(**inner, placed.inverted() * undo * placed))
            own().children[index].symbol = std::move(faced);
    }
    return turned;
}

// A lock's badge, shrunk with its prop to a scene's copy, was too small there to show its question mark: it grows
// about its middle, as far as it may without crowding the dials and the handle beside it.
constexpr double badgeAcrossOnStage = 24;
constexpr double badgeAcross = 100;
constexpr double mostBadgeGrowth = 1.5;

movie::TimelinePtr withLegibleBadges(const movie::Timeline& timeline, double onStage) {
    std::shared_ptr<movie::Timeline> grown;
    const auto own = [&]() -> movie::Timeline& {
        if (!grown) grown = std::make_shared<movie::Timeline>(timeline);
        return *grown;
    };
    for (std::size_t index = 0; index < timeline.children.size(); ++index) {
        const movie::Placement& child = timeline.children[index];
        const Pose placed = child.keys.empty() ? Pose{} : child.keys.front().pose;
        if (child.name == Lock::clueBadge) {
            const double across = badgeAcross * std::abs(placed.scaleX) * onStage;
            const double growth = std::clamp(badgeAcrossOnStage / std::max(across, 1.0), 1.0, mostBadgeGrowth);
            if (growth == 1.0) continue;
            movie::Placement& larger = own().children[index];
            if (larger.keys.empty()) larger.keys.push_back({});
            for (movie::Key& key : larger.keys) {
                key.pose.scaleX *= growth;
                key.pose.scaleY *= growth;
            }
            continue;
        }
        const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol);
        if (!inner) continue;
        if (movie::TimelinePtr larger = withLegibleBadges(**inner, onStage * std::abs(placed.scaleX)))
            own().children[index].symbol = std::move(larger);
    }
    return grown;
}

// A scene's copy of a fixture. A prop that lies flat is drawn foreshortened, but the hollows and chalk on it face the
// player, and so does what is set in them, which keeps the shape of its hollow.
Figure seenAs(const ClipArt& clip, Stance stance, double onStage) {
    movie::TimelinePtr drawn = clip.timeline();
    if (movie::TimelinePtr legible = withLegibleBadges(*drawn, onStage)) drawn = std::move(legible);
    if (stance != Stance::Lies) return movie::Symbol{drawn};
    const movie::TimelinePtr faced = facingThePlayer(*drawn, Matrix{.d = 1 / foreshortening});
    return movie::Symbol{faced ? faced : drawn};
}

// What a timeline can be touched by on any of its frames, and what its children can, in its own coordinates.
Rect reachOf(const movie::Symbol& symbol) {
    return std::visit(movie::Overloaded{[](const movie::ShapePtr& shape) { return shape->bounds(); },
                                        [](const movie::TextFieldPtr& text) { return text->box; },
                                        [](const movie::TimelinePtr& timeline) {
                                            Rect reach;
                                            for (const movie::Placement& child : timeline->children) {
                                                const Rect inner = reachOf(child.symbol);
                                                for (int frame = child.firstFrame; frame <= child.lastFrame; ++frame)
                                                    reach = reach.united(child.poseAt(frame).matrix()(inner));
                                            }
                                            return timeline->window ? reach.intersected(*timeline->window) : reach;
                                        }},
                      symbol);
}

// What is painted of a shape, but for its light and shade and its invisible hit areas. Shapes are shared widely, so
// each is measured once.
class Sight {
public:
    Rect of(const movie::Shape& shape) {
        const auto known = shapes_.find(&shape);
        if (known != shapes_.end()) return known->second;
        Rect seen;
        for (const movie::Mark& mark : shape.marks()) {
            const auto* group = std::get_if<movie::Group>(&mark);
            const auto* fill = std::get_if<movie::Fill>(&mark);
            if (group && group->intangible) continue;
            if (fill && std::holds_alternative<Color>(fill->paint) && std::get<Color>(fill->paint).a == 0) continue;
            Rect part = group ? group->matrix(of(*group->shape)) : movie::extentOf(mark);
            if (group && group->clip) part = part.intersected(group->clip->bounds());
            seen = seen.united(part);
        }
        return shapes_[&shape] = seen;
    }

    // What a clip shows on one of its frames, in its own coordinates: a child that plays by itself counts with all
    // that it shows on any of its own, and one that is faded out counts for nothing.
    Rect on(const movie::Timeline& timeline, int frame, bool anyFrame = false) {
        if (anyFrame) {
            const auto known = clips_.find(&timeline);
            if (known != clips_.end()) return known->second;
        }
        Rect seen;
        for (const movie::Placement& child : timeline.children) {
            const int first = std::max(anyFrame ? child.firstFrame : frame, child.firstFrame);
            const int last = std::min(anyFrame ? child.lastFrame : frame, child.lastFrame);
            for (int at = first; at <= last; ++at) {
                const Pose pose = child.poseAt(at);
                if (pose.alpha < 0.3) continue;
                const Rect inner = std::visit(
                    movie::Overloaded{[&](const movie::ShapePtr& shape) { return of(*shape); },
                                      [](const movie::TextFieldPtr& text) { return text->box; },
                                      [&](const movie::TimelinePtr& clip) {
                                          return child.synced && !anyFrame ? on(*clip, at) : on(*clip, 1, true);
                                      }},
                    child.symbol);
                if (!inner.empty()) seen = seen.united(pose.matrix()(inner));
            }
        }
        if (timeline.window) seen = seen.intersected(*timeline.window);
        if (anyFrame) clips_[&timeline] = seen;
        return seen;
    }

private:
    std::map<const movie::Shape*, Rect> shapes_;
    std::map<const movie::Timeline*, Rect> clips_;
};

// What a fixture shows where it waits for the player, at its prop's scale: at rest before each task, and at its end.
Rect stillsOf(const Fixture& fixture, const FixtureArt& drawn) {
    const movie::TimelinePtr clip = drawn.clip.timeline();
    Sight sight;
    Rect seen = sight.on(*clip, fixture.last.frame);
    for (const Phase& phase : fixture.phases) seen = seen.united(sight.on(*clip, phase.rest.frame));
    return seen;
}

// What a screen's indicators leave hidden once the level is done, of the children of a clip that it holds: by their
// own names, as the still sees them.
std::set<std::string, std::less<>> hiddenAtTheEnd(const LevelArt& level, const Screen& owner, std::string_view clip) {
    std::set<std::string, std::less<>> hidden;
    for (const Indicator& indicator : owner.indicators) {
        const std::string_view path = indicator.child;
        if (!path.starts_with(clip) || path.size() <= clip.size() || path[clip.size()] != '.') continue;
        if (level.setAtTheEnd(indicator.when) != indicator.shown) hidden.emplace(path.substr(path.rfind('.') + 1));
    }
    return hidden;
}

// What the stage draws of a clip as it stands there: each child on the frame that it shows and where it is posed, and
// without what is hidden or the text that play writes in.
Picture pictureOf(const stage::Node& node) {
    Picture drawn;
    if (node.shape && !node.field) drawn.add(node.shape, Matrix{});
    for (const auto& child : node.children) {
        if (!child->visible || child->pose.alpha <= 0 || child->field) continue;
        const Picture inner = pictureOf(*child);
        if (!inner.empty()) drawn.add(inner.shape(), child->matrix(), child->pose.alpha);
    }
    const std::optional<Rect> window = node.window();
    return window ? Picture().within(box(*window), drawn) : drawn;
}

// Each place of a set filled, as play leaves it. The still cannot know which item went where, so a place that takes
// any of several shows one that no other place of the set shows, as play does when it has forgotten.
void fillPlaces(const Sockets& sockets, const stage::Clip& clip) {
    std::vector<int> given;
    for (const Socket& place : sockets.places) {
        const stage::Clip part = clip.find(place.part);
        if (!part) continue;
        part.gotoAndStop(part.frameCount());
        if (place.items.size() < 2) continue;
        std::size_t face = 0;
        while (face + 1 < place.items.size() && std::ranges::count(given, place.items[face].id) > 0) ++face;
        given.push_back(place.items[face].id);
        for (std::size_t index = 0; index < place.items.size(); ++index) {
            if (const stage::Clip shown = part.find(Socket::faceName(index))) shown.setVisible(index == face);
        }
    }
}

// Whether the clip is a bubble of words that someone says.
bool spoken(const stage::Clip& clip) {
    const std::shared_ptr<const stage::Node> node = clip.node();
    return node && node->timeline &&
           std::ranges::count(node->timeline->children, spokenName, &movie::Placement::name) > 0;
}

// A fixture as the live screen shows it once all is done there: on its last frame, its locks' dials at their answers,
// its boards solved and their badges read, and without what has been taken from it, what asks for a deed or a tap, or
// what is said there.
Picture finishedFixture(const Fixture& fixture, const FixtureArt& drawn, std::set<std::string, std::less<>> gone) {
    std::map<std::string, int, std::less<>> frames{{Lock::clueBadge, 2}};
    gone.insert({std::string(tapCueName), std::string(openingCueName), std::string(offerShineName),
                 std::string(emptyPlaceName), std::string(wantedName), std::string(tapRingName),
                 std::string(Solve::askedCard)});
    for (const Phase& phase : fixture.phases) {
        for (const Reward& reward : phase.rewards) {
            gone.insert(reward.child);
            gone.insert(comingName(reward.child));
        }
        if (const auto* lock = std::get_if<Lock>(&phase.task); lock && lock->dial) {
            for (std::size_t index = 0; index < lock->answer.size(); ++index)
                frames[*lock->dial + std::to_string(index + 1)] = lock->answer[index];
        }
    }
    // The clip is set out on a stage of its own, so that each board lays out its solution as play lays it out once
    // the board is solved: its dials, tiles and tokens at the board's own goal.
    stage::Stage stage;
    const stage::Clip clip = stage.root().add(drawn.clip.timeline(), "fixture");
    clip.gotoAndStop(fixture.last.frame);
    for (const Phase& phase : fixture.phases) {
        if (const auto* solve = std::get_if<Solve>(&phase.task); solve && solve->puzzle) solve->puzzle->showGoal(clip);
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) fillPlaces(*sockets, clip);
    }
    const std::function<void(const stage::Clip&)> finish = [&](const stage::Clip& parent) {
        for (const stage::Clip& child : parent.children()) {
            const std::string name = child.name();
            if (gone.contains(name) || name.starts_with(waitingName({})) || spoken(child)) {
                child.hide();
                continue;
            }
            if (const auto set = frames.find(name); set != frames.end()) child.gotoAndStop(set->second);
            finish(child);
        }
    };
    finish(clip);
    if (!stage.faults().empty()) throw std::invalid_argument(fixture.clip + ": " + stage.faults().front());
    return pictureOf(*clip.node());
}

// Where a screen's buttons stand, and what they cover; a button without a name is only seen.
struct Control {
    Figure art;
    std::string name;
    Point at;
    Rect area;
};

std::vector<Control> controlsOf(const Screen& screen, double sceneScale) {
    const double grown = 1 / sceneScale;
    std::vector<Control> controls;
    const auto add = [&](const Figure& art, std::string name, Point at) {
        const Rect drawn = reachOf(art.symbol());
        controls.push_back({art,
                            std::move(name),
                            at,
                            {at.x + drawn.x * grown, at.y + drawn.y * grown, drawn.w * grown, drawn.h * grown}});
    };
    if (screen.kind == Screen::Kind::InnerView)
        add(closeButton(), "closeBtn", backAt);
    else if (!screen.back.empty())
        add(downButton(), "downbtn", backAt);

    Point hintPlace = hintAt;
    add(noHintButton(), std::string(noHintName), hintAt);
    for (const Fixture& fixture : screen.fixtures) {
        std::set<int> hints;
        for (const Phase& phase : fixture.phases) {
            if (phase.hint != 0 && hints.insert(phase.hint).second)
                add(hintButton(), hintButtonName(phase.hint), hintPlace);
            const auto* solve = std::get_if<Solve>(&phase.task);
            Point place = firstPuzzleButton;
            const auto button = [&](const ClipArt& art, const std::string& name) {
                add(art, name, place);
                place.y += 48 * grown;
            };
            if (solve && !solve->skip.empty()) button(skipButton(), solve->skip);
            if (solve && !solve->reset.empty()) button(resetButton(), solve->reset);
            if (phase.video() != 0) button(videoButton(), videoButtonName(phase.video()));
        }
        if (!hints.empty()) hintPlace.x -= 52 * grown;
    }
    return controls;
}

}  // namespace

ScreenArt::ScreenArt(LevelArt& level, const Screen& screen, Place place)
    : level_(level), screen_(screen), place_(std::move(place)), dressing_(place_.backdrop) {}

ScreenArt& ScreenArt::add(const Picture& picture, Point at, double scale, double rotation) {
    dressing_.add(picture, at, scale, rotation);
    return *this;
}

std::vector<Surface> ScreenArt::add(const Furniture& furniture, Point at, double scale) {
    add(furniture.picture, at, scale);
    std::vector<Surface> surfaces;
    for (const Surface& surface : furniture.surfaces)
        surfaces.push_back({at + surface.left * scale, at + surface.right * scale});
    return surfaces;
}

void ScreenArt::onWall(const std::string& name, Point centre, double size, const Subject& subject) {
    put(name, centre, size, subject, Stance::Hangs);
}

void ScreenArt::onFloor(const std::string& name, Point foot, double size, const Subject& subject) {
    put(name, foot, size, subject, Stance::StandsOnFloor);
}

void ScreenArt::on(const std::string& name, const Surface& surface, double along, double size, const Subject& subject) {
    put(name, surface.at(along), size, subject, Stance::StandsOnFurniture);
}

void ScreenArt::flat(const std::string& name, Point centre, double size, const Subject& subject) {
    put(name, centre, size, subject, Stance::Lies);
}

void ScreenArt::put(const std::string& name, Point at, double size, const Subject& subject, Stance stance) {
    const Picture closed = subject.prop.closed();
    const Rect drawn = closed.bounds();
    const double scale = size / std::max(drawn.w, drawn.h);
    Pose pose{.scaleX = scale, .scaleY = stance == Stance::Lies ? scale * foreshortening : scale};
    const bool stands = stance == Stance::StandsOnFloor || stance == Stance::StandsOnFurniture;
    const Point origin = at - pose.matrix()(drawn.at(0.5, stands ? 1 : 0.5));
    pose.x = origin.x;
    pose.y = origin.y;
    const Rect bounds = pose.matrix()(drawn);

    if (const auto own = std::ranges::find(screen_.fixtures, name, &Fixture::clip); own != screen_.fixtures.end()) {
        // A thing that is all one leaf, with nothing of it standing behind once it moves, such as a stone that is
        // rolled aside, takes its shadow along: one left on the ground reads as a dark patch that waits for a tap.
        Subject casting = subject;
        std::vector<Leaf>& leaves = casting.prop.leaves;
        const bool carried = casting.prop.body.empty() && leaves.size() == 1 && leaves.front().reverse.empty();
        if (carried) leaves.front().picture = Picture().add(shadowOf(drawn, stance)).add(leaves.front().picture);
        FixtureArt drawn = level_.fixture(screen_, *own, carried ? casting : subject);
        // A thing hung beside the prop of a view has its tap cued as the prop's is.
        if (screen_.kind != Screen::Kind::Scene) cueClicks(drawn, *own, subject.prop, scale);
        if (std::ranges::any_of(drawn.listed, [](const std::vector<ListedFaces>& listed) { return !listed.empty(); }))
            throw std::invalid_argument(name + " has no close-up to list the faces of its dials beside it");
        if (!carried) dressing_.add(shadowOf(bounds, stance));
        closedProps_.add(closed, pose);
        endProps_.push_back({name, closed, pose, finishedFixture(*own, drawn, hiddenAtTheEnd(level_, screen_, name))});
        putAtPath(props_, name, seenAs(drawn.clip, stance, scale * level_.sceneScale())).at(pose);
        return;
    }

    const Screen& closeUp = level_.declared(name);
    level_.standsAt(name, bounds);
    const Rect area = bounds.united(around(bounds.centre(), smallestHotspot / level_.sceneScale()));
    claim(name, area, closeUp.closedWhen.has_value() || !closeUp.opensWhen.empty(), bounds);
    Picture hotspot;
    (closeUp.shownWhen.empty() ? dressing_ : hotspot).add(shadowOf(bounds, stance));
    // What a task brings to light on a prop without a door is not there before the task is done, and the still, the
    // title's ground among others, shows the room as it first looks.
    const bool tasked = !closeUp.fixtures.empty() && subject.prop.leaves.empty();
    if (closeUp.shownWhen.empty())
        closedProps_.add(tasked ? subject.prop.closed() : stillOf(subject.prop, closeUp), pose);
    if (!closeUp.shownWhen.empty()) endProps_.push_back({"", shadowOf(bounds, stance), {}});
    endProps_.push_back(
        {name, subject.prop.opened().closed(), pose,
         closeUp.fixtures.empty()
             ? Picture()
             : finishedFixture(closeUp.fixtures.front(), level_.fixture(closeUp, closeUp.fixtures.front(), subject),
                               hiddenAtTheEnd(level_, closeUp, closeUp.fixtures.front().clip))});
    if (closeUp.fixtures.empty()) hotspot.add(stillOf(subject.prop, closeUp), pose);
    // A tap on what lies there opens the close-up too, even where it juts out of the prop.
    if (!closeUp.lying.empty()) hotspot.hitArea(box(pose.matrix()(subject.prop.cavity)));
    props_.put(hotspot.hitArea(box(area)), name);
    if (!closeUp.fixtures.empty()) {
        std::vector<Rect>& parts = parts_[name];
        for (const Rect& part : level_.fixture(closeUp, closeUp.fixtures.front(), subject).doneAt)
            parts.push_back(part.empty() ? part : pose.matrix()(part).intersected(bounds));
    }
    if (!closeUp.fixtures.empty())
        putAtPath(props_, closeUp.fixtures.front().clip,
                  seenAs(level_.fixture(closeUp, closeUp.fixtures.front(), subject).clip, stance,
                         scale * level_.sceneScale()))
            .at(pose);
    putLying(closeUp, subject.prop, pose);

    level_.view(name, subject.backdrop.empty() ? subject.against(backdropOf(place_, stance)) : subject, stance);
}

void ScreenArt::putLying(const Screen& of, const Prop& prop, const Pose& pose) {
    const int count = static_cast<int>(of.lying.size());
    for (int index = 0; index < count; ++index) {
        const Reward& lying = of.lying[index];
        const Picture& picture = level_.picture(lying.item);
        Pose at = lyingPose(prop, picture, index, count);
        // A thing with no hanging point of its own hangs from a hook on a cord: set on the plate by its top edge, a
        // disc read as the plate's own boss, fixed to it.
        Picture cord;
        if (prop.hook && count == 1 && !picture.hangsBy()) {
            // It is tied where it is painted nearest the middle of its top, and hangs a cord's length below the hook.
            constexpr double drop = 46;
            const double scale = at.scaleX * 0.85;
            const Point tied = *prop.hook + Point{0, drop};
            at = posed(tied - picture.paintedNear(picture.bounds().at(0.5, 0)) * scale, scale);
            const Material twine = sandstone.darker(0.25);
            cord.add(tube(line(*prop.hook + Point{0, 2}, tied), 5, twine))
                .add(tube(ellipse(around(*prop.hook + Point{0, 4}, 16, 10)), 4.5, twine))
                .solid(box(around(tied + Point{0, -4}, 14, 8), 3), twine, 1.5);
        }
        // On a scene's copy it shines only where a tap there takes it; elsewhere the tap opens the close-up, where
        // it does. Taken from a scene, where it is drawn small, it answers a fingertip's breadth round it, but never
        // reaches over the middle of what lies beside it.
        const bool copy = &of != &screen_;
        double reach = copy ? smallestHotspot / level_.sceneScale() / pose.scaleX : 0;
        for (int other = 0; other < count; ++other) {
            const Pose beside = rewardPose(prop.cavity, other, count);
            if (other != index) reach = std::min(reach, std::hypot(beside.x - at.x, beside.y - at.y));
        }
        ClipArt item;
        if (!cord.empty()) item.put(cord).untouchable();
        if (copy && !of.lyingOnScene)
            item.put(seenLying(picture)).at(at).untouchable();
        else
            item.put(onOffer(picture, reach / at.scaleX)).at(at);
        putAtPath(props_, lying.child, item).at(pose);
    }
}

void ScreenArt::feature(const Subject& subject, Stance stance) {
    const Rect closed = subject.prop.closed().bounds();
    const bool column =
        !screen_.fixtures.empty() &&
        needsColumn(screen_.fixtures.front(), &level_.fixture(screen_, screen_.fixtures.front(), subject));
    // A close-up that a puzzle's close-up hands over to, once the puzzle is done, and whose copy stands in the puzzle's
    // place on the scene, shows the same thing: it keeps the puzzle's framing, so that the thing stays where it stood
    // beside the puzzle's buttons and does not jump to the middle. The puzzle's copy is put on the scene first.
    const std::optional<Rect> here = level_.standing(screen_.label);
    const auto samePlace = [&](const Screen& from) {
        const std::optional<Rect> there = level_.standing(from.label);
        return here && there && there->contains(here->centre()) && here->contains(there->centre());
    };
    const bool framedBefore = std::ranges::any_of(level_.handingOverTo(screen_), [&](const Screen* from) {
        return samePlace(*from) && !from->fixtures.empty() &&
               needsColumn(from->fixtures.front(), level_.drawnSoFar(from->fixtures.front()));
    });
    // All that the prop shows while the player looks at it, its leaves open and what it gives lying in it.
    const Rect reach = !screen_.fixtures.empty()
                           ? closed.united(stillsOf(screen_.fixtures.front(),
                                                    level_.fixture(screen_, screen_.fixtures.front(), subject)))
                       : screen_.lying.empty() ? closed
                                               : closed.united(subject.prop.opened().closed().bounds());
    const Rect room = column || framedBefore ? puzzleRoom : subjectRoom;
    const bool stands = stance == Stance::StandsOnFloor || stance == Stance::StandsOnFurniture;
    // On the dark cloth, within its rule; elsewhere below the top bar, and clear of the way back.
    const Rect frame = subject.backdrop.empty() ? clothFrame.inset(clothMargin) : belowHud;
    const double floor = backAt.y - 22;

    // The closed prop is in the middle, unless it would then open out of view.
    double scale = std::min({1.0, room.w / closed.w, room.h / closed.h, frame.w / reach.w,
                             (std::min(frame.bottom(), floor) - frame.y) / reach.h});
    if (stands) scale = std::min(scale, (room.bottom() - frame.y) / (closed.bottom() - reach.y));
    Point origin = stands ? room.at(0.5, 1) - closed.at(0.5, 1) * scale : room.centre() - closed.centre() * scale;
    origin.x = std::max(std::min(origin.x, frame.right() - reach.right() * scale), frame.x - reach.x * scale);
    // A lid must not open into the buttons or past the frame, nor the prop be pushed onto the way back.
    if (!stands)
        origin.y = std::min({std::max(origin.y, frame.y - reach.y * scale), floor - closed.bottom() * scale,
                             frame.bottom() - reach.bottom() * scale});
    const Pose pose = posed(origin, scale);
    if (pose.matrix()(reach).united(frame.inset(-frameSlack)) != frame.inset(-frameSlack))
        throw std::invalid_argument(screen_.label + " is drawn past the view's frame");
    dressing_.add(shadowOf(pose.matrix()(closed), stance));
    closedProps_.add(stillOf(subject.prop, screen_), pose);

    if (screen_.fixtures.empty()) {
        dressing_.add(stillOf(subject.prop, screen_), pose);
    } else {
        const Fixture& fixture = screen_.fixtures.front();
        FixtureArt drawn = level_.fixture(screen_, fixture, subject);
        // A goal's card comes with its board. Stood beside the prop before the deed that brings the board (a drop
        // that fits a handle or a drive), it was taken for the board itself, and tapped.
        // A card widens to the left only where that leaves the faces of the prop's dials listed at their plain size, or
        // as large as they would be beside a narrower card; a long row of a goal widens its card all the same.
        const double leftmost = pose.matrix()(reach).right() + 12;
        const auto cardsFrom = [&](bool narrow) {
            std::vector<Rect> cards;
            for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
                if (drawn.goals[index].empty()) {
                    cards.emplace_back();
                    continue;
                }
                const Picture goal = withRule(drawn.goals[index], drawn.rules[index]);
                const bool row = goal.bounds().w > 1.6 * goal.bounds().h;
                cards.push_back(cardFor(goal, narrow && !row ? frame.right() : leftmost, frame.right()));
            }
            return cards;
        };
        const auto drawnCards = [](const std::vector<Rect>& all) {
            std::vector<Rect> drawn;
            std::ranges::copy_if(all, std::back_inserter(drawn), [](const Rect& card) { return !card.empty(); });
            return drawn;
        };
        const auto listedSide = [&](const std::vector<Rect>& all) {
            return listFaces(drawn, fixture, subject.prop, pose, pose.matrix()(reach), frame, drawnCards(all), false);
        };
        std::vector<Rect> placed = cardsFrom(false);
        if (std::vector<Rect> narrow = cardsFrom(true);
            narrow != placed && listedSide(placed) < std::min(listedSide(narrow), plainListedFace))
            placed = std::move(narrow);
        const std::vector<Rect> cards = drawnCards(placed);
        for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
            if (drawn.goals[index].empty()) continue;
            const Picture goal = withRule(drawn.goals[index], drawn.rules[index]);
            const Rect at = placed[index];
            Picture card;
            card.dropShadow(box(at, 8)).plate(at, walnut, 8).solid(box(at.inset(7), 4), paper, 1);
            const Phase& phase = fixture.phases[index];
            // The card's goal fades in with its board as the deed that brings the board plays, so that the goal is
            // there from the moment the board is seen, and not only once the deed has played out. The card itself is
            // there whole from the first: faded in with what it shows, it was seen through, and read as floating.
            const auto [first, full] = drawn.comesIn[index];
            if (first < phase.rest.frame)
                drawn.clip.put(Picture().overlay(card))
                    .at(-origin * (1 / scale), 1 / scale)
                    .during(first, phase.rest.frame)
                    .untouchable();
            const auto lay = [&](const Picture& picture, const std::string& name) {
                art::Layer card = drawn.clip.put(Picture().overlay(picture), name)
                                      .at(-origin * (1 / scale), 1 / scale)
                                      .during(first, phase.rest.frame);
                if (first < phase.rest.frame) card.fadeIn(first - 1, full);
            };
            const auto* solve = std::get_if<Solve>(&phase.task);
            // The card that asks wears the badge of the goal's clue veiled, as everything that waits for it does.
            const auto badged = [&](Picture picture) {
                const Picture& badge = drawn.badges[index];
                return badge.empty() ? picture
                                     : picture.fit(art::veiled(badge), around(at.at(0, 0) + Point{30, 30}, 52));
            };
            if (!phase.clue().empty() || (solve && !solve->goalFound.empty()))
                lay(badged(Picture(card).text("?", at, {.size = std::min(96.0, at.h * 0.8), .color = paper.dark})),
                    Solve::askedCard);
            // Its light, such as the glow of a lit lamp, keeps to the paper, as the card is shaped to the goal alone.
            lay(card.within(box(at.inset(7), 4), goal, fitting(goal.bounds(), at.inset(cardMargin))), Solve::goalCard);
        }
        listFaces(drawn, fixture, subject.prop, pose, pose.matrix()(reach), frame, cards);
        cueClicks(drawn, fixture, subject.prop, scale);
        putAtPath(props_, fixture.clip, drawn.clip).at(pose);
    }
    putLying(screen_, subject.prop, pose);
}

double ScreenArt::listFaces(FixtureArt& drawn, const Fixture& fixture, const Prop& prop, const Pose& pose,
                            const Rect& reach, const Rect& frame, std::vector<Rect> clear, bool put) {
    for (const Control& control : controlsOf(screen_, level_.sceneScale())) clear.push_back(control.area);
    clear.push_back(reach);
    // Each strip takes the largest faces that its room allows, in turn; where that leaves a later one no room, all of
    // them are drawn a little smaller, until every one stands.
    const auto placed = [&](double cap) -> std::optional<std::vector<FacesPlace>> {
        std::vector<Rect> beside{reach}, taken = clear;
        std::vector<FacesPlace> places;
        for (const std::vector<ListedFaces>& sets : drawn.listed) {
            for (const auto& [faces, dials, dialSide] : sets) {
                // Its faces are most of a dial's size where they can be, and at least three quarters of that on one
                // line.
                const double largest =
                    std::min(std::clamp(dialSide * pose.scaleX * 0.8, plainListedFace, largestListedFace), cap);
                const auto place = placeFaces(static_cast<int>(faces.size()), largest, largest * 0.75,
                                              pose.matrix()(dials), beside, frame, taken);
                if (!place) return std::nullopt;
                places.push_back(*place);
                taken.push_back(place->strip);
                beside.push_back(place->strip);
            }
        }
        return places;
    };
    std::optional<std::vector<FacesPlace>> places;
    for (double cap = largestListedFace; !places && cap >= smallestListedFace; cap -= 2) places = placed(cap);
    if (!put) {
        double side = places ? largestListedFace : 0;
        for (const FacesPlace& place : places.value_or(std::vector<FacesPlace>{})) side = std::min(side, place.side);
        return side;
    }
    if (!places) throw std::invalid_argument(screen_.label + " has no room to list the faces of its dials");
    auto place = places->begin();
    for (std::size_t index = 0; index < drawn.listed.size(); ++index) {
        int count = 0;
        for (const ListedFaces& listed : drawn.listed[index]) {
            const double scale = pose.scaleX;
            drawn.clip
                .put(facesInTurn(listed.faces, place->side, place->downwards, place->lines, prop.trim),
                     Lock::listing(++count))
                .at((place->strip.centre() - Point{pose.x, pose.y}) * (1 / scale), 1 / scale)
                .on(fixture.phases[index].rest.frame)
                .untouchable();
            listed_.push_back(place->strip);
            ++place;
        }
    }
    return largestListedFace;
}

void ScreenArt::lying(const Item& item, Point centre, double size, double rotation) {
    const auto own = std::ranges::find_if(screen_.lying, [&](const Reward& lying) { return lying.item.id == item.id; });
    if (own == screen_.lying.end())
        throw std::invalid_argument(std::string(item.flag) + " does not lie on " + screen_.label);
    claim(own->child, around(centre, size), false);
    putAtPath(props_, own->child, onOffer(level_.picture(item))).at(centre, size / 100, rotation);
}

void ScreenArt::passage(const std::string& label, Point at, ui::Sign arrow, const Rect& area) {
    const auto declared = std::ranges::find(screen_.passages, label, &Passage::to);
    if (declared == screen_.passages.end()) throw std::invalid_argument(screen_.label + " does not lead to " + label);
    const Rect touched = area.united(around(at, (smallestHotspot + 8) / level_.sceneScale()));
    claim(label, touched, !declared->needs.empty(), around(at, smallestHotspot / level_.sceneScale()));
    // The down arrow is the way back and nothing else, so a way on that goes down, through a hatch or a trapdoor, is
    // drawn as a ladder; and the way back is the down arrow wherever it leads, up a ladder or through a side door.
    if (label == level_.wayBack(screen_))
        arrow = ui::Sign::Down;
    else if (arrow == ui::Sign::Down)
        arrow = ui::Sign::ClimbDown;
    const Rect button = around(at, roundControlSize);
    if (button.intersected(viewRect) != button)
        throw std::invalid_argument("on " + screen_.label + ", the way to " + label + " is cut by the screen's edge");
    extras_.put(Picture().add(passageArrow(arrow), at).hitArea(box(touched)), declared->clip());
}

void ScreenArt::claim(const std::string& name, const Rect& area, bool mayBeCovered, const Rect& drawn) {
    const auto unfair = [&](const std::string& why) {
        throw std::invalid_argument("on " + screen_.label + ", " + name + why);
    };
    // The buttons keep their size on the stage, so over a shrunk scene they reach further down it.
    const double hud = belowHud.y / level_.sceneScale();
    const Rect free = area.intersected({belowHud.x, hud, belowHud.w, belowHud.bottom() - hud});
    if (free.w < 40 || free.h < 40) unfair(" has less than 40 units clear of the edges and the buttons");
    // The bulb and the round buttons stand over the props, even where they are dimmed: what they cover of a thing
    // cannot be seen, nor, when lit, tapped.
    // The bulb and the buttons stand over the props, even where they are dimmed: what they cover of a thing cannot
    // be seen, nor, where they take taps, tapped. A way to where the way back leads anyway may stand under it.
    if (buttons_.empty()) {
        for (const Control& control : controlsOf(screen_, level_.sceneScale()))
            buttons_.push_back({control.name, control.at, control.area});
    }
    for (const Button& button : buttons_) {
        if (button.name == "downbtn" && name == screen_.back) continue;
        const Rect thing = drawn.empty() ? area : drawn;
        const bool round = button.area.w < 1.2 * button.area.h;
        const Point nearest{std::clamp(button.at.x, thing.x, thing.right()),
                            std::clamp(button.at.y, thing.y, thing.bottom())};
        const bool covered = round ? distance(nearest, button.at) < button.area.h / 2 - buttonMargin
                                   : thing.overlaps(button.area.inset(buttonMargin));
        if (covered) unfair(" lies under " + (button.name.empty() ? std::string("the hint button") : button.name));
    }
    for (const Rect& strip : listed_)
        if (area.overlaps(strip)) unfair(" covers the faces that a lock lists");
    if (mayBeCovered) return;
    for (const Hotspot& other : hotspots_) {
        const Rect common = area.intersected(other.area);
        if (4 * common.w * common.h > std::min(area.w * area.h, other.area.w * other.area.h))
            unfair(" overlaps " + other.name);
    }
    hotspots_.push_back({name, area});
}

std::optional<Rect> ScreenArt::hotspot(const std::string& name) const {
    for (const Hotspot& spot : hotspots_)
        if (spot.name == name) return spot.area;
    return std::nullopt;
}

std::vector<Rect> ScreenArt::partsOf(const std::string& name) const {
    const auto found = parts_.find(name);
    return found == parts_.end() ? std::vector<Rect>{} : found->second;
}

std::vector<Rect> ScreenArt::hotspotsBut(const std::string& name) const {
    std::vector<Rect> others;
    for (const Hotspot& spot : hotspots_)
        if (spot.name != name) others.push_back(spot.area);
    return others;
}

Picture ScreenArt::still() const {
    return Picture().within(box(viewRect), Picture(dressing_).add(closedProps_).overlay(place_.light));
}

Picture ScreenArt::stillAtEnd(const std::map<std::string, Prop, std::less<>>& after) const {
    Picture props;
    for (const EndProp& prop : endProps_) {
        const auto anew = prop.name.empty() ? after.end() : after.find(prop.name);
        if (anew != after.end())
            props.add(anew->second.opened().closed(), prop.pose);
        else
            props.add(Picture(prop.picture).add(prop.fittings), prop.pose);
    }
    for (const auto& [name, prop] : after) {
        if (std::ranges::find(endProps_, name, &EndProp::name) == endProps_.end())
            throw std::invalid_argument(screen_.label + " has no prop of " + name + " to draw anew");
    }
    return Picture().within(box(viewRect), Picture(dressing_).add(props).overlay(place_.light).add(shownAtTheEnd()));
}

// Of the level's own children in front of the light, those that the screen's indicators show once the level is done,
// such as the glow of a lamp that has been lit, as play shows them then.
Picture ScreenArt::shownAtTheEnd() const {
    std::set<std::string, std::less<>> shown;
    for (const Indicator& indicator : screen_.indicators) {
        if (indicator.child.find('.') == std::string::npos && level_.setAtTheEnd(indicator.when) == indicator.shown)
            shown.insert(indicator.child);
    }
    movie::Timeline extras = *extras_.timeline();
    std::erase_if(extras.children, [&](const movie::Placement& child) { return !shown.contains(child.name); });
    for (movie::Placement& child : extras.children) child.visible = true;
    return art::stillOf(extras, 1);
}

ClipArt ScreenArt::finish() const {
    for (const Passage& passage : screen_.passages) {
        if (!extras_.has(passage.clip()) && !props_.has(passage.clip()))
            throw std::invalid_argument(screen_.label + " does not show its way to " + passage.to);
    }
    ClipArt clip;
    clip.put(Picture().within(box(viewRect), dressing_));
    clip.put(props_);
    if (!place_.light.empty()) clip.put(Picture().overlay(place_.light));
    clip.put(extras_);
    putControls(clip);
    return clip;
}

void ScreenArt::putControls(ClipArt& clip) const {
    const double grown = 1 / level_.sceneScale();
    for (const Control& control : controlsOf(screen_, level_.sceneScale())) {
        Layer layer = clip.put(control.art, control.name).at(control.at, grown);
        if (control.name.empty()) layer.untouchable();
    }
}

}  // namespace vantorels::levels
