#pragma once
// The twelve place-value exchange windows share one design and one frame of life: this class
// builds what all twelve windows have of the designed layout (from the tables in frmWissel.cpp),
// holds the fields of a sum, and runs what every window does alike (opening, the reset
// `beginstand`, the start of a sum, stop, the click in the answer box, the answer check). The
// families add their own controls at their places in the stacking order, their draws and their
// steps (frmWisselT: the four tens-only windows; frmWisselTE: the eight tens-and-ones windows); a
// window class only names its row of the per-window table (vensters.h).
#include "common/controls.h"
#include "common/form.h"
#include "vensters.h"

#include <array>
#include <optional>
#include <vector>

class frmWissel : public zolp::Form {
    Q_OBJECT
public:
    using Label = zolp::Label;
    using Picture = zolp::Picture;
    using Button = zolp::Button;
    using Shape = zolp::Shape;
    using Line = zolp::Line;
    using Blokken = std::array<Picture*, 11>;

    // Controls all twelve windows have, as designed.
    Shape *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape6 = nullptr, *Shape7 = nullptr;
    Label *lblgetal1 = nullptr, *lblmin = nullptr, *lblgetal2 = nullptr, *lblgelijk = nullptr, *lblgetal2b = nullptr,
          *lblmin2 = nullptr, *lblgetal2c = nullptr, *lblgelijk2 = nullptr;
    zolp::TextBox* txtuitkomst = nullptr;
    Label *lblH = nullptr, *lblT = nullptr, *lblbijT = nullptr;
    Blokken img100H{}, img10T{}, imgbijT{};
    Line *lijnpijl1 = nullptr, *lijnpijl2 = nullptr, *lijnpijl3 = nullptr;
    Label *lbl100tje = nullptr, *lbl10tje = nullptr;
    Button *cmdbijTien = nullptr, *cmdrestT = nullptr;
    Shape* shppop = nullptr;
    std::array<Picture*, 8> imgpop{};
    Label* lblmemo = nullptr;
    Label *lblHbij = nullptr, *lblHerbij = nullptr, *Lbltotaal = nullptr;
    Label* lbluitleg = nullptr;
    Button *cmdStart = nullptr, *cmdcontrole = nullptr, *Cmdstop = nullptr;
    Picture* Image1 = nullptr;

    // Fields of the sum (frmWissel.*), 0 until the first start.
    qint16 honderdtal = 0, tiental1 = 0, tiental2 = 0, getal1 = 0, getal2 = 0, bijTien = 0, restT = 0, uitkomst = 0,
           popnr = 0;

    const zolp::wissel::Venster& venster() const { return venster_; }
    // The sum line shows this sum's numbers, every visible step button this sum's amount, and a
    // shown result memo the right result.
    QString zelfcontrole() const override;
    zolp::wissel::Familie familie() const { return venster_.familie; }
    bool optellen() const { return (venster_.familie & zolp::wissel::Bij) != 0; }

    // Handlers every window has.
    void cmdStart_Click();
    void Cmdstop_Click();
    void txtuitkomst_Click();
    void cmdcontrole_Click();

    // Handlers of the steps on the shared controls; a window without one of them does nothing on
    // its event.
    virtual void cmdbijTien_Click() {}
    virtual void cmdrestT_Click() {}
    virtual void img100H_Click(int /*Index*/) {}
    virtual void img10T_Click(int /*Index*/) {}
    virtual void img100H_DragDrop(int /*Index*/, QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void img10T_DragDrop(int /*Index*/, QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void lblH_DragDrop(QWidget* /*Source*/, QPoint /*XY*/) {}
    virtual void lblH_DragOver(QWidget* /*Source*/, QPoint /*XY*/, zolp::DragState /*State*/) {}
    virtual void lblT_DragOver(QWidget* /*Source*/, QPoint /*XY*/, zolp::DragState /*State*/) {}

protected:
    explicit frmWissel(const zolp::wissel::Venster& rij);

    // Builds the shared controls back to front; at each layer of the stacking order the family
    // adds its own (maakEigen). A family that overrides this calls it first, then wires its own.
    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;

    enum class Laag {
        panelen,     // after the shared panels
        kolommen,    // after the column labels lblbijT, lblT, lblH
        blokken,     // after the slots of the shared block arrays, before the exchange blocks
        pijlen,      // after the hundreds exchange arrow
        werklijnen,  // before (behind) the shared working lines
        tags,        // the column tags: the family makes them all
        stapknoppen  // after cmdbijTien and cmdrestT
    };
    virtual void maakEigen(Laag laag) = 0;
    // Focusable controls in tab order.
    virtual std::vector<QWidget*> tabVolgorde() const;

    void beginstand();
    virtual void beginstandFamilie() {}

    // The family's part of the start: the draw (after herzaai), the blocks and anything else the
    // start shows; and the amount on each step button of this sum.
    virtual void trek() = 0;
    virtual void toonSom() = 0;
    virtual int stapBedrag(zolp::wissel::Stap stap) const = 0;
    // The button of a step; nullptr where the family has none.
    virtual Button* stapKnop(zolp::wissel::Stap stap) const;
    QString stapCaption(zolp::wissel::Stap stap) const { return teken() + QString::number(stapBedrag(stap)); }
    virtual Label* eersteTag() const { return lbl10tje; }

    // The answer check's family parts: before it, the last working line and what it reads (the
    // number the steps before the last rest step reached, from the first number F on the screen,
    // and the amount of that rest step), and after it.
    virtual void voorControle() {}
    virtual Label* laatsteWerklijn() const { return Lbltotaal; }
    virtual int bereikt(int F) const = 0;
    virtual int laatsteRest() const = 0;
    virtual void naControle() {}

    // The first number read back from the sum line; nothing once a reset has emptied it.
    std::optional<int> eersteGetal() const;

    // Shows or hides elements from..to of a block array (an empty range changes nothing).
    static void zet(const Blokken& blokken, int van, int tot, bool zichtbaar);
    // Of elements van..tot, exactly those from toonVan to toonTot visible; each is set once, so a
    // step that runs again on every mouse move repaints nothing that stays.
    static void toonAlleen(const Blokken& blokken, int van, int tot, int toonVan, int toonTot);
    static void zetKnop(Button* knop, const QString& caption);
    QString teken() const { return optellen() ? QStringLiteral("+ ") : QStringLiteral("- "); }
    void stapPrompt(const Button* knop);
    // The last rest step opens the answer box for typing.
    void antwoordOpen();
    static void zetPijl(const std::array<Line*, 3>& pijl, bool zichtbaar);
    void zetPijlH(bool zichtbaar) { zetPijl({lijnpijl1, lijnpijl2, lijnpijl3}, zichtbaar); }

    // Helpers for building.
    Label* maakLabel(const QString& naam, int left, int top, int width, int height, quint32 back, quint32 fore,
                     double punten, bool vet = false);
    Shape* maakPaneel(const char* naam, int left, int top, int width, int height, quint32 fill);
    Picture* maakBlok(Blokken& array, const char* naam, int i, int left, int top, const QString& picture, QSize pixels);
    Label* maakTag(const char* naam, int left, const char* letter, quint32 back, quint32 fore);
    Button* maakStapknop(const char* naam);
    Line* maakLijn(const QString& naam, int x1, int y1, int x2, int y2);

    // What the start of a sum clears, whatever the last sum left: every block array, arrow, column
    // tag and step button, the family's included (the family adds its own while building).
    std::vector<Blokken*> alleBlokken_;
    std::vector<Line*> allePijlen_;
    std::vector<Label*> alleTags_;
    std::vector<Button*> alleStapknoppen_;

private:
    const zolp::wissel::Venster& venster_;
};
