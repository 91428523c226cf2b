// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main/picker_controls.h"

#include <QScrollBar>

#include <cstdint>

class ColourEditor;

// The scroll bar of one channel of the current colour. The bars are
// inverted: the top means 255. An arrow or arrow key steps by 1, the shaft
// and Page Up/Down by 10, both by 51 in web-safe mode; a step that would
// leave 0..255 is ignored, not shortened. The dragged thumb lands on
// multiples of 51 in web-safe mode, and a notch of the wheel is a line step.
// A screen reader hears the bar by its channel's name with the channel as
// its value, which it can also set.
class ChannelBar : public QScrollBar
{
    Q_OBJECT

public:
    ChannelBar(ColourEditor &state, const Channel &channel, QWidget *parent = nullptr);

    const Channel &channel() const { return m_channel; }
    int channelValue() const { return kTop - value(); }
    bool isWebSafe() const;

    // Puts the thumb at channel without a step: the window showing a colour.
    void showChannel(std::uint8_t channel);
    // As a step would: a value outside 0..255 is ignored, and web-safe mode
    // takes the nearest web-safe one.
    void setChannelValue(int channel);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void onAction(int action);
    void onMoved(int position);

    ColourEditor &m_state;
    const Channel &m_channel;
    int m_wheelRest = 0; // wheel turns not yet worth a whole step
    int m_stepPosition = -1; // where a line or page step is taking the bar
};
