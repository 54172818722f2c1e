// The villa's clockwork, which moves in ways of its own.
#pragma once

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level02 {

art::Picture watchHand();  // as an item
// The pump's handle and the organ's lever as items: the handle that goes into a socket, leaning as its empty place
// does, so that the side bar holds what the socket takes.
art::Picture pumpHandleItem();
art::Picture organLeverItem();
art::Picture ivyLeaf();

// These four perform the answer of a lock elsewhere.
Subject barrelOrgan(const art::Code& code);
Subject greatWatch(const art::Code& code);
Subject snowGlobe(const art::Code& code);
Subject toyTheatre(const art::Code& code);

Subject timedShutter(const art::Code& code);
Subject heatingPump();
// The pump with its first gauge full, handing its handle on to the next socket.
art::Picture pumpHandingOn();
Subject clockworkVine();

}  // namespace vantorels::levels::zik::level02
