// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Write colours into a page...": the window's five colours written into an
// existing page, the one last imported offered first. The page is read
// once, the changes are shown, and only after OK are the files written, the
// sheets first, and only while the page is still as it was read.

#include <QByteArray>
#include <QObject>

class ColourEditor;
class QWidget;

class PageColourWrite : public QObject
{
    Q_OBJECT

public:
    PageColourWrite(const ColourEditor &state, QWidget *window);

    void run();
    // The page whose colours were imported last, offered by the file dialog.
    void setLastImported(const QByteArray &fileName) { m_lastImported = fileName; }

private:
    const ColourEditor &m_state;
    QWidget *m_window;
    QByteArray m_lastImported;
};
