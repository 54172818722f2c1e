// The apparatus that only this level has.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level03 {

// ---- The shop

// Reagent runs through four bottles into four tubes, and a crystal grows in each.
Subject reagentRack(const art::Code& crystals);
// A leaf is cut from a plant and laid under the microscope.
Subject specimenBench();
art::Prop eyepieceView(const art::Code& microbes);

art::Prop instrumentCase();

// ---- The laboratory

art::Prop hotPlate();
art::Prop burnerStand();

Subject incubator();
// Behind a bolted plate, four tiles are turned until they form the hazard sign.
Subject hazardCabinet(const art::Picture& clue);
Subject bloodAnalyser(const art::Code& groups);
Subject xRayViewer(const art::Code& bones);
art::Prop eyeChart(const art::Code& code);

// ---- The cold room

art::Prop frostedPlate();
// A switch on its values 1 and 2.
art::Symbols switchLamps();
art::Picture wiringPlan(const art::Code& switches);
Fitting switchBank(art::Code switches);
art::Picture displayTargets();
Subject coldCapsule();

// ---- Inner views

Subject mixingFlask();
Subject drawingBlood();
art::Picture sample(int index);  // from 0
Subject takingTemperatures(const art::Code& readings);

}  // namespace vantorels::levels::zik::level03
