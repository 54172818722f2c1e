// A still picture, drawn from back to front. It is a value: copy it, add to it, put it into another.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/material.h"
#include "art/paths.h"

namespace vantorels::art {

using movie::Align;
using movie::Face;
using movie::TextStyle;

class Picture {
public:
    // ---- Plain marks

    Picture& fill(Path path, Paint paint);
    Picture& stroke(Path path, Paint paint, double width);
    Picture& outlined(const Path& path, Paint paint, double outline = 2);
    // Digits and signs. Words belong in the table of texts.
    Picture& text(std::string text, const Rect& area, const TextStyle& style = {});

    // ---- Things of a material, shaded and with a dark outline

    Picture& solid(const Path& path, const Material& material, double outline = 2);
    Picture& ball(Point centre, double radius, const Material& material, double outline = 1.5);
    Picture& column(const Path& path, const Material& material, double outline = 2);
    Picture& roller(const Path& path, const Material& material, double outline = 2);
    // A raised plate with a lit edge, and a hollow with a shaded one.
    Picture& plate(const Rect& area, const Material& material, double cornerRadius = 0, double outline = 2);
    Picture& recess(const Rect& area, const Material& material, double cornerRadius = 0, double outline = 1.5);
    // An icon as large as fits the area: as a thing, or as a flat sign in one colour.
    Picture& icon(std::string_view name, const Rect& area, const Material& material);
    Picture& icon(std::string_view name, const Rect& area, Color color);

    // ---- Light and shade, which are never touched

    Picture& glow(const Rect& area, Color color);  // an ellipse that fades to nothing at its rim
    Picture& contactShadow(Point foot, double width);
    Picture& dropShadow(const Path& path, double depth = 5);
    Picture& overlay(const Picture& picture, const Pose& pose = {});

    // ---- Other pictures

    // A template only so that it gives way to the next when both fit, as they do in add(picture, {x, y}).
    template <typename = void>
    Picture& add(const Picture& picture, const Pose& pose = {}) {
        return addPosed(picture, pose);
    }
    Picture& add(const Picture& picture, Point at, double scale = 1, double rotation = 0);
    Picture& fit(const Picture& picture, const Rect& area);
    Picture& within(Path clip, const Picture& picture, const Pose& pose = {});

    // Unseen, but touched.
    Picture& hitArea(Path path);
    // A shape drawn already, such as one frame of a clip.
    Picture& add(movie::ShapePtr shape, const Matrix& matrix, double alpha = 1, std::optional<Path> clip = {});

    bool empty() const { return marks_.empty(); }
    // Whether it holds the outline of an item drawn to say that the item is wanted where it stands. A picture put into
    // another passes this on; its silhouette does not.
    bool outlinesAnItem() const { return outlinesAnItem_; }
    // The whole picture is such an outline.
    Picture& outliningAnItem() {
        outlinesAnItem_ = true;
        outlineAt_ = Pose{};
        bareMarks_.clear();
        return *this;
    }
    // Where the first item that it outlines lies in it: as far, as large and as turned as that outline was put in.
    // Passed on as the grip is.
    const std::optional<Pose>& outlineAt() const { return outlineAt_; }
    // The picture as it stands once the items it outlines have come: everything but their outlines.
    Picture withoutOutlines() const;
    // Where a tool takes hold of what it works on, such as a spanner's jaw, or where work is taken hold of, such as
    // the bolt that a spanner turns. A picture put into another that has none passes it on, moved as it is put.
    const std::optional<Point>& grip() const { return grip_; }
    Picture& gripping(Point at) {
        grip_ = at;
        return *this;
    }
    // Where a thing hangs from a hook, such as a key's bow or a lantern's handle; passed on as the grip is.
    // A loose fitting's working face, such as a button's cap, as it lies in the picture. The place that waits for
    // such a fitting is a socket for its face on a wired seat: the outline of the whole of it, a face over a stem and
    // two wires, reads as something else. Passed on as the grip is.
    const Picture* seatedBy() const { return seatedBy_.get(); }
    Picture& seatedBy(const Picture& face) {
        seatedBy_ = std::make_shared<const Picture>(face);
        return *this;
    }
    // A piece of a picture cut up for a board, as it would show out of its mount: the whole of its square of the
    // picture, with every mark put on the piece since. A goal that lays the pieces edge to edge shows these, so that
    // they read as one picture and not as frames across it. Not passed on to a picture it is put into.
    std::optional<Picture> unmounted() const;
    Picture& mountedFrom(const Picture& piece) {
        unmounted_ = piece.marks_;
        return *this;
    }
    const std::optional<Point>& hangsBy() const { return hangsBy_; }
    Picture& hangingBy(Point at) {
        hangsBy_ = at;
        return *this;
    }
    Rect bounds() const { return shape()->bounds(); }  // without its light and shade
    // The same picture in one flat colour, without its light and shade.
    Picture silhouette(Color color) const;
    movie::ShapePtr shape() const;
    // Where a fingertip put at `wanted` lies on what is painted: there, where it is painted, or else the painted point
    // nearest it, a little within the painting's edge where the painting is wide enough. A thing drawn on a diagonal
    // or as a ring has its middle on empty ground.
    Point paintedNear(Point wanted) const;

private:
    Picture& mark(movie::Mark mark);
    Picture& addPosed(const Picture& picture, const Pose& pose);
    // Puts in a picture as `make` draws it, keeping what it draws without its outlines apart.
    Picture& put(const Picture& picture, const std::function<movie::Mark(const Picture&)>& make);

    std::vector<movie::Mark> marks_;
    mutable movie::ShapePtr shape_;  // made when first asked for, and shared by every use of the picture
    bool outlinesAnItem_ = false;
    std::vector<movie::Mark> bareMarks_;  // while it outlines an item: its marks without the outlines
    std::optional<Point> grip_;
    std::optional<Point> hangsBy_;
    std::optional<Pose> outlineAt_;
    std::shared_ptr<const Picture> seatedBy_;
    std::optional<std::vector<movie::Mark>> unmounted_;  // while it is a piece in a mount: the piece alone
    void takePoints(const Picture& picture, const Pose& pose);
};

// An icon as a picture of its own, 100 units across, around the origin.
Picture icon(std::string_view name, const Material& material);
Picture icon(std::string_view name, Color color);

// A repeatable stream of numbers for scattering things: the same seed draws the same picture on every machine.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761U + 1) {}

    double between(double least, double most);
    int below(int count) { return static_cast<int>(between(0, count)); }

private:
    unsigned state_;
};

}  // namespace vantorels::art
