/*
 * Builds the closing window inside the frame's client area: credits in a pale frame, and a status
 * bar whose second panel scrolls scrollText in from the right while a progress bar laid over that
 * same panel fills. Form_Load sets the texts and empties the panel's Tag. The first tick of Timer1
 * then builds the padded line in the Tag, and every tick shifts the line by one character and
 * moves the bar. The tick after LastTick stops the timer, hides the window and asks the program to
 * end.
 */
#include "frminfo.h"

#include "MDIForm2.h"
#include "common/rounding.h"
#include "common/services.h"
#include "common/units.h"

#include <QFontMetricsF>

using namespace zolp;

const QString frminfo::scrollText = QStringLiteral("Tolvanda,educatieve software voor de basisschool");

void frminfo::createControls() {
    // The window lives in the client area of the MDIForm2 frame, which it reaches through
    // Forms::get.
    setMdiParent(Forms::get<MDIForm2>().area());
    setBorder(Border::FixedNoCaption);
    setBackColor(0x006F6F6F);
    // The window's own font: the scroll line's lead of blanks is measured in it.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));

    // Back to front.
    lblgeld = new Label(this, QStringLiteral("lblgeld"), 1560, 4440, 7080, 735);
    lblgeld->setFont(designFont(QStringLiteral("Arial"), 14.25));
    lblgeld->setForeColor(0x00FFFFFF);
    lblgeld->setBackColor(0x00800000);
    lblgeld->setAlignment(Qt::AlignHCenter);

    Image3 = new Picture(this, QStringLiteral("Image3"), 8760, 4080, 480, 420);
    Image4 = new Picture(this, QStringLiteral("Image4"), 120, 4080, 480, 420);
    for (Picture* p : {Image3, Image4}) {
        p->setPicture(QStringLiteral("common/hondje"), QSize(32, 28));
        p->setToolTip(QStringLiteral("Tolvanda educatieve software"));
    }

    Frame1 = new Frame(this, QStringLiteral("Frame1"), 1560, 360, 7080, 4050);
    Frame1->setBackColor(0x00C0FFFF);
    // Created disabled; Form_Load and Form_Activate start it.
    Timer1 = new Timer(Frame1, QStringLiteral("Timer1"), 75, false);
    connect(Timer1, &Timer::Tick, this, &frminfo::Timer1_Timer);

    lblmemo = new Label(Frame1, QStringLiteral("lblmemo"), 2355, 720, 3255, 330);
    lblmemo->setFont(designFont(QStringLiteral("Arial"), 14.25, true));
    lblmemo->setCaption(QStringLiteral("Voor jou gemaakt door "));
    lblinstituut = new Label(Frame1, QStringLiteral("lblinstituut"), 2520, 1440, 4245, 660);
    lblinstituut->setFont(designFont(QStringLiteral("Arial"), 27.75, true));
    lblinstituut->setCaption(QStringLiteral("TOLVANDA "));
    lblmening = new Label(Frame1, QStringLiteral("lblmening"), 3480, 2340, 3375, 360);
    lblmening->setFont(designFont(QStringLiteral("Arial"), 15.75, true));
    lblmening->setAlignment(Qt::AlignRight);
    lblmening->setCaption(QStringLiteral("software om te trainen"));
    for (Label* l : {lblmemo, lblinstituut, lblmening}) {
        l->setBackColor(0x00C0FFFF);
        l->setAutoSize(true);
    }

    Imgzon = new Picture(Frame1, QStringLiteral("Imgzon"), 0, 720, 2520, 2610);
    Imgzon->setPicture(QStringLiteral("frminfo/zon"), QSize(168, 174));
    imgravo = new Picture(Frame1, QStringLiteral("imgravo"), 240, 3480, 480, 480);
    imgravo->setPicture(QStringLiteral("frminfo/ravo"), QSize(32, 32));
    imgravo->setToolTip(QStringLiteral("meester Ravo bedacht de oefeningen"));

    Lblidee = new Label(Frame1, QStringLiteral("Lblidee"), 840, 3720, 1095, 255);
    Lblidee->setFont(designFont(QStringLiteral("Arial"), 9.75));
    Lblidee->setCaption(QStringLiteral("Ravo"));
    lblmail = new Label(Frame1, QStringLiteral("lblmail"), 3840, 3720, 3135, 255);
    lblmail->setCaption(QStringLiteral("met het diploma van onderwijzer"));
    lbladres1 = new Label(Frame1, QStringLiteral("lbladres1"), 2640, 3240, 4335, 255);
    lbladres1->setCaption(QStringLiteral("geboren in 1938 in een dorp aan de rivier"));
    Lblwebinfo = new Label(Frame1, QStringLiteral("Lblwebinfo"), 4680, 3480, 2295, 255);
    Lblwebinfo->setCaption(QStringLiteral("veertig jaar schoolmeester"));
    for (Label* l : {lblmail, lbladres1, Lblwebinfo}) l->setFont(designFont(QStringLiteral("Arial"), 8.25));
    for (Label* l : {Lblidee, lblmail, lbladres1, Lblwebinfo}) l->setBackColor(0x00C0FFFF);

    StatusBar1 = new StatusBar(this, QStringLiteral("StatusBar1"), 0, 5550, 10185, 375);
    StatusBar1->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    StatusBar1->addPanel(StatusPanel::Style::Text, 2000);
    StatusBar1->addPanel(StatusPanel::Style::Text, 3500);
    StatusBar1->addPanel(StatusPanel::Style::Date, 1200);
    StatusBar1->addPanel(StatusPanel::Style::Time, 1000);
    // Panels(1), the second panel at 3500 wide, serves both as the scrolling line and as the place
    // of the bar.
    StatusBar1->addPanel(StatusPanel::Style::Text, 3000, QStringLiteral("Gratis software"));

    // Made as a child of the window; toonBalk moves it onto the status bar while it is shown.
    ProgressBar1 = new ProgressBar(this, QStringLiteral("ProgressBar1"), 3240, 5280, 2775, 255);
    ProgressBar1->setTextVisible(false);

    setClientSize(10185, 5925);
}

void frminfo::Form_Load() {
    lblgeld->setCaption(QStringLiteral("Deze software is helemaal gratis.") + QStringLiteral("\r\n") +
                        QStringLiteral("Je vindt ze op de website van Tolvanda."));
    ProgressBar1->setRange(0, LastTick);
    toonBalk(true);
    Timer1->setEnabled(true);
    StatusBar1->Panels(1).setText(scrollText);
    // An empty Tag tells the first tick to build the padded line from this text.
    StatusBar1->Panels(1).setTag(QString());
    centreerVenster(*this);
}

void frminfo::Form_Activate() {
    // Activation shows the bar again at 0 but leaves teller and the scroll position as they were,
    // so on the next tick the bar jumps back to the count already reached.
    ProgressBar1->setRange(0, LastTick);
    toonBalk(true);
    // Enabling the running timer leaves its next tick where it was: the pace counts from the
    // first opening.
    Timer1->setEnabled(true);
}

void frminfo::Timer1_Timer() {
    StatusPanel& panel = StatusBar1->Panels(1);
    if (panel.Tag().isEmpty()) {
        // As many blanks as fit across the panel, so the text starts just past its right edge: a
        // 3500-twip panel and a 45-twip blank give 77.8, rounded to 78.
        const int n = aantalBlanks(panel.Width(), blankTwips());
        panel.setTag(QString(n, QLatin1Char(' ')) + panel.Text());
        panel.setText(panel.Tag());
    }
    // The line enters from the right one character per tick; once it has gone, the panel stays
    // empty for one tick and the line starts again.
    if (!panel.Text().isEmpty()) panel.setText(panel.Text().mid(1));
    else panel.setText(panel.Tag());

    // teller runs up to LastTick on the bar, and the tick after that ends the window. The return
    // comes before setValue, so the bar never gets a value above its range; teller goes back to 0
    // for a later opening.
    ++teller;
    if (teller > LastTick) {
        Timer1->setEnabled(false);
        toonBalk(false);
        teller = 0;
        Hide();
        programEnd::request();
        return;
    }
    ProgressBar1->setValue(teller);
}

int frminfo::aantalBlanks(double panelTwips, double blankTwips) { return roundHalfEven(panelTwips / blankTwips); }

// Measured in the window's own font, not the status bar's, and converted from pixels with twips().
double frminfo::blankTwips() const { return twips(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '))); }

// Top and left are rounded first. Height and width come from the unrounded bottom and right minus
// those rounded values, so the far edges also land on rounded panel edges. For a top of 37.5 twips
// and a bottom of 307.5, top becomes 38 and height 269.5 rounds to 270, which puts the bottom at
// 308.
QRect frminfo::balkInTwips(const PanelRect& r) {
    const int top = roundHalfEven(r.top * double(TwipsPerPixel));
    const int left = roundHalfEven(r.left * double(TwipsPerPixel));
    const int height = roundHalfEven(r.bottom * double(TwipsPerPixel) - top);
    const int width = roundHalfEven(r.right * double(TwipsPerPixel) - left);
    return QRect(left, top, width, height);
}

void frminfo::toonBalk(bool tonen) {
    if (tonen) {
        // The bar becomes a child of the status bar, so its twips land on the second panel.
        const QRect place = balkInTwips(StatusBar1->panelRect(1));
        ProgressBar1->setParent(StatusBar1);
        ProgressBar1->Move(place.left(), place.top(), place.width(), place.height());
        ProgressBar1->setVisible(true);
        // Reset to 0 on each showing, because Form_Activate shows the bar again.
        ProgressBar1->setValue(0);
    } else {
        // Back under the window and hidden, so the bar stays off the status bar until it is shown
        // again.
        ProgressBar1->setParent(this);
        ProgressBar1->setVisible(false);
    }
}
