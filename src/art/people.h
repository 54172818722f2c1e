// The people of the stories: say how one looks and what they are doing, and get a picture.
#pragma once

#include "art/picture.h"

namespace vantorels::art::people {

enum class Sex { Man, Woman };
enum class Build { Slim, Broad, Heavy };
enum class Hair { Bald, Short, Bob, Long, Bun };
enum class Whiskers { None, Stubble, Moustache, Beard };
enum class Eyewear { None, Glasses, Mask };
enum class Hat { None, Fedora, WideBrim, Bowler, PeakedCap, FlatCap, Beanie };
enum class Coat { Trench, Overcoat, Suit, Uniform, Jersey, Dress };

inline constexpr Material fairSkin{rgb(0xFFE3C8), rgb(0xF5C9A4), rgb(0xC98F70)};
inline constexpr Material tanSkin{rgb(0xF2C79B), rgb(0xDDA673), rgb(0xA56C48)};
inline constexpr Material darkSkin{rgb(0xBE8558), rgb(0x9A623D), rgb(0x643922)};

struct Person {
    Sex sex = Sex::Man;
    Build build = Build::Slim;
    Material skin = fairSkin;
    Hair hair = Hair::Short;
    Material hairColor = walnut;
    Whiskers whiskers = Whiskers::None;
    Eyewear eyewear = Eyewear::None;
    Hat hat = Hat::None;
    Material hatColor = iron;
    Coat coat = Coat::Suit;
    Material coatColor = iron;
    Material trousers = rubber;
    Material trim = ruby;  // tie, scarf, hat band, sash or stripes
};

enum class Stance { Standing, Pointing, Holding, Running, TiedToChair, HandsUp };
enum class Mood { Calm, Happy, Stern, Angry, Sly, Worried, Shocked };
enum class Facing { Right, Left };

struct Acting {
    Stance stance = Stance::Standing;
    Mood mood = Mood::Calm;
    Facing facing = Facing::Right;
    Picture held;  // 100 units across, around the origin; it is in the leading hand
};

// The whole person with a shadow, about 300 units tall, with the origin on the ground between the feet.
Picture figure(const Person& person, const Acting& acting = {});

// The chair that `figure` draws one tied to it on, left empty once they stand up, with the cut rope lying in coils
// round its feet: at the same scale and place as the figure.
Picture emptyChair(const Person& person);

// From the chest up, about 300 units tall, with the origin in the middle of the cut.
Picture bust(const Person& person, const Acting& acting = {});

// ---- The cast

inline constexpr Person zik{.build = Build::Broad,
                            .skin = tanSkin,
                            .hairColor = ebony,
                            .whiskers = Whiskers::Stubble,
                            .hat = Hat::Fedora,
                            .hatColor = painted(0x6A5040),
                            .coat = Coat::Trench,
                            .coatColor = painted(0xC49A5C),
                            .trim = painted(0x9C2630)};
inline constexpr Person qo{.sex = Sex::Woman,
                           .hair = Hair::Bob,
                           .hairColor = painted(0x2A2238),
                           .hat = Hat::WideBrim,
                           .hatColor = painted(0xA8262F),
                           .coat = Coat::Trench,
                           .coatColor = painted(0xB52F36),
                           .trim = painted(0x24202C)};
inline constexpr Person policeman{.build = Build::Broad,
                                  .skin = darkSkin,
                                  .hairColor = ebony,
                                  .whiskers = Whiskers::Moustache,
                                  .hat = Hat::PeakedCap,
                                  .hatColor = painted(0x2B4478),
                                  .coat = Coat::Uniform,
                                  .coatColor = painted(0x31508C),
                                  .trousers = painted(0x22335A),
                                  .trim = ebony};

inline constexpr Person burglar{.whiskers = Whiskers::Stubble,
                                .eyewear = Eyewear::Mask,
                                .hat = Hat::Beanie,
                                .hatColor = rubber,
                                .coat = Coat::Jersey,
                                .coatColor = marble,
                                .trim = rubber};
inline constexpr Person thug{.build = Build::Heavy,
                             .skin = tanSkin,
                             .hair = Hair::Bald,
                             .whiskers = Whiskers::Stubble,
                             .hat = Hat::FlatCap,
                             .hatColor = painted(0x5C5546),
                             .coat = Coat::Jersey,
                             .coatColor = painted(0x4A5D3A),
                             .trousers = walnut,
                             .trim = painted(0x425434)};
inline constexpr Person gangBoss{.build = Build::Heavy,
                                 .hairColor = ebony,
                                 .whiskers = Whiskers::Moustache,
                                 .hat = Hat::Fedora,
                                 .hatColor = marble,
                                 .coatColor = painted(0x46305E),
                                 .trousers = painted(0x3A284E),
                                 .trim = amber};
inline constexpr Person jewelThief{.sex = Sex::Woman,
                                   .hair = Hair::Long,
                                   .hairColor = painted(0xE2BE62),
                                   .eyewear = Eyewear::Mask,
                                   .coat = Coat::Suit,
                                   .coatColor = rubber,
                                   .trim = amethyst};

inline constexpr Person heiress{.sex = Sex::Woman,
                                .hair = Hair::Long,
                                .hairColor = painted(0xA8481F),
                                .coat = Coat::Dress,
                                .coatColor = painted(0x23866E),
                                .trim = gold};
inline constexpr Person banker{.build = Build::Heavy,
                               .hairColor = stone,
                               .whiskers = Whiskers::Moustache,
                               .eyewear = Eyewear::Glasses,
                               .hat = Hat::Bowler,
                               .hatColor = rubber,
                               .trim = sapphire};
inline constexpr Person professor{.hair = Hair::Bald,
                                  .hairColor = silver,
                                  .whiskers = Whiskers::Beard,
                                  .eyewear = Eyewear::Glasses,
                                  .coat = Coat::Overcoat,
                                  .coatColor = marble,
                                  .trousers = walnut,
                                  .trim = jade};
inline constexpr Person singer{.sex = Sex::Woman,
                               .skin = darkSkin,
                               .hair = Hair::Bun,
                               .hairColor = ebony,
                               .coat = Coat::Dress,
                               .coatColor = painted(0xE0A62E),
                               .trim = ruby};
inline constexpr Person landlady{.sex = Sex::Woman,
                                 .build = Build::Heavy,
                                 .hair = Hair::Bun,
                                 .hairColor = silver,
                                 .eyewear = Eyewear::Glasses,
                                 .coat = Coat::Dress,
                                 .coatColor = painted(0x7A5A96),
                                 .trim = marble};
inline constexpr Person paperboy{.skin = tanSkin,
                                 .hat = Hat::FlatCap,
                                 .hatColor = oak,
                                 .coat = Coat::Jersey,
                                 .coatColor = painted(0x3F74A8),
                                 .trousers = bronze,
                                 .trim = paper};

}  // namespace vantorels::art::people
