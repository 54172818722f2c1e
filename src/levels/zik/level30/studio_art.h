// The photographer's own things: the rooms of her studio, her cameras and negatives, and the fittings of her darkroom.
#pragma once

#include "art/code.h"
#include "art/places/place.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level30 {

// ---- Places

art::Place landing();   // a back alley at night; the studio door in the wall at x 359
art::Place office();    // cream and teal, with framed prints
art::Place studio();    // a paper sweep under softboxes
art::Place darkroom();  // under the red safelight, with prints on a line

// ---- Items

art::Picture clipboard(const art::Material& board, std::string_view emblem);
art::Picture canister();
art::Picture filmStrip();
// The same negative on its way through the darkroom: fresh off the board, bathed, dried and cut, and mounted.
enum class Stage { Raw, Bathed, Dried, Mounted };
art::Picture negative(Stage stage);
art::Picture instantCameraArt();
art::Picture pocketCameraArt();
art::Picture boxCameraArt();
art::Picture cableArt();
art::Picture memoryCard();
art::Picture adapterArt(bool holdsCard);
enum class LaptopTag { Strip, Pair };
art::Picture laptopPicture(const art::Material& shell, const art::Material& tag, LaptopTag shape);
art::Picture print();  // the one print that shows the thief
art::Picture developerBottle();
art::Picture tablet();

// ---- Props and fittings

// Crime-scene tape across the prop's outline, which falls away when it is torn down.
art::Prop policeTape(const Rect& across);
// The face of a camera's back, whose door opens on what it holds.
art::Prop cameraBack(const art::Picture& camera, const art::Material& body);
// A steel tank of developer under a lid, with room on its front for what it takes.
art::Prop developingTank();
// A tripod with any picture on its head.
art::Picture tripod(const art::Picture& head);
art::Picture softbox();
// The studio's tripod, whose head holds what stands on it.
art::Prop cameraTripod();

// Two wheels of twelve positions, each turned by the button beneath it.
Fitting wheels(art::Code code);
// Levers that are pulled down, one by one.
Fitting levers();

}  // namespace vantorels::levels::zik::level30
