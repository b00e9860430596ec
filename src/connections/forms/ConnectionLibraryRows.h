#pragma once
// The cards of the connection library list: one row per entry with its name, a sketch of the joint, the
// sections of its members, the stiffness of its connections, its comment lines, and a red cross over an
// entry marked for deletion. Coordinates are pixels from the row's top-left corner (L, T); W is the
// grid's width and H its row height.

#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace veltrik {

class TConnectionLibraryEditor;
class TConnexion;
class TNodeInList;
class TSectie;

// The list's row height: nine comment lines fit under the heading.
inline constexpr int kLibraryRowHeight = 130;

// The grid's draw-cell handler: Row's card, or white for a row that holds no entry.
void ListDrawCell(ICanvas& Canvas, TConnectionLibraryEditor& Editor, int32_t Row, bool Current, const TRect& Rect,
                  int32_t Width, int32_t Height);

void DrawRowBackground(ICanvas& Canvas, bool Current, int32_t L, int32_t T, int32_t W, int32_t H);
void DrawRowPicture(ICanvas& Canvas, TNodeInList& Entry, int32_t L, int32_t T, int32_t H);
// Also gives a connection without a design stiffness its positive-moment stiffness and class, in the
// entry (a working copy).
void DrawRowTexts(ICanvas& Canvas, TNodeInList& Entry, bool Current, int32_t L, int32_t T, int32_t H);
void DrawDeleteCross(ICanvas& Canvas, int32_t L, int32_t T, int32_t W, int32_t H);

// "group-name", or for a section without a library group "name [total-height]" with the haunch's added
// heights in the total.
std::string MemberSectionText(const TSectie& Section, const TConnexion& Connection);

} // namespace veltrik
