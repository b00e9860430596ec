#pragma once
// The loads of one node or one bar in the current load group, as one table the user edits in place: the
// window works on a private copy of the chain and of the analysis model (whose load-descent store it
// edits) and puts them back only on OK. Row r (1-based) is item r of the chain; its load-descent entry is
// entry (object, CurrentLoadGroup, r).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/UnitTable.h"
#include "model/StructureTables.h"

namespace veltrik {

class TAnalyseModel;
class TLastendaling;

// Bar load kinds as the table numbers them (1..13; 0 for a character that is no bar load kind), and the
// quantity of their values.
int BarLoadKindNumber(char kind);
QuantityCode BarLoadKindQuantity(char kind);
QuantityCode NodeLoadKindQuantity(char kind);

class TLoadsOnPointData {
public:
    TLoadsOnPointData();
    ~TLoadsOnPointData();
    TLoadsOnPointData(const TLoadsOnPointData&) = delete;
    TLoadsOnPointData& operator=(const TLoadsOnPointData&) = delete;

    int32_t Mode = 0; // 1 node loads, 2 bar loads
    int32_t ObjectNumber = 0;
    int32_t StartNode = 0, EndNode = 0;
    std::vector<TNodeLoadItemData> NodeLoads;
    std::vector<TBarLoadItemData> BarLoads;
    std::unique_ptr<TAnalyseModel> ModelCopy;

    // Copies the chain and the live analysis model.
    void OpenForNode(int32_t Node, const TNodeLoadItem* Chain);
    void OpenForBar(int32_t Bar, const TBarLoadItem* Chain, int32_t EndNode, int32_t StartNode);
    // Frees the model's chain at Head, puts the edited list there and the edited model copy back into the
    // live model. The caller has taken the undo snapshot.
    void ApplyNodeLoads(TNodeLoadItem*& Head);
    void ApplyBarLoads(TBarLoadItem*& Head);

    int RowCount() const;
    // 5 / 9 columns, one more while a row carries load descent.
    int ColumnCount() const;
    bool HasIndicatorColumn() const;
    // Data rows 1..RowCount; columns as shown (node loads: columns 2..4 in the display order of the global
    // axes). Column 0 holds the number without the mark of the current row.
    std::string CellText(int Row, int Col) const;
    bool CellReadOnly(int Row, int Col) const;
    std::string HeaderCaption(int Col) const;
    std::string HeaderUnitLine(int Col) const;
    // The kind of a row as its picture shows it: the node kind character, or the bar kind number.
    char NodeKind(int Row) const;
    char BarKind(int Row) const;

    // The value typed into a cell, evaluated as an expression; false (nothing changed) when it cannot be.
    bool AcceptEdit(int Row, int Col, const std::string& Text);
    // Removes row Row with its load-descent entry; the entries of later rows move up with their items.
    void DeleteRow(int Row);
    // The row's entry in the copy's store, and whether it holds a load descent (a first record with a name).
    TLastendaling* Entry(int Row) const;
    bool HasLoadDescent(int Row) const;
    // Whether the load descent of the row yields a point load (node loads and bar kinds p and P).
    bool PointDescent(int Row) const;
    // The column of node loads that takes the total of a load descent: the one of the vertical (Y)
    // component, display column 3 in the usual axis order. Bar loads take it in columns 7 and 8.
    int NodeDescentColumn() const { return ColumnOfComponent(1); }

private:
    // Component shown in display column 2 + j (0..2).
    int ComponentOfColumn(int Col) const;
    int ColumnOfComponent(int Component) const;
    double BarLength() const;
    std::string IndicatorText() const;
};

} // namespace veltrik
