// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main/box_menu_trigger.h"

#include <functional>

class ColourEditor;
class QPlainTextEdit;

// The context menu of the "Body Tag" box: the box's own entries and "Copy
// as CSS", the five colours as a CSS rule for the clipboard; "Write colours
// into a page...", the five colours written into an existing page.
class TagBoxMenu : public BoxMenuTrigger
{
    Q_OBJECT

public:
    // lowercase: whether the tags are written in lower case now.
    // writeIntoPage runs "Write colours into a page...".
    TagBoxMenu(QPlainTextEdit *box, const ColourEditor &state, std::function<bool()> lowercase,
        std::function<void()> writeIntoPage = {});

protected:
    void showMenu(const QPoint &globalPos) override;

private:
    void copyAsCss();

    QPlainTextEdit *m_box;
    const ColourEditor &m_state;
    std::function<bool()> m_lowercase;
    std::function<void()> m_writeIntoPage;
};
