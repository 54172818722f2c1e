// The filling station's three places and the props that only it has.
#pragma once

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level16 {

art::Place forecourt();
art::Place shop16();
art::Place tyreYard();

// A petrol pump on its island; the wide one has a console for its keypad. Its display lights up when it opens.
art::Prop dispenser(const art::Material& paint);
art::Prop wideDispenser(const art::Material& paint);
// The price board on its pole: what it shows comes to light behind its glass.
art::Prop priceSign(const art::Picture& shown);
art::Prop billboard(const art::Picture& shown);
art::Prop shopDoor();
art::Prop backDoor();
art::Prop newspaperBox();
// An oil drum, and on its lid a plate under a rag.
art::Prop oilDrumLid(const art::Picture& plate);
art::Picture drumsOnAPallet();
// A jukebox with the tune that opens it written on its card.
art::Prop jukebox(const art::Code& code);
art::Prop tyreRack();
art::Prop blockTable();
art::Prop cashBoxProp();
Subject candleLight(const art::Picture& candle, const art::Picture& clue);
Subject theEnd(const art::Picture& box, const art::Picture& forecourtAtEnd);

}  // namespace vantorels::levels::zik::level16
