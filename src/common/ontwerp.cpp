/*
 * Turns design-table rows into live controls: each `maak` overload creates one control kind under
 * its name and twips rectangle, then applies what the row gives (font, colours, caption, picture,
 * tooltip, visibility) and returns it.
 */
#include "ontwerp.h"

namespace zolp::ontwerp {

// A negative index gives the bare name; any other index goes through arrayName for the
// control-array element's name.
QString naamVan(const char* naam, int index) {
    const QString n = QString::fromLatin1(naam);
    return index < 0 ? n : arrayName(n, index);
}

namespace {
QString tekst(const char* utf8) { return QString::fromUtf8(utf8); }
QFont letter(const Letter& l) { return designFont(QString::fromLatin1(l.naam), l.punten, l.vet); }
}  // namespace

Label* maak(QWidget* parent, const LabelRij& r) {
    const Plaats& p = r.plaats;
    auto* l = new Label(parent, naamVan(r.naam, r.index), p.left, p.top, p.width, p.height);
    l->setFont(letter(r.letter));
    l->setForeColor(r.voorkleur);
    l->setBackColor(r.achterkleur);
    l->setTransparent(r.transparant);
    l->setAlignment(r.uitlijning);
    l->setCaption(tekst(r.caption));
    l->setVisible(r.zichtbaar);
    return l;
}

Button* maak(QWidget* parent, const KnopRij& r) {
    const Plaats& p = r.plaats;
    auto* b = new Button(parent, naamVan(r.naam, r.index), p.left, p.top, p.width, p.height);
    b->setFont(letter(r.letter));
    b->setBackColor(r.achterkleur);
    // A picture is set only when the row names one, at the row's pixel size (32 by 32 unless
    // given).
    if (r.plaatje) b->setPicture(tekst(r.plaatje), r.pixels);
    b->setCaption(tekst(r.caption));
    if (r.tip) b->setToolTip(tekst(r.tip));
    b->setEnabled(r.aan);
    b->setVisible(r.zichtbaar);
    return b;
}

Picture* maak(QWidget* parent, const PlaatjeRij& r) {
    const Plaats& p = r.plaats;
    auto* pic = new Picture(parent, naamVan(r.naam, r.index), p.left, p.top, p.width, p.height);
    // An empty pixel size makes the picture the control's own size, px(width) by px(height) of its
    // twips place.
    if (r.plaatje) pic->setPicture(tekst(r.plaatje), r.pixels.isEmpty() ? QSize(px(p.width), px(p.height)) : r.pixels);
    pic->setStretch(r.uitrekken);
    if (r.tip) pic->setToolTip(tekst(r.tip));
    pic->setVisible(r.zichtbaar);
    return pic;
}

Shape* maak(QWidget* parent, const VormRij& r) {
    const Plaats& p = r.plaats;
    auto* s = new Shape(parent, naamVan(r.naam, r.index), p.left, p.top, p.width, p.height, r.soort);
    if (r.gevuld) s->setFill(r.vulkleur);
    // A thickness of zero or less draws no border; a positive one sets colour and thickness in
    // pixels.
    if (r.randDikte > 0) s->setBorder(r.randkleur, r.randDikte);
    else s->setNoBorder();
    s->setVisible(r.zichtbaar);
    return s;
}

}  // namespace zolp::ontwerp
