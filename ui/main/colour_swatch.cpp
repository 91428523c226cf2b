// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_swatch.h"

#include "core/contrast.h"
#include "model/colour_editor.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/palette_outline.h"
#include "ui/common/pixel_snap.h"
#include "ui/main/accessible_factory.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

class SwatchAccessible : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(ColourSwatch *swatch)
        : QAccessibleWidget(swatch, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return swatch()->accessibleNameText();
        if (t == QAccessible::Description)
            return swatch()->tip();
        return QAccessibleWidget::text(t);
    }

private:
    ColourSwatch *swatch() const { return static_cast<ColourSwatch *>(widget()); }
};

} // namespace

ColourSwatch::ColourSwatch(const ColourEditor &state, QWidget *window)
    : FocusablePart(kFrame, window)
    , m_state(state)
{
    installAccessibleFactory<ColourSwatch, SwatchAccessible>();
}

QString ColourSwatch::tip() const
{
    return QString::fromStdString(FormatSwatchTip(m_state.currentColour()));
}

QString ColourSwatch::accessibleNameText() const
{
    return tr("Current colour #%1")
        .arg(QString::fromStdString(FormatColourValue(m_state.currentColour())));
}

void ColourSwatch::showColour()
{
    updateWindowRect(kFrame);
    // Nobody listens: nothing to build. A screen reader that comes later
    // asks for the name itself.
    if (!QAccessible::isActive())
        return;
    const QString name = accessibleNameText();
    if (name == m_nameShown)
        return;
    m_nameShown = name;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

QString ColourSwatch::tipAt(QPoint pos, QRect *area) const
{
    if (!kFrame.contains(pos))
        return {};
    *area = kFrame;
    return tip();
}

QString ColourSwatch::focusTip(QRect *area) const
{
    *area = geometry();
    return tip();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One logical pixel of outline and the fill inside it, snapped to the
    // device pixels so that both stay whole at fractional scales; black
    // unless the window is too dark for it. A fill without a pen ends one
    // pixel before the right and bottom edges.
    painter.save();
    translateToWindow(painter);
    const PixelSnap snap(painter);
    snap.outline(painter, kFrame, paletteOutlineColour(palette()));
    snap.fill(painter, kFill.adjusted(0, 0, -1, -1), toQColor(m_state.currentColour()));
    painter.restore();
    if (hasFocus())
        paintFocusFrame(painter);
}
