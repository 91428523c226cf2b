// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pieces meet
// -------------------
// core/ holds the colour values and their text forms (colour.h), the tag
// writer and reader (body_tag.h), the file scanner (file_scanner.h) and the
// page text (page_text.h): standard C++, no Qt. app/ holds the SettingsStore
// and CPickerApp, which prepares the store and runs this window modally.
// CPickerDlg owns the five colours (m_colours), the element being edited
// (m_pCurrent) and web-safe mode (m_bWebSafe). Every editing path - the
// scroll bars, hex boxes and colour chooser, web-safe mode, imports from
// CImportDlg, drops and the command line, COptionsDlg - changes the values
// first and then calls RefreshDisplay(), which writes the channel texts and
// the tag into the controls and invalidates the swatch and the parts of the
// preview that changed; paintEvent() draws them, with outlines and fills
// snapped to the device pixels (PixelSnap) and an outline colour that stands
// out from the window (paletteOutlineColour). The controls come from
// template 102 (res/dialog_templates.cpp) through TemplateDialog; modal
// dialogs and sounds go through PlatformUi (ui/common). The hex boxes take
// capitals only (UpperCaseValidator). An application event filter keeps
// "Choose a colour..." in line with web-safe mode before every input event,
// turns the wheel over a bar into line steps and gives the tag box its own
// menu. A right-button release opens CAboutDlg, whose
// CHyperLink controls open their targets (ui/hyperlink).
//
// The class is split over four files: picker_dlg.cpp (state, refresh,
// channel editing, web-safe mode, painting), picker_dlg_import.cpp (imports,
// drops, "Create Page...", "Options..."), picker_dlg_about.cpp (the
// right-button rule and the About box) and picker_dlg_extras.cpp (the
// contrast tooltips of the preview and the swatch, from core/contrast.h, and
// "Copy as CSS" in the tag box's menu, from core/body_css.h).

#include "core/colour.h"
#include "ui/common/template_dialog.h"

#include <QIcon>
#include <QRect>
#include <QString>

#include <cstdint>

class SettingsStore;
class QDragEnterEvent;
class QDropEvent;
class QScrollBar;
class QWheelEvent;
class QUrl;
class QHelpEvent;

// A preview font description: height in tenths of a point, weight 400 or 700.
struct FontRecord
{
    int height = 100;
    int weight = 400;
    quint8 italic = 0;
    quint8 underline = 0;
    QString faceName;
    bool operator==(const FontRecord &) const = default;
};

class CPickerDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CPickerDlg(SettingsStore &store, QWidget *parent = nullptr);
    ~CPickerDlg() override;

    // The file named on the command line; start-up sets it before exec().
    QString m_strImportFile;

    // Read-only views for the other windows and for tests.
    const ColourSet &colours() const { return m_colours; }
    ColourElement currentElement() const;
    bool isWebSafe() const { return m_bWebSafe; }
    const QString &bodyTag() const { return m_strBodyTag; }
    const FontRecord &textFont() const { return m_lfText; }
    const FontRecord &linkFont() const { return m_lfLink; }
    SettingsStore &store() const { return m_store; }

    // Pixel rectangles of the swatch and the preview; right and bottom edges
    // lie outside, as the names of QRect's width() and height() suggest.
    static QRect pixelRect(int left, int top, int right, int bottom)
    {
        return QRect(left, top, right - left, bottom - top);
    }
    const QRect m_rcSwatchFrame = pixelRect(312, 33, 339, 130);
    const QRect m_rcSwatchFill = pixelRect(313, 34, 339, 130);
    const QRect m_rcPreviewFrame = pixelRect(20, 372, 252, 447);
    const QRect m_rcPreviewFill = pixelRect(21, 373, 252, 447);
    const QRect m_rcTextLine = pixelRect(25, 375, 245, 392);
    const QRect m_rcLinkLine = pixelRect(24, 391, 244, 408);
    const QRect m_rcVLinkLine = pixelRect(24, 408, 244, 425);
    const QRect m_rcALinkLine = pixelRect(24, 425, 244, 442);

    void RefreshDisplay(bool bUpdateTag, bool bUpdateHex, bool bWholePreview);
    void ToggleWebSafe();
    void BuildPreviewFonts();
    void ApplyTagCase();

    // picker_dlg_import.cpp
    void ImportTag(const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages);
    int AskConvertImported();
    void OnImport();
    void OnDropFiles(const QList<QUrl> &urls);
    void WritePage();
    void OnOptions();

    // picker_dlg_about.cpp
    void OnRButtonUp();

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Sees every input event of the application first, to keep "Choose a
    // colour..." in line with web-safe mode.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // picker_dlg_import.cpp
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // picker_dlg_about.cpp
    void mouseReleaseEvent(QMouseEvent *event) override;
    void installAboutTrigger(); // called once by OnInitDialog()

    // picker_dlg_extras.cpp
    bool event(QEvent *event) override;

private:
    SettingsStore &m_store;

    ColourSet m_colours;
    COLORREF *m_pCurrent = nullptr;
    QString m_strBodyTag;
    QString m_strColourValue;
    FontRecord m_lfText;
    FontRecord m_lfLink;
    bool m_bReady = false;
    bool m_bWebSafe = false;
    QIcon m_hIcon;
    // The letter case that boxes 1006 and 1024 give every text they are
    // handed; only ApplyTagCase() changes it.
    bool m_bLowerCaseBoxes = false;
    int m_wheelRest = 0; // wheel turns not yet worth a whole step

    void connectControls();
    void selectElement(ColourElement element);
    void OnCopyValue();
    void OnCopyTag();
    void OnExit();
    void onBarAction(QScrollBar *bar, int action);
    void onBarMoved(QScrollBar *bar, int position);
    void onBarWheel(QScrollBar *bar, const QWheelEvent *event);
    void OnHexChanged(int id, std::uint8_t nOld);
    void OnChooseColour();
    void OnWebSafe();
    void updateCommandUi();
    QString inBoxCase(const QString &text) const;
    bool lowercaseTags() const;
    QFont previewFont(const FontRecord &record) const;
    QRect previewLine(ColourElement element) const;

    // picker_dlg_extras.cpp
    // True when it has taken an event of the tag box; eventFilter() asks it.
    bool tagBoxEvent(QObject *watched, QEvent *event);
    void previewToolTip(QHelpEvent *event);
    void showTagMenu(const QPoint &globalPos);
    void copyTagAsCss();
};
