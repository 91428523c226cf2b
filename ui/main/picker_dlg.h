// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pieces meet
// -------------------
// The model (model/) knows no widget: ColourSet holds the five colours, the
// current element and web-safe mode and says after each change what changed
// and which control made it; ColourEditor, built on it, makes every change
// through the undo steps (colour_commands.h) and keeps the history.
// CPickerDlg shows it: showChange() is the one refresh table, which calls
// RefreshDisplay() for the main window's template controls (the hex boxes
// are rewritten without coming back as a change) and repaints the parts that
// paint themselves, ColourSwatch and PreviewPanel (both FocusablePart, with
// their own accessibility). Input reaches the model from the ChannelBar
// controls, the hex boxes, the check box and the chooser here, and from
// collaborators that act on the model themselves: ColourPaste and
// HexBoxPaste (a refused paste says why, RefusedPaste), ScreenPick (through
// a PickBackend of ui/main/screen_picker/), ContrastRaise, TagImport (every
// import: the question, the dialog, a drop, a pasted tag; FileImportRunner
// reads files), and the two box menus (ColourValueMenu, TagBoxMenu).
// WindowKeys, RightButtonRule and EditRunWatch each watch the window's
// controls for one job. What a pick, a paste, an undo or a redo did reaches a
// screen reader through the window's SpokenNotice (ActionNotice has the
// texts); PickerDlgAccessible presents the window as a frame. From the
// services (services/, Qt Core only): the settings through PickerSettings,
// "Create Page..." through writePageFile (page_file_writer.h); modal dialogs
// and sounds go through PlatformUi.
// Nothing here includes this header.

#include "core/colour.h"
#include "core/vision.h"
#include "model/colour_editor.h"
#include "services/picker_settings.h"
#include "ui/common/template_dialog.h"
#include "ui/main/preview_font.h"

#include <QIcon>
#include <QRect>
#include <QString>

#include <cstdint>

class ColourPaste;
class ColourSwatch;
class ColourValueMenu;
class ContrastRaise;
class PreviewPanel;
class RightButtonRule;
class ScreenPick;
class PickBackend;
class SettingsStore;
class TagImport;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QUndoStack;
class QUrl;

class CPickerDlg : public TemplateDialog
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

    // The swatch's outline, where a double-click opens the chooser; the
    // parts that paint themselves keep their own rectangles.
    const QRect m_rcSwatchFrame;

    // Read-only views for the other windows and for tests.
    // The colours, the current element and web-safe mode.
    ColourEditor &state() { return m_state; }
    const ColourEditor &state() const { return m_state; }
    const QString &bodyTag() const { return m_strBodyTag; }
    const FontRecord &textFont() const { return m_lfText; }
    const FontRecord &linkFont() const { return m_lfLink; }
    SettingsStore &store() const { return m_store; }
    const QUndoStack *undoStack() const { return &m_state.history(); }
    // Null until OnInitDialog() has run.
    ColourSwatch *swatch() const { return m_swatch; }
    PreviewPanel *preview() const { return m_preview; }
    ContrastRaise *contrast() const { return m_contrast; }
    // The pick under way, if any.
    PickBackend *screenPicker() const;

    void RefreshDisplay(bool bUpdateTag, bool bUpdateHex, bool bWholePreview);
    void ToggleWebSafe();
    void BuildPreviewFonts();
    void ApplyTagCase();

    void ImportTag(const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages);
    // ImportTag for a file named by its native bytes.
    void ImportFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages);
    int AskConvertImported();
    void importWithDialog();
    void OnDropFiles(const QList<QUrl> &urls);
    void WritePage();
    void showOptions();
    void OnRButtonUp();

protected:
    bool OnInitDialog() override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    SettingsStore &m_store;
    PickerSettings m_settings;
    ColourEditor m_state;

    QString m_strBodyTag;
    FontRecord m_lfText;
    FontRecord m_lfLink;
    bool m_bReady = false;
    // Set while RefreshDisplay() writes the hex boxes.
    bool m_bShowingHex = false;
    QIcon m_hIcon;
    // The letter case that the "Current Colour Value" and "Body Tag" boxes
    // (IDC_COLOUR_VALUE, IDC_BODY_TAG) give every text they are
    // handed; only ApplyTagCase() changes it.
    bool m_bLowerCaseBoxes = false;

    ColourSwatch *m_swatch = nullptr;
    PreviewPanel *m_preview = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    ColourPaste *m_paste = nullptr;
    ScreenPick *m_pick = nullptr;
    ContrastRaise *m_contrast = nullptr;
    ColourValueMenu *m_valueMenu = nullptr;
    TagImport *m_import = nullptr;
    RightButtonRule *m_rightButton = nullptr;

    void createParts();
    void connectControls();
    void showChange(ColourSet::Changes changes, QObject *source);
    void showWebSafe();
    void showElement();
    void copyValue();
    void copyTag();
    void saveAndExit();
    void OnHexChanged(int id, std::uint8_t nOld);
    void OnHexLeft(int id);
    void OnChooseColour();
    void OnWebSafe();
    QString inBoxCase(const QString &text) const;
    bool lowercaseTags() const;
    // Reads "Vision" and titles the "Preview" group after it.
    void readVision();
};
