// What the kit has no picture of: this level's own props, and the subjects that move in ways of their own.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level29 {

art::Picture goldenIdol();

// ---- Props

art::Prop handPump();
art::Prop projector();
art::Prop bedSheet(bool lit);  // the projector's screen
art::Prop facelessGod();

// ---- Subjects

Subject foldingFan(const art::Picture& clue);
Subject remoteControl();
Subject mosaic();
Subject animalBox(const art::Symbols& pieces);
Subject serpentPanel(const art::Code& code);
Subject offeringTable(const art::Symbols& offerings);  // for the dog, the bear, the monkey and the cat
Subject sanctumDoor();

}  // namespace vantorels::levels::zik::level29
