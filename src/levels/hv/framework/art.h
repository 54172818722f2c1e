// The screens, controls and panels of a Holvane level: the manor's violet night around the template.
#pragma once

#include "art/people.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::hv {

// The manor's own colours, which its menu has too.
inline constexpr art::Material violetStone{art::rgb(0x6A5890), art::rgb(0x4A3C6E), art::rgb(0x2A2044)};
inline constexpr art::Material plum = art::painted(0x4A2346);
inline constexpr art::Color moonGlow = art::rgb(0xC9A2F2);
// The manor's iron, on gates, bars and hinges.
inline constexpr art::Material nightIron{art::rgb(0x5A5470), art::rgb(0x35304A), art::rgb(0x16131F)};

// The late Lord Holvane, as his portraits show him.
inline constexpr art::people::Person lord{.build = art::people::Build::Slim,
                                          .hair = art::people::Hair::Short,
                                          .hairColor = art::silver,
                                          .whiskers = art::people::Whiskers::Beard,
                                          .coat = art::people::Coat::Suit,
                                          .coatColor = art::painted(0x2A1E3C),
                                          .trousers = art::painted(0x1E1830),
                                          .trim = art::painted(0x7A2A4A)};

// For LevelArt::finish.
SeriesLook look();

// A Holvane's bust on a violet ground, for the canvas of a portrait.
art::Picture familyPortrait(const art::people::Person& sitter, art::people::Mood mood);

// A pointed window or door, filling the area.
art::Path lancet(const Rect& area);

// The family's bronze door in the crypt, under a marble arch in a wall of masonry: `boss` is drawn on its leaf, which
// sinks open on steps into a violet light. Its face is square, `face` across, round the leaf's middle.
art::Prop cryptDoorway(const art::Picture& boss, const art::Material& wall, const art::Material& bronze,
                       const art::Material& arch, double face = 240);

}  // namespace vantorels::levels::hv
