// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dark desktop palette of the kind KDE's and GNOME's dark themes give Qt:
// light text on a blue-grey window, darker boxes, a blue highlight. Used
// with the Fusion style, which paints with the palette alone.

#include <QColor>
#include <QPalette>

// Fills a QPalette and returns it by value; nothing changes on screen until the caller installs
// it. The active and inactive groups get the same colours, so a window looks alike with and
// without the focus. The disabled group is set separately and only in part: its other roles keep
// what the default-constructed palette gave them.
inline QPalette darkDesktopPalette()
{
    const QColor window(0x31, 0x36, 0x3B);
    const QColor base(0x1B, 0x1E, 0x20);
    const QColor text(0xFC, 0xFC, 0xFC);
    const QColor muted(0xA1, 0xA9, 0xB1);
    const QColor button(0x3B, 0x41, 0x48);
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        // Alternate rows take the window colour, which is lighter than the base and so tells them
        // apart.
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::PlaceholderText, muted);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, QColor(0xFF, 0xFF, 0xFF));
        // The shades for edges run from light to dark around the button colour: 4F, 45, button 3B,
        // 26, 1E, 10 in red. Keep that order when changing one, or raised edges may look sunken.
        p.setColor(group, QPalette::Light, QColor(0x4F, 0x57, 0x5F));
        p.setColor(group, QPalette::Midlight, QColor(0x45, 0x4C, 0x53));
        p.setColor(group, QPalette::Mid, QColor(0x26, 0x2A, 0x2E));
        p.setColor(group, QPalette::Dark, QColor(0x1E, 0x21, 0x24));
        p.setColor(group, QPalette::Shadow, QColor(0x10, 0x12, 0x13));
        p.setColor(group, QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor(0x1D, 0x99, 0xF3));
        p.setColor(group, QPalette::LinkVisited, QColor(0x9B, 0x59, 0xB6));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    // A disabled box takes the window colour and so blends into its surroundings.
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Button, button);
    for (const QPalette::ColorRole role :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x6E, 0x74, 0x79));
    return p;
}
