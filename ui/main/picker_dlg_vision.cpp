// SPDX-License-Identifier: GPL-3.0-or-later
// The preview as seen with a colour-vision deficiency: its background and
// lines in the simulated colours, and the "Preview" group titled after the
// simulation. The swatch, the boxes, the tag and the clipboard keep the
// true colours.
#include "ui/main/picker_dlg.h"

#include "app/settings_store.h"

#include <QGroupBox>

namespace {

constexpr QLatin1String kPreviewTitle("Preview");

} // namespace

COLORREF CPickerDlg::previewColour(ColourElement element) const
{
    return SimulateVision(m_colours[element], m_vision);
}

void CPickerDlg::readVision()
{
    using namespace SettingsNames;
    m_vision = VisionFromSetting(m_store.GetProfileInt(kSettings, kVision, 0));

    // The group has no number; it is known by its title until it is given
    // another one.
    if (!m_previewGroup) {
        for (QGroupBox *group : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            if (group->title() == kPreviewTitle)
                m_previewGroup = group;
        }
    }
    if (!m_previewGroup)
        return;
    const std::string_view name = VisionName(m_vision);
    QString title = kPreviewTitle;
    if (!name.empty())
        title += QStringLiteral(" (%1)").arg(QLatin1String(name.data(), qsizetype(name.size())));
    m_previewGroup->setTitle(title);
}
