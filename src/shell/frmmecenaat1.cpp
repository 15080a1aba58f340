/*
 * Builds the welcome window as a fixed, captionless child of MDIForm2's area: one frame holding a
 * filled shape, four captioned labels, four pictures and a big start button whose click calls
 * naarHetMenu. Load and every activation re-centre the window. The fonts, the shield and the
 * picture table are shared between createControls and picturesToPrepare, so the background
 * preparation asks for the same paths and sizes that the window later draws; change them in one
 * place only.
 */
#include "frmmecenaat1.h"

#include "MDIForm2.h"
#include "common/pictures.h"
#include "common/units.h"

using namespace zolp;

namespace {
// The design's fonts and pictures, used by the window and by the preparation alike.
QFont fontLabel() { return designFont(QStringLiteral("MS Sans Serif"), 13.5); }
QFont fontPartner() { return designFont(QStringLiteral("MS Sans Serif"), 24); }
QFont fontLabel11() { return designFont(QStringLiteral("Arial"), 11.25, true); }
QFont fontKnop() { return designFont(QStringLiteral("MS Sans Serif"), 18, true); }

// The button's picture; picturesToPrepare asks for this same path and pixel size, so keep both in
// step.
const QString schild = QStringLiteral("frmmecenaat1/schild");
const QSize schildSize(150, 180);

// index is the slot in Image1; left, top, width and height are twips as Picture's constructor
// takes them; size is the picture's pixel size.
struct Plaatje {
    int index, left, top, width, height;
    const char* picture;
    QSize size;
};
// picturesToPrepare picks entries by position (2 for the seal, 0 for the dog), so reordering this
// table changes what gets prepared.
const Plaatje images[] = {
    {2, 10560, 5640, 480, 420, "common/hondje", {32, 28}},
    {3, 0, 5640, 480, 420, "common/hondje", {32, 28}},
    {0, 120, 3960, 1635, 1710, "frmmecenaat1/zegel", {109, 114}},
    {1, 9480, 3960, 1635, 1710, "frmmecenaat1/zegel", {109, 114}},
};
}  // namespace

// Each picture is named once even though the window shows the seal and the dog twice each; dpr is
// passed through unchanged to every request.
QList<pictures::Wanted> frmmecenaat1::picturesToPrepare(qreal dpr) {
    // The largest first: the button's shield, then the seal, then the dog.
    return {{schild, schildSize, dpr},
            {QString::fromLatin1(images[2].picture), images[2].size, dpr},
            {QString::fromLatin1(images[0].picture), images[0].size, dpr}};
}

void frmmecenaat1::createControls() {
    setMdiParent(Forms::get<MDIForm2>().area());
    setBorder(Border::FixedNoCaption);
    setBackColor(0x006D6570);
    iconAfterFirstPaint(this);

    // The frame is 19530 twips tall but the client area is set to 6720 at the end, so only its top
    // part shows.
    auto* f = Frame1[1] = new Frame(this, arrayName(QStringLiteral("Frame1"), 1), 0, 0, 11520, 19530);
    f->setBackColor(0x00C0FFFF);

    // Back to front.
    Shape3 = new Shape(f, QStringLiteral("Shape3"), 1920, 720, 7455, 4215);
    Shape3->setFill(0x0080FFFF);

    Label4 = new Label(f, QStringLiteral("Label4"), 1920, 5520, 7455, 495);
    Label4->setCaption(QStringLiteral("Gratis te verspreiden software"));
    Label11 = new Label(f, QStringLiteral("Label11"), 1320, 360, 8415, 255);
    Label11->setCaption(QStringLiteral("Educatieve software voor de  basisschool."));
    Label5 = new Label(f, QStringLiteral("Label5"), 0, 6120, 11415, 375);
    Label5->setCaption(QStringLiteral("Ontwikkeld in basisschool Tolvanda, Zolpdorp, 2002 - 2006"));
    lblpartner2 = new Label(f, QStringLiteral("lblpartner2"), 1920, 4920, 7455, 615);
    lblpartner2->setCaption(QStringLiteral("Tolvanda "));
    // The three banner labels share colours and centring; Label11 gets the frame's own back colour
    // below instead.
    for (Label* l : {Label4, Label5, lblpartner2}) {
        l->setForeColor(0x00FFFFFF);
        l->setBackColor(0x00800000);
        l->setAlignment(Qt::AlignHCenter);
    }
    Label4->setFont(fontLabel());
    Label5->setFont(fontLabel());
    lblpartner2->setFont(fontPartner());
    // Same colour as the frame at 107, so this label shows no box of its own.
    Label11->setBackColor(0x00C0FFFF);
    Label11->setAlignment(Qt::AlignHCenter);
    Label11->setFont(fontLabel11());

    // Slots are filled by each entry's index, not by table order, so all four Image1 slots get a
    // picture.
    for (const auto& i : images) {
        Image1[i.index] =
            new Picture(f, arrayName(QStringLiteral("Image1"), i.index), i.left, i.top, i.width, i.height);
        Image1[i.index]->setPicture(QString::fromLatin1(i.picture), i.size);
    }

    cmdkombinnen = new Button(f, QStringLiteral("cmdkombinnen"), 3600, 1080, 3855, 3495);
    cmdkombinnen->setCaption(QStringLiteral("Klik hier en start !"));
    cmdkombinnen->setFont(fontKnop());
    cmdkombinnen->setBackColor(0x00FFFFFF);
    cmdkombinnen->setPicture(schild, schildSize);
    connect(cmdkombinnen, &Button::Click, this, &frmmecenaat1::cmdkombinnen_Click);

    // The button is the only control in the tab order.
    setTabOrder({cmdkombinnen});
    setClientSize(11160, 6720);
}

void frmmecenaat1::Form_Load() { centreerVenster(*this); }

// Centred on every activation as well as on load, so a window moved away returns to the centre.
void frmmecenaat1::Form_Activate() { centreerVenster(*this); }

void frmmecenaat1::cmdkombinnen_Click() { naarHetMenu(); }
