#pragma once
// What the model block asks of the model object AnalyseModel: its block, clearing it, re-centring the
// views, the sections the bars share, and keeping the live object aside while a block is read so that a
// failed read can put it back.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;
class TSectie;

// The model object's block; the reader returns 0 read, 1 a section or material could not be read with
// the stored material-record version, 2 the connection-library part could not be read.
void WriteModelObjectBlock(BlockFile& F, bool InProject);
int32_t ReadModelObjectBlock(BlockFile& F, int32_t Version);

// Empties the model object (the load-group pairs included).
void ClearModelObject();
// Centres structure views 1 to 3 on the nodes.
void CenterViewsOnNodes();

// The section object a bar uses and every bar that shares it (bar numbers in ascending order).
TSectie* SharedSectionOfBar(int32_t bar);
std::vector<int32_t> BarsSharingSection(const TSectie* section);

// Keeps the live model object while a block is read: SetAside puts an empty one in its place, Restore
// brings the kept one back (dropping what was read), and the destructor frees a kept one that was not
// restored.
class TModelObjectKeeper {
public:
    TModelObjectKeeper();
    ~TModelObjectKeeper();
    TModelObjectKeeper(const TModelObjectKeeper&) = delete;
    TModelObjectKeeper& operator=(const TModelObjectKeeper&) = delete;
    void SetAside();
    void Restore();

private:
    struct TKept;
    TKept* FKept;
};

} // namespace veltrik
