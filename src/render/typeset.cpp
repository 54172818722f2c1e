#include "render/typeset.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "movie/language.h"
#include "render/owned.h"

namespace vantorels::render {
namespace {

// Text is always laid out at this em and scaled afterwards, so Pango loads each font once and lines break alike at
// every window size.
constexpr double layoutEm = 64;
constexpr double lineHeight = 1.24 * layoutEm;
constexpr double widestLine = 4000 * layoutEm;
constexpr double outlineReach = 0.08 * layoutEm;
constexpr std::size_t mostBytes = 8192;

std::string familiesFor(movie::Face face, std::string_view locale) {
    const std::string region = locale == "ja" ? "JP" : locale == "ko" ? "KR" : locale == "zh-tw" ? "TC" : "SC";
    switch (face) {
        case movie::Face::Serif: return "Noto Serif,Noto Naskh Arabic,Noto Serif CJK " + region + ",serif";
        case movie::Face::Sans: return "Noto Sans,Noto Sans Arabic,Noto Sans CJK " + region + ",sans-serif";
        case movie::Face::Mono: break;
    }
    return "Noto Sans Mono,Noto Mono,Noto Sans Arabic,Noto Sans Mono CJK " + region + ",monospace";
}

movie::Path toPath(const cairo_path_t& source) {
    movie::Path path;
    for (int i = 0; i < source.num_data; i += source.data[i].header.length) {
        const auto point = [&](int n) { return Point{source.data[i + n].point.x, source.data[i + n].point.y}; };
        switch (source.data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                // A move that begins nothing would still count towards the bounds.
                if (i + 2 < source.num_data && source.data[i + 2].header.type != CAIRO_PATH_MOVE_TO) {
                    path.moveTo(point(1));
                }
                break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

// A text broken into lines and shrunk to fit. Lines are spaced evenly, whichever fonts they fall back on.
class FittedText {
public:
    explicit FittedText(const movie::Text& text) : text_(text) {
        const Owned<PangoContext, g_object_unref> context(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(),
                                   pango_language_from_string(text.locale.empty() ? "en" : text.locale.c_str()));

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), familiesFor(text.style.face, text.locale).c_str());
        pango_font_description_set_weight(font.get(), text.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font.get(), layoutEm * PANGO_SCALE);

        const Owned<gchar, g_free> valid(
            g_utf8_make_valid(text.text.data(), static_cast<gssize>(std::min(text.text.size(), mostBytes))));
        layout_.reset(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout_.get(), font.get());
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        if (!text.box.empty() && text.style.size > 0) fit();
    }

    // From layout units to the text's own.
    double scale() const { return scale_; }
    double margin() const { return text_.style.outline.a > 0 ? outlineReach : 0; }

    movie::Path letters() const {
        // A baseline this far down puts capitals in the middle of their line.
        constexpr double baseline = lineHeight / 2 + 0.34 * layoutEm;
        // Cairo drops letters that lie far from its surface, so this one has no edges.
        const Owned<cairo_surface_t, cairo_surface_destroy> nowhere(
            cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(nowhere.get()));
        const double share = text_.style.align == movie::Align::Left    ? 0
                             : text_.style.align == movie::Align::Right ? 1
                                                                        : 0.5;
        for (int i = 0; i < lineCount(); ++i) {
            const Rect box = lineBox(i);
            cairo_move_to(cairo.get(), -box.x - box.w * share + margin() * (1 - 2 * share),
                          baseline + (i - lineCount() / 2.0) * lineHeight);
            pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout_.get(), i));
        }
        const Owned<cairo_path_t, cairo_path_destroy> outlines(cairo_copy_path(cairo.get()));
        const Point anchor = text_.box.at(share, 0.5);
        return toPath(*outlines).transformed({scale_, 0, 0, scale_, anchor.x, anchor.y});
    }

private:
    int lineCount() const { return pango_layout_get_line_count(layout_.get()); }

    Rect lineBox(int index) const {
        PangoRectangle box;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), index), nullptr, &box);
        return {.x = pango_units_to_double(box.x), .w = pango_units_to_double(box.width)};
    }

    // The largest scale at which the lines, as they are now broken, fit the box.
    double roomFor() const {
        double width = 1;
        for (int i = 0; i < lineCount(); ++i) width = std::max(width, lineBox(i).w);
        const double height = (lineCount() - 1) * lineHeight + 1.1 * layoutEm;
        return std::min(text_.box.w / (width + 2 * margin()), text_.box.h / height);
    }

    bool wrapsToFit(double scale) {
        const double width = std::clamp(text_.box.w / scale - 2 * margin(), 1.0, widestLine);
        pango_layout_set_width(layout_.get(), static_cast<int>(width * PANGO_SCALE));
        return roomFor() >= scale;
    }

    void fit() {
        const double wanted = text_.style.size / layoutEm;
        scale_ = std::min(wanted, roomFor());
        if (!text_.style.wraps || scale_ == wanted || wrapsToFit(wanted)) {
            scale_ = std::min(wanted, roomFor());
            return;
        }
        double tooLarge = wanted;
        while (tooLarge > scale_ * 1.02 && scale_ > 0) {
            const double middle = std::sqrt(scale_) * std::sqrt(tooLarge);
            (wrapsToFit(middle) ? scale_ : tooLarge) = middle;
        }
        if (!wrapsToFit(scale_)) pango_layout_set_width(layout_.get(), -1);
        scale_ = std::min(wanted, roomFor());
    }

    const movie::Text& text_;
    Owned<PangoLayout, g_object_unref> layout_;
    double scale_ = 0;
};

// Accents and tails may reach beyond their line, but nothing may be painted outside the box.
Matrix keptInside(const Rect& ink, const Rect& box) {
    if (ink.empty()) return {};
    const double scale = std::min({1.0, box.w / ink.w, box.h / ink.h});
    const Rect shrunk = around(ink.centre(), ink.w * scale, ink.h * scale);
    const double left = std::max(box.x, std::min(shrunk.x, box.right() - shrunk.w));
    const double top = std::max(box.y, std::min(shrunk.y, box.bottom() - shrunk.h));
    return {scale, 0, 0, scale, left - ink.x * scale, top - ink.y * scale};
}

}  // namespace

movie::ShapePtr typeset(const movie::Text& text) {
    const FittedText fitted(text);
    const double reach = fitted.margin() * fitted.scale();
    movie::Path letters = fitted.letters();
    letters = letters.transformed(keptInside(letters.bounds().inset(-reach), text.box));

    std::vector<movie::Mark> marks;
    if (reach > 0) marks.emplace_back(movie::Stroke{letters, text.style.outline, 2 * reach});
    marks.emplace_back(movie::Fill{std::move(letters), text.style.color});
    return std::make_shared<movie::Shape>(std::move(marks));
}

void loadFonts() {
    for (const movie::Language& language : movie::languages) {
        const bool korean = language.locale == "ko";
        const bool han = language.locale == "ja" || language.locale.starts_with("zh");
        const char* letter = language.locale == "ar" ? "ع" : korean ? "한" : han ? "文" : "a";
        typeset({.text = letter, .box = stageRect, .locale = std::string(language.locale)});
    }
}

double fittedSize(const movie::Text& text) {
    return FittedText(text).scale() * layoutEm;
}

}  // namespace vantorels::render
