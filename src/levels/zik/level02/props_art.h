// The villa's own props, and the snow that lies on those outside.
#pragma once

#include <string_view>

#include "art/props/prop.h"

namespace vantorels::levels::zik::level02 {

// ---- The garden

art::Picture sheetOfIce();
art::Prop snowman();
art::Prop birdBath();
art::Prop snowedUnder(art::Prop prop);  // a drift hides its cavity
art::Prop frontDoor();

// ---- The house

art::Prop sheetMusic();
art::Prop musicStand();
art::Prop operaBill(const art::Picture& subject, const art::Material& colour);
art::Prop portrait(const art::Picture& sitter, art::Color ground);
art::Prop piano();
art::Prop coldHearth();

// ---- Things looked into

art::Prop greetingCard(const art::Material& colour, std::string_view emblem);
art::Prop brooch(const art::Material& metal, const art::Material& jewels);
art::Prop openTorch();
art::Prop magicLantern(const art::Picture& slide);

}  // namespace vantorels::levels::zik::level02
