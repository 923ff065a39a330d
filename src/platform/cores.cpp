/*
 * Converts a colour value by its range: 0x80000000 to 0x800000FF is looked up in the application
 * palette, anything else is split into its colour bytes. The palette is read again on each call,
 * so a colour already returned does not follow a later palette change.
 */
#include "cores.h"

#include <QApplication>
#include <QPalette>

namespace plataforma::ui {

QColor cor(long long valor)
{
    // The value must arrive as a positive 64-bit number; the same bits held as a negative 32-bit
    // integer fall outside this range and are split as bytes.
    if (valor >= 0x80000000LL && valor <= 0x800000FFLL) {
        const QPalette p = QApplication::palette();
        switch (valor & 0xFF) {
            case 0x01:
                return p.color(QPalette::Dark);  // desktop
            case 0x02:
                return p.color(QPalette::Highlight);  // active caption
            case 0x05:
                return p.color(QPalette::Base);  // window
            case 0x06:
                return p.color(QPalette::Shadow);  // window frame
            case 0x08:
                return p.color(QPalette::Text);  // window text
            case 0x0C:
                return p.color(QPalette::Mid);  // application workspace
            case 0x0D:
                return p.color(QPalette::Highlight);  // highlight
            case 0x0E:
                return p.color(QPalette::HighlightedText);  // highlighted text
            case 0x0F:
                return p.color(QPalette::Button);  // button face
            case 0x10:
                return p.color(QPalette::Dark);  // button shadow
            case 0x11:
                return p.color(QPalette::PlaceholderText);  // grey text
            case 0x12:
                return p.color(QPalette::ButtonText);  // button text
            case 0x14:
                return p.color(QPalette::Light);  // button highlight
            case 0x18:
                return p.color(QPalette::ToolTipBase);  // tooltip
            // A system colour with no case above gets the window background instead of an error.
            default:
                return p.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(valor & 0xFF), static_cast<int>((valor >> 8) & 0xFF),
                  static_cast<int>((valor >> 16) & 0xFF));
}

}  // namespace plataforma::ui
