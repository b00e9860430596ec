#pragma once
// The moment peaks between stations that the static envelopes of each structure's results keep, in a
// project file. The results block holds the stations alone, so an envelope opened again would show and
// check only what its stations reach: a span moment at a point load between two stations would read lower
// than before the save. A reader of this program stops after the load-group mass element; so they follow
// it as a tagged element. A reader that does not know the element never reaches it; a file without it
// opens with envelopes that know no peaks, as before.
//
// Layout: int32 tag "ENPK", int32 n (the number of structures), then per structure in order the peaks of
// its results (TResultaten::SavePeaksToFile).

namespace veltrik {

class BlockFile;

// The peaks of every structure of the project; with WithResults false (a file without results) every
// structure's counts are 0.
void WriteEnvelopePeaksBlock(BlockFile& F, bool WithResults);
// Reads the element when the file holds one at this position and gives each structure's envelopes their
// peaks; leaves the position alone when it does not (false). An element that does not fit the structures
// read, or is damaged, gives no peaks (the envelopes keep their stations) and is passed over whole where
// its length can be told.
bool ReadEnvelopePeaksBlock(BlockFile& F);

} // namespace veltrik
