// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state and refresh, channel editing, web-safe mode and
// the painting of the swatch and the preview.
#include "ui/main/picker_dlg.h"

#include "app/settings_store.h"
#include "core/body_tag.h"
#include "res/app_icon.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/palette_outline.h"
#include "ui/common/pixel_snap.h"
#include "ui/common/platform_ui.h"
#include "ui/common/radio_group_focus.h"
#include "ui/main/picker_accessible.h"
#include "ui/main/picker_controls.h"
#include "ui/main/upper_case_validator.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <array>
#include <utility>

namespace {

using namespace SettingsNames;

// Control, string
constexpr std::array<std::pair<int, int>, 11> kToolTips {{
    {IDC_BACKGROUND, IDS_TIP_BACKGROUND},
    {IDC_TEXT, IDS_TIP_TEXT},
    {IDC_LINK, IDS_TIP_LINK},
    {IDC_VLINK, IDS_TIP_VLINK},
    {IDC_ALINK, IDS_TIP_ALINK},
    {IDC_COPY_VALUE, IDS_TIP_COPY_VALUE},
    {IDC_COPY_TAG, IDS_TIP_COPY_TAG},
    {IDC_CREATE_PAGE, IDS_TIP_CREATE_PAGE},
    {IDC_CHOOSE_COLOUR, IDS_TIP_CHOOSE_COLOUR},
    {IDC_IMPORT, IDS_TIP_IMPORT},
    {IDC_WEBSAFE, IDS_TIP_WEBSAFE},
}};

// The preview faces, indexed by "Font".
constexpr std::array<const char *, 3> kFaceNames {"Arial", "Times New Roman", "Courier New"};

// The bars are inverted: the top means 255.
int barPosition(std::uint8_t channel)
{
    return kTop - channel;
}

std::uint8_t channelOf(COLORREF colour, int shift)
{
    return static_cast<std::uint8_t>((colour >> shift) & 0xFF);
}

void setChannelOf(COLORREF &colour, int shift, std::uint8_t value)
{
    colour = (colour & ~(COLORREF(0xFF) << shift)) | (COLORREF(value) << shift);
}

QString colourEntry(ColourElement element)
{
    const std::string_view name = attributeName(element);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The window's rectangles leave their right and bottom edges outside; a
// fill without a pen, as the swatch and the preview have, ends one pixel
// before them.
QRect inclusive(const QRect &r)
{
    return r.adjusted(0, 0, -1, -1);
}

} // namespace

CPickerDlg::CPickerDlg(SettingsStore &store, QWidget *parent)
    : TemplateDialog(IDD_PICKER_DIALOG, parent)
    , m_store(store)
{
    // A window of its own in the task bar, with a minimise box but no
    // maximise box; TemplateDialog has already fixed its size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    for (int i = 0; i < kColourElementCount; ++i) {
        const auto element = static_cast<ColourElement>(i);
        m_colours[element]
            = static_cast<COLORREF>(m_store.GetProfileInt(kColourValues, colourEntry(element), 0));
    }
    m_bWebSafe = m_store.GetProfileInt(kSettings, kNetscapePalette, 0) == 1;

    m_pCurrent = &m_colours.values[static_cast<std::size_t>(ColourElement::BGCOLOR)];
    m_strBodyTag = QString::fromStdString(FormatBodyTag(m_colours));

    // Ten points, regular; the face and the link record are the options'.
    m_lfText = FontRecord {100, 400, 0, 0, QString()};
    BuildPreviewFonts();
    readVision();

    m_hIcon = applicationWindowIcon();
}

CPickerDlg::~CPickerDlg()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

ColourElement CPickerDlg::currentElement() const
{
    return static_cast<ColourElement>(m_pCurrent - m_colours.values.data());
}

bool CPickerDlg::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    connectControls();
    installAboutTrigger();
    m_access = new PickerAccessibility(this);

    setAcceptDrops(true);
    // A file dropped on a hex box is meant for the window as much as one
    // dropped beside it; the box would take the file's name as text.
    for (const Channel &c : kChannels)
        GetDlgItem(c.hexBox)->setAcceptDrops(false);
    setWindowIcon(m_hIcon);

    for (const Channel &c : kChannels) {
        auto *bar = dlgItem<QScrollBar>(c.bar);
        bar->setRange(0, kTop);
        // The steps are applied in onBarAction(); these only size the thumb.
        bar->setSingleStep(1);
        bar->setPageStep(10);
    }

    dlgItem<QCheckBox>(IDC_WEBSAFE)->setChecked(m_bWebSafe);
    for (const Channel &c : kChannels)
        dlgItem<QLineEdit>(c.hexBox)->setReadOnly(m_bWebSafe);

    dlgItem<QRadioButton>(IDC_BACKGROUND)->setChecked(true);

    if (!m_importFileBytes.isEmpty())
        ImportFile(m_importFileBytes, false, false);
    else if (!m_strImportFile.isEmpty())
        ImportTag(m_strImportFile, false, false, false);

    ApplyTagCase();
    RefreshDisplay(true, true, true);

    for (const auto &[id, string] : kToolTips)
        GetDlgItem(id)->setToolTip(loadString(string));
    // Every input event of the application passes eventFilter() first.
    qApp->installEventFilter(this);

    m_bReady = true;
    updateCommandUi();
    return true;
}

void CPickerDlg::connectControls()
{
    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CPickerDlg::OnExit);
    QList<QAbstractButton *> elementGroup;
    for (int i = 0; i < kColourElementCount; ++i) {
        const auto element = static_cast<ColourElement>(i);
        auto *button = dlgItem<QRadioButton>(kElementButtons[static_cast<std::size_t>(i)]);
        connect(button, &QRadioButton::clicked, this, [this, element] { selectElement(element); });
        elementGroup.append(button);
    }
    // One tab stop; the arrow keys click the next element.
    new RadioGroupFocus(elementGroup, this);
    connect(dlgItem<QPushButton>(IDC_COPY_VALUE), &QPushButton::clicked, this,
        &CPickerDlg::OnCopyValue);
    connect(
        dlgItem<QPushButton>(IDC_COPY_TAG), &QPushButton::clicked, this, &CPickerDlg::OnCopyTag);
    connect(
        dlgItem<QPushButton>(IDC_CREATE_PAGE), &QPushButton::clicked, this, &CPickerDlg::WritePage);
    connect(dlgItem<QPushButton>(IDC_CHOOSE_COLOUR), &QPushButton::clicked, this,
        &CPickerDlg::OnChooseColour);
    connect(dlgItem<QPushButton>(IDC_OPTIONS), &QPushButton::clicked, this, &CPickerDlg::OnOptions);
    connect(dlgItem<QPushButton>(IDC_IMPORT), &QPushButton::clicked, this, &CPickerDlg::OnImport);
    connect(dlgItem<QCheckBox>(IDC_WEBSAFE), &QCheckBox::clicked, this, &CPickerDlg::OnWebSafe);

    for (const Channel &c : kChannels) {
        auto *bar = dlgItem<QScrollBar>(c.bar);
        connect(bar, &QScrollBar::actionTriggered, this,
            [this, bar](int action) { onBarAction(bar, action); });
        connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int position) { onBarMoved(bar, position); });

        auto *box = dlgItem<QLineEdit>(c.hexBox);
        box->setValidator(new UpperCaseValidator(box));
        connect(box, &QLineEdit::textChanged, this, [this, c] {
            if (m_bReady)
                OnHexChanged(c.hexBox, channelOf(*m_pCurrent, c.shift));
        });
    }
}

void CPickerDlg::RefreshDisplay(bool bUpdateTag, bool bUpdateHex, bool bWholePreview)
{
    const COLORREF colour = *m_pCurrent;

    for (const Channel &c : kChannels) {
        dlgItem<QLabel>(c.label)->setText(
            QString::fromStdString(FormatDecimalChannel(channelOf(colour, c.shift))));
    }
    if (bUpdateHex) {
        for (const Channel &c : kChannels) {
            dlgItem<QLineEdit>(c.hexBox)->setText(
                QString::fromStdString(FormatHexChannel(channelOf(colour, c.shift))));
        }
    }
    for (const Channel &c : kChannels) {
        auto *bar = dlgItem<QScrollBar>(c.bar);
        const int position = barPosition(channelOf(colour, c.shift));
        if (bar->value() != position) {
            // Moving a bar from here is no user's scroll.
            const QSignalBlocker quiet(bar);
            bar->setValue(position);
        }
    }

    m_strColourValue = QString::fromStdString(FormatColourValue(colour));
    dlgItem<QLineEdit>(IDC_COLOUR_VALUE)->setText(inBoxCase(m_strColourValue));
    if (bUpdateTag) {
        m_strBodyTag = QString::fromStdString(FormatBodyTag(m_colours));
        dlgItem<QPlainTextEdit>(IDC_BODY_TAG)->setPlainText(inBoxCase(m_strBodyTag));
    }

    update(m_rcSwatchFrame);
    const ColourElement element = currentElement();
    if (bWholePreview || element == ColourElement::BGCOLOR)
        update(m_rcPreviewFrame);
    else
        update(previewLine(element));

    if (m_access)
        m_access->colourShown();
}

QRect CPickerDlg::previewLine(ColourElement element) const
{
    switch (element) {
    case ColourElement::TEXT:
        return m_rcTextLine;
    case ColourElement::LINK:
        return m_rcLinkLine;
    case ColourElement::VLINK:
        return m_rcVLinkLine;
    case ColourElement::ALINK:
        return m_rcALinkLine;
    case ColourElement::BGCOLOR:
        break;
    }
    return m_rcPreviewFrame;
}

void CPickerDlg::selectElement(ColourElement element)
{
    m_pCurrent = &m_colours[element];
    RefreshDisplay(true, true, false);
}

void CPickerDlg::OnCopyValue()
{
    auto *box = dlgItem<QLineEdit>(IDC_COLOUR_VALUE);
    box->selectAll();
    box->copy();
}

void CPickerDlg::OnCopyTag()
{
    auto *box = dlgItem<QPlainTextEdit>(IDC_BODY_TAG);
    box->selectAll();
    box->ensureCursorVisible();
    box->copy();
}

void CPickerDlg::OnExit()
{
    // One locked write: a copy that exits at the same moment never leaves a
    // mix of its colours and these, and a large file is rewritten once.
    QList<SettingsStore::ProfileInt> values {{kSettings, kNetscapePalette, m_bWebSafe ? 1 : 0}};
    if (m_store.GetProfileInt(kSettings, kSaveColours, -1) == 1) {
        for (int i = 0; i < kColourElementCount; ++i) {
            const auto element = static_cast<ColourElement>(i);
            values.append(
                {kColourValues, colourEntry(element), static_cast<int>(m_colours[element])});
        }
    }
    m_store.WriteProfileInts(values);
    accept();
}

// Qt has already moved the thumb by its own rule when this runs, but not the
// value: put the thumb where this window's rule wants it, and Qt then sets
// that as the value.
void CPickerDlg::onBarAction(QScrollBar *bar, int action)
{
    const int lineStep = m_bWebSafe ? 51 : 1;
    const int pageStep = m_bWebSafe ? 51 : 10;
    const int p = bar->value();
    int next = p;

    // A step that would leave 0..255 is ignored, not shortened.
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
        next = m_bWebSafe ? SnapChannel(bar->sliderPosition()) : bar->sliderPosition();
        break;
    default: // Home and End, the top and the bottom, change nothing
        break;
    }
    // A step moves by whole steps from wherever it starts, also from a colour
    // that is not web-safe; only the thumb lands on multiples of 51.
    const bool step = action != QAbstractSlider::SliderMove;
    m_stepPosition = step && next != p ? next : -1;
    bar->setSliderPosition(next);
}

void CPickerDlg::onBarMoved(QScrollBar *bar, int position)
{
    // "Scroll here" of the bar's menu sets a value without passing an action.
    const bool stepped = std::exchange(m_stepPosition, -1) == position;
    if (m_bWebSafe && !stepped && SnapChannel(position) != position) {
        bar->setValue(SnapChannel(position));
        return;
    }
    const COLORREF before = *m_pCurrent;
    for (const Channel &c : kChannels) {
        if (GetDlgItem(c.bar) == bar) {
            setChannelOf(*m_pCurrent, c.shift, static_cast<std::uint8_t>(kTop - position));
            recordChannelEdit(c.bar, before);
        }
    }
    if (focusWidget() == bar)
        RefreshDisplay(true, true, false);
}

void CPickerDlg::OnHexChanged(int id, std::uint8_t nOld)
{
    const QString restore = QString::fromStdString(FormatHexChannel(nOld));
    auto *box = dlgItem<QLineEdit>(id);
    const QString text = box->text();

    std::uint8_t value = 0;
    if (ParseHexChannel(text.toStdString(), value)) {
        const COLORREF before = *m_pCurrent;
        for (const Channel &c : kChannels) {
            if (c.hexBox == id)
                setChannelOf(*m_pCurrent, c.shift, value);
        }
        recordChannelEdit(id, before);
        // The hex boxes are left alone, so the box keeps the text as typed.
        if (focusWidget() == box)
            RefreshDisplay(true, false, false);
    } else {
        box->setText(restore);
        PlatformUi::instance().beep();
    }
}

void CPickerDlg::OnChooseColour()
{
    const std::optional<QColor> chosen
        = PlatformUi::instance().chooseColour(this, toQColor(*m_pCurrent));
    if (!chosen || !chosen->isValid())
        return;
    // The chooser cannot be reached in web-safe mode, so nothing is snapped.
    setCurrentColour(toColourRef(*chosen), QStringLiteral("Choose a colour"));
}

void CPickerDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_rcSwatchFrame.contains(event->position().toPoint())
        && !m_bWebSafe) {
        OnChooseColour();
    }
    TemplateDialog::mouseDoubleClickEvent(event);
}

void CPickerDlg::OnWebSafe()
{
    if (!m_bWebSafe) {
        const QMessageBox::StandardButton answer = PlatformUi::instance().messageBox(this,
            QStringLiteral("Are you sure you want to convert all\n"
                           "current colours to web-safe values?"),
            QStringLiteral("Confirm colour changes"), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            dlgItem<QCheckBox>(IDC_WEBSAFE)->setChecked(m_bWebSafe);
            return;
        }
    }

    ToggleWebSafe();
    if (m_bWebSafe) {
        const ColourSet before = m_colours;
        for (COLORREF &colour : m_colours.values)
            SnapColour(colour);
        RefreshDisplay(true, true, true);
        pushUndo(new WebSafeCommand(*this, before, m_colours));
    } else {
        RefreshDisplay(false, false, false);
    }
}

void CPickerDlg::ToggleWebSafe()
{
    m_bWebSafe = !m_bWebSafe;
    dlgItem<QCheckBox>(IDC_WEBSAFE)->setChecked(m_bWebSafe);
    for (const Channel &c : kChannels)
        dlgItem<QLineEdit>(c.hexBox)->setReadOnly(m_bWebSafe);
}

// Derived, never stored: runs before every input event.
void CPickerDlg::updateCommandUi()
{
    GetDlgItem(IDC_CHOOSE_COLOUR)->setEnabled(!m_bWebSafe);
}

bool CPickerDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->isInputEvent())
        updateCommandUi();
    trackEditRun(watched, event);
    if (windowKeyEvent(watched, event))
        return true;
    if (tagBoxEvent(watched, event) || colourBoxEvent(watched, event))
        return true;
    if (event->type() == QEvent::Wheel) {
        for (const Channel &c : kChannels) {
            if (watched == GetDlgItem(c.bar)) {
                onBarWheel(dlgItem<QScrollBar>(c.bar), static_cast<QWheelEvent *>(event));
                return true;
            }
        }
    }
    if (rightReleaseEvent(watched, event))
        return true;
    return TemplateDialog::eventFilter(watched, event);
}

// A notch of the wheel is a line step, taken by the same rule as the arrow
// buttons; the bar takes the focus first, as it does when clicked.
void CPickerDlg::onBarWheel(QScrollBar *bar, const QWheelEvent *event)
{
    bar->setFocus(Qt::MouseFocusReason);
    m_wheelRest += event->angleDelta().y();
    for (; m_wheelRest >= QWheelEvent::DefaultDeltasPerStep;
         m_wheelRest -= QWheelEvent::DefaultDeltasPerStep)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    for (; m_wheelRest <= -QWheelEvent::DefaultDeltasPerStep;
         m_wheelRest += QWheelEvent::DefaultDeltasPerStep)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CPickerDlg::BuildPreviewFonts()
{
    const int font = m_store.GetProfileInt(kSettings, kFont, 0);
    const bool known = font >= 0 && font < static_cast<int>(kFaceNames.size());
    m_lfText.faceName = QString::fromLatin1(kFaceNames[known ? static_cast<std::size_t>(font) : 0]);
    const int bold = m_store.GetProfileInt(kSettings, kBold, 0);
    m_lfLink = m_lfText;
    m_lfLink.underline = static_cast<quint8>(m_store.GetProfileInt(kSettings, kUnderline, 1));
    m_lfLink.italic = static_cast<quint8>(m_store.GetProfileInt(kSettings, kItalic, 1));
    m_lfLink.weight = bold != 0 ? 700 : 400;
}

void CPickerDlg::ApplyTagCase()
{
    m_bLowerCaseBoxes = lowercaseTags();
}

// "Lowercase Tags" as stored now; a missing value means lower case, as any
// value but 0 does.
bool CPickerDlg::lowercaseTags() const
{
    return m_store.GetProfileInt(kSettings, kLowercaseTags, -1) != 0;
}

// Qt's edit boxes have no case style: the text is converted on its way in.
QString CPickerDlg::inBoxCase(const QString &text) const
{
    return m_bLowerCaseBoxes ? text.toLower() : text.toUpper();
}

// Ten points at the screen's resolution, rounded toward zero: 13 px at 96 dpi.
// Every attribute is set, so that nothing of the dialog font (its stretch,
// its style hint) passes on to the preview when the painter resolves it.
QFont CPickerDlg::previewFont(const FontRecord &record) const
{
    QFont font(record.faceName);
    font.setStyleHint(QFont::AnyStyle);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setStrikeOut(false);
    font.setOverline(false);
    font.setCapitalization(QFont::MixedCase);
    font.setPixelSize(std::max(1, logicalDpiY() * record.height / 720));
    font.setWeight(static_cast<QFont::Weight>(record.weight));
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    return font;
}

void CPickerDlg::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);

    // One logical pixel of outline and the fill inside it, snapped to the
    // device pixels so that both stay whole at fractional scales; black
    // unless the window is too dark for it.
    const PixelSnap snap(painter);
    const QColor outline = paletteOutlineColour(palette());
    snap.outline(painter, m_rcSwatchFrame, outline);
    snap.outline(painter, m_rcPreviewFrame, outline);

    snap.fill(painter, inclusive(m_rcSwatchFill), toQColor(*m_pCurrent));
    snap.fill(painter, inclusive(m_rcPreviewFill), toQColor(previewColour(ColourElement::BGCOLOR)));

    // Left-aligned at the top of each line, clipped to it, on a transparent
    // background.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setFont(previewFont(m_lfText));
    painter.setPen(toQColor(previewColour(ColourElement::TEXT)));
    painter.drawText(m_rcTextLine, flags, PickerAccessibility::lineText(ColourElement::TEXT));

    painter.setFont(previewFont(m_lfLink));
    painter.setPen(toQColor(previewColour(ColourElement::LINK)));
    painter.drawText(m_rcLinkLine, flags, PickerAccessibility::lineText(ColourElement::LINK));
    painter.setPen(toQColor(previewColour(ColourElement::VLINK)));
    painter.drawText(m_rcVLinkLine, flags, PickerAccessibility::lineText(ColourElement::VLINK));
    painter.setPen(toQColor(previewColour(ColourElement::ALINK)));
    painter.drawText(m_rcALinkLine, flags, PickerAccessibility::lineText(ColourElement::ALINK));

    painter.end();
    TemplateDialog::paintEvent(event);
}
