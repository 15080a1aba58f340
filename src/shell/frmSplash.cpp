/*
 * Builds a drill chooser: a white frame on blue that holds a stretched picture, a caption label
 * and three square buttons. The plus and min buttons look up the window named in the Targets that
 * each subclass passes in, show it and hide the chooser. STOP shows the main menu instead.
 * Placement runs on load and again on every activation, so a chooser that comes back is placed
 * anew.
 */
#include "frmSplash.h"

#include "common/units.h"
#include "frmbasis.h"

using namespace zolp;

void frmSplash::createControls() {
    setBorder(Border::FixedNoCaption);
    setBackColor(0x00C00000);

    Frame1 = new Frame(this, QStringLiteral("Frame1"), 360, 240, 7320, 4170);
    Frame1->setBackColor(0x00FFFFFF);

    // Back to front: the teacher at the blackboard is the chooser's background.
    imgLogo = new Picture(Frame1, QStringLiteral("imgLogo"), 120, 120, 6975, 3825);
    imgLogo->setPicture(QStringLiteral("frmSplash/leraar"), QSize(365, 234));
    imgLogo->setStretch(true);

    lblProductName = new Label(Frame1, QStringLiteral("lblProductName"), 360, 480, 4095, 765);
    lblProductName->setFont(designFont(QStringLiteral("Arial"), 32.25, true));
    lblProductName->setForeColor(0x00FFFFFF);
    lblProductName->setBackColor(0x000000FF);
    lblProductName->setAlignment(Qt::AlignHCenter);
    lblProductName->setCaption(QStringLiteral("kies hier"));

    cmdplus = new Button(Frame1, QStringLiteral("cmdplus"), 600, 1440, 1215, 1215);
    cmdplus->setCaption(QStringLiteral("plus"));
    cmdplus->setBackColor(0x0080C0FF);
    cmdplus->setPicture(QStringLiteral("frmSplash/plus"), QSize(16, 16));

    cmdmin = new Button(Frame1, QStringLiteral("cmdmin"), 1920, 1440, 1215, 1215);
    cmdmin->setCaption(QStringLiteral("min"));
    cmdmin->setBackColor(0x000080FF);
    cmdmin->setPicture(QStringLiteral("frmSplash/min"), QSize(16, 16));
    // Only plus and min carry captions, so only they get the large font; STOP shows just its
    // picture.
    for (Button* b : {cmdplus, cmdmin}) b->setFont(designFont(QStringLiteral("MS Sans Serif"), 24, true));

    Command1 = new Button(Frame1, QStringLiteral("Command1"), 3240, 1440, 1215, 1215);
    Command1->setBackColor(0x00000080);
    Command1->setPicture(QStringLiteral("common/stop"), QSize(32, 32));

    connect(cmdplus, &Button::Click, this, &frmSplash::cmdplus_Click);
    connect(cmdmin, &Button::Click, this, &frmSplash::cmdmin_Click);
    connect(Command1, &Button::Click, this, &frmSplash::Command1_Click);

    setTabOrder({cmdplus, cmdmin, Command1});
    setClientSize(8085, 4695);
}

void frmSplash::Form_Load() { centreerVenster(*this); }

void frmSplash::Form_Activate() { centreerVenster(*this); }

// A name that Forms::byName does not find returns before anything changes, so the chooser stays on
// screen and the click does nothing; otherwise the drill is shown before the chooser hides.
void frmSplash::openDrill(const char* name) {
    Form* drill = Forms::byName(QString::fromLatin1(name));
    if (!drill) return;
    drill->Show();
    Hide();
}

void frmSplash::cmdplus_Click() { openDrill(targets_.plus); }

void frmSplash::cmdmin_Click() { openDrill(targets_.min); }

// STOP needs no lookup by name: frmbasis is reached by its type through Forms::get.
void frmSplash::Command1_Click() {
    Forms::get<frmbasis>().Show();
    Hide();
}
