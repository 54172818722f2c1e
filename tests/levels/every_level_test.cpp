// What must hold of every level's table and movie.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <sstream>
#include <utility>

#include <gmock/gmock.h>

#include "art/clip_art.h"
#include "art/props/parts.h"
#include "art/symbols.h"
#include "levels/common/art/fittings.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/art/inventory_strip.h"
#include "levels/common/room.h"
#include "levels/level_rig.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/swap.h"
#include "levels/puzzles/tile_puzzle.h"
#include "render/painter.h"
#include "stage/node.h"
#include "support/cramped_texts.h"

#define LEVEL(series, folder, number)             \
    namespace vantorels::levels::series::folder { \
    Room room();                                  \
    movie::Movie draw();                          \
    }
#include "level_list.inc"
#undef LEVEL

namespace vantorels::levels {
namespace {

// How far two pixels lie apart: the largest difference of their colour channels, or of all four with `alpha`.
int pixelsApart(std::uint32_t one, std::uint32_t other, bool alpha = false) {
    int apart = 0;
    for (int channel = 0; channel < (alpha ? 32 : 24); channel += 8)
        apart = std::max(apart, std::abs(int(one >> channel & 255) - int(other >> channel & 255)));
    return apart;
}

using namespace std::chrono_literals;

struct Built {
    const char* name;
    int number;
    Room (*room)();
    movie::Movie (*draw)();
};

constexpr Built built[] = {
#define LEVEL(series, folder, number) {#series #number, number, series::folder::room, series::folder::draw},
#include "level_list.inc"
#undef LEVEL
};

void PrintTo(const Built& level, std::ostream* out) {
    *out << level.name;
}

struct BuiltLevel : testing::TestWithParam<Built> {};

TEST_P(BuiltLevel, HasRoomForEveryTextInEveryLanguage) {
    EXPECT_THAT(test::crampedTexts(GetParam().draw()), testing::IsEmpty());
}

// A new level starts as a copy of another, and would otherwise overwrite its saved game.
TEST_P(BuiltLevel, HasItsOwnNumberAndSaveFile) {
    const Room room = GetParam().room();
    EXPECT_EQ(room.number, GetParam().number);
    EXPECT_EQ(std::ranges::count(built, room.saveFile, [](const Built& other) { return other.room().saveFile; }), 1);
}

// A painting shrunk to a small grid of its mean colours, which keeps shapes and drops fine detail.
struct Glance {
    static constexpr int side = 24;
    int across = side;
    std::vector<std::array<double, 3>> cells;
};

Glance glanceAt(const render::Image& image, int across = Glance::side) {
    Glance glance{.across = across, .cells = std::vector<std::array<double, 3>>(across * across)};
    for (int cell = 0; cell < across * across; ++cell) {
        const int left = image.width * (cell % across) / across;
        const int right = std::max(left + 1, image.width * (cell % across + 1) / across);
        const int top = image.height * (cell / across) / across;
        const int bottom = std::max(top + 1, image.height * (cell / across + 1) / across);
        for (int channel = 0; channel < 3; ++channel) {
            double sum = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) sum += image.row(y)[x] >> (8 * channel) & 255;
            glance.cells[cell][channel] = sum / (255.0 * (right - left) * (bottom - top));
        }
    }
    return glance;
}

// How far the parts of one glance that are least like anything nearby in the other are from it, from 0 to 1: a shape
// moved by a little counts for nothing, as it does to an eye that compares two tiles, and a stroke that the other
// lacks counts in full, however thin.
double unmatched(const Glance& one, const Glance& other) {
    constexpr int reach = 1;
    std::vector<double> worst;
    for (int y = 0; y < one.across; ++y) {
        for (int x = 0; x < one.across; ++x) {
            double best = 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int ox = x + dx, oy = y + dy;
                    if (ox < 0 || oy < 0 || ox >= one.across || oy >= one.across) continue;
                    double apart = 0;
                    for (int channel = 0; channel < 3; ++channel)
                        apart += std::abs(one.cells[y * one.across + x][channel] -
                                          other.cells[oy * one.across + ox][channel]);
                    best = std::min(best, apart / 3);
                }
            }
            worst.push_back(best);
        }
    }
    // A few cells of a stroke, not the odd cell of an edge.
    const auto nth = worst.begin() + 6;
    std::nth_element(worst.begin(), nth, worst.end(), std::greater<>());
    return *nth;
}

double lightnessAt(const render::Image& image, int x, int y) {
    const std::uint32_t pixel = image.row(y)[x];
    return (0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255) + 0.11 * (pixel & 255)) / 255;
}

// A painting with its ruled lines taken out. An eye reads bare rules as the paper's, not as a mark of the tile, so two
// scraps that differ only by where their lines run look alike; the grid below would count each line that one has and
// the other lacks as a stroke. A rule is a straight run of pixels, one to three thick, across a third of the painting
// or more, all darker (or all lighter) than the pixels on either side of it, where those two agree; it is painted over
// with them.
render::Image unruled(const render::Image& image) {
    render::Image bare = image;
    const auto clear = [&bare](bool across) {
        const int length = across ? bare.width : bare.height, lines = across ? bare.height : bare.width;
        const auto at = [&](int along, int line) -> std::uint32_t& {
            return across ? bare.row(line)[along] : bare.row(along)[line];
        };
        const auto light = [&](int along, int line) {
            return across ? lightnessAt(bare, along, line) : lightnessAt(bare, line, along);
        };
        for (int thick = 1; thick <= 3; ++thick) {
            for (int line = 1; line + thick < lines; ++line) {
                const auto ruled = [&](int along) {
                    const double before = light(along, line - 1), after = light(along, line + thick);
                    const double side = (before + after) / 2;
                    double least = 1, most = -1;
                    for (int row = line; row < line + thick; ++row) {
                        const double off = light(along, row) - side;
                        least = std::min(least, off);
                        most = std::max(most, off);
                    }
                    const double off = least > 0 ? least : most < 0 ? -most : 0;
                    return off >= 0.06 && std::abs(before - after) <= off / 3;
                };
                int start = -1;
                for (int along = 0; along <= length; ++along) {
                    if (along < length && ruled(along)) {
                        if (start < 0) start = along;
                        continue;
                    }
                    if (start >= 0 && along - start >= length / 3)
                        for (int x = start; x < along; ++x)
                            for (int row = line; row < line + thick; ++row) {
                                std::uint32_t mixed = 0;
                                const std::uint32_t before = at(x, line - 1), after = at(x, line + thick);
                                for (int shift = 0; shift < 32; shift += 8)
                                    mixed |= (((before >> shift & 255) + (after >> shift & 255)) / 2) << shift;
                                at(x, row) = mixed;
                            }
                    start = -1;
                }
            }
        }
    };
    clear(true);
    clear(false);
    return bare;
}

double unlike(const Glance& a, const Glance& b) {
    return std::max(unmatched(a, b), unmatched(b, a));
}

double unlike(const render::Image& one, const render::Image& other) {
    return unlike(glanceAt(unruled(one)), glanceAt(unruled(other)));
}

render::Image cropped(const render::Image& image, const Rect& box) {
    const int left = std::max(0, int(box.x)), top = std::max(0, int(box.y));
    render::Image part =
        render::Image::transparent(std::min(int(box.w), image.width - left), std::min(int(box.h), image.height - top));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) part.row(y)[x] = image.row(top + y)[left + x];
    return part;
}

// The whole stage as it shows once what it draws has settled.
render::Image settledPainting(const stage::Stage& stage) {
    render::Painter painter{int(stageWidth), int(stageHeight)};
    for (int round = 0; round < 4; ++round) {
        painter.paint(stage);
        if (painter.settled()) break;
    }
    return painter.image();
}

// Below this, two tiles look alike: the pictures of Holvane's fanlight, which differed by where a spire stands, lay
// under it. Figures, which differ by a stroke or two, are read instead (below).
constexpr double alike = 0.075;

// The timeline of a named child at a frame of its parent's timeline, looked for through the unnamed clips that only
// group their parent's picture.
const movie::Timeline* childTimeline(const movie::Timeline& timeline, int frame, const std::string& name) {
    for (const movie::Placement& child : timeline.children) {
        if (child.firstFrame > frame || frame > child.lastFrame) continue;
        const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol);
        if (!inner) continue;
        if (child.name == name) return inner->get();
        if (child.name.empty())
            if (const movie::Timeline* found = childTimeline(**inner, child.synced ? frame : child.startFrame, name))
                return found;
    }
    return nullptr;
}

// The timeline that a clip on the stage plays, found by its names from the movie's root down.
const movie::Timeline* timelineOf(const movie::Movie& movie, const stage::Clip& root, const stage::Clip& clip) {
    std::vector<stage::Clip> line;
    for (stage::Clip at = clip; at != root; at = at.parent()) line.insert(line.begin(), at);
    const movie::Timeline* timeline = movie.root.get();
    stage::Clip parent = root;
    for (const stage::Clip& step : line) {
        timeline = childTimeline(*timeline, parent.frame(), step.name());
        if (!timeline) return nullptr;
        parent = step;
    }
    return timeline;
}

// The figures printed on a frame of a timeline, with the size of their type in the timeline's own units.
struct Figure {
    std::string text;
    double size;
    movie::Color color;
};

void printedIn(const movie::Shape& shape, double scale, std::vector<Figure>& figures) {
    for (const movie::Mark& mark : shape.marks()) {
        if (const auto* text = std::get_if<movie::Text>(&mark))
            figures.push_back({text->text, scale * std::min(text->style.size, text->box.h), text->style.color});
        else if (const auto* group = std::get_if<movie::Group>(&mark))
            printedIn(
                *group->shape,
                scale * std::sqrt(std::abs(group->matrix.a * group->matrix.d - group->matrix.b * group->matrix.c)),
                figures);
    }
}

// Also what the unnamed clips of that frame print, as they stand once they have played: the face that a dial turns
// to arrives as a clip of its own.
void printedOn(const movie::Timeline& timeline, int frame, double scale, std::vector<Figure>& figures) {
    for (const movie::Placement& child : timeline.children) {
        if (child.firstFrame > frame || frame > child.lastFrame || !child.name.empty()) continue;
        const Pose pose = child.poseAt(frame);
        const double scaled = scale * std::sqrt(std::abs(pose.scaleX * pose.scaleY));
        if (const auto* shape = std::get_if<movie::ShapePtr>(&child.symbol))
            printedIn(**shape, scaled, figures);
        else if (const auto* inner = std::get_if<movie::TimelinePtr>(&child.symbol))
            printedOn(**inner, child.synced ? frame : (*inner)->frameCount, scaled, figures);
    }
}

std::vector<Figure> printedOn(const movie::Timeline& timeline, int frame) {
    std::vector<Figure> figures;
    printedOn(timeline, frame, 1, figures);
    return figures;
}

double lightness(movie::Color color) {
    return (0.3 * color.r + 0.59 * color.g + 0.11 * color.b) / 255;
}

double meanLightness(const render::Image& image) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.row(y)[x];
            sum +=
                lightness({std::uint8_t(pixel >> 16 & 255), std::uint8_t(pixel >> 8 & 255), std::uint8_t(pixel & 255)});
        }
    return sum / std::max(1, image.width * image.height);
}

// Figures are read, not matched by their shapes: two pictures that carry different figures, each in type large enough
// and dark or light enough against its tile to read on the stage, are told apart however alike the rest of them is.
constexpr double readableType = 14;        // pixels of the stage
constexpr double readableContrast = 0.15;  // from the tile's mean lightness, figures included, from 0 to 1

// The box round every pixel that differs between any of the paintings and the first, made square about its middle
// and a pixel wider on each side.
Rect changing(const std::vector<render::Image>& images) {
    int left = images[0].width, top = images[0].height, right = -1, bottom = -1;
    for (const render::Image& image : images)
        for (int y = 0; y < std::min(image.height, images[0].height); ++y)
            for (int x = 0; x < std::min(image.width, images[0].width); ++x) {
                if (pixelsApart(image.row(y)[x], images[0].row(y)[x]) > 24) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
    if (right < 0) return {0, 0, double(images[0].width), double(images[0].height)};
    const double side = std::max(right - left, bottom - top) + 3;
    return around({(left + right + 1) / 2.0, (top + bottom + 1) / 2.0}, side);
}

// What a tile or a dial shows on each of its frames, as the stage shows it, and the figures on each that a player can
// read there.
struct Faces {
    std::vector<render::Image> paintings;  // each frame's, the clip's bounds cropped from the stage
    std::vector<Glance> glances;
    std::vector<std::string> figures;
};

// A tile is its picture, drawn on paper that may be ruled. A dial is a housing round a face: only the part that its
// turns change is compared, so that a small face in a large wheel or rim weighs as it does to the eye, and what runs
// straight across it is a stroke of its symbol, as a tally's or a hand's, not a ruled line. The eye tells apart
// little of a face smaller than two pixels of the stage, however small or large the face is.
enum class Painted { OnTiles, OnDials };
constexpr double seenPixels = 2;

// Each frame is shown in turn, and a picture that arrives as a clip of its own is let settle first. `timeline` is the
// clip's, where it is known, for the figures that it prints.
Faces facesOf(stage::Stage& stage, const stage::Clip& clip, const movie::Timeline* timeline,
              const std::vector<int>& frames, Painted painted) {
    render::Painter painter{int(stageWidth), int(stageHeight)};
    const double stageScale = distance(clip.toStage({0, 1}), clip.toStage({}));
    std::vector<render::Image> images;
    Faces faces;
    for (const int frame : frames) {
        clip.gotoAndStop(frame);
        stage.advance(250ms);
        for (int round = 0; round < 4; ++round) {
            painter.paint(stage);
            if (painter.settled()) break;
        }
        images.push_back(cropped(painter.image(), clip.bounds()));
        std::string read;
        if (timeline)
            for (const Figure& figure : printedOn(*timeline, frame))
                if (figure.size * stageScale >= readableType &&
                    std::abs(lightness(figure.color) - meanLightness(images.back())) >= readableContrast)
                    read += figure.text + "\n";
        faces.figures.push_back(read);
    }
    faces.paintings = images;
    if (painted == Painted::OnTiles) {
        for (const render::Image& image : images) faces.glances.push_back(glanceAt(unruled(image)));
        return faces;
    }
    const Rect face = changing(images);
    const int across = std::max(4, int(std::ceil(face.w / seenPixels)));
    for (const render::Image& image : images) faces.glances.push_back(glanceAt(cropped(image, face), across));
    return faces;
}

// Two faces are told apart by different figures that can be read on both, or else by their pictures.
double unlikeFaces(const Faces& faces, std::size_t one, std::size_t other) {
    const std::string &a = faces.figures[one], &b = faces.figures[other];
    if (!a.empty() && !b.empty() && a != b) return 1;
    return unlike(faces.glances[one], faces.glances[other]);
}

// The faces of a dial that look alike where it stands on the stage, as "3 looks like 5 (0.04)", of the values from 1 to
// `values`, which are its frames; a lock's dial of F frames shows the values 1 to F - 1. It is painted alone, so that
// what blinks or moves elsewhere on the screen meanwhile is not taken for a change of its face.
std::vector<std::string> alikeFaces(stage::Stage& stage, const stage::Clip& dial, const movie::Timeline* timeline,
                                    int values) {
    std::vector<stage::Clip> hidden;
    for (stage::Clip inner = dial; inner != stage.root(); inner = inner.parent())
        for (const stage::Clip& sibling : inner.parent().children())
            if (sibling != inner && sibling.visible()) hidden.push_back(sibling);
    for (const stage::Clip& other : hidden) other.hide();
    std::vector<int> frames(values);
    std::iota(frames.begin(), frames.end(), 1);
    const Faces faces = facesOf(stage, dial, timeline, frames, Painted::OnDials);
    for (const stage::Clip& other : hidden) other.show();
    std::vector<std::string> alikes;
    for (std::size_t one = 0; one < frames.size(); ++one)
        for (std::size_t other = one + 1; other < frames.size(); ++other)
            if (const double apart = unlikeFaces(faces, one, other); apart <= alike)
                alikes.push_back(std::to_string(frames[one]) + " looks like " + std::to_string(frames[other]) + " (" +
                                 std::to_string(apart) + ")");
    return alikes;
}

// A box as a message shows it, as "12,40 90x30".
std::string rectText(const Rect& rect) {
    std::ostringstream out;
    out << std::lround(rect.x) << "," << std::lround(rect.y) << " " << std::lround(rect.w) << "x"
        << std::lround(rect.h);
    return out.str();
}

// A phase of a fixture where it stands in a room.
struct PhaseAt {
    const Screen& screen;
    const Fixture& fixture;
    const Phase& phase;
};

// Every phase of every fixture of a room, screen by screen.
std::vector<PhaseAt> phasesOf(const Room& room) {
    std::vector<PhaseAt> phases;
    for (const Screen& screen : room.screens)
        for (const Fixture& fixture : screen.fixtures)
            for (const Phase& phase : fixture.phases) phases.push_back({screen, fixture, phase});
    return phases;
}

// The level's movie on the stage, scaled so that its game stands at the stage's own size; its root, and its game.
std::pair<stage::Clip, stage::Clip> onStageAtItsSize(stage::Stage& stage, const movie::Movie& movie) {
    const stage::Clip root = stage.root().add(movie.root, "movie");
    const stage::Clip container = root.find("gamecontainer");
    const stage::Clip gameMc = (container ? container : root)["gameMc"];
    root.setPose({.scaleY = 1 / gameMc.toStage({0, 1}).y});
    return {root, gameMc};
}

// A level with its room resolved and its movie on a stage of its own, its game at the stage's own size.
struct LevelOnStage : BuiltLevel {
    LevelOnStage() : room(resolved(GetParam().room())), movie(GetParam().draw()) {
        std::tie(root, gameMc) = onStageAtItsSize(stage, movie);
    }
    // A fixture's clip on its screen, gone to `frame`; none where the screen has no such clip.
    stage::Clip atRest(const Screen& screen, const Fixture& fixture, int frame) const {
        gameMc.gotoAndStop(screen.label);
        const stage::Clip clip = gameMc.find(fixture.clip);
        if (clip) clip.gotoAndStop(frame);
        return clip;
    }

    const Room room;
    const movie::Movie movie;
    stage::Stage stage;
    stage::Clip root, gameMc;
};

// A matching board says from the start what is to be found and how many cards make each group: a marker with the
// group's symbol, and under it a card for each of the group's cards, or a lamp for each.
TEST_P(LevelOnStage, EveryMatchingBoardSaysWhatMakesAGroup) {
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        const auto* solve = std::get_if<Solve>(&phase.task);
        const auto* pairs = solve ? dynamic_cast<const PairMatch*>(solve->puzzle.get()) : nullptr;
        if (!pairs) continue;
        gameMc.gotoAndStop(screen.label);
        const stage::Clip clip = gameMc[fixture.clip];
        clip.gotoAndStop(phase.rest.frame);
        const std::vector<std::string>& markers = pairs->style().markers;
        ASSERT_FALSE(markers.empty()) << screen.label;
        for (int group = 1; group <= std::ssize(pairs->rules().groups); ++group) {
            const std::string number = std::to_string(group);
            EXPECT_TRUE(clip.find(markers.front() + number)) << screen.label << " group " << number;
            const int cards = static_cast<int>(pairs->rules().groups.at(group - 1).size());
            const stage::Clip tally = clip.find(pairs->style().tally + number);
            EXPECT_TRUE(markers.size() > 1 ? bool(clip.find(markers[1] + number))
                                           : tally && tally.frameCount() == cards + 1)
                << screen.label << ": nothing says how many cards make group " << number;
        }
    }
}

// A tile board where it stands in a room, at rest as its close-up shows it.
struct TileBoardAt {
    const Screen* screen;
    const Fixture* fixture;
    const Phase* phase;
    const TilePuzzle* puzzle;
};

std::vector<TileBoardAt> tileBoardsOf(const Room& room) {
    std::vector<TileBoardAt> boards;
    for (const auto& [screen, fixture, phase] : phasesOf(room))
        if (const auto* solve = std::get_if<Solve>(&phase.task))
            if (const auto* tiles = dynamic_cast<const TilePuzzle*>(solve->puzzle.get()))
                boards.push_back({&screen, &fixture, &phase, tiles});
    return boards;
}

// The faces of each picture that a board starts with, as its first tile shows them, for each board whose first tile
// is named as the kit names it, with those pictures in the order of the faces.
template <typename Each>
void forEachBoardsFaces(const Built& level, const Each& each) {
    const Room room = resolved(level.room());
    const std::vector<TileBoardAt> boards = tileBoardsOf(room);
    if (boards.empty()) return;
    const movie::Movie movie = level.draw();
    stage::Stage stage;
    const auto [root, gameMc] = onStageAtItsSize(stage, movie);
    for (const TileBoardAt& board : boards) {
        gameMc.gotoAndStop(board.screen->label);
        const stage::Clip clip = gameMc[board.fixture->clip];
        clip.gotoAndStop(board.phase->rest.frame);
        const stage::Clip tile = clip.find(board.puzzle->tileName(1));
        if (!tile) continue;  // a board of the level's own that names its tiles otherwise
        std::vector<int> pictures(board.puzzle->start().begin(), board.puzzle->start().end());
        std::ranges::sort(pictures);
        pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
        each(board, pictures, facesOf(stage, tile, timelineOf(movie, root, tile), pictures, Painted::OnTiles));
    }
}

// A board whose tiles are told apart by their pictures is unfair where two of them look alike as the stage shows them;
// pictures that the rules let stand in for one another may.
TEST_P(BuiltLevel, NoTwoPicturesOfABoardLookAlike) {
    forEachBoardsFaces(GetParam(), [](const TileBoardAt& board, const std::vector<int>& pictures, const Faces& faces) {
        for (std::size_t one = 0; one < pictures.size(); ++one) {
            for (std::size_t other = one + 1; other < pictures.size(); ++other) {
                if (board.puzzle->interchangeable(1, pictures[one], pictures[other])) continue;
                EXPECT_GT(unlikeFaces(faces, one, other), alike)
                    << board.screen->label << ": picture " << pictures[one] << " looks like picture " << pictures[other]
                    << " (" << unlikeFaces(faces, one, other) << ")";
            }
        }
    });
}

// Nor may one piece be another turned or mirrored, told apart only by where its marks sit, as two corners of a shield
// with a rivet each: a player takes them for one piece. Pictures that the rules let stand in for one another may, and
// so may those of a board whose pieces are turns of one another by design, as a road's bends; an empty place is no
// piece.
TEST_P(BuiltLevel, NoPictureOfABoardIsAnotherTurned) {
    forEachBoardsFaces(GetParam(), [](const TileBoardAt& board, const std::vector<int>& pictures, const Faces& faces) {
        if (board.puzzle->style().turnedByDesign) return;
        for (std::size_t one = 0; one < pictures.size(); ++one) {
            if (board.puzzle->blank(pictures[one])) continue;
            for (std::size_t other = one + 1; other < pictures.size(); ++other) {
                if (board.puzzle->blank(pictures[other]) ||
                    board.puzzle->interchangeable(1, pictures[one], pictures[other]))
                    continue;
                const double apart = test::apartTurned(faces.paintings[one], faces.paintings[other]);
                EXPECT_GT(apart, test::turnedAlike)
                    << board.screen->label << ": picture " << pictures[one] << " is picture " << pictures[other]
                    << " turned or mirrored (" << apart << ")";
            }
        }
    });
}

// Whether two pictures are drawn mark for mark alike, wherever they stand.
bool drawnAlike(const movie::Shape& one, const movie::Shape& other) {
    const auto alike = movie::Overloaded{
        [](const movie::Fill& a, const movie::Fill& b) {
            return a.path == b.path && a.paint == b.paint && a.evenOdd == b.evenOdd;
        },
        [](const movie::Stroke& a, const movie::Stroke& b) {
            return a.path == b.path && a.paint == b.paint && a.width == b.width;
        },
        [](const movie::Text& a, const movie::Text& b) { return a.text == b.text && a.style == b.style; },
        [](const movie::Group& a, const movie::Group& b) {
            return a.matrix == b.matrix && a.alpha == b.alpha && drawnAlike(*a.shape, *b.shape);
        },
        [](const auto&, const auto&) { return false; }};
    return one.marks().size() == other.marks().size() &&
           std::ranges::equal(one.marks(), other.marks(),
                              [&](const movie::Mark& a, const movie::Mark& b) { return std::visit(alike, a, b); });
}

// Whether `part` is drawn somewhere in `shape`, at any size.
bool drawnIn(const movie::Shape& shape, const movie::Shape& part) {
    if (drawnAlike(shape, part)) return true;
    return std::ranges::any_of(shape.marks(), [&](const movie::Mark& mark) {
        const auto* group = std::get_if<movie::Group>(&mark);
        return group && drawnIn(*group->shape, part);
    });
}

// The card of a board's goal at rest, as the close-up shows it; none for a board with no card.
const movie::Shape* cardOf(const movie::Movie& movie, const stage::Clip& root, const stage::Clip& gameMc,
                           const Screen& screen, const Fixture& fixture, const Phase& phase) {
    gameMc.gotoAndStop(screen.label);
    const movie::Timeline* timeline = timelineOf(movie, root, gameMc[fixture.clip]);
    EXPECT_TRUE(timeline) << screen.label;
    if (!timeline) return nullptr;
    const int rest = phase.rest.frame;
    const auto card = std::ranges::find_if(timeline->children, [&](const movie::Placement& child) {
        return child.name == Solve::goalCard && child.firstFrame <= rest && rest <= child.lastFrame;
    });
    if (card == timeline->children.end()) return nullptr;
    const auto* shape = std::get_if<movie::ShapePtr>(&card->symbol);
    EXPECT_TRUE(shape) << screen.label;
    return shape ? shape->get() : nullptr;
}

// A board on which any two tiles trade places has no tracks and no empty place to say so: its goal's card shows the
// rule beside the goal, two tiles tapped and trading places. Without it a player took the goal for an order of taps.
// So does a board whose pieces slide along their tracks at a tap, where the goal shows only the marked pieces: the
// tapping hand sends a plain piece into the empty cell. Without it a player took the plain pieces for marks of empty
// cells, and the arms' arrows for handles. One whose tracks meet at a hub that no piece passes shows that hop crossed
// out: a player whose tap beside the hub was refused in red could not tell why. One whose piece moves only while the
// others stand at their places shows it moving with them all there and crossed out with one away: a player whose
// switch would not move, and lit two knobs as it refused, took it for a fault.
TEST_P(LevelOnStage, EveryBoardWhoseMovesItsGoalCannotShowHasItsRuleOnItsCard) {
    const movie::ShapePtr arrows = tradeArrows().shape();
    const movie::ShapePtr hand = pressingHand().shape();
    const movie::ShapePtr hop = hopRefused().shape();
    const movie::ShapePtr waits = waitRefused().shape();
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        const auto* solve = std::get_if<Solve>(&phase.task);
        if (!solve) continue;
        const auto* swap = dynamic_cast<const Swap*>(solve->puzzle.get());
        const bool trades = swap && swap->rules().anyTwo();
        const Puzzle::MovesTold told = solve->puzzle->movesTold();
        if (!trades && !told.slidesAtATap && !told.stopsAtTheHub && !told.waitsForTheOthersHome) continue;
        const movie::Shape* card = cardOf(movie, root, gameMc, screen, fixture, phase);
        if (!card) continue;  // a board with no card of its goal
        if (trades) {
            EXPECT_TRUE(drawnIn(*card, *arrows)) << screen.label << ": the card shows no rule of the swap";
        }
        if (told.slidesAtATap) {
            EXPECT_TRUE(drawnIn(*card, *hand)) << screen.label << ": the card shows no tap that slides";
        }
        if (told.stopsAtTheHub) {
            EXPECT_TRUE(drawnIn(*card, *hop)) << screen.label << ": the card shows no hop over the hub refused";
        }
        if (told.waitsForTheOthersHome) {
            EXPECT_TRUE(drawnIn(*card, *waits)) << screen.label << ": the card shows no move that waits for the others";
        }
    }
}

// A board's goal fills the card beside it, so that a stranger reads it at the stage's own size: drawn small in the
// middle of a square card with wide margins, or over a rule as large as itself, a goal had to be enlarged to be read.
// A long row is as wide as the card's room allows, and leaves the least margin above and below it.
TEST_P(LevelOnStage, EveryGoalFillsItsCard) {
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        if (!std::holds_alternative<Solve>(phase.task)) continue;
        gameMc.gotoAndStop(screen.label);
        const movie::Timeline* timeline = timelineOf(movie, root, gameMc[fixture.clip]);
        ASSERT_TRUE(timeline) << screen.label;
        const int rest = phase.rest.frame;
        const auto card = std::ranges::find_if(timeline->children, [&](const movie::Placement& child) {
            return child.name == Solve::goalCard && child.firstFrame <= rest && rest <= child.lastFrame;
        });
        if (card == timeline->children.end()) continue;
        // The card is one overlay: its plate, its paper, and last the goal fitted on the paper.
        const auto* shape = std::get_if<movie::ShapePtr>(&card->symbol);
        ASSERT_TRUE(shape && (*shape)->marks().size() == 1) << screen.label;
        const auto* overlay = std::get_if<movie::Group>(&(*shape)->marks().front());
        ASSERT_TRUE(overlay) << screen.label;
        const std::vector<movie::Mark>& marks = overlay->shape->marks();
        ASSERT_GE(marks.size(), 2u) << screen.label;
        const Rect goal = extentOf(marks.back());
        const Rect face = extentOf(marks[marks.size() - 2]);
        const double share = (goal.w * goal.h) / (face.w * face.h);
        EXPECT_GE(share, 0.55) << screen.label << ": the goal covers " << share << " of its card's face";
    }
}

// A lock is opened by the faces that its dials show, and so are coupled dials, which buttons turn: no two faces of one
// dial may look alike where it stands on the stage, for a player who reads a clue's symbol must find it on the dial.
TEST_P(LevelOnStage, NoTwoFacesOfADialLookAlike) {
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        // Each dial's name, and how many values it turns through.
        std::vector<std::pair<std::string, int>> dials;
        if (const auto* lock = std::get_if<Lock>(&phase.task))
            for (std::size_t index = 1; index <= lock->answer.size(); ++index)
                dials.emplace_back(*lock->dial + std::to_string(index), 0);
        else if (const auto* solve = std::get_if<Solve>(&phase.task))
            if (const auto* coupled = dynamic_cast<const CoupledDials*>(solve->puzzle.get()))
                for (int index = 1; index <= std::ssize(coupled->rules().values); ++index)
                    dials.emplace_back(coupled->dialName(index), coupled->rules().values[index - 1]);
        if (dials.empty()) continue;
        gameMc.gotoAndStop(screen.label);
        const stage::Clip clip = gameMc[fixture.clip];
        clip.gotoAndStop(phase.rest.frame);
        for (const auto& [name, values] : dials) {
            const stage::Clip dial = clip.find(name);
            ASSERT_TRUE(dial) << screen.label << ": no dial " << name;
            EXPECT_THAT(
                alikeFaces(stage, dial, timelineOf(movie, root, dial), values > 0 ? values : dial.frameCount() - 1),
                testing::IsEmpty())
                << screen.label << "." << name;
        }
        // Where the lock or board lists its faces in turn, each face of each list is as plain as on a dial.
        for (int nth = 1;; ++nth) {
            const stage::Clip listed = clip.find(Lock::listing(nth) + ".face1");
            if (!listed) break;
            EXPECT_THAT(alikeFaces(stage, listed, timelineOf(movie, root, listed), listed.frameCount()),
                        testing::IsEmpty())
                << screen.label << " lists " << nth;
            // and stands whole on the strip's paper, within its rim, clear of it by a little of its size.
            const stage::Clip strip = clip.find(Lock::listing(nth));
            const Rect paper = strip.bounds().inset(3);
            for (int face = 1; face <= listed.frameCount(); ++face) {
                const Rect drawn = strip["face" + std::to_string(face)].bounds();
                const Rect clear = drawn.inset(-0.05 * std::max(drawn.w, drawn.h));
                EXPECT_TRUE(clear.x >= paper.x && clear.y >= paper.y && clear.right() <= paper.right() &&
                            clear.bottom() <= paper.bottom())
                    << screen.label << " lists " << nth << ": face " << face << " touches its strip's rim";
            }
        }
    }
}

// A badge as it shows once its clue is found, alone, at its own size, as the badge is drawn everywhere. Where it stands
// smaller, a stroke of its picture would be lost in the grid's cells.
Glance badgeLit(const movie::Timeline& timeline) {
    stage::Stage stage;
    const stage::Clip badge = stage.root().add(std::make_shared<movie::Timeline>(timeline), "badge");
    badge.setPose({.x = 200, .y = 200});
    badge.gotoAndStop(2);
    render::Painter painter{int(stageWidth), int(stageHeight)};
    for (int round = 0; round < 4; ++round) {
        painter.paint(stage);
        if (painter.settled()) break;
    }
    return glanceAt(cropped(painter.image(), around({200, 200}, 104)));
}

// A clue's badge is found again on what waits for it: two badges that stand for different clues of one level may not
// look alike, lit, or a player brings one clue's paper to the other's lock.
TEST_P(LevelOnStage, NoTwoCluesBadgesLookAlike) {
    struct Seen {
        std::string clue, where;
        Glance glance;
    };
    std::vector<Seen> badges;
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        if (!phase.bearsBadge() || phase.badgeClue().empty()) continue;
        std::string clue;
        for (const std::string& flag : phase.badgeClue().flags) clue += flag + " ";
        if (std::ranges::any_of(badges, [&](const Seen& seen) { return seen.clue == clue; })) continue;
        const stage::Clip clip = atRest(screen, fixture, phase.rest.frame);
        if (!clip) continue;
        const stage::Clip badge = clip.find(Lock::clueBadge);
        if (!badge || !badge.showing()) continue;
        const movie::Timeline* timeline = timelineOf(movie, root, badge);
        ASSERT_TRUE(timeline) << screen.label << "." << fixture.clip;
        badges.push_back({clue, screen.label + "." + fixture.clip, badgeLit(*timeline)});
    }
    for (std::size_t one = 0; one < badges.size(); ++one)
        for (std::size_t other = one + 1; other < badges.size(); ++other)
            EXPECT_GT(unlike(badges[one].glance, badges[other].glance), alike)
                << "the badge of " << badges[one].where << " looks like that of " << badges[other].where << " ("
                << unlike(badges[one].glance, badges[other].glance) << ")";
}

// An item let go over the outline of its place is taken, whichever part of the outline it lies on: the part that takes
// the drop covers all that is drawn of the place, however much larger than its hotspot the place is drawn.
TEST_P(LevelOnStage, EveryPlaceTakesADropOnAllOfItsOutline) {
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        if (screen.kind == Screen::Kind::Scene) continue;
        const auto* drop = std::get_if<Drop>(&phase.task);
        if (!drop || drop->target.empty()) continue;
        const stage::Clip clip = atRest(screen, fixture, phase.rest.frame);
        if (!clip) continue;
        const stage::Clip place = clip.find(emptyPlaceName);
        const stage::Clip target = clip.find(drop->target);
        if (!place || !place.showing() || !target) continue;
        const Rect drawn = place.bounds();
        const Rect takes = target.bounds().inset(-1);
        EXPECT_TRUE(takes.x <= drawn.x && takes.y <= drawn.y && takes.right() >= drawn.right() &&
                    takes.bottom() >= drawn.bottom())
            << screen.label << "." << fixture.clip << " takes " << drop->flag << " on " << rectText(target.bounds())
            << " but draws its place on " << rectText(drawn);
    }
}

// An empty place is drawn as the kit draws it, a shadowed hollow in chalk, whatever it stands on: a place drawn dark
// and solid was taken for a wheel to turn. Measured as the player sees it, by the pixels that it paints over the
// close-up at rest: the kit's hollows, which let the ground show through their shadow, and the work that a tool's
// outline is drawn on, are seldom blacked out for more than a third of them, and never so while dim all over.
TEST_P(LevelOnStage, EveryEmptyPlaceIsDrawnInChalk) {
    const auto painted = [&] { return settledPainting(stage); };
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        if (screen.kind == Screen::Kind::Scene) continue;
        const stage::Clip clip = atRest(screen, fixture, phase.rest.frame);
        if (!clip) continue;
        const std::vector<stage::Clip> places = test::showingPlaces(clip);
        if (places.empty()) continue;
        const render::Image shown = painted();
        for (const stage::Clip& place : places) {
            place.hide();
            const render::Image hidden = painted();
            place.show();
            double lightness = 0;
            int count = 0;
            int dark = 0;
            for (int y = 0; y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x) {
                    const std::uint32_t pixel = shown.row(y)[x];
                    if (pixelsApart(pixel, hidden.row(y)[x]) <= 24) continue;
                    const double light = ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3.0;
                    const std::uint32_t behind = hidden.row(y)[x];
                    const double ground = ((behind >> 16 & 255) + (behind >> 8 & 255) + (behind & 255)) / 3.0;
                    lightness += light;
                    // The ground seen sunk in the hollow's shadow keeps a good part of its light; a dark fill
                    // does not.
                    dark += light < 40 && light < 0.3 * ground;
                    ++count;
                }
            // A small place is mostly its inked rim; what is looked for is a dark fill.
            if (count < 1000) continue;
            EXPECT_FALSE(double(dark) / count > 0.4 && lightness / count < 90)
                << screen.label << "." << fixture.clip << ": its empty place is drawn dark, not in chalk ("
                << lightness / count << " light, " << double(dark) / count << " of it dark)";
        }
    }
}

// An empty place is a hollow waiting for its item, the ground behind it sunk in shadow within a broken chalk line: a
// place filled pale, as the thing's own body, was taken for the thing lying there. Measured as the player sees it, at
// rest: within its rim, clear of the chalk by a few pixels, what the place paints is darker than the ground it lies on.
TEST_P(LevelOnStage, EveryEmptyPlaceIsSunkDarkerThanItsGround) {
    constexpr int clear = 3;  // stage pixels: the chalk rim and its ink, which are pale by design
    // Places whose level still draws the thing's work, or a picture of its own, within the place, where the kit's
    // hollow alone should stand: each is to be brought onto the hollow, and then struck from this list.
    static const std::set<std::string> drawnByTheirLevel{
        "pd11 zoom3.banditmc",      "pd11 zoom4.doormc",        "pd2 zoom16.shelfmc",      "pd4 zoom16.bottommc",
        "pd4 zoom9.patchmc",        "pd5 zoom2.floatmc",        "pd6 zoom14.burnermc",     "pd7 zoom4.gatemc",
        "pd8 zoom13.casemc",        "pd9 zoom4.wallmc",         "qo1 zoom13.m2zoom13",     "qo10 iner10.inpuz10",
        "qo10 iner11.inpuz11",      "qo11 zoom7.tire1",         "qo11 zoom76.silencer1",   "qo12 iner1.finer1_wood",
        "qo3 zoom13.m3zoom13",      "qo5 iner2.finer2_wood1",   "qo5 main4.Ladder_Anim",   "qo5 zoom12.fmain1_box3",
        "qo5 zoom13.fmain1_circle", "qo5 zoom15.fmain1_ladder", "qo5 zoom21.fmain2_paint", "qo5 zoom23.fmain2_cover",
        "qo6 zoom3.puzz3",          "qo8 zoom7.m3zoom7",        "qo9 zoom13.m2zoom13",     "qo9 zoom9.m3zoom9",
        "zik10 zoom23.puz23",       "zik10 zoom9.puz9",         "zik11 main1.leader1",     "zik11 zoom22.m2zm22",
        "zik13 iner3.magnet",       "zik15 iner7.iner7mc",      "zik16 zoom26.zm26_mc",    "zik17 zoom25.m3zm25",
        "zik17 zoom31.m4zm31",      "zik18 iner8.puz15",        "zik20 zoom18.m3zm18",     "zik20 zoom21.m3zm21",
        "zik21 zoom19.zm19_mc",     "zik21 zoom22.zm22_mc",     "zik22 zoom44.m4zm44",     "zik23 zoom14.puzz14",
        "zik24 zoom15.puz15",       "zik25 zoom12.stone",       "zik27 zoom34.m3zm34",     "zik28 zoom26.m3zm26",
        "zik28 zoom29.m3zm29",      "zik30 iner5.puz34",        "zik34 iner2.box1",        "zik34 iner3.box2",
        "zik34 zoom35.box3",        "zik34 zoom36.box4",        "zik4 zoom22.box11",       "zik5 iner5.iner5mc",
        "zik6 zoom4.m1zm4"};
    const std::string level = GetParam().name;
    const auto lightness = [](std::uint32_t pixel) {
        return ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3.0;
    };
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        const stage::Clip clip = atRest(screen, fixture, phase.rest.frame);
        if (!clip) continue;
        const std::vector<stage::Clip> places = test::showingPlaces(clip);
        if (drawnByTheirLevel.contains(level + " " + screen.label + "." + fixture.clip)) continue;
        for (const stage::Clip& place : places) {
            const render::Image shown = settledPainting(stage);
            place.hide();
            const render::Image hidden = settledPainting(stage);
            place.show();
            const int width = shown.width, height = shown.height;
            std::vector<bool> painted(std::size_t(width) * height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    painted[std::size_t(y) * width + x] = pixelsApart(shown.row(y)[x], hidden.row(y)[x]) > 8;
            const auto inside = [&](int x, int y) {
                for (int dy = -clear; dy <= clear; ++dy)
                    for (int dx = -clear; dx <= clear; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= width || sy >= height || !painted[std::size_t(sy) * width + sx])
                            return false;
                    }
                return true;
            };
            // Judged by the darker tones of each, so that the item's own lines chalked within, or the
            // emblem chalked on a place, do not count as a pale fill.
            std::vector<double> within, behind;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    if (!inside(x, y)) continue;
                    within.push_back(lightness(shown.row(y)[x]));
                    behind.push_back(lightness(hidden.row(y)[x]));
                }
            // A place drawn small in a room is mostly its rim; its hollow is judged where it is seen close.
            if (within.size() < 60) continue;
            const auto quarter = [](std::vector<double>& values) {
                std::ranges::nth_element(values, values.begin() + values.size() / 4);
                return values[values.size() / 4];
            };
            const double drawn = quarter(within), ground = quarter(behind);
            EXPECT_LT(drawn, ground - 6) << screen.label << "." << fixture.clip
                                         << ": its empty place is filled pale, as a thing lying there, not "
                                         << "sunk darker than its ground (" << drawn << " within, on " << ground << ")";
        }
    }
}

// The box, on the stage, around the pixels that a part of the display tree paints: those that change when it is
// hidden. Empty if it paints nothing there.
Rect paintedBy(const stage::Stage& stage, const std::vector<stage::Clip>& parts) {
    const auto painted = [&] { return settledPainting(stage); };
    const render::Image shown = painted();
    std::vector<bool> were;
    for (const stage::Clip& part : parts) were.push_back(part.visible()), part.hide();
    const render::Image hidden = painted();
    for (std::size_t index = 0; index < parts.size(); ++index) parts[index].setVisible(were[index]);
    int least = shown.width, most = -1, highest = shown.height, lowest = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (pixelsApart(shown.row(y)[x], hidden.row(y)[x]) <= 24) continue;
            least = std::min(least, x), most = std::max(most, x);
            highest = std::min(highest, y), lowest = std::max(lowest, y);
        }
    }
    if (most < 0) return {};
    return {double(least), double(highest), double(most - least + 1), double(lowest - highest + 1)};
}

// The box, on the stage, around the marks that a node and its children paint, within the windows that they are seen
// through: unseen hit areas, and light and shadow, are left out. A door seen through, as glass is, paints little that
// differs from what lies behind it, and is measured so.
Rect marksOnStage(const stage::Node& node) {
    const auto unseen = [](const movie::Paint& paint) {
        const auto clear = [](const std::vector<movie::ColorStop>& stops) {
            return std::ranges::all_of(stops, [](const movie::ColorStop& stop) { return stop.color.a == 0; });
        };
        if (const auto* color = std::get_if<movie::Color>(&paint)) return color->a == 0;
        if (const auto* linear = std::get_if<movie::LinearGradient>(&paint)) return clear(linear->stops);
        return clear(std::get<movie::RadialGradient>(paint).stops);
    };
    const auto ofShape = [&unseen](const auto& self, const movie::Shape& shape, const Matrix& matrix) -> Rect {
        Rect box;
        for (const movie::Mark& mark : shape.marks()) {
            if (const auto* group = std::get_if<movie::Group>(&mark)) {
                if (group->alpha > 0 && !group->intangible && group->shape)
                    box = box.united(self(self, *group->shape, matrix * group->matrix));
                continue;
            }
            if (const auto* fill = std::get_if<movie::Fill>(&mark); fill && unseen(fill->paint)) continue;
            if (const auto* stroke = std::get_if<movie::Stroke>(&mark); stroke && unseen(stroke->paint)) continue;
            box = box.united(matrix(movie::extentOf(mark)));
        }
        return box;
    };
    const auto walk = [&](const auto& self, const stage::Node& at, const Matrix& matrix) -> Rect {
        if (!at.visible || at.pose.alpha <= 0) return {};
        Rect box = at.shape ? ofShape(ofShape, *at.shape, matrix) : Rect{};
        for (const stage::NodePtr& child : at.children) box = box.united(self(self, *child, matrix * child->matrix()));
        const auto window = at.window();
        return window ? box.intersected(matrix(*window)) : box;
    };
    return walk(walk, node, node.matrixToStage());
}

// Every mark of what a door carries within a clip, at any depth: a prop may have more than one leaf that carries
// fittings, as a scale's two pans do.
std::vector<const stage::Node*> doorFittingsMarks(const stage::Node& node) {
    std::vector<const stage::Node*> marks;
    for (const stage::NodePtr& child : node.children) {
        if (child->name == doorFittingsName) marks.push_back(child.get());
        std::ranges::copy(doorFittingsMarks(*child), std::back_inserter(marks));
    }
    return marks;
}

// What a door carries, turning with it as it swings, lies within the door's face, each fitting by itself: a board
// wider than its door hung past its edges over the wall. The leaf that carries them is the one they are judged by,
// where a double door has two. A fitting set wholly beside the door is not on it.
TEST_P(LevelOnStage, EveryFittingOnADoorLiesWithinIt) {
    constexpr double margin = 5;  // stage pixels: a rim's stroke, or a badge's ring over a door's edge
    const auto clipOf = [](const stage::NodePtr& node) { return stage::Clip(node); };
    for (const Screen& screen : room.screens) {
        if (screen.kind == Screen::Kind::Scene) continue;
        for (const Fixture& fixture : screen.fixtures) {
            for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
                const stage::Clip clip = atRest(screen, fixture, fixture.phases[index].rest.frame);
                if (!clip) continue;
                for (const stage::Node* mark : doorFittingsMarks(*clip.node())) {
                    const stage::Node* carried = mark->parent;
                    const stage::Node* leaf = carried ? carried->parent : nullptr;
                    ASSERT_TRUE(leaf) << screen.label << "." << fixture.clip;
                    Rect face;
                    for (const stage::NodePtr& part : leaf->children)
                        if (part.get() != carried) face = face.united(marksOnStage(*part));
                    if (face.empty()) continue;
                    const Rect within = face.inset(-margin);
                    for (const stage::NodePtr& fitting : carried->children) {
                        if (!fitting->visible || fitting->pose.alpha <= 0) continue;
                        const Rect drawn = paintedBy(stage, {clipOf(fitting)});
                        if (drawn.empty() || !drawn.overlaps(face)) continue;
                        EXPECT_TRUE(within.x <= drawn.x && within.y <= drawn.y && within.right() >= drawn.right() &&
                                    within.bottom() >= drawn.bottom())
                            << screen.label << "." << fixture.clip << " in phase " << index + 1 << " draws "
                            << rectText(drawn) << " on its door " << rectText(face);
                    }
                }
            }
        }
    }
}

// How an item's picture lies in its slot: how many pixels of it spill past the slot's pocket, and how far the middle
// of what it shows stands from the pocket's middle, in pixels along each axis.
struct InPocket {
    int item = 0;
    int outside = 0;
    double offCentre = 0;
};

// A slot of the strip's list with each of its items in turn, painted alone. The pocket is the cell less its rim, as
// the strip draws it.
std::vector<InPocket> itemsInTheirPockets(const stage::Stage& stage, const stage::Clip& place) {
    const stage::Clip slot = place["mcContent.mcContainer.i2"];
    // Only the strip is painted.
    for (stage::Clip inner = slot; inner != place; inner = inner.parent())
        for (const stage::Clip& sibling : inner.parent().children())
            if (!sibling.contains(slot)) sibling.hide();
    const bool alongRow =
        std::abs(slot.toStage({1, 0}).y - slot.toStage({}).y) < std::abs(slot.toStage({1, 0}).x - slot.toStage({}).x) &&
        slot.positionOnStage().x < sideBarLeft;
    const StripShape& shape = alongRow ? stripInRow : stripInColumn;
    const Rect pocket = around({}, shape.cell.x, shape.cell.y).inset(alongRow ? 7 : 5, alongRow ? 5 : 7);
    const Point corner = slot.toStage(pocket.at(0, 0)), far = slot.toStage(pocket.at(1, 1));
    // What spills past the pocket is looked for as far as the slots beside it, on the strip's backing: the scene beside
    // it may move.
    const double reachX = far.x - corner.x, reachY = far.y - corner.y;
    const double left = std::max(corner.x - reachX, alongRow ? 0 : sideBarLeft + 2);
    const double top = std::max(corner.y - reachY, alongRow ? stripInRow.room.bottom() : 0);
    const double right = far.x + reachX, bottom = far.y + reachY;
    render::Painter painter{int(stageWidth), int(stageHeight)};
    const auto painted = [&] {
        for (int round = 0; round < 4; ++round) {
            painter.paint(stage);
            if (painter.settled()) break;
        }
        return painter.image();
    };
    slot.hide();
    const render::Image empty = painted();
    slot.show();
    std::vector<InPocket> items;
    for (int item = 1; item <= slot.frameCount(); ++item) {
        slot.gotoAndStop(item);
        const render::Image image = painted();
        InPocket lying{.item = item};
        int least = image.width, most = -1, highest = image.height, lowest = -1;
        for (int y = std::max(0, int(top)); y < std::min(image.height, int(bottom)); ++y) {
            for (int x = std::max(0, int(left)); x < std::min(image.width, int(right)); ++x) {
                if (pixelsApart(image.row(y)[x], empty.row(y)[x], true) <= 24) continue;
                least = std::min(least, x), most = std::max(most, x);
                highest = std::min(highest, y), lowest = std::max(lowest, y);
                // A pixel's width of smoothing round the pocket's edge is its own.
                if (x < corner.x - 1 || x > far.x + 1 || y < corner.y - 1 || y > far.y + 1) ++lying.outside;
            }
        }
        if (most >= 0) {
            const double middleX = (least + most + 1) / 2.0, middleY = (highest + lowest + 1) / 2.0;
            lying.offCentre =
                std::max(std::abs(middleX - (corner.x + far.x) / 2), std::abs(middleY - (corner.y + far.y) / 2));
        }
        items.push_back(lying);
    }
    return items;
}

// The items whose picture spills past its pocket, by how many pixels.
std::vector<std::pair<int, int>> itemsOutOfTheirPockets(const stage::Stage& stage, const stage::Clip& place) {
    std::vector<std::pair<int, int>> spilt;
    for (const InPocket& lying : itemsInTheirPockets(stage, place))
        if (lying.outside > 0) spilt.push_back({lying.item, lying.outside});
    return spilt;
}

// The items whose picture stands to one side of its pocket, nearer one edge than the other, and by how many pixels.
constexpr double offCentreAllowed = 3;  // faint light and shade, which the measure does not see, may lean one way
std::vector<std::pair<int, double>> itemsOffCentre(const stage::Stage& stage, const stage::Clip& place) {
    std::vector<std::pair<int, double>> aside;
    for (const InPocket& lying : itemsInTheirPockets(stage, place))
        if (lying.offCentre > offCentreAllowed) aside.push_back({lying.item, lying.offCentre});
    return aside;
}

// Once an item has landed in the strip, its picture lies within its slot's pocket, clear of the slots beside it, and
// in the pocket's middle, with as much room on one side as on the other.
TEST_P(BuiltLevel, EveryItemStaysWithinItsSlot) {
    const movie::Movie movie = GetParam().draw();
    const Room room = GetParam().room();
    stage::Stage stage;
    const stage::Clip root = stage.root().add(movie.root, "movie");
    const stage::Clip container = root.find("gamecontainer");
    const stage::Clip gameMc = (container ? container : root)["gameMc"];
    gameMc.gotoAndStop(room.screens.front().label);
    EXPECT_THAT(itemsOutOfTheirPockets(stage, gameMc), testing::IsEmpty()) << "(item, pixels past its pocket)";
    EXPECT_THAT(itemsOffCentre(stage, gameMc), testing::IsEmpty()) << "(item, pixels from its pocket's middle)";
}

// Where a tool works on a place, what of it the place's clip holds: the tool as it is first set down, and as it stands
// once its work is done (`toolAtWorkName`); and the place's outline, or the work that carries it.
struct ToolAtWork {
    Pose first, done;
    Rect extent;  // the tool's picture, in its own units
    const movie::Placement* outline = nullptr;
    const movie::Placement* work = nullptr;
};

// The tools at work from `from` to `to` in a timeline and in the unnamed clips that only group its picture.
void toolsAtWork(const movie::Timeline& timeline, int from, int to, std::vector<ToolAtWork>& found) {
    const auto shown = [&](const movie::Placement& part, std::string_view name) {
        return part.name == name && part.firstFrame <= from && part.lastFrame >= from;
    };
    for (const movie::Placement& done : timeline.children) {
        if (done.name == toolAtWorkName && done.firstFrame > from && done.firstFrame <= to) {
            const auto* picture = std::get_if<movie::ShapePtr>(&done.symbol);
            if (!picture) continue;
            const Rect extent = (*picture)->extent();
            const auto tool = std::ranges::find_if(timeline.children, [&](const movie::Placement& part) {
                const auto* shape = std::get_if<movie::ShapePtr>(&part.symbol);
                return part.name.empty() && shape && (*shape)->extent() == extent && part.firstFrame > from &&
                       part.firstFrame <= done.firstFrame && part.lastFrame >= done.firstFrame;
            });
            if (tool == timeline.children.end()) continue;
            ToolAtWork at{
                .first = tool->poseAt(tool->firstFrame), .done = done.poseAt(done.firstFrame), .extent = extent};
            for (const movie::Placement& part : timeline.children) {
                if (shown(part, wantedName)) at.outline = &part;
                if (shown(part, emptyPlaceName)) at.work = &part;
            }
            found.push_back(at);
        }
        const auto* inner = std::get_if<movie::TimelinePtr>(&done.symbol);
        if (inner && done.name.empty() && done.synced) toolsAtWork(**inner, from, to, found);
    }
}

// A tool at work is set down where its place lies, as turned as the place's outline, and stands there again once its
// work is done: set down off its place, shears cut the air below and left of their outline, and a tool held otherwise
// than its outline read as a miss.
TEST_P(LevelOnStage, EveryToolStartsOnItsPlaceAndComesBackToIt) {
    for (const Screen& screen : room.screens) {
        if (screen.kind == Screen::Kind::Scene) continue;
        gameMc.gotoAndStop(screen.label);
        for (const Fixture& fixture : screen.fixtures) {
            const stage::Clip clip = gameMc.find(fixture.clip);
            const movie::Timeline* timeline = clip ? timelineOf(movie, root, clip) : nullptr;
            if (!timeline) continue;
            for (const Phase& phase : fixture.phases) {
                const auto* drop = std::get_if<Drop>(&phase.task);
                if (!drop) continue;
                std::vector<ToolAtWork> tools;
                toolsAtWork(*timeline, phase.rest.frame, phase.end(), tools);
                for (const ToolAtWork& tool : tools) {
                    for (const auto& [when, pose] : {std::pair{"set down", tool.first}, {"done", tool.done}}) {
                        const Point middle = pose.matrix()(tool.extent.centre());
                        const std::string where = screen.label + "." + fixture.clip + " " + drop->flag + ", " + when;
                        if (tool.outline) {
                            const Pose outline = tool.outline->poseAt(phase.rest.frame);
                            const auto* shape = std::get_if<movie::ShapePtr>(&tool.outline->symbol);
                            ASSERT_TRUE(shape);
                            EXPECT_NEAR(std::remainder(pose.rotation - outline.rotation, 360), 0, 1)
                                << where << ": turned otherwise than its outline";
                            EXPECT_TRUE(outline.matrix()((*shape)->extent()).contains(middle))
                                << where << ": off its outline";
                        } else if (tool.work) {
                            const auto* work = std::get_if<movie::ShapePtr>(&tool.work->symbol);
                            ASSERT_TRUE(work);
                            EXPECT_TRUE(
                                tool.work->poseAt(phase.rest.frame).matrix()((*work)->extent()).contains(middle))
                                << where << ": off the work that its outline is drawn on";
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BuiltLevel, testing::ValuesIn(built),
                         [](const auto& instance) { return instance.param.name; });
INSTANTIATE_TEST_SUITE_P(Every, LevelOnStage, testing::ValuesIn(built),
                         [](const auto& instance) { return instance.param.name; });

// The measures above find a picture drawn too large for its pocket, in either layout of the strip; and the strip
// centres a wide one by what it shows, though it is drawn to one side of the square it is touched in, as a stock
// item's is.
TEST(ItemsOutOfTheirPockets, FindAPictureTooLargeForItsSlot) {
    const art::Picture fits = art::Picture().fill(art::box(around({}, 80, 80)), art::rgb(0xC03020));
    const art::Picture tooLarge = art::Picture().fill(art::box(around({}, 130, 130)), art::rgb(0xC03020));
    const art::Picture wideToOneSide =
        art::Picture().hitArea(art::box(around({}, 100, 100))).fill(art::box({-50, -10, 88, 20}), art::rgb(0xC03020));
    for (const StripLayout layout : {StripLayout::Column, StripLayout::Row}) {
        stage::Stage stage;
        const stage::Clip strip =
            stage.root().add(inventoryStrip({fits, tooLarge, wideToOneSide}, layout).timeline(), "strip");
        EXPECT_THAT(itemsOutOfTheirPockets(stage, strip), testing::ElementsAre(testing::Pair(2, testing::Gt(0))));
        EXPECT_THAT(itemsOffCentre(stage, strip), testing::IsEmpty());
    }
}

// A scrap of paper with three ruled lines, written from `top` down, and a blot of ink if asked, as the stage shows it.
render::Image scrap(double top, bool blotted) {
    art::Picture paper = art::Picture()
                             .fill(art::box({0, 0, 90, 90}), art::rgb(0xE8DCC0))
                             .add(art::handwriting({8, top, 74, 30}, 3, art::rgb(0x302418, 0.6)));
    if (blotted) paper.fill(art::circle({60, 66}, 7), art::rgb(0x302418, 0.6));
    art::ClipArt clip;
    clip.put(paper);
    stage::Stage stage;
    stage.root().add(clip.timeline(), "scrap");
    render::Painter painter{int(stageWidth), int(stageHeight)};
    painter.paint(stage);
    return cropped(painter.image(), {0, 0, 90, 90});
}

// Scraps that differ only by where their lines run look alike; a mark of one's own tells them apart.
TEST(PicturesOfABoard, AreToldApartByTheirMarksAndNotByTheirRuledLines) {
    EXPECT_LE(unlike(scrap(10, false), scrap(40, false)), alike);
    EXPECT_LE(unlike(scrap(10, false), scrap(24, false)), alike);
    EXPECT_GT(unlike(scrap(10, true), scrap(40, false)), alike);
    EXPECT_GT(unlike(scrap(10, true), scrap(10, false)), alike);
}

// The faces of a kit's dial of these symbols that look alike, on a stage of its own, the dial so many pixels wide.
std::vector<std::string> alikeOnADial(const art::Symbols& symbols, double width) {
    const art::ClipArt clip = dialClip(symbols, DialStyle::Form::Drum, art::brass);
    stage::Stage stage;
    const stage::Clip dial = stage.root().add(clip.timeline(), "dial");
    dial.setPose({.x = 400, .y = 240, .scaleX = width / 100, .scaleY = width / 100});
    return alikeFaces(stage, dial, clip.timeline().get(), dial.frameCount() - 1);
}

// The same for a wheel far wider than the arrow that it turns, and the knob on its rim that goes round with it.
std::vector<std::string> alikeOnAWheel(double width) {
    const art::Symbols arrows = art::arrows(8);
    art::ClipArt clip(static_cast<int>(arrows.size()) + 1);
    clip.put(art::Picture().ball({}, 300, art::oak, 4).ball({}, 60, art::paper, 2));
    for (int frame = 1; frame <= std::ssize(arrows); ++frame) {
        clip.put(arrows[frame - 1]).on(frame).at({}, 0.5);
        clip.put(art::Picture().ball({}, 20, art::marble)).on(frame).at(polar(280, 45.0 * frame), 1);
    }
    stage::Stage stage;
    const stage::Clip wheel = stage.root().add(clip.timeline(), "wheel");
    wheel.setPose({.x = 400, .y = 240, .scaleX = width / 600, .scaleY = width / 600});
    return alikeFaces(stage, wheel, clip.timeline().get(), wheel.frameCount() - 1);
}

// A dial's faces are told apart as the stage shows them: the strokes of a tally are its own, not ruled lines; an
// arrow counts for as much in a wide wheel as on a small dial; and faces drawn too small to be read look alike.
TEST(FacesOfADial, AreToldApartAsTheStageShowsThem) {
    EXPECT_THAT(alikeOnADial(art::tallies(6), 30), testing::IsEmpty());
    EXPECT_THAT(alikeOnAWheel(300), testing::IsEmpty());
    EXPECT_THAT(alikeOnADial(art::moonPhases(8), 80), testing::IsEmpty());
    EXPECT_THAT(alikeOnADial(art::moonPhases(8), 18), testing::Not(testing::IsEmpty()));
}

// A half moon and a gibbous one were taken for each other on a doll's base, where a clue shows the phases about 30
// wide, and a crescent and a gibbous moon of six on a lock's list: the edge of the light reads there, straight or
// bowed, for the waxing moon and the waning one.
TEST(FacesOfADial, MoonPhasesAreToldApartAsSmallAsAClueShowsThem) {
    for (const int count : {6, 8})
        for (const double width : {28.0, 32.0, 36.0})
            EXPECT_THAT(alikeOnADial(art::moonPhases(count), width), testing::IsEmpty()) << count << " at " << width;
}

// Holvane and Prandel levels name their save files after their case and number, as "pd2.conf".
TEST(HolvaneAndPrandelLevels, SaveUnderTheirCaseAndNumber) {
    for (const Built& level : built) {
        const std::string name = level.name;
        if (name.starts_with("hv") || name.starts_with("pd")) {
            EXPECT_EQ(level.room().saveFile, name + ".conf");
        }
    }
}

// Whether a pointing hand, the one for a tap or the one for an opening, is drawn anywhere within the clip; with
// `shownOnly`, only one that shows as it stands, and not one hidden within a part that is not shown.
bool carriesACue(const stage::Clip& clip, bool shownOnly) {
    for (const stage::Clip& child : clip.children()) {
        if (shownOnly && !child.visible()) continue;
        if (child.name() == openingCueName || child.name() == tapCueName || carriesACue(child, shownOnly)) return true;
    }
    return false;
}

// A paper, a case or a photo that an item's own view makes something of at a tap says so, by the pointing hand at once
// or once the player hesitates: a view with nothing on it that asks for a tap was taken for a blank.
TEST_P(LevelOnStage, EveryInnerViewOpenedByATapHasItsCue) {
    for (const Screen& screen : room.screens) {
        if (screen.kind != Screen::Kind::InnerView) continue;
        for (const Fixture& fixture : screen.fixtures) {
            if (fixture.phases.empty()) continue;
            const Phase& first = fixture.phases.front();
            if (!std::holds_alternative<Click>(first.task) || !first.needs.empty()) continue;
            const stage::Clip clip = atRest(screen, fixture, first.rest.frame);
            ASSERT_TRUE(clip) << screen.label << "." << fixture.clip;
            EXPECT_TRUE(carriesACue(clip, false)) << screen.label << "." << fixture.clip;
        }
    }
}

// The flags that a lock, a puzzle or a badge waits for as the clue that it needs, and those that give them.
std::set<std::string> clueFlags(const Room& room) {
    std::set<std::string> clues;
    for (const auto& [screen, fixture, phase] : phasesOf(room)) {
        for (const Needs& needs : {phase.clue(), phase.badgeClue()})
            clues.insert(needs.flags.begin(), needs.flags.end());
        if (const auto* solve = std::get_if<Solve>(&phase.task))
            clues.insert(solve->goalFound.flags.begin(), solve->goalFound.flags.end());
    }
    std::vector<Derived> derived = room.derived;
    for (const Screen& screen : room.screens) {
        derived.insert(derived.end(), screen.marksOnce.begin(), screen.marksOnce.end());
        derived.insert(derived.end(), screen.reveals.begin(), screen.reveals.end());
    }
    for (std::size_t before = 0; before != clues.size();) {
        before = clues.size();
        for (const Derived& given : derived)
            if (clues.contains(given.flag)) clues.insert(given.from.flags.begin(), given.from.flags.end());
    }
    return clues;
}

// A paper, a board or a photo in a view, whose first tap opens or turns it to show a clue, cues that tap from the very
// first frame on which it is seen, whether or not it is the view's own prop: a page that waited for the player to
// hesitate before it asked for the tap was taken for a blank, and passed by for minutes.
TEST_P(LevelOnStage, EveryCluePaperCuesItsTapAtOnce) {
    const std::set<std::string> clues = clueFlags(room);
    for (const Screen& screen : room.screens) {
        if (screen.kind == Screen::Kind::Scene) continue;
        for (const Fixture& fixture : screen.fixtures) {
            if (fixture.phases.empty()) continue;
            const Phase& first = fixture.phases.front();
            const auto* click = std::get_if<Click>(&first.task);
            if (!click || !click->target.empty() || !first.needs.empty() || !clues.contains(click->flag)) continue;
            const stage::Clip clip = atRest(screen, fixture, first.rest.frame);
            ASSERT_TRUE(clip) << screen.label << "." << fixture.clip;
            EXPECT_TRUE(carriesACue(clip, true)) << screen.label << "." << fixture.clip;
        }
    }
}

// The pointing hands within a clip that show as it stands, or would show once the player hesitates: each hidden at
// most itself, within parts that are shown.
void cuesWithin(const stage::Clip& clip, std::vector<stage::Clip>& cues) {
    for (const stage::Clip& child : clip.children()) {
        if (child.name() == openingCueName || child.name() == tapCueName)
            cues.push_back(child);
        else if (child.visible())
            cuesWithin(child, cues);
    }
}

// Whether a node or what it holds is seen painted at a point on the stage, within the windows that it is seen through:
// unseen hit areas, light and shadow, and the cues and shines laid over a thing, are not.
bool paintsAt(const stage::Node& node, Point onStage) {
    if (!node.visible || node.pose.alpha <= 0) return false;
    if (node.name == tapCueName || node.name == openingCueName || node.name == offerShineName) return false;
    const Matrix matrix = node.matrixToStage();
    if (!matrix.invertible()) return false;
    const Point local = matrix.inverted()(onStage);
    if (const auto window = node.window(); window && !window->contains(local)) return false;
    if (node.shape && node.shape->paintedAt(local)) return true;
    return std::ranges::any_of(node.children, [&](const stage::NodePtr& child) { return paintsAt(*child, onStage); });
}

// The fingertip of every tap cue lies on the drawing of the thing that it cues, on each frame where the thing rests
// and on the last, where what it has been made into lies to be taken: a hand over the middle of a tool lying on a
// diagonal pointed at empty ground, and the player tapped the tool itself and wondered what the hand meant.
TEST_P(LevelOnStage, EveryTapCueStandsOnItsThing) {
    for (const Screen& screen : room.screens) {
        for (const Fixture& fixture : screen.fixtures) {
            if (fixture.phases.empty() || fixture.clip.empty()) continue;
            gameMc.gotoAndStop(screen.label);
            const stage::Clip clip = gameMc.find(fixture.clip);
            if (!clip || !clip.showing()) continue;
            std::set<int> frames{fixture.phases.back().end()};
            for (const Phase& phase : fixture.phases) frames.insert(phase.rest.frame);
            for (const int frame : frames) {
                clip.gotoAndStop(frame);
                std::vector<stage::Clip> cues;
                cuesWithin(clip, cues);
                for (const stage::Clip& cue : cues)
                    EXPECT_TRUE(paintsAt(*clip.node(), cue.positionOnStage()))
                        << screen.label << "." << cue.path() << " on frame " << frame << " at "
                        << cue.positionOnStage().x << "," << cue.positionOnStage().y;
            }
        }
    }
}

namespace fitted {

// The box on the stage of what a node and what it holds paint, as they are shown.
Rect paintedBox(const stage::Node& node) {
    if (!node.visible || node.pose.alpha <= 0) return {};
    Rect box;
    if (node.shape) {
        const Matrix matrix = node.matrixToStage();
        const Rect own = node.shape->bounds();
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const Point corner : {own.at(0, 0), own.at(1, 0), own.at(0, 1), own.at(1, 1)}) {
            const Point seen = matrix(corner);
            left = std::min(left, seen.x), top = std::min(top, seen.y);
            right = std::max(right, seen.x), bottom = std::max(bottom, seen.y);
        }
        box = {left, top, right - left, bottom - top};
    }
    for (const stage::NodePtr& child : node.children) box = box.united(paintedBox(*child));
    return box;
}

// How opaque a node is seen, with the fading of all that holds it.
double seenAlpha(const stage::Node& node) {
    return node.pose.alpha * (node.parent ? seenAlpha(*node.parent) : 1);
}

void fittedWithin(const stage::Clip& clip, std::vector<stage::Clip>& found) {
    for (const stage::Clip& child : clip.children()) {
        if (child.name() == fittedName)
            found.push_back(child);
        else
            fittedWithin(child, found);
    }
}

// The share of the box whose pixels the clip changes, as the stage is painted now.
double paintedShare(const stage::Stage& stage, const stage::Clip& clip, const Rect& box) {
    const render::Image with = settledPainting(stage);
    const bool shown = clip.visible();
    clip.setVisible(false);
    const render::Image without = settledPainting(stage);
    clip.setVisible(shown);
    const Rect within = box.intersected(stageRect);
    int changed = 0, all = 0;
    for (int y = int(within.y); y < int(within.bottom()); ++y)
        for (int x = int(within.x); x < int(within.right()); ++x, ++all)
            changed += pixelsApart(with.row(y)[x], without.row(y)[x]) > 24;
    return all == 0 ? 0 : double(changed) / all;
}

struct Seen {
    Rect box;
    double share = 0;
    bool onADoor = false;
};

// Whether the node rides on a leaf that swings or slides, a door that carries what is fitted on it.
bool onADoor(const stage::Node& node) {
    for (const stage::Node* holder = node.parent; holder; holder = holder->parent)
        if (std::ranges::any_of(holder->children,
                                [](const stage::NodePtr& child) { return child->name == doorFittingsName; }))
            return true;
    return false;
}

// What is set in its places, as a fixture's clip stands on that frame: each fitted item that shows, where, and how
// much of its box it paints.
std::vector<Seen> setIn(const stage::Stage& stage, const stage::Clip& clip) {
    std::vector<stage::Clip> found;
    fittedWithin(clip, found);
    std::vector<Seen> seen;
    for (const stage::Clip& item : found) {
        const auto node = item.node();
        if (!item.showing() || seenAlpha(*node) < 0.9) continue;
        const Rect box = paintedBox(*node);
        if (box.empty()) continue;
        // What is set in after it may lie over it, as a tape over a wire: it is measured as if they were not there.
        std::vector<stage::Clip> others;
        for (const stage::Clip& other : found)
            if (!(other == item) && other.visible()) others.push_back(other);
        for (const stage::Clip& other : others) other.setVisible(false);
        seen.push_back({box, paintedShare(stage, item, box), onADoor(*node)});
        for (const stage::Clip& other : others) other.setVisible(true);
    }
    return seen;
}

double overlap(const Rect& one, const Rect& other) {
    const Rect both = one.intersected(other);
    return both.empty() ? 0 : both.w * both.h / std::min(one.w * one.h, other.w * other.h);
}

// The fixtures where what is set in a place goes again, or is hidden by what follows, as the level means it to.
const std::set<std::string> goesAgain{
    "qo11 iner10.petrolcan3",  // the funnel in the spout goes with the empty can as it is made into the filled one
    "zik15 iner7.iner7mc",     // the wire under its tape goes into the mended cord that the cut one is made into
    "zik19 iner5.fire",        // the cylinder and the fire stick go into the lit torch that the empty one is made into
    "zik19 iner8.key",         // the rod goes with the box that the torch cuts open, which becomes the key it held
    "zik34 iner6.finaltest",   // each sample in turn stands in the stand, and hides most of it
};

}  // namespace fitted

// An item set in its place stays there, drawn as it was, through every later phase of its thing, on the view and on
// its scene's copy: a fuse fitted beside a rack rode on the rack's front, and went with it as the front gave way, and
// the player wondered whether it had been used up. Where the level means it to go, it is seen to go.
TEST_P(BuiltLevel, EveryFittedItemStaysInItsPlace) {
    const Room room = resolved(GetParam().room());
    const movie::Movie movie = GetParam().draw();
    stage::Stage stage;
    const auto [root, gameMc] = onStageAtItsSize(stage, movie);
    for (const Screen& screen : room.screens) {
        for (const Fixture& fixture : screen.fixtures) {
            if (fixture.phases.empty() || fixture.clip.empty()) continue;
            if (fitted::goesAgain.contains(std::string(GetParam().name) + " " + screen.label + "." + fixture.clip))
                continue;
            std::set<int> frames{fixture.phases.back().end()};
            for (const Phase& phase : fixture.phases) frames.insert(phase.rest.frame);
            std::vector<std::string> shownOn{screen.label};
            if (screen.kind == Screen::Kind::CloseUp && !screen.back.empty()) shownOn.push_back(screen.back);
            for (const std::string& label : shownOn) {
                gameMc.gotoAndStop(label);
                const stage::Clip clip = gameMc.find(fixture.clip);
                if (!clip || !clip.showing()) continue;
                std::vector<std::pair<int, fitted::Seen>> before;
                for (const int frame : frames) {
                    clip.gotoAndStop(frame);
                    const std::vector<fitted::Seen> now = fitted::setIn(stage, clip);
                    for (const auto& [since, was] : before) {
                        // What is fitted on a door goes with it as it swings open, and is seen to go.
                        if (was.onADoor) continue;
                        const bool stays = std::ranges::any_of(now, [&](const fitted::Seen& is) {
                            return fitted::overlap(is.box, was.box) > 0.5 && is.share >= 0.5 * was.share;
                        });
                        EXPECT_TRUE(stays)
                            << label << "." << fixture.clip << ": the item set in at " << was.box.x << "," << was.box.y
                            << " on frame " << since << " is gone on frame " << frame;
                    }
                    for (const fitted::Seen& is : now) {
                        const bool known = std::ranges::any_of(
                            before, [&](const auto& was) { return fitted::overlap(is.box, was.second.box) > 0.5; });
                        if (!known && is.share > 0.05) before.emplace_back(frame, is);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantorels::levels
