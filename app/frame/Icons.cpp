/*
 * Draws every icon in code rather than loading images. Small helpers paint shared shapes (page,
 * folder, arrow, handset, gear, person and others) on a 24-unit canvas, and a static table maps
 * each IconKind to a lambda that combines them. A QIconEngine runs the chosen lambda into a fresh
 * square image whenever Qt asks for a size or mode, greying it for the disabled mode. Helpers set
 * pen and brush themselves and leave them set, so in each lambda later shapes cover earlier ones
 * and a later bare draw call inherits the last helper's pen.
 */
#include "app/frame/Icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

namespace vorn {
namespace {

// Every icon is drawn on a 24 x 24 canvas and scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

// Shared palette; changing one colour recolours every icon that uses it.
const QColor kInk(0x33, 0x3d, 0x4a);
const QColor kBlue(0x2f, 0x6f, 0xc4);
const QColor kLightBlue(0xd6, 0xe6, 0xfa);
const QColor kGreen(0x2e, 0x9a, 0x4f);
const QColor kRed(0xd2, 0x3b, 0x2f);
const QColor kOrange(0xe8, 0x8a, 0x1a);
const QColor kYellow(0xf2, 0xc2, 0x3a);
const QColor kPaper(0xfd, 0xfd, 0xf8);
const QColor kGrey(0x8a, 0x93, 0x9e);
const QColor kPurple(0x7b, 0x4f, 0xb5);

// Round caps and joins keep short strokes and corners smooth after scaling, and the width is in
// canvas units, so 1.5 units becomes 1 pixel at 16 px.
QPen Pen(const QColor& color, qreal width = 1.5) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Outline with the top-right corner cut from (14.5, 2.5) to (19.5, 7.5), filled with paper; the
// polyline then draws the fold's inner edges.
void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5, 21.5);
    page.closeSubpath();
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}}));
}

// The back panel with its tab is filled a shade darker than the tint and drawn first, so the
// front, in the tint itself, covers its lower part. Open slants the front's top edge to the right,
// out to x = 23 past the back's 20.5; closed uses a rectangle sharing the back's bottom edge.
void Folder(QPainter& p, bool open, const QColor& tint) {
    p.setPen(Pen(tint.darker(150), 1.2));
    p.setBrush(tint.darker(115));
    QPainterPath back;
    back.moveTo(2.5, 5);
    back.lineTo(9, 5);
    back.lineTo(11, 7);
    back.lineTo(20.5, 7);
    back.lineTo(20.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(tint);
    if (open) {
        p.drawPolygon(QPolygonF({{5.5, 10}, {23, 10}, {20.5, 19.5}, {2.5, 19.5}}));
    } else {
        p.drawRect(QRectF(2.5, 9, 18, 10.5));
    }
}

// u is the unit vector along the shaft and n its perpendicular; the head's tip lies 2 units past
// to, its base 3 units behind with half-width 3.5. For (12, 6) to (19, 6): u = (1, 0), n = (0, 1),
// corners (21, 6), (16, 9.5), (16, 2.5).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(Pen(color, 2.2));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    p.setBrush(color);
    p.setPen(Pen(color, 1));
    p.drawPolygon(QPolygonF({to + u * 2, to - u * 3 + n * 3.5, to - u * 3 - n * 3.5}));
}

// at is the antenna's top-left: the body starts 5 units lower and is 8 by 14, the antenna rises
// from its top at x + 2, and the four keypad dots sit at x + 2.5 or x + 5.5 and y + 13.5 or y +
// 16. At (2, 2) the body spans (2, 7) to (10, 21).
void Handset(QPainter& p, QPointF at, const QColor& body) {
    p.setPen(Pen(kInk, 1.1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(at.x(), at.y() + 5, 8, 14), 1.5, 1.5);
    p.drawLine(QPointF(at.x() + 2, at.y() + 5), QPointF(at.x() + 2, at.y()));
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(at.x() + 1.5, at.y() + 7, 5, 4));
    p.setPen(Pen(kInk, 1));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            p.drawPoint(QPointF(at.x() + 2.5 + 3 * column, at.y() + 13.5 + 2.5 * row));
        }
    }
}

// at is the screen's top-left; the 11 by 8 screen is followed by a stand 9 units lower.
void Computer(QPainter& p, QPointF at) {
    p.setPen(Pen(kInk, 1.1));
    p.setBrush(kLightBlue);
    p.drawRoundedRect(QRectF(at.x(), at.y(), 11, 8), 1, 1);
    p.setBrush(kGrey);
    p.drawRect(QRectF(at.x() + 3, at.y() + 9, 5, 1.5));
}

// Qt angles are in sixteenths of a degree, so each arc runs from 45 degrees below to 45 degrees
// above the rightward horizontal. Radii grow by 2.5 per arc: count 2 draws radii 2.5 and 5.
void Waves(QPainter& p, QPointF centre, const QColor& color, int count) {
    p.setPen(Pen(color, 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= count; ++i) {
        const qreal r = 2.5 * i;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// The pixel size is in canvas units, so the text scales with the icon; two or more characters get
// 8 so they fit the 18-unit square, a single one gets 13.
void Badge(QPainter& p, const QColor& color, const QString& text) {
    p.setPen(Pen(color.darker(140), 1.1));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
    QFont font = p.font();
    font.setPixelSize(text.size() > 1 ? 8 : 13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, text);
}

// Each of the eight teeth is a rectangle 0.44 r wide, reaching from 1.25 r to 0.65 r above the
// centre, rotated about the centre in 45-degree steps. simplified() merges teeth and disc into one
// outline, so no seams are stroked. With r = 6.5 the teeth reach 8.125 units out.
void Gear(QPainter& p, QPointF c, qreal r, const QColor& color) {
    p.setPen(Pen(color.darker(140), 1));
    p.setBrush(color);
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(45.0 * i);
        gear.addPolygon(t.map(QPolygonF(QRectF(-r * 0.22, -r * 1.25, r * 0.44, r * 0.6))));
    }
    gear.addEllipse(c, r, r);
    p.drawPath(gear.simplified());
    p.setBrush(kPaper);
    p.drawEllipse(c, r * 0.38, r * 0.38);
}

// Unlike Handset, at is the head's centre; the shoulders are a cubic curve from 6 scale left to 6
// scale right, 11 scale below, closed by a straight bottom edge.
void Person(QPainter& p, QPointF at, qreal scale, const QColor& color) {
    p.setPen(Pen(color.darker(140), 1));
    p.setBrush(color);
    p.drawEllipse(QPointF(at.x(), at.y()), 3.2 * scale, 3.2 * scale);
    QPainterPath body;
    body.moveTo(at.x() - 6 * scale, at.y() + 11 * scale);
    body.cubicTo(at.x() - 6 * scale, at.y() + 4 * scale, at.x() + 6 * scale, at.y() + 4 * scale,
                 at.x() + 6 * scale, at.y() + 11 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

// Three cubic curves form the bell body; the clapper at y = 19.5 and the knob at y = 4.8 are drawn
// after it with the same brush.
void Bell(QPainter& p, const QColor& color) {
    p.setPen(Pen(color.darker(150), 1.1));
    p.setBrush(color);
    QPainterPath bell;
    bell.moveTo(4, 17.5);
    bell.cubicTo(6.5, 15, 6, 11, 7, 8.5);
    bell.cubicTo(8, 5, 16, 5, 17, 8.5);
    bell.cubicTo(18, 11, 17.5, 15, 20, 17.5);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawEllipse(QPointF(12, 19.5), 2, 2);
    p.drawEllipse(QPointF(12, 4.8), 1.2, 1.2);
}

// The handle starts about on the lens rim, since 3.6 divided by the square root of 2 is about
// 2.55, and ends at (6, 6) from the centre.
void Magnifier(QPainter& p, QPointF c, const QColor& color) {
    p.setPen(Pen(color, 2.2));
    p.setBrush(kPaper);
    p.drawEllipse(c, 3.6, 3.6);
    p.drawLine(c + QPointF(2.6, 2.6), c + QPointF(6, 6));
}

// The table is built once, on the first call, and lives until exit, so the returned reference
// stays valid; a kind missing from the table gets a drawing that paints nothing, leaving the icon
// transparent.
const Drawing& DrawingOf(IconKind kind) {
    static const std::map<IconKind, Drawing> drawings = {
        {IconKind::FileNew,
         [](QPainter& p) {
             // Four 8-unit lines through (17, 17), rotated in 45-degree steps, give an
             // eight-pointed star over the page's lower corner.
             Page(p);
             p.setPen(Pen(kYellow.darker(120), 1.6));
             const QPointF c(17, 17);
             for (int i = 0; i < 4; ++i) {
                 QTransform t;
                 t.translate(c.x(), c.y());
                 t.rotate(45.0 * i);
                 p.drawLine(t.map(QLineF(-4, 0, 4, 0)));
             }
         }},
        {IconKind::FileOpen, [](QPainter& p) { Folder(p, true, kYellow); }},
        {IconKind::FileSave,
         [](QPainter& p) {
             // Body with a cut corner, then the paper shutter, the light blue label and the ink
             // slot inside the shutter, each drawn over the last.
             p.setPen(Pen(kBlue.darker(150), 1.2));
             p.setBrush(kBlue);
             QPainterPath disk;
             disk.moveTo(3, 3);
             disk.lineTo(18, 3);
             disk.lineTo(21, 6);
             disk.lineTo(21, 21);
             disk.lineTo(3, 21);
             disk.closeSubpath();
             p.drawPath(disk);
             p.setBrush(kPaper);
             p.drawRect(QRectF(6, 3, 11, 7));
             p.setBrush(kLightBlue);
             p.drawRect(QRectF(6, 13, 12, 8));
             p.setBrush(kInk);
             p.drawRect(QRectF(13, 4.2, 2.2, 4.5));
         }},
        {IconKind::ReadRadio,
         [](QPainter& p) {
             // Shares its layout with WriteRadio; only the arrow differs, here green and pointing
             // right.
             Handset(p, {2, 2}, kGrey);
             Computer(p, {12, 13});
             Arrow(p, {12, 6}, {19, 6}, kGreen);
         }},
        {IconKind::WriteRadio,
         [](QPainter& p) {
             Handset(p, {2, 2}, kGrey);
             Computer(p, {12, 13});
             Arrow(p, {20, 6}, {12.5, 6}, kRed);
         }},
        {IconKind::Help,
         [](QPainter& p) {
             // Pixel size 15 is in canvas units, so the question mark fills most of the 19-unit
             // disc at any icon size.
             p.setPen(Pen(kBlue.darker(140), 1.2));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             QFont font = p.font();
             font.setPixelSize(15);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Qt::white);
             p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
         }},
        {IconKind::Exit,
         [](QPainter& p) {
             // The door is drawn first so the red arrow leaving through its right edge lies on
             // top.
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(QColor(0xb0, 0x7a, 0x4a));
             p.drawRect(QRectF(3, 2.5, 11, 19));
             p.setBrush(kYellow);
             p.drawEllipse(QPointF(11.5, 12), 1, 1);
             Arrow(p, {12, 12}, {20.5, 12}, kRed);
         }},
        {IconKind::Radio,
         [](QPainter& p) {
             // The handset is placed at x = 5 and drawn blue, with two waves to its right.
             Handset(p, {5, 2}, kBlue);
             Waves(p, {14, 6}, kOrange, 2);
         }},
        {IconKind::Information, [](QPainter& p) { Badge(p, kBlue, "i"); }},
        {IconKind::Settings,
         [](QPainter& p) {
             Gear(p, {12, 12}, 6.5, kGrey);
         }},
        {IconKind::Keys,
         [](QPainter& p) {
             // A row of four keys spaced 4.2 units apart, then a wide bar below.
             p.setPen(Pen(kInk, 1.1));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2, 2);
             p.setBrush(kGrey);
             for (int column = 0; column < 4; ++column) {
                 p.drawRect(QRectF(4.5 + 4.2 * column, 8, 2.8, 2.8));
             }
             p.drawRect(QRectF(6.5, 13, 11, 2.8));
         }},
        {IconKind::AlertTones, [](QPainter& p) { Bell(p, kYellow); }},
        {IconKind::Options,
         [](QPainter& p) {
             // A green tick drawn over a paper square.
             p.setPen(Pen(kInk, 1.1));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
             p.setPen(Pen(kGreen, 2.2));
             p.drawPolyline(QPolygonF({{6.5, 12}, {10.5, 16}, {17.5, 7.5}}));
         }},
        {IconKind::FolderClosed, [](QPainter& p) { Folder(p, false, kYellow); }},
        {IconKind::FolderOpen, [](QPainter& p) { Folder(p, true, kYellow); }},
        {IconKind::Emergency, [](QPainter& p) { Badge(p, kRed, "D"); }},
        {IconKind::DigitalSettings, [](QPainter& p) { Badge(p, kGreen, "ID"); }},
        {IconKind::Contacts,
         [](QPainter& p) {
             p.setPen(Pen(kInk, 1.1));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(3, 2.5, 17, 19), 2, 2);
             Person(p, {11.5, 9}, 0.85, kBlue);
         }},
        {IconKind::Encryption,
         [](QPainter& p) {
             // The shackle's upper half-ellipse and short sides are drawn first; the body then
             // covers the sides' lower ends, which reach to y = 11 inside it.
             p.setPen(Pen(kInk, 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
             p.drawLine(QPointF(7, 9), QPointF(7, 11));
             p.drawLine(QPointF(17, 9), QPointF(17, 11));
             p.setPen(Pen(kOrange.darker(140), 1.1));
             p.setBrush(kOrange);
             p.drawRoundedRect(QRectF(4, 10.5, 16, 11), 2, 2);
             p.setBrush(kInk);
             p.drawEllipse(QPointF(12, 15), 1.6, 1.6);
         }},
        {IconKind::AnalogEmergency, [](QPainter& p) { Badge(p, kOrange, "A"); }},
        {IconKind::Dtmf,
         [](QPainter& p) {
             // Twelve keys in four rows of three; on the bottom row only the middle key stays
             // paper, the outer two are grey.
             p.setPen(Pen(kInk, 1));
             for (int row = 0; row < 4; ++row) {
                 for (int column = 0; column < 3; ++column) {
                     p.setBrush(row == 3 && column != 1 ? kGrey : kPaper);
                     p.drawRoundedRect(QRectF(4 + 5.8 * column, 2.5 + 5 * row, 4.4, 3.8), 1, 1);
                 }
             }
         }},
        {IconKind::FiveTone,
         [](QPainter& p) {
             // Five bars at x = 4, 8, 12, 16 and 20 rise from the baseline y = 20 by the listed
             // heights; the third ends at y = 16.
             p.setPen(Pen(kPurple, 1.6));
             p.setBrush(Qt::NoBrush);
             const qreal heights[] = {6, 12, 4, 10, 14};
             for (int i = 0; i < 5; ++i) {
                 const qreal x = 4 + 4 * i;
                 p.drawLine(QPointF(x, 20), QPointF(x, 20 - heights[i]));
             }
         }},
        {IconKind::Sequences,
         [](QPainter& p) {
             // Pens alternate per row because dot and line differ; rows sit at y = 7, 10.5, 14 and
             // 17.5.
             p.setPen(Pen(kInk, 1.1));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
             for (int row = 0; row < 4; ++row) {
                 p.setPen(Pen(kPurple, 1.6));
                 p.drawPoint(QPointF(6.5, 7 + 3.5 * row));
                 p.setPen(Pen(kGrey, 1.4));
                 p.drawLine(QPointF(9, 7 + 3.5 * row), QPointF(18, 7 + 3.5 * row));
             }
         }},
        {IconKind::QuickText,
         [](QPainter& p) {
             // simplified() merges the tail into the bubble so no border is stroked where they
             // join.
             p.setPen(Pen(kBlue.darker(140), 1.1));
             p.setBrush(kLightBlue);
             QPainterPath bubble;
             bubble.addRoundedRect(QRectF(2.5, 3.5, 19, 13), 3, 3);
             bubble.moveTo(7, 16.5);
             bubble.lineTo(6, 21);
             bubble.lineTo(11.5, 16.5);
             p.drawPath(bubble.simplified());
             p.setPen(Pen(kBlue, 1.4));
             p.drawLine(QPointF(6, 8), QPointF(18, 8));
             p.drawLine(QPointF(6, 12), QPointF(14, 12));
         }},
        {IconKind::Display,
         [](QPainter& p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kInk);
             p.drawRoundedRect(QRectF(2.5, 4, 19, 13), 1.5, 1.5);
             p.setBrush(QColor(0x9c, 0xd8, 0x9a));
             p.drawRect(QRectF(4.5, 6, 15, 9));
             p.drawLine(QPointF(12, 17), QPointF(12, 20));
             p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
         }},
        {IconKind::Zone,
         [](QPainter& p) {
             // Cards are drawn back to front: i = 2 at (7, 4) is lightened to 150 percent, i = 0
             // at (3, 12) keeps the plain green (lighter(100)) and lies on top.
             p.setPen(Pen(kGreen.darker(140), 1.1));
             for (int i = 2; i >= 0; --i) {
                 p.setBrush(kGreen.lighter(100 + 25 * i));
                 p.drawRoundedRect(QRectF(3 + 2 * i, 4 + 4 * (2 - i), 14, 9), 1.5, 1.5);
             }
         }},
        {IconKind::Channel,
         [](QPainter& p) {
             // Waves changes the pen to blue 1.4 and drops the brush, so the base line after it is
             // drawn in that blue, not ink.
             p.setPen(Pen(kInk, 1.1));
             p.setBrush(kBlue);
             p.drawLine(QPointF(8, 20.5), QPointF(8, 10));
             p.drawEllipse(QPointF(8, 9), 2, 2);
             Waves(p, {8, 9}, kBlue, 3);
             p.drawLine(QPointF(4, 20.5), QPointF(12, 20.5));
         }},
        {IconKind::ScanList,
         [](QPainter& p) {
             // The magnifier is drawn last, over the right ends of the lower lines.
             p.setPen(Pen(kGrey, 1.4));
             for (int row = 0; row < 3; ++row) {
                 p.drawLine(QPointF(3, 5 + 4 * row), QPointF(12, 5 + 4 * row));
             }
             Magnifier(p, {13.5, 13.5}, kBlue);
         }},
        {IconKind::Group,
         [](QPainter& p) {
             // The second, larger person is drawn later and overlaps the first.
             Person(p, {8, 7}, 0.8, kGreen);
             Person(p, {15.5, 9.5}, 0.9, kBlue);
         }},
    };
    static const Drawing none = [](QPainter&) {};
    const auto it = drawings.find(kind);
    return it == drawings.end() ? none : it->second;
}

// Paints the icon at whatever size is asked for, when it is asked for; disabled icons are grey.
class PaintedIconEngine : public QIconEngine {
public:
    // Holds only the kind; nothing is cached, so each request repaints from scratch.
    explicit PaintedIconEngine(IconKind kind) : kind_(kind) {}

    // The image is square; drawPixmap scales it to fill rect. The state does not affect the
    // drawing.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The smaller side sets the square, and at least 1 keeps an empty or negative size valid:
        // 32 by 24 gives 24.
        const int side = std::max(1, std::min(size.width(), size.height()));
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The painter lives only in this block, so it finishes with the image before the
            // disabled pass edits pixels.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Maps the 24-unit canvas onto side pixels; side 48 gives factor 2.
            painter.scale(side / 24.0, side / 24.0);
            DrawingOf(kind_)(painter);
        }
        // Each pixel becomes grey and keeps two fifths of its alpha: 255 becomes 102. ARGB32 is
        // not premultiplied, so the channels can be written directly.
        if (mode == QIcon::Disabled) {
            for (int y = 0; y < side; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < side; ++x) {
                    const int grey = qGray(line[x]);
                    line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
                }
            }
        }
        return QPixmap::fromImage(image);
    }

    // Any requested size counts as available; pixmap makes it square.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Qt uses this when it needs a separate engine; the copy carries the same kind.
    QIconEngine* clone() const override { return new PaintedIconEngine(kind_); }

private:
    IconKind kind_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon PaintedIcon(IconKind kind) {
    return QIcon(new PaintedIconEngine(kind));
}

// Nodes 6, 7, 9 and 12 are folders and follow expanded; other nodes use the table, built once, and
// any unknown number, negatives included, falls back to Information. Node 3 gives Keys, node 20
// Information.
IconKind NodeIcon(int node, bool expanded) {
    if (node == 6 || node == 7 || node == 9 || node == 12) {
        return expanded ? IconKind::FolderOpen : IconKind::FolderClosed;
    }
    static const std::map<int, IconKind> icons = {
        {0, IconKind::Radio},       {1, IconKind::Information},      {2, IconKind::Settings},
        {3, IconKind::Keys},        {4, IconKind::AlertTones},       {5, IconKind::Options},
        {8, IconKind::Emergency},   {10, IconKind::DigitalSettings}, {11, IconKind::Contacts},
        {13, IconKind::Encryption}, {14, IconKind::AnalogEmergency}, {15, IconKind::Dtmf},
        {16, IconKind::FiveTone},   {17, IconKind::Sequences},       {18, IconKind::QuickText},
        {19, IconKind::Display},
    };
    const auto it = icons.find(node);
    return it == icons.end() ? IconKind::Information : it->second;
}

}  // namespace vorn
