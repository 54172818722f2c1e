#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/clues.h"
#include "levels/common/art/fittings.h"

namespace vantorels::levels {
namespace {

using namespace art;

// A handle's spokes reach so far from its pivot, however it is turned, so that its swing keeps within the room below
// the dials: it stands clear of their housing and on the face. Beside the dials, its stand keeps so much room to the
// left of its pivot and so much in all; a badge before a handle stands so far to its left, and is so wide. Beside the
// dials, they keep a gap from them.
constexpr double handleReach = 25;
// A try turns the handle by so many degrees.
constexpr double handleTurn = 60;
constexpr double handleRoom = 2 * handleReach + 6;
constexpr double handleBack = 26;
constexpr double handleWidth = 96;
constexpr double badgeBeforeHandle = 58;
constexpr double badgeWidth = 44;
constexpr double besideGap = 18;
constexpr double largestDial = 74;
constexpr int rightRowFrames = 12;
constexpr double facesRoom = 38;
// Each face of a strip stands clear of the strip's rim by this share of its size across the strip, as it does along it
// by the gap to the next, so that a face that fills its box to the edge is not cut by the rim.
constexpr double faceMargin = 0.08;
// A lock lists its faces of itself only if each face in the strip is at least this large, and its dials under the
// strip keep this size, or this share of what they would have without it.
constexpr double smallestListedFace = 22;
constexpr double smallestFineFace = 30;
constexpr double roomyDial = 56;
constexpr double keptOfDial = 0.8;
// The number by each dial of a lock in rows is this share of the dial's size across, from its middle to its rim, and
// never smaller than this.
constexpr double numberShare = 0.17;
constexpr double smallestNumber = 6;

struct DialGrid {
    int columns = 1;
    int rows = 1;
    double side = 0;
};

DialGrid gridFor(int count, const Rect& room, const DialStyle& style, double tallness) {
    DialGrid best;
    for (int columns = count; columns >= 1; --columns) {
        const int rows = (count + columns - 1) / columns;
        // Only even banks: as few columns as give that many rows, so that no dial stands alone on a row of its own
        // under a full one (six dials lie three and three, never five and one).
        if (style.columns == 0 && (count + rows - 1) / rows != columns) continue;
        const double side = std::min({room.w / columns, room.h / rows / tallness, largestDial});
        // One row reads best, so more rows must earn their place.
        const bool better = style.columns > 0 ? columns == style.columns : best.side < 40 && side > best.side * 1.15;
        if (better) best = {columns, rows, side};
    }
    return best;
}

double facesSide(const Symbols& faces, const Rect& room) {
    return std::min((room.h - 8) / (1 + 2 * faceMargin), (room.w - 16) / (static_cast<double>(faces.size()) * 1.45));
}

// A set of faces that a lock lists, once, and the dials that hold it.
struct HeldSet {
    int set = 0;
    std::vector<int> dials;
};

// The sets that the lock's dials hold, in the order of the dials that first hold them: where the level does not say,
// those of three faces or more. A set that counts itself is listed too: a reel of numerals or letters may start past
// one or hold fewer than its run, and a player who counts taps should not have to find out by tapping.
std::vector<HeldSet> setsToList(const Code& code, bool all) {
    std::vector<HeldSet> held;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Symbols& faces = code.dials.at(dial);
        if (!all && faces.size() < 3) continue;
        const auto found = std::ranges::find(held, code.setOf(dial), &HeldSet::set);
        if (found == held.end())
            held.push_back({code.setOf(dial), {dial}});
        else
            found->dials.push_back(dial);
    }
    return held;
}

// Whether a lock whose level does not say lists its faces over its dials: the strip's faces can be told apart, and the
// dials stay large under it. Where they would not, the close-up lists them beside the prop.
bool mayListFaces(const Code& code, const Rect& strip, double dialsAlone, double dialsUnder) {
    const Symbols& faces = code.dials.front();
    return facesSide(faces, strip) >= (faces.fine ? smallestFineFace : smallestListedFace) &&
           (dialsUnder >= roomyDial || dialsUnder >= dialsAlone * keptOfDial);
}

}  // namespace

namespace {

// A dial with no symbol in its window.
Picture blankDial(DialStyle::Form form, const Material& trim) {
    const bool drum = form == DialStyle::Form::Drum;
    const Rect window = drum ? around({}, 92, 118) : around({}, 98);
    Picture blank;
    if (drum)
        blank.roller(box(window, 7), {paper.light, paper.light, mix(paper.dark, ink, 0.35)}, 2);
    else if (form == DialStyle::Form::Cell)
        blank.solid(regularPolygon({}, 52, 6, 30), trim, 2)
            .outlined(regularPolygon({}, 43, 6, 30), roundLit(paper, window), 1.5);
    else if (form == DialStyle::Form::Button) {
        blank.ball({}, 52, trim, 2)
            .stroke(circle({}, 46), trim.dark, 2)
            .outlined(circle({}, 35), roundLit(paper, window), 1.5);
        for (int hole = 0; hole < 4; ++hole) {
            const double angle = std::numbers::pi / 4 + hole * std::numbers::pi / 2;
            blank.recess(around({41 * std::cos(angle), 41 * std::sin(angle)}, 10), ebony, 5);
        }
    } else
        blank.ball({}, 48, trim, 2).outlined(circle({}, 41), roundLit(paper, window), 1.5);
    return blank;
}

// Where a dial's symbol stands in its window once it has turned in.
Pose shownOn(DialStyle::Form form) {
    return posed({}, form == DialStyle::Form::Drum ? 0.76 : form == DialStyle::Form::Button ? 0.5 : 0.6);
}

// A wheel of three knobbed spokes on a hub of the lock's trim, as a safe is opened by: it turns a sixth of a turn,
// within its own reach. A single bar swung down from a round hub read as a magnifier.
Picture wheel(const Material& trim) {
    constexpr double knob = 7;
    constexpr double spoke = handleReach - knob;
    Picture wheel;
    for (int index = 0; index < 3; ++index) {
        const Picture arm =
            Picture().roller(box({-4.5, -spoke, 9, spoke}, 4.5), steel).ball({0, -spoke}, knob, trim, 1.5);
        wheel.add(arm, {}, 1, index * 120.0);
    }
    return wheel.ball({}, 12, trim, 2).ball({}, 4.5, steel, 1);
}

}  // namespace

Picture dialFace(const Picture& symbol, DialStyle::Form form, const Material& trim) {
    return blankDial(form, trim).add(symbol, shownOn(form));
}

Picture handleWheel(const Material& trim, bool turned) {
    return Picture().add(wheel(trim), {}, 1, turned ? handleTurn : 0);
}

ClipArt dialClip(const Symbols& symbols, DialStyle::Form form, const Material& trim) {
    const bool drum = form == DialStyle::Form::Drum;
    // The last frame is passed through on the way back to the first.
    ClipArt clip(static_cast<int>(symbols.size()) + 1);
    clip.put(blankDial(form, trim));
    const Pose shown = shownOn(form);
    Pose arriving = shown;
    (drum ? arriving.y : arriving.rotation) = -16;
    int frame = 0;
    for (const Picture& symbol : symbols) {
        ClipArt turning(4);
        turning.playsOnce().put(symbol).at(arriving).move(1, 4, shown, Ease::QuadOut);
        clip.put(turning).on(++frame);
    }
    return clip;
}

Rect facesStrip(int count, double side, bool downwards, int lines) {
    const int perLine = (count + lines - 1) / lines;
    const double along = side * 1.45 * perLine + 10, across = side * (1.45 * lines - 0.45 + 2 * faceMargin) + 8;
    return downwards ? around({}, across, along) : around({}, along, across);
}

ClipArt facesInTurn(const Symbols& faces, double side, bool downwards, int lines, const Material& trim) {
    const int count = static_cast<int>(faces.size());
    const int perLine = (count + lines - 1) / lines;
    const double pitch = side * 1.45;
    const Rect strip = facesStrip(count, side, downwards, lines);
    const double inset = side * (faceMargin + 0.5);
    ClipArt row;
    row.put(Picture().plate(strip, trim, 6).plate(strip.inset(3), paper, 4));
    // Each face is a clip of all of them, stopped on its own, so that they can be told apart as a dial's are.
    std::vector<Picture> frames;
    for (const Picture& face : faces) frames.push_back(Picture().fit(face, around({}, 100)));
    const ClipArt cell = flipbook(frames);
    const Point step = downwards ? Point{0, pitch} : Point{pitch, 0};
    const Point nextLine = downwards ? Point{pitch, 0} : Point{0, pitch};
    const Point first =
        (downwards ? Point{strip.x + 4 + inset, strip.y + 5} : Point{strip.x + 5, strip.y + 4 + inset}) + step * 0.5;
    // A second line runs back the other way, so that each face stands next to the one after it.
    const auto centreOf = [&](int index) {
        const int line = index / perLine, along = index % perLine;
        return first + step * (line % 2 == 0 ? along : perLine - 1 - along) + nextLine * line;
    };
    Picture arrows;
    for (int index = 0; index < count; ++index) {
        const Point centre = centreOf(index);
        row.put(cell, "face" + std::to_string(index + 1)).at(centre, side / 100).startsOn(index + 1);
        if (index + 1 == count) continue;
        // A small wedge between each face and the next points the way that a tap turns.
        const Point next = centreOf(index + 1);
        const Point way = (next - centre) * (1 / distance(next, centre));
        const Point middle = (centre + next) * 0.5, wide = Point{-way.y, way.x} * (side * 0.16);
        const Point tip = middle + way * (side * 0.11), back = middle - way * (side * 0.11);
        arrows.fill(polygon({tip, back - wide, back + wide}), ink.faded(0.7));
    }
    row.put(arrows);
    return row;
}

ClipArt handleClip(const Material& trim) {
    ClipArt turning(5);
    turning.playsOnce().put(wheel(trim)).move(1, 5, posed({}, 1, handleTurn), Ease::QuadOut);

    ClipArt clip(2);
    clip.put(Picture().dropShadow(circle({}, 15), 3).hitArea(box(around({}, 2 * handleReach + 6))));
    clip.put(wheel(trim)).on(1);
    clip.put(turning).on(2);
    return clip;
}

Fitting dials(Code code, DialStyle style) {
    return [code = std::move(code), style = std::move(style)](Mount& mount) {
        const Lock& lock = mount.task<Lock>();
        if (code.answer != lock.answer)
            throw std::invalid_argument("the dials of " + lock.solved + " have another lock's code");

        const bool handled = !lock.handle->empty(), badged = !code.motif.empty();
        Rect room = mount.area.inset(7);
        const double tallness = style.form == DialStyle::Form::Drum ? 1.26 : 1;
        // The handle and the badge stand below the dials; in a place too short to leave the dials room to be read
        // over them, they stand to the right of the dials instead.
        struct Layout {
            Rect room;
            DialGrid grid;
            bool sideways;
        };
        const auto layOut = [&](const Rect& area) {
            Rect below = area, beside = area;
            if (handled || badged) {
                below.h -= handleRoom;
                const double footing = handled && badged ? handleWidth + badgeBeforeHandle + badgeWidth / 2 - handleBack
                                       : handled         ? handleWidth
                                                         : badgeWidth;
                beside.w -= besideGap + footing;
            }
            const DialGrid under = gridFor(code.size(), below, style, tallness);
            const DialGrid aside = gridFor(code.size(), beside, style, tallness);
            const bool sideways = under.side < 40 && aside.side > under.side * 1.15;
            return Layout{sideways ? beside : below, sideways ? aside : under, sideways};
        };
        // The faces may stand in turn in a strip above the dials.
        const Rect strip{room.x, room.y, room.w, facesRoom - 2};
        const Layout plain = layOut(room);
        const Layout listed = layOut({room.x, room.y + facesRoom, room.w, room.h - facesRoom});
        using Listing = DialStyle::Listing;
        const std::vector<HeldSet> sets = style.listsFaces == Listing::Unlisted
                                              ? std::vector<HeldSet>{}
                                              : setsToList(code, style.listsFaces.has_value());
        // Only a set that every dial holds can be listed over them all.
        const bool shared = sets.size() == 1 && sets.front().dials.size() == code.dials.size();
        const Listing listing =
            sets.empty()
                ? Listing::Unlisted
                : style.listsFaces.value_or(shared && mayListFaces(code, strip, plain.grid.side, listed.grid.side)
                                                ? Listing::OverDials
                                                : Listing::Beside);
        if (listing == Listing::OverDials && !shared)
            throw std::invalid_argument("the dials of " + lock.solved + " hold more than one set to list over them");
        const bool lists = listing == Listing::OverDials;
        if (lists)
            mount.clip
                .put(facesInTurn(code.dials.front(), facesSide(code.dials.front(), strip), false, 1, mount.trim),
                     Lock::facesInTurn)
                .at(strip.centre())
                .untouchable();
        const auto& [laidOut, grid, sideways] = lists ? listed : plain;
        room = laidOut;
        const Rect bank = around(room.centre(), grid.columns * grid.side, grid.rows * grid.side * tallness);

        // Faces that have no room over the dials, and each set of dials that hold several, are listed beside the prop,
        // in the close-up, each by the dials that hold it.
        if (listing == Listing::Beside) {
            for (const HeldSet& held : sets) {
                Rect dials = bank.cell(held.dials.front(), grid.columns, grid.rows);
                for (const int dial : held.dials) dials = dials.united(bank.cell(dial, grid.columns, grid.rows));
                mount.listed.push_back({code.dials.at(held.dials.front()), dials, grid.side});
            }
        }

        Picture housing;
        housing.dropShadow(box(bank.inset(-8), 10), 3)
            .plate(bank.inset(-8), mount.trim, 10)
            .recess(bank.inset(-3), ebony, 7);
        const Rect whole = mount.area.inset(7);
        const Point foot = !sideways ? Point{bank.centre().x, bank.bottom() + 10 + handleRoom / 2}
                           : handled ? Point{whole.right() - (handleWidth - handleBack), bank.centre().y}
                                     : Point{whole.right() - badgeWidth / 2, bank.centre().y};
        mount.clip.put(housing);
        if (badged) {
            // Until its clue has been found the lock's badge is veiled, with a question mark, so that a lock that
            // waits does not look like one whose code is wrong.
            mount.clip.put(clueBadge(code.motif), Lock::clueBadge)
                .at(handled ? foot - Point{badgeBeforeHandle, 0} : foot, 0.44)
                .startsOn(lock.clue.empty() ? 2 : 1)
                .untouchable();
        }
        if (lock.handle->empty()) {
            // With no handle, the lock opens on the dial that completes the row: the row stands lit a moment first, so
            // that the player sees which row was right.
            mount.acted = std::max(mount.acted, mount.first + rightRowFrames);
            mount.clip.put(Picture().glow(bank.inset(-24), lemon.light).stroke(box(bank.inset(-4), 7), lemon.light, 4))
                .during(mount.first, mount.acted)
                .fadeIn(mount.first, mount.first + 3);
        }

        const bool numbered = grid.rows > 1 && !style.numberedByProp;
        const double numberRadius = std::max(smallestNumber, grid.side * numberShare);
        for (int index = 0; index < code.size(); ++index) {
            mount.clip
                .put(dialClip(code.dials.at(index), style.form, mount.trim), *lock.dial + std::to_string(index + 1))
                .at(bank.cell(index, grid.columns, grid.rows).centre(), grid.side / 100)
                .startsOn(style.start.empty() ? 1 : style.start.at(index));
            if (numbered) {
                // Over the top left corner of the dial's cell, clear of the symbol in its window even on a small dial,
                // and no stop for a finger: a tap there turns the dial.
                const Rect cell = bank.cell(index, grid.columns, grid.rows);
                mount.clip.put(dialNumber(index), Lock::order(index + 1))
                    .at(cell.at(0, 0) + Point{numberRadius, numberRadius} * 0.4, numberRadius / 25)
                    .untouchable();
            }
            const Rect card =
                Rect{0, 0, 110.0 * grid.columns, 110.0 * grid.rows}.cell(index, grid.columns, grid.rows).inset(4);
            mount.hint.plate(card, paper, 10).fit(code.symbol(index), card.inset(14));
        }
        if (handled) mount.clip.put(handleClip(mount.trim), *lock.handle).at(foot);
    };
}

}  // namespace vantorels::levels
