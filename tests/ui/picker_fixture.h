// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window over a temporary store: the test writes the settings it needs
// first, then open() builds the window and shows it with the focus in it.

#include "core/colour.h"
#include "services/settings_store.h"
#include "tests/support/temp_store.h"
#include "ui/main/colour_swatch.h"
#include "ui/main/picker_dlg.h"
#include "ui/main/preview_panel.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <memory>

// Records every region that the window itself repaints.
class RecordingPicker : public CPickerDlg
{
public:
    using CPickerDlg::CPickerDlg;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        CPickerDlg::paintEvent(event);
    }
};

class PickerFixture
{
public:
    SettingsStore &store() { return m_temp.store(); }
    const TempStore &temp() const { return m_temp; }

    void setSetting(QLatin1String entry, int value)
    {
        store().WriteProfileInt(SettingsNames::kSettings, entry, value);
    }
    void setColour(ColourElement element, COLORREF colour)
    {
        const std::string_view name = attributeName(element);
        store().WriteProfileInt(SettingsNames::kColourValues,
            QString::fromLatin1(name.data(), qsizetype(name.size())), int(colour));
    }
    QVariant rawColour(ColourElement element) const
    {
        const std::string_view name = attributeName(element);
        return m_temp.raw(
            SettingsNames::kColourValues, QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    QVariant rawSetting(QLatin1String entry) const
    {
        return m_temp.raw(SettingsNames::kSettings, entry);
    }

    // Builds and shows the window; false when it did not become active.
    bool open()
    {
        m_dialog = std::make_unique<RecordingPicker>(store());
        m_dialog->show();
        // An X server without a window manager activates nothing by itself.
        m_dialog->activateWindow();
        return QTest::qWaitForWindowActive(m_dialog.get());
    }

    RecordingPicker &dialog() { return *m_dialog; }
    template<typename T> T *item(int id) { return m_dialog->dlgItem<T>(id); }

    // What the window repaints from now on.
    void startRecording()
    {
        QCoreApplication::processEvents();
        m_dialog->painted = QRegion();
    }
    QRegion paintedSinceStart()
    {
        QCoreApplication::processEvents();
        return m_dialog->painted;
    }

private:
    TempStore m_temp;
    std::unique_ptr<RecordingPicker> m_dialog;
};
