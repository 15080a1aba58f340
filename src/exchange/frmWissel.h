#pragma once
// The twelve place-value exchange windows share one design and one frame of life: this class
// builds the designed layout of all four families from the tables in frmWissel.cpp, holds the
// fields of a sum, and runs what every window does alike (opening, the reset `beginstand`, the
// start of a sum, stop, the click in the answer box, the answer check). The families add their
// draws and steps (frmWisselT: the four tens-only windows); a window class only names its row of
// the per-window table (vensters.cpp).
#include "common/controls.h"
#include "common/form.h"

#include <array>
#include <optional>

namespace zolp::wissel {

enum Familie : unsigned {
    TAf = 1,    // tens only, subtraction: frmTaf, frmTaf2
    TBij = 2,   // tens only, addition: frmTbij, frmTbij2
    TEBij = 4,  // tens and ones, addition: frmTEbij, frmTEbij2, frmTEbij2a, frmTEbij1
    TEAf = 8,   // tens and ones, subtraction: frmTEaf, frmTEaf2, frmTEafb, frmTEaf1
};
// Sets of families, as the design tables name them.
constexpr unsigned T = TAf | TBij;
constexpr unsigned TE = TEBij | TEAf;
constexpr unsigned Alle = T | TE;
constexpr unsigned Bij = TBij | TEBij;
constexpr unsigned Af = TAf | TEAf;

// What the reset of a window does beyond nothing; six combinations occur.
struct Beginstand {
    bool uitlegEerstLeeg = false;  // the explanation line emptied first
    bool antwoordvak = true;       // the answer box back to "?" on white, enabled
    bool teDeel = false;           // unit cubes, step buttons, E working lines, Shape5, Shape8
    bool imgbijEWeg = false;       // second-number unit cubes hidden
    bool tienWisselWeg = false;    // tens exchange arrow and exchange ten hidden
    bool tagEWeg = false;          // E tag hidden
    bool kolommenAan = false;      // lblH and lblT enabled
    bool shape2Aan = false;        // lblshape2 enabled
};

enum class Stap { bijTien, restT, bijEen, restEen };

// One row per window: everything in which windows of one family differ.
struct Venster {
    Familie familie;
    // Design
    int stapLeft;                 // the step buttons' shared place
    int startLeft = 4320;         // cmdStart
    int controleLeft = 6240;      // cmdcontrole
    bool antwoordvakUit = false;  // the answer box is disabled at creation
    const char* restEenTip = nullptr;
    bool label1 = false;  // the extra empty working line Label1
    int lblsomTop = 5400;
    int shape4Height = 5775;
    int shape2Top = 2520;  // tens-and-ones addition windows
    // Life cycle
    Beginstand beginstand;
    Stap eersteStap = Stap::bijTien;  // the step button the start shows
    bool eersteTagE = false;          // the start shows the E tag instead of T
    bool startPrompt = true;          // the start writes the step prompt
    bool uitlegNaControle = true;     // the answer check writes "klik op start" ...
};

enum class Naam {
    frmTbij,
    frmTbij2,
    frmTaf,
    frmTaf2,
    frmTEbij,
    frmTEbij2,
    frmTEbij2a,
    frmTEbij1,
    frmTEaf,
    frmTEaf2,
    frmTEafb,
    frmTEaf1,
};
const Venster& venster(Naam naam);

}  // namespace zolp::wissel

class frmWissel : public zolp::Form {
    Q_OBJECT
public:
    using Label = zolp::Label;
    using Picture = zolp::Picture;
    using Button = zolp::Button;
    using Shape = zolp::Shape;
    using Line = zolp::Line;
    using Blokken = std::array<Picture*, 11>;

    // Controls, as designed (nullptr where a family has no such control).
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr,
          *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr;
    Label *lblgetal1 = nullptr, *lblmin = nullptr, *lblgetal2 = nullptr, *lblgelijk = nullptr, *lblgetal2b = nullptr,
          *lblmin2 = nullptr, *lblgetal2c = nullptr, *lblgelijk2 = nullptr;
    zolp::TextBox* txtuitkomst = nullptr;
    Label *lblH = nullptr, *lblT = nullptr, *lblbijT = nullptr, *lblEent = nullptr, *lblshape2 = nullptr;
    Blokken img100H{}, img10T{}, imgbijT{}, img1E{}, imgbijE{};  // img1E has no element 0
    Line *lijnpijl1 = nullptr, *lijnpijl2 = nullptr, *lijnpijl3 = nullptr;
    Line *lijnpijlE1 = nullptr, *lijnpijlE2 = nullptr, *lijnpijlE3 = nullptr;
    Label *lbl100tje = nullptr, *lbl10tje = nullptr, *lbl1tje = nullptr;
    Button *cmdbijTien = nullptr, *cmdrestT = nullptr, *cmdbijEen = nullptr, *cmdrestEen = nullptr;
    Shape* shppop = nullptr;
    std::array<Picture*, 8> imgpop{};
    Label* lblmemo = nullptr;
    Label *lblHbij = nullptr, *lblHerbij = nullptr, *Lbltotaal = nullptr, *lblEbij = nullptr, *lblEtot = nullptr,
          *lblsom = nullptr, *Label1 = nullptr;
    Label* lbluitleg = nullptr;
    Button *cmdStart = nullptr, *cmdcontrole = nullptr, *Cmdstop = nullptr;
    Picture* Image1 = nullptr;

    // Fields of the sum (frmWissel.*), 0 until the first start.
    qint16 honderdtal = 0, tiental1 = 0, tiental2 = 0, getal1 = 0, getal2 = 0, bijTien = 0, restT = 0, uitkomst = 0,
           popnr = 0;

    const zolp::wissel::Venster& venster() const { return venster_; }
    zolp::wissel::Familie familie() const { return venster_.familie; }
    bool optellen() const { return (venster_.familie & zolp::wissel::Bij) != 0; }

    // Handlers every window has.
    void cmdStart_Click();
    void Cmdstop_Click();
    void txtuitkomst_Click();
    void cmdcontrole_Click();

    // Handlers of the families' steps; a window without one of them does nothing on its event.
    virtual void cmdbijTien_Click() {}
    virtual void cmdrestT_Click() {}
    virtual void cmdbijEen_Click() {}
    virtual void cmdrestEen_Click() {}
    virtual void img100H_Click(int /*Index*/) {}
    virtual void img10T_Click(int /*Index*/) {}
    virtual void img100H_DragDrop(int /*Index*/, QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void img10T_DragDrop(int /*Index*/, QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void lblH_DragDrop(QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void lblH_DragOver(QWidget* /*Source*/, QPoint /*XY*/, zolp::DragState /*State*/) {}
    virtual void lblT_DragOver(QWidget* /*Source*/, QPoint /*XY*/, zolp::DragState /*State*/) {}
    virtual void lblshape2_DragOver(QWidget* /*Source*/, QPoint /*XY*/, zolp::DragState /*State*/) {}

protected:
    explicit frmWissel(zolp::wissel::Naam naam);

    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;

    void beginstand();

    // The family's part of the start: the draw (after herzaai), the blocks and anything else the
    // start shows, and the amount on the first step button.
    virtual void trek() = 0;
    virtual void toonSom() = 0;
    virtual int eersteStapBedrag() const = 0;
    // For the last working line of the answer check: the number the steps before the last rest
    // step reached, from the first number F on the screen, and the amount of that rest step.
    virtual int bereikt(int F) const = 0;
    virtual int laatsteRest() const = 0;

    // The first number read back from the sum line; nothing once a reset has emptied it.
    std::optional<int> eersteGetal() const;

    // Shows or hides elements from..to of a block array (an empty range changes nothing).
    static void zet(const Blokken& blokken, int van, int tot, bool zichtbaar);
    static void zetKnop(Button* knop, const QString& caption);
    QString teken() const { return optellen() ? QStringLiteral("+ ") : QStringLiteral("- "); }
    void stapPrompt(const Button* knop);
    // The last rest step opens the answer box for typing.
    void antwoordOpen();
    void zetPijlH(bool zichtbaar);
    void zetPijlE(bool zichtbaar);

private:
    Button* stapKnop(zolp::wissel::Stap stap) const;

    const zolp::wissel::Venster& venster_;
};
