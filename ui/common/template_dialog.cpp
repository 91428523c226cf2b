// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/template_dialog.h"

#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/template_adjustments.h"
#include "ui/common/template_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// value * numerator / denominator in 64 bits, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    const long long p = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

// Base units of the template font: 6 x 13 px, so 4 horizontal units are 6 px
// and 8 vertical units 13 px.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

// A template text in the user's language; texts that no translation names
// (the font names, the channel values' stand-ins) come back as they are.
QString templateText(const char *context, const char *text)
{
    if (!text)
        return {};
    return *text ? QCoreApplication::translate(context, text) : QString();
}

// The place of a control, or with controlId 0 the size of the dialog, in
// dialog units for the language of the catalogue in use.
QRect adjustedPlace(int templateId, int controlId, QRect place)
{
    const std::string &language = templateLanguage();
    if (language.empty())
        return place;
    for (const TemplateAdjustment &a : templateAdjustments()) {
        if (a.templateId != templateId || a.controlId != controlId || language != a.language)
            continue;
        place.adjust(a.x, a.y, a.x + a.w, a.y + a.h);
    }
    return place;
}

QWidget *makeControl(const ControlTemplate &c, int templateId, const char *context, QWidget *parent)
{
    namespace S = ControlStyle;
    const QString text = templateText(context, c.text);
    const bool tabStop = c.style & S::TabStop;
    QWidget *w = nullptr;

    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto *b = new QPushButton(text, parent);
        b->setAutoDefault(true);
        b->setDefault(c.kind == ControlKind::DefPushButton);
        w = b;
        break;
    }
    case ControlKind::GroupBox:
        w = new QGroupBox(text, parent);
        w->setStyle(TemplateStyle::instance());
        w->setFocusPolicy(Qt::NoFocus);
        break;
    case ControlKind::AutoRadioButton:
        w = new QRadioButton(text, parent);
        break;
    case ControlKind::AutoCheckBox:
        w = new QCheckBox(text, parent);
        break;
    case ControlKind::Static:
    case ControlKind::Icon: {
        auto *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        Qt::Alignment h = Qt::AlignLeft;
        if (c.style & S::AlignRight)
            h = Qt::AlignRight;
        else if (c.style & S::AlignCenter)
            h = Qt::AlignHCenter;
        l->setAlignment(h | ((c.style & S::CenterImage) ? Qt::AlignVCenter : Qt::AlignTop));
        l->setWordWrap(c.kind == ControlKind::Static);
        l->setFocusPolicy(Qt::NoFocus);
        w = l;
        break;
    }
    case ControlKind::VScrollBar:
        w = new QScrollBar(Qt::Vertical, parent);
        w->setStyle(TemplateStyle::instance());
        break;
    case ControlKind::Edit:
        if (c.style & S::MultiLine) {
            auto *e = new QPlainTextEdit(parent);
            e->setReadOnly(c.style & S::ReadOnly);
            e->setTabChangesFocus(true);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setFrameShape((c.style & S::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
            e->setStyle(TemplateStyle::instance());
            w = e;
        } else {
            auto *e = new QLineEdit(parent);
            e->setReadOnly(c.style & S::ReadOnly);
            e->setFrame(c.style & S::Border);
            if (c.style & S::AlignRight)
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w = e;
        }
        break;
    case ControlKind::DropDownList:
        w = new QComboBox(parent);
        break;
    }

    if (c.kind != ControlKind::GroupBox && c.kind != ControlKind::Static
        && c.kind != ControlKind::Icon)
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    w->setGeometry(
        TemplateDialog::mapDialogRect(adjustedPlace(templateId, c.id, QRect(c.x, c.y, c.w, c.h))));
    w->setProperty("controlId", c.id);
    if (c.id != IDC_STATIC)
        w->setObjectName(QStringLiteral("control%1").arg(c.id));
    return w;
}

} // namespace

TemplateDialog::TemplateDialog(int templateId, QWidget *parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
    const DialogTemplate &t = dialogTemplate(templateId);
    setWindowTitle(templateText(t.context, t.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(dialogFont());
    const QRect client = mapDialogRect(adjustedPlace(t.id, 0, QRect(0, 0, t.w, t.h)));
    setFixedSize(client.size());
    createControls(t);
}

void TemplateDialog::createControls(const DialogTemplate &t)
{
    // Every control that can take the focus is chained in template order,
    // the tab stops and also the controls that only a click or an arrow key
    // focuses (radio buttons), so that a group made a tab stop later
    // (RadioGroupFocus) is met in its template place.
    QWidget *previous = nullptr;
    QLabel *caption = nullptr;
    for (const ControlTemplate &c : t.controls) {
        QWidget *w = makeControl(c, t.id, t.context, this);
        if (c.id != IDC_STATIC)
            m_items.insert(c.id, w);
        // A caption (an unnumbered text, or one numbered as a caption) just
        // before an edit box or a drop-down list names it for a screen
        // reader ("Body Tag").
        if (caption && (c.kind == ControlKind::Edit || c.kind == ControlKind::DropDownList))
            caption->setBuddy(w);
        caption = c.kind == ControlKind::Static && (c.id == IDC_STATIC || isCaptionNumber(c.id))
                && c.text && *c.text
            ? qobject_cast<QLabel *>(w)
            : nullptr;
        if (w->focusPolicy() & Qt::TabFocus)
            m_tabStops.append(w);
        if (w->focusPolicy() != Qt::NoFocus) {
            m_focusChain.append(w);
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }

    // A button inside a group's frame is the group's child, where it stays
    // in place: a screen reader names the group ("HTML Elements") when the
    // focus comes into it.
    const QList<QGroupBox *> groups = findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton *button : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        for (QGroupBox *group : groups) {
            if (group->geometry().contains(button->geometry())) {
                const QRect place = button->geometry().translated(-group->pos());
                button->setParent(group);
                button->setGeometry(place);
                break;
            }
        }
    }
}

QWidget *TemplateDialog::GetDlgItem(int id) const
{
    return m_items.value(id, nullptr);
}

bool TemplateDialog::replaceDlgItem(int id, QWidget *widget)
{
    QWidget *old = m_items.value(id, nullptr);
    if (!old || !widget || old == widget)
        return false;
    widget->setParent(this);
    widget->setGeometry(old->geometry());
    widget->stackUnder(old);
    widget->setProperty("controlId", id);
    widget->setObjectName(old->objectName());
    widget->setVisible(!old->isHidden());
    const qsizetype stop = m_tabStops.indexOf(old);
    if (stop >= 0)
        m_tabStops[stop] = widget;
    const qsizetype link = m_focusChain.indexOf(old);
    if (link >= 0) {
        m_focusChain[link] = widget;
        if (link > 0)
            QWidget::setTabOrder(m_focusChain[link - 1], widget);
        if (link + 1 < m_focusChain.size())
            QWidget::setTabOrder(widget, m_focusChain[link + 1]);
    }
    m_items.insert(id, widget);
    delete old;
    return true;
}

QRect TemplateDialog::mapDialogRect(const QRect &du)
{
    const int left = mulDiv(du.left(), kBaseX, 4);
    const int top = mulDiv(du.top(), kBaseY, 8);
    const int right = mulDiv(du.left() + du.width(), kBaseX, 4);
    const int bottom = mulDiv(du.top() + du.height(), kBaseY, 8);
    return QRect(left, top, right - left, bottom - top);
}

QFont TemplateDialog::dialogFont()
{
    // Liberation Sans is metric-compatible with Arial and narrow enough that
    // every template text fits the box it was laid out for.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    f.setStretch(95);
    return f;
}

bool TemplateDialog::OnInitDialog()
{
    return true;
}

void TemplateDialog::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        m_initialised = true;
        if (OnInitDialog()) {
            for (QWidget *w : std::as_const(m_tabStops)) {
                if (w->isEnabled()) {
                    w->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
        }
    }
    QDialog::setVisible(visible);
}
