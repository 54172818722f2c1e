#include "playtest/frame_watch.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/places/place.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/room.h"
#include "levels/common/strip_layout.h"
#include "playtest/failure.h"
#include "render/rasterise.h"
#include "render/snapshot.h"

namespace vantorels::playtest {
namespace {

using art::viewRect;
using stage::Node;

// The gold rule round the dark cloth that a view without a backdrop lies on, and the colour of that cloth.
constexpr Rect clothRule = viewRect.inset(22, 60);
constexpr movie::Color clothColour = movie::rgb(0x14100F);
// How far a thing may reach past its frame, as a stroke does, and by how much a pixel past it may change what lies
// beneath and go unseen, as a soft shadow on the cloth does.
constexpr double slack = 3;
constexpr int unseen = 24;

// The first plain fill that a shape paints, looked for through the groups that hold it.
const movie::Fill* firstFill(const movie::Shape& shape) {
    if (shape.marks().empty()) return nullptr;
    const movie::Mark& first = shape.marks().front();
    if (const auto* group = std::get_if<movie::Group>(&first)) return firstFill(*group->shape);
    return std::get_if<movie::Fill>(&first);
}

bool onCloth(const Node& dressing) {
    if (!dressing.shape) return false;
    const movie::Fill* ground = firstFill(*dressing.shape);
    const auto* colour = ground ? std::get_if<movie::Color>(&ground->paint) : nullptr;
    return colour && *colour == clothColour && ground->path.bounds() == viewRect;
}

// The screen's own clip among the level clip's children: the one that holds the screen's controls.
const Node* screenNode(const Node& level) {
    for (const auto& child : level.children) {
        if (!child->visible || !child->name.empty()) continue;
        const auto control = [](const auto& inner) { return inner->name == levels::noHintName; };
        if (std::ranges::any_of(child->children, control)) return child.get();
    }
    return nullptr;
}

// Signs laid over the view, as its controls are, which may reach over the frame: the hand that says where to tap, and
// the light round a thing to take, whose thing is held to the frame by itself.
bool cue(const Node& node) {
    return node.name == levels::tapCueName || node.name == levels::openingCueName ||
           node.name == levels::offerShineName;
}

// The branch as one shape, in its own coordinates, as the painter shows it, less its cues.
movie::ShapePtr pictureOf(const Node& node) {
    std::vector<movie::Mark> marks;
    if (node.shape) marks.emplace_back(movie::Group{node.shape});
    for (const auto& child : node.children)
        if (child->visible && !cue(*child))
            marks.emplace_back(movie::Group{pictureOf(*child), child->matrix(), child->pose.alpha});
    const movie::ShapePtr content = std::make_shared<movie::Shape>(std::move(marks));
    const std::optional<Rect> window = node.window();
    if (!window) return content;
    return std::make_shared<movie::Shape>(
        std::vector<movie::Mark>{movie::Group{.shape = content, .clip = render::outlineOf(*window)}});
}

// What has changed in the branch since it was last looked at, as far as it can be seen: which children show, at
// which frame, where.
void printOf(const Node& node, std::size_t& print) {
    const auto mix = [&print](std::size_t value) { print ^= value + 0x9E3779B97F4A7C15 + (print << 6) + (print >> 2); };
    for (const auto& child : node.children) {
        mix(child->visible);
        if (!child->visible) continue;
        mix(std::hash<const void*>{}(child->shape.get()));
        mix(child->frame);
        mix(std::hash<double>{}(child->pose.alpha));
        const Matrix matrix = child->matrix();
        for (const double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty})
            mix(std::hash<double>{}(value));
        printOf(*child, print);
    }
}

// What of the content, at a pixel a unit, can be seen past the frame by more than the slack, where the player would see
// it over the ground: how many pixels, and the box round them. `seen` is what of the screen the stage shows.
struct Past {
    int pixels = 0;
    Rect box;
};

Past pixelsPast(const movie::ShapePtr& content, const movie::ShapePtr& ground, const Rect& frame, const Rect& seen) {
    const Rect inner = frame.inset(-slack);
    const Rect drawn = content->extent().intersected(seen);
    if (drawn.empty() || drawn.united(inner) == inner) return {};
    const movie::Shape over({movie::Group{ground}, movie::Group{content}});
    Past past;
    // The bands of what it paints that lie above, below, left and right of the frame.
    const Rect bands[] = {{drawn.x, drawn.y, drawn.w, inner.y - drawn.y},
                          {drawn.x, inner.bottom(), drawn.w, drawn.bottom() - inner.bottom()},
                          {drawn.x, inner.y, inner.x - drawn.x, inner.h},
                          {inner.right(), inner.y, drawn.right() - inner.right(), inner.h}};
    for (const Rect& band : bands) {
        const Rect area = band.intersected(drawn);
        if (area.w < 0.5 || area.h < 0.5) continue;
        const int width = int(std::ceil(area.w)), height = int(std::ceil(area.h));
        const Rect pixels{area.x, area.y, double(width), double(height)};
        const render::Image bare = render::rasterise(*ground, pixels, width, height);
        const render::Image image = render::rasterise(over, pixels, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t one = image.row(y)[x], other = bare.row(y)[x];
                int apart = 0;
                for (int channel = 0; channel < 32; channel += 8)
                    apart = std::max(apart, std::abs(int(one >> channel & 255) - int(other >> channel & 255)));
                if (apart <= unseen) continue;
                ++past.pixels;
                const Rect pixel{area.x + x, area.y + y, 1, 1};
                past.box = past.box.w > 0 ? past.box.united(pixel) : pixel;
            }
    }
    return past;
}

// What a look at one screen holds every branch to.
struct Frame {
    movie::ShapePtr ground;  // the backdrop, on the screen
    Rect rule;               // what the screen's content keeps within, on the screen
    Rect seen;               // what of the screen the stage shows, clear of the side bar
};

Past pixelsPast(const Node& node, const Matrix& toScreen, const Frame& frame) {
    const movie::ShapePtr placed =
        std::make_shared<movie::Shape>(std::vector<movie::Mark>{movie::Group{pictureOf(node), toScreen}});
    return pixelsPast(placed, frame.ground, frame.rule, frame.seen);
}

std::string said(const std::string& what, const Past& past) {
    const auto at = [](double value) { return std::to_string(int(std::round(value))); };
    return what + " (" + std::to_string(past.pixels) + " pixels, from " + at(past.box.x) + "," + at(past.box.y) +
           " to " + at(past.box.right()) + "," + at(past.box.bottom()) + ")";
}

// The named clips of the branch, innermost first, that are seen past the frame: the ones to mend.
void culprits(const Node& node, const Matrix& toScreen, const Frame& frame, const std::string& path,
              std::vector<std::string>& found) {
    const std::size_t before = found.size();
    for (const auto& child : node.children) {
        if (!child->visible || cue(*child)) continue;
        culprits(*child, toScreen * child->matrix(), frame,
                 child->name.empty() ? path : path + (path.empty() ? "" : ".") + child->name, found);
    }
    if (found.size() != before || node.name.empty()) return;
    if (const Past past = pixelsPast(node, toScreen, frame); past.pixels > 0)
        found.push_back(said("'" + path + "'", past));
}

}  // namespace

void FrameWatch::look() {
    const levels::Screen* screen = view_.screen();
    if (!screen || !view_.inPlay()) return;
    const Node* node = screenNode(*game_.level().node());
    if (!node || node->children.empty()) return;
    std::size_t print = std::hash<std::string>{}(screen->label);
    printOf(*node, print);
    if (!seen_.insert(print).second) return;

    // A view on the cloth keeps within its rule; any other screen within its own room, where the stage shows it.
    const Node& dressing = *node->children.front();
    const bool cloth = screen->kind != levels::Screen::Kind::Scene && onCloth(dressing);
    const levels::StripShape& strip = levels::shapeOf(view_.room().options.strip);
    const Rect shown = strip.sceneScale == 1 ? Rect{0, 0, levels::sideBarLeft, stageHeight}
                                             : Rect{0, 0, stageWidth, strip.room.bottom()};
    const Frame frame{.ground = std::make_shared<movie::Shape>(
                          std::vector<movie::Mark>{movie::Group{render::snapshotOf(dressing), dressing.matrix()}}),
                      .rule = cloth ? clothRule : viewRect,
                      .seen = node->matrixToStage().inverted()(shown)};
    // What the screen shows over its backdrop, less the controls that every screen of its kind has in one place.
    std::vector<const Node*> layers;
    for (auto layer = node->children.begin() + 1; layer != node->children.end() && (*layer)->name.empty(); ++layer)
        if ((*layer)->visible) layers.push_back(layer->get());
    std::vector<std::string> found;
    for (const Node* layer : layers) {
        const Past past = pixelsPast(*layer, layer->matrix(), frame);
        if (past.pixels == 0) continue;
        const std::size_t before = found.size();
        culprits(*layer, layer->matrix(), frame, "", found);
        if (found.size() == before) found.push_back(said("its own picture", past));
    }
    if (found.empty()) return;
    std::string names;
    for (const std::string& one : found) names += (names.empty() ? "" : ", ") + one;
    const std::string fault =
        "'" + screen->label + "' shows past " + (cloth ? "the rule of its cloth" : "its own room") + ": " + names;
    throw Failure(fault);
}

}  // namespace vantorels::playtest
