// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/channel_bar.h"

#include "model/colour_editor.h"
#include "ui/common/template_style.h"
#include "ui/main/accessible_factory.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <utility>

namespace {

// Its value is the channel, not the bar's position.
class ChannelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ChannelBarAccessible(ChannelBar *bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("CPickerDlg", bar()->channel().name);
        if (t == QAccessible::Value)
            return QString::number(bar()->channelValue());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->channelValue(); }
    QVariant maximumValue() const override { return kTop; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return bar()->isWebSafe() ? 51 : 1; }
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const int v = value.toInt(&ok);
        if (ok)
            bar()->setChannelValue(v);
    }

private:
    ChannelBar *bar() const { return static_cast<ChannelBar *>(widget()); }
};

} // namespace

ChannelBar::ChannelBar(ColourEditor &state, const Channel &channel, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_state(state)
    , m_channel(channel)
{
    installAccessibleFactory<ChannelBar, ChannelBarAccessible>();

    setStyle(TemplateStyle::instance());
    setFocusPolicy(Qt::StrongFocus);
    setRange(0, kTop);
    // The steps are applied in onAction(); these only size the thumb.
    setSingleStep(1);
    setPageStep(10);
    connect(this, &QScrollBar::actionTriggered, this, &ChannelBar::onAction);
    connect(this, &QScrollBar::valueChanged, this, &ChannelBar::onMoved);
}

bool ChannelBar::isWebSafe() const
{
    return m_state.isWebSafe();
}

void ChannelBar::showChannel(std::uint8_t channel)
{
    const int position = kTop - channel;
    if (value() == position)
        return;
    // Moving a bar from here is no user's scroll.
    const QSignalBlocker quiet(this);
    setValue(position);
}

void ChannelBar::setChannelValue(int channel)
{
    if (channel < 0 || channel > kTop)
        return;
    const int target = isWebSafe() ? SnapChannel(channel) : channel;
    if (target == channelValue())
        return;
    // Not this bar's own scroll: every view follows, focused or not.
    m_state.setChannel(m_channel.shift, static_cast<std::uint8_t>(target), nullptr);
}

// Qt has already moved the thumb by its own rule when this runs, but not the
// value: put the thumb where this bar's rule wants it, and Qt then sets that
// as the value.
void ChannelBar::onAction(int action)
{
    const bool webSafe = isWebSafe();
    const int lineStep = webSafe ? 51 : 1;
    const int pageStep = webSafe ? 51 : 10;
    const int p = value();
    int next = p;

    auto stepUp = [&](int step) {
        if (p >= step)
            next = p - step;
    };
    auto stepDown = [&](int step) {
        if (p <= kTop - step)
            next = p + step;
    };

    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        stepUp(lineStep);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        stepDown(lineStep);
        break;
    case QAbstractSlider::SliderPageStepSub:
        stepUp(pageStep);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        stepDown(pageStep);
        break;
    case QAbstractSlider::SliderMove: // the thumb, dragged or dropped
        next = webSafe ? SnapChannel(sliderPosition()) : sliderPosition();
        break;
    default: // Home and End, the top and the bottom, change nothing
        break;
    }
    // A step moves by whole steps from wherever it starts, also from a colour
    // that is not web-safe; only the thumb lands on multiples of 51.
    const bool step = action != QAbstractSlider::SliderMove;
    m_stepPosition = step && next != p ? next : -1;
    setSliderPosition(next);
}

void ChannelBar::onMoved(int position)
{
    // "Scroll here" of the bar's menu sets a value without passing an action.
    const bool stepped = std::exchange(m_stepPosition, -1) == position;
    if (isWebSafe() && !stepped && SnapChannel(position) != position) {
        setValue(SnapChannel(position));
        return;
    }
    m_state.setChannel(m_channel.shift, static_cast<std::uint8_t>(kTop - position), this);
}

// A notch is a line step, taken by the same rule as the arrow buttons; the
// bar takes the focus first, as it does when clicked.
void ChannelBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    m_wheelRest += event->angleDelta().y();
    for (; m_wheelRest >= QWheelEvent::DefaultDeltasPerStep;
         m_wheelRest -= QWheelEvent::DefaultDeltasPerStep)
        triggerAction(QAbstractSlider::SliderSingleStepSub);
    for (; m_wheelRest <= -QWheelEvent::DefaultDeltasPerStep;
         m_wheelRest += QWheelEvent::DefaultDeltasPerStep)
        triggerAction(QAbstractSlider::SliderSingleStepAdd);
}
