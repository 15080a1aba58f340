/*
 * Builds the main menu from two tables: menuButtons gives each exercise or chooser button its
 * place, picture, tooltip, target window and tab number, and kinderen gives the six child pictures
 * on the left. Every table button's click goes through openTarget, which finds the target by name
 * at click time. picturesToPrepare names the pictures the menu first shows, at the sizes
 * createControls asks for, and prepareStart in MDIForm2.cpp hands them to the background once the
 * frame has been painted. STOP opens the closing window and puts the frame back in use.
 */
#include "frmbasis.h"

#include "MDIForm2.h"
#include "common/units.h"

using namespace zolp;

// Each button opens the window of its row: the names of buttons and windows do not follow one
// pattern (cmdTEmin1 opens frmTEaf1, cmddraad3plus opens frmzolpdraad2).
const std::array<frmbasis::MenuButton, 21> frmbasis::menuButtons = {{
    // band "1stes"
    {"cmdTEbij1", "5 + 8", "frmbasis/kat", 5160, 600, "frmTEbij1", 18},
    {"cmdTEmin1", "12 - 7", "frmbasis/appel", 6240, 600, "frmTEaf1", 16},
    {"cmdzolpdraad1", "+ vogel", "frmbasis/vis", 5160, 1320, "frmzolpdraad", 11},
    {"cmdzolpdraadmin1", "- vogel", "frmbasis/lieveheersbeestje", 6240, 1320, "frmzolpdraadmin", 14},
    {"cmdtraining1", "oefen + en -", "frmbasis/kameel", 8160, 600, "frmSplash1", 22},
    // band "2des"
    {"cmdTEbij2a", "29 + 15", "frmbasis/goudvissenkom", 5160, 2280, "frmTEbij2a", 17},
    {"cmdTEafb", "41 - 16", "frmbasis/kiepwagen", 6240, 2280, "frmTEafb", 10},
    {"cmddraad2b", "+ vogel", "frmbasis/vliegendeschotel", 5160, 3000, "frmzolpdraad2b", 8},
    {"cmddraadmin2b", "- vogel", "frmbasis/ster", 6240, 3000, "frmzolpdraad2minb", 7},
    {"cmdtraining2", "oefen + en -", "frmbasis/beer", 8160, 2280, "frmSplash2", 23},
    // band "3des"
    {"cmdTbij2", "40 + 90", "frmbasis/muis", 5160, 3960, "frmTbij2", 2},
    {"cmdTaf2", "140 - 90", "frmbasis/pot", 6240, 3960, "frmTaf2", 1},
    {"cmdTEbij2", "89 + 56", "frmbasis/eend", 7320, 3960, "frmTEbij2", 4},
    {"cmdTEaf2", "154 - 76", "frmbasis/ijsje", 8400, 3960, "frmTEaf2", 3},
    {"cmdTbij", "280 + 70", "frmbasis/ballonnen", 5160, 4680, "frmTbij", 15},
    {"cmdTaf", "320 - 60", "frmbasis/kasteel", 6240, 4680, "frmTaf", 13},
    {"cmdTEbij", "259 + 77", "frmbasis/robot", 7320, 4680, "frmTEbij", 9},
    {"cmdTEaf", "255 - 87", "frmbasis/kaars", 8400, 4680, "frmTEaf", 6},
    {"cmddraad3plus", "+ vogel", "frmbasis/bloem", 5160, 5400, "frmzolpdraad2", 12},
    {"cmddraad3min", "- vogel", "frmbasis/zon", 6240, 5400, "frmzolpdraad2min", 5},
    {"cmdtraining3", "oefen + en -", "frmbasis/konijn", 3720, 4920, "frmSplash3", 24},
}};

namespace {
// Placement of one child picture in design units; width and height also fix the size the picture
// is rendered at.
struct Kind {
    const char* name;
    const char* picture;
    int left, top, width, height;
};
// The order here is the order of the cycle: entry 0 is shown when the menu opens, and after entry
// 5 the cycle returns to it.
const Kind kinderen[frmbasis::Children] = {
    {"imgmeisje", "frmbasis/meisje", 0, 0, 3000, 6465},       {"imgwit", "frmbasis/wit", 120, 1920, 3180, 4125},
    {"imgchinees", "frmbasis/chinees", 360, 480, 2250, 5820}, {"imgkleur", "frmbasis/kleur", -120, 1920, 3750, 4155},
    {"imgkleur2", "frmbasis/kleur2", 600, 1200, 1500, 4785},  {"imgkleur3", "frmbasis/kleur3", 0, 120, 3405, 6000},
};
const QString waarschuwing = QStringLiteral("frmbasis/waarschuwing");
const QSize waarschuwingSize(60, 52);
const QString hondje = QStringLiteral("common/hondje");
const QSize hondjeSize(32, 28);
const QString stop = QStringLiteral("common/stop");
const QSize knopPlaatje(32, 32);
// Both picturesToPrepare and createControls take a child's picture size from here, so the two ask
// for the same pixel size.
QSize kindSize(const Kind& k) { return QSize(px(k.width), px(k.height)); }
}  // namespace

// Only kinderen[0] is listed because the other children start hidden; every button picture, STOP's
// included, is asked for at knopPlaatje, as createControls does.
QList<pictures::Wanted> frmbasis::picturesToPrepare(qreal dpr) {
    QList<pictures::Wanted> list;
    list.append({QString::fromLatin1(::kinderen[0].picture), kindSize(::kinderen[0]), dpr});
    list.append({stop, knopPlaatje, dpr});
    for (const MenuButton& m : menuButtons) list.append({QString::fromLatin1(m.picture), knopPlaatje, dpr});
    list.append({waarschuwing, waarschuwingSize, dpr});
    list.append({hondje, hondjeSize, dpr});
    return list;
}

void frmbasis::createControls() {
    setCaption(QStringLiteral("Z O L P  leren"));
    setBackColor(0x00FFFFFF);
    setBorder(Border::Sizable);

    // Back to front: the red panel, its three green bands and their labels.
    Shape1 = new Shape(this, QStringLiteral("Shape1"), 3360, 240, 6855, 6135);
    Shape1->setFill(0x000000C0);
    Shape3 = new Shape(this, QStringLiteral("Shape3"), 3480, 480, 6615, 1575);
    Shape4 = new Shape(this, QStringLiteral("Shape4"), 3480, 2160, 6615, 1575);
    Shape2 = new Shape(this, QStringLiteral("Shape2"), 3480, 3840, 6615, 2295);
    // Shape2 is taller than the other two bands because band 3des holds three rows of buttons, at
    // tops 3960, 4680 and 5400.
    for (Shape* s : {Shape3, Shape4, Shape2}) s->setFill(0x00008000);

    Label1 = new Label(this, QStringLiteral("Label1"), 3600, 600, 1335, 615);
    Label1->setCaption(QStringLiteral("1stes"));
    Label2 = new Label(this, QStringLiteral("Label2"), 3600, 2280, 1095, 615);
    Label2->setCaption(QStringLiteral("2des"));
    lbl3des = new Label(this, QStringLiteral("lbl3des"), 3600, 3960, 1095, 615);
    lbl3des->setCaption(QStringLiteral("3des"));
    // The labels take the bands' green as their background, so each sits on its band without a
    // visible box.
    for (Label* l : {Label1, Label2, lbl3des}) {
        l->setForeColor(0x00FFFFFF);
        l->setBackColor(0x00008000);
        l->setFont(designFont(QStringLiteral("Arial"), 24));
    }

    for (int i = 0; i < Children; ++i) {
        const Kind& k = ::kinderen[i];
        auto* p = kinderen[i] = new Picture(this, QString::fromLatin1(k.name), k.left, k.top, k.width, k.height);
        p->setPicture(QString::fromLatin1(k.picture), kindSize(k));
        p->setToolTip(QStringLiteral("klik"));
        // Only the first child starts visible; from then on kind_Click keeps exactly one shown.
        p->setVisible(i == 0);
        // i is captured by value, so each picture's click passes its own place in the cycle.
        connect(p, &Picture::Click, this, [this, i] { kind_Click(i); });
    }

    imgzolpstop = new Picture(this, QStringLiteral("imgzolpstop"), 4080, 6480, 900, 780);
    Image1 = new Picture(this, QStringLiteral("Image1"), 7680, 6480, 900, 780);
    for (Picture* p : {imgzolpstop, Image1}) p->setPicture(waarschuwing, waarschuwingSize);
    Image2 = new Picture(this, QStringLiteral("Image2"), 2880, 6240, 480, 420);
    Image2->setPicture(hondje, hondjeSize);
    Image2->setToolTip(QStringLiteral("Tolvanda educatieve software"));

    std::vector<std::pair<int, QWidget*>> tabs;
    for (const MenuButton& m : menuButtons) {
        // Chooser buttons, whose targets start with frmSplash, are larger: cmdtraining1 opens
        // frmSplash1 and gets 1215 by 1095, while cmdTEbij1 gets 975 by 645.
        const bool chooser = QString::fromLatin1(m.target).startsWith(QLatin1String("frmSplash"));
        auto* b =
            new Button(this, QString::fromLatin1(m.name), m.left, m.top, chooser ? 1215 : 975, chooser ? 1095 : 645);
        b->setToolTip(QString::fromUtf8(m.toolTip));
        b->setPicture(QString::fromUtf8(m.picture), knopPlaatje);
        const QString target = QString::fromLatin1(m.target);
        connect(b, &Button::Click, this, [this, target] { openTarget(target); });
        buttons.insert(b->objectName(), b);
        tabs.emplace_back(m.tab, b);
    }
    cmdeinde = new Button(this, QStringLiteral("cmdeinde"), 5520, 6480, 1815, 735);
    cmdeinde->setToolTip(QStringLiteral("S T O P "));
    cmdeinde->setBackColor(0x00000080);
    cmdeinde->setPicture(stop, knopPlaatje);
    connect(cmdeinde, &Button::Click, this, &frmbasis::cmdeinde_Click);
    // With tab number 0, STOP comes first. The table's numbers are distinct and start at 1, so the
    // order runs cmdeinde, cmdTaf2, cmdTbij2, cmdTEaf2 and on, and std::sort has no equal keys to
    // reorder.
    tabs.emplace_back(0, cmdeinde);

    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> order;
    for (const auto& t : tabs) order.push_back(t.second);
    setTabOrder(order);

    setClientSize(10260, 7260);
    placeAtScreenCentre();
}

void frmbasis::openTarget(const QString& target) {
    Form* form = Forms::byName(target);
    if (!form) return;
    form->Show();
    Hide();
}

void frmbasis::cmdeinde_Click() {
    // The closing window opens while the frame is still out of use; only then is the frame freed.
    if (Form* closing = Forms::byName(QStringLiteral("frminfo"))) closing->Show();
    // The menu hides even when no closing window is found, and either way the frame comes back
    // into use, which enables its menu and Ctrl+S again and lifts it from below the other windows.
    Hide();
    Forms::get<MDIForm2>().setInUse(true);
}

// Hides the clicked child and shows the next one modulo Children, so a click on index 5 shows
// index 0. A hidden picture takes no clicks, so exactly one child stays visible.
void frmbasis::kind_Click(int index) {
    kinderen[index]->setVisible(false);
    kinderen[(index + 1) % Children]->setVisible(true);
}
