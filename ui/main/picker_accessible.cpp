// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/picker_accessible.h"

#include "res/resource.h"
#include "ui/main/painted_part.h"
#include "ui/main/picker_controls.h"
#include "ui/main/picker_dlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QScrollBar>

#include <array>

namespace {

// Describes the picker window to screen readers: a factory gives channel bars and painted parts
// their own accessible interfaces, and PickerAccessibility creates the parts and announces
// changes. Its constructor installs the factory first, then drops bar interfaces made without it,
// names the hex boxes and builds the swatch, the preview and the preview's lines. Qt calls
// pickerFactory when an object is first queried; the interfaces keep no copies but read the window
// and its widgets at each request. colourShown compares the present texts with those last
// announced and sends events for the differences.
const Channel *channelOfBar(const QObject *bar)
{
    const int id = bar->property("controlId").toInt();
    for (const Channel &c : kChannels) {
        if (c.bar == id)
            return &c;
    }
    return nullptr;
}

// A channel bar: its value is the channel, not the bar's position.
class ChannelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // The channel is held by reference, so it must outlive the interface, as an entry of the
    // kChannels table does.
    ChannelBarAccessible(QScrollBar *bar, CPickerDlg *window, const Channel &channel)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
        , m_window(window)
        , m_channel(channel)
    { }

    // The base class does not know of the value interface added here; without this branch clients
    // could neither read nor set the value through it. The cast matters because the pointer
    // travels as void*, and with two base classes the address of the second differs from this.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromLatin1(m_channel.name);
        if (t == QAccessible::Value)
            return QString::number(channel());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return channel(); }
    QVariant maximumValue() const override { return kTop; }
    QVariant minimumValue() const override { return 0; }
    // Web-safe levels lie 51 apart: 0, 51, 102, 153, 204 and 255.
    QVariant minimumStepSize() const override { return m_window->isWebSafe() ? 51 : 1; }

    // As a step would: a value outside 0..255 is ignored, and web-safe mode
    // takes the nearest web-safe one. The bar sets the channel; the window
    // refreshes for a bar without the focus too.
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const int v = value.toInt(&ok);
        // The range is tested before the cast to eight bits, which would turn 256 into 0.
        if (!ok || v < 0 || v > kTop)
            return;
        const int target = m_window->isWebSafe() ? SnapChannel(static_cast<std::uint8_t>(v)) : v;
        QScrollBar *bar = scrollBar();
        // Positions run against values. With kTop at 255, a request for 200 moves the bar to 55;
        // in web-safe mode it becomes 204 first and the bar goes to 51. A bar already there is
        // left alone, without a refresh.
        if (bar->value() == kTop - target)
            return;
        // Read before setValue, so that nothing the bar's slots do to the focus can change the
        // choice below.
        const bool focused = bar->hasFocus();
        bar->setValue(kTop - target);
        if (!focused)
            m_window->RefreshDisplay(true, true, false);
    }

private:
    QScrollBar *scrollBar() const { return static_cast<QScrollBar *>(widget()); }
    int channel() const { return kTop - scrollBar()->value(); }

    CPickerDlg *m_window;
    const Channel &m_channel;
};

class SwatchAccessible : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(PaintedPart *part)
        : QAccessibleWidget(part, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text t) const override
    {
        CPickerDlg *window = part()->pickerWindow();
        if (t == QAccessible::Name) {
            return PickerAccessibility::swatchName(window->colours()[window->currentElement()]);
        }
        if (t == QAccessible::Description)
            return window->swatchTip();
        return QAccessibleWidget::text(t);
    }

private:
    // The cast holds because pickerFactory makes this interface only after qobject_cast has found
    // a PaintedPart.
    PaintedPart *part() const { return static_cast<PaintedPart *>(widget()); }
};

// The preview: its children are the lines, and the one the arrow keys have
// reached is the focused child.
class PreviewAccessible : public QAccessibleWidget
{
public:
    explicit PreviewAccessible(PaintedPart *part)
        : QAccessibleWidget(part, QAccessible::Grouping)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Preview lines");
        return QAccessibleWidget::text(t);
    }

    // The keyboard focus stays on the preview itself, so the line is found through currentLine and
    // not through Qt's focus widget. An unfocused preview has no focused child.
    QAccessibleInterface *focusChild() const override
    {
        const auto *preview = static_cast<PaintedPart *>(widget());
        if (!preview->hasFocus() || !preview->currentLine())
            return nullptr;
        return QAccessible::queryAccessibleInterface(preview->currentLine());
    }
};

class LineAccessible : public QAccessibleWidget
{
public:
    explicit LineAccessible(PaintedPart *part)
        : QAccessibleWidget(part, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return PickerAccessibility::lineText(part()->element());
        if (t == QAccessible::Description)
            return part()->pickerWindow()->lineTip(part()->element());
        return QAccessibleWidget::text(t);
    }

    // Reached with the arrow keys inside the focused preview.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The line itself lacks Qt's focus, so the base state would not report it as focused. The
        // answer comes from the preview, which must be its direct parent; under another parent the
        // line counts as unfocused.
        const auto *preview = qobject_cast<PaintedPart *>(part()->parentWidget());
        s.focusable = true;
        s.focused = preview && preview->hasFocus() && preview->currentLine() == part();
        return s;
    }

private:
    PaintedPart *part() const { return static_cast<PaintedPart *>(widget()); }
};

// Qt asks with the object's own class name and then with those of its base classes until an
// interface comes back, so a subclass of QScrollBar reaches the first branch too. Null passes the
// object on: a bar whose direct parent is not the picker window, or whose id belongs to no
// channel, keeps Qt's usual interface. Qt's accessibility cache owns what is returned.
QAccessibleInterface *pickerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QScrollBar")) {
        auto *bar = qobject_cast<QScrollBar *>(object);
        auto *window = bar ? qobject_cast<CPickerDlg *>(bar->parentWidget()) : nullptr;
        const Channel *channel = window ? channelOfBar(bar) : nullptr;
        if (channel)
            return new ChannelBarAccessible(bar, window, *channel);
        return nullptr;
    }
    if (className == QLatin1String("PaintedPart")) {
        auto *part = qobject_cast<PaintedPart *>(object);
        if (!part)
            return nullptr;
        switch (part->kind()) {
        case PaintedPart::Kind::Swatch:
            return new SwatchAccessible(part);
        case PaintedPart::Kind::Preview:
            return new PreviewAccessible(part);
        case PaintedPart::Kind::Line:
            return new LineAccessible(part);
        }
    }
    return nullptr;
}

void installFactoryOnce()
{
    // A local static is initialised on the first call alone, so further windows do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pickerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// Needs a window whose controls exist and whose rectangles are set, since both are read here once
// to place the parts and the tab order.
PickerAccessibility::PickerAccessibility(CPickerDlg *window)
    : QObject(window)
    , m_window(window)
{
    installFactoryOnce();

    for (const Channel &c : kChannels) {
        // With a screen reader already listening, an event while the window
        // was built may have made the bar a plain interface before the
        // factory was there; it is dropped, so the next query makes the
        // bar's own.
        if (QAccessible::isActive()) {
            // The query makes an interface if there is none yet, now through the factory, so the
            // dynamic_cast leaves that one in place. Deleting goes by the cache's id, and made
            // must not be used afterwards.
            QAccessibleInterface *made
                = QAccessible::queryAccessibleInterface(window->GetDlgItem(c.bar));
            if (made && !dynamic_cast<ChannelBarAccessible *>(made))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
        window->GetDlgItem(c.hexBox)->setAccessibleName(
            QStringLiteral("%1, hexadecimal").arg(QLatin1String(c.name)));
    }

    // The swatch after the channel controls; the preview after the buttons
    // of "HTML Text", in the order of the window's groups.
    m_swatch = new PaintedPart(window, PaintedPart::Kind::Swatch, window->m_rcSwatchFrame, window);
    QWidget::setTabOrder(window->GetDlgItem(IDC_BLUE_HEX), m_swatch);
    m_preview
        = new PaintedPart(window, PaintedPart::Kind::Preview, window->m_rcPreviewFrame, window);
    QWidget::setTabOrder(window->GetDlgItem(IDC_CREATE_PAGE), m_preview);
    // This is the order of the arrow keys, and the first entry is the line that is current at the
    // start. The background colour has no line of its own.
    const std::array<std::pair<ColourElement, QRect>, 4> lines {{
        {ColourElement::TEXT, window->m_rcTextLine},
        {ColourElement::LINK, window->m_rcLinkLine},
        {ColourElement::VLINK, window->m_rcVLinkLine},
        {ColourElement::ALINK, window->m_rcALinkLine},
    }};
    // A child's place counts from its parent's corner, which includes the focus margin. With the
    // preview's frame at (100, 50) and a margin of 3, the preview sits at (97, 47), so a line at
    // (110, 60) goes to (13, 13). The preview owns the lines as their parent.
    for (const auto &[element, rect] : lines) {
        m_preview->addLine(new PaintedPart(window, PaintedPart::Kind::Line,
            rect.translated(-m_preview->pos()), m_preview, element));
    }
}

QString PickerAccessibility::swatchName(COLORREF colour)
{
    return QStringLiteral("Current colour #%1")
        .arg(QString::fromStdString(FormatColourValue(colour)));
}

QString PickerAccessibility::lineText(ColourElement element)
{
    // With each element listed and no default, a compiler can warn when a new element is not
    // handled here. The background colour gives an empty text.
    switch (element) {
    case ColourElement::TEXT:
        return QStringLiteral("This is some plain text");
    case ColourElement::LINK:
        return QStringLiteral("This is an unvisited link");
    case ColourElement::VLINK:
        return QStringLiteral("This is a visited link");
    case ColourElement::ALINK:
        return QStringLiteral("This is an active link");
    case ColourElement::BGCOLOR:
        break;
    }
    return {};
}

void PickerAccessibility::colourShown()
{
    // Nobody listens: nothing to build. A screen reader that comes later
    // asks for the names itself, and the next refresh tells it of changes.
    if (!QAccessible::isActive())
        return;
    const QString name = swatchName(m_window->colours()[m_window->currentElement()]);
    // The remembered text moves on only while somebody listens, so the first refresh after a
    // screen reader starts announces what has changed since the last announcement.
    if (name != m_swatchShown) {
        m_swatchShown = name;
        QAccessibleEvent named(m_swatch, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent described(m_swatch, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    for (PaintedPart *line : m_preview->lines()) {
        // The element's enum value is the index, so m_tipsShown needs a slot for every element
        // that has a line. shown is a reference: assigning to it below updates the remembered tip.
        QString &shown = m_tipsShown[static_cast<std::size_t>(line->element())];
        const QString tip = m_window->lineTip(line->element());
        if (tip != shown) {
            shown = tip;
            QAccessibleEvent described(line, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    }
}
