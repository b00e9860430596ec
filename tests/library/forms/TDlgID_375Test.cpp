#include "library/forms/TDlgID_375.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QApplication>
#include <QLabel>

#include "DutchWords.h"
#include "EnglishTexts.h"
#include "LibraryFormsFixture.h"
#include "TestEnvironment.h"
#include "base/MessageTexts.h"
#include "base/Real48.h"
#include "base/forms/NamedLabel.h"
#include "model/ByteImage.h"
#include "base/Streams.h"
#include "library/SectionDialogRules.h"

namespace veltrik {
namespace {

using R = TFixedSectionRecord;
using test::Material;
using test::Section;

TFixedMaterialRecord Concrete()
{
    return Material("beton", 3e7, 0.2, 25, 1e-5, 2);
}

class SectionDialog : public test::LibraryFormsTest {
protected:
    static std::string Text(const TDlgID_375& d, int item)
    {
        std::string text;
        const_cast<TDlgID_375&>(d).GetATItem(item, text);
        return text;
    }
    static double Shown(const TDlgID_375& d, int item, int code) { return TextToQuantity(code, Text(d, item)); }
    static QWidget* Item(TDlgID_375& d, int item) { return d.DialogItem(item); }
    // The dialog open on Record, with the steel and concrete of a library.
    std::unique_ptr<TDlgID_375> Open(const TFixedSectionRecord& record)
    {
        auto d = std::make_unique<TDlgID_375>(record, std::vector<TFixedMaterialRecord>{test::Steel(), Concrete()});
        d->show();
        return d;
    }
};

TEST_F(SectionDialog, OkWaitsForAChangeAndCancelReturnsTheRecordByteForByte)
{
    auto record = Section("HEA", "HEA 200", 4, {200, 190, 6.5, 10, 18});
    record.Bytes[R::kObjectSlot - 1] = 0x5A; // a class-4 value's last byte: the record comes back whole
    auto d = Open(record);
    auto* ok = qobject_cast<QPushButton*>(Item(*d, 1));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(qobject_cast<QPushButton*>(Item(*d, 2))->isDefault());
    Type(Item(*d, 12), "200");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(ok->isDefault());
    Click(Item(*d, 2));
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(d->EditedRecord() == record);
}

TEST_F(SectionDialog, ARectangleShowsItsClosedFormPropertiesAndStoresThemOnOk)
{
    // b 100, h 200: A = bh, Iy = bh³/12, Wy = bh²/6, Wpl,y = bh²/4; G = 78.5 kN/m³ x A / 10000.
    auto d = Open(Section("R", "R200*100", 1, {100, 200}));
    EXPECT_NEAR(Shown(*d, 39, 10021), 20000, 0.01);
    EXPECT_NEAR(Shown(*d, 43, 10032), 100 * 8e6 / 12, 1);
    EXPECT_NEAR(Shown(*d, 44, 10033), 100 * 40000 / 6.0, 1);
    EXPECT_NEAR(Shown(*d, 45, 10033), 100 * 40000 / 4.0, 1);
    EXPECT_EQ(Text(*d, 39).find("???"), std::string::npos);
    // Steel: the effective values of a rectangle cannot be formed, its buckling factors can.
    EXPECT_EQ(Text(*d, 107), "???");
    EXPECT_NE(Text(*d, 113), "???");
    EXPECT_FALSE(Item(*d, 39)->isEnabled());

    Type(Item(*d, 83), "R1");
    Click(Item(*d, 1));
    ASSERT_EQ(d->result(), QDialog::Accepted) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    const R& rec = d->EditedRecord();
    EXPECT_NEAR(RecordReal(rec, R::kA), 20000, 1e-6);
    EXPECT_NEAR(RecordReal(rec, sectionfield::kIy), 100 * 8e6 / 12, 1e-3);
    EXPECT_NEAR(RecordReal(rec, R::kG), 157, 1e-9);
    EXPECT_EQ(RecordSectionName(rec), "R1");
    EXPECT_EQ(RecordGroupName(rec), "R");
    EXPECT_EQ(RecordReal(rec, sectionfield::kSS), 0);
}

// UC 152x152x23 (BS 4-1: h 152.4, b 152.2, tw 5.8, tf 6.8, r 7.6) typed by hand: under a name of its own
// the European junction formula gives about 5 % more than its table's I_t of 4.63 cm4; named as the
// universal column it is, it shows and stores the table's value, as the shipped catalogue section holds it.
TEST_F(SectionDialog, AUniversalColumnTypedByHandTakesItsTablesTorsionConstant)
{
    auto d = Open(Section("Kolommen", "K1", 4, {152.2, 152.4, 5.8, 6.8, 7.6}));
    EXPECT_GT(Shown(*d, 87, 10035), 1.04 * 4.63e4);
    Type(Item(*d, 83), "UC 152x152x23");
    EXPECT_NEAR(Shown(*d, 87, 10035), 4.63e4, 0.01 * 4.63e4);
    Click(Item(*d, 1));
    ASSERT_EQ(d->result(), QDialog::Accepted) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    EXPECT_NEAR(RecordReal(d->EditedRecord(), sectionfield::kIT), 4.63e4, 0.01 * 4.63e4);
}

TEST_F(SectionDialog, AxisNamesFollowTheLocalAxes)
{
    auto d = Open(Section("R", "R", 1, {100, 200}));
    EXPECT_EQ(qobject_cast<QLabel*>(Item(*d, 63))->text(), "Iy");
    EXPECT_EQ(qobject_cast<QLabel*>(Item(*d, 59))->text(), "Avz");
    EXPECT_EQ(qobject_cast<QLabel*>(Item(*d, 81))->text(), "sterke as y-y :");
}

// In English the dialog shows no Dutch word: the abbreviated area and weight captions among them.
TEST_F(SectionDialog, InEnglishTheDialogShowsNoDutchWord)
{
    test::TEnglishTexts english;
    test::TTranslatedWindows translated;
    auto d = Open(Section("HEA", "HEA 200", 4, {200, 190, 6.5, 10, 18}));
    QApplication::processEvents();
    // The material list shows the library's names ("staal", "beton"): the engineer's data, as typed.
    for (const std::string& t : test::DutchTextsOf(d.get()))
        if (t.rfind("\"staal\"", 0) != 0 && t.rfind("\"beton\"", 0) != 0)
            ADD_FAILURE() << "shows " << t;
    EXPECT_EQ(qobject_cast<QLabel*>(Item(*d, 41))->text(), "area");
    EXPECT_EQ(qobject_cast<QLabel*>(Item(*d, 42))->text(), "weight");
}

TEST_F(SectionDialog, OkRefusesWhatCannotBeStored)
{
    struct TCase {
        const char* Name;
        TFixedSectionRecord Record;
        std::vector<std::pair<int, QString>> Typed; // item, text
        int Message;                                // 0: closes
        int Field = 0;                              // the field the refusal names (by its label) and selects
    };
    const TCase cases[] = {
        {"shape 20 with 2 (t + r) = B",
         Section("T", "T1", 20, {}, Concrete()),
         {{9, "100"}, {15, "20"}, {18, "30"}},
         129,
         9},
        {"shape 20 with 2 (t + r) < B",
         Section("T", "T1", 20, {}, Concrete()),
         {{9, "100"}, {15, "20"}, {18, "29"}},
         0},
        {"steel without buckling factors", Section("R", "R1", 1, {}), {{83, "R2"}}, 129},
        {"a new section keeps the name ?", Section("R", "?", 1, {100, 200}, Concrete()), {{9, "120"}}, 148},
        {"a dimension that is no number", Section("R", "R1", 1, {100, 200}, Concrete()), {{9, "1e5"}}, 129, 9},
        {"the second dimension no number", Section("R", "R1", 1, {100, 200}, Concrete()), {{12, "x"}}, 129, 12},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        auto d = Open(c.Record);
        for (const auto& [item, text] : c.Typed)
            Type(Item(*d, item), text);
        Click(Item(*d, 1));
        if (c.Message == 0) {
            EXPECT_EQ(d->result(), QDialog::Accepted);
            EXPECT_TRUE(Messages.Shown.empty());
        } else {
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(Messages.WasShown(c.Message));
        }
        if (c.Field != 0) {
            ASSERT_FALSE(Messages.Shown.empty());
            const std::string label = FieldLabelText(*Item(*d, c.Field)).toStdString();
            ASSERT_FALSE(label.empty());
            EXPECT_EQ(Messages.Shown.back().Text.rfind(label + ": ", 0), 0u) << Messages.Shown.back().Text;
            EXPECT_EQ(d->focusWidget(), Item(*d, c.Field)) << "the field named is the one selected";
        }
    }
}

TEST_F(SectionDialog, TypedPropertiesAreCheckedWhenNotComputed)
{
    auto record = Section("R", "R1", 1, {100, 200}, Concrete());
    record.Bytes[R::kCompute] = 0;
    auto d = Open(record);
    EXPECT_TRUE(Item(*d, 43)->isEnabled());
    Type(Item(*d, 9), "120");
    Click(Item(*d, 1));
    EXPECT_TRUE(Messages.WasShown(134)); // Iy of 0
    EXPECT_TRUE(d->isVisible());
    // Computing fills the fields; clearing it again keeps the numbers, now editable.
    Click(Item(*d, 52));
    EXPECT_NEAR(Shown(*d, 43, 10032), 120 * 8e6 / 12, 1);
    Click(Item(*d, 52));
    EXPECT_TRUE(Item(*d, 43)->isEnabled());
    EXPECT_NEAR(Shown(*d, 43, 10032), 120 * 8e6 / 12, 1);
}

TEST_F(SectionDialog, ChangingTheShapeClearsTheDimensionsAndMaterialChoiceSwitchesTheSteelPanel)
{
    auto d = Open(Section("R", "R1", 4, {200, 300, 10, 15, 0}));
    auto* shapes = qobject_cast<QComboBox*>(Item(*d, 4));
    EXPECT_EQ(shapes->count(), 13);
    shapes->setCurrentIndex(ListIndexOfShape(13));
    emit shapes->activated(shapes->currentIndex());
    EXPECT_EQ(d->CurrentShape(), 13);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Real48ToDouble(d->WorkDimensions()[static_cast<size_t>(k)]), 0);
    EXPECT_FALSE(Item(*d, 12)->isVisible()); // row 2 hidden; H in row 3
    EXPECT_TRUE(Item(*d, 15)->isVisible());
    EXPECT_TRUE(Item(*d, 30)->isVisible()); // t2 in row 8
    Type(Item(*d, 15), "300");
    EXPECT_EQ(Real48ToDouble(d->WorkDimensions()[1]), 300);
    EXPECT_TRUE(d->DimensionsChanged());

    auto* materials = qobject_cast<QComboBox*>(Item(*d, 6));
    auto* panel = d->findChild<QWidget*>("Panel4");
    materials->setCurrentIndex(1);
    emit materials->activated(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Item(*d, 93)->isVisible());
    materials->setCurrentIndex(0);
    emit materials->activated(0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(qobject_cast<QComboBox*>(Item(*d, 93))->currentIndex(), 0);
}

TEST_F(SectionDialog, ZoomAllProposesASystematicNameAndABarOfThatNameMustAgree)
{
    test::TEnglishTexts english;
    ZoomAllStart = true;
    auto record = Section("HEA", "HEA 400", 4, {200, 400, 8.6, 13.5, 27});
    {
        auto d = Open(record);
        Type(Item(*d, 12), "390");
        Messages.Answer(mrNo);
        Click(Item(*d, 1));
        ASSERT_FALSE(Messages.Shown.empty());
        EXPECT_TRUE(Messages.TextWasShown("HEA 390-9-14*200"));
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(RecordSectionName(d->EditedRecord()), "HEA 400");
    }
    // Yes takes the proposal, which an unselected project bar of other dimensions already carries.
    test::AppendBar(Section("@P@", "HEA 390-9-14*200", 4, {200, 400, 8.6, 13.5, 27}));
    Messages.Clear();
    auto d = Open(record);
    Type(Item(*d, 12), "390");
    Messages.Answer(mrYes);
    Click(Item(*d, 1));
    EXPECT_TRUE(Messages.WasShown(182));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(SectionDialog, OpeningReadsTheMaterialLibraryAndCancelLeavesTheRecord)
{
    test::TTempFolder folder;
    MaterialLibraryFileName = folder.File("MatBib.tvm");
    {
        TMemoryStream stream;
        const int16_t marker = 523, count = 2;
        stream.Write(&marker, 2);
        const std::array<uint8_t, 64> header{};
        stream.Write(header.data(), 64);
        stream.Write(&count, 2);
        WriteFixedMaterialRecord(stream, test::Steel());
        WriteFixedMaterialRecord(stream, Concrete());
        QFile file(QString::fromStdString(MaterialLibraryFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(stream.Data().data()), static_cast<qint64>(stream.Size()));
    }
    auto record = Section("R", "R1", 1, {100, 200}, Concrete());
    const auto original = record;
    int materials = -1;
    OnNextModal([&](QWidget* modal) {
        materials = qobject_cast<QComboBox*>(modal->findChild<QWidget*>("ID_6"))->count();
        Type(modal->findChild<QWidget*>("ID_9"), "150");
        Click(modal->findChild<QWidget*>("ID_2"));
    });
    EXPECT_FALSE(OpenSectionDialog(record));
    EXPECT_EQ(materials, 2);
    EXPECT_TRUE(record == original);
    EXPECT_EQ(MaterialRecordCount, 0);
    MaterialLibraryFileName.clear();
}

// The outline's dimensions: none below 0, and those the outline cannot do without above 0 while the
// properties follow from them (a rectangle of width -100 had an area of -20000 mm²). One row per shape and
// field: the message names the field, whose text is selected, and the dialog stays open.
TEST_F(SectionDialog, TheOutlinesDimensionsAreRefusedAtZeroOrBelow)
{
    struct TCase {
        const char* Name;
        int Shape;
        std::vector<double> Dims;
        int Row;
        QString Text;
        int Message; // 0: OK closes
    };
    const TCase cases[] = {
        {"rectangle of width 0", 1, {100, 200}, 1, "0", mtxValueNotPositive},
        {"rectangle of negative width", 1, {100, 200}, 1, "-100", mtxValueNegative},
        {"T without its flange", 2, {10, 200, 100, 12}, 4, "0", mtxValueNotPositive},
        {"I without flanges", 4, {200, 300, 10, 15, 18}, 4, "0", mtxValueNotPositive},
        {"I with a negative root radius", 4, {200, 300, 10, 15, 18}, 5, "-1", mtxValueNegative},
        {"I without root radius", 4, {200, 300, 10, 15, 18}, 5, "0", 0},
        {"general I with a negative outstand", 5, {10, 300, 95, 95, 95, 95, 15, 15, 15, 15}, 3, "-5", mtxValueNegative},
        {"general I without a top outstand", 5, {10, 300, 95, 95, 95, 95, 15, 15, 15, 15}, 3, "0", 0},
        {"angle without thickness", 6, {100, 100, 10, 12, 6}, 3, "0", mtxValueNotPositive},
        {"Z of no depth", 7, {10, 200, 60, 12, 60, 12}, 2, "0", mtxValueNotPositive},
        {"channel without web", 8, {100, 200, 6, 10, 10}, 3, "0", mtxValueNotPositive},
        {"hollow box without walls", 9, {100, 200, 5, 5}, 3, "0", mtxValueNotPositive},
        {"circle of diameter 0", 10, {100}, 1, "0", mtxValueNotPositive},
        {"tube without wall", 11, {200, 5}, 2, "0", mtxValueNotPositive},
        {"box with radii without its second wall", 13, {200, 100, 5, 5, 5, 0, 0, 10}, 8, "0", mtxValueNotPositive},
        {"box with radii and no inner radius", 13, {200, 100, 5, 5, 5, 0, 0, 10}, 5, "0", 0},
        {"triangle of no width", 20, {100, 20, 10}, 1, "0", mtxValueNotPositive},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        auto record = Section("S", "S1", c.Shape, {}, Concrete());
        for (size_t k = 0; k < c.Dims.size(); ++k)
            byteimage::PutReal48(record.Bytes, R::kDimensions + 6 * k, DoubleToReal48(c.Dims[k]));
        auto d = Open(record);
        Type(Item(*d, DimensionEditItem(c.Row)), c.Text);
        Click(Item(*d, 1));
        if (c.Message == 0) {
            EXPECT_EQ(d->result(), QDialog::Accepted) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
            continue;
        }
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Number, c.Message);
        const std::string field = DimensionRowCaptions(c.Shape)[static_cast<size_t>(c.Row - 1)];
        EXPECT_EQ(Messages.Shown[0].Text.rfind(field + ":", 0), 0u) << Messages.Shown[0].Text;
        EXPECT_EQ(d->focusWidget(), Item(*d, DimensionEditItem(c.Row)));
    }

    // Typed properties: the dimensions only draw the outline, and a width of 0 passes; a negative one not.
    for (const auto& [text, closes] : {std::pair<QString, bool>{"0", true}, {"-100", false}}) {
        Messages.Clear();
        auto record = Section("S", "S1", 1, {100, 200}, Concrete());
        record.Bytes[R::kCompute] = 0;
        SetRecordReal(record, R::kA, 20000);
        for (size_t offset : {sectionfield::kIy, sectionfield::kWy, sectionfield::kWplY, sectionfield::kiiY,
                              sectionfield::kAVZ, sectionfield::kIz, sectionfield::kWz, sectionfield::kWplZ,
                              sectionfield::kiiZ, sectionfield::kAVY, sectionfield::kIT})
            SetRecordReal(record, offset, 1000);
        auto d = Open(record);
        Type(Item(*d, DimensionEditItem(1)), text);
        Click(Item(*d, 1));
        EXPECT_EQ(d->result() == QDialog::Accepted, closes)
            << text.toStdString() << " " << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    }
}

} // namespace
} // namespace veltrik
