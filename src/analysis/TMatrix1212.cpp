#include "analysis/TMatrix1212.h"

#include "platform/Messages.h"

namespace veltrik {

void TMatrix1212::SetValue(int Row, int Col, double Value)
{
    if (!InRange(Row, Col)) {
        ShowMessage("Onmogelijke matrixpositie !!");
        return;
    }
    FValues[Row - 1][Col - 1] = Value;
}

void TMatrix1212::SetSymmetric(int Row, int Col, double Value)
{
    SetValue(Row, Col, Value);
    if (Row != Col)
        SetValue(Col, Row, Value);
}

double TMatrix1212::GetValue(int Row, int Col) const
{
    if (!InRange(Row, Col)) {
        ShowMessage("Buiten bereik !!");
        return 0.0;
    }
    return FValues[Row - 1][Col - 1];
}

void TMatrix1212::Negate()
{
    for (auto& row : FValues)
        for (double& v : row)
            v = -v;
}

} // namespace veltrik
