#pragma once
// The six number-line windows share one design and one set of steps: this class builds the board
// (the top panel with the sum line and the split, the wire with its 21 dots, birds and number
// labels, the posts, the grass band with the buttons) from the per-window table in vensters.cpp,
// keeps the fields of a sum and runs the four buttons, the load and activate handlers and the
// three resets. A window class only names its row of the table (vensters.h).
//
// A sum: start puts the bird on the first number, the to-ten button makes it hop to position 10
// and splits the second number under it, the further button makes it hop on to the result and
// completes the sum line. Only the next button of the sequence is visible; the stop button only
// between sums.
#include "common/controls.h"
#include "common/form.h"
#include "common/ontwerp.h"
#include "numberline/sommen.h"

#include <array>

namespace zolp::draad {

enum class Naam {
    frmzolpdraad,
    frmzolpdraadmin,
    frmzolpdraad2b,
    frmzolpdraad2minb,
    frmzolpdraad2,
    frmzolpdraad2min,
};

using ontwerp::Plaats;  // Left, Top, width, height
struct Punt {
    int x, y;
};
struct Lijn {
    Punt van, naar;
};
// A label of the sum line: its Left and width (Top and height are the line's).
struct SomVak {
    int left, width;
};

// One row per window: everything in which the six windows differ. What only depends on the family
// (the number labels and their font, where the focus goes, when the board is cleared, the tab
// order) follows from `familie`.
struct Venster {
    Familie familie;
    bool optellen;
    const char* caption;
    const char* uitleg;                    // the explanation line, never changed
    const std::array<int, 21>* vogelLeft;  // Left of imghum(0) to imghum(20)
    int startLeft, naar10Left, verderLeft;
    const char* startTip;  // cmdStart's tool tip, or none
    const char* stapTip;   // cmdnaar10's and cmdverder's tool tip, or none
    Plaats shape25;
    int shape5Width;
    int image2Top;
    // lblmult1, lblplus, lblmult2, lblgelijk, lblgetal1b, lblplus2, lblgetal2b, lblplus3,
    // lblgetal2c, lblgelijk2, lbluitkomst
    int somTop;
    std::array<SomVak, 11> somlijn;
    Punt tot10b, verder10b;  // the split boxes, 615 x 615
    Lijn lnetot10, lneverder10;
    Punt stipVerder, stipGetal2c;  // the placeholder dots in lblverder10b and in lblgetal2c
};
const Venster& venster(Naam naam);

}  // namespace zolp::draad

class frmDraad : public zolp::Form {
    Q_OBJECT
public:
    using Label = zolp::Label;
    using Picture = zolp::Picture;
    using Button = zolp::Button;
    using Shape = zolp::Shape;
    using Line = zolp::Line;
    static constexpr int Plaatsen = 21;  // positions 0 to 20 on the wire

    // Controls, as designed.
    Shape *Shape5 = nullptr, *Shape25 = nullptr;
    Label *lblmult1 = nullptr, *lblplus = nullptr, *lblmult2 = nullptr, *lblgelijk = nullptr, *lblgetal1b = nullptr,
          *lblplus2 = nullptr, *lblgetal2b = nullptr, *lblplus3 = nullptr, *lblgetal2c = nullptr, *lblgelijk2 = nullptr,
          *lbluitkomst = nullptr;
    Line *lnetot10 = nullptr, *lneverder10 = nullptr;
    Label *lbltot10b = nullptr, *lblverder10b = nullptr;
    // Two of the three elements exist: 0 and 1 in the addition windows, 1 and 2 in the subtraction
    // windows.
    std::array<Shape*, 3> shpstip{};
    Line* Line1 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;  // the posts under 0, 10 and 20
    std::array<Shape*, Plaatsen> Shpdraad{};
    std::array<Picture*, Plaatsen> imghum{};
    // The number label under each position: Label1, Label4 to Label12, Label2, Label13 to Label21,
    // Label3 in the windows within 20; lblcif(0) to lblcif(20) in the others.
    std::array<Label*, Plaatsen> getalLabel{};
    Shape* Shape4 = nullptr;
    Button *cmdstop2 = nullptr, *cmdStart = nullptr, *cmdnaar10 = nullptr, *cmdverder = nullptr;
    Label* lbluitleg = nullptr;
    Picture* Image2 = nullptr;

    // Fields of the sum, 0 until the first start.
    qint16 getal1 = 0, getal2 = 0, som = 0, tot10 = 0, eenheid = 0, tiental = 0, tientallen = 0, honderdtal = 0,
           honderdtallen = 0, plaats = 0, aanvulling = 0;

    const zolp::draad::Venster& venster() const { return venster_; }
    zolp::draad::Familie familie() const { return venster_.familie; }
    bool binnen20() const { return venster_.familie == zolp::draad::Familie::Tot20; }
    bool optellen() const { return venster_.optellen; }
    // The two placeholder dots: inside lblverder10b, inside lblgetal2c.
    Shape* stipVerder() const { return shpstip[optellen() ? 0 : 2]; }
    Shape* stipGetal2c() const { return shpstip[1]; }

    // At most one bird, on a green dot; green only where the current sum has been; the visible
    // buttons one of the steps; the numbers on the screen those of the current sum.
    QString zelfcontrole() const override;

    void cmdStart_Click();
    void cmdnaar10_Click();
    void cmdverder_Click();
    void cmdstop2_Click();

protected:
    explicit frmDraad(zolp::draad::Naam naam);

    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void wisBord();
    void toonSom();
    void wisSplitsing();
    void zetGetallen();
    void trek();
    zolp::draad::Getallen getallen() const;
    // A hop: the bird at position p shows and every other one hides, with no paint in between.
    void zetVogel(int p);
    void groen(int p);

    const zolp::draad::Venster& venster_;
};
