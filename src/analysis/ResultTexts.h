#pragma once
// The numbered language texts that the results model shows, and the one routine that shows them.

namespace veltrik {

// An index outside the range of a record, series or collection.
constexpr int MsgResultIndexOutOfRange = 200;
// The member-check work blocks are missing.
constexpr int MsgWorkBlocksMissing = 201;
// A series whose bar count differs from the structure's (text, and the caption of its box).
constexpr int MsgSeriesDoesNotFitStructure = 413;
constexpr int MsgSeriesDoesNotFitCaption = 414;
// The name of mode series k ("%d").
constexpr int MsgModeSeriesName = 388;
// "Bar %d of %d" of the progress dialogs.
constexpr int MsgBarCounter = 540;

// Shows language text Number in an error box (the message carries Number, so tests can tell it).
void ShowResultText(int Number);
// Shows language text Number in an error box captioned with language text CaptionNumber.
void ShowResultText(int Number, int CaptionNumber);

} // namespace veltrik
