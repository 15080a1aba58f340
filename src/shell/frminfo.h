#pragma once
#include "common/controls.h"
#include "common/form.h"
#include "statusbar.h"

#include "common/timer.h"

#include <QRect>

// The closing window inside the frame: who made the program, a line scrolling through the first
// panel of the status bar, a progress bar over the second panel, and at the 151st tick of its
// 75 ms timer the end of the program.
class frminfo : public zolp::Form {
    Q_OBJECT
public:
    // The line that scrolls through the first panel.
    static const QString scrollText;
    // The tick that ends the program is the first one past this count.
    static constexpr int LastTick = 150;

    zolp::ProgressBar* ProgressBar1 = nullptr;
    zolp::StatusBar* StatusBar1 = nullptr;
    zolp::Frame* Frame1 = nullptr;
    zolp::Timer* Timer1 = nullptr;
    zolp::Label* Lblwebinfo = nullptr;
    zolp::Label* lbladres1 = nullptr;
    zolp::Label* lblmail = nullptr;
    zolp::Label* Lblidee = nullptr;
    zolp::Picture* imgravo = nullptr;
    zolp::Picture* Imgzon = nullptr;
    zolp::Label* lblmening = nullptr;
    zolp::Label* lblinstituut = nullptr;
    zolp::Label* lblmemo = nullptr;
    zolp::Picture* Image4 = nullptr;
    zolp::Picture* Image3 = nullptr;
    zolp::Label* lblgeld = nullptr;

    // Ticks counted since the window first opened.
    qint32 teller = 0;

    void Timer1_Timer();

    // How many blanks put the scroll line just past the right edge of a panel: the panel's width
    // over the width of one blank, both in twips, rounded half to even.
    static int aantalBlanks(double panelTwips, double blankTwips);
    // The width of one blank in the window's own font, in twips.
    double blankTwips() const;
    // A panel's rectangle in pixels as the place for the bar in twips (left, top, width, height),
    // converted top, left, height, width in that order, each rounded half to even.
    static QRect balkInTwips(const zolp::PanelRect& r);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void toonBalk(bool tonen);
};
