// A shape made ready for one view: flattened to a list of steps, its text typeset, with nothing left in it that is
// out of sight or that Cairo could not cope with. Any number of threads may then paint parts of it at once.
#pragma once

#include <vector>

#include "movie/shape.h"
#include "render/image.h"

namespace vantorels::render {

class Canvas;

class Drawing {
public:
    enum class Look {
        Natural,
        Solid,  // all that can be touched, in one colour whatever its alpha, and with hard edges
    };

    // `matrix` maps the shape, which must outlive the drawing, to pixels.
    Drawing(const movie::Shape& shape, const Matrix& matrix, const PixelRect& view, Look look = Look::Natural);

    // The part of the view that it paints on.
    const PixelRect& ink() const { return ink_; }

    void paint(Canvas& canvas) const;
    // The whole view, on a transparent ground.
    Image image() const;

private:
    struct Step {
        const movie::Mark* mark;  // a fill, a stroke, or a group that is blended as a whole
        Matrix matrix;
        PixelRect box;
        std::size_t members = 0;  // how many of the following steps are inside the group
    };

    // These return the pixels painted on.
    PixelRect add(const movie::Shape& shape, const Matrix& matrix, const PixelRect& view, int depth);
    PixelRect addGroup(const movie::Mark& mark, const Matrix& matrix, const PixelRect& view, int depth);
    PixelRect addText(const movie::Text& text, const Matrix& matrix, const PixelRect& view, int depth);
    PixelRect addPath(const movie::Mark& mark, const Matrix& matrix, const PixelRect& box);
    bool shows(const movie::Paint& paint) const;

    void paintSteps(Canvas& canvas, std::size_t first, std::size_t end) const;
    void paintPath(Canvas& canvas, const Step& step, const PixelRect& box) const;

    Look look_;
    PixelRect view_;
    PixelRect ink_;
    std::size_t marksSeen_ = 0;
    std::vector<Step> steps_;
    std::vector<movie::ShapePtr> lettering_;
};

}  // namespace vantorels::render
