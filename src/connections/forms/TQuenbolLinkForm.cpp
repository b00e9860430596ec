#include "connections/forms/TQuenbolLinkForm.h"

#include <filesystem>

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "analysis/ResultsState.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/forms/QtWindowTexts.h"
#include "connections/forms/ConnectionCanvas.h"
#include "base/forms/DialogItemMaker.h"
#include "connections/forms/ConnectionFormSettings.h"
#include "connections/forms/ConnectionForms.h"
#include "connections/forms/TCombinaisonPourQuenbolForm.h"
#include "connections/link/ConnectionQuestions.h"
#include "connections/model/JointPicture.h"
#include "connections/model/TNoeud.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/forms/QtCanvas.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr char kLinkFormName[] = "QuenbolLinkForm";
constexpr int kElementText = 698;
constexpr int kPlacesText = 699;
constexpr int kChangeProposalText = 700;
constexpr int kYesText = 701;
constexpr int kNoText = 343;
constexpr int kFileFilterText = 708;
constexpr int32_t kUndoConnectionLink = 36;
// The link command's own message when the selected bars give no joint to link, under the caption of the
// connection commands.
constexpr int kNoLinkableJointText = 763;
constexpr int kConnectionsCaptionText = 502;
constexpr int kThumbWidth = 80;
constexpr int kThumbMargin = 25;

} // namespace

TLinkElementList::TLinkElementList(TQuenbolLinkForm& Form, QWidget* Parent) : QWidget(Parent), FForm(Form)
{
    setObjectName("List");
    setFocusPolicy(Qt::StrongFocus);
}

void TLinkElementList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TQtCanvas canvas(painter);
    const int W = width(), H = kRowHeight;
    const auto& elements = FForm.Link.Elements;
    painter.fillRect(rect(), Qt::white);
    for (int r = TopRow; r < static_cast<int>(elements.size()); ++r) {
        const int y0 = (r - TopRow) * H;
        if (y0 > height())
            break;
        const ElementListeFinal& E = elements[static_cast<size_t>(r)];
        const bool current = r == Row;
        SetCanvasPen(canvas, 1, current ? clBlue : clSilver);
        canvas.SetBrushColor(current ? clSilver : RGBColor(230, 230, 230));
        canvas.SetBrushStyle(TBrushStyle::Solid);
        canvas.FillRect({0, y0, W, y0 + H});
        canvas.Polyline({{0, y0}, {W - 1, y0}, {W - 1, y0 + H - 1}, {0, y0 + H - 1}, {0, y0}});
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);
        SetCanvasFont(canvas, 10, clRed, fsBold);
        canvas.TextOut(5, y0 + 3, ConnectionText(kElementText) + std::to_string(r + 1), TTextAnchor::Top);
        if (!E.Name.empty())
            canvas.TextOut(5, y0 + 23, E.Name, TTextAnchor::Top);
        SetCanvasFont(canvas, 10, clBlack, 0);
        std::vector<std::string> lines{ConnectionText(kPlacesText)};
        for (const BarresRegroupees& p : E.Places) {
            std::string line = "- ";
            for (size_t b = 0; b < p.Bars.size(); ++b)
                line += (b ? ", " : "") + std::to_string(p.Bars[b]);
            lines.push_back(line);
        }
        // Columns of five lines, each as wide as its widest line and 10 more.
        int x = 90, columnWidth = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0 && i % 5 == 0) {
                x += columnWidth + 10;
                columnWidth = 0;
            }
            canvas.TextOut(x, y0 + 3 + static_cast<int>(i % 5) * 12, lines[i], TTextAnchor::Top);
            columnWidth = std::max(columnWidth, canvas.TextExtent(lines[i]).Cx);
        }
        const int n = static_cast<int>(E.Joints.size());
        for (int i = 0; i < n; ++i) {
            const int left = W - (n - i) * kThumbWidth - kThumbMargin;
            const int right = W - (n - i) * kThumbWidth + 55;
            DrawJointPicture(canvas, left + 3, y0 + 3, right - 3, y0 + H - 3, *E.Joints[static_cast<size_t>(i)], 1.0, false);
            if (i == E.CurrentJoint) {
                SetCanvasPen(canvas, 2, clBlue);
                canvas.Polyline({{left, y0 + 3}, {right, y0 + 3}, {right, y0 + H - 3}, {left, y0 + H - 3}, {left, y0 + 3}});
            }
        }
    }
}

void TLinkElementList::mousePressEvent(QMouseEvent* Event)
{
    const int r = TopRow + static_cast<int>(Event->position().y()) / kRowHeight;
    if (r < 0 || r >= static_cast<int>(FForm.Link.Elements.size()))
        return;
    Row = r;
    FForm.ListMouseDown(static_cast<int>(Event->position().x()), static_cast<int>(Event->position().y()));
}

void TLinkElementList::keyReleaseEvent(QKeyEvent* Event)
{
    const int n = static_cast<int>(FForm.Link.Elements.size());
    if (Event->key() == Qt::Key_Up && Row > 0)
        FForm.SetCurrentRow(Row - 1);
    else if (Event->key() == Qt::Key_Down && Row + 1 < n)
        FForm.SetCurrentRow(Row + 1);
    else
        QWidget::keyReleaseEvent(Event);
}

void TLinkElementList::wheelEvent(QWheelEvent* Event)
{
    const int n = static_cast<int>(FForm.Link.Elements.size());
    TopRow = std::clamp(TopRow + (Event->angleDelta().y() < 0 ? 1 : -1), 0, std::max(0, n - 1));
    FForm.ListScroll->setValue(TopRow);
    update();
}

TLinkJointPicture::TLinkJointPicture(TQuenbolLinkForm& Form, QWidget* Parent) : QWidget(Parent), FForm(Form)
{
    setObjectName("PaintBox1");
}

void TLinkJointPicture::paintEvent(QPaintEvent*)
{
    const int r = FForm.CurrentRow();
    if (r < 0 || r >= static_cast<int>(FForm.Link.Elements.size()))
        return;
    const TNoeud* J = FForm.Link.Elements[static_cast<size_t>(r)].Current();
    if (!J)
        return;
    QPainter painter(this);
    TQtCanvas canvas(painter);
    DrawJointPicture(canvas, 5, 5, width() - 5, height() - 5, *J, 1.0, true);
}

TQuenbolLinkForm::TQuenbolLinkForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(kLinkFormName);
    setWindowTitle("Berekening van de verbindingen");
    setMinimumSize(512, 445);
    FContent = new QWidget(this);
    FContent->setObjectName("Panel6");
    List = new TLinkElementList(*this, FContent);
    ListScroll = new QScrollBar(Qt::Vertical, FContent);
    ListScroll->setObjectName("ListScroll");
    connect(ListScroll, &QScrollBar::valueChanged, this, [this](int v) {
        List->TopRow = v;
        List->update();
    });
    Panel1 = new QFrame(FContent);
    Panel1->setObjectName("Panel1");
    PaintBox1 = new TLinkJointPicture(*this, Panel1);
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, FContent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Button4 = button("Button4", "Combinaties kiezen");
    Button5 = button("Button5", "Details en berekening van verbinding");
    Button2 = button("Button2", "De verbinding in de bibliotheek plaatsen");
    Button6 = button("Button6", "De verbinding toekennen aan het model");
    for (size_t k = 0; k < 4; ++k) {
        Image[k] = new QLabel(QString::fromUtf8("\u2714"), FContent);
        Image[k]->setObjectName(QString("Image%1").arg(k + 1));
        Image[k]->setAlignment(Qt::AlignCenter);
        Image[k]->setStyleSheet("color: green; font-weight: bold; font-size: 16px;");
        Image[k]->hide();
    }
    Button5->setEnabled(false);
    Button2->setEnabled(false);
    Button6->setEnabled(false);
    Panel3 = new QFrame(FContent);
    Panel3->setObjectName("Panel3");
    Label1 = new QLabel("Rechteverbinding", Panel3);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Linkerverbinding", Panel3);
    Label2->setObjectName("Label2");
    Panel4 = new QFrame(Panel3);
    Panel4->setObjectName("Panel4");
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel5 = new QFrame(Panel3);
    Panel5->setObjectName("Panel5");
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    RadioButton1 = new QRadioButton("Stijheid met M > 0 :", Panel4);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Stijheid met M < 0 :", Panel4);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3 = new QRadioButton("Stijheid met M > 0 :", Panel5);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setChecked(true);
    RadioButton4 = new QRadioButton("Stijheid met M < 0 :", Panel5);
    RadioButton4->setObjectName("RadioButton4");
    const char* valueNames[4] = {"Label3", "Label4", "Label7", "Label8"};
    const char* unitNames[4] = {"Label5", "Label6", "Label9", "Label10"};
    for (int k = 0; k < 4; ++k) {
        QFrame* panel = k < 2 ? Panel4 : Panel5;
        ValueLabel[static_cast<size_t>(k)] = new QLabel("0", panel);
        ValueLabel[static_cast<size_t>(k)]->setObjectName(valueNames[k]);
        ValueLabel[static_cast<size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ValueLabel[static_cast<size_t>(k)]->setGeometry(130, 4 + 22 * (k % 2), 70, 18);
        auto* unit = new QLabel("kNm/Rad", panel);
        unit->setObjectName(unitNames[k]);
        unit->setGeometry(205, 4 + 22 * (k % 2), 60, 18);
    }
    RadioButton1->setGeometry(6, 4, 125, 18);
    RadioButton2->setGeometry(6, 26, 125, 18);
    RadioButton3->setGeometry(6, 4, 125, 18);
    RadioButton4->setGeometry(6, 26, 125, 18);
    Panel3->hide();
    SpeedButton4 = new QToolButton(FContent);
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton4->setToolTip("De verbinding opslaan");
    SpeedButton4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton4->hide();
    SBHelp = new QToolButton(FContent);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setVisible(HasHelpFor(kLinkFormName, CurrentLanguage));
    Button1 = button("Button1", "&Sluiten");
    Button1->setDefault(true);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SBHelp, &QToolButton::clicked, this, [] { ShowHelpFor(kLinkFormName, CurrentLanguage); });
    InstallHelpKey(this, kLinkFormName);
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!Link.Busy)
            done(QDialog::Accepted);
    });
    TaalBox1 = new TQtTaalBox(this);
    TranslateConnectionForm(TaalBox1);
    LoadConnectionFormSize(this, kLinkFormName, 492, 512);
    LayOut();
}

TQuenbolLinkForm::~TQuenbolLinkForm() { SaveConnectionFormSize(this, kLinkFormName); }

void TQuenbolLinkForm::LayOut()
{
    const int w = width(), h = height();
    FContent->setGeometry(0, 0, w, h);
    const int listHeight = std::max(130, h - 300);
    List->setGeometry(4, 4, w - 8 - 16, listHeight);
    ListScroll->setGeometry(w - 4 - 16, 4, 16, listHeight);
    const int top = listHeight + 10;
    const int pictureWidth = std::max(150, w - 330);
    Panel1->setGeometry(4, top, pictureWidth, h - top - 40);
    PaintBox1->setGeometry(0, 0, Panel1->width(), Panel1->height());
    const int bx = pictureWidth + 12;
    const int bw = w - bx - 38;
    QPushButton* buttons[4] = {Button4, Button5, Button2, Button6};
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setGeometry(bx, top + 4 + 30 * k, bw, 25);
        Image[static_cast<size_t>(k)]->setGeometry(bx + bw + 6, top + 4 + 30 * k, 25, 25);
    }
    Panel3->setGeometry(bx, top + 126, w - bx - 8, 110);
    Label1->setGeometry(0, 0, 200, 16);
    Panel4->setGeometry(0, 16, Panel3->width(), 48);
    Label2->setGeometry(0, 62, 200, 16);
    Panel5->setGeometry(0, 78, Panel3->width(), 48);
    Panel3->resize(Panel3->width(), 128);
    SpeedButton4->setGeometry(4, h - 33, 25, 25);
    SBHelp->setGeometry(34, h - 33, 25, 25);
    Button1->setGeometry(w - 97, h - 33, 89, 25);
    const int n = static_cast<int>(Link.Elements.size());
    const int shown = std::max(1, listHeight / TLinkElementList::kRowHeight);
    ListScroll->setRange(0, std::max(0, n - shown));
}

void TQuenbolLinkForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    LayOut();
}

void TQuenbolLinkForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FillList();
}

void TQuenbolLinkForm::FillList()
{
    List->Row = 0;
    List->TopRow = 0;
    LayOut();
    List->update();
    PaintBox1->update();
    UpdateElementState(0);
}

void TQuenbolLinkForm::SetCurrentRow(int Row)
{
    List->Row = Row;
    const int shown = std::max(1, List->height() / TLinkElementList::kRowHeight);
    if (Row < List->TopRow)
        ListScroll->setValue(Row);
    else if (Row >= List->TopRow + shown)
        ListScroll->setValue(Row - shown + 1);
    List->update();
    PaintBox1->update();
    UpdateElementState(Row);
}

void TQuenbolLinkForm::UpdateElementState(int Row)
{
    const TElementState s = Link.ElementState(Row);
    Button4->setEnabled(s.ChooseEnabled);
    Button5->setEnabled(s.CalculateEnabled);
    Button2->setEnabled(s.StoreEnabled);
    Button6->setEnabled(s.AssignEnabled);
    for (size_t k = 0; k < 4; ++k)
        Image[k]->setVisible(s.Images[k]);
    SpeedButton4->setVisible(s.SaveShown);
    Panel3->setVisible(s.StiffnessShown);
    if (s.StiffnessShown)
        ShowStiffness(Row);
}

void TQuenbolLinkForm::ShowStiffness(int Row)
{
    const TNoeud* J = Link.Elements[static_cast<size_t>(Row)].Current();
    if (!J)
        return;
    // One connection: only a right one; of two or more, connection 0 is the left one, 1 the right one.
    const TConnexion* right = J->ConnectionCount() == 1 ? J->GetConnection(0)
                              : J->ConnectionCount() >= 2 ? J->GetConnection(1)
                                                          : nullptr;
    const TConnexion* left = J->ConnectionCount() >= 2 ? J->GetConnection(0) : nullptr;
    auto show = [this](const TConnexion* c, QLabel* title, QFrame* panel, size_t first) {
        const bool on = c && c->GetStiffnessPositive() > 0 && c->GetStiffnessNegative() > 0;
        title->setVisible(on);
        panel->setVisible(on);
        if (on) {
            ValueLabel[first]->setText(QString::fromStdString(StiffnessText(c->GetStiffnessPositive())));
            ValueLabel[first + 1]->setText(QString::fromStdString(StiffnessText(c->GetStiffnessNegative())));
        }
    };
    show(right, Label1, Panel4, 0);
    show(left, Label2, Panel5, 2);
}

void TQuenbolLinkForm::ListMouseDown(int X, int)
{
    const int r = List->Row;
    if (r >= 0 && r < static_cast<int>(Link.Elements.size())) {
        const int32_t n = static_cast<int32_t>(Link.Elements[static_cast<size_t>(r)].Joints.size());
        const int32_t i = ProposalAtX(List->width(), X, n);
        Link.ChooseProposal(r, i, [] {
            return MessageDlgLines({ConnectionText(kChangeProposalText)}, 3, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                   {ConnectionText(kYesText), ConnectionText(kNoText)}, 0, kChangeProposalText) == mrYes;
        });
    }
    List->update();
    PaintBox1->update();
    UpdateElementState(r);
}

void TQuenbolLinkForm::Button4Click()
{
    const int r = CurrentRow();
    if (Link.Busy || r < 0 || r >= static_cast<int>(Link.Elements.size()) || Link.Elements[static_cast<size_t>(r)].Calculated)
        return;
    {
        TCombinaisonPourQuenbolForm dialog(this);
        TCombinationChoice& choice = const_cast<TCombinationChoice&>(dialog.Choice());
        bool restore = false;
        if (Link.PrepareCombinationChoice(r, choice, restore)) {
            const ElementListeFinal& E = Link.Elements[static_cast<size_t>(r)];
            if (restore) {
                dialog.SetSelection(E.Selection);
                const auto& p = E.Percentages;
                dialog.SetPercentages(p[0], p[1], p[2], p[3], p[4], p[5]);
                const auto& c = E.Criteria;
                dialog.SetCriteria(c[0], c[1], c[2], c[3], c[4], c[5]);
            }
            if (dialog.exec() == QDialog::Accepted) {
                Link.AcceptCombinationChoice(r, dialog.Choice());
                UpdateElementState(r);
            }
        }
    }
    Link.RematchFirstPlace(r);
}

void TQuenbolLinkForm::Button5Click()
{
    const int r = CurrentRow();
    if (Link.Busy)
        return;
    // While the outside program runs the window keeps painting but takes no input and does not close.
    FContent->setEnabled(false);
    Link.DesignCurrentJoint(r);
    FContent->setEnabled(true);
    List->update();
    PaintBox1->update();
    UpdateElementState(r);
}

void TQuenbolLinkForm::Button2Click()
{
    const int r = CurrentRow();
    Link.PlaceInLibrary(r);
    UpdateElementState(r);
    List->update();
}

void TQuenbolLinkForm::Button6Click()
{
    const int r = CurrentRow();
    Link.AssignToModel(r, RadioButton1->isChecked(), RadioButton3->isChecked());
    UpdateElementState(r);
}

void TQuenbolLinkForm::SpeedButton4Click()
{
    const int r = CurrentRow();
    if (r < 0 || r >= static_cast<int>(Link.Elements.size()))
        return;
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.InitialDir = std::filesystem::current_path().string();
    const std::string name = Link.ProposedFileName(r);
    if (name.empty())
        ShowMessage("Error to give the file name for connect link");
    else
        request.FileName = name;
    const std::string kind = ConnectionText(kFileFilterText);
    request.Filter = kind + " (*.qvr)|*.qvr|" + kind + " (*.tbc)|*.tbc";
    request.DefaultExt = "qvr";
    request.ConfirmOverwrite = true;
    if (FileDialogs().Execute(request))
        Link.SaveJoint(r, request.FileName);
}

void TQuenbolLinkForm::closeEvent(QCloseEvent* Event)
{
    if (Link.Busy) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

void TQuenbolLinkForm::reject()
{
    if (!Link.Busy)
        QDialog::reject();
}

void TQuenbolLinkForm::done(int Result)
{
    if (Link.Busy)
        return;
    if (Link.ModelChanged) {
        // A stiffness went into the model: the results no longer belong to it.
        DiscardResults(0, -1);
        MainWindowLink().RedrawAllWindows();
    }
    QDialog::done(Result);
}

void ShowQuenbolLinkForm()
{
    TQuenbolLinkForm form;
    for (int32_t i = 1; i <= BarCount; ++i)
        if (CurrentView >= 1 && CurrentView <= 3 && BarTable[i]->Selected[CurrentView - 1])
            form.AddBar(i);
    if (!form.BuildNodeGroups() || !form.BuildElementList()) {
        ShowMessageBox(GetLanguageText(0, kNoLinkableJointText, CurrentLanguage),
                       GetLanguageText(0, kConnectionsCaptionText, CurrentLanguage), TMsgDlgType::mtInformation,
                       {TMsgDlgBtn::mbOK}, kNoLinkableJointText);
        return;
    }
    UndoActionCode = kUndoConnectionLink;
    SaveUndoSnapshot();
    form.exec();
}

} // namespace veltrik
