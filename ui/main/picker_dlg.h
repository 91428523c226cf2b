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
// menu. A right-button release (by the place where it happens) or F1 opens
// CAboutDlg, whose CHyperLink controls open their targets (ui/hyperlink).
//
// The class is split over eight files: picker_dlg.cpp (state, refresh,
// channel editing, web-safe mode, painting), picker_dlg_import.cpp (imports,
// drops, "Create Page...", "Options..."; file names travel as the system's
// bytes, native_file_name.h), picker_dlg_about.cpp (the
// right-button rule and the About box), picker_dlg_extras.cpp (the
// contrast tooltips of the preview and the swatch, from core/contrast.h, and
// "Copy as CSS" in the tag box's menu, from core/body_css.h),
// picker_dlg_colours.cpp (pasting CSS colours, from core/css_colour.h,
// picking from the screen through a ScreenPicker of ui/main/screen_picker/,
// the colour value box's menu, from colour_value_menu.h, and the undo
// history of QUndoStack with one command class per kind of change, from
// colour_commands.h),
// picker_dlg_vision.cpp (the preview as seen with a colour-vision deficiency,
// from core/vision.h: paintEvent() and the preview's tooltips take their
// colours from previewColour()) and picker_dlg_contrast.cpp ("Raise
// contrast", from core/contrast_fix.h).
//
// For the keyboard and screen readers: RadioGroupFocus (ui/common) makes the
// element buttons one tab stop with arrow keys; PickerAccessibility
// (picker_accessible.cpp) puts PaintedPart stand-ins (painted_part.cpp) over
// the swatch and the preview's lines, so that they take the focus and show
// their tooltips, gives the channel bars their names and channel values (from
// the channel table of picker_controls.h, which the window walks too), and
// after every RefreshDisplay() tells screen readers what changed.
//
// A file import reads the tag through FileImportRunner (file_import_runner.h:
// the scan on a thread of its own, a progress dialog with Cancel after half a
// second); "Create Page..." puts the page in place with writePageFile
// (page_file_writer.h), which keeps the owner, mode and links of a file that
// was there.

#include "core/colour.h"
#include "core/vision.h"
#include "ui/common/template_dialog.h"
#include "ui/main/colour_commands.h"

#include <QIcon>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class PickerAccessibility;
class SettingsStore;
class QDragEnterEvent;
class QDropEvent;
class QScrollBar;
class QWheelEvent;
class QUrl;
class QHelpEvent;
class QGroupBox;
class QMenu;
class QUndoStack;
class ScreenPicker;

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

class CPickerDlg : public TemplateDialog, private ColourCommandTarget
{
    Q_OBJECT

public:
    explicit CPickerDlg(SettingsStore &store, QWidget *parent = nullptr);
    ~CPickerDlg() override;

    // The file named on the command line; start-up sets it before exec().
    QString m_strImportFile;
    // The same name as the bytes the system gave; when set, the file is
    // opened by these bytes (see native_file_name.h).
    QByteArray m_importFileBytes;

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
    // ImportTag for a file named by its native bytes.
    void ImportFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages);
    int AskConvertImported();
    void OnImport();
    void OnDropFiles(const QList<QUrl> &urls);
    void WritePage();
    void OnOptions();

    // picker_dlg_about.cpp
    void OnRButtonUp();

    // picker_dlg_extras.cpp: the tooltip of a preview line and of the swatch,
    // which screen readers also hear (picker_accessible.cpp).
    QString lineTip(ColourElement element) const;
    QString swatchTip() const;

    // picker_dlg_vision.cpp
    Vision vision() const { return m_vision; }
    // The colour of an element as the preview shows it.
    COLORREF previewColour(ColourElement element) const;

    // picker_dlg_contrast.cpp
    // Whether "Raise contrast" to the target has anything to do for the
    // current element: not when the contrast is reached already or no colour
    // reaches it.
    bool canRaiseContrast(double target) const;
    void raiseContrast(double target);
    // A separator and the two "Raise contrast" entries, enabled as they are
    // now, at the end of the menu.
    void addContrastActions(QMenu *menu);

    // picker_dlg_colours.cpp
    // Gives the current element colour (snapped in web-safe mode) and
    // refreshes as the chooser's OK does, as one undo step named undoText;
    // a colour that changes nothing leaves no step.
    void setCurrentColour(COLORREF colour, const QString &undoText);
    void pasteColour();
    void pickFromScreen();
    void undo();
    void redo();
    // Null until the first change of a colour; the pick under way, if any.
    const QUndoStack *undoStack() const { return m_undoStack.get(); }
    ScreenPicker *screenPicker() const;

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
    // True when it has taken a right-button release inside the window, which
    // opens the About box or nothing by where the pointer is; eventFilter()
    // asks it.
    bool rightReleaseEvent(QObject *watched, QEvent *event);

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
    // Screen readers' view of the window; told of every refresh.
    PickerAccessibility *m_access = nullptr;
    int m_stepPosition = -1; // where a line or page step is taking a bar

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

    // picker_dlg_import.cpp
    void importTagText(const std::string &tag, bool sourceIsTag, bool showMessages);

    // picker_dlg_extras.cpp
    // True when it has taken an event of the tag box; eventFilter() asks it.
    bool tagBoxEvent(QObject *watched, QEvent *event);
    void previewToolTip(QHelpEvent *event);
    void showTagMenu(const QPoint &globalPos);
    void copyTagAsCss();

    // picker_dlg_vision.cpp
    Vision m_vision = Vision::Normal;
    QGroupBox *m_previewGroup = nullptr;
    // Reads "Vision" and titles the "Preview" group after it; the preview
    // itself follows at the next paint.
    void readVision();
    // The context menu of box, opened by the mouse over mouseArea and by the
    // Menu key and Shift+F10 on the box; show() opens it.
    bool boxMenuEvent(QObject *watched, QEvent *event, QWidget *box, QWidget *mouseArea,
        void (CPickerDlg::*show)(const QPoint &globalPos));

    // picker_dlg_colours.cpp
    std::unique_ptr<QUndoStack> m_undoStack;
    int m_editRun = 0;
    QWidget *m_runSource = nullptr; // the control whose steps merge now
    bool m_bRestoring = false; // undo or redo is writing the colours
    ScreenPicker *m_screenPicker = nullptr;
    QUndoStack &history();
    void pushUndo(QUndoCommand *command);
    void recordChannelEdit(int control, COLORREF before);
    void endEditRun();
    void restoreElementColour(ColourElement element, COLORREF colour) override;
    void restoreColours(const ColourSet &colours, std::optional<bool> webSafe) override;
    int editRun() const override { return m_editRun; }
    void startPicker(ScreenPicker *picker);
    void showColourValueMenu(const QPoint &globalPos);
    bool colourBoxEvent(QObject *watched, QEvent *event);
    bool windowKeyEvent(QObject *watched, QEvent *event);
    void trackEditRun(QObject *watched, QEvent *event);
};
