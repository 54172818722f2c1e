#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

Prop withScreen(const Picture& body, const Rect& pane, double cornerRadius, const Material& trim) {
    const Picture lit = Picture()
                            .glow(pane.inset(-50), glass.light.faded(0.4))
                            .outlined(box(pane, cornerRadius), radial(pane.centre(), pane.w * 0.7, white, glass.base));
    return {.body = body,
            .contents = lit,
            .leaves = {fading(screen(pane, rgb(0x24404A), cornerRadius))},
            .face = pane.inset(10),
            .cavity = pane.inset(14),
            .trim = trim};
}

}  // namespace

Prop television(const Material& wood, const Material& trim) {
    const Rect shell{-212, -100, 424, 238};
    const Rect pane{-188, -76, 290, 190};
    Picture body;
    body.contactShadow({0, 164}, 360)
        .add(bothSides(Picture()
                           .column(svg("M130 134h30l16 35h-14z"), wood)
                           .add(tube(line({6, -116}, {84, -162}), 3, silver))
                           .ball({85, -163}, 5, silver)))
        .add(topOf(shell.inset(8, 0), 14, wood))
        .column(archway({-28, -126, 56, 20}, 18), ebony)
        .plate(shell, wood, 16, 2.5)
        .add(grain(shell.inset(8), Run::Across, 2))
        .plate(pane.inset(-11), paper.darker(0.15), 32)
        .plate({124, -86, 76, 210}, trim.darker(0.15), 6)
        .add(louvres({134, 42, 56, 74}, 7, trim));
    for (const double y : {-52.0, 4.0})
        body.solid(star({162, y}, 20, 23, 14), ebony).add(tube(line({154, y + 12}, {170, y - 12}), 5, silver));
    return withScreen(body, pane, 24, trim);
}

Prop computer(const Material& plastic, bool switchedOn) {
    const Rect pane{-155, -146, 310, 180};
    Picture body;
    body.contactShadow({0, 160}, 380)
        .column(tapered({-70, 56, 140, 30}, 20), plastic.darker(0.25))
        .plate({-180, -168, 360, 234}, plastic, 16, 2.5)
        .recess(pane.inset(-7), plastic, 16)
        .add(louvres({-150, 46, 80, 14}, 2, plastic))
        .add(switchedOn ? pilotLamp({146, 53}, 4, emerald, true) : powerSwitch({146, 53}, 10, emerald, false))
        .plate({-186, 82, 372, 42}, plastic, 4)
        .add(louvres({60, 92, 106, 18}, 1, plastic))
        .solid(tapered({-202, 116, 404, 52}, 22), plastic.lighter(0.1))
        .add(buttons({-176, 121, 352, 42}, 16, 3, plastic.lighter(0.3)));
    return withScreen(body, pane, 12, steel);
}

Prop laptop(const Material& shell) {
    const Rect pane{-160, -122, 320, 200};
    Picture body;
    body.contactShadow({0, 160}, 420)
        .plate({-178, -140, 356, 236}, shell, 12, 2.5)
        .fill(box(pane.inset(-11), 7), ebony.base)
        .ball({0, -128}, 2.5, glass, 0.5)
        .solid(tapered({-224, 94, 448, 64}, 46), shell.lighter(0.15))
        .roller(box({-226, 156, 452, 12}, 6), shell);
    for (int row = 0; row < 3; ++row)
        body.add(buttons({-162.0 - row * 9, 99.0 + row * 12, 324.0 + row * 18, 12}, 14, 1, rubber));
    body.recess({-50, 139, 100, 13}, shell.lighter(0.3), 3, 1);
    return withScreen(body, pane, 3, silver);
}

Prop handheld(const Material& shell) {
    const Rect outline{-224, -104, 448, 236};
    const Rect pane{-145, -78, 290, 180};
    Picture body;
    body.dropShadow(box(outline, 56), 9)
        .column(box({130, -148, 18, 56}, 8), rubber)
        .roller(box({-170, -114, 70, 20}, 8), rubber)
        .add(padded(box(outline, 56), shell))
        .plate(pane.inset(-10), rubber, 14)
        .solid(svg("M-196-16h18v18h18v18h-18v18h-18v-18h-18v-18h18z"), rubber)
        .ball({198, -10}, 14, ruby)
        .ball({180, 26}, 14, emerald)
        .add(bothSides(louvres({166, 62, 34, 30}, 3, shell)))
        .add(pilotLamp({-184, -56}, 5, emerald, true));
    return withScreen(body, pane, 6, steel);
}

namespace {

constexpr Rect panelShell = around({}, 376, 296);
constexpr Rect panelPane{-150, -124, 300, 160};

// The case of a keypad round its screen.
Picture panelCase(const Material& metal) {
    Picture body;
    body.dropShadow(box(panelShell, 14), 9)
        .plate(panelShell, metal, 14, 2.5)
        .add(scratches(panelShell, 2))
        .add(screws(panelShell.inset(15), metal.lighter()))
        .plate(panelPane.inset(-8), rubber, 10);
    return body;
}

// Its two lamps, the red lit while it is shut and the green once it has opened.
Prop withLamps(Picture body, const Material& metal, Point lamps) {
    body.add(pilotLamp(lamps, 8, ruby, true)).add(pilotLamp(lamps + Point{48, 0}, 8, emerald, false));
    Prop prop = withScreen(body, panelPane, 5, metal);
    prop.contents.add(pilotLamp(lamps, 8, ruby, false)).add(pilotLamp(lamps + Point{48, 0}, 8, emerald, true));
    return prop;
}

}  // namespace

Prop keypad(const Material& metal) {
    Picture body = panelCase(metal);
    body.recess({-156, 54, 190, 80}, metal, 6)
        .add(buttons({-151, 58, 180, 72}, 5, 2, silver))
        .plate({48, 92, 108, 40}, rubber, 6)
        .outlined(box({58, 108, 88, 8}, 3), black, 1);
    return withLamps(body, metal, {78, 69});
}

Prop buttonPanel(const Material& metal) {
    const Point lamps{-24, 92};
    Picture body = panelCase(metal);
    body.recess(around(lamps + Point{24, 0}, 110, 38), metal, 10);
    return withLamps(body, metal, lamps);
}

}  // namespace vantorels::art::inline props
