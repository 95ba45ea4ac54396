// Renders the photograph of the VX-2420 card that the Setup program shows: the
// card seen from above on a white background, 600 x 451 pixels, written as a
// progressive JFIF JPEG at 300 dots per inch. The jumper blocks stand exactly
// under the rectangles where the program puts its highlight circles.
//
// The drawing is made at twice the size and scaled down, which gives the soft
// edges of a photograph; a fixed-seed noise adds the grain. The drawing at
// twice the size, with the same grain and vignette, is also written beside
// the photograph as <output>@2x.jpg (1200 x 902 at 600 dots per inch) for
// screens with more than one device pixel per pixel.

#include "CardPhotographRenderer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace {

const QSize PhotoSize(600, 451);
const int Supersample = 2;

const QColor Mask(28, 94, 52);
const QColor CopperUnderMask(44, 122, 68);
const QColor Silkscreen(236, 238, 226);
const QColor Gold(218, 172, 78);

constexpr unsigned Seed = 2420;
// Every drawing starts the noise anew; the plan may draw the card off the
// window's thread.
thread_local std::mt19937 noise(Seed);

double Uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(noise);
}

QLinearGradient Metal(QPointF from, QPointF to, int base)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, QColor(base - 40, base - 38, base - 34));
    gradient.setColorAt(0.35, QColor(base + 30, base + 30, base + 32).lighter(104));
    gradient.setColorAt(0.6, QColor(base, base, base + 4));
    gradient.setColorAt(1.0, QColor(base - 55, base - 53, base - 50));
    return gradient;
}

// A soft shadow of `shape` over `area`: the shape filled dark at an eighth
// of the size and drawn back enlarged, smoothly, which blurs it. The
// enlarging is left to the painter: a picture of the shadow at full size
// would cost as much again as the card on a page at 300 dots per inch.
void DrawShadow(QPainter& p, const QPainterPath& shape, const QRectF& area)
{
    QImage small(area.size().toSize() / 8, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / 8, 1.0 / 8);
    painter.fillPath(shape, QColor(0, 0, 0, 90));
    painter.end();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(area, small);
    p.restore();
}

QPainterPath BoardOutline()
{
    QPainterPath path;
    path.moveTo(30, 16);
    path.lineTo(586, 16);
    path.quadTo(592, 16, 592, 22);
    path.lineTo(592, 394);
    path.quadTo(592, 400, 586, 400);
    path.lineTo(524, 400);
    path.lineTo(520, 404);
    path.lineTo(520, 436);
    path.lineTo(172, 436);
    path.lineTo(172, 404);
    path.lineTo(168, 400);
    path.lineTo(30, 400);
    path.closeSubpath();
    return path;
}

void DrawBoard(QPainter& p)
{
    const QPainterPath outline = BoardOutline();
    QLinearGradient light(0, 0, 600, 451);
    light.setColorAt(0, Mask.lighter(112));
    light.setColorAt(1, Mask.darker(108));
    p.fillPath(outline, light);
    // The weave of the laminate shows faintly through the solder mask.
    p.save();
    p.setClipPath(outline);
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(Uniform(30, 592), Uniform(16, 436));
        p.setPen(QPen(QColor(i % 2 ? 255 : 0, i % 2 ? 255 : 40, i % 2 ? 255 : 0, 9), Uniform(0.6, 2.2)));
        p.drawPoint(at);
    }
    p.restore();
    // Copper pours under the mask show as lighter areas.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(CopperUnderMask.red(), CopperUnderMask.green(), CopperUnderMask.blue(), 70));
    for (QRectF pour : {QRectF(236, 34, 180, 62), QRectF(420, 170, 164, 70), QRectF(40, 206, 56, 22),
                        QRectF(430, 86, 28, 70), QRectF(104, 70, 40, 80)})
        p.drawRoundedRect(pour, 4, 4);
    p.setPen(QPen(Mask.darker(160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// The light of the lamp glancing off the solder mask.
void DrawSheen(QPainter& p)
{
    QLinearGradient sheen(80, 0, 520, 451);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 26));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.save();
    p.setClipPath(BoardOutline());
    p.fillRect(QRectF(0, 0, 600, 451), sheen);
    p.restore();
}

// A trace under the solder mask, bent at 45 degrees.
void Trace(QPainter& p, QPointF from, QPointF to, double width = 1.4)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double diagonal = std::min(std::abs(dx), std::abs(dy));
    const QPointF bend(from.x() + std::copysign(diagonal, dx), from.y() + std::copysign(diagonal, dy));
    QPainterPath path(from);
    path.lineTo(bend);
    path.lineTo(to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(CopperUnderMask.darker(115), width + 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.4, 0.5));
    p.setPen(QPen(CopperUnderMask, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Via(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(190, 170, 110), 0.9));
    p.setBrush(QColor(20, 50, 30));
    p.drawEllipse(at, 1.6, 1.6);
}

void DrawTraces(QPainter& p)
{
    // The PCI bus: from every finger up into the controller.
    for (int i = 0; i < 52; ++i) {
        const double x = 178 + i * 6.4;
        if (x > 232 && x < 246)
            continue;
        const QPointF chip(332 + (i % 26) * 3.0, i < 26 ? 322 : 326);
        Trace(p, QPointF(x + 1.4, 404), QPointF(x + 1.4, 376 - (i % 5) * 4.0), 1.1);
        Trace(p, QPointF(x + 1.4, 376 - (i % 5) * 4.0), chip, 1.1);
    }
    // Serial lines from the connectors to the drivers and on to the UART.
    for (int port = 0; port < 2; ++port) {
        const double top = port == 0 ? 96 : 266;
        for (int line = 0; line < 5; ++line) {
            const QPointF pin(88 + (line % 2) * 6, top + 10 + line * 12);
            const QPointF driver(port == 0 ? 112 + line * 6 : 112 + line * 6, port == 0 ? 62 : 338);
            Trace(p, pin, QPointF(pin.x() + 8, pin.y()), 1.2);
            Trace(p, QPointF(pin.x() + 8, pin.y()), QPointF(100, port == 0 ? 70 - line * 3 : 330 + line * 3), 1.2);
            Trace(p, QPointF(100, port == 0 ? 70 - line * 3 : 330 + line * 3), driver, 1.2);
        }
        for (int line = 0; line < 8; ++line) {
            const QPointF from(150, port == 0 ? 52 + line * 2.6 : 330 + line * 2.6);
            const QPointF to(208 + line * 8, port == 0 ? 206 : 274);
            Trace(p, from, QPointF(196, from.y()), 1.0);
            Trace(p, QPointF(196, from.y()), to, 1.0);
        }
    }
    for (int line = 0; line < 10; ++line) {
        Trace(p, QPointF(276, 212 + line * 6), QPointF(330, 246 + line * 6), 1.0);
        Trace(p, QPointF(372 + line * 3.5, 240), QPointF(420 + line * 4, 150), 1.0);
    }
    // Power: a wide trace along the top and the bottom edge.
    Trace(p, QPointF(60, 26), QPointF(560, 26), 3.2);
    Trace(p, QPointF(60, 390), QPointF(165, 390), 3.2);
    for (int i = 0; i < 70; ++i)
        Via(p, QPointF(Uniform(100, 585), Uniform(24, 392)));
}

void Outline(QPainter& p, QRectF r)
{
    p.setPen(QPen(Silkscreen, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void Pad(QPainter& p, QRectF r)
{
    QLinearGradient tin(r.topLeft(), r.bottomRight());
    tin.setColorAt(0, QColor(232, 232, 226));
    tin.setColorAt(1, QColor(150, 150, 144));
    p.setPen(Qt::NoPen);
    p.setBrush(tin);
    p.drawRect(r);
}

// A small two-terminal part: a capacitor (tan) or a resistor (black).
void Passive(QPainter& p, QPointF center, bool vertical, bool resistor)
{
    const QSizeF size = vertical ? QSizeF(4, 7) : QSizeF(7, 4);
    const QRectF body(center - QPointF(size.width() / 2, size.height() / 2), size);
    p.setPen(Qt::NoPen);
    p.setBrush(resistor ? QColor(30, 30, 32) : QColor(176, 140, 96));
    p.drawRect(body);
    if (vertical) {
        Pad(p, QRectF(body.left(), body.top(), body.width(), 1.8));
        Pad(p, QRectF(body.left(), body.bottom() - 1.8, body.width(), 1.8));
    } else {
        Pad(p, QRectF(body.left(), body.top(), 1.8, body.height()));
        Pad(p, QRectF(body.right() - 1.8, body.top(), 1.8, body.height()));
    }
}

QFont SilkscreenFont(double pixelSize, bool bold = true)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize * Supersample))));
    font.setBold(bold);
    return font;
}

void Text(QPainter& p, QPointF at, const QString& text, double pixelSize, QColor colour = Silkscreen, bool bold = true)
{
    const QFont font = SilkscreenFont(pixelSize, bold);
    p.save();
    p.translate(at);
    p.scale(1.0 / Supersample, 1.0 / Supersample);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

// A chip package seen from above, with its leads on the given sides.
void Chip(QPainter& p, QRectF body, int leadsPerSide, bool fourSides, const QStringList& marking)
{
    Outline(p, body.adjusted(fourSides ? -6.5 : -2.5, -6.5, fourSides ? 6.5 : 2.5, 6.5));
    const double pitch = (fourSides ? body.width() : body.width()) / (leadsPerSide + 1);
    for (int i = 1; i <= leadsPerSide; ++i) {
        const double x = body.left() + i * pitch - 0.8;
        Pad(p, QRectF(x, body.top() - 4, 1.6, 4));
        Pad(p, QRectF(x, body.bottom(), 1.6, 4));
        if (fourSides) {
            const double y = body.top() + i * (body.height() / (leadsPerSide + 1)) - 0.8;
            Pad(p, QRectF(body.left() - 4, y, 4, 1.6));
            Pad(p, QRectF(body.right(), y, 4, 1.6));
        }
    }
    QLinearGradient epoxy(body.topLeft(), body.bottomRight());
    epoxy.setColorAt(0, QColor(58, 58, 62));
    epoxy.setColorAt(1, QColor(24, 24, 27));
    p.setPen(QPen(QColor(12, 12, 14), 0.8));
    p.setBrush(epoxy);
    p.drawRoundedRect(body, 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 74));
    p.drawEllipse(QPointF(body.left() + 4, body.top() + 4), 1.6, 1.6);
    const double size = std::clamp(body.height() / 6.5, 3.6, 7.0);
    for (int line = 0; line < marking.size(); ++line)
        Text(p,
             QPointF(body.left() + 6, body.center().y() + (line - (marking.size() - 1) / 2.0) * size * 1.35 + size / 3),
             marking[line], size, QColor(168, 168, 164), false);
}

void Bracket(QPainter& p)
{
    // The bracket stands on its edge: a narrow strip of plated steel along the
    // card, with its bent mounting tab at the top.
    p.setPen(QPen(QColor(96, 98, 100), 0.8));
    p.setBrush(Metal(QPointF(6, 0), QPointF(24, 0), 196));
    p.drawRect(QRectF(6, 3, 17, 446));
    p.setBrush(Metal(QPointF(0, 3), QPointF(0, 22), 200));
    p.drawRect(QRectF(0, 3, 40, 17));
    p.setBrush(QColor(248, 248, 248));
    p.drawRoundedRect(QRectF(10, 8, 18, 7), 3.5, 3.5);
    p.setBrush(Metal(QPointF(6, 0), QPointF(24, 0), 186));
    p.drawRect(QRectF(12, 430, 8, 18));
}

// A right-angle 9-pin D connector mounted through the bracket.
void DConnector(QPainter& p, double centerY, const QString& name)
{
    const double top = centerY - 60;
    // Front shell against the bracket and the two hex jack screws.
    p.setPen(QPen(QColor(90, 92, 95), 0.8));
    p.setBrush(Metal(QPointF(22, 0), QPointF(31, 0), 206));
    p.drawRect(QRectF(22, top, 9, 120));
    for (double y : {top + 10, top + 110}) {
        p.setBrush(Metal(QPointF(0, y - 6), QPointF(0, y + 6), 190));
        p.drawRect(QRectF(0, y - 6, 7, 12));
        p.drawEllipse(QPointF(26.5, y), 4, 4);
    }
    // Moulded body with its metal hood.
    QLinearGradient body(31, 0, 80, 0);
    body.setColorAt(0, QColor(40, 40, 44));
    body.setColorAt(1, QColor(18, 18, 20));
    p.setBrush(body);
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.drawRect(QRectF(31, top + 20, 49, 80));
    p.setBrush(Metal(QPointF(31, 0), QPointF(56, 0), 176));
    p.drawRect(QRectF(31, top + 26, 24, 68));
    // Board locks and the nine solder joints, five and four.
    for (double y : {top + 12, top + 108}) {
        p.setBrush(QColor(200, 200, 196));
        p.drawEllipse(QPointF(60, y), 5, 5);
        p.setBrush(QColor(30, 60, 40));
        p.drawEllipse(QPointF(60, y), 2.2, 2.2);
    }
    for (int pin = 0; pin < 9; ++pin) {
        const bool row = pin >= 5;
        const QPointF at(row ? 92 : 86, top + 36 + (row ? 6 + (pin - 5) * 12 : pin * 12));
        p.setPen(QPen(QColor(120, 120, 110), 0.6));
        p.setBrush(QRadialGradient(at - QPointF(0.8, 0.8), 3.2, at - QPointF(0.8, 0.8)));
        QRadialGradient joint(at - QPointF(0.8, 0.8), 3.2);
        joint.setColorAt(0, QColor(250, 250, 246));
        joint.setColorAt(1, QColor(140, 140, 136));
        p.setBrush(joint);
        p.drawEllipse(at, 2.8, 2.8);
    }
    Text(p, QPointF(64, top + 124), name, 6.5);
}

// A pin header (black housing, square gold pins) filling its area, with
// jumper caps over pairs of neighbouring pins in a row.
void Header(QPainter& p, const TJumperBlock& block)
{
    const QRectF area = block.Area;
    const double pitchX = area.width() / block.Columns;
    const double pitchY = area.height() / block.Rows;
    const QRectF housing = area.adjusted(1.2, 1.2, -1.2, -1.2);
    Outline(p, area.adjusted(-0.8, -0.8, 0.8, 0.8));
    p.setPen(QPen(QColor(6, 6, 6), 0.7));
    p.setBrush(QColor(26, 26, 28));
    p.drawRect(housing);
    p.setPen(QPen(QColor(60, 60, 64), 0.6));
    for (int row = 1; row < block.Rows; ++row)
        p.drawLine(QPointF(housing.left() + 1, area.top() + row * pitchY),
                   QPointF(housing.right() - 1, area.top() + row * pitchY));
    for (int row = 0; row < block.Rows; ++row) {
        for (int column = 0; column < block.Columns; ++column) {
            const QPointF c = block.Pin(row, column);
            const double half = std::min(pitchX, pitchY) * 0.2;
            QLinearGradient pin(c - QPointF(half, half), c + QPointF(half, half));
            pin.setColorAt(0, QColor(255, 236, 170));
            pin.setColorAt(0.5, Gold);
            pin.setColorAt(1, QColor(120, 86, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(pin);
            p.drawRect(QRectF(c - QPointF(half, half), c + QPointF(half, half)));
        }
    }
    for (const TJumperCap& cap : block.Caps) {
        const QRectF r = block.CapPlace(cap);
        QLinearGradient plastic(r.topLeft(), r.bottomLeft());
        plastic.setColorAt(0, QColor(40, 62, 120));
        plastic.setColorAt(0.3, QColor(70, 96, 160));
        plastic.setColorAt(1, QColor(20, 32, 70));
        p.setPen(QPen(QColor(10, 16, 34), 0.7));
        p.setBrush(plastic);
        p.drawRoundedRect(r, 1.4, 1.4);
        p.setPen(QPen(QColor(150, 170, 220, 120), 0.6));
        p.drawLine(r.topLeft() + QPointF(1.5, 1), r.topRight() + QPointF(-1.5, 1));
    }
}

void DrawJumpers(QPainter& p, const QList<TJumperBlock>& blocks)
{
    for (const TJumperBlock& block : blocks)
        Header(p, block);

    // Their silkscreen: designators and the meaning of each position.
    for (const QList<TPrintedMarking>* markings : {&PlaceMarkings(), &PinMarkings()}) {
        for (const TPrintedMarking& marking : *markings)
            Text(p, marking.At, marking.Text, marking.Size);
    }
}

void DrawParts(QPainter& p)
{
    Chip(p, QRectF(104, 40, 44, 26), 8, false, {"PL3232E"});
    Chip(p, QRectF(104, 316, 44, 26), 8, false, {"PL3232E"});
    Chip(p, QRectF(198, 44, 24, 16), 4, false, {"485"});
    Chip(p, QRectF(198, 312, 24, 16), 4, false, {"485"});
    Chip(p, QRectF(208, 210, 64, 64), 11, true, {"PEL", "16C952", "2420U"});
    Chip(p, QRectF(334, 242, 78, 78), 16, true, {"Pelmora", "PX9052", "0317 TW"});
    Chip(p, QRectF(432, 258, 22, 14), 4, false, {"93C46"});

    // Crystal oscillator: a metal can with a dot at pin 1.
    p.setPen(QPen(QColor(110, 110, 108), 0.8));
    p.setBrush(Metal(QPointF(338, 140), QPointF(372, 168), 206));
    p.drawRoundedRect(QRectF(338, 140, 34, 26), 3, 3);
    Text(p, QPointF(341, 151), "14.7456", 5.2, QColor(70, 70, 72), false);
    Text(p, QPointF(341, 159), "MHz  KX", 5.2, QColor(70, 70, 72), false);
    Text(p, QPointF(338, 174), "Y1", 4.8);

    // Electrolytic capacitors.
    for (QPointF c : {QPointF(430, 52), QPointF(250, 360)}) {
        QRadialGradient can(c - QPointF(3, 3), 11);
        can.setColorAt(0, QColor(236, 236, 236));
        can.setColorAt(1, QColor(150, 150, 152));
        p.setPen(QPen(QColor(30, 30, 60), 2.2));
        p.setBrush(can);
        p.drawEllipse(c, 10, 10);
        p.setPen(QPen(QColor(120, 120, 122), 0.8));
        p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
        p.drawLine(c - QPointF(0, 5), c + QPointF(0, 5));
    }

    // Indicator LEDs at the top right.
    const QStringList names = {"TXA", "RXA", "TXB", "RXB"};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(528 + i * 17, 40);
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        p.setBrush(QColor(220, 220, 214));
        p.drawRect(QRectF(c.x() - 5, c.y() - 4, 10, 8));
        QRadialGradient lens(c - QPointF(1.2, 1.2), 4.5);
        lens.setColorAt(0, i % 2 ? QColor(255, 250, 200) : QColor(220, 255, 210));
        lens.setColorAt(0.5, i % 2 ? QColor(236, 190, 40) : QColor(80, 200, 70));
        lens.setColorAt(1, i % 2 ? QColor(150, 100, 10) : QColor(20, 110, 30));
        p.setBrush(lens);
        p.drawEllipse(c, 3.6, 3.6);
        Text(p, QPointF(c.x() - 6, 54), names[i], 4.4);
    }
    Text(p, QPointF(524, 30), "D1  D2  D3  D4", 4.4);

    // Small passives where real boards have them: beside every chip.
    const QList<QPointF> places = {{160, 46},  {160, 56},  {230, 50},  {230, 318}, {160, 322}, {160, 332},
                                   {200, 200}, {200, 284}, {282, 205}, {282, 280}, {325, 236}, {420, 236},
                                   {420, 328}, {325, 330}, {384, 150}, {384, 158}, {300, 150}, {460, 250},
                                   {470, 280}, {500, 60},  {510, 70},  {540, 70},  {556, 70},  {572, 70},
                                   {524, 70},  {360, 120}, {250, 120}, {260, 128}, {400, 196}, {410, 206}};
    for (int i = 0; i < places.size(); ++i)
        Passive(p, places[i], i % 3 == 0, i % 4 == 1);

    // Fingers of the PCI edge connector, with the key notch.
    for (int i = 0; i < 52; ++i) {
        const double x = 178 + i * 6.4;
        if (x > 232 && x < 246)
            continue;
        QLinearGradient finger(x, 0, x + 3.4, 0);
        finger.setColorAt(0, QColor(170, 120, 40));
        finger.setColorAt(0.45, QColor(250, 214, 120));
        finger.setColorAt(1, QColor(182, 134, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(finger);
        p.drawRoundedRect(QRectF(x, 404 + (i % 7 == 3 ? 4 : 0), 3.4, 31 - (i % 7 == 3 ? 4 : 0)), 1, 1);
    }
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(234, 420, 10, 17));
}

void DrawMarkings(QPainter& p)
{
    Text(p, QPointF(432, 362), "VX-2420", 17);
    Text(p, QPointF(434, 378), "Pelmora  PCI 2-port RS-232/422/485", 5.4);
    Text(p, QPointF(434, 388), "REV B   94V-0   E213907", 4.6);
    Text(p, QPointF(214, 290), "U3", 5);
    Text(p, QPointF(334, 338), "U4", 5);
    Text(p, QPointF(104, 37), "U1", 5);
    Text(p, QPointF(104, 352), "U2", 5);
    Text(p, QPointF(36, 26), "PORT A", 5.2);
    Text(p, QPointF(36, 392), "PORT B", 5.2);
    // Outline of the serial-number label.
    p.setPen(QPen(QColor(200, 200, 190), 0.6));
    p.setBrush(QColor(246, 246, 240));
    p.drawRect(QRectF(470, 300, 90, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    double x = 474;
    while (x < 548) {
        const double w = Uniform(0.5, 1.8);
        p.drawRect(QRectF(x, 303, w, 14));
        x += w + Uniform(0.6, 1.6);
    }
    Text(p, QPointF(474, 323), "S/N 24200317", 4.2, QColor(30, 30, 30), false);
}

// The card drawn at `scale` times the photograph's size; null where the
// picture cannot get its memory.
QImage Render(const QList<TJumperBlock>& blocks, qreal scale)
{
    noise.seed(Seed);
    const QSize size = (QSizeF(PhotoSize) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QLinearGradient paper(0, 0, size.width(), size.height());
    paper.setColorAt(0, QColor(254, 254, 253));
    paper.setColorAt(1, QColor(246, 246, 244));
    QPainter p(&image);
    p.fillRect(image.rect(), paper);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath footprint = BoardOutline();
    footprint.addRect(QRectF(0, 3, 40, 446));
    DrawShadow(p, QTransform::fromScale(scale, scale).map(footprint),
               QRectF(QPointF(6 * scale, 8 * scale), QSizeF(size)));
    p.scale(scale, scale);

    DrawBoard(p);
    DrawTraces(p);
    DrawParts(p);
    DrawJumpers(p, blocks);
    DrawMarkings(p);
    DrawSheen(p);
    for (double y : {82.0, 252.0})
        DConnector(p, y + 48, y < 100 ? "J1" : "J2");
    Bracket(p);
    p.end();
    return image;
}

// Adds a faint grain and vignette to a photograph `scale` times the
// photograph's size; the vignette is centred as on the photograph itself.
void AddGrain(QImage& photo, int scale)
{
    const double centreX = PhotoSize.width() / 2 * scale;
    const double centreY = PhotoSize.height() / 2 * scale;
    std::normal_distribution<double> grain(0.0, 2.2);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const double dx = (x - centreX) / centreX;
            const double dy = (y - centreY) / centreY;
            const double shade = 1.0 - 0.035 * (dx * dx + dy * dy);
            const double n = grain(noise);
            auto channel = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * shade + n)), 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
}

} // namespace

QString TPrintedMarking::Name() const
{
    return Text.section("  ", 0, 0);
}

QRectF TPrintedMarking::Bounds() const
{
    const QRectF bounds = QFontMetricsF(SilkscreenFont(Size)).boundingRect(Text);
    return QRectF(At + bounds.topLeft() / Supersample, bounds.size() / Supersample);
}

QPointF TJumperBlock::Pin(int Row, int Column) const
{
    const double pitchX = Area.width() / Columns;
    const double pitchY = Area.height() / Rows;
    return QPointF(Area.left() + (Column + 0.5) * pitchX, Area.top() + (Row + 0.5) * pitchY);
}

QRectF TJumperBlock::CapPlace(const TJumperCap& Cap) const
{
    const double pitchX = Area.width() / Columns;
    const double pitchY = Area.height() / Rows;
    return QRectF(Area.left() + Cap.Column * pitchX + pitchX * 0.08, Area.top() + Cap.Row * pitchY + 0.6, pitchX * 1.84,
                  pitchY - 1.2);
}

const QList<TJumperBlock>& JumperBlocks()
{
    // clang-format off
    static const QList<TJumperBlock> blocks = {
        {{"JP1"}, QRectF(108, 164, 37, 53), 3, 5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{"JP2"}, QRectF(108, 234, 37, 54), 3, 5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{"AUTO A", "RTS A"}, QRectF(466, 93, 26, 18), 2, 2, {{0, 0}}},
        {{"ECHO A"}, QRectF(466, 111, 26, 12), 2, 1, {{0, 0}}},
        {{"AUTO B", "RTS B"}, QRectF(466, 123, 26, 18), 2, 2, {{0, 0}}},
        {{"ECHO B"}, QRectF(466, 140, 26, 12), 2, 1, {{0, 0}}},
        {{"BIAS1"}, QRectF(160, 74, 21, 14), 2, 1, {{0, 0}}},
        {{"TERM A"}, QRectF(160, 87, 21, 14), 2, 1, {{0, 0}}},
        {{"BIAS3"}, QRectF(161, 120, 23, 16), 2, 1, {{0, 0}}},
        {{"BIAS2"}, QRectF(150, 175, 21, 12), 2, 1, {{0, 0}}},
        {{"TERM B"}, QRectF(150, 188, 21, 12), 2, 1, {{0, 0}}},
        {{"BIAS4"}, QRectF(157, 245, 25, 19), 2, 1, {{0, 0}}},
        {{"CLK A"}, QRectF(298, 113, 29, 19), 3, 1, {{0, 0}}},
        {{"CLK B"}, QRectF(295, 173, 29, 21), 3, 1, {{0, 0}}},
    };
    // clang-format on
    return blocks;
}

const QList<TPrintedMarking>& PlaceMarkings()
{
    static const QList<TPrintedMarking> markings = {
        {"JP1  PROT A", QPointF(106, 160), 5.2}, {"JP2  PROT B", QPointF(106, 299), 5.2},
        {"AUTO A", QPointF(496, 101), 4.6},      {"RTS A", QPointF(496, 110), 4.6},
        {"ECHO A", QPointF(496, 120), 4.6},      {"AUTO B", QPointF(496, 131), 4.6},
        {"RTS B", QPointF(496, 140), 4.6},       {"ECHO B", QPointF(496, 149), 4.6},
        {"BIAS1", QPointF(184, 84), 4.6},        {"TERM A", QPointF(184, 97), 4.6},
        {"BIAS3", QPointF(186, 131), 4.6},       {"BIAS2", QPointF(174, 184), 4.6},
        {"TERM B", QPointF(174, 197), 4.6},      {"BIAS4", QPointF(185, 258), 4.6},
        {"CLK A", QPointF(300, 110), 4.6},       {"CLK B", QPointF(297, 170), 4.6},
    };
    return markings;
}

const QList<TPrintedMarking>& PinMarkings()
{
    static const QList<TPrintedMarking> markings = [] {
        QList<TPrintedMarking> rows;
        for (int row = 0; row < 5; ++row) {
            rows << TPrintedMarking{QString::number(row + 1), QPointF(100, 172 + row * 10.6), 4.2}
                 << TPrintedMarking{QString::number(row + 1), QPointF(100, 242 + row * 10.8), 4.2};
        }
        return rows
               + QList<TPrintedMarking>{{"232  422", QPointF(110, 226), 4.4},
                                        {"X1", QPointF(298, 138), 4.6},
                                        {"X4", QPointF(318, 138), 4.6},
                                        {"X1", QPointF(295, 200), 4.6},
                                        {"X4", QPointF(315, 200), 4.6}};
    }();
    return markings;
}

TCardPhotographs RenderCardPhotographs()
{
    // The photograph takes its grain first; the large one's grain continues
    // the same fixed-seed noise after it.
    const QImage drawing = Render(JumperBlocks(), Supersample);
    QImage photo = drawing.scaled(PhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    AddGrain(photo, 1);
    QImage dense = drawing;
    AddGrain(dense, Supersample);
    return {photo, dense};
}

QImage RenderCard(const QList<TJumperBlock>& Blocks, qreal Scale)
{
    return Render(Blocks, Scale);
}
