// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/preview_panel.h"

#include "core/contrast.h"
#include "model/colour_editor.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/palette_outline.h"
#include "ui/common/pixel_snap.h"
#include "ui/main/accessible_factory.h"
#include "ui/main/contrast_texts.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <string>

namespace {

// The verdicts' margin from the line's end and their gap from its text.
constexpr int kVerdictMargin = 2;
constexpr int kVerdictGap = 4;

// "protanopia" in the user's language.
QString visionName(Vision vision)
{
    const std::string name(VisionName(vision));
    return QCoreApplication::translate(kVisionNameContext, name.c_str());
}

// One line of the preview as a screen reader meets it: a child of the
// panel's interface, with no widget of its own.
class LineAccessible : public QAccessibleInterface
{
public:
    LineAccessible(PreviewPanel *panel, int index)
        : m_panel(panel)
        , m_index(index)
    { }

    bool isValid() const override { return !m_panel.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_panel ? m_panel->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_panel.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_panel)
            return {};
        const ColourElement element = line().element;
        if (t == QAccessible::Name)
            return m_panel->lineName(element);
        if (t == QAccessible::Description)
            return m_panel->lineTip(element);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!m_panel)
            return {};
        const QWidget *window = m_panel->parentWidget();
        const QRect r = line().rect;
        return QRect(window->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    // Reached with the arrow keys inside the focused panel.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_panel)
            return s;
        s.focusable = true;
        s.focused = m_panel->hasFocus() && m_panel->currentLine() == m_index;
        s.invisible = !m_panel->isVisible();
        return s;
    }

private:
    const PreviewPanel::Line &line() const { return PreviewPanel::kLines[std::size_t(m_index)]; }

    QPointer<PreviewPanel> m_panel;
    int m_index;
};

// The panel: its children are the lines, and the one the arrow keys have
// reached is the focused child.
class PreviewAccessible : public QAccessibleWidget
{
public:
    explicit PreviewAccessible(PreviewPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Grouping)
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            m_lines[i] = QAccessible::registerAccessibleInterface(
                new LineAccessible(panel, static_cast<int>(i)));
    }
    ~PreviewAccessible() override
    {
        for (QAccessible::Id id : m_lines)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return PreviewPanel::tr("Preview lines");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(m_lines.size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(m_lines[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!panel()->hasFocus())
            return nullptr;
        return child(panel()->currentLine());
    }

private:
    PreviewPanel *panel() const { return static_cast<PreviewPanel *>(widget()); }

    std::array<QAccessible::Id, PreviewPanel::kLines.size()> m_lines {};
};

void tellLine(PreviewPanel *panel, int index, QAccessible::Event type)
{
    QAccessibleEvent notice(panel, type);
    notice.setChild(index);
    QAccessible::updateAccessibility(&notice);
}

} // namespace

QRect PreviewPanel::lineRect(ColourElement element)
{
    for (const Line &line : kLines) {
        if (line.element == element)
            return line.rect;
    }
    return kFrame;
}

QString PreviewPanel::lineText(ColourElement element)
{
    for (const Line &line : kLines) {
        if (line.element == element)
            return tr(line.text);
    }
    return {};
}

PreviewPanel::PreviewPanel(const ColourEditor &state, QWidget *window)
    : FocusablePart(kFrame, window)
    , m_state(state)
{
    installAccessibleFactory<PreviewPanel, PreviewAccessible>();
}

void PreviewPanel::setFonts(const FontRecord &text, const FontRecord &link)
{
    m_text = text;
    m_link = link;
}

void PreviewPanel::setVision(Vision vision)
{
    m_vision = vision;
}

void PreviewPanel::setShowsContrast(bool shows)
{
    m_showsContrast = shows;
}

// Seven points of the face the template's texts are measured for.
QFont PreviewPanel::verdictFont(int dpi)
{
    return previewFont(FontRecord {70, 400, 0, 0, QStringLiteral("Arial")}, dpi);
}

QString PreviewPanel::verdictText(ColourElement element) const
{
    const double ratio
        = ContrastRatio(previewColour(element), previewColour(ColourElement::BGCOLOR));
    const QString figure = QString::fromStdString(
        translatedContrastTexts().formatRatio(ShownContrastRatio(ratio, kContrastAA)));
    switch (ContrastLevelOf(ratio)) {
    case ContrastLevel::AAA:
        //: A preview line's verdict at its end: "13.08:1 AAA"
        return tr("%1 AAA").arg(figure);
    case ContrastLevel::AA:
        //: A preview line's verdict at its end: "5.32:1 AA"
        return tr("%1 AA").arg(figure);
    case ContrastLevel::AALargeText:
    case ContrastLevel::Fails:
        break;
    }
    //: A preview line's verdict at its end, below 4.5:1: "4.49:1 fails"
    return tr("%1 fails").arg(figure);
}

QRect PreviewPanel::verdictRect(ColourElement element) const
{
    const QRect line = lineRect(element);
    const QFontMetrics text(
        previewFont(element == ColourElement::TEXT ? m_text : m_link, logicalDpiY()));
    const QFontMetrics small(verdictFont(logicalDpiY()));
    // On the baseline of the line's text, its end a little inside the line.
    const int width = small.horizontalAdvance(verdictText(element));
    const int top = line.top() + text.ascent() - small.ascent();
    return QRect(line.right() - kVerdictMargin - width, top, width + 1, small.height());
}

QColor PreviewPanel::verdictInk() const
{
    const COLORREF background = previewColour(ColourElement::BGCOLOR);
    constexpr COLORREF black = 0x000000;
    constexpr COLORREF white = 0xFFFFFF;
    return toQColor(
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white);
}

QRect PreviewPanel::textRect(ColourElement element) const
{
    QRect line = lineRect(element);
    if (m_showsContrast)
        line.setRight(verdictRect(element).left() - kVerdictGap);
    return line;
}

COLORREF PreviewPanel::previewColour(ColourElement element) const
{
    return SimulateVision(m_state.colours()[element], m_vision);
}

// Built from the colours as they are now, each time they are asked for: by a
// tooltip, or by a screen reader through the description of the line. While
// a colour-vision deficiency is simulated the figures are of the simulated
// colours, as a first line says.
QString PreviewPanel::lineTip(ColourElement element) const
{
    if (element == ColourElement::BGCOLOR)
        return {};
    const COLORREF background = previewColour(ColourElement::BGCOLOR);
    const COLORREF plainText = previewColour(ColourElement::TEXT);
    const ContrastTexts texts = translatedContrastTexts();
    QString tip = QString::fromStdString(element == ColourElement::TEXT
            ? FormatLineContrastTip(plainText, background, texts)
            : FormatLinkContrastTip(previewColour(element), background, plainText, texts));
    if (m_vision != Vision::Normal) {
        //: The first line of a preview line's tooltip: "As seen with protanopia"
        tip = tr("As seen with %1").arg(visionName(m_vision)) + QLatin1Char('\n') + tip;
    }
    return tip;
}

// What a screen reader says on reaching the line: a screen reader reads the
// name on focus but often not the description, so the figures are in both.
QString PreviewPanel::lineName(ColourElement element) const
{
    if (element == ColourElement::BGCOLOR)
        return {};
    const COLORREF background = previewColour(ColourElement::BGCOLOR);
    const ContrastTexts texts = translatedContrastTexts();
    const QString figures = QString::fromStdString(element == ColourElement::TEXT
            ? FormatLineContrastSpeech(previewColour(element), background, texts)
            : FormatLinkContrastSpeech(
                previewColour(element), background, previewColour(ColourElement::TEXT), texts));
    if (m_vision == Vision::Normal) {
        //: A preview line, then its contrast figures.
        return tr("%1: %2").arg(lineText(element), figures);
    }
    //: A preview line, the colour-vision deficiency simulated, then the figures.
    return tr("%1, as seen with %2: %3").arg(lineText(element), visionName(m_vision), figures);
}

void PreviewPanel::showColours(ColourElement element, bool whole)
{
    updateWindowRect(whole ? kFrame : lineRect(element));
    if (!QAccessible::isActive())
        return;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const QString name = lineName(kLines[i].element);
        if (name != m_namesShown[i]) {
            m_namesShown[i] = name;
            tellLine(this, static_cast<int>(i), QAccessible::NameChanged);
        }
        const QString tip = lineTip(kLines[i].element);
        if (tip != m_tipsShown[i]) {
            m_tipsShown[i] = tip;
            tellLine(this, static_cast<int>(i), QAccessible::DescriptionChanged);
        }
    }
}

QString PreviewPanel::tipAt(QPoint pos, QRect *area) const
{
    // The first two lines share a pixel row. The unvisited link's text
    // begins on it and is painted over the plain text, so the lower line
    // wins: the lines are looked at from the bottom up.
    for (auto line = kLines.rbegin(); line != kLines.rend(); ++line) {
        if (line->rect.contains(pos)) {
            *area = line->rect;
            return lineTip(line->element);
        }
    }
    return {};
}

QString PreviewPanel::focusTip(QRect *area) const
{
    const Line &line = kLines[std::size_t(m_current)];
    *area = line.rect;
    return lineTip(line.element);
}

void PreviewPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    translateToWindow(painter);

    const PixelSnap snap(painter);
    snap.outline(painter, kFrame, paletteOutlineColour(palette()));
    snap.fill(
        painter, kFill.adjusted(0, 0, -1, -1), toQColor(previewColour(ColourElement::BGCOLOR)));

    // Left-aligned at the top of each line, clipped to it, on a transparent
    // background.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QFont text = previewFont(m_text, logicalDpiY());
    const QFont link = previewFont(m_link, logicalDpiY());
    for (const Line &line : kLines) {
        painter.setFont(line.element == ColourElement::TEXT ? text : link);
        painter.setPen(toQColor(previewColour(line.element)));
        painter.drawText(textRect(line.element), flags, tr(line.text));
    }
    if (m_showsContrast) {
        painter.setFont(verdictFont(logicalDpiY()));
        painter.setPen(verdictInk());
        for (const Line &line : kLines)
            painter.drawText(verdictRect(line.element), flags, verdictText(line.element));
    }
    painter.restore();

    if (!hasFocus())
        return;
    paintFocusFrame(painter);
    // Black and white in turn, so that the frame shows on any background
    // colour of the preview.
    const QRect r = kLines[std::size_t(m_current)].rect.translated(-pos()).adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(r);
    QPen dots(Qt::white, 0, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(r);
}

void PreviewPanel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    lineReached();
}

void PreviewPanel::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        const auto count = static_cast<int>(kLines.size());
        int step = 0;
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right)
            step = 1;
        else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left)
            step = count - 1;
        if (step != 0) {
            m_current = (m_current + step) % count;
            update();
            lineReached();
            return;
        }
    }
    FocusablePart::keyPressEvent(event);
}

// A screen reader hears the line as the focused object.
void PreviewPanel::lineReached()
{
    if (QAccessible::isActive())
        tellLine(this, m_current, QAccessible::Focus);
    showTipSoon();
}
