#pragma once
// The six timed drills share one design and one round: this class builds the drill window from the
// per-window table (vensters.cpp) and runs what every drill does: the opening steps, the range
// choice, the round start, the new-sum frame around the range's draw (sommen.h), the fall, the
// answer check, the countdown with the end of the round and its rating (beoordeling.h), the clock,
// the oops button, the hint bar of the two drills up to 1000, and stop. A window class only names
// its row of the table (frmtrainingen.h).
#include "common/controls.h"
#include "common/form.h"
#include "common/ontwerp.h"
#include "common/timer.h"
#include "sommen.h"

#include <array>
#include <vector>

namespace zolp::drills {

struct Plek {
    int left, top;
};

// One row per window: everything in which the six drill windows differ. Whether a window
// subtracts and how many ranges it has come from sommen.h.
struct Ontwerp {
    Venster venster;
    const char* kiezer;   // the drill chooser the stop button goes back to
    int breedte, hoogte;  // the client area
    // The colour theme.
    quint32 achtergrond;               // the window, the clock panel and its labels
    quint32 speelveld;                 // the playfield and the answer box
    quint32 totaalAchter, totaalVoor;  // "samen juist :" and the running total
    const char* logo;                  // Image8 in the addition windows, Image2 in the subtraction ones
    Plek logoPlek;
    // The layout.
    int rechts;          // the right column: 0, or 120 twips further right
    int antwoordHoogte;  // txtAntwoord
    int oeiLeft;         // cmdoeifout
    bool kiesLabel;      // Label3, the prompt above the range buttons
    Plek kiesLabelPlek;
    bool hintbalk;  // lblmemo2, the hint bar of the two range rows
    quint32 hintAchter, hintVoor;
    int klokLeft, klokBreedte;   // Frame1
    int momentTop;               // Lblmoment inside Frame1
    zolp::ontwerp::Plaats band;  // Shape3, the grey band under the range buttons
    int rijTop[2];               // range row 1 and, in the windows up to 1000, range row 2
    std::array<int, 9> knopLeft;
    int knopBreedte;
    // The life of the window.
    bool slot;          // only "tot 20" can be chosen
    bool hintBijKlik0;  // pressing range button 0 writes the row-1 hint
};
const Ontwerp& ontwerpVan(Venster venster);

}  // namespace zolp::drills

class frmTraining : public zolp::Form {
    Q_OBJECT
public:
    using Label = zolp::Label;
    using Picture = zolp::Picture;
    using Button = zolp::Button;
    using Shape = zolp::Shape;
    using Timer = zolp::Timer;

    // Controls, as designed (nullptr where a window has no such control).
    zolp::PictureBox *Picture1 = nullptr, *Picpaddestoel = nullptr;
    Label* lblvalprobleem = nullptr;
    zolp::TextBox* txtAntwoord = nullptr;
    Button *Cmdstop = nullptr, *cmdoeifout = nullptr;
    std::vector<Button*> cmdStart, cmdcijfer;  // one per range, Index 0 to 8 or 0 to 17
    Label *Label4 = nullptr, *lbltelop = nullptr;
    std::array<Shape*, 4> shpTip{};
    Label *Label2 = nullptr, *Lbltotaal = nullptr, *Label1 = nullptr;
    Picture* Image1 = nullptr;
    Picture *Imgpotloodrood = nullptr, *Imgpotloodgroen = nullptr, *Imgpotloodgeel = nullptr,
            *Imgpotloodblauw = nullptr;
    Label* lblmemo = nullptr;
    Label *Label6 = nullptr, *Lblchrono = nullptr, *Label8 = nullptr;
    zolp::Frame* Frame1 = nullptr;
    Label *LblVandaag = nullptr, *Lblmoment = nullptr, *Lbltijd = nullptr, *Lblnu = nullptr;
    Timer *Timer1 = nullptr, *Tmrchrono = nullptr, *tmrval = nullptr;
    Label* lblTip1 = nullptr;  // lblTip(1), the only element of its control array
    Label* Label3 = nullptr;
    Label* lblmemo2 = nullptr;
    Picture* logo = nullptr;  // Image8 or Image2
    Shape* Shape3 = nullptr;

    // Fields, 0 when the window is created; they keep their values while it is hidden.
    qint16 seconden = 0;    // seconds left in the round
    qint16 juist = 0;       // the round score
    qint16 samenJuist = 0;  // the running total since the window was last shown by its chooser
    // getal1, getal2, uitkomst and the digits of the sum on the playfield, where the range's draw
    // writes them.
    zolp::drills::Velden velden;

    const zolp::drills::Ontwerp& rij() const { return ontwerp_; }
    zolp::drills::Venster venster() const { return ontwerp_.venster; }
    int aantal() const { return int(cmdcijfer.size()); }  // range buttons, 9 or 18

    // Handlers.
    void Cmdstop_Click();
    void Timer1_Timer();
    void cmdoeifout_Click();
    void cmdoeifout_MouseMove(const zolp::MouseArgs& args);
    void txtAntwoord_Click();
    void txtAntwoord_Change();
    void cmdcijfer_Click(int Index);
    void cmdcijfer_MouseMove(int Index, const zolp::MouseArgs& args);
    void cmdStart_Click(int Index);
    void tmrval_Timer();
    void Tmrchrono_Timer();

    // A round runs from its first sum to the tick that ends it; the window's controls must agree.
    QString zelfcontrole() const override;

protected:
    explicit frmTraining(zolp::drills::Venster venster);

    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseMove(const zolp::MouseArgs& args) override;

private:
    void openingsstappen();
    void klaarzetten();
    // The sum generator of range `bereik`: the new-sum frame around the range's draw.
    void nieuweSom(int bereik);
    void somGevallen();
    // The sum shown at the top of the playfield at a random place, the answer box emptied.
    QString somTekst() const;
    void bovenaan();
    void rondeEinde();
    void beoordeel();
    void slotErop();  // the range lock: range buttons 1 to 8 disabled, 0 enabled

    const zolp::drills::Ontwerp& ontwerp_;
};
